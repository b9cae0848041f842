#include "model/FilterTypes.h"

#include "model/TextRules.h"

#include <QColor>
#include <QtGlobal>

#include <type_traits>
#include <variant>

namespace {

const std::vector<FilterTypeInfo> &Catalogue()
{
    static const std::vector<FilterTypeInfo> table{
        // Blur/Sharpen
        {"Background Blur", "Video", {{"BlurBackgroundBlurStrength", "40"}}, "Blur/Sharpen", nullptr},
        {"Boxblur", "Video", {{"BoxBlurLumaRadius", "2"}, {"BoxBlurLumaPower", "2"}}, "Blur/Sharpen", nullptr},
        {"Smart Blur", "Video",
         {{"SmartblurLumaRadius", "0"}, {"SmartblurChromaRadius", "0"},
          {"SmartblurLumaStrength", "100"}, {"SmartblurLumaThreshold", "200"},
          {"SmartblurChromaStrength", "100"}, {"SmartblurChromaThreshold", "200"}},
         "Blur/Sharpen", nullptr},
        {"(Un)Sharpen", "Video",
         {{"Unsharpenlumamsizex", "5"}, {"Unsharpenlumamsizey", "5"},
          {"UnsharpenChromamsizex", "5"}, {"UnsharpenChromamsizey", "5"},
          {"UnsharpenLumaAmount", "60"}, {"UnsharpenChromaAmount", "60"}},
         "Blur/Sharpen", nullptr},

        // Color Adjustments
        {"Color Balance", "Video",
         {{"ColorBalanceRS", "0"}, {"ColorBalanceGS", "0"}, {"ColorBalanceBS", "0"},
          {"ColorBalanceRM", "0"}, {"ColorBalanceGM", "0"}, {"ColorBalanceBM", "0"},
          {"ColorBalanceRH", "0"}, {"ColorBalanceGH", "0"}, {"ColorBalanceBH", "0"}},
         "Color Adjustments", nullptr},
        {"Color Curves", "Video", {}, "Color Adjustments", nullptr},
        // Gamma starts at 10, the value at which no gamma is passed: a gamma
        // of 0 would not leave the picture as it is.
        {"Color EQ Adjustment", "Video",
         {{"EQContrast", "100"}, {"EQSaturation", "0"}, {"EQBrightness", "0"}, {"EQGamma", "10"}},
         "Color Adjustments", nullptr},
        {"Color Histogram EQ", "Video", {{"HisteqStrength", "20"}, {"HisteqIntensity", "21"}},
         "Color Adjustments", nullptr},
        {"Color Space", "Video", {{"ColorSpaceInAll", "1"}, {"ColorSpaceOutAll", "1"}},
         "Color Adjustments", nullptr},
        {"Convert Color Matrix", "Video", {}, "Color Adjustments", nullptr},
        {"LUT 3D", "Video", {{"LUT3DMode", "0"}}, "Color Adjustments", nullptr},
        {"Normalize", "Video", {}, "Color Adjustments", nullptr},
        {"Tonemap", "Video",
         {{"TonemapType", "1"}, {"TonemapTune", "100"}, {"TonemapDesaturation", "200"}, {"TonemapPeak", "100"}},
         "Color Adjustments", nullptr},
        {"Vibrance", "Video",
         {{"vibranceIntencity", "200"}, {"vibrancerbal", "1100"}, {"vibrancegbal", "1100"}, {"vibrancebbal", "1100"}},
         "Color Adjustments", nullptr},
        {"Pixel Format", "Video", {{"FormatPixelFormat", "yuv420p"}}, "Color Adjustments", nullptr},

        // Deinterlace/Telecine
        {"Bob Weaver Deinterlacing", "Video", {{"bwdifMode", "1"}, {"bwdifParity", "2"}, {"bwdifdeint", "0"}},
         "Deinterlace/Telecine", nullptr},
        {"Deinterlace Neural Network", "Video", {{"NnediPscrn", "2"}}, "Deinterlace/Telecine", nullptr},
        {"Dejudder", "Video", {}, "Deinterlace/Telecine", nullptr},
        {"Detelecine", "Video",
         {{"DeTelecinePatern", "23"}, {"DeTelecineStartFrame", "0"}, {"DeTelecineFirstField", "0"}},
         "Deinterlace/Telecine", nullptr},
        {"(De)interleave Fields", "Video", {}, "Deinterlace/Telecine", nullptr},
        {"Extract Field", "Video", {}, "Deinterlace/Telecine", nullptr},
        {"Fieldorder", "Video", {{"FieldOrder", "0"}}, "Deinterlace/Telecine", nullptr},
        {"Kernel Deinterlacing", "Video", {}, "Deinterlace/Telecine", nullptr},
        {"Motion-compensation Deinterlacing", "Video", {{"MCDeintQP", "1"}}, "Deinterlace/Telecine", nullptr},
        {"Temporal Field Interlacing", "Video", {}, "Deinterlace/Telecine", nullptr},
        {"Telecine", "Video", {{"TelecineDecimate", "True"}}, "Deinterlace/Telecine", nullptr},
        {"W3F Deinterlacing Filter", "Video", {}, "Deinterlace/Telecine", nullptr},
        {"Yadif", "Video", {}, "Deinterlace/Telecine", nullptr},

        // Denoise
        {"3D Denoise", "Video",
         {{"hqdn3dLumaSpatial", "4"}, {"hqdn3dLumatmp", "3"}, {"hqdn3dChromaSpatial", "6"}, {"hqdn3dchromatmp", "4"}},
         "Denoise", nullptr},
        {"Ad.Temp.Averaging Denoiser", "Video",
         {{"atadenoiseA1", "2"}, {"atadenoiseA2", "2"}, {"atadenoiseA3", "2"},
          {"atadenoiseB1", "4"}, {"atadenoiseB2", "4"}, {"atadenoiseB3", "4"},
          {"atadenoiseS", "33"}},
         "Denoise", "Adapt Temp Averaging Denoiser"},
        {"Block-Matching Denoiser", "Video", {}, "Denoise", nullptr},
        {"Denoise Frames (2D DCT)", "Video", {}, "Denoise", nullptr},
        {"Denoise NL Means", "Video", {}, "Denoise", nullptr},
        {"Remove Grain", "Video", {}, "Denoise", nullptr},
        {"Overcompl.Wavelet Denoiser", "Video",
         {{"OwDenoiseDepth", "8"}, {"OwDenoiseLumaStrength", "1"}, {"OwDenoiseChromaStrength", "1"}},
         "Denoise", nullptr},
        {"Vaguedenoiser", "Video",
         {{"VaguedenoiserMethode", "2"}, {"VaguedenoiserNsteps", "6"}, {"VaguedenoiserPercent", "85"},
          {"VaguedenoiserPlanes", "0"}, {"VaguedenoiserThreshold", "2"}},
         "Denoise", "Vague Denoiser"},

        // Draw
        {"Draw Text", "Video",
         {{"DrawTextText", "Type here your text"}, {"DrawTextAlpha", "100"},
          {"DrawTextPosX", "0"}, {"DrawTextPosY", "0"}, {"DrawTextSize", "22"}, {"DrawTextFont", "Arial"}},
         "Draw", nullptr},
        {"Render Timecode", "Video",
         {{"RenderTimecodeFontSize", "20"}, {"RenderTimeCodeStart", "09:57:00:00"}, {"RenderTimecodeOpacity", "100"}},
         "Draw", nullptr},

        // Edit
        {"Cropping", "Video",
         {{"CropSquareType", "1"}, {"CropModeThreshold", "36"}, {"CropModeReset", "0"}, {"CropMode", "4"}},
         "Edit", nullptr},
        {"Deshake", "Video",
         {{"DeShakeLeft", "-1"}, {"DeShakeTop", "-1"}, {"DeShakeWidth", "-1"}, {"DeShakeHeight", "-1"},
          {"DeShakeBlockSize", "8"}, {"DeShakeContrast", "125"}, {"DeShakeEdge", "3"}},
         "Edit", nullptr},
        {"Padding", "Video", {}, "Edit", nullptr},
        {"Pad Frames", "Video", {}, "Edit", nullptr},
        {"Rotate", "Video", {{"RotateBilinearInterpolation", "True"}}, "Edit", nullptr},
        {"Set DAR", "Video", {{"SetDAR", "1:1"}}, "Edit", nullptr},
        {"Set SAR", "Video", {{"SetSAR", "1:1"}}, "Edit", nullptr},
        {"Set PTS", "Video", {{"SetPTSValue", "0.25*PTS [Time lapse x4]"}}, "Edit", nullptr},
        {"Time Cutter", "Video", {{"CutTimerStart", "0"}, {"CutTimerEnd", "60"}}, "Edit", nullptr},
        {"Video Stabilization", "Video",
         {{"VidStabShakiness", "5"}, {"VidStabAccuracy", "15"}, {"VidStabStepsize", "6"},
          {"VidStabMincontrast", "30"}, {"VidStabTripod", "0"}, {"VidStabSmoothing", "10"},
          {"VidStabOptalgo", "0"}, {"VidStabMaxshift", "-1"}, {"VidStabMaxangle", "-1"},
          {"VidStabCrop", "0"}, {"VidStabInvert", "False"}, {"VidStabRelative", "False"},
          {"VidStabZoom", "100"}, {"VidStabOptZoom", "1"}, {"VidStabZoomspeed", "25"},
          {"VidStabInterpol", "2"}, {"VidStabVirtualTripod", "False"}},
         "Edit", nullptr},

        // Effects
        {"Edge Detect", "Video", {{"EdgeDetectLow", "7"}, {"EdgeDetectHigh", "19"}, {"EdgeDetectMode", "1"}},
         "Effects", nullptr},
        {"Gradfun", "Video", {{"GradfunStrength", "120"}, {"GradfunRadius", "1600"}}, "Effects", nullptr},
        {"Video Fade-In/Out", "Video", {}, "Effects", nullptr},
        {"Video Reverse", "Video", {{"VideoReverse", "True"}}, "Effects", nullptr},
        {"Vignette", "Video", {{"VignetteAngle", "70"}}, "Effects", nullptr},

        // Frames
        {"Blackframe Detection", "Video", {}, "Frames", nullptr},
        {"Decimate", "Video",
         {{"decimatecycle", "5"}, {"decimatedupthresh", "11"}, {"decimatescthresh", "15"}},
         "Frames", nullptr},
        {"Framestep", "Video", {{"FramestepStep", "1"}}, "Frames", nullptr},
        {"Frame Rate (by Interpolating)", "Video",
         {{"FramerateInterpStart", "15"}, {"FramerateInterpEnd", "240"}, {"FramerateScene", "7"},
          {"FramerateSceneChange", "True"}},
         "Frames", nullptr},
        {"Frame Rate Motion Interpolation", "Video",
         {{"minterpolatembsize", "3"}, {"minterpolatesearchparam", "4"}, {"minterpolatemimode", "2"},
          {"minterpolatememode", "1"}, {"minterpolatememe", "7"}, {"minterpolatescd", "1"},
          {"minterpolatescdthreshold", "5"}},
         "Frames", nullptr},
        {"MPDecimate", "Video", {}, "Frames", nullptr},

        // Scale
        {"Scale", "Video", {}, "Scale", nullptr},
        {"HQ magnification/scaling", "Video", {}, "Scale", nullptr},
        {"Zscale", "Video", {{"ZscaleFilter", "1"}}, "Scale", nullptr},

        // 3D/360
        {"Convert Stereo 3D", "Video", {}, "3D/360", nullptr},
        {"Convert 360 Video", "Video", {}, "3D/360", nullptr},
        {"FramePack (3D)", "Video", {{"FramePackFormat", "0"}}, "3D/360", nullptr},

        // Top level of the video menu
        {"Deblock", "Video",
         {{"deblockfiltertype", "1"}, {"deblockBlockSize", "8"}, {"deblockAlphaThreshold", "98"},
          {"deblockBetaThreshold", "5"}, {"deblockDeltaThreshold", "5"}, {"deblockGammaThreshold", "5"}},
         "", nullptr},
        // The averaging window starts at ffmpeg's own default: a size of 0
        // lies outside the filter's range and the run would fail.
        {"Deflicker", "Video", {{"DeflickerSize", "5"}}, "", nullptr},
        {"Delogo", "Video",
         {{"DelogoTop", "1"}, {"DelogoLeft", "1"}, {"DelogoWidth", "100"}, {"DelogoHeight", "100"}},
         "", nullptr},
        {"Enhanced LBG", "Video", {{"elbgLength", "256"}, {"elbgSteps", "1"}, {"elbgSeed", "-1"}}, "", nullptr},
        {"Overlay", "Video", {}, "", nullptr},

        // The colour adjustments, added by their own button
        {"ImageFX", "Video", {}, nullptr, nullptr},

        // Audio
        {"Adjust Volume", "Audio", {{"Volume", "0"}, {"VolumeClipping", "True"}}, "", nullptr},
        {"Audio Fade-In Fade-Out", "Audio", {}, "", nullptr},
        {"Audio Delay", "Audio", {}, "", nullptr},
        {"Declick", "Audio", {}, "", nullptr},
        {"Exciter", "Audio", {}, "", nullptr},
        {"Audio Merge", "Audio",
         {{"AmergeLayOut", "0"}, {"AMerge0", "0"}, {"AMerge1", "0"}, {"AMerge2", "0"}, {"Amerge3", "0"},
          {"Amerge4", "0"}, {"Amerge5", "0"}, {"Amerge6", "0"}, {"Amerge7", "0"}},
         "", nullptr},
        {"Audio Tempo", "Audio", {{"Atempo", "100"}}, "", nullptr},
        {"Audio Reverse", "Audio", {{"AudioReverse", "True"}}, "", nullptr},
        {"Bauer stereo to binaural", "Audio", {}, "", nullptr},
        {"Channel Mapping", "Audio",
         {{"ChannelMappingLayout", "1"}, {"ChannelMappingFL", "0"}, {"ChannelMappingFR", "1"}},
         "", nullptr},
        {"Dynamic Normalizer", "Audio",
         {{"DynaudnormF", "500"}, {"DynaudnormG", "31"}, {"DynaudnormP", "95"}, {"DynaudnormM", "10"},
          {"DynaudnormR", "0"}, {"DynaudnormN", "True"}, {"DynaudnormB", "False"}},
         "", nullptr},
        {"Earwax", "Audio", {{"Earwax", "True"}}, "", nullptr},
        {"EBU R128", "Audio", {{"EBUR128", "0"}}, "", nullptr},
        {"Loudness Normalization", "Audio", {}, "", nullptr},
        {"Resample", "Audio",
         {{"AResampleDitherScale", "100"}, {"AResampleFilterScale", "32"}, {"AResamplePhaseShift", "10"},
          {"AResampleCutoff", "97"}, {"AResampleAsync", "0 (no compensation is applied)"}},
         "", nullptr},
        {"Set Audio PTS", "Audio", {{"aSetPTSValue", "0.25*PTS [Time lapse x4]"}}, "", nullptr},
    };
    return table;
}

} // namespace

