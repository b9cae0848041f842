// The frame of the video filter chain: the item's own filter text, then every
// video record in chain order through its section, then the overlay graph in
// front of the chain, or the filter graph that a section wrote.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/filters/FilterSections.h"
#include "command/filters/VideoChainSteps.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"

#include <array>

namespace {

using T = FilterType;

// The video filter types the chain knows, in the order in which a record's
// stored type is compared with them (letter case ignored). A type that is not
// here (an audio filter, the black-frame detection of the analysis pass, an
// unknown name) adds nothing to the chain.
constexpr std::array kVideoDispatchOrder{
    T::Padding, T::Cropping, T::Telecine, T::Yadif, T::Zscale, T::KernelDeinterlacing,
    T::TemporalFieldInterlacing, T::DeinterleaveFields, T::DenoiseFrames2DDCT, T::Scale, T::RenderTimecode,
    T::ColorBalance, T::ConvertColorMatrix, T::Dejudder, T::Boxblur, T::Unsharpen, T::Denoise3D,
    T::OvercompleteWaveletDenoiser, T::Overlay, T::VideoFade, T::Rotate, T::MotionCompensationDeinterlacing,
    T::EnhancedLBG, T::EdgeDetect, T::Deblock, T::DrawText, T::ColorCurves, T::ColorHistogramEQ,
    T::W3FDeinterlacing, T::Vignette, T::SetPTS, T::Fieldorder, T::FramePack3D, T::ConvertStereo3D, T::Delogo,
    T::ColorEQAdjustment, T::SmartBlur, T::VideoStabilization, T::TimeCutter, T::Deshake,
    T::FrameRateInterpolating, T::Framestep, T::LUT3D, T::HQMagnification, T::SetSAR, T::SetDAR, T::Detelecine,
    T::AdaptiveTemporalAveragingDenoiser, T::Gradfun, T::VideoReverse, T::PixelFormat, T::ExtractField,
    T::DenoiseNLMeans, T::Normalize, T::MPDecimate, T::BackgroundBlur, T::ColorSpace,
    T::FrameRateMotionInterpolation, T::DeinterlaceNeuralNetwork, T::RemoveGrain, T::BobWeaverDeinterlacing,
    T::Vaguedenoiser, T::PadFrames, T::BlockMatchingDenoiser, T::Vibrance, T::Deflicker, T::Convert360Video,
    T::Tonemap, T::Decimate, T::ImageFX,
};
static_assert(kVideoDispatchOrder.size() == 70);

// The section of the first dispatch type whose name is the record's type.
FilterSectionBuilder VideoSectionFor(const QString &filterType)
{
    for (const FilterType type : kVideoDispatchOrder)
        if (SameText(filterType, QLatin1String(FilterTypeEntry(type).filterType)))
            return FilterSectionOf(type);
    return NotBuiltYet;
}

} // namespace

std::span<const FilterType> VideoFilterDispatchOrder()
{
    return kVideoDispatchOrder;
}

QString BuildVideoFilterChain(AssemblyContext &ctx)
{
    batchObject &item = ctx.item();
    // Both are rebuilt from empty on every call, so a second call in the
    // same assembly (the burned-in picture subtitle asks again) gives the
    // same texts.
    ctx.FilterAspectArgument.clear();
    item.StatusFilterText.clear();

    FilterChainRun run{ctx, item, QString(), QString(), QString()};
    if (!item.EncodeGeneralObject.isEmpty() && item.EncodeGeneralObject.first())
        run.chain = OneArgumentText(item.EncodeGeneralObject.first()->EncodeOption_CustomFilteroptions);

    // The bound is read again before every record; an empty slot is passed by.
    for (qsizetype i = 0; i < item.EncodeFilterObjects.size(); ++i) {
        const auto filter = item.EncodeFilterObjects.at(i);
        if (!filter)
            continue;
        if (const FilterSectionBuilder build = VideoSectionFor(filter->filterType))
            build(run, *filter);
    }

    // A frame size of another shape than the picture keeps the picture's
    // shape: fitted inside and padded, never stretched.
    if (run.graph.isEmpty())
        AppendFitToChosenSize(run);

    // A filter graph takes the place of the chain; the other records'
    // filters follow its last output.
    if (!run.graph.isEmpty())
        return run.chain.isEmpty() ? run.graph : run.graph + u',' + run.chain;
    if (!run.overlayGraph.isEmpty())
        run.chain = u'"' + run.overlayGraph + u'"' + (run.chain.isEmpty() ? QString() : u',' + run.chain);
    return run.chain.isEmpty() ? QString() : QStringLiteral(" -vf ") + run.chain;
}
