#pragma once
// The catalogue of filter types: every video and audio filter that can be
// added to a batch item, one row each: its value, stored name, kind, menu,
// the values that a new record of that type gets on top of the record's
// defaults, its editor and the prefix of its preset keys. The editor opener,
// the filter-chain builders and the preset keys refer to a filter by its
// FilterType value and read its facts here, never by comparing names.

#include "model/FilterObject.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

// One field set when a filter is added: the field's declared name and its
// value as text (a decimal number, "True" or "False", a colour name such as
// "#ff8000", or the text itself).
struct FilterFieldValue {
    const char *field;
    const char *value;
};

// Every filter type, video types first, in the order of the catalogue (and
// of the add-filter menus). FilterTypeCount follows the last one.
enum class FilterType {
    // Video: Blur/Sharpen
    BackgroundBlur, Boxblur, SmartBlur, Unsharpen,
    // Color Adjustments
    ColorBalance, ColorCurves, ColorEQAdjustment, ColorHistogramEQ, ColorSpace, ConvertColorMatrix, LUT3D,
    Normalize, Tonemap, Vibrance, PixelFormat,
    // Deinterlace/Telecine
    BobWeaverDeinterlacing, DeinterlaceNeuralNetwork, Dejudder, Detelecine, DeinterleaveFields, ExtractField,
    Fieldorder, KernelDeinterlacing, MotionCompensationDeinterlacing, TemporalFieldInterlacing, Telecine,
    W3FDeinterlacing, Yadif,
    // Denoise
    Denoise3D, AdaptiveTemporalAveragingDenoiser, BlockMatchingDenoiser, DenoiseFrames2DDCT, DenoiseNLMeans,
    RemoveGrain, OvercompleteWaveletDenoiser, Vaguedenoiser,
    // Draw
    DrawText, RenderTimecode,
    // Edit
    Cropping, Deshake, Padding, PadFrames, Rotate, SetDAR, SetSAR, SetPTS, TimeCutter, VideoStabilization,
    // Effects
    EdgeDetect, Gradfun, VideoFade, VideoReverse, Vignette,
    // Frames
    BlackframeDetection, Decimate, Framestep, FrameRateInterpolating, FrameRateMotionInterpolation, MPDecimate,
    // Scale
    HQMagnification, Scale, Zscale,
    // 3D/360
    ConvertStereo3D, Convert360Video, FramePack3D,
    // Top level of the video menu, then the colour adjustments
    Deblock, Deflicker, Delogo, EnhancedLBG, Overlay, ImageFX,
    // Audio
    AdjustVolume, AudioFade, AudioDelay, Declick, Exciter, AudioMerge, AudioTempo, AudioReverse,
    BauerStereoToBinaural, ChannelMapping, DynamicNormalizer, Earwax, EBUR128, LoudnessNormalization, Resample,
    SetAudioPTS,
};
inline constexpr int FilterTypeCount = int(FilterType::SetAudioPTS) + 1;

// The editor windows a filter can open: a window of its own, or a page of
// the video or the audio filters window.
enum class FilterEditorWindow { None, ColorAdjustments, Cropping, Overlay, VideoFilters, AudioFilters };

// The editor of a filter type. The settings list's "Edit" button and the
// add-filter menus differ for two types only: after an add the colour
// adjustments open nothing and "Overlay" is a page of the video filters
// window.
struct FilterEditorTarget {
    FilterEditorWindow fromList; // opened by the settings list's "Edit" button
    FilterEditorWindow afterAdd; // opened right after the filter was added
    // The filters window's height (its width is always 480) and the page of
    // its page panel that holds the filter's controls; used when the window
    // is the video or the audio filters window.
    int height;
    int page;
};

struct FilterTypeInfo {
    FilterType type;
    const char *filterType; // the stored name, as `filterType` holds it
    const char *filterKind; // "Video" or "Audio"
    std::vector<FilterFieldValue> initialValues;
    // Submenu of the add-filter menu that offers the type ("" for the top
    // level); nullptr for the colour adjustments, which have their own button.
    const char *menu;
    // The menu's label where it differs from the stored name, else nullptr.
    const char *menuLabel;
    FilterEditorTarget editor;
    // The text that this filter's own preset keys begin with, letter case
    // ignored, after an optional leading "Filter_" or "Filter" ("Pad":
    // "Filter_Padtop"; "Watermark": "FilterWatermarkFile", "WatermarkRescale").
    // nullptr for the types whose parameters have no key in the presets of
    // older versions (presets now keep them under keys of their own form).
    const char *presetKeyPrefix;
};

// Every type, video types first, in the order of the add-filter menus.
std::span<const FilterTypeInfo> FilterTypes();

// The catalogue row of a type.
const FilterTypeInfo &FilterTypeEntry(FilterType type);

// The catalogue entry of a type name, ignoring letter case; nullptr when the
// name is not a filter type.
const FilterTypeInfo *FindFilterType(const QString &filterType);

// Sets one field of a record from text through the field table. False when
// the record has no field of that name or the text is not a value of the
// field's type (the field is then left unchanged).
bool SetFilterField(FilterObject &filter, const QString &field, const QString &text);

// A new record of the given type (letter case ignored): the defaults, the
// type's `filterKind` and stored `filterType`, and its values set when added.
// nullptr when the name is not a filter type.
std::shared_ptr<FilterObject> CreateFilter(const QString &filterType);
