/*
 * Holds a fixed catalogue of the video and audio filter types and builds new filter objects from
 * it. A row ties a type to its name, its kind, its place in the menu, the window that edits it and
 * the starting values as text. The lookups hand out views into that one table, by enum value, by
 * name or as a whole. A new filter is made by finding the row by name, copying name and kind into
 * a fresh object, and then passing the starting values through the text-to-field setter, which
 * finds the field by name and converts the text to the field's own type.
 */
#include "model/FilterTypes.h"

#include "model/TextRules.h"

#include <QColor>
#include <QtGlobal>

#include <type_traits>
#include <variant>

namespace {

// A page of the video or of the audio filters window, for both callers.
constexpr FilterEditorTarget VideoPage(int height, int page)
{
    // The second window is the one that opens right after an add. Naming the same window twice
    // means editing a filter and adding it lead to the same page: VideoPage(90, 56) gives the
    // video filters window, height 90, page 56, in both cases.
    return {FilterEditorWindow::VideoFilters, FilterEditorWindow::VideoFilters, height, page};
}
// Audio pages are numbered separately from video pages: page 3 is Adjust Volume here and Telecine
// in the video window. A page number therefore means something only together with its window.
constexpr FilterEditorTarget AudioPage(int height, int page)
{
    // Both numbers are plain ints, so the compiler won't notice if height and page are swapped.
    // The height comes first, as in VideoPage.
    return {FilterEditorWindow::AudioFilters, FilterEditorWindow::AudioFilters, height, page};
}
// The three windows of their own. The colour adjustments open nothing right
// after an add; an added overlay opens its page of the video filters window.
constexpr FilterEditorTarget ColorAdjustmentsEditor{FilterEditorWindow::ColorAdjustments, FilterEditorWindow::None,
                                                    0, 0};
// The zeros only fill the height and page places, since this window isn't one of the paged ones.
// Zero is no marker for "no page", though: Audio Tempo really uses page 0 of the audio window.
// Look at the window first, then at the page.
constexpr FilterEditorTarget CroppingEditor{FilterEditorWindow::Cropping, FilterEditorWindow::Cropping, 0, 0};
// The height 310 and page 16 belong to the second window, the video filters one that opens after
// an add. They don't describe the overlay window named first.
constexpr FilterEditorTarget OverlayEditor{FilterEditorWindow::Overlay, FilterEditorWindow::VideoFilters, 310, 16};

// Owns the rows that the public functions below read. The position of a row is significant,
// because FilterTypeEntry uses the enum value as an index: a new type needs its row at the same
// position as its value in the enum, not merely under a fitting heading. The page numbers follow
// no such order; Background Blur comes first and has page 56.
const std::vector<FilterTypeInfo> &Catalogue()
{
    // Built on the first call and kept until the program ends; the language makes that first
    // initialisation thread-safe. Being const, the vector never grows or moves its rows, so
    // pointers, references and spans into it stay valid. In a row, the menu group is a submenu
    // name, "" for the top level, or nullptr for ImageFX, which isn't added through the menu, so
    // null and empty must be kept apart. Field names are plain strings: a misspelt one compiles
    // and only shows up as a warning when such a filter is created.
    static const std::vector<FilterTypeInfo> table{
        // Blur/Sharpen
        {FilterType::BackgroundBlur, "Background Blur", "Video",
         {{"BlurBackgroundBlurStrength", "40"}}, "Blur/Sharpen", nullptr,
         VideoPage(90, 56), nullptr},
        {FilterType::Boxblur, "Boxblur", "Video",
         {{"BoxBlurLumaRadius", "2"}, {"BoxBlurLumaPower", "2"}}, "Blur/Sharpen", nullptr,
         VideoPage(250, 19), "boxBlur"},
        {FilterType::SmartBlur, "Smart Blur", "Video",
         {{"SmartblurLumaRadius", "0"}, {"SmartblurChromaRadius", "0"},
          {"SmartblurLumaStrength", "100"}, {"SmartblurLumaThreshold", "200"},
          {"SmartblurChromaStrength", "100"}, {"SmartblurChromaThreshold", "200"}},
         "Blur/Sharpen", nullptr, VideoPage(250, 41), "SmartBlur"},
        {FilterType::Unsharpen, "(Un)Sharpen", "Video",
         {{"Unsharpenlumamsizex", "5"}, {"Unsharpenlumamsizey", "5"},
          {"UnsharpenChromamsizex", "5"}, {"UnsharpenChromamsizey", "5"},
          {"UnsharpenLumaAmount", "60"}, {"UnsharpenChromaAmount", "60"}},
         "Blur/Sharpen", nullptr, VideoPage(245, 32), "Unsharpen"},

        // Color Adjustments
        {FilterType::ColorBalance, "Color Balance", "Video",
         {{"ColorBalanceRS", "0"}, {"ColorBalanceGS", "0"}, {"ColorBalanceBS", "0"},
          {"ColorBalanceRM", "0"}, {"ColorBalanceGM", "0"}, {"ColorBalanceBM", "0"},
          {"ColorBalanceRH", "0"}, {"ColorBalanceGH", "0"}, {"ColorBalanceBH", "0"}},
         "Color Adjustments", nullptr, VideoPage(370, 11), "ColorBalance"},
        {FilterType::ColorCurves, "Color Curves", "Video", {}, "Color Adjustments", nullptr,
         VideoPage(100, 27), "Curves"},
        // Contrast, saturation and gamma start at 1, brightness at 0: the
        // picture as it is.
        {FilterType::ColorEQAdjustment, "Color EQ Adjustment", "Video",
         {{"EQContrast", "100"}, {"EQSaturation", "100"}, {"EQBrightness", "0"}, {"EQGamma", "100"}},
         "Color Adjustments", nullptr, VideoPage(170, 40), "EQ"},
        {FilterType::ColorHistogramEQ, "Color Histogram EQ", "Video",
         {{"HisteqStrength", "20"}, {"HisteqIntensity", "21"}},
         "Color Adjustments", nullptr, VideoPage(150, 28), "Histeq"},
        {FilterType::ColorSpace, "Color Space", "Video", {{"ColorSpaceInAll", "1"}, {"ColorSpaceOutAll", "1"}},
         "Color Adjustments", nullptr, VideoPage(540, 60), nullptr},
        {FilterType::ConvertColorMatrix, "Convert Color Matrix", "Video", {}, "Color Adjustments", nullptr,
         VideoPage(110, 12), "ColorMatrix"},
        {FilterType::LUT3D, "LUT 3D", "Video", {{"LUT3DMode", "0"}}, "Color Adjustments", nullptr,
         VideoPage(95, 50), "LUT3D"},
        {FilterType::Normalize, "Normalize", "Video", {}, "Color Adjustments", nullptr, VideoPage(120, 69), nullptr},
        {FilterType::Tonemap, "Tonemap", "Video",
         {{"TonemapType", "1"}, {"TonemapTune", "100"}, {"TonemapDesaturation", "200"}, {"TonemapPeak", "100"}},
         "Color Adjustments", nullptr, VideoPage(170, 78), "Tonemap"},
        {FilterType::Vibrance, "Vibrance", "Video",
         {{"vibranceIntencity", "200"}, {"vibrancerbal", "1100"}, {"vibrancegbal", "1100"}, {"vibrancebbal", "1100"}},
         "Color Adjustments", nullptr, VideoPage(190, 76), nullptr},
        {FilterType::PixelFormat, "Pixel Format", "Video",
         {{"FormatPixelFormat", "yuv420p"}}, "Color Adjustments", nullptr,
         VideoPage(70, 64), "FormatPixelFormat"},

        // Deinterlace/Telecine
        {FilterType::BobWeaverDeinterlacing, "Bob Weaver Deinterlacing", "Video",
         {{"bwdifMode", "1"}, {"bwdifParity", "2"}, {"bwdifdeint", "0"}},
         "Deinterlace/Telecine", nullptr, VideoPage(180, 73), nullptr},
        {FilterType::DeinterlaceNeuralNetwork, "Deinterlace Neural Network", "Video",
         {{"NnediPscrn", "2"}}, "Deinterlace/Telecine", nullptr,
         VideoPage(300, 70), "Nnedi"},
        {FilterType::Dejudder, "Dejudder", "Video",
         {}, "Deinterlace/Telecine", nullptr, VideoPage(70, 13), "Dejudder"},
        {FilterType::Detelecine, "Detelecine", "Video",
         {{"DeTelecinePatern", "23"}, {"DeTelecineStartFrame", "0"}, {"DeTelecineFirstField", "0"}},
         "Deinterlace/Telecine", nullptr, VideoPage(130, 57), nullptr},
        {FilterType::DeinterleaveFields, "(De)interleave Fields", "Video", {}, "Deinterlace/Telecine", nullptr,
         VideoPage(250, 7), "il"},
        {FilterType::ExtractField, "Extract Field", "Video", {}, "Deinterlace/Telecine", nullptr,
         VideoPage(70, 65), nullptr},
        {FilterType::Fieldorder, "Fieldorder", "Video", {{"FieldOrder", "0"}}, "Deinterlace/Telecine", nullptr,
         VideoPage(70, 36), "FieldOrder"},
        // The threshold starts at the filter's own default: at 0 every pixel
        // would be processed.
        {FilterType::KernelDeinterlacing, "Kernel Deinterlacing", "Video", {{"Kerndeintthres", "10"}},
         "Deinterlace/Telecine", nullptr, VideoPage(190, 5), "Kerndeint"},
        {FilterType::MotionCompensationDeinterlacing, "Motion-compensation Deinterlacing", "Video",
         {{"MCDeintQP", "1"}}, "Deinterlace/Telecine", nullptr,
         VideoPage(140, 22), "MCDeint"},
        {FilterType::TemporalFieldInterlacing, "Temporal Field Interlacing", "Video",
         {}, "Deinterlace/Telecine", nullptr,
         VideoPage(100, 6), "TInterlaced"},
        {FilterType::Telecine, "Telecine", "Video", {{"TelecineDecimate", "True"}}, "Deinterlace/Telecine", nullptr,
         VideoPage(260, 3), "Telecine"},
        {FilterType::W3FDeinterlacing, "W3F Deinterlacing Filter", "Video", {}, "Deinterlace/Telecine", nullptr,
         VideoPage(110, 29), "W3fdif"},
        {FilterType::Yadif, "Yadif", "Video", {}, "Deinterlace/Telecine", nullptr, VideoPage(155, 4), "yadif"},

        // Denoise
        {FilterType::Denoise3D, "3D Denoise", "Video",
         {{"hqdn3dLumaSpatial", "4"}, {"hqdn3dLumatmp", "3"}, {"hqdn3dChromaSpatial", "6"}, {"hqdn3dchromatmp", "4"}},
         "Denoise", nullptr, VideoPage(180, 33), "hqdn3d"},
        {FilterType::AdaptiveTemporalAveragingDenoiser, "Ad.Temp.Averaging Denoiser", "Video",
         {{"atadenoiseA1", "2"}, {"atadenoiseA2", "2"}, {"atadenoiseA3", "2"},
          {"atadenoiseB1", "4"}, {"atadenoiseB2", "4"}, {"atadenoiseB3", "4"},
          {"atadenoiseS", "33"}},
         "Denoise", "Adapt Temp Averaging Denoiser", VideoPage(300, 51), "atadenoise"},
        {FilterType::BlockMatchingDenoiser, "Block-Matching Denoiser", "Video", {}, "Denoise", nullptr,
         VideoPage(380, 84), nullptr},
        {FilterType::DenoiseFrames2DDCT, "Denoise Frames (2D DCT)", "Video", {}, "Denoise", nullptr,
         VideoPage(120, 8), "dctdnoiz"},
        {FilterType::DenoiseNLMeans, "Denoise NL Means", "Video", {}, "Denoise", nullptr, VideoPage(120, 68), nullptr},
        {FilterType::RemoveGrain, "Remove Grain", "Video", {}, "Denoise", nullptr, VideoPage(170, 72), nullptr},
        {FilterType::OvercompleteWaveletDenoiser, "Overcompl.Wavelet Denoiser", "Video",
         {{"OwDenoiseDepth", "8"}, {"OwDenoiseLumaStrength", "1"}, {"OwDenoiseChromaStrength", "1"}},
         "Denoise", nullptr, VideoPage(140, 34), "OwDenoise"},
        {FilterType::Vaguedenoiser, "Vaguedenoiser", "Video",
         {{"VaguedenoiserMethode", "2"}, {"VaguedenoiserNsteps", "6"}, {"VaguedenoiserPercent", "85"},
          {"VaguedenoiserPlanes", "0"}, {"VaguedenoiserThreshold", "2"}},
         "Denoise", "Vague Denoiser", VideoPage(205, 74), "Vaguedenoiser"},

        // Draw
        {FilterType::DrawText, "Draw Text", "Video",
         {{"DrawTextText", "Type here your text"}, {"DrawTextAlpha", "100"},
          {"DrawTextPosX", "0"}, {"DrawTextPosY", "0"}, {"DrawTextSize", "22"}, {"DrawTextFont", "Arial"}},
         "Draw", nullptr, VideoPage(590, 26), "DrawText"},
        {FilterType::RenderTimecode, "Render Timecode", "Video",
         {{"RenderTimecodeFontSize", "20"}, {"RenderTimeCodeStart", "09:57:00:00"}, {"RenderTimecodeOpacity", "100"}},
         "Draw", nullptr, VideoPage(320, 10), "RenderTimecode"},

        // Edit
        {FilterType::Cropping, "Cropping", "Video",
         {{"CropSquareType", "1"}, {"CropModeThreshold", "36"}, {"CropModeReset", "0"}, {"CropMode", "4"}},
         "Edit", nullptr, CroppingEditor, "Crop"},
        {FilterType::Deshake, "Deshake", "Video",
         {{"DeShakeLeft", "-1"}, {"DeShakeTop", "-1"}, {"DeShakeWidth", "-1"}, {"DeShakeHeight", "-1"},
          {"DeShakeBlockSize", "8"}, {"DeShakeContrast", "125"}, {"DeShakeEdge", "3"}},
         "Edit", nullptr, VideoPage(290, 47), nullptr},
        {FilterType::Padding, "Padding", "Video", {}, "Edit", nullptr, VideoPage(330, 2), "Pad"},
        {FilterType::PadFrames, "Pad Frames", "Video", {}, "Edit", nullptr, VideoPage(160, 75), "tpad"},
        {FilterType::Rotate, "Rotate", "Video", {{"RotateBilinearInterpolation", "True"}}, "Edit", nullptr,
         VideoPage(200, 20), "Rotate"},
        {FilterType::SetDAR, "Set DAR", "Video", {{"SetDAR", "1:1"}}, "Edit", nullptr, VideoPage(60, 54), "SetDAR"},
        {FilterType::SetSAR, "Set SAR", "Video", {{"SetSAR", "1:1"}}, "Edit", nullptr, VideoPage(60, 53), "SetSAR"},
        {FilterType::SetPTS, "Set PTS", "Video", {{"SetPTSValue", "0.25*PTS [Time lapse x4]"}}, "Edit", nullptr,
         VideoPage(70, 35), "SetPTS"},
        {FilterType::TimeCutter, "Time Cutter", "Video",
         {{"CutTimerStart", "0"}, {"CutTimerEnd", "60"}}, "Edit", nullptr,
         VideoPage(100, 45), "CutTimer"},
        {FilterType::VideoStabilization, "Video Stabilization", "Video",
         {{"VidStabShakiness", "5"}, {"VidStabAccuracy", "15"}, {"VidStabStepsize", "6"},
          {"VidStabMincontrast", "30"}, {"VidStabTripod", "0"}, {"VidStabSmoothing", "10"},
          {"VidStabOptalgo", "0"}, {"VidStabMaxshift", "-1"}, {"VidStabMaxangle", "-1"},
          {"VidStabCrop", "0"}, {"VidStabInvert", "False"}, {"VidStabRelative", "False"},
          {"VidStabZoom", "100"}, {"VidStabOptZoom", "1"}, {"VidStabZoomspeed", "25"},
          {"VidStabInterpol", "2"}, {"VidStabVirtualTripod", "False"}},
         "Edit", nullptr, VideoPage(580, 43), "VidStab"},

        // Effects
        {FilterType::EdgeDetect, "Edge Detect", "Video",
         {{"EdgeDetectLow", "7"}, {"EdgeDetectHigh", "19"}, {"EdgeDetectMode", "1"}},
         "Effects", nullptr, VideoPage(140, 25), "edgeDetect"},
        {FilterType::Gradfun, "Gradfun", "Video",
         {{"GradfunStrength", "120"}, {"GradfunRadius", "1600"}}, "Effects", nullptr,
         VideoPage(100, 52), "Gradfun"},
        {FilterType::VideoFade, "Video Fade-In/Out", "Video", {}, "Effects", nullptr, VideoPage(140, 17), "fade"},
        {FilterType::VideoReverse, "Video Reverse", "Video", {{"VideoReverse", "True"}}, "Effects", nullptr,
         VideoPage(55, 61), "VideoReverse"},
        {FilterType::Vignette, "Vignette", "Video", {{"VignetteAngle", "70"}}, "Effects", nullptr,
         VideoPage(220, 30), "Vignette"},

        // Frames
        {FilterType::BlackframeDetection, "Blackframe Detection", "Video", {}, "Frames", nullptr,
         VideoPage(60, 67), nullptr},
        {FilterType::Decimate, "Decimate", "Video",
         {{"decimatecycle", "5"}, {"decimatedupthresh", "11"}, {"decimatescthresh", "15"}},
         "Frames", nullptr, VideoPage(160, 87), "decimate"},
        {FilterType::Framestep, "Framestep", "Video", {{"FramestepStep", "1"}}, "Frames", nullptr,
         VideoPage(60, 49), "Framestep"},
        {FilterType::FrameRateInterpolating, "Frame Rate (by Interpolating)", "Video",
         {{"FramerateInterpStart", "15"}, {"FramerateInterpEnd", "240"}, {"FramerateScene", "7"},
          {"FramerateSceneChange", "True"}},
         "Frames", nullptr, VideoPage(200, 48), "Framerate"},
        {FilterType::FrameRateMotionInterpolation, "Frame Rate Motion Interpolation", "Video",
         {{"minterpolatembsize", "2"}, {"minterpolatesearchparam", "4"}, {"minterpolatemimode", "2"},
          {"minterpolatememode", "1"}, {"minterpolatememe", "7"}, {"minterpolatescd", "1"},
          {"minterpolatescdthreshold", "5"}},
         "Frames", nullptr, VideoPage(360, 58), nullptr},
        {FilterType::MPDecimate, "MPDecimate", "Video", {}, "Frames", nullptr, VideoPage(190, 83), nullptr},

        // Scale
        {FilterType::HQMagnification, "HQ magnification/scaling", "Video", {}, "Scale", nullptr,
         VideoPage(60, 44), "hqx"},
        {FilterType::Scale, "Scale", "Video", {}, "Scale", nullptr, VideoPage(400, 9), "scale"},
        {FilterType::Zscale, "Zscale", "Video", {{"ZscaleFilter", "1"}}, "Scale", nullptr,
         VideoPage(480, 86), "Zscale"},

        // 3D/360
        {FilterType::ConvertStereo3D, "Convert Stereo 3D", "Video", {}, "3D/360", nullptr,
         VideoPage(110, 38), "stereo3d"},
        {FilterType::Convert360Video, "Convert 360 Video", "Video",
         {}, "3D/360", nullptr, VideoPage(500, 85), nullptr},
        {FilterType::FramePack3D, "FramePack (3D)", "Video", {{"FramePackFormat", "0"}}, "3D/360", nullptr,
         VideoPage(110, 37), nullptr},

        // Top level of the video menu
        {FilterType::Deblock, "Deblock", "Video",
         {{"deblockfiltertype", "1"}, {"deblockBlockSize", "8"}, {"deblockAlphaThreshold", "98"},
          {"deblockBetaThreshold", "5"}, {"deblockDeltaThreshold", "5"}, {"deblockGammaThreshold", "5"}},
         "", nullptr, VideoPage(250, 66), nullptr},
        // The averaging window starts at ffmpeg's own default: a size of 0
        // lies outside the filter's range and the run would fail.
        {FilterType::Deflicker, "Deflicker", "Video", {{"DeflickerSize", "5"}}, "", nullptr,
         VideoPage(100, 77), nullptr},
        {FilterType::Delogo, "Delogo", "Video",
         {{"DelogoTop", "1"}, {"DelogoLeft", "1"}, {"DelogoWidth", "100"}, {"DelogoHeight", "100"}},
         "", nullptr, VideoPage(210, 39), "Delogo"},
        {FilterType::EnhancedLBG, "Enhanced LBG", "Video",
         {{"elbgLength", "256"}, {"elbgSteps", "1"}, {"elbgSeed", "-1"}}, "", nullptr,
         VideoPage(150, 24), "elbg"},
        {FilterType::Overlay, "Overlay", "Video", {}, "", nullptr, OverlayEditor, "Watermark"},

        // The colour adjustments, added by their own button
        {FilterType::ImageFX, "ImageFX", "Video", {}, nullptr, nullptr, ColorAdjustmentsEditor, "ImageFX"},

        // Audio
        {FilterType::AdjustVolume, "Adjust Volume", "Audio",
         {{"Volume", "0"}, {"VolumeClipping", "True"}}, "", nullptr,
         AudioPage(110, 3), "Volume"},
        {FilterType::AudioFade, "Audio Fade-In Fade-Out", "Audio", {}, "", nullptr, AudioPage(110, 2), "Audiofade"},
        {FilterType::AudioDelay, "Audio Delay", "Audio", {}, "", nullptr, AudioPage(370, 7), "ADelay"},
        {FilterType::Declick, "Declick", "Audio", {}, "", nullptr, AudioPage(205, 11), nullptr},
        {FilterType::Exciter, "Exciter", "Audio", {}, "", nullptr, AudioPage(280, 10), nullptr},
        {FilterType::AudioMerge, "Audio Merge", "Audio",
         {{"AmergeLayOut", "0"}, {"AMerge0", "0"}, {"AMerge1", "0"}, {"AMerge2", "0"}, {"Amerge3", "0"},
          {"Amerge4", "0"}, {"Amerge5", "0"}, {"Amerge6", "0"}, {"Amerge7", "0"}},
         "", nullptr, AudioPage(400, 5), nullptr},
        {FilterType::AudioTempo, "Audio Tempo", "Audio",
         {{"Atempo", "100"}}, "", nullptr, AudioPage(200, 0), "ATempo"},
        {FilterType::AudioReverse, "Audio Reverse", "Audio", {{"AudioReverse", "True"}}, "", nullptr,
         AudioPage(55, 6), "AudioReverse"},
        {FilterType::BauerStereoToBinaural, "Bauer stereo to binaural", "Audio", {}, "", nullptr,
         AudioPage(170, 14), "bs2b"},
        {FilterType::ChannelMapping, "Channel Mapping", "Audio",
         {{"ChannelMappingLayout", "1"}, {"ChannelMappingFL", "0"}, {"ChannelMappingFR", "1"}},
         "", nullptr, AudioPage(270, 4), nullptr},
        {FilterType::DynamicNormalizer, "Dynamic Normalizer", "Audio",
         {{"DynaudnormF", "500"}, {"DynaudnormG", "31"}, {"DynaudnormP", "95"}, {"DynaudnormM", "10"},
          {"DynaudnormR", "0"}, {"DynaudnormN", "True"}, {"DynaudnormB", "False"}},
         "", nullptr, AudioPage(300, 15), "Dynaudnorm"},
        {FilterType::Earwax, "Earwax", "Audio", {{"Earwax", "True"}}, "", nullptr, AudioPage(70, 1), "Earwax"},
        {FilterType::EBUR128, "EBU R128", "Audio", {{"EBUR128", "0"}}, "", nullptr, AudioPage(50, 8), nullptr},
        {FilterType::LoudnessNormalization, "Loudness Normalization", "Audio", {}, "", nullptr,
         AudioPage(230, 9), nullptr},
        {FilterType::Resample, "Resample", "Audio",
         {{"AResampleDitherScale", "100"}, {"AResampleFilterScale", "32"}, {"AResamplePhaseShift", "10"},
          {"AResampleCutoff", "97"}, {"AResampleAsync", "0 (no compensation is applied)"}},
         "", nullptr, AudioPage(370, 12), "AResample"},
        {FilterType::SetAudioPTS, "Set Audio PTS", "Audio",
         {{"aSetPTSValue", "0.25*PTS [Time lapse x4]"}}, "", nullptr,
         AudioPage(90, 13), "aSetPTS"},
    };
    // Returned by reference, because a copy would leave callers with pointers into a temporary.
    return table;
}

} // namespace

