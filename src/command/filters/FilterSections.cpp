/*
 * Maps filter types to the functions that write their text, and runs those functions over an
 * item's filter records to build one video or audio chain. RunFilterSections goes through the
 * records in list order, looks up the type of each, passes by those of another kind and calls the
 * function that FilterSectionOf takes from the table. The called functions share one
 * FilterChainRun, so the order of the records decides both the order of the filters and what a
 * later function finds already written. AppendFilter is the step that joins a text to the chain.
 */
#include "command/filters/FilterSections.h"

#include "command/filters/VideoPictureSections.h"

#include "command/AssemblyContext.h"
#include "command/filters/AudioFilterSections.h"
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
    {FilterType::Boxblur, BoxblurSection},
    {FilterType::SmartBlur, SmartBlurSection},
    {FilterType::Unsharpen, UnsharpenSection},
    // Color Adjustments
    {FilterType::ColorBalance, ColorBalanceSection},
    {FilterType::ColorCurves, ColorCurvesSection},
    {FilterType::ColorEQAdjustment, ColorEQAdjustmentSection},
    {FilterType::ColorHistogramEQ, ColorHistogramEQSection},
    {FilterType::ColorSpace, ColorSpaceSection},
    {FilterType::ConvertColorMatrix, ConvertColorMatrixSection},
    {FilterType::LUT3D, LUT3DSection},
    {FilterType::Normalize, NormalizeSection},
    {FilterType::Tonemap, TonemapSection},
    {FilterType::Vibrance, VibranceSection},
    {FilterType::PixelFormat, PixelFormatSection},
    // Deinterlace/Telecine
    {FilterType::BobWeaverDeinterlacing, BobWeaverDeinterlacingSection},
    {FilterType::DeinterlaceNeuralNetwork, DeinterlaceNeuralNetworkSection},
    {FilterType::Dejudder, DejudderSection},
    {FilterType::Detelecine, DetelecineSection},
    {FilterType::DeinterleaveFields, DeinterleaveFieldsSection},
    {FilterType::ExtractField, ExtractFieldSection},
    {FilterType::Fieldorder, FieldorderSection},
    {FilterType::KernelDeinterlacing, KernelDeinterlacingSection},
    {FilterType::MotionCompensationDeinterlacing, MotionCompensationDeinterlacingSection},
    {FilterType::TemporalFieldInterlacing, TemporalFieldInterlacingSection},
    {FilterType::Telecine, TelecineSection},
    {FilterType::W3FDeinterlacing, W3FDeinterlacingSection},
    {FilterType::Yadif, YadifSection},
    // Denoise
    {FilterType::Denoise3D, Denoise3DSection},
    {FilterType::AdaptiveTemporalAveragingDenoiser, AdaptiveTemporalAveragingDenoiserSection},
    {FilterType::BlockMatchingDenoiser, BlockMatchingDenoiserSection},
    {FilterType::DenoiseFrames2DDCT, DenoiseFrames2DDCTSection},
    {FilterType::DenoiseNLMeans, DenoiseNLMeansSection},
    {FilterType::RemoveGrain, RemoveGrainSection},
    {FilterType::OvercompleteWaveletDenoiser, OvercompleteWaveletDenoiserSection},
    {FilterType::Vaguedenoiser, VaguedenoiserSection},
    // Draw
    {FilterType::DrawText, BuildDrawText},
    {FilterType::RenderTimecode, BuildRenderTimecode},
    // Edit
    {FilterType::Cropping, CroppingSection},
    {FilterType::Deshake, BuildDeshake},
    {FilterType::Padding, PaddingSection},
    {FilterType::PadFrames, BuildPadFrames},
    {FilterType::Rotate, RotateSection},
    {FilterType::SetDAR, SetDARSection},
    {FilterType::SetSAR, SetSARSection},
    {FilterType::SetPTS, BuildSetPTS},
    {FilterType::TimeCutter, BuildTimeCutter},
    {FilterType::VideoStabilization, BuildVideoStabilization},
    // Effects
    {FilterType::EdgeDetect, EdgeDetectSection},
    {FilterType::Gradfun, GradfunSection},
    {FilterType::VideoFade, BuildVideoFade},
    {FilterType::VideoReverse, BuildVideoReverse},
    {FilterType::Vignette, VignetteSection},
    // Frames
    {FilterType::BlackframeDetection, NotBuiltYet},
    {FilterType::Decimate, DecimateSection},
    {FilterType::Framestep, BuildFramestep},
    {FilterType::FrameRateInterpolating, BuildFrameRateInterpolating},
    {FilterType::FrameRateMotionInterpolation, BuildFrameRateMotionInterpolation},
    {FilterType::MPDecimate, MPDecimateSection},
    // Scale
    {FilterType::HQMagnification, BuildHQMagnification},
    {FilterType::Scale, ScaleSection},
    {FilterType::Zscale, ZscaleSection},
    // 3D/360
    {FilterType::ConvertStereo3D, BuildConvertStereo3D},
    {FilterType::Convert360Video, BuildConvert360Video},
    {FilterType::FramePack3D, BuildFramePack3D},
    // Top level of the video menu, then the colour adjustments
    {FilterType::Deblock, DeblockSection},
    {FilterType::Deflicker, DeflickerSection},
    {FilterType::Delogo, BuildDelogo},
    {FilterType::EnhancedLBG, EnhancedLBGSection},
    {FilterType::Overlay, BuildOverlay},
    {FilterType::ImageFX, BuildImageFX},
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

