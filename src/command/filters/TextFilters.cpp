/*
 * Writes drawtext filters for the running timecode and for free text. BuildRenderTimecode can add
 * two filters, an information line and a timecode, which share font size and opacity and are
 * placed so that they do not cover each other. BuildDrawText adds one filter, whose text, position
 * and colours come from small helpers that return a complete option with its leading colon, or
 * nothing for an unknown code. Typed values are checked before they enter the text.
 */
#include "command/filters/TextFilters.h"

#include "command/filters/FilterText.h"
#include "command/filters/FilterValues.h"
#include "command/filters/FontTable.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QColor>
#include <QDate>
#include <QFileInfo>
#include <QLocale>

namespace {

// --- timecode -------------------------------------------------------------

// Position of a single filter or of the information filter; "%1" is the font
// size plus 10.
QString TimecodePosition(int code, double fontSize)
{
    // The lower positions are counted up from the bottom edge, so they need room for the text:
    // size 20 gives y=main_h-30, which leaves about 10 pixels below it.
    const QString below = FormatReal(fontSize + 10);
    switch (code) {
    case 0: return QStringLiteral("x=20: y=20");
    case 1: return QStringLiteral("x=(main_w/2)-(text_w/2): y=20");
    case 2: return QStringLiteral("x=main_w-20-text_w: y=20");
    case 3: return QStringLiteral("x=(main_w/2)-(text_w/2):y=(main_h/2)-(text_h/2)");
    case 4: return QStringLiteral("x=20: y=main_h-") + below;
    case 5: return QStringLiteral("x=(main_w/2)-(tw/2): y=main_h-") + below;
    case 6: return QStringLiteral("x=main_w-20-text_w: y=main_h-") + below;
    default: return QString();
    }
}

// Position of the timecode filter below (or above) an information filter.
QString TimecodePositionAfterInfo(int code, double fontSize)
{
    // The information line keeps the place TimecodePosition gave it and the timecode moves. At
    // size 20 a top line starts at y=20, so the timecode goes to y=40; a bottom line starts at
    // main_h-30, so the timecode goes to main_h-10-40, which is 20 pixels higher. In the centre
    // the shift is a fixed 20.
    const QString below = FormatReal(fontSize + 20);
    const QString above = FormatReal(fontSize * 2);
    switch (code) {
    case 0: return QStringLiteral("x=20: y=") + below;
    case 1: return QStringLiteral("x=(main_w/2)-(text_w/2): y=") + below;
    case 2: return QStringLiteral("x=main_w-20-text_w: y=") + below;
    case 3: return QStringLiteral("x=(main_w/2)-(text_w/2):y=(main_h/2)-(text_h/2)+20");
    case 4: return QStringLiteral("x=20: y=main_h-10-") + above;
    case 5: return QStringLiteral("x=(main_w/2)-(tw/2): y=main_h-10-") + above;
    case 6: return QStringLiteral("x=main_w-20-text_w: y=main_h-10-") + above;
    default: return QString();
    }
}

// Indexed by the record's timecode type, so the order is tied to stored settings.
// BuildRenderTimecode tests the range before it reads the table, and the bounds there have to
// follow a change of length.
const char *const kTimecodeRates[] = {"25", "30", "23.976", "24", "29.97"};

// The frame rate of the information filter: the first output video stream's
// choice, the probed rate for "Original" or an item without a video stream.
QString InformationRate(const batchObject &item)
{
    QString rate = item.VideoFPS;
    // The list can be empty or its first entry null, and in both cases the item's own rate stays.
    if (!item.EncodeVideoStreamsObjects.isEmpty() && item.EncodeVideoStreamsObjects.first()
        && !SameText(item.EncodeVideoStreamsObjects.first()->fps, QStringLiteral("Original")))
        rate = item.EncodeVideoStreamsObjects.first()->fps;
    // The choice may carry a word beside the number, which ffmpeg would not read as a rate; "25
    // FPS" is reduced to "25".
    for (const char *word : {"FPS", "PAL", "NTSC"})
        rate = ReplaceText(rate, QLatin1String(word), QString()).trimmed();
    return rate;
}

// The fixed look of both timecode filters, drawn in the Arial family.
QString TimecodeFilter(const QString &fontSize, const QString &body, const QString &opacity)
{
    // The body brings its own text or timecode option together with the position. The opacity
    // applies to the black box alone; the letters stay fully white.
    return QStringLiteral("drawtext=\"")
           + CommandLineQuoted(QStringLiteral("fontsize=") + fontSize + QStringLiteral(":font=")
                               + DrawTextFontValue(QStringLiteral("Arial")) + u':' + body
                               + QStringLiteral(": fontcolor=white@1: box=1: boxcolor=0x00000000@") + opacity)
           + u'"';
}

// --- draw text ------------------------------------------------------------

QString Rgb(const QColor &c)
{
    // Two digits with a leading zero for each channel keep the places fixed: red 255, green 128
    // and blue 0 give FF8000. The colour's own alpha is ignored, as the callers append theirs
    // after an @.
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The text is escaped first and quoted afterwards, so a quote typed by the user is handled apart
// from the two that enclose the option.
QString QuotedDrawText(const QString &text)
{
    return QStringLiteral(":text=\"") + EscapeDrawTextText(text) + u'"';
}

// Codes 0 to 2 are settled while the line is built: the typed text, the output's file name without
// its folder, or today's date in the system's long form. Codes 3 to 5 are drawtext expansions that
// ffmpeg works out for each frame, so they are written as they are and skip the escaping.
QString DrawTextTextOption(const batchObject &item, const FilterObject &f)
{
    switch (f.DrawTextsetText) {
    case 0: return QuotedDrawText(f.DrawTextText);
    case 1: return QuotedDrawText(QFileInfo(item.outputFile).fileName());
    case 2: return QuotedDrawText(QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat));
    case 3: return QStringLiteral(":text=%{n}");
    case 4: return QStringLiteral(":text='%{pts}'");
    case 5: return QStringLiteral(":text=\"%{pts \\\\: hms}\"");
    default: return QString();
    }
}

// The expression is checked as typed and escaped for the graph afterwards. A comma, as in
// max(10,w/4), would otherwise be read as the start of the next filter.
QString Position(FilterChainRun &run, const FilterObject &f, const char *what, const QString &expression)
{
    return GraphEscaped(
        CheckedFilterExpression(run, f, QLatin1String(what), expression, ExpressionNames::TextPosition));
}

QString DrawTextX(FilterChainRun &run, const FilterObject &f)
{
    // Scrolling takes precedence over the chosen position, which is then neither used nor checked.
    // The speed is stored in tenths of a second per frame width, so a larger value is slower: 50
    // gives w-t*w/5, which starts at the right edge, is at the middle after 2.5 seconds and
    // reaches the left edge after 5.
    if (f.DrawTextScrolling)
        return QStringLiteral(":x=\"w-t*w/") + FormatReal(f.DrawTextScrollSpeed / 10.0) + u'"';
    switch (f.DrawTextPosXSet) {
    case 0: return QStringLiteral(":x=") + Position(run, f, "horizontal position", f.DrawTextPosX);
    case 1: return QStringLiteral(":x=20");
    case 2: return QStringLiteral(":x=main_w/2-tw/2");
    case 3: return QStringLiteral(":x=main_w-30");
    default: return QString();
    }
}

// Scrolling moves the text sideways only, so the vertical choice applies with it as well.
QString DrawTextY(FilterChainRun &run, const FilterObject &f)
{
    switch (f.DrawTextPosYSet) {
    case 0: return QStringLiteral(":y=") + Position(run, f, "vertical position", f.DrawTextPosY);
    case 1: return QStringLiteral(":y=20");
    case 2: return QStringLiteral(":y=main_h/2");
    case 3: return QStringLiteral(":y=main_h-30");
    default: return QString();
    }
}

} // namespace

