/*
 * Produces what a batch row displays: the header, the audio and video summary lines, the small
 * marks for extra streams and options, the progress figures and the look of the status button.
 * Each function computes its result from its arguments and draws nothing, leaving the painter to
 * place the values. The summaries describe the first stream object of their kind, and the progress
 * functions share ShownProgress so that odd values are tamed in one place.
 */
#include "ui/main/BatchRowText.h"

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
const QString Blank = QStringLiteral(" ");

QString WithoutFirstBlank(const QString &text)
{
    return ReplaceText(text, Blank, QString());
}

} // namespace

QString BatchRowHeaderText(const batchObject &item, int row)
{
    // Rows are counted from 0 but shown from 1, so row 0 is headed "#1".
    return QStringLiteral("#") + QString::number(row + 1) + QStringLiteral("  ")
           + QFileInfo(item.sourcePath).fileName() + QStringLiteral("  (") + item.Filesize + QStringLiteral(")");
}

QString AudioSummaryLine(const batchObject &item)
{
    // The list may be empty or hold a null first entry; both give an empty line, and the
    // dereference below relies on this test.
    if (item.EncodeAudioStreamsObjects.isEmpty() || !item.EncodeAudioStreamsObjects.first())
        return {};
    const AudioObject &a = *item.EncodeAudioStreamsObjects.first();
    QString text = a.codec;
    if (!SameText(a.codec, PassThru)) {
        // "Original" means the setting follows the source, so the source's own value is shown in
        // place of that word. The sample rate and bitrate below do the same.
        text += Blank + (SameText(a.channels, Original) ? item.AudioChannels : a.channels);
        text += Blank + WithoutFirstBlank(SameText(a.sampelrate, Original) ? item.AudioSampleRate : a.sampelrate);
        // Only the source's bitrate text has a "(DEFAULT)" marker taken out; a chosen bitrate is
        // shown without that step.
        if (SameText(a.bitrate, Original))
            text += Blank + ReplaceText(WithoutFirstBlank(item.AudioBitrate), QStringLiteral("(DEFAULT)"), QString());
        else
            text += Blank + WithoutFirstBlank(a.bitrate);
    }
    const int streams = int(item.EncodeAudioStreamsObjects.size());
    // The first stream is already described, so three streams add "+ 2 audio stream(s)". This also
    // applies to PassThru audio.
    if (streams >= 2)
        text += QStringLiteral("+ ") + QString::number(streams - 1) + QStringLiteral(" audio stream(s)");
    return text;
}

QString VideoSummaryLine(const batchObject &item)
{
    if (item.EncodeVideoStreamsObjects.isEmpty() || !item.EncodeVideoStreamsObjects.first())
        return {};
    const VideoObject &v = *item.EncodeVideoStreamsObjects.first();
    QString text = v.codec;
    if (SameText(v.codec, PassThru))
        return text;
    text += Blank + (SameText(v.resolution, Original) ? item.VideoResolution : v.resolution);
    text += Blank + WithoutFirstBlank(SameText(v.fps, Original) ? item.VideoFPS : v.fps);
    // Zero still counts as a quality value; only a negative CRF switches the line to the manual
    // bitrate.
    if (v.CRF >= 0) {
        // A missing or null advanced object counts as no NVEnc, so the label falls back to CRF.
        const bool nvenc = !item.EncodeAdvancedObject.isEmpty() && item.EncodeAdvancedObject.first()
                           && item.EncodeAdvancedObject.first()->EncodeOption_HWEncodingNVEnc;
        text += (nvenc ? QStringLiteral(" CQP ") : QStringLiteral(" CRF ")) + QString::number(v.CRF);
    } else {
        text += Blank + v.bitrateManual + QStringLiteral("KB/S");
    }
    return text;
}

QList<SummaryMark> SummaryMarks(const batchObject &item, int width)
{
    QList<SummaryMark> marks;
    if (item.EncodeVideoStreamsObjects.isEmpty())
        return marks;
    int x = width - 314;
    // Captures x by reference, so each mark is placed where the previous one left off and absent
    // marks take no room. At width 800 a subtitle mark has its text at 486 and its picture at 500,
    // and the next mark starts at 526. The marks hold pointers to the shared icon images, not
    // copies.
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
    // The advance is 0 because this mark is last; a mark added after it would need a real advance
    // here.
    if (item.EncodeTrimming)
        add(QStringLiteral("+"), &IconScissors22, 12, 0);
    return marks;
}

double ShownProgress(double progress)
{
    // std::clamp would let NaN through, and converting that to an integer is undefined, so
    // non-finite values are replaced first.
    if (!std::isfinite(progress))
        return 0.0;
    return std::clamp(progress, 0.0, 100.0);
}

int ProgressStripWidth(double progress, int width)
{
    // Ten pixels of the row are left out of the scale: at width 810, a progress of 50 gives 400.
    return CutToInt(double(width - 10) * ShownProgress(progress) / 100.0);
}

QString ProgressPercentText(double progress)
{
    // Must come before ShownProgress, which would turn infinity into 0.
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
    // The caption colours set in these cases survive only in compact rows, because large rows
    // replace them after the switch.
    switch (item.Status()) {
    case BatchItemStatus::Idle:
        face.picture = &IconTimePlay;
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
    // A job that is still ending its cancel keeps the Stop look, so the button doesn't offer Start
    // too early.
    case BatchItemStatus::CancelRequested:
        face.caption = QStringLiteral("Stop");
        face.picture = &IconTimeStop;
        face.fill = ThemeColorGreyD;
        face.fillHovered = hoverFill;
        face.caption_colour = dark;
        face.caption_colour_hovered = QColor(0xFF, 0x00, 0x00);
        break;
    }
    // Has to stay after the switch, or the colours set there would overwrite the black captions.
    if (large) {
        face.caption_colour = ThemeColorBlack;
        face.caption_colour_hovered = ThemeColorBlack;
    }
    return face;
}
