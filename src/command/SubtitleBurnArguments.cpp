/*
 * Builds the ffmpeg arguments that burn subtitles into the picture. Text subtitles use the
 * subtitles filter, and the style override starts with a colon so that it can follow as a further
 * option. Picture subtitles, told apart by their stream line, are laid over the video in a filter
 * graph, and a DVD source can add its palette file. Where burning in is refused, the result is
 * empty and the reason goes to why if the caller gave one.
 */
#include "command/SubtitleBurnArguments.h"

#include "command/filters/FilterText.h"
#include "command/filters/FontTable.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "settings_files/PreferencesRows.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A colour as ASS writes it: blue, green, red, two upper-case hex digits each.
QString BgrText(const QColor &colour)
{
    // Padding keeps every part at two digits: red 255, green 128, blue 0 gives "0080FF".
    const auto hex = [](int v) { return QString::number(v, 16).toUpper().rightJustified(2, u'0'); };
    return hex(colour.blue()) + hex(colour.green()) + hex(colour.red());
}

// A QColor that was never set also reads as 0, 0, 0 and so counts as black.
bool IsBlack(const QColor &colour)
{
    return colour.red() == 0 && colour.green() == 0 && colour.blue() == 0;
}

// "20" and "20.5" pass; an empty text, "20pt" and "-3" do not.
bool IsNumberText(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

} // namespace

QString SubtitleFilterFilePath(const QString &path)
{
    return EscapeFilterPath(path);
}

QString SubtitlesFilterText(const QString &escapedPath, const SubtitleObject &record, QString *why)
{
    // The path is inserted as it stands, so it must already be escaped, as SubtitleFilterFilePath
    // does.
    QString text = QStringLiteral("\"subtitles='") + escapedPath + QStringLiteral("'\"");
    const QString &encoding = record.CharsetEncoding;
    if (!encoding.isEmpty() && !SameText(encoding, QStringLiteral("Auto"))) {
        // The listed spelling goes into the filter, not the record's own text. An unlisted name
        // refuses the whole filter rather than just the option.
        const QString listed = ListedSubtitleCharset(encoding).toLower();
        if (listed.isEmpty()) {
            if (why)
                *why = QStringLiteral("The character encoding \"%1\" of the burned-in subtitles is not an encoding "
                                      "name.\r\n\r\nHardburning subitles will be skipped.")
                           .arg(encoding);
            return QString();
        }
        // A name with a colon (big5-hkscs:2004) is quoted, so that the
        // colon stays in the name instead of starting another option.
        text += QStringLiteral(":charenc=")
                + (listed.contains(u':') ? u'\'' + FilterOptionPath(listed) + u'\'' : listed);
    }
    return text;
}

QString SubtitleStyleOverride(SubtitleObject &record, bool extracted)
{
    if (!record.HardburnForceStyle)
        return QString();
    // The defaults are written back into the record, so the caller's record changes here. It stays
    // untouched when no style is forced.
    if (record.HardburnForceFont.isEmpty())
        record.HardburnForceFont = QStringLiteral("Arial");
    if (record.HardburnForceSize.isEmpty())
        record.HardburnForceSize = extracted ? QStringLiteral("16") : QStringLiteral("20");
    // Black is taken as no colour chosen and becomes white.
    if (IsBlack(record.HardburnForceColor))
        record.HardburnForceColor = QColor(255, 255, 255);
    // The font goes to libass as a fontconfig family of the font table, so
    // no name from a record can end the option; a size that is no number
    // takes the fallback.
    const QString family = FontFamilyOf(record.HardburnForceFont).section(u':', 0, 0);
    // Unlike the default above, this fallback is not stored: a size of "12pt" stays in the record
    // while the style gets 16 or 20.
    const QString size = IsNumberText(record.HardburnForceSize) ? record.HardburnForceSize
                         : extracted                            ? QStringLiteral("16")
                                                                : QStringLiteral("20");
    // White gives &H00FFFFFF, or &HFFFFFF for extracted subtitles. The alpha is 0 either way,
    // which ASS reads as opaque.
    QString style = QStringLiteral(":force_style=\"'FontName=") + family + QStringLiteral(",Fontsize=") + size
                    + (extracted ? QStringLiteral(",PrimaryColour=&H") : QStringLiteral(",PrimaryColour=&H00"))
                    + BgrText(record.HardburnForceColor);
    if (record.HardburningForceBackground) {
        // In ASS 0 is opaque and 255 fully transparent. The alpha leads the number, so it needs no
        // padding: 5 before "0000FF" gives &H50000FF, still alpha 5.
        const int alpha = qBound(0, record.HardburnForceTransparency, 255);
        style += QStringLiteral(",BorderStyle=4,BackColour=&H") + QString::number(alpha, 16).toUpper()
                 + BgrText(record.HardburnForceOutlineColor);
    }
    // The values skip 4 and 8, so row 4 gives 5 and row 9 gives 11. Other rows write no Alignment,
    // and entry 0 only keeps the rows aligned with their index.
    static const int kAlignment[] = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11};
    const int row = record.HardburnForceAlignment;
    if (row >= 1 && row <= 9)
        style += QStringLiteral(",Alignment=") + QString::number(kAlignment[row]);
    return style + QStringLiteral("'\"");
}