// Adds the information filter first and the timecode second; either can be missing. The
// information filter has to be appended before the position is recalculated for the timecode.
void BuildRenderTimecode(FilterChainRun &run, const FilterObject &f)
{
    const QString fontSizeText =
        CheckedFilterValue(run, f, QStringLiteral("font size"), f.RenderTimecodeFontSize, FilterValueForm::Number);
    // The checked text goes into the filters as it is, and the number serves only to work out the
    // positions.
    const double fontSize = Val(fontSizeText);
    QString position = TimecodePosition(f.RenderTimecodePos, fontSize);
    QString info;
    // The parts are joined by single spaces in a fixed order, so frame number and frame type give
    // "frame %{n} %{pict_type}". An empty result means that no information filter is written.
    if (f.RenderTimecodeFrameNumber)
        info = QStringLiteral("frame %{n}");
    if (f.RenderTimecodeFrameType)
        info += (info.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("%{pict_type}");
    if (f.RenderTimecodeReal)
        info += (info.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("%{pts \\\\: hms}");
    const QString opacity = FormatReal(f.RenderTimecodeOpacity / 100.0);

    if (!info.isEmpty())
        AppendFilter(run, TimecodeFilter(fontSizeText,
                                         QStringLiteral(" text=") + info + QStringLiteral(": r=")
                                             + InformationRate(run.item) + QStringLiteral(" :") + position,
                                         opacity));

    // A rate the editor does not offer writes no timecode (and no ",").
    const int type = f.RenderTimecodeType;
    // This test also keeps the index into kTimecodeRates within its five entries.
    if (!f.RenderTimecodeCustom || type < 0 || type > 4)
        return;
    // Without an information line the timecode takes the chosen place itself.
    if (!info.isEmpty())
        position = TimecodePositionAfterInfo(f.RenderTimecodePos, fontSize);
    QString timecode =
        CheckedFilterValue(run, f, QStringLiteral("start timecode"), f.RenderTimeCodeStart, FilterValueForm::Timecode);
    // A bare colon would end the option's value, so 01:00:00:00 is written as 01\:00\:00\:00.
    timecode.replace(u':', QStringLiteral("\\:"));
    // The semicolon, which marks drop-frame timecodes, is escaped for the rates after the first;
    // type 0, at 25 frames, leaves it as typed.
    if (type >= 1)
        timecode.replace(u';', QStringLiteral("\\;"));
    AppendFilter(run, TimecodeFilter(fontSizeText,
                                     QStringLiteral(" timecode='") + timecode + QStringLiteral("': r=")
                                         + QLatin1String(kTimecodeRates[type]) + QStringLiteral(": ") + position,
                                     opacity));
}

// Builds one drawtext filter from left to right: font, size, colour, text, position, shadow and,
// if chosen, the box.
void BuildDrawText(FilterChainRun &run, const FilterObject &f)
{
    // One opacity serves the letters, the shadow and the box: 80 is written as @0.8 after each
    // colour.
    const QString alpha = FormatReal(f.DrawTextAlpha / 100.0);
    QString text = QStringLiteral("drawtext=font=") + CommandLinePiece(DrawTextFontValue(f.DrawTextFont))
                   + QStringLiteral(":fontsize=")
                   + CheckedFilterValue(run, f, QStringLiteral("font size"), f.DrawTextSize, FilterValueForm::Number)
                   + QStringLiteral(":fontcolor=0x") + Rgb(f.DrawTextColor) + u'@' + alpha
                   + DrawTextTextOption(run.item, f) + DrawTextX(run, f) + DrawTextY(run, f) + QStringLiteral(":shadowx=") + QString::number(f.DrawTextShadowX)
                   + QStringLiteral(":shadowy=") + QString::number(f.DrawTextShadowY) + QStringLiteral(":shadowcolor=")
                   + Rgb(f.DrawTextShadowColor) + u'@' + alpha;
    // The box colour and the border width are written only when the box is switched on.
    if (f.DrawTextBox)
        text += QStringLiteral(":box=1:boxcolor=") + Rgb(f.DrawTextBoxColor) + u'@' + alpha + QStringLiteral(":borderw=")
                + QString::number(f.DrawTextBoxBorderW);
    AppendFilter(run, text);
    AppendStatusLabel(run, QStringLiteral("Draw Text"));
}
