/*
 * Checks the filter record, its field table, its copy function and the catalogue of filter types
 * against expectations written out by hand. Most checks walk the table from Fields() and read
 * members through ValueText, so that numbers, Booleans, texts and colours can all be compared as
 * text with literals or with a fresh record. The copy test first runs ChangeEveryField, so a field
 * that was not copied shows its default instead of the changed value. The catalogue tests go from
 * a type name through FindFilterType or CreateFilter to a filled record. The tests share constant
 * tables only and make their own records, so they can run in any order.
 */
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/TextRules.h"

#include <QColor>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <variant>

// Readable failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to stand in the
// namespace QString is declared in. The two Qt macros open and close that namespace when Qt is
// built with one and expand to nothing otherwise. Moved into the anonymous namespace below, it
// would no longer be found and failures would print QString in GoogleTest's generic form.
QT_END_NAMESPACE

namespace {

// The kinds a field is declared with in the expected table. KindMatches ties them to C++ member
// types; File has no type of its own and is held as a QString.
enum Kind { Integer, Double, Boolean, String, Color, File };

// One row of the expected table. The field table test compares it with the entry at the same
// position of Fields(), so the order of rows matters as much as their content.
struct ExpectedField {
    // Compared exactly, letter case included: the record really has AMerge2 beside Amerge3.
    const char *name;
    Kind kind;
    // Must be spelled the way ValueText writes the value: "False" and not "false" for a Boolean,
    // "#000000" for a colour, "0" for a Double of zero.
    const char *defaultText;
};

// Every field of the filter record, in declaration order, with its kind and
// its default as text. A colour is a QColor, a file a path text.
const ExpectedField kExpectedFields[] = {
    {"filterKind", String, ""},
    {"filterType", String, ""},
    {"CropAutoDetect", Boolean, "False"},
    {"CropAutoto196", Boolean, "False"},
    {"CropAutoto43", Boolean, "False"},
    {"CropBottom", Integer, "0"},
    {"CropCustom", Boolean, "False"},
    {"CropKeepAspectRatio", Boolean, "False"},
    {"CropLeft", Integer, "0"},
    {"CropRescaleResolution", Boolean, "False"},
    {"CropRight", Integer, "0"},
    {"CropTop", Integer, "0"},
    {"CropAutoDetectType", Integer, "0"},
    {"CropSquareType", Integer, "0"},
    {"CropMode", Integer, "4"},
    {"CropModulus", Integer, "16"},
    {"CropModeReset", Integer, "0"},
    {"CropModeThreshold", Integer, "0"},
    {"PadAutoto196", Boolean, "False"},
    {"PadAutoto43", Boolean, "False"},
    {"PadBottom", Integer, "0"},
    {"PadCustom", Boolean, "False"},
    {"PadKeepAspectRatio", Boolean, "False"},
    {"PadLeft", Integer, "0"},
    {"PadRescaleResolution", Boolean, "False"},
    {"PadRight", Integer, "0"},
    {"PadTop", Integer, "0"},
    {"PadBorderColor", Color, "#000000"},
    {"tPadStartFrames", Integer, "0"},
    {"tPadEndFrames", Integer, "0"},
    {"tPadKindFramesEnd", Integer, "0"},
    {"tPadKindFramesStart", Integer, "0"},
    {"RotateAngle", Integer, "0"},
    {"RotateBilinearInterpolation", Boolean, "False"},
    {"RotateFlipHorizontal", Boolean, "False"},
    {"RotateFlipVertical", Boolean, "False"},
    {"RotateTurn", Integer, "0"},
    {"SetPTSValue", String, ""},
    {"SetDAR", String, ""},
    {"SetSAR", String, ""},
    {"CutTimerEnd", String, ""},
    {"CutTimerStart", String, ""},
    {"VidStabAccuracy", Integer, "0"},
    {"VidStabCrop", Integer, "0"},
    {"VidStabInterpol", Integer, "0"},
    {"VidStabInvert", Boolean, "False"},
    {"VidStabMaxangle", Integer, "0"},
    {"VidStabMaxshift", Integer, "0"},
    {"VidStabMincontrast", Integer, "0"},
    {"VidStabOptalgo", Integer, "0"},
    {"VidStabOptZoom", Integer, "0"},
    {"VidStabRelative", Boolean, "False"},
    {"VidStabShakiness", Integer, "0"},
    {"VidStabSmoothing", Integer, "0"},
    {"VidStabStepsize", Integer, "0"},
    {"VidStabTripod", Integer, "0"},
    {"VidStabVirtualTripod", Boolean, "False"},
    {"VidStabZoom", Integer, "0"},
    {"VidStabZoomspeed", Integer, "0"},
    {"DeShakeBlockSize", Integer, "0"},
    {"DeShakeContrast", Integer, "0"},
    {"DeShakeEdge", Integer, "0"},
    {"DeShakeHeight", String, ""},
    {"DeShakeLeft", String, ""},
    {"DeShakeSearch", Integer, "0"},
    {"DeShakeTop", String, ""},
    {"DeShakeWidth", String, ""},
    {"ScaleforceOriginalAspectRatio", Integer, "0"},
    {"ScaleHeight", Integer, "0"},
    {"ScaleInColorMatrix", Integer, "0"},
    {"ScaleInRange", Integer, "0"},
    {"ScaleInterlacingMode", Integer, "0"},
    {"ScaleKeepAspectRatio", Boolean, "False"},
    {"ScaleOutColorMatrix", Integer, "0"},
    {"ScaleOutRange", Integer, "0"},
    {"ScaleWidth", Integer, "0"},
    {"ScalePreset", Integer, "0"},
    {"hqxScale", Integer, "0"},
    {"ZscaleChromal", Integer, "0"},
    {"ZscaleChromalin", Integer, "0"},
    {"ZscaleDither", Integer, "0"},
    {"ZscaleFilter", Integer, "0"},
    {"ZscaleHeight", Integer, "0"},
    {"ZscaleMatrix", Integer, "0"},
    {"ZscaleMatrixIn", Integer, "0"},
    {"ZscalePrimaries", Integer, "0"},
    {"ZscalePrimariesIn", Integer, "0"},
    {"ZscaleRange", Integer, "0"},
    {"ZscaleRangeIn", Integer, "0"},
    {"ZscaleTransfer", Integer, "0"},
    {"ZscaleTransferIn", Integer, "0"},
    {"ZscaleWidth", Integer, "0"},
    {"WatermarkFile", File, ""},
    {"WatermarkFileDisplay", String, ""},
    {"WatermarkPosition", Integer, "0"},
    {"watermarkXOffset", String, "10"},
    {"watermarkYOffset", String, "10"},
    {"WatermarkRescale", Boolean, "False"},
    {"WatermarkScaleX", String, ""},
    {"WatermarkScaleY", String, ""},
    {"watermarkTransparency", Integer, "0"},
    {"WatermarkLoop", Boolean, "False"},
    {"WatermarkKeepAspectRatio", Boolean, "False"},
    {"Volume", Integer, "0"},
    {"VolumeClipping", Boolean, "False"},
    {"AudioFadeIn", Double, "0"},
    {"AudioFadeOut", Double, "0"},
    {"ADelayCh1", String, ""},
    {"ADelayCh2", String, ""},
    {"ADelayCh3", String, ""},
    {"ADelayCh4", String, ""},
    {"ADelayCh5", String, ""},
    {"ADelayCh6", String, ""},
    {"ADelayCh7", String, ""},
    {"ADelayAll", Boolean, "False"},
    {"ADeclickWindow", Integer, "55"},
    {"ADeclickArorder", Integer, "2"},
    {"ADeclickBurst", Integer, "2"},
    {"ADeclickOverlap", Integer, "75"},
    {"ADeclickThreshold", Integer, "2"},
    {"aExciterAmount", Integer, "1"},
    {"aExciterBlend", Integer, "0"},
    {"aExciterCeil", Integer, "1000"},
    {"aExciterDrive", Integer, "85"},
    {"aExciterFreq", Integer, "750"},
    {"aExciterLevelin", Integer, "1"},
    {"aExciterLevelOut", Integer, "1"},
    {"AMerge0", Integer, "0"},
    {"AMerge1", Integer, "0"},
    {"AMerge2", Integer, "0"},
    {"Amerge3", Integer, "0"},
    {"Amerge4", Integer, "0"},
    {"Amerge5", Integer, "0"},
    {"Amerge6", Integer, "0"},
    {"Amerge7", Integer, "0"},
    {"AMergeExtFile0", File, ""},
    {"AMergeExtFile1", File, ""},
    {"AMergeExtFile2", File, ""},
    {"AMergeExtFile3", File, ""},
    {"AMergeExtFile4", File, ""},
    {"AMergeExtFile5", File, ""},
    {"AMergeExtFile6", File, ""},
    {"AMergeExtFile7", File, ""},
    {"AmergeLayOut", Integer, "0"},
    {"AmergeLayOut2", Integer, "0"},
    {"AmergeMode", Integer, "0"},
    {"AmergeStr0", String, ""},
    {"AmergeStr1", String, ""},
    {"AmergeStr2", String, ""},
    {"AmergeStr3", String, ""},
    {"AmergeStr4", String, ""},
    {"AmergeStr5", String, ""},
    {"AmergeStr6", String, ""},
    {"AmergeStr7", String, ""},
    {"Atempo", Integer, "0"},
    {"AudioReverse", Boolean, "False"},
    {"bs2bFcut", Integer, "0"},
    {"bs2bFeed", Integer, "0"},
    {"bs2bProfile", Integer, "0"},
    {"ChannelMappingBL", Integer, "0"},
    {"ChannelMappingBR", Integer, "0"},
    {"ChannelMappingFC", Integer, "0"},
    {"ChannelMappingFL", Integer, "0"},
    {"ChannelMappingFR", Integer, "0"},
    {"ChannelMappingLayout", Integer, "0"},
    {"ChannelMappingMC", Integer, "0"},
    {"ChannelMappingML", Integer, "0"},
    {"ChannelMappingMR", Integer, "0"},
    {"DynaudnormB", Boolean, "False"},
    {"DynaudnormF", Integer, "0"},
    {"DynaudnormG", Integer, "0"},
    {"DynaudnormM", Integer, "0"},
    {"DynaudnormN", Boolean, "False"},
    {"DynaudnormP", Integer, "0"},
    {"DynaudnormR", Integer, "0"},
    {"DynaudnormS", Integer, "0"},
    {"Earwax", Boolean, "False"},
    {"EBUR128", Integer, "0"},
    {"LoudNormTP", Integer, "15"},
    {"LoudNormDualMono", Boolean, "False"},
    {"LoudNormI", Integer, "160"},
    {"LoudNormLinear", Boolean, "True"},
    {"LoudNormLRA", Integer, "110"},
    {"LoudNormMode", Integer, "0"},
    {"AResampleAsync", String, ""},
    {"AResampleCutoff", Integer, "0"},
    {"AResampleDitherMethod", Integer, "0"},
    {"AResampleDitherSamples", Integer, "0"},
    {"AResampleDitherScale", Integer, "0"},
    {"AResampleFilterScale", Integer, "0"},
    {"AResampleFilterType", Integer, "0"},
    {"AResampleLinInterpolation", Boolean, "False"},
    {"AResamplePhaseShift", Integer, "0"},
    {"AResamplerRematrixMaxval", Boolean, "False"},
    {"aSetPTSValue", String, ""},
    {"BlurBackgroundBlurStrength", Integer, "0"},
    {"BlurBackgroundOrientation", Integer, "0"},
    {"BoxBlurAlphaPower", Integer, "0"},
    {"BoxBlurAlphaRadius", Integer, "0"},
    {"BoxBlurChromaPower", Integer, "0"},
    {"BoxBlurChromaRadius", Integer, "0"},
    {"BoxBlurLumaPower", Integer, "0"},
    {"BoxBlurLumaRadius", Integer, "0"},
    {"SmartblurChromaRadius", Integer, "0"},
    {"SmartblurChromaStrength", Integer, "0"},
    {"SmartblurChromaThreshold", Integer, "0"},
    {"SmartblurLumaRadius", Integer, "0"},
    {"SmartblurLumaStrength", Integer, "0"},
    {"SmartblurLumaThreshold", Integer, "0"},
    {"UnsharpenChromaAmount", Integer, "0"},
    {"UnsharpenChromamsizex", Integer, "0"},
    {"UnsharpenChromamsizey", Integer, "0"},
    {"UnsharpenLumaAmount", Integer, "0"},
    {"Unsharpenlumamsizex", Integer, "0"},
    {"Unsharpenlumamsizey", Integer, "0"},
    {"ColorBalanceBH", Integer, "0"},
    {"ColorBalanceBM", Integer, "0"},
    {"ColorBalanceBS", Integer, "0"},
    {"ColorBalanceGH", Integer, "0"},
    {"ColorBalanceGM", Integer, "0"},
    {"ColorBalanceGS", Integer, "0"},
    {"ColorBalanceRH", Integer, "0"},
    {"ColorBalanceRM", Integer, "0"},
    {"ColorBalanceRS", Integer, "0"},
    {"CurvesASVFile", File, ""},
    {"CurvesASVFileDisplay", String, ""},
    {"CurvesPreset", Integer, "0"},
    {"EQSaturation", Integer, "0"},
    {"EQBrightness", Integer, "0"},
    {"EQContrast", Integer, "0"},
    {"EQGamma", Integer, "0"},
    {"HisteqAntibanding", Integer, "0"},
    {"HisteqIntensity", Integer, "0"},
    {"HisteqStrength", Integer, "0"},
    {"ColorSpaceDither", Integer, "0"},
    {"ColorSpaceFast", Boolean, "False"},
    {"ColorSpaceInAll", Integer, "0"},
    {"ColorSpaceInPrimaries", Integer, "0"},
    {"ColorspaceInputColorSpace", Integer, "0"},
    {"ColorSpaceInputtransfer", Integer, "0"},
    {"ColorSpaceInRange", Integer, "0"},
    {"ColorSpaceOutAll", Integer, "0"},
    {"ColorSpaceOutFormat", Integer, "0"},
    {"ColorSpaceOutPrimaries", Integer, "0"},
    {"ColorspaceOutputColorSpace", Integer, "0"},
    {"ColorSpaceoutputtransfer", Integer, "0"},
    {"ColorSpaceOutRange", Integer, "0"},
    {"ColorSpaceWPadapt", Integer, "0"},
    {"ColorMatrixDestination", Integer, "0"},
    {"ColorMatrixSource", Integer, "0"},
    {"LUT3DFile", File, ""},
    {"LUT3DMode", Integer, "0"},
    {"NormalizeSmoothing", Integer, "0"},
    {"NormalizeRatio", Integer, "100"},
    {"NormalizeStrength", Integer, "100"},
    {"TonemapDesaturation", Integer, "0"},
    {"TonemapPeak", Integer, "0"},
    {"TonemapTune", Integer, "0"},
    {"TonemapType", Integer, "0"},
    {"vibranceIntencity", Integer, "0"},
    {"vibrancerbal", Integer, "0"},
    {"vibrancebbal", Integer, "0"},
    {"vibrancegbal", Integer, "0"},
    {"VibranceAlternate", Boolean, "False"},
    {"FormatPixelFormat", String, ""},
    {"DrawTextAlpha", Integer, "0"},
    {"DrawTextBox", Boolean, "False"},
    {"DrawTextBoxBorderW", Integer, "0"},
    {"DrawTextBoxColor", Color, "#000000"},
    {"DrawTextColor", Color, "#000000"},
    {"DrawTextFont", String, ""},
    {"DrawTextPosX", String, ""},
    {"DrawTextPosY", String, ""},
    {"DrawTextShadowColor", Color, "#000000"},
    {"DrawTextShadowX", Integer, "0"},
    {"DrawTextShadowY", Integer, "0"},
    {"DrawTextSize", String, ""},
    {"DrawTextText", String, ""},
    {"DrawTextsetText", Integer, "0"},
    {"DrawTextPosXSet", Integer, "0"},
    {"DrawTextPosYSet", Integer, "0"},
    {"DrawTextScrollSpeed", Integer, "50"},
    {"DrawTextScrolling", Boolean, "False"},
    {"RenderTimecodeFontSize", String, ""},
    {"RenderTimecodePos", Integer, "0"},
    {"RenderTimeCodeStart", String, ""},
    {"RenderTimecodeType", Integer, "0"},
    {"RenderTimecodeOpacity", Integer, "0"},
    {"RenderTimecodeReal", Boolean, "False"},
    {"RenderTimecodeFrameType", Boolean, "False"},
    {"RenderTimecodeFrameNumber", Boolean, "False"},
    {"RenderTimecodeCustom", Boolean, "False"},
    {"EdgeDetectHigh", Integer, "0"},
    {"EdgeDetectLow", Integer, "0"},
    {"EdgeDetectMode", Integer, "0"},
    {"GradfunRadius", Integer, "0"},
    {"GradfunStrength", Integer, "0"},
    {"FadeAlpha", Integer, "0"},
    {"FadeIn", Double, "0"},
    {"FadeOut", Double, "0"},
    {"VideoReverse", Boolean, "False"},
    {"VignetteAngle", Integer, "0"},
    {"VignetteAspect", Integer, "0"},
    {"VignetteDither", Boolean, "False"},
    {"VignetteEval", Integer, "0"},
    {"VignetteMode", Integer, "0"},
    {"ImageFXBrightness", Integer, "100"},
    {"ImageFXContrast", Double, "100"},
    {"ImageFXNoise", Integer, "0"},
    {"ImageFXRotate", Integer, "100"},
    {"ImageFXSaturation", Integer, "100"},
    {"ImageFXShadows", Integer, "100"},
    {"ImageFXTemperatur", Integer, "6500"},
    {"ImageFXUnsharp", Integer, "150"},
    {"ImageFXVibrance", Integer, "200"},
    {"ImageFXVignette", Integer, "100"},
    {"ImageFXVignetteFlicker", Boolean, "False"},
    {"ImageFXBlack", Integer, "100"},
    {"ImageFXBrightness1", Integer, "100"},
    {"ImageFXColorLevelB", Integer, "100"},
    {"ImageFXColorLevelG", Integer, "100"},
    {"ImageFXColorLevelR", Integer, "100"},
    {"ImageFXColorLUT", String, "Disable"},
    {"ImageFXColorSpaceIn", Integer, "0"},
    {"ImageFXColorSpaceOut", Integer, "0"},
    {"ImageFXGamma", Integer, "100"},
    {"ImageFXWhite", Integer, "100"},
    {"bwdifdeint", Integer, "0"},
    {"bwdifMode", Integer, "0"},
    {"bwdifParity", Integer, "0"},
    {"NnediDeint", Integer, "0"},
    {"NnediEtype", Integer, "0"},
    {"NnediField", Integer, "0"},
    {"NnediNNS", Integer, "0"},
    {"NnediNsize", Integer, "0"},
    {"NnediPscrn", Integer, "0"},
    {"NnediQual", Integer, "0"},
    {"NnediWeightsFile", File, ""},
    {"Dejudder", Integer, "0"},
    {"DeTelecineStartFrame", Integer, "0"},
    {"DeTelecineFirstField", Integer, "0"},
    {"DeTelecinePatern", String, ""},
    {"ILAlpha_mode", Integer, "0"},
    {"ILAlpha_swap", Boolean, "False"},
    {"ILChroma_mode", Integer, "0"},
    {"ILChroma_swap", Boolean, "False"},
    {"ILluma_mode", Integer, "0"},
    {"ILluma_swap", Boolean, "False"},
    {"Field", Integer, "0"},
    {"FieldOrder", Integer, "0"},
    {"Kerndeintmap", Boolean, "False"},
    {"Kerndeintorder", Boolean, "False"},
    {"Kerndeintsharp", Boolean, "False"},
    {"Kerndeintthres", Integer, "0"},
    {"Kerndeinttwosharp", Boolean, "False"},
    {"MCDeintMode", Integer, "0"},
    {"MCDeintParity", Integer, "0"},
    {"MCDeintQP", Integer, "0"},
    {"TInterlacedLowPass", Boolean, "False"},
    {"TInterlacedMode", Integer, "0"},
    {"TelecineCombdbg", Integer, "0"},
    {"TelecineCombMatch", Integer, "0"},
    {"TelecineDecimate", Boolean, "False"},
    {"TelecineField", Integer, "0"},
    {"TelecineMode", Integer, "0"},
    {"TelecineOrder", Integer, "0"},
    {"w3fdifDeint", Integer, "0"},
    {"w3fdifFilter", Integer, "0"},
    {"YadifAuto", Integer, "0"},
    {"YadifMode", Integer, "0"},
    {"Yadifparity", Integer, "0"},
    {"hqdn3dChromaSpatial", Integer, "0"},
    {"hqdn3dchromatmp", Integer, "0"},
    {"hqdn3dLumaSpatial", Integer, "0"},
    {"hqdn3dLumatmp", Integer, "0"},
    {"atadenoiseA1", Integer, "0"},
    {"atadenoiseA2", Integer, "0"},
    {"atadenoiseA3", Integer, "0"},
    {"atadenoiseB1", Integer, "0"},
    {"atadenoiseB2", Integer, "0"},
    {"atadenoiseB3", Integer, "0"},
    {"atadenoiseS", Integer, "0"},
    {"bm3dBlock", Integer, "4"},
    {"bm3dBstep", Integer, "4"},
    {"bm3dEstim", Integer, "0"},
    {"bm3dGroup", Integer, "1"},
    {"bm3dHdthr", Integer, "1"},
    {"bm3dMstep", Integer, "1"},
    {"bm3dRange", Integer, "9"},
    {"bm3dRef", Boolean, "False"},
    {"bm3dSigma", Integer, "1"},
    {"bm3dThmse", Integer, "1"},
    {"dctdnoizOverlap", Integer, "0"},
    {"dctdnoizSigma", Integer, "0"},
    {"NLMeansDenoising", Integer, "1"},
    {"NLMeansPatchsize", Integer, "7"},
    {"NLMeansResearchsize", Integer, "15"},
    {"removegrainMode1", Integer, "0"},
    {"removegrainMode2", Integer, "0"},
    {"removegrainMode3", Integer, "0"},
    {"removegrainMode4", Integer, "0"},
    {"OwDenoiseChromaStrength", Integer, "0"},
    {"OwDenoiseDepth", Integer, "0"},
    {"OwDenoiseLumaStrength", Integer, "0"},
    {"VaguedenoiserThreshold", Integer, "0"},
    {"VaguedenoiserMethode", Integer, "0"},
    {"VaguedenoiserNsteps", Integer, "0"},
    {"VaguedenoiserPercent", Integer, "0"},
    {"VaguedenoiserPlanes", Integer, "0"},
    {"blackdetectMode", Integer, "0"},
    {"decimatechroma", Boolean, "False"},
    {"decimatecycle", Integer, "0"},
    {"decimatedupthresh", Integer, "0"},
    {"decimatescthresh", Integer, "0"},
    {"FramestepStep", String, ""},
    {"FramerateFPS", String, ""},
    {"FramerateInterpEnd", Integer, "0"},
    {"FramerateInterpStart", Integer, "0"},
    {"FramerateScene", Integer, "0"},
    {"FramerateSceneChange", Boolean, "False"},
    {"minterpolatevsmbc", Boolean, "False"},
    {"minterpolateFPS", String, ""},
    {"minterpolatembsize", Integer, "0"},
    {"minterpolatemcmode", Integer, "0"},
    {"minterpolatememe", Integer, "0"},
    {"minterpolatememode", Integer, "0"},
    {"minterpolatemimode", Integer, "0"},
    {"minterpolatescd", Integer, "0"},
    {"minterpolatescdthreshold", Integer, "0"},
    {"minterpolatesearchparam", Integer, "0"},
    {"mpdecimateFrac", Integer, "33"},
    {"mpdecimateHi", Integer, "768"},
    {"mpdecimateLo", Integer, "320"},
    {"mpdecimateMax", Integer, "0"},
    {"mpdecimatePTS", Boolean, "True"},
    {"Stereo3dInputFormat", Integer, "0"},
    {"Stereo3dOutputFormat", Integer, "0"},
    {"v360Alphamask", Boolean, "False"},
    {"v360FlipD", Boolean, "False"},
    {"v360FlipH", Boolean, "False"},
    {"v360FlipV", Boolean, "False"},
    {"v360Input", Integer, "0"},
    {"v360Instereo", Integer, "0"},
    {"v360Interp", Integer, "1"},
    {"v360Intrans", Boolean, "False"},
    {"v360Output", Integer, "0"},
    {"v360Outstereo", Integer, "0"},
    {"v360Outtrans", Boolean, "False"},
    {"v360Pitch", Integer, "0"},
    {"v360Roll", Integer, "0"},
    {"v360RoOrder", Integer, "0"},
    {"v360Yaw", Integer, "0"},
    {"FramePackFormat", Integer, "0"},
    {"FramePackExternalFile", String, ""},
    {"deblockAlphaThreshold", Integer, "0"},
    {"deblockBetaThreshold", Integer, "0"},
    {"deblockBlockSize", Integer, "0"},
    {"deblockDeltaThreshold", Integer, "0"},
    {"deblockfiltertype", Integer, "0"},
    {"deblockGammaThreshold", Integer, "0"},
    {"DeflickerSize", Integer, "0"},
    {"DeflickerMode", Integer, "0"},
    {"DelogoLeft", String, ""},
    {"DelogoHeight", String, ""},
    {"DelogoShow", Boolean, "False"},
    {"DelogoTop", String, ""},
    {"DelogoWidth", String, ""},
    {"elbgLength", Integer, "0"},
    {"elbgSeed", Integer, "0"},
    {"elbgSteps", Integer, "0"},
};

using Info = FieldInfo<FilterObject>;

// Looks at which pointer-to-member type the entry's variant holds. No record is needed, since the
// type of the member is known from the entry alone.
bool KindMatches(const Info &f, Kind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a new Kind is added.
    switch (kind) {
    // Only a plain int member counts as Integer. A qint64 member would fail here, although
    // ValueText and ChangeEveryField can both handle one.
    case Integer:
        return std::holds_alternative<int FilterObject::*>(f.member);
    case Color:
        return std::holds_alternative<QColor FilterObject::*>(f.member);
    case Double:
        return std::holds_alternative<double FilterObject::*>(f.member);
    case Boolean:
        return std::holds_alternative<bool FilterObject::*>(f.member);
    // Both kinds are QString members, so the check gives the same answer for either. WatermarkFile
    // (File) and WatermarkFileDisplay (String) pass through the same line.
    case String:
    case File:
        return std::holds_alternative<QString FilterObject::*>(f.member);
    }
    // Reached only with a value outside the enumerators. It gives the function a result on all
    // paths and turns such a value into a failed expectation.
    return false;
}

// A field's value as text: numbers in decimal, Booleans as "True"/"False".
QString ValueText(const FilterObject &r, const Info &f)
{
    // f.member is a variant of pointers to members. The visit hands the one it holds to the
    // generic lambda, which applies it to r, so a single function reads fields of all types. The
    // record is const here, hence remove_cvref_t: without dropping const, T would be "const int"
    // and none of the comparisons below would match.
    return std::visit(
        [&](auto member) -> QString {
            using T = std::remove_cvref_t<decltype(r.*member)>;
            // The branches have to be "if constexpr", because the lambda is compiled once for each
            // member type and a branch such as QString::number on a QColor would not compile. A
            // type without a branch ends in the marker text at the bottom, which matches no
            // expected default and so shows up as a failure. For colours, name() gives "#rrggbb"
            // in lower case, without the alpha value.
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
                return QString::number(r.*member);
            else if constexpr (std::is_same_v<T, double>)
                return FormatReal(r.*member);
            else if constexpr (std::is_same_v<T, bool>)
                return r.*member ? QStringLiteral("True") : QStringLiteral("False");
            else if constexpr (std::is_same_v<T, QString>)
                return r.*member;
            else if constexpr (std::is_same_v<T, QColor>)
                return (r.*member).name();
            else
                return QStringLiteral("<unexpected type>");
        },
        f.member);
}

// Gives every field a value that differs from its default.
void ChangeEveryField(FilterObject &r)
{
    // Counts the position in the table from 1 and goes into the new values, so that fields of one
    // type with the same default mostly end up different from each other. A copy that mixed up two
    // number fields would then be noticed.
    int n = 0;
    for (const auto &f : FilterObject::Fields()) {
        ++n;
        // Works as in ValueText but writes through the member pointer. The record is not const
        // here, so removing the reference is enough to get the bare type.
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(r.*member)>;
                // Traced for two fields: CropTop is the 12th entry with default 0 and becomes
                // 1012; CropMode is the 15th with default 4 and becomes 4 + 1000 + 15 = 1019.
                // Texts get a suffix, so an empty default becomes "changed 1" for the first field.
                // A Boolean has only one other value and is flipped. For colours the remainder
                // keeps red within 0 to 255, since the table has more than 256 entries; green 10
                // and blue 20 make the result differ from black even where red is 0.
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
                    r.*member += 1000 + n;
                else if constexpr (std::is_same_v<T, double>)
                    r.*member += 0.5 + n;
                else if constexpr (std::is_same_v<T, bool>)
                    r.*member = !(r.*member);
                else if constexpr (std::is_same_v<T, QString>)
                    r.*member += QStringLiteral("changed %1").arg(n);
                else if constexpr (std::is_same_v<T, QColor>)
                    r.*member = QColor(n % 256, 10, 20);
            },
            f.member);
    }
}