// The comma goes in front of the new text and not behind it, so none is left over at the end:
// "yadif" into an empty chain gives "yadif", and "hflip" after it gives "yadif,hflip". The text
// goes in as it stands, so one call may bring several filters already joined by commas.
void AppendFilter(FilterChainRun &run, const QString &filterText)
{
    // Without this return an empty text would leave a stray comma, and so an empty filter, in the
    // chain.
    if (filterText.isEmpty())
        return;
    if (!run.chain.isEmpty())
        run.chain += u',';
    run.chain += filterText;
}

// The span points at the table and owns nothing; the table is a constant with static storage, so
// the span stays valid for the whole run of the program.
std::span<const FilterSectionEntry> FilterSections()
{
    return kSections;
}

FilterSectionBuilder FilterSectionOf(FilterType type)
{
    // The type's number is the index; the entry's own type field is not looked at. An entry out of
    // step with the enum would hand back another filter's function without any error, so a new
    // type needs its entry at the position of its enum value. A number beyond the table makes at()
    // throw std::out_of_range.
    return kSections.at(std::size_t(type)).build;
}

// Sections work one after another on the same run, so a value such as cutLengthSeconds that one
// record sets is there for the records after it and not for those before.
void RunFilterSections(FilterChainRun &run, const char *kind)
{
    // This is a view of the caller's characters, not a copy, and the comparison below is exact,
    // upper and lower case included.
    const QLatin1String wanted(kind);
    // The bound is read again before every record: a section never removes
    // one, but it must not read past the list.
    for (qsizetype i = 0; i < run.item.EncodeFilterObjects.size(); ++i) {
        // Hold the record while its section runs; an empty slot is passed by,
        // as every reader of the filter list does.
        const auto filter = run.item.EncodeFilterObjects.at(i);
        if (!filter)
            continue;
        // A record whose filterType finds no catalogue entry is skipped without a message, and the
        // records after it still run.
        const FilterTypeInfo *type = FindFilterType(filter->filterType);
        if (!type || QLatin1String(type->filterKind) != wanted)
            continue;
        // A type whose table entry holds a null function adds nothing to the chain.
        if (const FilterSectionBuilder build = FilterSectionOf(type->type))
            build(run, *filter);
    }
}