// Gives read-only access to the whole catalogue in row order, which is also the order of the enum
// values. The caller owns nothing and can keep the span, since the rows live as long as the
// program.
std::span<const FilterTypeInfo> FilterTypes()
{
    // The vector converts to a span over its own storage, so no rows are copied.
    return Catalogue();
}

// Direct lookup by position, with no search. The bounds check of at() turns a value beyond the
// last row into a std::out_of_range exception instead of a read outside the table. It can't notice
// rows in the wrong order: those would quietly return the entry of another type.
const FilterTypeInfo &FilterTypeEntry(FilterType type)
{
    // The rows stand in the order of the values (checked by the tests).
    return Catalogue().at(std::size_t(type));
}

// Finds a row by its name, such as "Boxblur", and returns a pointer into the static table, which
// the caller must not delete. An unknown name gives null, so the result has to be checked before
// use, as CreateFilter does. What counts as equal is decided by SameText.
const FilterTypeInfo *FindFilterType(const QString &filterType)
{
    // The loop variable has to be a reference: with a copy, the address returned below would point
    // to a local that is gone after the return. The scan stops at the first match, so if two rows
    // had the same name the later one could never be found. QLatin1String reads one byte per
    // character, which fits as long as the names in the table stay within plain ASCII.
    for (const auto &info : Catalogue())
        if (SameText(filterType, QLatin1String(info.filterType)))
            return &info;
    // Reached only after all rows have been compared, so null means that no row has this name.
    return nullptr;
}