// The fields that CopyFilter leaves at their defaults. The list has to agree with the copied()
// flag of the table entries: the copy test fails when a field is flagged but not named here, and
// also when it is named here but not flagged.
const std::set<std::string> kNotCopied = {"CropAutoDetect", "CropAutoto196", "CropAutoto43", "CropCustom",
                                          "CropKeepAspectRatio", "CropAutoDetectType", "ImageFXBrightness1"};

} // namespace

// Compares the table with the expected rows position by position. Adding, removing, renaming or
// moving a field, or changing a default, needs the same change in kExpectedFields.
TEST(FilterObject, FieldTableMatchesEveryDeclaredFieldAndDefault)
{
    // The record is only default-constructed, so the values seen below come from its own
    // initialisation and not from the catalogue's starting values.
    const auto fields = FilterObject::Fields();
    const FilterObject fresh;
    // Has to stop the test on a mismatch, since the loop uses one index for both tables and would
    // otherwise read past the end of the shorter one.
    ASSERT_EQ(fields.size(), std::size(kExpectedFields));
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto &f = fields[i];
        const auto &e = kExpectedFields[i];
        SCOPED_TRACE(e.name);
        // Also stops at once: a field inserted in the middle shifts all later rows, and going on
        // would report each of them. The position in the message tells where the two lists part.
        ASSERT_STREQ(f.name, e.name) << "at position " << i;
        EXPECT_TRUE(KindMatches(f, e.kind));
        // For example CropMode must read "4", LoudNormLinear "True" and ImageFXColorLUT "Disable",
        // while most numbers read "0".
        EXPECT_EQ(ValueText(fresh, f), QString::fromUtf8(e.defaultText));
    }
    // The overlay picture is the one field outside the table.
    EXPECT_TRUE(fresh.WatermarkOverlayPicture.isNull());
}

