/*
 * Turns one batch item into the wording, marks and colours of its row, computed afresh from the
 * item on each call with no state kept in between. The two summary lines follow one path: take the
 * first output stream, let the source's probed values stand in for settings left at Original,
 * format each value with its unit, and join what is not empty. The helpers signal "nothing to
 * show" with an empty string, which the joining step drops. The progress functions share one
 * clean-up of the raw value, so that the strip and the percentage cannot run outside 0 to 100.
 */
#include "ui/main/batchlist/BatchRowText.h"

#include "command/OutputPictureSize.h"
#include "command/StreamsLeftOut.h"
#include "command/VideoRateControlArguments.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/TextRules.h"
#include "model/ThemeAssets.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const QString Original = QStringLiteral("Original");
const QString PassThru = QStringLiteral("PassThru");

// A blank setting counts as Original too, so a stream whose field was never filled in still shows
// the source's value.
bool IsOriginal(const QString &value)
{
    return value.trimmed().isEmpty() || SameText(value, Original);
}

// The summary lines write every value in one form: a number directly
// followed by its unit ("48000Hz", "192kbit/s", "25fps"), a picture size as
// "1280x720" and a channel layout as the audio settings list it ("Mono",
// "Stereo"); a value that is not known is left out.
QString WithUnit(double value, const char *unit)
{
    // Zero and negative values mean "not known" and give an empty string, which Joined then leaves
    // out.
    return value > 0 ? FormatReal(value) + QLatin1String(unit) : QString();
}

// Mono and Stereo are matched through SameText but returned in the spelling of the list here;
// other layouts are trimmed and put in lower case, so "5.1(Side)" becomes "5.1(side)".
QString LayoutText(const QString &layout)
{
    const QString text = layout.trimmed();
    for (const char *row : {"Mono", "Stereo"})
        if (SameText(text, QLatin1String(row)))
            return QLatin1String(row);
    return text.toLower();
}

// Empty pieces are removed before joining, since joining them directly would leave double spaces
// where a value is unknown.
QString Joined(const QStringList &pieces)
{
    QStringList shown;
    for (const QString &piece : pieces)
        if (!piece.isEmpty())
            shown << piece;
    return shown.join(u' ');
}

// The size of the picture the line writes: the chosen one, or what the crop
// leaves of the source (left out while a detected crop is not known).
QString VideoSizeText(const batchObject &item)
{
    const std::optional<QSize> size = OutputPictureSize(item);
    return size ? QStringLiteral("%1x%2").arg(size->width()).arg(size->height()) : QString();
}

// The rate control the line writes for the stream, as the video arguments
// decide it: by the stream's mode, none for DASH, GIF and APNG outputs.
QString RateControlText(const batchObject &item, const VideoObject &v, const QString &firstCodec)
{
    // The pointer is null for an item without advanced settings, so each use below tests it first
    // and treats null as "option off".
    const AdvancedObject *advanced = item.EncodeAdvancedObject.isEmpty() ? nullptr
                                                                          : item.EncodeAdvancedObject.first().get();
    if ((advanced && advanced->EncodeOption_CreateDash) || SameText(firstCodec, QStringLiteral("GIF"))
        || SameText(firstCodec, QStringLiteral("APNG")))
        return {};
    const bool nvenc = advanced && advanced->EncodeOption_HWEncodingNVEnc;
    switch (v.videomode) {
    case 1: {
        // With either of these hardware encoders, quality is true and the loop returns on its
        // first pass whatever the codec. Otherwise the codec has to match one of the four names,
        // and any other codec shows no rate control in this mode.
        const bool quality = nvenc || (advanced && advanced->EncodeOption_HWEncodingQuickIntel);
        for (const char *codec : {"MPEG4", "MPEG2VIDEO", "H264", "H265"})
            if (quality || SameText(firstCodec, QLatin1String(codec)))
                return QStringLiteral("Quality ") + QString::number(v.videoquality);
        return {};
    }
    case 2:
        // A negative CRF stands for no value; 0 is a real setting and is shown as "CRF 0".
        if (v.CRF < 0)
            return {};
        return (nvenc ? QStringLiteral("CQP ") : QStringLiteral("CRF ")) + QString::number(v.CRF);
    case 3:
        // The bitrate comes from VideoModeBitrate rather than from the stream's own field, and a
        // result of zero or less leaves the piece out.
        return WithUnit(Val(VideoModeBitrate(item, v)), "kbit/s");
    default:
        return {};
    }
}