// Sets one field of a filter, given the field's name and its value as text. Returns true only if
// the field exists and the text could be converted to its type. On false the filter is unchanged,
// so a caller can report the failure and go on with the value that was there before.
bool SetFilterField(FilterObject &filter, const QString &field, const QString &text)
{
    // The descriptor found here carries a pointer to the member, held in a variant because the
    // fields have different types.
    const auto *info = FindField<FilterObject>(field);
    // An unknown name must end here, as info is dereferenced below.
    if (!info)
        return false;
    // The lambda is compiled once for each member pointer type in the variant, and visit runs the
    // version that fits the field found. The expression filter.*member is an lvalue, so decltype
    // yields a reference type such as int&; without remove_reference_t none of the is_same_v tests
    // below would match.
    return std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(filter.*member)>;
            // Starts as false so that a field whose type has no branch below is reported as not
            // set. A new field type therefore needs its own branch here, or its starting values
            // will be refused.
            bool ok = false;
            // This must be "if constexpr": the branches that don't fit T are discarded at compile
            // time. With a plain if, assigning an int to a QColor or QString member would have to
            // compile too.
            if constexpr (std::is_same_v<T, int>) {
                // The whole text has to be a decimal number within the range of int. "40" gives
                // 40, while "", "2.5" and "40px" set ok to false.
                const int v = text.toInt(&ok);
                // On failure toInt returns 0, so storing the result without this check would
                // replace the old value with a zero that looks genuine.
                if (ok)
                    filter.*member = v;
            } else if constexpr (std::is_same_v<T, qint64>) {
                // Kept apart from the int branch for its range: "3000000000" is too large for a
                // 32-bit int and would be refused there, but fits here.
                const qint64 v = text.toLongLong(&ok);
                // Text that is no number or exceeds 64 bits also yields 0, which must not reach
                // the field.
                if (ok)
                    filter.*member = v;
            } else if constexpr (std::is_same_v<T, double>) {
                const double v = text.toDouble(&ok);
                // The same rule as for the whole numbers: a failed conversion returns 0.0 and must
                // leave the field as it was.
                if (ok)
                    filter.*member = v;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Both words are tested, so that other text is refused instead of being taken as
                // false. "1" or "yes", for example, returns false from this function and leaves
                // the field alone.
                ok = SameText(text, QStringLiteral("True")) || SameText(text, QStringLiteral("False"));
                // Once ok is true the text is one of the two words, so a single comparison with
                // "True" decides the value.
                if (ok)
                    filter.*member = SameText(text, QStringLiteral("True"));
            } else if constexpr (std::is_same_v<T, QString>) {
                // Text is stored exactly as given, without trimming or checks. Starting values
                // such as "09:57:00:00" rely on this when they go to a text field.
                filter.*member = text;
                // No text can fail here, not even an empty one, so ok is set by hand; left at
                // false, a successful change would be reported as a failure.
                ok = true;
            } else if constexpr (std::is_same_v<T, QColor>) {
                // Qt parses the name here, either a form like "#ff0000" or a known colour name
                // such as "red".
                const QColor v(text);
                // The constructor has no ok flag. A name Qt can't read produces an invalid colour,
                // and that is the only sign of failure.
                ok = v.isValid();
                // An invalid colour is kept out of the filter, so the previous colour survives.
                if (ok)
                    filter.*member = v;
            }
            // True here means that the field was written, and not merely that the field was found.
            return ok;
        },
        info->member);
}