// Checks that a field name leads to exactly one entry, which SetFilterField and the lookups in the
// other tests depend on.
TEST(FilterObject, FieldNamesAreUniqueAndFoundByName)
{
    std::set<std::string> names;
    for (const auto &f : FilterObject::Fields()) {
        // insert() reports false in its second member when the name is already in the set, so a
        // duplicate fails at its second appearance. The comparison is exact: names that differ in
        // letter case count as different.
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        // Compares addresses and not contents: the lookup must return the table's own entry. That
        // is why the loop variable has to be a reference; the address of a local copy would never
        // match.
        EXPECT_EQ(FindField<FilterObject>(QString::fromLatin1(f.name)), &f);
    }
    // A name the table does not have gives a null pointer, which callers must test before using
    // the result.
    EXPECT_EQ(FindField<FilterObject>(QStringLiteral("NoSuchField")), nullptr);
}

// Checks both directions for each table entry: an ordinary field must arrive with the source's
// value, a reserved one must hold the default of a new record. The copied() flag must say the same
// as the behaviour, so the flag and the copying cannot drift apart.
TEST(FilterObject, CopyCarriesEveryFieldButTheReservedOnes)
{
    FilterObject source;
    // Needed before the copy. With untouched defaults in the source, a field that was carried over
    // and one that was left out would look the same.
    ChangeEveryField(source);
    // The picture is not in the field table, so ChangeEveryField does not reach it and it is set
    // by hand.
    source.WatermarkOverlayPicture = QImage(4, 3, QImage::Format_RGB32);
    // A QImage made from a size and a format has undefined pixels. Filling it gives the comparison
    // after the copy a defined content.
    source.WatermarkOverlayPicture.fill(Qt::red);

    const auto copy = CopyFilter(source);
    ASSERT_NE(copy, nullptr);
    // Serves as the reference for the reserved fields, whose values in the copy must not come from
    // the source.
    const FilterObject fresh;
    // Collects the reserved names actually met in the table, for the comparison after the loop.
    std::set<std::string> excluded;
    for (const auto &f : FilterObject::Fields()) {
        SCOPED_TRACE(f.name);
        if (kNotCopied.count(f.name)) {
            excluded.insert(f.name);
            EXPECT_FALSE(f.copied());
            // The source's value was changed above, so this fails if the field was copied after
            // all. CropCustom, for instance, is true in the source and must be false in the copy.
            EXPECT_EQ(ValueText(*copy, f), ValueText(fresh, f));
        } else {
            EXPECT_TRUE(f.copied());
            EXPECT_EQ(ValueText(*copy, f), ValueText(source, f));
        }
    }
    // Catches a name in kNotCopied that no longer belongs to a field. After a rename such a name
    // would simply never be met in the loop, and without this line it would go unnoticed.
    EXPECT_EQ(excluded, kNotCopied);
    // QImage compares the picture contents here, so it makes no difference whether the copy shares
    // the pixel data or has its own.
    EXPECT_EQ(copy->WatermarkOverlayPicture, source.WatermarkOverlayPicture);
    // The result has to be a record of its own, not the source handed back.
    EXPECT_NE(copy.get(), &source);
}