// False for lossless and PCM codecs, and for any codec when the container is MXF; the summary then
// omits the bitrate even if the stream or the source has one.
bool TakesAudioBitrate(const batchObject &item, const AudioObject &a)
{
    for (const char *lossless : {"FLAC", "ALAC"})
        if (SameText(a.codec, QLatin1String(lossless)))
            return false;
    return !ContainsText(a.codec, QStringLiteral("PCM")) && !SameText(item.EncodeContainer, QStringLiteral("MXF"));
}

// The source's streams the conversion leaves out, after the summary.
QString LeftOutText(const batchObject &item)
{
    const QStringList left = StreamsLeftOut(item);
    return left.isEmpty() ? QString() : QStringLiteral("; not converted: ") + left.join(QStringLiteral(", "));
}

} // namespace

QString BatchRowHeaderText(const batchObject &item, int row)
{
    // Rows count from 0 and the shown number from 1, so row 0 reads "#1".
    return QStringLiteral("#") + QString::number(row + 1) + QStringLiteral("  ")
           + QFileInfo(item.sourcePath).fileName() + QStringLiteral("  (") + item.Filesize + QStringLiteral(")");
}

QString AudioSummaryLine(const batchObject &item)
{
    if (item.EncodeAudioStreamsObjects.isEmpty() || !item.EncodeAudioStreamsObjects.first())
        return {};
    const AudioObject &a = *item.EncodeAudioStreamsObjects.first();
    QString text = a.codec;
    if (!SameText(a.codec, PassThru)) {
        // A chosen rate that does not read as a number above zero gives way to the source's rate,
        // and the bitrate below follows the same rule. If the source's value is unknown as well,
        // WithUnit returns an empty piece.
        const double rate = Val(a.sampelrate) > 0 ? Val(a.sampelrate) : Val(item.AudioSampleRate);
        const double bitrate = Val(a.bitrate) > 0 ? Val(a.bitrate) : Val(item.AudioBitrate);
        text = Joined({a.codec, LayoutText(IsOriginal(a.channels) ? item.AudioChannels : a.channels),
                       WithUnit(rate, "Hz"), TakesAudioBitrate(item, a) ? WithUnit(bitrate, "kbit/s") : QString()});
    }
    const int streams = int(item.EncodeAudioStreamsObjects.size());
    // The first stream is already described, so three streams read " + 2 audio stream(s)".
    if (streams >= 2)
        text += QStringLiteral(" + ") + QString::number(streams - 1) + QStringLiteral(" audio stream(s)");
    return text + LeftOutText(item);
}

QString VideoSummaryLine(const batchObject &item)
{
    if (item.EncodeVideoStreamsObjects.isEmpty() || !item.EncodeVideoStreamsObjects.first())
        return {};
    const VideoObject &v = *item.EncodeVideoStreamsObjects.first();
    if (SameText(v.codec, PassThru))
        return v.codec;
    const QString fps = IsOriginal(v.fps) ? item.VideoFPS : v.fps;
    const QString text =
        Joined({v.codec, VideoSizeText(item), WithUnit(Val(fps), "fps"), RateControlText(item, v, v.codec)});
    // Without an audio line, the streams left out are named here.
    return item.EncodeAudioStreamsObjects.isEmpty() ? text + LeftOutText(item) : text;
}

