/*
 * Works out picture sizes from an item's stored settings. OutputPictureSize tries the size chosen
 * for the first video stream, then a single Cropping record, then the bare source size, and the
 * first of these that applies decides. CropOutcomeOf supplies the crop's result, choosing by the
 * record's crop mode, and can also be asked on its own. The helpers use an empty QSize as their
 * sign for a size that cannot be read.
 */
#include "command/OutputPictureSize.h"

#include "command/VideoPictureArguments.h"
#include "command/filters/CropPreviewChain.h"
#include "model/CropMargins.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

namespace {

// Both figures must stay above 0 once cut to whole numbers; "1920" with "0" gives the empty size.
QSize SizeOf(const QString &width, const QString &height)
{
    const int w = CutToInt(Val(width)), h = CutToInt(Val(height));
    return w > 0 && h > 0 ? QSize(w, h) : QSize();
}

QSize SourceSizeOf(const batchObject &item)
{
    const QString &r = item.VideoResolution;
    // "1920x1080" is split at index 4. Index 0 is refused as well as -1, because no width would
    // stand before the x.
    const qsizetype x = r.indexOf(u'x', 0, Qt::CaseInsensitive);
    return x > 0 ? SizeOf(r.left(x), r.mid(x + 1)) : QSize();
}

} // namespace

std::optional<CropPassOutcome> CropOutcomeOf(const batchObject &item, const FilterObject &record)
{
    // Manual margins count the pixels of this frame, so the frame has to be measured with the same
    // square-pixel choice.
    const bool square = record.CropSquareType == 0;
    const QSize frame = CropFrameOf(item.VideoResolution, item.VideoSARDAR, square);
    if (frame.isEmpty())
        return std::nullopt;
    const ChromaGrid grid = ChromaGridOf(item.VideoPixelFormat);
    switch (record.CropMode) {
    case 2:
    case 3: return FixedShapeOutcome(frame, record.CropMode == 3, grid);
    case 4: {
        const CropMargins m {record.CropLeft, record.CropRight, record.CropTop, record.CropBottom};
        if (!CropMarginsProblem(m, frame).isEmpty())
            return std::nullopt;
        // The margins returned are measured back from the rectangle the chroma grid allows, so
        // they can differ from the stored ones.
        const QRect kept = FfmpegCrop(
            frame, frame.width() - m.left - m.right, frame.height() - m.top - m.bottom, m.left, m.top, grid);
        return CropPassOutcome {MarginsAround(frame, kept), kept.size()};
    }
    case 0:
    case 1: {
        if (!item.VideoCropValuesKnown)
            return std::nullopt;
        // The rectangle the item's detection found, as cropdetect reports it.
        const int w = frame.width() - item.VideoCropLeft - item.VideoCropRight;
        const int h = frame.height() - item.VideoCropTop - item.VideoCropBottom;
        // Left and top are tested by themselves because they go into the crop text as offsets;
        // right and bottom only act through w and h.
        if (w <= 0 || h <= 0 || item.VideoCropLeft < 0 || item.VideoCropTop < 0)
            return std::nullopt;
        CropSettings settings;
        settings.videoResolution = item.VideoResolution;
        settings.videoSARDAR = item.VideoSARDAR;
        settings.squareType = record.CropSquareType;
        settings.mode = record.CropMode;
        settings.modulus = record.CropModulus;
        // The detected margins go in as width, height, left, top. A 1920x1080 frame with 140 off
        // the top and bottom gives "crop=1920:800:0:140", to which the plan applies the mode and
        // modulus.
        const CropPassPlanResult planned = PlanCropPass(
            settings, QStringLiteral("crop=%1:%2:%3:%4").arg(w).arg(h).arg(item.VideoCropLeft).arg(item.VideoCropTop));
        return CropPassOutcomeOf(planned.plan, grid);
    }
    default: {
        // No crop is made (and no scaling to square pixels).
        const QSize source = SourceSizeOf(item);
        if (source.isEmpty())
            return std::nullopt;
        return CropPassOutcome {{}, source};
    }
    }
}

std::optional<QSize> OutputPictureSize(const batchObject &item)
{
    if (item.EncodeVideoStreamsObjects.isEmpty() || !item.EncodeVideoStreamsObjects.first())
        return std::nullopt;
    const VideoObject &video = *item.EncodeVideoStreamsObjects.first();
    const VideoFrameSize chosen = ComputeOutputSize(video, video.codec, item.VideoResolution);
    // A chosen size ends the search here, so the crop records below are not even looked at.
    if (OutputSizeChosen(video, chosen, item.VideoResolution))
        return SizeOf(chosen.width, chosen.height);
    const QSize source = SourceSizeOf(item);
    if (source.isEmpty())
        return std::nullopt;
    const FilterObject *crop = nullptr;
    for (const auto &filter : item.EncodeFilterObjects) {
        if (!filter || !SameText(filter->filterType, QStringLiteral("Cropping")))
            continue;
        if (crop)
            return std::nullopt; // a crop of a crop: not worked out here
        crop = filter.get();
    }
    if (!crop)
        return source;
    const std::optional<CropPassOutcome> outcome = CropOutcomeOf(item, *crop);
    if (!outcome)
        return std::nullopt;
    // Rescaling undoes the crop's effect on the size: "1280" and "720" give 1280x720, while a
    // width of "0" gives the source's size.
    if (crop->CropRescaleResolution) {
        const QSize rescaled = SizeOf(video.resolutionX, video.resolutionY);
        return Val(video.resolutionX) != 0 && !rescaled.isEmpty() ? rescaled : source;
    }
    return outcome->size;
}