// Presets are read and written by these keys, so a changed key loses the value in files that carry
// the old one. The first half checks the stored keys as a whole, the second checks single
// spellings.
TEST(FilterObject, PresetKeys)
{
    // The table holds the keys of 306 fields, as older presets name them; the
    // preset's filter keys give the others keys of their own form.
    int stored = 0;
    // Holds the keys in lower case, so two that differ only in letter case count as a clash, just
    // as they would in a lookup.
    QSet<QString> keys;
    for (const auto &f : FilterObject::Fields()) {
        // Fields without a stored key are left out of both the count and the comparison.
        // presetKey() still returns a text for them, as the last rows of the table below show.
        if (!f.hasPresetKey())
            continue;
        ++stored;
        const QString key = f.presetKey().toLower(); // keys are looked up without regard to case
        EXPECT_FALSE(keys.contains(key)) << qPrintable(key);
        keys.insert(key);
    }
    // A fixed count, so giving a field a stored key or taking one away needs a deliberate change
    // here too.
    EXPECT_EQ(stored, 306);

    // The stored member tells whether the key comes from the table, that is, what hasPresetKey()
    // must return; key is what presetKey() must return in either case.
    struct Case { const char *field; const char *key; bool stored; };
    // The keys follow no single rule, so they cannot be derived from the field name: some have a
    // prefix, some are plain, and some are spelled differently, such as CropSquareType with
    // "Filter_CropTypeDetect". Having a key is also independent of being copied: CropCustom and
    // CropAutoto196 are both left out by CopyFilter, yet only the first has a stored key.
    const Case cases[] = {
        {"filterKind", "Filter_filterKind", true},
        {"CropSquareType", "Filter_CropTypeDetect", true},
        {"CropTop", "Filter_Croptop", true},
        {"OwDenoiseChromaStrength", "FilterowDenoiseChromeStrength", true},
        {"DrawTextShadowColor", "filterdrawTextShadowcolor", true},
        {"tPadStartFrames", "tpadstartframes", true},
        {"ImageFXColorLUT", "ImageFXColorLUT", true},
        {"VidStabZoom", "VidStabZoom", true},
        {"CropCustom", "Filter_CropCustom", true},
        {"CropAutoto196", "Filter_CropAutoto196", false},
        {"DeShakeBlockSize", "DeShakeBlockSize", false},
        {"LoudNormI", "LoudNormI", false},
        {"CropKeepAspectRatio", "CropKeepAspectRatio", false},
        {"PadBorderColor", "PadBorderColor", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const auto *f = FindField<FilterObject>(QString::fromLatin1(c.field));
        ASSERT_NE(f, nullptr);
        // Compared with letter case, although lookups ignore it: CropTop must give
        // "Filter_Croptop", not "Filter_CropTop".
        EXPECT_EQ(f->presetKey(), QString::fromLatin1(c.key));
        EXPECT_EQ(f->hasPresetKey(), c.stored);
    }
}

// Compares the catalogue with two hand-written lists and then creates a record of each listed
// type. The order of the catalogue plays no part, since both sides go through sorted maps.
TEST(FilterTypes, CatalogueHoldsEveryTypeWithItsKind)
{
    // Stored names as the settings and the chain builders know them.
    const char *video[] = {
        "Background Blur", "Boxblur", "Smart Blur", "(Un)Sharpen", "Color Balance", "Color Curves",
        "Color EQ Adjustment", "Color Histogram EQ", "Color Space", "Convert Color Matrix", "LUT 3D",
        "Normalize", "Tonemap", "Vibrance", "Pixel Format", "Bob Weaver Deinterlacing",
        "Deinterlace Neural Network", "Dejudder", "Detelecine", "(De)interleave Fields", "Extract Field",
        "Fieldorder", "Kernel Deinterlacing", "Motion-compensation Deinterlacing",
        "Temporal Field Interlacing", "Telecine", "W3F Deinterlacing Filter", "Yadif", "3D Denoise",
        "Ad.Temp.Averaging Denoiser", "Block-Matching Denoiser", "Denoise Frames (2D DCT)",
        "Denoise NL Means", "Remove Grain", "Overcompl.Wavelet Denoiser", "Vaguedenoiser", "Draw Text",
        "Render Timecode", "Cropping", "Deshake", "Padding", "Pad Frames", "Rotate", "Set DAR", "Set SAR",
        "Set PTS", "Time Cutter", "Video Stabilization", "Edge Detect", "Gradfun", "Video Fade-In/Out",
        "Video Reverse", "Vignette", "Blackframe Detection", "Decimate", "Framestep",
        "Frame Rate (by Interpolating)", "Frame Rate Motion Interpolation", "MPDecimate", "Scale",
        "HQ magnification/scaling", "Zscale", "Convert Stereo 3D", "Convert 360 Video", "FramePack (3D)",
        "Deblock", "Deflicker", "Delogo", "Enhanced LBG", "Overlay", "ImageFX"};
    const char *audio[] = {
        "Adjust Volume", "Audio Fade-In Fade-Out", "Audio Delay", "Declick", "Exciter", "Audio Merge",
        "Audio Tempo", "Audio Reverse", "Bauer stereo to binaural", "Channel Mapping", "Dynamic Normalizer",
        "Earwax", "EBU R128", "Loudness Normalization", "Resample", "Set Audio PTS"};
    // Guards the two lists above, so a name dropped from one by accident is reported as such
    // before the catalogue is compared.
    ASSERT_EQ(std::size(video), 71u);
    ASSERT_EQ(std::size(audio), 16u);

    // Maps the stored type name to its kind. The kind is not written beside each name but follows
    // from the array the name stands in.
    std::map<std::string, std::string> expected;
    for (const char *t : video)
        expected[t] = "Video";
    for (const char *t : audio)
        expected[t] = "Audio";

    std::map<std::string, std::string> actual;
    // emplace() keeps the first entry and reports false for a name already present, so a type
    // listed twice in the catalogue fails here. The map comparison alone would not show it.
    for (const auto &info : FilterTypes())
        EXPECT_TRUE(actual.emplace(info.filterType, info.filterKind).second) << info.filterType;
    // One comparison covers a missing type, an additional type and a type listed under the wrong
    // kind.
    EXPECT_EQ(actual, expected);

    // A catalogue entry is not enough: CreateFilter must also return a record for it that carries
    // the same type name and kind.
    for (const auto &[type, kind] : expected) {
        SCOPED_TRACE(type);
        const auto filter = CreateFilter(QString::fromStdString(type));
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->filterType, QString::fromStdString(type));
        EXPECT_EQ(filter->filterKind, QString::fromStdString(kind));
    }
}