std::span<const FilterTypeInfo> FilterTypes()
{
    return Catalogue();
}

const FilterTypeInfo *FindFilterType(const QString &filterType)
{
    for (const auto &info : Catalogue())
        if (SameText(filterType, QLatin1String(info.filterType)))
            return &info;
    return nullptr;
}

bool SetFilterField(FilterObject &filter, const QString &field, const QString &text)
{
    const auto *info = FindField<FilterObject>(field);
    if (!info)
        return false;
    return std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(filter.*member)>;
            bool ok = false;
            if constexpr (std::is_same_v<T, int>) {
                const int v = text.toInt(&ok);
                if (ok)
                    filter.*member = v;
            } else if constexpr (std::is_same_v<T, qint64>) {
                const qint64 v = text.toLongLong(&ok);
                if (ok)
                    filter.*member = v;
            } else if constexpr (std::is_same_v<T, double>) {
                const double v = text.toDouble(&ok);
                if (ok)
                    filter.*member = v;
            } else if constexpr (std::is_same_v<T, bool>) {
                ok = SameText(text, QStringLiteral("True")) || SameText(text, QStringLiteral("False"));
                if (ok)
                    filter.*member = SameText(text, QStringLiteral("True"));
            } else if constexpr (std::is_same_v<T, QString>) {
                filter.*member = text;
                ok = true;
            } else if constexpr (std::is_same_v<T, QColor>) {
                const QColor v(text);
                ok = v.isValid();
                if (ok)
                    filter.*member = v;
            }
            return ok;
        },
        info->member);
}

std::shared_ptr<FilterObject> CreateFilter(const QString &filterType)
{
    const FilterTypeInfo *info = FindFilterType(filterType);
    if (!info)
        return nullptr;
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = QLatin1String(info->filterKind);
    filter->filterType = QLatin1String(info->filterType);
    for (const auto &value : info->initialValues) {
        if (!SetFilterField(*filter, QLatin1String(value.field), QString::fromUtf8(value.value)))
            qWarning("Filter type %s: cannot set %s to %s", info->filterType, value.field, value.value);
    }
    return filter;
}