QList<SummaryMark> SummaryMarks(const batchObject &item, int width)
{
    QList<SummaryMark> marks;
    if (item.EncodeVideoStreamsObjects.isEmpty())
        return marks;
    int x = width - 314;
    // Places a mark at the current x and then moves x on, so marks that are absent leave no gap.
    // With width 1000, subtitles and filters: x starts at 686, the subtitle picture is at 700, the
    // filter text at 726 with its picture at 753, and the next mark would start at 778.
    auto add = [&](const QString &text, const QImage *picture, int pictureOffset, int advance) {
        marks.append(SummaryMark{text, picture, x, x + pictureOffset});
        x += advance;
    };
    if (!item.EncodeSubtitleObjects.isEmpty())
        add(QString::number(item.EncodeSubtitleObjects.size()) + QStringLiteral("x"), &IconComment22, 14, 40);
    if (!item.EncodeFilterObjects.isEmpty())
        add(QStringLiteral("+ ") + QString::number(item.EncodeFilterObjects.size()) + QStringLiteral("x"),
            &IconPlugin22, 27, 52);
    if (!item.EncodeMetadataObjects.isEmpty())
        add(QStringLiteral("+ "), &IconTicket22, 12, 40);
    if (!item.EncodeChaptersObjects.isEmpty())
        add(QStringLiteral("+"), &IconNotebook22, 13, 40);
    // Trimming comes last, so its advance is 0; a mark added after it would need a real advance
    // here.
    if (item.EncodeTrimming)
        add(QStringLiteral("+"), &IconScissors22, 12, 0);
    return marks;
}

double ShownProgress(double progress)
{
    // This test has to come before the clamp: clamping would turn positive infinity into 100 and
    // let a NaN through unchanged.
    if (!std::isfinite(progress))
        return 0.0;
    return std::clamp(progress, 0.0, 100.0);
}

int ProgressStripWidth(double progress, int width)
{
    // Ten pixels of the row's width are never filled: a row 810 wide at 50 percent gives 800 * 50
    // / 100 = 400.
    return CutToInt(double(width - 10) * ShownProgress(progress) / 100.0);
}

QString ProgressPercentText(double progress)
{
    // Infinity is caught before ShownProgress, which would turn it into 0. Negative infinity and
    // NaN do go through it and show "0".
    if (std::isinf(progress) && progress > 0)
        return QStringLiteral("99");
    return QString::number(qRound(ShownProgress(progress)));
}

StatusFace StatusFaceOf(const batchObject &item, bool large)
{
    StatusFace face;
    const QColor dark(0x33, 0x33, 0x33);
    const QColor blue(0x00, 0x00, 0xFF);
    const QColor lightGrey(0xD3, 0xD3, 0xD3);
    const QColor hoverFill = large ? ThemeColorGreyC : lightGrey;
    switch (item.Status()) {
    case BatchItemStatus::Idle:
        face.picture = &IconTimePlay;
        // IsConverted is looked at for idle items alone, so a finished item that is queued again
        // shows "Queued", not "Restart".
        if (item.IsConverted.load()) {
            face.caption = QStringLiteral("Restart");
            face.fill = QColor(0x66, 0xFF, 0x66);
            face.fillHovered = QColor(0x9B, 0xFF, 0x9B);
            face.caption_colour = dark;
            face.caption_colour_hovered = blue;
            face.green = true;
        } else {
            face.caption = QStringLiteral("Start");
            face.fill = ThemeColorGreyD;
            face.fillHovered = hoverFill;
            face.caption_colour = ThemeColorText;
            face.caption_colour_hovered = ThemeColorText;
        }
        break;
    case BatchItemStatus::Queued:
        face.caption = QStringLiteral("Queued");
        face.picture = &IconTimeCue;
        face.fill = ThemeColorGreyD;
        face.fillHovered = hoverFill;
        face.caption_colour = ThemeColorText;
        face.caption_colour_hovered = blue;
        break;
    case BatchItemStatus::Encoding:
    // An item whose cancel is still pending keeps the Stop face until its status changes.
    case BatchItemStatus::CancelRequested:
        face.caption = QStringLiteral("Stop");
        face.picture = &IconTimeStop;
        face.fill = ThemeColorGreyD;
        face.fillHovered = hoverFill;
        face.caption_colour = dark;
        face.caption_colour_hovered = QColor(0xFF, 0x00, 0x00);
        break;
    }
    // Must follow the switch, because it replaces the caption colours chosen there; in large rows
    // the captions are ThemeColorBlack in every status, hovered or not.
    if (large) {
        face.caption_colour = ThemeColorBlack;
        face.caption_colour_hovered = ThemeColorBlack;
    }
    return face;
}