// Checks the starting values from two sides: those listed for a type must be valid and arrive in
// the created record, and a field not listed must keep the default of a plain record. CreateFilter
// may therefore not set anything beyond the list, the kind and the type.
TEST(FilterTypes, AddedRecordDiffersFromDefaultsOnlyByItsInitialValues)
{
    const FilterObject fresh;
    for (const auto &info : FilterTypes()) {
        SCOPED_TRACE(info.filterType);
        const auto filter = CreateFilter(QString::fromLatin1(info.filterType));
        ASSERT_NE(filter, nullptr);
        // The listed values of this type by field name, kept as the text the catalogue gives. A
        // std::map makes the lookup in the second loop direct.
        std::map<std::string, QString> set;
        for (const auto &v : info.initialValues) {
            // Every name is a field and every value a value of its type.
            FilterObject probe;
            // The probe is new for each value, so one assignment cannot influence the next. A
            // false result means the name is unknown or the text does not convert to the field's
            // type.
            EXPECT_TRUE(SetFilterField(probe, QLatin1String(v.field), QString::fromUtf8(v.value))) << v.field;
            // A field listed twice would make the result depend on which value is applied last, so
            // it counts as an error even if both values are equal.
            EXPECT_TRUE(set.emplace(v.field, QString::fromUtf8(v.value)).second) << "twice: " << v.field;
        }
        for (const auto &f : FilterObject::Fields()) {
            const std::string name = f.name;
            // These two are filled in for each created record and differ from the empty defaults
            // by design; the catalogue test checks them.
            if (name == "filterKind" || name == "filterType")
                continue;
            const auto it = set.find(name);
            // The texts are compared as they stand, so catalogue values must be written in
            // ValueText's form. A Boolean given as "true" could be accepted by SetFilterField and
            // would still fail here, because ValueText returns "True". For Cropping,
            // CropModeThreshold has to read "36" from the list, while PadTop, unlisted, has to
            // read "0" as in the plain record.
            EXPECT_EQ(ValueText(*filter, f), it == set.end() ? ValueText(fresh, f) : it->second) << name;
        }
    }
}

