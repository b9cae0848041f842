#include "command/filters/FilterSections.h"

#include "command/AssemblyContext.h"
#include "command/filters/FrameRateFilters.h"
#include "command/filters/ImageFXFilter.h"
#include "command/filters/OverlayFilters.h"
#include "command/filters/ProjectionFilters.h"
#include "command/filters/StabilisationFilters.h"
#include "command/filters/StereoFilters.h"
#include "command/filters/TextFilters.h"
#include "command/filters/TimingFilters.h"
#include "model/FilterObject.h"
#include "model/batchObject.h"

#include <array>

namespace {

// One entry per catalogue type, in the catalogue's order (checked by the
// tests). A section that is written replaces its NotBuiltYet here.
constexpr std::array<FilterSectionEntry, FilterTypeCount> kSections{{
    // Video: Blur/Sharpen
    {FilterType::BackgroundBlur, BuildBackgroundBlur},
    {FilterType::Boxblur, NotBuiltYet},
    {FilterType::SmartBlur, NotBuiltYet},
    {FilterType::Unsharpen, NotBuiltYet},
    // Color Adjustments
    {FilterType::ColorBalance, NotBuiltYet},
    {FilterType::ColorCurves, NotBuiltYet},
    {FilterType::ColorEQAdjustment, NotBuiltYet},
    {FilterType::ColorHistogramEQ, NotBuiltYet},
    {FilterType::ColorSpace, NotBuiltYet},
    {FilterType::ConvertColorMatrix, NotBuiltYet},
    {FilterType::LUT3D, NotBuiltYet},
    {FilterType::Normalize, NotBuiltYet},
    {FilterType::Tonemap, NotBuiltYet},
    {FilterType::Vibrance, NotBuiltYet},
    {FilterType::PixelFormat, NotBuiltYet},
    // Deinterlace/Telecine
    {FilterType::BobWeaverDeinterlacing, NotBuiltYet},
    {FilterType::DeinterlaceNeuralNetwork, NotBuiltYet},
    {FilterType::Dejudder, NotBuiltYet},
    {FilterType::Detelecine, NotBuiltYet},
    {FilterType::DeinterleaveFields, NotBuiltYet},
    {FilterType::ExtractField, NotBuiltYet},
    {FilterType::Fieldorder, NotBuiltYet},
    {FilterType::KernelDeinterlacing, NotBuiltYet},
    {FilterType::MotionCompensationDeinterlacing, NotBuiltYet},
    {FilterType::TemporalFieldInterlacing, NotBuiltYet},
    {FilterType::Telecine, NotBuiltYet},
    {FilterType::W3FDeinterlacing, NotBuiltYet},
    {FilterType::Yadif, NotBuiltYet},
    // Denoise
    {FilterType::Denoise3D, NotBuiltYet},
    {FilterType::AdaptiveTemporalAveragingDenoiser, NotBuiltYet},
    {FilterType::BlockMatchingDenoiser, NotBuiltYet},
    {FilterType::DenoiseFrames2DDCT, NotBuiltYet},
    {FilterType::DenoiseNLMeans, NotBuiltYet},
    {FilterType::RemoveGrain, NotBuiltYet},
    {FilterType::OvercompleteWaveletDenoiser, NotBuiltYet},
    {FilterType::Vaguedenoiser, NotBuiltYet},
    // Draw
    {FilterType::DrawText, BuildDrawText},
    {FilterType::RenderTimecode, BuildRenderTimecode},
    // Edit
    {FilterType::Cropping, NotBuiltYet},
    {FilterType::Deshake, BuildDeshake},
    {FilterType::Padding, NotBuiltYet},
    {FilterType::PadFrames, BuildPadFrames},
    {FilterType::Rotate, NotBuiltYet},
    {FilterType::SetDAR, NotBuiltYet},
    {FilterType::SetSAR, NotBuiltYet},
    {FilterType::SetPTS, BuildSetPTS},
    {FilterType::TimeCutter, BuildTimeCutter},
    {FilterType::VideoStabilization, BuildVideoStabilization},
    // Effects
    {FilterType::EdgeDetect, NotBuiltYet},
    {FilterType::Gradfun, NotBuiltYet},
    {FilterType::VideoFade, BuildVideoFade},
    {FilterType::VideoReverse, BuildVideoReverse},
    {FilterType::Vignette, NotBuiltYet},
    // Frames
    {FilterType::BlackframeDetection, NotBuiltYet},
    {FilterType::Decimate, NotBuiltYet},
    {FilterType::Framestep, BuildFramestep},
    {FilterType::FrameRateInterpolating, BuildFrameRateInterpolating},
    {FilterType::FrameRateMotionInterpolation, BuildFrameRateMotionInterpolation},
    {FilterType::MPDecimate, NotBuiltYet},
    // Scale
    {FilterType::Scale, NotBuiltYet},
    {FilterType::HQMagnification, BuildHQMagnification},
    {FilterType::Zscale, NotBuiltYet},
    // 3D/360
    {FilterType::ConvertStereo3D, BuildConvertStereo3D},
    {FilterType::Convert360Video, BuildConvert360Video},
    {FilterType::FramePack3D, BuildFramePack3D},
    // Top level of the video menu, then the colour adjustments
    {FilterType::Deblock, NotBuiltYet},
    {FilterType::Deflicker, NotBuiltYet},
    {FilterType::Delogo, BuildDelogo},
    {FilterType::EnhancedLBG, NotBuiltYet},
    {FilterType::Overlay, BuildOverlay},
    {FilterType::ImageFX, BuildImageFX},
    // Audio
    {FilterType::AdjustVolume, NotBuiltYet},
    {FilterType::AudioFade, NotBuiltYet},
    {FilterType::AudioDelay, NotBuiltYet},
    {FilterType::Declick, NotBuiltYet},
    {FilterType::Exciter, NotBuiltYet},
    {FilterType::AudioMerge, NotBuiltYet},
    {FilterType::AudioTempo, NotBuiltYet},
    {FilterType::AudioReverse, NotBuiltYet},
    {FilterType::BauerStereoToBinaural, NotBuiltYet},
    {FilterType::ChannelMapping, NotBuiltYet},
    {FilterType::DynamicNormalizer, NotBuiltYet},
    {FilterType::Earwax, NotBuiltYet},
    {FilterType::EBUR128, NotBuiltYet},
    {FilterType::LoudnessNormalization, NotBuiltYet},
    {FilterType::Resample, NotBuiltYet},
    {FilterType::SetAudioPTS, NotBuiltYet},
}};

} // namespace

void AppendFilter(FilterChainRun &run, const QString &filterText)
{
    if (filterText.isEmpty())
        return;
    if (!run.chain.isEmpty())
        run.chain += u',';
    run.chain += filterText;
}

std::span<const FilterSectionEntry> FilterSections()
{
    return kSections;
}

FilterSectionBuilder FilterSectionOf(FilterType type)
{
    return kSections.at(std::size_t(type)).build;
}

void RunFilterSections(FilterChainRun &run, const char *kind)
{
    const QLatin1String wanted(kind);
    // The bound is read again before every record: a section never removes
    // one, but it must not read past the list.
    for (qsizetype i = 0; i < run.item.EncodeFilterObjects.size(); ++i) {
        // Hold the record while its section runs; an empty slot is passed by,
        // as every reader of the filter list does.
        const auto filter = run.item.EncodeFilterObjects.at(i);
        if (!filter)
            continue;
        const FilterTypeInfo *type = FindFilterType(filter->filterType);
        if (!type || QLatin1String(type->filterKind) != wanted)
            continue;
        if (const FilterSectionBuilder build = FilterSectionOf(type->type))
            build(run, *filter);
    }
}
