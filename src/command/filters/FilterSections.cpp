#include "command/filters/FilterSections.h"

#include "command/AssemblyContext.h"
#include "command/filters/AudioFilterSections.h"
#include "model/FilterObject.h"
#include "model/batchObject.h"

#include <array>

namespace {

// One entry per catalogue type, in the catalogue's order (checked by the
// tests). A section that is written replaces its NotBuiltYet here.
constexpr std::array<FilterSectionEntry, FilterTypeCount> kSections{{
    // Video: Blur/Sharpen
    {FilterType::BackgroundBlur, NotBuiltYet},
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
    {FilterType::DrawText, NotBuiltYet},
    {FilterType::RenderTimecode, NotBuiltYet},
    // Edit
    {FilterType::Cropping, NotBuiltYet},
    {FilterType::Deshake, NotBuiltYet},
    {FilterType::Padding, NotBuiltYet},
    {FilterType::PadFrames, NotBuiltYet},
    {FilterType::Rotate, NotBuiltYet},
    {FilterType::SetDAR, NotBuiltYet},
    {FilterType::SetSAR, NotBuiltYet},
    {FilterType::SetPTS, NotBuiltYet},
    {FilterType::TimeCutter, NotBuiltYet},
    {FilterType::VideoStabilization, NotBuiltYet},
    // Effects
    {FilterType::EdgeDetect, NotBuiltYet},
    {FilterType::Gradfun, NotBuiltYet},
    {FilterType::VideoFade, NotBuiltYet},
    {FilterType::VideoReverse, NotBuiltYet},
    {FilterType::Vignette, NotBuiltYet},
    // Frames
    {FilterType::BlackframeDetection, NotBuiltYet},
    {FilterType::Decimate, NotBuiltYet},
    {FilterType::Framestep, NotBuiltYet},
    {FilterType::FrameRateInterpolating, NotBuiltYet},
    {FilterType::FrameRateMotionInterpolation, NotBuiltYet},
    {FilterType::MPDecimate, NotBuiltYet},
    // Scale
    {FilterType::Scale, NotBuiltYet},
    {FilterType::HQMagnification, NotBuiltYet},
    {FilterType::Zscale, NotBuiltYet},
    // 3D/360
    {FilterType::ConvertStereo3D, NotBuiltYet},
    {FilterType::Convert360Video, NotBuiltYet},
    {FilterType::FramePack3D, NotBuiltYet},
    // Top level of the video menu, then the colour adjustments
    {FilterType::Deblock, NotBuiltYet},
    {FilterType::Deflicker, NotBuiltYet},
    {FilterType::Delogo, NotBuiltYet},
    {FilterType::EnhancedLBG, NotBuiltYet},
    {FilterType::Overlay, NotBuiltYet},
    {FilterType::ImageFX, NotBuiltYet},
    // Audio
    {FilterType::AdjustVolume, BuildAdjustVolumeFilter},
    {FilterType::AudioFade, BuildAudioFadeFilter},
    {FilterType::AudioDelay, BuildAudioDelayFilter},
    {FilterType::Declick, BuildDeclickFilter},
    {FilterType::Exciter, BuildExciterFilter},
    {FilterType::AudioMerge, BuildAudioMergeGraph},
    {FilterType::AudioTempo, BuildAudioTempoFilter},
    {FilterType::AudioReverse, BuildAudioReverseFilter},
    {FilterType::BauerStereoToBinaural, BuildBs2bFilter},
    {FilterType::ChannelMapping, BuildChannelMappingFilter},
    {FilterType::DynamicNormalizer, BuildDynamicNormalizerFilter},
    {FilterType::Earwax, BuildEarwaxFilter},
    {FilterType::EBUR128, BuildEbuR128Filter},
    {FilterType::LoudnessNormalization, BuildLoudnessNormalizationFilter},
    {FilterType::Resample, BuildResampleFilter},
    {FilterType::SetAudioPTS, BuildSetAudioPtsFilter},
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