// The test before this one takes the catalogue's own values as the truth; this one holds a
// selection of them against literals, so a changed starting value is noticed.
TEST(FilterTypes, ValuesSetWhenAdded)
{
    // The value is a text for all field types, which lets one table hold numbers, Booleans and
    // strings alike.
    struct Case { const char *type; const char *field; const char *value; };
    // Several rows expect the plain record's default, such as LoudNormI 160 or CropMode 4. They
    // make sure that adding the filter leaves that value in place. The others differ from it, such
    // as CropSquareType, which goes from 0 to 1.
    const Case cases[] = {
        // overriding a constructor default
        {"Cropping", "CropMode", "4"},
        {"Cropping", "CropSquareType", "1"},
        {"Cropping", "CropModeThreshold", "36"},
        {"Cropping", "CropModulus", "16"},
        {"Draw Text", "DrawTextText", "Type here your text"},
        {"Draw Text", "DrawTextFont", "Arial"},
        {"Draw Text", "DrawTextScrollSpeed", "50"},
        {"Render Timecode", "RenderTimeCodeStart", "09:57:00:00"},
        {"Vaguedenoiser", "VaguedenoiserPercent", "85"},
        {"Ad.Temp.Averaging Denoiser", "atadenoiseB3", "4"},
        {"Ad.Temp.Averaging Denoiser", "atadenoiseS", "33"},
        {"Video Stabilization", "VidStabMaxangle", "-1"},
        {"Video Stabilization", "VidStabZoom", "100"},
        {"Video Stabilization", "VidStabZoomspeed", "25"},
        {"Video Stabilization", "VidStabInterpol", "2"},
        {"(Un)Sharpen", "UnsharpenChromamsizey", "5"},
        {"Deshake", "DeShakeWidth", "-1"},
        {"Enhanced LBG", "elbgSeed", "-1"},
        {"Resample", "AResampleAsync", "0 (no compensation is applied)"},
        {"Set PTS", "SetPTSValue", "0.25*PTS [Time lapse x4]"},
        {"Set Audio PTS", "aSetPTSValue", "0.25*PTS [Time lapse x4]"},
        {"Dynamic Normalizer", "DynaudnormN", "True"},
        {"Dynamic Normalizer", "DynaudnormB", "False"},
        {"Adjust Volume", "VolumeClipping", "True"},
        {"Channel Mapping", "ChannelMappingFR", "1"},
        {"Vibrance", "vibrancegbal", "1100"},
        {"Pixel Format", "FormatPixelFormat", "yuv420p"},
        {"Frame Rate Motion Interpolation", "minterpolatembsize", "2"},
        {"Loudness Normalization", "LoudNormI", "160"},
        {"ImageFX", "ImageFXColorLUT", "Disable"},
        // neutral starting values where zero would break the run or change the picture
        {"Color EQ Adjustment", "EQGamma", "100"},
        {"Color EQ Adjustment", "EQSaturation", "100"},
        {"Color EQ Adjustment", "EQContrast", "100"},
        {"Deflicker", "DeflickerSize", "5"},
        {"Kernel Deinterlacing", "Kerndeintthres", "10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.field);
        const auto filter = CreateFilter(QString::fromLatin1(c.type));
        ASSERT_NE(filter, nullptr);
        const auto *f = FindField<FilterObject>(QString::fromLatin1(c.field));
        ASSERT_NE(f, nullptr);
        // Read through the field table rather than through the member, so the row's field name
        // alone selects what is compared.
        EXPECT_EQ(ValueText(*filter, *f), QString::fromUtf8(c.value));
    }
}

// A type can be asked for in any of these spellings, but the record must carry the catalogue's
// spelling. Code that later compares filterType exactly then needs to know one form only.
TEST(FilterTypes, TypeNamesIgnoreLetterCase)
{
    struct Case { const char *asked; const char *stored; const char *kind; };
    const Case cases[] = {
        {"vaguedenoiser", "Vaguedenoiser", "Video"},
        {"DRAW TEXT", "Draw Text", "Video"},
        {"(un)sharpen", "(Un)Sharpen", "Video"},
        {"imagefx", "ImageFX", "Video"},
        {"ebu r128", "EBU R128", "Audio"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asked);
        const FilterTypeInfo *info = FindFilterType(QString::fromLatin1(c.asked));
        ASSERT_NE(info, nullptr);
        // Asking for "DRAW TEXT" must find the entry whose name is "Draw Text"; the entry is not
        // altered to the spelling asked for.
        EXPECT_STREQ(info->filterType, c.stored);
        const auto filter = CreateFilter(QString::fromLatin1(c.asked));
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->filterType, QString::fromLatin1(c.stored));
        EXPECT_EQ(filter->filterKind, QString::fromLatin1(c.kind));
    }
    // The starting values must come along with a differently spelled name too. A plain record has
    // 0 here, so 6 shows that they were applied.
    EXPECT_EQ(CreateFilter(QStringLiteral("vaguedenoiser"))->VaguedenoiserNsteps, 6);
}