// Makes a new filter of the named type with its starting values in place. For "Boxblur" the result
// has the kind "Video", and BoxBlurLumaRadius and BoxBlurLumaPower are each set from the text "2".
// Every successful call makes a separate object, so changes to one filter don't touch another or
// the catalogue. Opening the editor isn't done here; the row's editor target serves for that.
std::shared_ptr<FilterObject> CreateFilter(const QString &filterType)
{
    // The pointer refers to the static table, so it needs no release and stays valid throughout
    // the function.
    const FilterTypeInfo *info = FindFilterType(filterType);
    // An unknown name gives an empty pointer instead of a filter without a type, so callers have
    // to test the result.
    if (!info)
        return nullptr;
    // Fields the row doesn't mention keep what the FilterObject constructor gave them. For a type
    // with an empty list, such as Padding, that is true of everything but kind and type.
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = QLatin1String(info->filterKind);
    // The name is taken from the table and not from the argument, so the object carries the
    // catalogue's spelling whatever variant SameText let through.
    filter->filterType = QLatin1String(info->filterType);
    // Values are applied in the order of the row, so a field listed twice would keep the last one.
    // They are in the field's own scale: EQContrast is "100" for a contrast of 1. The values are
    // read as UTF-8, unlike the Latin-1 names, so a starting text may hold other characters. An
    // entry that can't be set is logged and skipped; the rest are still applied.
    for (const auto &value : info->initialValues) {
        if (!SetFilterField(*filter, QLatin1String(value.field), QString::fromUtf8(value.value)))
            qWarning("Filter type %s: cannot set %s to %s", info->filterType, value.field, value.value);
    }
    // The filter is returned even if some values were refused. Such fields hold their constructed
    // value, and the logged warning is the only trace, since the caller gets no error.
    return filter;
}
