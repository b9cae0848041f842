/*
 * Works out, without touching a widget, which text a popup row puts into the fields beside it.
 * Both public functions take the row number and the texts shown at that moment, and keep no state
 * the caller can see. An empty optional means that this row has nothing to write, so the caller
 * has to test the result before using it.
 */
#include "ui/filters/VideoFilterPageRules.h"

namespace {

// Base 10 and the range of int apply, and a sign passes, so "-2" counts as whole. An empty text,
// "720p" and a number too large for int all fail.
bool IsWholeNumber(const QString &text)
{
    bool ok = false;
    // The converted number is dropped on purpose, since the callers go on working with the text
    // and only need to know that it parses.
    text.toInt(&ok);
    return ok;
}

} // namespace

// The text is cut at its first x in either case, then at the first bracket after it, and only then
// checked. "1280x720 (HD720)" splits into "1280" and "720 (HD720)", and the second part shrinks to
// "720".
std::optional<SizeTexts> ScalePresetSize(int row, const QString &rowText, const QString &videoResolution)
{
    if (row == 1)
        return std::nullopt;
    // Any row other than 0 and 1 is read from its own text, so a size row added to the popup needs
    // no change here. A row of -1 also comes this way and gives nothing unless its text holds a
    // size.
    const QString &text = row == 0 ? videoResolution : rowText;
    const qsizetype x = text.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (x < 0)
        return std::nullopt;
    QString height = text.mid(x + 1);
    // The bracket is looked for only in the part after the x. Without this cut "720 (HD720)" would
    // fail the number check below and the row would write nothing.
    const qsizetype bracket = height.indexOf(u'(');
    if (bracket >= 0)
        height.truncate(bracket);
    SizeTexts size {text.left(x).trimmed(), height.trimmed()};
    // An x alone does not make a size: a word such as "Ext" gets this far and is turned away here
    // because its parts are no numbers.
    if (!IsWholeNumber(size.width) || !IsWholeNumber(size.height))
        return std::nullopt;
    return size;
}

// Both defaults are recognised whichever row is chosen, so switching between rates keeps replacing
// the start: row 1 turns "09:57:00:00" into "09:57:00;00", and row 0 then turns it back.
std::optional<QString> TimecodeStartFor(int row, const QString &shownStart)
{
    static const QString plain = QStringLiteral("09:57:00:00");
    static const QString dropFrame = QStringLiteral("09:57:00;00");
    const QString start = shownStart.trimmed();
    // Rows 0 to 4 are accepted, and -1, the index Qt gives a popup without a selection, is
    // refused. A start such as "10:00:00:00" matches neither default and is left to the user.
    if (row < 0 || row > 4 || !(start.isEmpty() || start == plain || start == dropFrame))
        return std::nullopt;
    // Rows 1 and 4 are the drop-frame ones. The numbers are tied to the order of the popup's rows,
    // so moving a rate there means changing them here as well.
    return row == 1 || row == 4 ? dropFrame : plain;
}