// Only letter case is forgiven. A trailing space, as in "Cropping ", makes the name unknown, and
// so does a menu label: "Vague Denoiser" and "Adapt Temp Averaging Denoiser" are shown to the user
// but are not stored names. Callers have to expect null from both functions.
TEST(FilterTypes, UnknownTypeGivesNoRecord)
{
    for (const char *name : {"", "No Such Filter", "Vague Denoiser", "Cropping ", "Adapt Temp Averaging Denoiser"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FindFilterType(QString::fromLatin1(name)), nullptr);
        EXPECT_EQ(CreateFilter(QString::fromLatin1(name)), nullptr);
    }
}

// The label is separate from the stored name, so a text in the menu can differ without touching
// the name that records carry.
TEST(FilterTypes, MenuLabelsThatDifferFromTheStoredName)
{
    EXPECT_STREQ(FindFilterType(QStringLiteral("Ad.Temp.Averaging Denoiser"))->menuLabel,
                 "Adapt Temp Averaging Denoiser");
    EXPECT_STREQ(FindFilterType(QStringLiteral("Vaguedenoiser"))->menuLabel, "Vague Denoiser");
    // ImageFX has a null menu, whereas Deblock further down has an empty string. The two are
    // different values, and code reading this member has to test for null before using it as text.
    EXPECT_EQ(FindFilterType(QStringLiteral("ImageFX"))->menu, nullptr);
    // Counts the entries that have a label of their own. The comparison yields 0 or 1, which is
    // added for each type.
    int labelled = 0;
    for (const auto &info : FilterTypes())
        labelled += info.menuLabel != nullptr;
    // Exactly the two types checked above have a label; for all others menuLabel is null and must
    // not be read as text.
    EXPECT_EQ(labelled, 2);
    // EXPECT_STREQ tells a null pointer from an empty string, so this fails if the menu becomes
    // null.
    EXPECT_STREQ(FindFilterType(QStringLiteral("Deblock"))->menu, "");
    EXPECT_STREQ(FindFilterType(QStringLiteral("Yadif"))->menu, "Deinterlace/Telecine");
}

