/*
 * Turns typed preference text into a verdict: accepted or not, the text to store, and a message.
 * The numeric checks differ only in their bounds, wording and treatment of empty or padded text,
 * and share one digit parser; path parts go through a character filter, and a folder is tried out
 * on disk. The checks keep no state and leave the preferences record alone.
 */
#include "settings_files/PreferenceChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

PreferenceCheck Refused(const QString &problem)
{
    PreferenceCheck check;
    check.problem = problem;
    return check;
}

} // namespace

PreferenceCheck CheckWholeNumber(const QString &text, qint64 minimum, qint64 maximum, bool allowEmpty,
                                 const QString &what)
{
    const QString range = QStringLiteral("%1 to %2").arg(minimum).arg(maximum);
    if (text.isEmpty()) {
        if (allowEmpty)
            return {true, QString(), QString()};
        return Refused(QStringLiteral("%1 is empty: enter a whole number from %2.").arg(what, range));
    }
    // A plain range test, since QChar::isDigit would also take digits of other scripts. A sign or
    // a blank is refused here too, so a caller that tolerates blanks must trim first.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return Refused(QStringLiteral("%1 must be a whole number from %2, written in digits only.").arg(what, range));
    }
    // Leading zeros carry no value; a long run of them is still a small number.
    qsizetype first = 0;
    // Stops one short of the end so that "000" keeps its last digit and becomes "0".
    while (first < text.size() - 1 && text.at(first) == u'0')
        ++first;
    const QString digits = text.mid(first);
    bool ok = false;
    // Eighteen digits always fit a qint64; a longer run leaves ok false and is refused below.
    const qint64 value = digits.size() <= 18 ? digits.toLongLong(&ok) : 0;
    if (!ok || value < minimum || value > maximum)
        return Refused(QStringLiteral("%1 must be a whole number from %2.").arg(what, range));
    return {true, QString::number(value), QString()};
}

PreferenceCheck CheckProbeSize(const QString &text)
{
    return CheckWholeNumber(text, 0, kMaxProbeNumber, true, QStringLiteral("The probe size"));
}

PreferenceCheck CheckAnalyzeDuration(const QString &text)
{
    return CheckWholeNumber(text, 0, kMaxProbeNumber, true, QStringLiteral("The analyse duration"));
}

PreferenceCheck CheckPlayerWidth(const QString &text)
{
    return CheckWholeNumber(text, 1, kMaxPlayerWidth, false, QStringLiteral("The player width"));
}

QString SafePathPart(const QString &text)
{
    QString part;
    part.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            continue;
        part += c;
    }
    // Tested on the filtered text, because removing separators can itself create a dots-only name:
    // "./." has become ".." here.
    bool dotsOnly = true;
    for (const QChar c : part)
        dotsOnly = dotsOnly && c == u'.';
    return dotsOnly ? QString() : part;
}

PreferenceCheck CheckPathPart(const QString &text, const QString &what)
{
    PreferenceCheck check;
    check.accepted = true;
    check.stored = SafePathPart(text);
    if (check.stored != text)
        check.problem = QStringLiteral("%1 is one name inside the output folder: separators, control characters and "
                                       "\"..\" are left out, so \"%2\" is used.")
                            .arg(what, check.stored);
    return check;
}

PreferenceCheck CheckThumbnailSide(const QString &text)
{
    return CheckWholeNumber(text.trimmed(), 16, 4096, false, QStringLiteral("The thumbnail size"));
}

PreferenceCheck CheckDestinationFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // The constructor creates no file; only open() does, and it comes last in the test below, so
    // an empty path never gets a probe in the root folder. The destructor removes the file on
    // return.
    QTemporaryFile probe(path + QStringLiteral("/.quorvane-write-test-XXXXXX"));
    if (path.isEmpty() || !QFileInfo(path).isDir() || !probe.open())
        return Refused(QDir::toNativeSeparators(path));
    return {true, path, QString()};
}