// These codecs store bitmaps, which the text-based subtitles filter cannot draw, so they need the
// overlay.
bool IsPictureSubtitleLine(const QString &line)
{
    return ContainsText(line, QStringLiteral("pgs_subtitle")) || ContainsText(line, QStringLiteral("dvd_subtitle"))
           || ContainsText(line, QStringLiteral("dvb_subtitle"));
}

QString DvdPaletteOption(const QString &sourcePath)
{
    const QFileInfo source(sourcePath);
    if (!SameText(source.suffix(), QStringLiteral("VOB")))
        return QString();
    const QDir folder = source.absoluteDir();
    // The file's own name is tried first. VTS_01_2.VOB looks for VTS_01_2 and then VTS_01_0, and
    // the first file that exists wins.
    QStringList names{source.completeBaseName()};
    // A title set's pictures (VTS_01_1.VOB, VTS_01_2.VOB ...) share the
    // title set's information file VTS_01_0.IFO.
    static const QRegularExpression titleSet(QStringLiteral("^(VTS_\\d\\d_)\\d+$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = titleSet.match(source.completeBaseName());
    if (match.hasMatch())
        names << match.captured(1) + u'0';
    for (const QString &name : std::as_const(names)) {
        // Both spellings are tried because file names may be case-sensitive.
        for (const char *extension : {".IFO", ".ifo"}) {
            const QString path = folder.filePath(name + QLatin1String(extension));
            if (QFileInfo(path).isFile())
                return QStringLiteral(" -ifo_palette ") + QuotePath(path);
        }
    }
    return QString();
}

QString PictureOverlayArgument(const SubtitleObject &record, const QString &videoChain, const QString &videoSize,
                               QString *why)
{
    QString chain;
    // A simple chain can move into the graph once its five-character " -vf " is cut off. ffmpeg
    // does not take a simple and a complex graph for the same output stream, so other filter
    // arguments are refused.
    if (videoChain.startsWith(QLatin1String(" -vf "))) {
        chain = videoChain.mid(5);
    } else if (!videoChain.isEmpty()) {
        if (why)
            *why = QStringLiteral("The picture subtitles cannot be burned in together with the filters of this item "
                                  "that make a filter graph of their own.\r\n\r\nHardburning subitles will be "
                                  "skipped.");
        return QString();
    }
    const QString stream = QString::number(record.StreamHardBurnStreamID);
    // " -s 1280x720" becomes "1280:720", the form the scale filter takes.
    QString size = videoSize;
    size.replace(QLatin1String(" -s "), QString());
    size.replace(u'x', u':');
    QString graph;
    // Picture and subtitles are scaled to the same size so that the bitmaps cover the same area:
    // "[0:v]scale=1280:720[video];[0:s:0]scale=1280:720[sub];[video][sub]overlay[out]".
    if (record.HardburningScaler && !size.isEmpty()) {
        graph = QStringLiteral("[0:v]") + (chain.isEmpty() ? QString() : chain + u',') + QStringLiteral("scale=")
                + size + QStringLiteral("[video];[0:s:") + stream + QStringLiteral("]scale=") + size
                + QStringLiteral("[sub];[video][sub]overlay[out]");
    } else {
        // Without a chain the inputs go straight into the overlay, as in
        // "[0:v][0:s:2]overlay[out]". With one, its result needs the label [b] to be named as the
        // overlay's first input.
        graph = QStringLiteral("[0:v]") + (chain.isEmpty() ? QString() : chain + QStringLiteral("[b];[b]"))
                + QStringLiteral("[0:s:") + stream + QStringLiteral("]overlay[out]");
    }
    // The chain is one argument by its own quoting; the graph keeps it so.
    if (!chain.contains(u'"'))
        graph = u'"' + graph + u'"';
    // The graph's labelled output has to be mapped by name to reach the file.
    return QStringLiteral(" -filter_complex ") + graph + QStringLiteral(" -map [out]");
}