// Covers both outcomes of SetFilterField: a refused text returns false and leaves the record as it
// was, an accepted one returns true and stores the converted value.
TEST(FilterTypes, SetFilterFieldRejectsWhatIsNotAValueOfTheField)
{
    // One record is used for the whole test. The refused assignments therefore have to leave its
    // defaults intact, which is checked before the first accepted one.
    FilterObject r;
    struct Case { const char *field; const char *text; };
    // An integer field refuses a word, an empty text and a fraction; "2.5" is not rounded or cut
    // to 2. The Boolean field refuses "yes". The last row differs from the type names, where
    // letter case is ignored.
    const Case rejected[] = {
        {"NoSuchField", "1"},
        {"CropMode", "four"},
        {"CropMode", ""},
        {"CropMode", "2.5"},
        {"LoudNormLinear", "yes"},
        {"ImageFXContrast", "much"},
        {"cropmode", "3"}, // field names are exact
    };
    for (const auto &c : rejected)
        EXPECT_FALSE(SetFilterField(r, QString::fromLatin1(c.field), QString::fromLatin1(c.text))) << c.field;
    // Qt's number conversions return 0 on failure, so storing the result before looking at the
    // success flag would show up here as 0 instead of the default 4.
    EXPECT_EQ(r.CropMode, 4);
    EXPECT_TRUE(r.LoudNormLinear);
    EXPECT_EQ(r.ImageFXContrast, 100.0);

    // A negative number is accepted: the text is checked against the type of the field, not
    // against the values that make sense for a crop mode. Code that uses the number has to deal
    // with its range itself.
    EXPECT_TRUE(SetFilterField(r, QStringLiteral("CropMode"), QStringLiteral("-2")));
    EXPECT_EQ(r.CropMode, -2);
    // Lower case is accepted for a Boolean, though ValueText writes "False". The field starts as
    // true, so the assignment has a visible effect.
    EXPECT_TRUE(SetFilterField(r, QStringLiteral("LoudNormLinear"), QStringLiteral("false")));
    EXPECT_FALSE(r.LoudNormLinear);
    EXPECT_TRUE(SetFilterField(r, QStringLiteral("AudioFadeIn"), QStringLiteral("1.5")));
    // 1.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(r.AudioFadeIn, 1.5);
    // A text that names no colour is refused like a word given for a number.
    EXPECT_FALSE(SetFilterField(r, QStringLiteral("DrawTextColor"), QStringLiteral("not a colour")));
    EXPECT_TRUE(SetFilterField(r, QStringLiteral("DrawTextColor"), QStringLiteral("#ff8000")));
    // The hexadecimal pairs ff, 80 and 00 are 255, 128 and 0 in the order red, green, blue.
    EXPECT_EQ(r.DrawTextColor, QColor(255, 128, 0));
    // An empty text is a value for a string field, unlike for the integer field above, where it is
    // refused. This is how a text can be cleared.
    EXPECT_TRUE(SetFilterField(r, QStringLiteral("DrawTextText"), QString()));
    EXPECT_TRUE(r.DrawTextText.isEmpty());
}
