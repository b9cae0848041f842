/*
 * Turns a batch item's times into ffmpeg seek texts and wraps them in frame requests for the
 * trimming window, the slider strip and the preview still. Trim and preview frames go to a PNG
 * file, while the strip's frames come through standard output. The strip takes two steps: the
 * requests are built in time order, and their results must be handed to the composing function in
 * that same order, because the index alone decides the cell.
 */
#include "engine/TrimFrames.h"

#include "command/BuildTrimArguments.h"
#include "model/TextRules.h"
#include "model/TimeRange.h"
#include "model/TimeText.h"
#include "model/batchObject.h"

#include <QPainter>

#include <algorithm>

QString TrimFrameSeekText(const batchObject &item, TrimSide side)
{
    if (side == TrimSide::Start)
        return TimeRange::ClockText(double(TimeRange::SecondsOfText(item.EncodeTrimmingStart)))
               + FrameSuffix(item.EncodeTrimmingStartFrame, item.VideoFPS);
    // The two parts are joined as text: "95" and ".48" (12 / 25) give "95.48".
    const QString seek = QString::number(TimeRange::SecondsOfText(item.EncodeTrimmingStop))
                         + FrameSuffix(item.EncodeTrimmingStopFrame, item.VideoFPS);
    // A range that ends at the end of the source shows its last frames: a
    // seek to the very end finds no frame.
    const double duration = TimeTextToSeconds(item.PlayTime);
    // Val turns the joined text back into a number for the comparison. For a 20 s source the limit
    // is 19.75, so a stop of "20" becomes "19.75" and "19.5" stays. The maximum keeps a source
    // shorter than the margin at 0; without a known duration the check is left out.
    if (duration > 0 && Val(seek) > duration - LastFrameMargin)
        return FormatReal(std::max(0.0, duration - LastFrameMargin));
    return seek;
}

QStringList TrimFrameArguments(const batchObject &item, TrimSide side)
{
    // "-ss" stands before "-i" so that ffmpeg seeks in the input instead of decoding everything up
    // to the frame. The first scale makes the pixels square, the second sets the height, with -2
    // choosing an even width that keeps the aspect: 720x576 at a pixel aspect of 16:15 becomes
    // 768x576, then 574x430.
    return {QStringLiteral("-ss"),     TrimFrameSeekText(item, side),
            QStringLiteral("-i"),      item.sourcePath,
            QStringLiteral("-r"),      QStringLiteral("1"),
            QStringLiteral("-vf"),     QStringLiteral("scale=iw*sar:ih,scale=-2:%1").arg(TrimFrameHeight),
            QStringLiteral("-vframes"), QStringLiteral("1"),
            QStringLiteral("-f"),      QStringLiteral("image2"),
            QStringLiteral("-an"),     QStringLiteral("-y")};
}

FrameRequest TrimFrameRequest(const batchObject &item, TrimSide side)
{
    FrameRequest request;
    request.args = TrimFrameArguments(item, side);
    request.output = FrameOutput::File;
    request.fileSuffix = QStringLiteral("png");
    return request;
}

QStringList SliderImageSeekTexts(const batchObject &item)
{
    // The steps start at 0 and the last one is at nine tenths of the duration (85.5 for 95 s), so
    // no seek falls on the very end. A duration of 0 gives the same seek ten times.
    const double step = double(TimeRange::SecondsOfText(item.PlayTime)) / SliderImagesFrames;
    QStringList seeks;
    for (int i = 0; i < SliderImagesFrames; ++i)
        seeks << FormatReal(i * step);
    return seeks;
}

std::vector<FrameRequest> SliderImageRequests(const batchObject &item)
{
    std::vector<FrameRequest> requests;
    for (const QString &seek : SliderImageSeekTexts(item)) {
        FrameRequest request;
        // The ten run side by side: one decoding thread each keeps them
        // from crowding one another out (each is one short decode).
        request.args = {QStringLiteral("-v"),      QStringLiteral("quiet"),   QStringLiteral("-hide_banner"),
                        QStringLiteral("-threads"), QStringLiteral("1"),
                        QStringLiteral("-ss"),     seek,                      QStringLiteral("-i"),
                        item.sourcePath,           QStringLiteral("-vf"),     QStringLiteral("scale=120:80"),
                        QStringLiteral("-frames:v"), QStringLiteral("1"),     QStringLiteral("-an"),
                        QStringLiteral("-f"),      QStringLiteral("image2pipe"), QStringLiteral("pipe:1")};
        request.output = FrameOutput::StandardOutput;
        // Has to stay equal to the size in the scale filter above.
        request.expectedSize = QSize(120, 80);
        requests.push_back(request);
    }
    return requests;
}

QImage ComposeSliderImages(const std::vector<FrameResult> &results, int *filled)
{
    QImage strip(SliderImagesWidth, SliderImagesHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it is cleared before anything is drawn.
    strip.fill(Qt::transparent);
    int count = 0;
    QPainter painter(&strip);
    // 800 / 10 gives 80 pixels a cell, but a frame is 120 wide and reaches 40 pixels into the next
    // cell. Drawing from left to right lets the next frame cover that part.
    const int pitch = SliderImagesWidth / SliderImagesFrames;
    for (size_t i = 0; i < results.size() && i < size_t(SliderImagesFrames); ++i) {
        if (!results[i].Succeeded() || results[i].picture.isNull())
            continue;
        painter.drawImage(QPoint(int(i) * pitch, 0), results[i].picture);
        ++count;
    }
    // Ends the painting before the image is handed out, so no painter is still active on it.
    painter.end();
    if (filled)
        *filled = count;
    return strip;
}

QString PreviewStillSeekText(qint64 seconds)
{
    return TimeRange::ClockText(double(seconds));
}

FrameRequest PreviewStillRequest(const batchObject &item, qint64 seconds)
{
    FrameRequest request;
    const QString size = QStringLiteral("%1:%2").arg(PreviewStillWidth).arg(PreviewStillHeight);
    // The size text "120:80" fills both %1 places, since arg replaces each occurrence. The picture
    // is shrunk to fit and then centred: a square source becomes 80x80 with 20 pixels of padding
    // on the left and right, so the result has the expected size exactly.
    request.args = {QStringLiteral("-ss"), PreviewStillSeekText(seconds), QStringLiteral("-i"), item.sourcePath,
                    QStringLiteral("-vf"),
                    QStringLiteral("scale=iw*sar:ih,scale=%1:force_original_aspect_ratio=decrease,"
                                   "pad=%1:(ow-iw)/2:(oh-ih)/2")
                        .arg(size),
                    QStringLiteral("-r"), QStringLiteral("1"), QStringLiteral("-an"), QStringLiteral("-vframes"),
                    QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2"), QStringLiteral("-y")};
    request.output = FrameOutput::File;
    request.fileSuffix = QStringLiteral("png");
    request.expectedSize = QSize(PreviewStillWidth, PreviewStillHeight);
    return request;
}
