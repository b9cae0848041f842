#pragma once
// One video or audio filter added to a batch item. The record carries the
// parameters of every filter the program offers; `filterType` says which
// filter it is, and only that filter's fields mean anything for it (the rest
// keep their defaults and are ignored).
//
// The fields are declared once, in the list below (see model/FieldTable.h),
// grouped by the filter that uses them; what each value means is in the
// block below the list. A colour is a QColor (black unless set); a file is a
// QString path, empty when no file is set.
//
// Preset keys: the key column holds the key as the preset file spells it,
// before the record index; nullptr means the key is the field's own name.
// The key of a colour field is the stem of its three keys, each followed by
// "Red", "Green" or "Blue". QV_NOPRESET fields have no key in the presets of
// older versions: presets keep them under keys of their own form (see
// settings_files/PresetFilterKeys.h), except the reserved fields and the crop
// switches of old presets, whose keys the preset reader only reads.
// QV_NOCOPY marks the reserved fields that a settings copy leaves at their
// defaults.

#include "model/FieldTable.h"

#include <QImage>
#include <QString>

#include <memory>

// clang-format off
#define QV_FIELDS_FilterObject(F) \
    /* Identity: "Video" or "Audio", and the filter's stored name */ \
    F(QString, filterKind, {}, QV_NONE, "Filter_filterKind") \
    F(QString, filterType, {}, QV_NONE, "Filter_filterType") \
    /* Cropping */ \
    F(bool, CropAutoDetect, false, QV_NOCOPY|QV_NOPRESET, nullptr) \
    F(bool, CropAutoto196, false, QV_NOCOPY|QV_NOPRESET, "Filter_CropAutoto196") \
    F(bool, CropAutoto43, false, QV_NOCOPY|QV_NOPRESET, "Filter_CropAutoto43") \
    F(int, CropBottom, 0, QV_NONE, "Filter_Cropbottom") \
    F(bool, CropCustom, false, QV_NOCOPY, "Filter_CropCustom") \
    F(bool, CropKeepAspectRatio, false, QV_NOCOPY|QV_NOPRESET, nullptr) \
    F(int, CropLeft, 0, QV_NONE, "Filter_Cropleft") \
    F(bool, CropRescaleResolution, false, QV_NONE, "Filter_CropRescaleResolution") \
    F(int, CropRight, 0, QV_NONE, "Filter_Cropright") \
    F(int, CropTop, 0, QV_NONE, "Filter_Croptop") \
    F(int, CropAutoDetectType, 0, QV_NOCOPY|QV_NOPRESET, nullptr) \
    F(int, CropSquareType, 0, QV_NONE, "Filter_CropTypeDetect") \
    F(int, CropMode, 4, QV_NONE, "Filter_CropMode") \
    F(int, CropModulus, 16, QV_NONE, "Filter_CropModulus") \
    F(int, CropModeReset, 0, QV_NONE, "Filter_CropModeReset") \
    F(int, CropModeThreshold, 0, QV_NONE, "Filter_CropModeThreshold") \
    /* Padding */ \
    F(bool, PadAutoto196, false, QV_NONE, "Filter_PadAutoto196") \
    F(bool, PadAutoto43, false, QV_NONE, "Filter_PadAutoto43") \
    F(int, PadBottom, 0, QV_NONE, "Filter_Padbottom") \
    F(bool, PadCustom, false, QV_NONE, "Filter_PadCustom") \
    F(bool, PadKeepAspectRatio, false, QV_NONE, "Filter_PadKeepAspectRatio") \
    F(int, PadLeft, 0, QV_NONE, "Filter_Padleft") \
    F(bool, PadRescaleResolution, false, QV_NONE, "Filter_PadRescaleResolution") \
    F(int, PadRight, 0, QV_NONE, "Filter_Padright") \
    F(int, PadTop, 0, QV_NONE, "Filter_Padtop") \
    F(QColor, PadBorderColor, QColor(0, 0, 0), QV_NOPRESET, nullptr) \
    /* Pad Frames */ \
    F(int, tPadStartFrames, 0, QV_NONE, "tpadstartframes") \
    F(int, tPadEndFrames, 0, QV_NONE, "tpadendframes") \
    F(int, tPadKindFramesEnd, 0, QV_NONE, "tpadkindframesend") \
    F(int, tPadKindFramesStart, 0, QV_NONE, "tpadkindframesstart") \
    /* Rotate */ \
    F(int, RotateAngle, 0, QV_NONE, "FilterRotateAngle") \
    F(bool, RotateBilinearInterpolation, false, QV_NONE, "FilterRotateBilinearInterpolation") \
    F(bool, RotateFlipHorizontal, false, QV_NONE, "FilterRotateFlipHorizontal") \
    F(bool, RotateFlipVertical, false, QV_NONE, "FilterRotateFlipVertical") \
    F(int, RotateTurn, 0, QV_NONE, "FilterRotateTurn") \
    /* Set DAR, Set SAR, Set PTS */ \
    F(QString, SetPTSValue, {}, QV_NONE, "FilterSetPTSValue") \
    F(QString, SetDAR, {}, QV_NONE, nullptr) \
    F(QString, SetSAR, {}, QV_NONE, nullptr) \
    /* Time Cutter */ \
    F(QString, CutTimerEnd, {}, QV_NONE, nullptr) \
    F(QString, CutTimerStart, {}, QV_NONE, nullptr) \
    /* Video Stabilization */ \
    F(int, VidStabAccuracy, 0, QV_NONE, nullptr) \
    F(int, VidStabCrop, 0, QV_NONE, nullptr) \
    F(int, VidStabInterpol, 0, QV_NONE, nullptr) \
    F(bool, VidStabInvert, false, QV_NONE, nullptr) \
    F(int, VidStabMaxangle, 0, QV_NONE, nullptr) \
    F(int, VidStabMaxshift, 0, QV_NONE, nullptr) \
    F(int, VidStabMincontrast, 0, QV_NONE, nullptr) \
    F(int, VidStabOptalgo, 0, QV_NONE, nullptr) \
    F(int, VidStabOptZoom, 0, QV_NONE, nullptr) \
    F(bool, VidStabRelative, false, QV_NONE, nullptr) \
    F(int, VidStabShakiness, 0, QV_NONE, nullptr) \
    F(int, VidStabSmoothing, 0, QV_NONE, nullptr) \
    F(int, VidStabStepsize, 0, QV_NONE, nullptr) \
    F(int, VidStabTripod, 0, QV_NONE, nullptr) \
    F(bool, VidStabVirtualTripod, false, QV_NONE, nullptr) \
    F(int, VidStabZoom, 0, QV_NONE, nullptr) \
    F(int, VidStabZoomspeed, 0, QV_NONE, nullptr) \
    /* Deshake */ \
    F(int, DeShakeBlockSize, 0, QV_NOPRESET, nullptr) \
    F(int, DeShakeContrast, 0, QV_NOPRESET, nullptr) \
    F(int, DeShakeEdge, 0, QV_NOPRESET, nullptr) \
    F(QString, DeShakeHeight, {}, QV_NOPRESET, nullptr) \
    F(QString, DeShakeLeft, {}, QV_NOPRESET, nullptr) \
    F(int, DeShakeSearch, 0, QV_NOPRESET, nullptr) \
    F(QString, DeShakeTop, {}, QV_NOPRESET, nullptr) \
    F(QString, DeShakeWidth, {}, QV_NOPRESET, nullptr) \
    /* Scale */ \
    F(int, ScaleforceOriginalAspectRatio, 0, QV_NONE, "FilterScaleforceOriginalAspectRatio") \
    F(int, ScaleHeight, 0, QV_NONE, "FilterscaleHeight") \
    F(int, ScaleInColorMatrix, 0, QV_NONE, "FilterScaleInColorMatrix") \
    F(int, ScaleInRange, 0, QV_NONE, "FilterScaleInRange") \
    F(int, ScaleInterlacingMode, 0, QV_NONE, "FilterScaleInterlacingMode") \
    F(bool, ScaleKeepAspectRatio, false, QV_NONE, "FilterScaleKeepAspectRatio") \
    F(int, ScaleOutColorMatrix, 0, QV_NONE, "FilterScaleOutColorMatrix") \
    F(int, ScaleOutRange, 0, QV_NONE, "FilterScaleOutRange") \
    F(int, ScaleWidth, 0, QV_NONE, "FilterscaleWidth") \
    F(int, ScalePreset, 0, QV_NOPRESET, nullptr) \
    /* HQ magnification/scaling */ \
    F(int, hqxScale, 0, QV_NONE, nullptr) \
    /* Zscale */ \
    F(int, ZscaleChromal, 0, QV_NONE, nullptr) \
    F(int, ZscaleChromalin, 0, QV_NONE, nullptr) \
    F(int, ZscaleDither, 0, QV_NONE, nullptr) \
    F(int, ZscaleFilter, 0, QV_NONE, nullptr) \
    F(int, ZscaleHeight, 0, QV_NONE, nullptr) \
    F(int, ZscaleMatrix, 0, QV_NONE, nullptr) \
    F(int, ZscaleMatrixIn, 0, QV_NONE, nullptr) \
    F(int, ZscalePrimaries, 0, QV_NONE, nullptr) \
    F(int, ZscalePrimariesIn, 0, QV_NONE, nullptr) \
    F(int, ZscaleRange, 0, QV_NONE, nullptr) \
    F(int, ZscaleRangeIn, 0, QV_NONE, nullptr) \
    F(int, ZscaleTransfer, 0, QV_NONE, nullptr) \
    F(int, ZscaleTransferIn, 0, QV_NONE, nullptr) \
    F(int, ZscaleWidth, 0, QV_NONE, nullptr) \
    /* Overlay */ \
    F(QString, WatermarkFile, {}, QV_NONE, "FilterWatermarkFile") \
    F(QString, WatermarkFileDisplay, {}, QV_NONE, "FilterWatermarkFileDisplay") \
    F(int, WatermarkPosition, 0, QV_NONE, "FilterwatermarkPosition") \
    F(QString, watermarkXOffset, QStringLiteral("10"), QV_NONE, "FilterwatermarkXOffset") \
    F(QString, watermarkYOffset, QStringLiteral("10"), QV_NONE, "FilterwatermarkYOffset") \
    F(bool, WatermarkRescale, false, QV_NONE, nullptr) \
    F(QString, WatermarkScaleX, {}, QV_NONE, "FilterwatermarkScaleX") \
    F(QString, WatermarkScaleY, {}, QV_NONE, "FilterwatermarkScaleY") \
    F(int, watermarkTransparency, 0, QV_NONE, "FilterwatermarkTransparency") \
    F(bool, WatermarkLoop, false, QV_NOPRESET, nullptr) \
    F(bool, WatermarkKeepAspectRatio, false, QV_NONE, nullptr) \
    /* Adjust Volume */ \
    F(int, Volume, 0, QV_NONE, "FilterVolume") \
    F(bool, VolumeClipping, false, QV_NONE, nullptr) \
    /* Audio Fade-In Fade-Out */ \
    F(double, AudioFadeIn, 0.0, QV_NONE, "FilterAudiofadeIn") \
    F(double, AudioFadeOut, 0.0, QV_NONE, "FilterAudiofadeOut") \
    /* Audio Delay */ \
    F(QString, ADelayCh1, {}, QV_NONE, nullptr) \
    F(QString, ADelayCh2, {}, QV_NONE, nullptr) \
    F(QString, ADelayCh3, {}, QV_NONE, nullptr) \
    F(QString, ADelayCh4, {}, QV_NONE, nullptr) \
    F(QString, ADelayCh5, {}, QV_NONE, nullptr) \
    F(QString, ADelayCh6, {}, QV_NONE, nullptr) \
    F(QString, ADelayCh7, {}, QV_NONE, nullptr) \
    F(bool, ADelayAll, false, QV_NONE, nullptr) \
    /* Declick */ \
    F(int, ADeclickWindow, 55, QV_NOPRESET, nullptr) \
    F(int, ADeclickArorder, 2, QV_NOPRESET, nullptr) \
    F(int, ADeclickBurst, 2, QV_NOPRESET, nullptr) \
    F(int, ADeclickOverlap, 75, QV_NOPRESET, nullptr) \
    F(int, ADeclickThreshold, 2, QV_NOPRESET, nullptr) \
    /* Exciter */ \
    F(int, aExciterAmount, 1, QV_NOPRESET, nullptr) \
    F(int, aExciterBlend, 0, QV_NOPRESET, nullptr) \
    F(int, aExciterCeil, 1000, QV_NOPRESET, nullptr) \
    F(int, aExciterDrive, 85, QV_NOPRESET, nullptr) \
    F(int, aExciterFreq, 750, QV_NOPRESET, nullptr) \
    F(int, aExciterLevelin, 1, QV_NOPRESET, nullptr) \
    F(int, aExciterLevelOut, 1, QV_NOPRESET, nullptr) \
    /* Audio Merge */ \
    F(int, AMerge0, 0, QV_NOPRESET, nullptr) \
    F(int, AMerge1, 0, QV_NOPRESET, nullptr) \
    F(int, AMerge2, 0, QV_NOPRESET, nullptr) \
    F(int, Amerge3, 0, QV_NOPRESET, nullptr) \
    F(int, Amerge4, 0, QV_NOPRESET, nullptr) \
    F(int, Amerge5, 0, QV_NOPRESET, nullptr) \
    F(int, Amerge6, 0, QV_NOPRESET, nullptr) \
    F(int, Amerge7, 0, QV_NOPRESET, nullptr) \
    F(QString, AMergeExtFile0, {}, QV_NOPRESET, nullptr) \
    F(QString, AMergeExtFile1, {}, QV_NOPRESET, nullptr) \
    F(QString, AMergeExtFile2, {}, QV_NOPRESET, nullptr) \
    F(QString, AMergeExtFile3, {}, QV_NOPRESET, nullptr) \
    F(QString, AMergeExtFile4, {}, QV_NOPRESET, nullptr) \
    F(QString, AMergeExtFile5, {}, QV_NOPRESET, nullptr) \
    F(QString, AMergeExtFile6, {}, QV_NOPRESET, nullptr) \
    F(QString, AMergeExtFile7, {}, QV_NOPRESET, nullptr) \
    F(int, AmergeLayOut, 0, QV_NOPRESET, nullptr) \
    F(int, AmergeLayOut2, 0, QV_NOPRESET, nullptr) \
    F(int, AmergeMode, 0, QV_NOPRESET, nullptr) \
    F(QString, AmergeStr0, {}, QV_NOPRESET, nullptr) \
    F(QString, AmergeStr1, {}, QV_NOPRESET, nullptr) \
    F(QString, AmergeStr2, {}, QV_NOPRESET, nullptr) \
    F(QString, AmergeStr3, {}, QV_NOPRESET, nullptr) \
    F(QString, AmergeStr4, {}, QV_NOPRESET, nullptr) \
    F(QString, AmergeStr5, {}, QV_NOPRESET, nullptr) \
    F(QString, AmergeStr6, {}, QV_NOPRESET, nullptr) \
    F(QString, AmergeStr7, {}, QV_NOPRESET, nullptr) \
    /* Audio Tempo */ \
    F(int, Atempo, 0, QV_NONE, "FilterATempo") \
    /* Audio Reverse */ \
    F(bool, AudioReverse, false, QV_NONE, nullptr) \
    /* Bauer stereo to binaural */ \
    F(int, bs2bFcut, 0, QV_NONE, "Filterbs2bFcut") \
    F(int, bs2bFeed, 0, QV_NONE, "Filterbs2bFeed") \
    F(int, bs2bProfile, 0, QV_NONE, "Filterbs2bProfile") \
    /* Channel Mapping */ \
    F(int, ChannelMappingBL, 0, QV_NOPRESET, nullptr) \
    F(int, ChannelMappingBR, 0, QV_NOPRESET, nullptr) \
    F(int, ChannelMappingFC, 0, QV_NOPRESET, nullptr) \
    F(int, ChannelMappingFL, 0, QV_NOPRESET, nullptr) \
    F(int, ChannelMappingFR, 0, QV_NOPRESET, nullptr) \
    F(int, ChannelMappingLayout, 0, QV_NOPRESET, nullptr) \
    F(int, ChannelMappingMC, 0, QV_NOPRESET, nullptr) \
    F(int, ChannelMappingML, 0, QV_NOPRESET, nullptr) \
    F(int, ChannelMappingMR, 0, QV_NOPRESET, nullptr) \
    /* Dynamic Normalizer */ \
    F(bool, DynaudnormB, false, QV_NONE, "dynaudnormB") \
    F(int, DynaudnormF, 0, QV_NONE, nullptr) \
    F(int, DynaudnormG, 0, QV_NONE, nullptr) \
    F(int, DynaudnormM, 0, QV_NONE, nullptr) \
    F(bool, DynaudnormN, false, QV_NONE, "dynaudnormN") \
    F(int, DynaudnormP, 0, QV_NONE, nullptr) \
    F(int, DynaudnormR, 0, QV_NONE, nullptr) \
    F(int, DynaudnormS, 0, QV_NONE, nullptr) \
    /* Earwax */ \
    F(bool, Earwax, false, QV_NONE, "FilterEarwax") \
    /* EBU R128 */ \
    F(int, EBUR128, 0, QV_NOPRESET, nullptr) \
    /* Loudness Normalization */ \
    F(int, LoudNormTP, 15, QV_NOPRESET, nullptr) \
    F(bool, LoudNormDualMono, false, QV_NOPRESET, nullptr) \
    F(int, LoudNormI, 160, QV_NOPRESET, nullptr) \
    F(bool, LoudNormLinear, true, QV_NOPRESET, nullptr) \
    F(int, LoudNormLRA, 110, QV_NOPRESET, nullptr) \
    F(int, LoudNormMode, 0, QV_NOPRESET, nullptr) \
    /* Resample */ \
    F(QString, AResampleAsync, {}, QV_NONE, nullptr) \
    F(int, AResampleCutoff, 0, QV_NONE, nullptr) \
    F(int, AResampleDitherMethod, 0, QV_NONE, nullptr) \
    F(int, AResampleDitherSamples, 0, QV_NONE, nullptr) \
    F(int, AResampleDitherScale, 0, QV_NONE, nullptr) \
    F(int, AResampleFilterScale, 0, QV_NONE, nullptr) \
    F(int, AResampleFilterType, 0, QV_NONE, nullptr) \
    F(bool, AResampleLinInterpolation, false, QV_NONE, nullptr) \
    F(int, AResamplePhaseShift, 0, QV_NONE, nullptr) \
    F(bool, AResamplerRematrixMaxval, false, QV_NONE, nullptr) \
    /* Set Audio PTS */ \
    F(QString, aSetPTSValue, {}, QV_NONE, "FilteraSetPTSValue") \
    /* Background Blur */ \
    F(int, BlurBackgroundBlurStrength, 0, QV_NOPRESET, nullptr) \
    F(int, BlurBackgroundOrientation, 0, QV_NOPRESET, nullptr) \
    /* Boxblur */ \
    F(int, BoxBlurAlphaPower, 0, QV_NONE, "FilterboxBlurAlphaPower") \
    F(int, BoxBlurAlphaRadius, 0, QV_NONE, "FilterboxBlurAlphaRadius") \
    F(int, BoxBlurChromaPower, 0, QV_NONE, "FilterboxBlurChromaPower") \
    F(int, BoxBlurChromaRadius, 0, QV_NONE, "FilterboxBlurChromaRadius") \
    F(int, BoxBlurLumaPower, 0, QV_NONE, "FilterboxBlurLumaPower") \
    F(int, BoxBlurLumaRadius, 0, QV_NONE, "FilterboxBlurLumaRadius") \
    /* Smart Blur */ \
    F(int, SmartblurChromaRadius, 0, QV_NONE, "FilterSmartBlurChromaRadius") \
    F(int, SmartblurChromaStrength, 0, QV_NONE, "FilterSmartBlurChromaStrength") \
    F(int, SmartblurChromaThreshold, 0, QV_NONE, "FilterSmartBlurChromaThreshold") \
    F(int, SmartblurLumaRadius, 0, QV_NONE, "FilterSmartBlurLumaRadius") \
    F(int, SmartblurLumaStrength, 0, QV_NONE, "FilterSmartBlurLumaStrength") \
    F(int, SmartblurLumaThreshold, 0, QV_NONE, "FilterSmartBlurLumaThreshold") \
    /* (Un)Sharpen */ \
    F(int, UnsharpenChromaAmount, 0, QV_NONE, "FilterUnsharpenChromaAmount") \
    F(int, UnsharpenChromamsizex, 0, QV_NONE, "FilterUnsharpenChromamsizex") \
    F(int, UnsharpenChromamsizey, 0, QV_NONE, "FilterUnsharpenChromamsizey") \
    F(int, UnsharpenLumaAmount, 0, QV_NONE, "FilterUnsharpenLumaAmount") \
    F(int, Unsharpenlumamsizex, 0, QV_NONE, "FilterUnsharpenlumamsizex") \
    F(int, Unsharpenlumamsizey, 0, QV_NONE, "FilterUnsharpenlumamsizey") \
    /* Color Balance */ \
    F(int, ColorBalanceBH, 0, QV_NONE, "FilterColorBalanceBH") \
    F(int, ColorBalanceBM, 0, QV_NONE, "FilterColorBalanceBM") \
    F(int, ColorBalanceBS, 0, QV_NONE, "FilterColorBalanceBS") \
    F(int, ColorBalanceGH, 0, QV_NONE, "FilterColorBalanceGH") \
    F(int, ColorBalanceGM, 0, QV_NONE, "FilterColorBalanceGM") \
    F(int, ColorBalanceGS, 0, QV_NONE, "FilterColorBalanceGS") \
    F(int, ColorBalanceRH, 0, QV_NONE, "FilterColorBalanceRH") \
    F(int, ColorBalanceRM, 0, QV_NONE, "FilterColorBalanceRM") \
    F(int, ColorBalanceRS, 0, QV_NONE, "FilterColorBalanceRS") \
    /* Color Curves */ \
    F(QString, CurvesASVFile, {}, QV_NONE, "FilterCurvesASVFile") \
    F(QString, CurvesASVFileDisplay, {}, QV_NOPRESET, nullptr) \
    F(int, CurvesPreset, 0, QV_NONE, "FilterCurvesPreset") \
    /* Color EQ Adjustment */ \
    F(int, EQSaturation, 0, QV_NONE, "FilterEQSaturation") \
    F(int, EQBrightness, 0, QV_NONE, "FilterEQBrightness") \
    F(int, EQContrast, 0, QV_NONE, "FilterEQContrast") \
    F(int, EQGamma, 0, QV_NONE, "FilterEQGamma") \
    /* Color Histogram EQ */ \
    F(int, HisteqAntibanding, 0, QV_NONE, "FilterHisteqAntibanding") \
    F(int, HisteqIntensity, 0, QV_NONE, "FilterHisteqIntensity") \
    F(int, HisteqStrength, 0, QV_NONE, "FilterHisteqStrength") \
    /* Color Space */ \
    F(int, ColorSpaceDither, 0, QV_NOPRESET, nullptr) \
    F(bool, ColorSpaceFast, false, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceInAll, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceInPrimaries, 0, QV_NOPRESET, nullptr) \
    F(int, ColorspaceInputColorSpace, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceInputtransfer, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceInRange, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceOutAll, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceOutFormat, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceOutPrimaries, 0, QV_NOPRESET, nullptr) \
    F(int, ColorspaceOutputColorSpace, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceoutputtransfer, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceOutRange, 0, QV_NOPRESET, nullptr) \
    F(int, ColorSpaceWPadapt, 0, QV_NOPRESET, nullptr) \
    /* Convert Color Matrix */ \
    F(int, ColorMatrixDestination, 0, QV_NONE, "FilterColorMatrixDestination") \
    F(int, ColorMatrixSource, 0, QV_NONE, "FilterColorMatrixSource") \
    /* LUT 3D */ \
    F(QString, LUT3DFile, {}, QV_NONE, nullptr) \
    F(int, LUT3DMode, 0, QV_NONE, nullptr) \
    /* Normalize */ \
    F(int, NormalizeSmoothing, 0, QV_NOPRESET, nullptr) \
    F(int, NormalizeRatio, 100, QV_NOPRESET, nullptr) \
    F(int, NormalizeStrength, 100, QV_NOPRESET, nullptr) \
    /* Tonemap */ \
    F(int, TonemapDesaturation, 0, QV_NONE, nullptr) \
    F(int, TonemapPeak, 0, QV_NONE, nullptr) \
    F(int, TonemapTune, 0, QV_NONE, nullptr) \
    F(int, TonemapType, 0, QV_NONE, nullptr) \
    /* Vibrance */ \
    F(int, vibranceIntencity, 0, QV_NOPRESET, nullptr) \
    F(int, vibrancerbal, 0, QV_NOPRESET, nullptr) \
    F(int, vibrancebbal, 0, QV_NOPRESET, nullptr) \
    F(int, vibrancegbal, 0, QV_NOPRESET, nullptr) \
    F(bool, VibranceAlternate, false, QV_NOPRESET, nullptr) \
    /* Pixel Format */ \
    F(QString, FormatPixelFormat, {}, QV_NONE, nullptr) \
    /* Draw Text */ \
    F(int, DrawTextAlpha, 0, QV_NONE, "filterdrawTextAlpha") \
    F(bool, DrawTextBox, false, QV_NONE, "filterdrawTextBox") \
    F(int, DrawTextBoxBorderW, 0, QV_NONE, "FilterDrawTextBoxBorderW") \
    F(QColor, DrawTextBoxColor, QColor(0, 0, 0), QV_NONE, "filterdrawTextBoxColor") \
    F(QColor, DrawTextColor, QColor(0, 0, 0), QV_NONE, "filterdrawTextColor") \
    F(QString, DrawTextFont, {}, QV_NONE, "filterdrawTextFont") \
    F(QString, DrawTextPosX, {}, QV_NONE, "filterdrawTextPosX") \
    F(QString, DrawTextPosY, {}, QV_NONE, "filterdrawTextPosY") \
    F(QColor, DrawTextShadowColor, QColor(0, 0, 0), QV_NONE, "filterdrawTextShadowcolor") \
    F(int, DrawTextShadowX, 0, QV_NONE, "filterdrawTextShadowX") \
    F(int, DrawTextShadowY, 0, QV_NONE, "filterdrawTextShadowY") \
    F(QString, DrawTextSize, {}, QV_NONE, "filterdrawTextSize") \
    F(QString, DrawTextText, {}, QV_NONE, "filterDrawTextText") \
    F(int, DrawTextsetText, 0, QV_NONE, "FilterDrawTextSetText") \
    F(int, DrawTextPosXSet, 0, QV_NONE, "FilterDrawTextPosXSet") \
    F(int, DrawTextPosYSet, 0, QV_NONE, "FilterDrawTextPosYSet") \
    F(int, DrawTextScrollSpeed, 50, QV_NOPRESET, nullptr) \
    F(bool, DrawTextScrolling, false, QV_NOPRESET, nullptr) \
    /* Render Timecode */ \
    F(QString, RenderTimecodeFontSize, {}, QV_NONE, "FilterRenderTimecodeFontSize") \
    F(int, RenderTimecodePos, 0, QV_NONE, "FilterRenderTimecodePos") \
    F(QString, RenderTimeCodeStart, {}, QV_NONE, "FilterRenderTimeCodeStart") \
    F(int, RenderTimecodeType, 0, QV_NONE, "FilterRenderTimecodeType") \
    F(int, RenderTimecodeOpacity, 0, QV_NONE, nullptr) \
    F(bool, RenderTimecodeReal, false, QV_NONE, nullptr) \
    F(bool, RenderTimecodeFrameType, false, QV_NONE, nullptr) \
    F(bool, RenderTimecodeFrameNumber, false, QV_NONE, nullptr) \
    F(bool, RenderTimecodeCustom, false, QV_NONE, nullptr) \
    /* Edge Detect */ \
    F(int, EdgeDetectHigh, 0, QV_NONE, "filteredgeDetectHigh") \
    F(int, EdgeDetectLow, 0, QV_NONE, "filteredgeDetectLow") \
    F(int, EdgeDetectMode, 0, QV_NONE, "filteredgeDetectmode") \
    /* Gradfun */ \
    F(int, GradfunRadius, 0, QV_NONE, nullptr) \
    F(int, GradfunStrength, 0, QV_NONE, nullptr) \
    /* Video Fade-In/Out */ \
    F(int, FadeAlpha, 0, QV_NONE, "FilterFadeAlpha") \
    F(double, FadeIn, 0.0, QV_NONE, "FilterfadeIn") \
    F(double, FadeOut, 0.0, QV_NONE, "FilterfadeOut") \
    /* Video Reverse */ \
    F(bool, VideoReverse, false, QV_NONE, nullptr) \
    /* Vignette */ \
    F(int, VignetteAngle, 0, QV_NONE, "FilterVignetteAngle") \
    F(int, VignetteAspect, 0, QV_NONE, "FilterVignetteAspect") \
    F(bool, VignetteDither, false, QV_NONE, "FilterVignetteDither") \
    F(int, VignetteEval, 0, QV_NONE, "FilterVignetteEval") \
    F(int, VignetteMode, 0, QV_NONE, "FilterVignetteMode") \
    /* Colour adjustments ("ImageFX") */ \
    F(int, ImageFXBrightness, 100, QV_NONE, nullptr) \
    F(double, ImageFXContrast, 100.0, QV_NONE, nullptr) \
    F(int, ImageFXNoise, 0, QV_NONE, nullptr) \
    F(int, ImageFXRotate, 100, QV_NONE, nullptr) \
    F(int, ImageFXSaturation, 100, QV_NONE, nullptr) \
    F(int, ImageFXShadows, 100, QV_NONE, nullptr) \
    F(int, ImageFXTemperatur, 6500, QV_NONE, nullptr) \
    F(int, ImageFXUnsharp, 150, QV_NONE, nullptr) \
    F(int, ImageFXVibrance, 200, QV_NONE, nullptr) \
    F(int, ImageFXVignette, 100, QV_NONE, nullptr) \
    F(bool, ImageFXVignetteFlicker, false, QV_NONE, nullptr) \
    F(int, ImageFXBlack, 100, QV_NONE, nullptr) \
    F(int, ImageFXBrightness1, 100, QV_NOCOPY|QV_NOPRESET, nullptr) \
    F(int, ImageFXColorLevelB, 100, QV_NONE, nullptr) \
    F(int, ImageFXColorLevelG, 100, QV_NONE, nullptr) \
    F(int, ImageFXColorLevelR, 100, QV_NONE, nullptr) \
    F(QString, ImageFXColorLUT, QStringLiteral("Disable"), QV_NONE, nullptr) \
    F(int, ImageFXColorSpaceIn, 0, QV_NONE, nullptr) \
    F(int, ImageFXColorSpaceOut, 0, QV_NONE, nullptr) \
    F(int, ImageFXGamma, 100, QV_NONE, nullptr) \
    F(int, ImageFXWhite, 100, QV_NONE, nullptr) \
    /* Bob Weaver Deinterlacing */ \
    F(int, bwdifdeint, 0, QV_NOPRESET, nullptr) \
    F(int, bwdifMode, 0, QV_NOPRESET, nullptr) \
    F(int, bwdifParity, 0, QV_NOPRESET, nullptr) \
    /* Deinterlace Neural Network */ \
    F(int, NnediDeint, 0, QV_NONE, nullptr) \
    F(int, NnediEtype, 0, QV_NONE, nullptr) \
    F(int, NnediField, 0, QV_NONE, nullptr) \
    F(int, NnediNNS, 0, QV_NONE, nullptr) \
    F(int, NnediNsize, 0, QV_NONE, nullptr) \
    F(int, NnediPscrn, 0, QV_NONE, nullptr) \
    F(int, NnediQual, 0, QV_NONE, nullptr) \
    F(QString, NnediWeightsFile, {}, QV_NONE, nullptr) \
    /* Dejudder */ \
    F(int, Dejudder, 0, QV_NONE, "FilterDejudder") \
    /* Detelecine */ \
    F(int, DeTelecineStartFrame, 0, QV_NOPRESET, nullptr) \
    F(int, DeTelecineFirstField, 0, QV_NOPRESET, nullptr) \
    F(QString, DeTelecinePatern, {}, QV_NOPRESET, nullptr) \
    /* (De)interleave Fields */ \
    F(int, ILAlpha_mode, 0, QV_NONE, "Filterilalpha_mode") \
    F(bool, ILAlpha_swap, false, QV_NONE, "FilterILalpha_swap") \
    F(int, ILChroma_mode, 0, QV_NONE, "Filterilchroma_mode") \
    F(bool, ILChroma_swap, false, QV_NONE, "FilterILchroma_swap") \
    F(int, ILluma_mode, 0, QV_NONE, "Filterilluma_mode") \
    F(bool, ILluma_swap, false, QV_NONE, "FilterILluma_swap") \
    /* Extract Field */ \
    F(int, Field, 0, QV_NOPRESET, nullptr) \
    /* Fieldorder */ \
    F(int, FieldOrder, 0, QV_NONE, "FilterFieldOrder") \
    /* Kernel Deinterlacing */ \
    F(bool, Kerndeintmap, false, QV_NONE, "Filterkerndeintmap") \
    F(bool, Kerndeintorder, false, QV_NONE, "FilterKerndeintorder") \
    F(bool, Kerndeintsharp, false, QV_NONE, "FilterKerndeintsharp") \
    F(int, Kerndeintthres, 0, QV_NONE, "FilterKerndeintthres") \
    F(bool, Kerndeinttwosharp, false, QV_NONE, "FilterKerndeinttwosharp") \
    /* Motion-compensation Deinterlacing */ \
    F(int, MCDeintMode, 0, QV_NONE, "FilterMCDeintMode") \
    F(int, MCDeintParity, 0, QV_NONE, "FilterMCDeintparity") \
    F(int, MCDeintQP, 0, QV_NONE, "FilterMCDeintQP") \
    /* Temporal Field Interlacing */ \
    F(bool, TInterlacedLowPass, false, QV_NONE, "FilterTInterlacedLowPass") \
    F(int, TInterlacedMode, 0, QV_NONE, "FilterTInterlacedMode") \
    /* Telecine */ \
    F(int, TelecineCombdbg, 0, QV_NONE, "FiltertelecineCombdbg") \
    F(int, TelecineCombMatch, 0, QV_NONE, "FiltertelecineCombMatch") \
    F(bool, TelecineDecimate, false, QV_NONE, "FilterTelecineDecimate") \
    F(int, TelecineField, 0, QV_NONE, "FiltertelecineField") \
    F(int, TelecineMode, 0, QV_NONE, "FiltertelecineMode") \
    F(int, TelecineOrder, 0, QV_NONE, "FilterTelecineOrder") \
    /* W3F Deinterlacing Filter */ \
    F(int, w3fdifDeint, 0, QV_NONE, "FilterW3fdifDeint") \
    F(int, w3fdifFilter, 0, QV_NONE, "FilterW3fdifFilter") \
    /* Yadif */ \
    F(int, YadifAuto, 0, QV_NONE, "FilteryadifAuto") \
    F(int, YadifMode, 0, QV_NONE, "FilteryadifMode") \
    F(int, Yadifparity, 0, QV_NONE, "Filteryadifparity") \
    /* 3D Denoise */ \
    F(int, hqdn3dChromaSpatial, 0, QV_NONE, "Filterhqdn3dChromaSpatial") \
    F(int, hqdn3dchromatmp, 0, QV_NONE, "Filterhqdn3dchromatmp") \
    F(int, hqdn3dLumaSpatial, 0, QV_NONE, "Filterhqdn3dLumaSpatial") \
    F(int, hqdn3dLumatmp, 0, QV_NONE, "Filterhqdn3dLumatmp") \
    /* Ad.Temp.Averaging Denoiser */ \
    F(int, atadenoiseA1, 0, QV_NONE, nullptr) \
    F(int, atadenoiseA2, 0, QV_NONE, nullptr) \
    F(int, atadenoiseA3, 0, QV_NONE, nullptr) \
    F(int, atadenoiseB1, 0, QV_NONE, nullptr) \
    F(int, atadenoiseB2, 0, QV_NONE, nullptr) \
    F(int, atadenoiseB3, 0, QV_NONE, nullptr) \
    F(int, atadenoiseS, 0, QV_NONE, nullptr) \
    /* Block-Matching Denoiser */ \
    F(int, bm3dBlock, 4, QV_NOPRESET, nullptr) \
    F(int, bm3dBstep, 4, QV_NOPRESET, nullptr) \
    F(int, bm3dEstim, 0, QV_NOPRESET, nullptr) \
    F(int, bm3dGroup, 1, QV_NOPRESET, nullptr) \
    F(int, bm3dHdthr, 1, QV_NOPRESET, nullptr) \
    F(int, bm3dMstep, 1, QV_NOPRESET, nullptr) \
    F(int, bm3dRange, 9, QV_NOPRESET, nullptr) \
    F(bool, bm3dRef, false, QV_NOPRESET, nullptr) \
    F(int, bm3dSigma, 1, QV_NOPRESET, nullptr) \
    F(int, bm3dThmse, 1, QV_NOPRESET, nullptr) \
    /* Denoise Frames (2D DCT) */ \
    F(int, dctdnoizOverlap, 0, QV_NONE, "FilterdctdnoizOverlap") \
    F(int, dctdnoizSigma, 0, QV_NONE, "FilterdctdnoizSigma") \
    /* Denoise NL Means */ \
    F(int, NLMeansDenoising, 1, QV_NOPRESET, nullptr) \
    F(int, NLMeansPatchsize, 7, QV_NOPRESET, nullptr) \
    F(int, NLMeansResearchsize, 15, QV_NOPRESET, nullptr) \
    /* Remove Grain */ \
    F(int, removegrainMode1, 0, QV_NOPRESET, nullptr) \
    F(int, removegrainMode2, 0, QV_NOPRESET, nullptr) \
    F(int, removegrainMode3, 0, QV_NOPRESET, nullptr) \
    F(int, removegrainMode4, 0, QV_NOPRESET, nullptr) \
    /* Overcompl.Wavelet Denoiser */ \
    F(int, OwDenoiseChromaStrength, 0, QV_NONE, "FilterowDenoiseChromeStrength") \
    F(int, OwDenoiseDepth, 0, QV_NONE, "FilterOwDenoiseDepth") \
    F(int, OwDenoiseLumaStrength, 0, QV_NONE, "FilterowDenoiseLumaStrength") \
    /* Vaguedenoiser */ \
    F(int, VaguedenoiserThreshold, 0, QV_NONE, nullptr) \
    F(int, VaguedenoiserMethode, 0, QV_NONE, nullptr) \
    F(int, VaguedenoiserNsteps, 0, QV_NONE, nullptr) \
    F(int, VaguedenoiserPercent, 0, QV_NONE, nullptr) \
    F(int, VaguedenoiserPlanes, 0, QV_NONE, nullptr) \
    /* Blackframe Detection */ \
    F(int, blackdetectMode, 0, QV_NOPRESET, nullptr) \
    /* Decimate */ \
    F(bool, decimatechroma, false, QV_NONE, nullptr) \
    F(int, decimatecycle, 0, QV_NONE, nullptr) \
    F(int, decimatedupthresh, 0, QV_NONE, nullptr) \
    F(int, decimatescthresh, 0, QV_NONE, nullptr) \
    /* Framestep */ \
    F(QString, FramestepStep, {}, QV_NONE, nullptr) \
    /* Frame Rate (by Interpolating) */ \
    F(QString, FramerateFPS, {}, QV_NONE, nullptr) \
    F(int, FramerateInterpEnd, 0, QV_NONE, nullptr) \
    F(int, FramerateInterpStart, 0, QV_NONE, nullptr) \
    F(int, FramerateScene, 0, QV_NONE, nullptr) \
    F(bool, FramerateSceneChange, false, QV_NONE, nullptr) \
    /* Frame Rate Motion Interpolation */ \
    F(bool, minterpolatevsmbc, false, QV_NOPRESET, nullptr) \
    F(QString, minterpolateFPS, {}, QV_NOPRESET, nullptr) \
    F(int, minterpolatembsize, 0, QV_NOPRESET, nullptr) \
    F(int, minterpolatemcmode, 0, QV_NOPRESET, nullptr) \
    F(int, minterpolatememe, 0, QV_NOPRESET, nullptr) \
    F(int, minterpolatememode, 0, QV_NOPRESET, nullptr) \
    F(int, minterpolatemimode, 0, QV_NOPRESET, nullptr) \
    F(int, minterpolatescd, 0, QV_NOPRESET, nullptr) \
    F(int, minterpolatescdthreshold, 0, QV_NOPRESET, nullptr) \
    F(int, minterpolatesearchparam, 0, QV_NOPRESET, nullptr) \
    /* MPDecimate */ \
    F(int, mpdecimateFrac, 33, QV_NOPRESET, nullptr) \
    F(int, mpdecimateHi, 768, QV_NOPRESET, nullptr) \
    F(int, mpdecimateLo, 320, QV_NOPRESET, nullptr) \
    F(int, mpdecimateMax, 0, QV_NOPRESET, nullptr) \
    F(bool, mpdecimatePTS, true, QV_NOPRESET, nullptr) \
    /* Convert Stereo 3D */ \
    F(int, Stereo3dInputFormat, 0, QV_NONE, "Filterstereo3dInputFormat") \
    F(int, Stereo3dOutputFormat, 0, QV_NONE, "Filterstereo3dOutputFormat") \
    /* Convert 360 Video */ \
    F(bool, v360Alphamask, false, QV_NOPRESET, nullptr) \
    F(bool, v360FlipD, false, QV_NOPRESET, nullptr) \
    F(bool, v360FlipH, false, QV_NOPRESET, nullptr) \
    F(bool, v360FlipV, false, QV_NOPRESET, nullptr) \
    F(int, v360Input, 0, QV_NOPRESET, nullptr) \
    F(int, v360Instereo, 0, QV_NOPRESET, nullptr) \
    F(int, v360Interp, 1, QV_NOPRESET, nullptr) \
    F(bool, v360Intrans, false, QV_NOPRESET, nullptr) \
    F(int, v360Output, 0, QV_NOPRESET, nullptr) \
    F(int, v360Outstereo, 0, QV_NOPRESET, nullptr) \
    F(bool, v360Outtrans, false, QV_NOPRESET, nullptr) \
    F(int, v360Pitch, 0, QV_NOPRESET, nullptr) \
    F(int, v360Roll, 0, QV_NOPRESET, nullptr) \
    F(int, v360RoOrder, 0, QV_NOPRESET, nullptr) \
    F(int, v360Yaw, 0, QV_NOPRESET, nullptr) \
    /* FramePack (3D) */ \
    F(int, FramePackFormat, 0, QV_NOPRESET, nullptr) \
    F(QString, FramePackExternalFile, {}, QV_NOPRESET, nullptr) \
    /* Deblock */ \
    F(int, deblockAlphaThreshold, 0, QV_NOPRESET, nullptr) \
    F(int, deblockBetaThreshold, 0, QV_NOPRESET, nullptr) \
    F(int, deblockBlockSize, 0, QV_NOPRESET, nullptr) \
    F(int, deblockDeltaThreshold, 0, QV_NOPRESET, nullptr) \
    F(int, deblockfiltertype, 0, QV_NOPRESET, nullptr) \
    F(int, deblockGammaThreshold, 0, QV_NOPRESET, nullptr) \
    /* Deflicker */ \
    F(int, DeflickerSize, 0, QV_NOPRESET, nullptr) \
    F(int, DeflickerMode, 0, QV_NOPRESET, nullptr) \
    /* Delogo */ \
    F(QString, DelogoLeft, {}, QV_NONE, "FilterDelogoLeft") \
    F(QString, DelogoHeight, {}, QV_NONE, "FilterDelogoHeight") \
    F(bool, DelogoShow, false, QV_NONE, "FilterDelogoShow") \
    F(QString, DelogoTop, {}, QV_NONE, "FilterDelogoTop") \
    F(QString, DelogoWidth, {}, QV_NONE, "FilterDelogoWidth") \
    /* Enhanced LBG */ \
    F(int, elbgLength, 0, QV_NONE, "FilterelbgLength") \
    F(int, elbgSeed, 0, QV_NONE, "FilterelbgSeed") \
    F(int, elbgSteps, 0, QV_NONE, "FilterelbgSteps")
// clang-format on

// Value codes and meanings, by group:
//   Identity: "Video" or "Audio", and the filter's stored name
//     filterKind: "Video" for every video filter type (the colour adjustments included) and "Audio" for every audio
//         filter type
//     filterType: The filter's stored name (see FilterTypes), compared without regard to case
//   Cropping
//     CropAutoDetect: Reserved; no part of the system sets or reads it
//     CropAutoto196: Switch of the automatic 16:9 crop kept from older presets
//     CropAutoto43: Switch of the automatic 4:3 crop kept from older presets
//     CropBottom: Manual crop: pixels removed at the bottom edge
//     CropCustom: Manual crop switch of older presets
//     CropKeepAspectRatio: Reserved; no editor sets it and it is not stored in presets
//     CropLeft: Manual crop: pixels removed at the left edge
//     CropRescaleResolution: "Re-scale size after cropping"
//     CropRight: Manual crop: pixels removed at the right edge
//     CropTop: Manual crop
//     CropAutoDetectType: Reserved; no part of the system sets or reads it
//     CropSquareType: Square-pixel mode
//     CropModulus: The value 1, 2, 4, 8 or 16 itself (not a list index): the detected crop size is rounded to a
//         multiple of it
//     CropModeReset: Crop detection: reset count of ffmpeg cropdetect (0 to 255)
//     CropModeThreshold: Crop detection: black threshold (limit) of ffmpeg cropdetect (0 to 100; 36 when added)
//   Padding
//     PadAutoto196: "Auto Padding to 16:9 format"
//     PadAutoto43: "Auto Padding to 4:3 format": the same for 4:3
//     PadBottom: Custom padding: pixels added below the picture
//     PadCustom: "Use Custom Padding"
//     PadKeepAspectRatio: "Force to keep Aspect Ratio"
//     PadLeft: Custom padding: pixels added at the left
//     PadRight: Custom padding: pixels added at the right
//     PadTop: Custom padding: pixels added above the picture
//   Pad Frames
//     tPadStartFrames: Frames added before the first frame (0 to 100)
//     tPadEndFrames: Frames added after the last frame (0 to 100); no end padding is asked for when 0
//     tPadKindFramesEnd: How the end frames are made: 0 add (new frames), 1 clone (repeat the last frame)
//     tPadKindFramesStart: How the start frames are made: 0 add, 1 clone (repeat the first frame)
//   Rotate
//     RotateAngle: Free rotation in degrees (the editor offers 0, 45, 90, 180 and 270 and accepts a typed number)
//     RotateBilinearInterpolation: "Enable bilinear interpolation" for the free rotation (True when added)
//     RotateFlipHorizontal: Mirror left to right
//     RotateFlipVertical: Mirror top to bottom
//     RotateTurn: 0 none, 1 turn by 90 degrees clockwise (transpose=1), 2 turn by 90 degrees counterclockwise
//         (transpose=2)
//   Set DAR, Set SAR, Set PTS
//     SetPTSValue: Set PTS
//     SetDAR: Set DAR
//     SetSAR: Set SAR: sample aspect ratio ("1:1", "2:1", "3:2", "5:4" offered), passed like SetDAR
//   Time Cutter
//     CutTimerEnd: End of the kept part, in seconds as text
//     CutTimerStart: Start of the kept part, in seconds as text
//   Video Stabilization
//     VidStabAccuracy: Analysis pass: accuracy, 1 to 15
//     VidStabCrop: Borders uncovered by the movement: 0 keep the picture of the previous frame, 1 fill black
//         (crop=black)
//     VidStabInterpol: Interpolation
//     VidStabInvert: "Invert transforms"
//     VidStabMaxangle: Largest rotation allowed, in degrees (-1 to 360; -1 means no limit)
//     VidStabMaxshift: Largest shift allowed, in pixels (-1 to 50; -1 means no limit)
//     VidStabMincontrast: Analysis pass: minimum contrast, 1 to 100
//     VidStabOptalgo: Camera path optimisation: 0 Gaussian low-pass on the camera motion, 1 averaging of the
//         transformations (optalgo=avg)
//     VidStabOptZoom: Optimal zoom: 0 off, 1 optimal static zoom, 2 optimal adaptive zoom; passed only when not 1
//     VidStabRelative: "Consider transforms as relative to previous frame"
//     VidStabShakiness: Analysis pass: shakiness, 1 to 10
//     VidStabSmoothing: Frames used for smoothing, 1 to 50; passed only when not 10
//     VidStabStepsize: Analysis pass: step size, 1 to 50
//     VidStabTripod: Analysis pass: reference frame for tripod mode, 0 to 10 (0 off)
//     VidStabVirtualTripod: "Enable virtual tripod mode" (tripod=1)
//     VidStabZoom: Zoom in percent plus 100 (0 to 200; 100 means no zoom); ffmpeg gets the value minus 100, and only
//         when not 100
//     VidStabZoomspeed: Adaptive zoom speed in hundredths of a percent per frame (0 to 500)
//   Deshake
//     DeShakeBlockSize: Block size for the motion search, 4 to 128 (8 when added)
//     DeShakeContrast: Contrast threshold for blocks, 1 to 255 (125 when added)
//     DeShakeEdge: Fill of blank edges: 0 zeroes, 1 original image, 2 extruded edge value, 3 mirrored edge (3 when
//         added)
//     DeShakeHeight: Height of the search rectangle, "-1" for the full frame
//     DeShakeLeft: Left of the search rectangle, "-1" for the full frame
//     DeShakeSearch: Search strategy: 0 exhaustive, 1 less exhaustive
//     DeShakeTop: Top of the search rectangle, "-1" for the full frame
//     DeShakeWidth: Width of the search rectangle, "-1" for the full frame
//   Scale
//     ScaleforceOriginalAspectRatio: 0 off, 1 decrease, 2 increase (force_original_aspect_ratio)
//     ScaleHeight: Target height in pixels; -1 keeps the aspect ratio; 0 takes the source height
//     ScaleInColorMatrix: Input colour matrix: 0 automatic (nothing passed), 1 bt709, 2 fcc, 3 bt601, 4 smpte240m
//     ScaleInRange: Input range: 0 automatic, 1 full, 2 mpeg, 3 jpeg, 4 tv, 5 pc
//     ScaleInterlacingMode: 0 no interlaced scaling, 1 forced interlaced-aware scaling (interl=1), 2 automatic
//         selection (interl=-1)
//     ScaleKeepAspectRatio: Editor switch "Keep Aspect Ratio": while set, the editor stores -1 for the side that
//         follows the other
//     ScaleOutColorMatrix: Output colour matrix, codes as ScaleInColorMatrix
//     ScaleOutRange: Output range, codes as ScaleInRange
//     ScaleWidth: Target width in pixels; -1 keeps the aspect ratio; 0 takes the source width
//     ScalePreset: Index of the size preset chosen in the editor
//   HQ magnification/scaling
//     hqxScale: 0 scale by 2, 1 by 3, 2 by 4 (ffmpeg gets the code plus 2)
//   Zscale
//     ZscaleChromal: Output chroma location: 0 input, 1 left, 2 center, 3 topleft, 4 top, 5 bottomleft, 6 bottom
//     ZscaleChromalin: Input chroma location, codes as ZscaleChromal
//     ZscaleDither: 0 none, 1 ordered, 2 random, 3 error_diffusion
//     ZscaleFilter: Resize filter: 0 point, 1 bilinear, 2 bicubic, 3 spline16, 4 spline36, 5 lanczos
//     ZscaleHeight: Output height in pixels; the size is passed only when the width is at least 1 and the height
//         above 0
//     ZscaleMatrix: Output matrix; 0 input
//     ZscaleMatrixIn: Input matrix; 0 input
//     ZscalePrimaries: Output primaries; 0 input
//     ZscalePrimariesIn: Input primaries; 0 input
//     ZscaleRange: Output range: 0 input, 1 limited, 2 full
//     ZscaleRangeIn: Input range, codes as ZscaleRange
//     ZscaleTransfer: Output transfer: 0 input, 1 709, 2 601, 3 linear, 4 2020_10, 5 2020_12, 6 smpte2084, 7
//         iec61966-2-1, 8 arib-std-b67
//     ZscaleTransferIn: Input transfer; 0 input
//     ZscaleWidth: Output width in pixels
//   Overlay
//     WatermarkFile: path, empty when unset. The image or movie to lay over the video
//     WatermarkFileDisplay: The name of that file as shown in the editors
//     WatermarkPosition: Corner that the offsets count from: 0 top left, 1 top right, 2 middle, 3 bottom left, 4
//         bottom right
//     watermarkXOffset: Horizontal distance in pixels from the chosen corner (from the centre for 2)
//     watermarkYOffset: Vertical distance in pixels from the chosen corner (from the centre for 2)
//     WatermarkRescale: "Rescale": scale the overlaid picture to WatermarkScaleX by WatermarkScaleY
//     WatermarkScaleX: Width of the rescaled overlay in pixels
//     WatermarkScaleY: Height of the rescaled overlay in pixels
//     watermarkTransparency: Transparency in percent, 0 to 100; from 1 upward the overlay's alpha is multiplied by
//         (100 - value) / 100
//     WatermarkLoop: "Loop"
//     WatermarkKeepAspectRatio: "Keep Aspect Ratio" of the rescaled overlay
//   Adjust Volume
//     Volume: Gain in decibels, -100 to 100 (the editor's slider runs from 0 to 200 around 100 and stores its value
//         minus 100)
//     VolumeClipping: "Prevent clipping by limiting the gain applied": when False the filter is told not to limit
//         (replaygain_noclip=0)
//   Audio Fade-In Fade-Out
//     AudioFadeIn: Length of the fade-in in seconds, from the start of the output; 0 means none
//     AudioFadeOut: Length of the fade-out in seconds
//   Audio Delay
//     ADelayCh1: Delay of channel 1 in milliseconds, as typed
//     ADelayCh2: Delay of channel 2 in milliseconds, as typed
//     ADelayCh3: Delay of channel 3 in milliseconds, as typed
//     ADelayCh4: Delay of channel 4 in milliseconds, as typed
//     ADelayCh5: Delay of channel 5 in milliseconds, as typed
//     ADelayCh6: Delay of channel 6 in milliseconds, as typed
//     ADelayCh7: Delay of channel 7 in milliseconds, as typed; the delays go to ffmpeg in channel order separated by
//         vertical bars
//     ADelayAll: "Use last set delay for all remaining channels" (all=1)
//   Declick
//     ADeclickWindow: Window size in milliseconds, 10 to 100
//     ADeclickArorder: Autoregression order in percent of the window, 0 to 25
//     ADeclickBurst: Burst fusion, 1 to 10
//     ADeclickOverlap: Window overlap in percent, 50 to 95
//     ADeclickThreshold: Detection threshold, 1 to 100
//   Exciter
//     aExciterAmount: Amount of harmonics added, 0 to 64 (amount)
//     aExciterBlend: Octave of the newly created harmonics, -10 to 10, 0 neutral (blend, passed as stored)
//     aExciterCeil: Upper frequency limit in tens of hertz, 1000 to 2000 (ceil; ffmpeg gets the value times 10, so
//         1000 is 10000 Hz)
//     aExciterDrive: Amount of the newly created harmonics in tenths, 1 to 100 (drive; 85 is passed as 8.5)
//     aExciterFreq: Lower frequency limit in tens of hertz, 250 to 1200 (freq; ffmpeg gets the value times 10, so 750
//         is 7500 Hz)
//     aExciterLevelin: Input level, 0 to 64 (level_in)
//     aExciterLevelOut: Output level, 0 to 64 (level_out)
//   Audio Merge
//     AMerge0: Embedded mode, output channel 1: the chosen entry of the source's audio stream list; 0 "Disable"
//         leaves the channel out
//     AMerge1: Embedded mode, output channel 2, likewise
//     AMerge2: Embedded mode, output channel 3, likewise
//     Amerge3: Embedded mode, output channel 4, likewise
//     Amerge4: Embedded mode, output channel 5, likewise
//     Amerge5: Embedded mode, output channel 6, likewise
//     Amerge6: Embedded mode, output channel 7, likewise
//     Amerge7: Embedded mode, output channel 8, likewise
//     AMergeExtFile0: path, empty when unset. External mode, audio file 1 ("Set Audio 1")
//     AMergeExtFile1: path, empty when unset. External mode, audio file 2 ("Set Audio 2")
//     AMergeExtFile2: path, empty when unset. External mode, audio file 3 ("Set Audio 3")
//     AMergeExtFile3: path, empty when unset. External mode, audio file 4 ("Set Audio 4")
//     AMergeExtFile4: path, empty when unset. External mode, audio file 5 ("Set Audio 5")
//     AMergeExtFile5: path, empty when unset. External mode, audio file 6 ("Set Audio 6")
//     AMergeExtFile6: path, empty when unset. External mode, audio file 7 ("Set Audio 7")
//     AMergeExtFile7: path, empty when unset. External mode, audio file 8 ("Set Audio 8")
//     AmergeLayOut: Embedded mode
//     AmergeLayOut2: External mode
//     AmergeMode: 0 embedded streams, 1 external files
//     AmergeStr0: The text of the stream entry chosen for channel 1
//     AmergeStr1: The text of the stream entry chosen for channel 2, likewise
//     AmergeStr2: The text of the stream entry chosen for channel 3, likewise
//     AmergeStr3: The text of the stream entry chosen for channel 4, likewise
//     AmergeStr4: The text of the stream entry chosen for channel 5, likewise
//     AmergeStr5: The text of the stream entry chosen for channel 6, likewise
//     AmergeStr6: The text of the stream entry chosen for channel 7, likewise
//     AmergeStr7: The text of the stream entry chosen for channel 8, likewise
//   Audio Tempo
//     Atempo: Playback speed in percent (100 is normal speed), passed in hundredths
//   Audio Reverse
//     AudioReverse: "Reverse Audio": play the audio backwards
//   Bauer stereo to binaural
//     bs2bFcut: User-defined profile: cut frequency in hertz, 0 to 2000, passed as stored (fcut)
//     bs2bFeed: User-defined profile: feed level in tenths of a decibel, 0 to 150, passed as stored (feed)
//   Channel Mapping
//     ChannelMappingBL: Input channel number placed at the back left position
//     ChannelMappingBR: Input channel number placed at the back right position
//     ChannelMappingFC: Input channel number placed at the front centre position (the only position of a mono layout)
//     ChannelMappingFL: Input channel number placed at the front left position
//     ChannelMappingFR: Input channel number placed at the front right position
//     ChannelMappingLayout: Output layout
//     ChannelMappingMC: Input channel number placed at the middle centre position
//     ChannelMappingML: Input channel number placed at the middle left position
//     ChannelMappingMR: Input channel number placed at the middle right position
//   Dynamic Normalizer
//     DynaudnormB: "Enable alternative boundary mode" (b=1)
//     DynaudnormF: Frame length in milliseconds, 10 to 8000 (f)
//     DynaudnormG: Gaussian filter window size, 3 to 301 (g)
//     DynaudnormM: Maximum gain factor, 1 to 100 (m)
//     DynaudnormN: "Enable channels coupling"; when False the filter gets n=0
//     DynaudnormP: Target peak value in hundredths, 1 to 100 (p; 95 is 0.95)
//     DynaudnormR: Target RMS in hundredths, 0 to 100 (r, passed from 1 upward)
//     DynaudnormS: Compress factor, 0 to 30 (s)
//   Earwax
//     Earwax: "Make audio easier to listen to on headphones"
//   EBU R128
//     EBUR128: Loudness target: 0 "-14 LUFS", 1 "-16 LUFS", 2 "-18 LUFS", 3 "-23 LUFS (EBU R128)", 4 "-24 LUFS (ATSC
//         A/85)"
//   Loudness Normalization
//     LoudNormTP: Maximum true peak in tenths of a decibel below full scale, 0 to 90 (15 is passed as TP=-1.5)
//     LoudNormDualMono: Treat mono input files as dual-mono (dual_mono=1)
//     LoudNormI: Integrated loudness target in tenths of a LUFS below zero, 50 to 700 (160 is passed as I=-16.0)
//     LoudNormLinear: "Normalize by linearly scaling the source audio"; when False the filter gets linear=0
//     LoudNormLRA: Loudness range target in tenths, 10 to 200 (110 is passed as LRA=11.0)
//     LoudNormMode: 0 single pass
//   Resample
//     AResampleAsync: Audio sync to timestamps: the text chosen in the editor; the number at its start is passed
//         (async)
//     AResampleCutoff: Cutoff frequency in hundredths of the Nyquist frequency, 0 to 100 (cutoff, passed only when
//         not 97)
//     AResampleDitherSamples: Sample bits for dithering: 0 off, 1 8, 2 16, 3 24, 4 32, 5 64 (output_sample_bits)
//     AResampleDitherScale: Dither scale in hundredths, 1 to 100 (dither_scale, passed only when not 100)
//     AResampleFilterScale: Filter size, 8 to 1024 (filter_size, passed only when not 32)
//     AResampleFilterType: 0 default, 1 cubic, 2 Blackman-Nuttall windowed sinc, 3 Kaiser windowed sinc (filter_type)
//     AResampleLinInterpolation: "Use Linear Interpolation" (linear_interp=1)
//     AResamplePhaseShift: Phase shift, 0 to 30 (phase_shift, passed only when not 10)
//     AResamplerRematrixMaxval: "Prevents clipping when rematrixing" (rematrix_maxval=1)
//   Set Audio PTS
//     aSetPTSValue: Timestamp expression, optionally followed by a description in square brackets
//   Background Blur
//     BlurBackgroundBlurStrength: Blur strength, 1 to 100: the luma blur radius is the smaller picture side divided
//         by this number
//     BlurBackgroundOrientation: 0 horizontal 16:9 picture into a vertical 9:16 frame, 1 vertical 9:16 picture into a
//         horizontal 16:9 frame
//   Boxblur
//     BoxBlurAlphaPower: Alpha plane: number of blur passes, 0 to 10
//     BoxBlurAlphaRadius: Alpha plane: blur radius in pixels, 0 to 20; the alpha options are passed only from 1
//         upward
//     BoxBlurChromaPower: Chroma planes: number of blur passes, 0 to 10
//     BoxBlurChromaRadius: Chroma planes: blur radius, 0 to 20; the chroma options are passed only from 1 upward
//     BoxBlurLumaPower: Luma plane: number of blur passes, 0 to 10
//     BoxBlurLumaRadius: Luma plane: blur radius, 0 to 20
//   Smart Blur
//     SmartblurChromaRadius: Chroma radius, stored as the editor's slider (10 to 500) minus 100
//     SmartblurChromaStrength: Chroma strength, stored as the editor's slider (0 to 200) minus 100; ffmpeg gets value
//         / 100
//     SmartblurChromaThreshold: Chroma threshold, stored as the slider (0 to 600) minus 100; ffmpeg gets (value -
//         200) / 100
//     SmartblurLumaRadius: Luma radius, as the chroma radius
//     SmartblurLumaStrength: Luma strength, as the chroma strength
//     SmartblurLumaThreshold: Luma threshold, as the chroma threshold
//   (Un)Sharpen
//     UnsharpenChromaAmount: Chroma amount, 0 to 100; ffmpeg gets (value - 50) / 10, so 50 is neutral, below sharpens
//         less and blurs, above sharpens
//     UnsharpenChromamsizex: Chroma matrix width, 3 to 63
//     UnsharpenChromamsizey: Chroma matrix height, 3 to 63
//     UnsharpenLumaAmount: Luma amount, as the chroma amount
//     Unsharpenlumamsizex: Luma matrix width, 3 to 63
//     Unsharpenlumamsizey: Luma matrix height, 3 to 63
//   Color Balance
//     ColorBalanceBH: Blue, highlights (bh)
//     ColorBalanceBM: Blue, midtones (bm)
//     ColorBalanceBS: Blue, shadows (bs)
//     ColorBalanceGH: Green, highlights (gh)
//     ColorBalanceGM: Green, midtones (gm)
//     ColorBalanceGS: Green, shadows (gs)
//     ColorBalanceRH: Red, highlights (rh)
//     ColorBalanceRM: Red, midtones (rm)
//     ColorBalanceRS: Red, shadows (rs)
//   Color Curves
//     CurvesASVFile: path, empty when unset
//     CurvesASVFileDisplay: The name of that file as shown in the editor
//   Color EQ Adjustment
//     EQSaturation: Saturation (100 is 1.0); passed only when not 0
//     EQBrightness: Brightness (0 is unchanged); passed only when not 0
//     EQContrast: Contrast (100 is 1.0); passed only when not 0
//     EQGamma: Gamma; passed only when not 10
//   Color Histogram EQ
//     HisteqAntibanding: 0 none, 1 weak, 2 strong
//     HisteqIntensity: Intensity in hundredths, 0 to 100
//     HisteqStrength: Strength in hundredths, 0 to 100
//   Color Space
//     ColorSpaceDither: 0 no dithering, 1 Floyd-Steinberg (dither=fsb)
//     ColorSpaceFast: "Do a fast conversion, which skips gamma/primary correction" (fast=1)
//     ColorSpaceInAll: Input standard
//     ColorSpaceInPrimaries: Manual input primaries
//     ColorspaceInputColorSpace: Manual input colour space: 0 bt709, 1 fcc, 2 bt470bg, 3 smpte170m, 4 smpte240m, 5
//         ycgco, 6 bt2020ncl (ispace)
//     ColorSpaceInputtransfer: Manual input transfer
//     ColorSpaceInRange: Manual input range: 0 tv, 1 mpeg, 2 pc, 3 jpeg (irange)
//     ColorSpaceOutAll: Output standard, codes as ColorSpaceInAll (all); 0 makes the four output fields below apply
//     ColorSpaceOutFormat: Output pixel format
//     ColorSpaceOutPrimaries: Manual output primaries, codes as ColorSpaceInPrimaries (primaries)
//     ColorspaceOutputColorSpace: Manual output colour space, codes as ColorspaceInputColorSpace (space)
//     ColorSpaceoutputtransfer: Manual output transfer, codes as ColorSpaceInputtransfer (trc)
//     ColorSpaceOutRange: Manual output range, codes as ColorSpaceInRange (range)
//     ColorSpaceWPadapt: White point adaptation: 0 identity (none), 1 bradford, 2 vonkries (wpadapt)
//   Convert Color Matrix
//     ColorMatrixDestination: Destination matrix, codes as ColorMatrixSource
//     ColorMatrixSource: Source matrix: 0 bt709, 1 bt601, 2 bt470, 3 bt470bg, 4 smpte240m, 5 smpte170m, 6 bt2020, 7
//         fcc
//   LUT 3D
//     LUT3DFile: path, empty when unset. The 3D LUT file (".dat", ".cube", ".m3d" or ".3dl"), its path escaped as for
//         the curves file
//     LUT3DMode: Interpolation: 0 nearest, 1 trilinear, 2 tetrahedral (interp)
//   Normalize
//     NormalizeSmoothing: Temporal smoothing in frames, 0 to 100 (smoothing)
//     NormalizeRatio: Channel independence in hundredths, 0 to 100 (independence; the editor calls it independence)
//     NormalizeStrength: Strength in hundredths, 0 to 100 (strength)
//   Tonemap
//     TonemapDesaturation: Desaturation in hundredths, 0 to 1000 (desat, passed only when not 200)
//     TonemapPeak: Signal peak in hundredths, 0 to 1000 (peak, passed from 1 upward)
//     TonemapTune: Tone-mapping parameter in hundredths, 0 to 1000 (param, passed only when not 100)
//     TonemapType: Algorithm: 0 none, 1 clip, 2 linear, 3 gamma, 4 reinhard, 5 hable, 6 mobius
//   Vibrance
//     vibranceIntencity: Intensity, 0 to 400 with 200 neutral; ffmpeg gets (value - 200) / 100
//     vibrancerbal: Red balance, 0 to 2000 with 1000 neutral; ffmpeg gets (value - 1000) / 100
//     vibrancebbal: Blue balance, as the red balance
//     vibrancegbal: Green balance, as the red balance
//     VibranceAlternate: "Alternate colors" (alternate=1)
//   Pixel Format
//     FormatPixelFormat: Pixel format name as chosen in the editor ("YUV420p", "YUV422p10le", "RGB24" and the like)
//   Draw Text
//     DrawTextBox: "Draw a box around text" (box=1 with boxcolor and borderw)
//     DrawTextBoxBorderW: Width of the box border in pixels, 0 to 10
//     DrawTextBoxColor: Box colour, passed as "0x" and six hexadecimal digits (red, green, blue)
//     DrawTextColor: Text colour, passed like the box colour
//     DrawTextPosX: Custom horizontal position, used when DrawTextPosXSet is 0
//     DrawTextPosY: Custom vertical position, used when DrawTextPosYSet is 0
//     DrawTextShadowColor: Shadow colour, passed like the box colour
//     DrawTextShadowX: Horizontal shadow offset in pixels, 0 to 10
//     DrawTextShadowY: Vertical shadow offset in pixels, 0 to 10
//     DrawTextSize: Font size as text (the editor offers 4 to 100 in steps of 2)
//     DrawTextText: The custom text, used when DrawTextsetText is 0
//     DrawTextsetText: What is drawn
//     DrawTextPosXSet: Horizontal placement: 0 custom (DrawTextPosX), 1 left (x is 20), 2 centred, 3 right (x is the
//         picture width minus 30)
//     DrawTextPosYSet: Vertical placement
//     DrawTextScrollSpeed: Scrolling speed, 0 to 200
//     DrawTextScrolling: "Scrolling Text": the x position follows the scrolling expression instead of DrawTextPosXSet
//   Render Timecode
//     RenderTimecodeFontSize: Font size as text (the editor offers 6 to 190); the bottom positions are computed from
//         it
//     RenderTimeCodeStart: Start timecode of the custom timecode, hours, minutes, seconds and frames separated by
//         colons
//     RenderTimecodeType: Rate of the custom timecode
//     RenderTimecodeOpacity: Opacity of the box behind the text in percent, passed in hundredths
//     RenderTimecodeReal: "Render Real Timecode": the time of each frame, at the source's frame rate
//     RenderTimecodeFrameType: "Render Frame Type": the picture type of each frame (%{pict_type})
//     RenderTimecodeFrameNumber: "Render Frame Number": "frame " and the frame number
//     RenderTimecodeCustom: "Render Custom Timecode": a timecode counted from RenderTimeCodeStart at the rate of
//         RenderTimecodeType
//   Edge Detect
//     EdgeDetectHigh: High threshold in hundredths, 0 to 100 (high)
//     EdgeDetectLow: Low threshold in hundredths, 0 to 100 (low)
//     EdgeDetectMode: 0 wires, 1 colormix (mode, passed as the number)
//   Gradfun
//     GradfunRadius: Radius in hundredths, 1 to 3200 (1600 is 16)
//     GradfunStrength: Strength in hundredths, 1 to 6400 (120 is 1.2)
//   Video Fade-In/Out
//     FadeAlpha: "Video Fade Alpha", 0 to 100; from 1 upward it is passed in hundredths as the fade's alpha value
//     FadeIn: Fade-in length in seconds (the editor offers 0, 0.25, 0.5, 1, 1.5 and 2 to 10)
//     FadeOut: Fade-out length in seconds
//   Video Reverse
//     VideoReverse: "Reverse Video": play the video backwards
//   Vignette
//     VignetteAngle: Lens angle in hundredths of a radian, 0 to 628 (angle)
//     VignetteAspect: 0 1/1, 1 3/2, 2 16/9, 3 4/3 (aspect)
//     VignetteDither: "Set Dithering to reduce Circular Banding Effects" (dither=1, else dither=0)
//     VignetteEval: 0 init, 1 frame (eval)
//     VignetteMode: 0 forward, 1 backward (mode)
//   Colour adjustments ("ImageFX")
//     ImageFXBrightness: Exposure, 0 to 200, 100 neutral
//     ImageFXContrast: Contrast, 0 to 200, 100 neutral
//     ImageFXNoise: Added noise strength, 0 to 100, 0 none (noise on all planes, temporal)
//     ImageFXRotate: Straightening rotation, 0 to 200 with 100 neutral
//     ImageFXSaturation: Saturation, 0 to 200, 100 neutral, passed in hundredths
//     ImageFXShadows: Shadows, 0 to 200, 100 neutral: lifts or lowers the low end of a master curve
//     ImageFXTemperatur: Colour temperature setting, 1000 to 13000, 6500 neutral
//     ImageFXUnsharp: Sharpness, 0 to 300, 150 neutral: luma amount (value - 150) / 100
//     ImageFXVibrance: Vibrance, 0 to 400, 200 neutral: (value - 200) / 100
//     ImageFXVignette: Vignette strength, 0 to 200, 100 neutral (ffmpeg vignette)
//     ImageFXVignetteFlicker: Let the vignette flicker: a random term is added to its angle on every frame
//     ImageFXBlack: Black point, 0 to 200, 100 neutral (colorlevels input or output minimum of red, green and blue)
//     ImageFXBrightness1: Reserved; no editor or chain uses it
//     ImageFXColorLevelB: Blue level, 0 to 200, 100 neutral: (value - 100) / 100 for shadows, midtones and highlights
//         of blue
//     ImageFXColorLevelG: Green level, as the blue level
//     ImageFXColorLevelR: Red level, as the blue level
//     ImageFXColorLUT: "Disable" or the name of one of the 80 LUTs that the editor lists after it (such as
//         "HDR-to-SDR")
//     ImageFXColorSpaceIn: Input colour standard
//     ImageFXColorSpaceOut: Output colour standard, codes as the input (all)
//     ImageFXGamma: Gamma, 0 to 200, 100 neutral, passed in hundredths
//     ImageFXWhite: White point, 0 to 200, 100 neutral (colorlevels input or output maximum)
//   Bob Weaver Deinterlacing
//     bwdifdeint: 0 deinterlace all frames, 1 only frames marked as interlaced (deint)
//     bwdifMode: 0 one frame for each frame, 1 one frame for each field (mode)
//     bwdifParity: 0 top field first, 1 bottom field first, 2 automatic detection (no parity option is passed for 2)
//   Deinterlace Neural Network
//     NnediDeint: 0 all frames, 1 only interlaced frames (deint=interlaced)
//     NnediEtype: Weights trained to minimise 0 absolute error (a), 1 squared error (s)
//     NnediField: 0 frame flags, both fields (af)
//     NnediNNS: Neurons: 0 n16, 1 n32, 2 n64, 3 n128, 4 n256
//     NnediNsize: Local neighbourhood: 0 s8x6, 1 s16x6, 2 s32x6, 3 s48x6, 4 s8x4, 5 s16x4, 6 s32x4
//     NnediPscrn: Pre-screener: 0 none, 1 original, 2 new
//     NnediQual: 0 fast, 1 slow (qual=slow)
//     NnediWeightsFile: path, empty when unset. The weights file that the filter needs, chosen by the user; its path
//         is passed as weights
//   Dejudder
//     Dejudder: Source of the judder
//   Detelecine
//     DeTelecineStartFrame: Number of the first frame of the pattern, 0 to 100 (start_frame)
//     DeTelecineFirstField: 0 top field first, 1 bottom field first (first_field)
//     DeTelecinePatern: The pull-down pattern as digits ("23"), passed as pattern
//   (De)interleave Fields
//     ILAlpha_mode: Alpha plane mode (alpha_mode)
//     ILAlpha_swap: "Swap Alpha Fields" (alpha_swap=1)
//     ILChroma_mode: Chroma planes mode (chroma_mode)
//     ILChroma_swap: "Swap Chroma Fields" (chroma_swap=1)
//     ILluma_mode: Luma plane mode (luma_mode)
//     ILluma_swap: "Swap Luma Fields" (luma_swap=1)
//   Extract Field
//     Field: 0 top field, 1 bottom field (type, passed as the number)
//   Fieldorder
//     FieldOrder: Output field order: 0 top field first (tff), 1 bottom field first (bff)
//   Kernel Deinterlacing
//     Kerndeintmap: "Paint pixels exceeding the threshold value to white" (map)
//     Kerndeintorder: "Set the fields order to swap fields" (order)
//     Kerndeintsharp: "Enable additional sharpening" (sharp)
//     Kerndeintthres: Threshold, 0 to 255 (thresh)
//     Kerndeinttwosharp: "Enable twoway sharpening" (twoway)
//   Motion-compensation Deinterlacing
//     MCDeintMode: 0 fast, 1 medium, 2 slow, 3 extra_slow (mode)
//     MCDeintParity: Field parity of the input, 0 or 1
//     MCDeintQP: Per-block quantisation parameter, 0 to 20 (qp)
//   Temporal Field Interlacing
//     TInterlacedLowPass: "Enable vertical low-pass filtering in the filter" (low_pass_filter)
//     TInterlacedMode: The tinterlace mode number 0 to 6, passed as the number
//   Telecine
//     TelecineCombdbg: 0 no forced calculation, 1 pcn, 2 pcnub (combdbg)
//     TelecineCombMatch: 0 none (no option passed), 1 sc, 2 full (combmatch)
//     TelecineDecimate: "Drop duplicated frames at regular intervals": a decimate filter follows the field matching
//     TelecineField: 0 automatic (no option), 1 bottom, 2 top (field)
//     TelecineMode: 0 pc, 1 pc_n (no option passed, the filter's default), 2 pc_u, 3 pc_n_ub, 4 pcn, 5 pcn_ub (mode)
//     TelecineOrder: 0 auto, 1 bff, 2 tff (order)
//   W3F Deinterlacing Filter
//     w3fdifDeint: 0 all frames, 1 interlaced frames only (deint)
//     w3fdifFilter: 0 complex, 1 simple (filter)
//   Yadif
//     YadifAuto: 0 deinterlace all frames, 1 only frames marked as interlaced (deint, passed as the number)
//     Yadifparity: 0 automatic (parity=-1), 1 top field first (parity=0), 2 bottom field first (parity=1)
//   3D Denoise
//     hqdn3dChromaSpatial: Chroma spatial strength (chroma_spatial)
//     hqdn3dchromatmp: Chroma temporal strength (chroma_tmp)
//     hqdn3dLumaSpatial: Luma spatial strength (luma_spatial)
//     hqdn3dLumatmp: Luma temporal strength (luma_tmp)
//   Ad.Temp.Averaging Denoiser
//     atadenoiseA1: Threshold A for the first plane in hundredths (0a)
//     atadenoiseA2: Threshold A for the second plane in hundredths (1a)
//     atadenoiseA3: Threshold A for the third plane in hundredths (2a)
//     atadenoiseB1: Threshold B for the first plane in hundredths (0b)
//     atadenoiseB2: Threshold B for the second plane in hundredths (1b)
//     atadenoiseB3: Threshold B for the third plane in hundredths (2b)
//     atadenoiseS: Number of frames averaged (s)
//   Block-Matching Denoiser
//     bm3dBlock: Block size (block)
//     bm3dBstep: Block step (bstep)
//     bm3dEstim: 0 basic, 1 final estimate (estim=1)
//     bm3dGroup: Maximum blocks per group, 1 to 256 (group)
//     bm3dHdthr: Hard threshold of the filter, 0 to 100 (passed as the filter's hard-threshold option, only when not
//         1)
//     bm3dMstep: Step between matched blocks, 1 to 64 (mstep)
//     bm3dRange: Search range, 1 to 100 (range)
//     bm3dRef: "Use 2nd stream for block matching" (ref=1)
//     bm3dSigma: Denoising strength, 1 to 999 (sigma)
//     bm3dThmse: Mean square error threshold, 0 to 500 (thmse, passed only when not 1)
//   Denoise Frames (2D DCT)
//     dctdnoizOverlap: Block overlap in pixels, 0 to 15 (overlap; not passed for 15)
//     dctdnoizSigma: Noise sigma, 0 to 100 (sigma, passed as the number)
//   Denoise NL Means
//     NLMeansDenoising: Denoising strength (s)
//     NLMeansPatchsize: Patch size (p)
//     NLMeansResearchsize: Research window size (r)
//   Remove Grain
//     removegrainMode1: Mode of the first plane (m0)
//     removegrainMode2: Mode of the second plane (m1)
//     removegrainMode3: Mode of the third plane (m2)
//     removegrainMode4: Mode of the fourth plane (m3)
//   Overcompl.Wavelet Denoiser
//     OwDenoiseChromaStrength: Chroma strength, 0 to 1000 (chroma_strength)
//     OwDenoiseDepth: Depth, 8 to 16 (depth)
//     OwDenoiseLumaStrength: Luma strength, 0 to 1000 (luma_strength)
//   Vaguedenoiser
//     VaguedenoiserThreshold: Threshold, 0 to 40 (threshold)
//     VaguedenoiserMethode: 0 hard, 1 soft, 2 garrote (method)
//     VaguedenoiserNsteps: Number of wavelet steps, 1 to 32 (nsteps)
//     VaguedenoiserPercent: Partial denoising in percent, 0 to 100 (percent)
//     VaguedenoiserPlanes: Planes to filter: 0 leaves the option out, 1 planes=1, 2 planes=2
//   Blackframe Detection
//     blackdetectMode: 0 remove black frames at the start and the end, 1 at the start only, 2 at the end only
//   Decimate
//     decimatechroma: The editor's switch labelled "Chroma is not considered in the metric calculations"; when set
//         the filter gets chroma=1
//     decimatecycle: One frame in this many is dropped, 1 to 50 (cycle)
//     decimatedupthresh: Duplicate threshold in hundredths, 0 to 100 (dupthresh)
//     decimatescthresh: Scene change threshold, 0 to 100 (scthresh, passed as the number)
//   Framestep
//     FramestepStep: Keep one frame in every N: the number at the start of the text is passed as step
//   Frame Rate (by Interpolating)
//     FramerateFPS: Target frame rate as chosen in the editor ("25fps PAL" and the like); the number at its start is
//         passed as fps
//     FramerateInterpEnd: End of the blending range, 0 to 255 (interp_end)
//     FramerateInterpStart: Start of the blending range, 0 to 255 (interp_start)
//     FramerateScene: Scene change level, 0 to 100 (scene, always passed)
//     FramerateSceneChange: The editor's switch "Enable Scene Change Detection"; stored with the record
//   Frame Rate Motion Interpolation
//     minterpolatevsmbc: "Enable variable-size block motion comp" (vsmbc=1)
//     minterpolateFPS: Target frame rate; the number at the start of the text is passed as fps
//     minterpolatembsize: Block size: 0 4, 1 8, 2 16 (mb_size; any other code passes nothing)
//     minterpolatemcmode: 0 obmc, 1 aobmc (mc_mode)
//     minterpolatememe: Motion estimation: 0 esa, 1 tss, 2 tdls, 3 ntss, 4 fss, 5 ds, 6 hexbs, 7 epzs, 8 umh (me)
//     minterpolatememode: 0 bidir, 1 bilat (me_mode)
//     minterpolatemimode: 0 dup, 1 blend, 2 mci (mi_mode)
//     minterpolatescd: 0 no scene change detection (scd=none), 1 frame difference (scd=fdiff with scd_threshold)
//     minterpolatescdthreshold: Scene change threshold, 0 to 50 (scd_threshold)
//     minterpolatesearchparam: Search parameter: 0 4, 1 8, 2 16, 3 32, 4 64, 5 128, 6 256, 7 512 (search_param)
//   MPDecimate
//     mpdecimateFrac: Fraction in hundredths, 0 to 100 (frac)
//     mpdecimateHi: High threshold, 0 to 3000 (hi)
//     mpdecimateLo: Low threshold, 0 to 2000 (lo)
//     mpdecimateMax: Maximum number of consecutive dropped frames, 0 to 50 (max)
//     mpdecimatePTS: "Fix Timestamps for smooth playback.": a setpts=N/FRAME_RATE/TB follows
//   Convert Stereo 3D
//     Stereo3dInputFormat: 0 sbsl, 1 sbsr, 2 sbs2l, 3 sbs2r, 4 abl, 5 abr, 6 ab2l, 7 ab2r, 8 al, 9 ar, 10 irl, 11
//         irr, 12 icl, 13 icr
//     Stereo3dOutputFormat: 0 to 11 as the input codes 0 to 11
//   Convert 360 Video
//     v360Alphamask: "Build mask in alpha plane" (alpha_mask=1)
//     v360FlipD: Flip the output in depth (d_flip=1)
//     v360FlipH: Flip the output horizontally (h_flip=1)
//     v360FlipV: Flip the output vertically (v_flip=1)
//     v360Input: Input projection
//     v360Instereo: Input stereo format: 0 2d, 1 sbs, 2 tb
//     v360Interp: Interpolation method
//     v360Intrans: "Input video is transposed" (in_trans=1)
//     v360Output: Output projection, codes as v360Input
//     v360Outstereo: Output stereo format, codes as v360Instereo
//     v360Outtrans: "Output video is transposed" (out_trans=1)
//     v360Pitch: Pitch rotation in degrees, 0 to 360 (passed from 1 upward)
//     v360Roll: Roll rotation in degrees, 0 to 360 (passed from 1 upward, with the rotation order)
//     v360RoOrder: Rotation order: 0 ypr, 1 yrp, 2 ryp, 3 rpy, 4 pyr, 5 pry
//     v360Yaw: Yaw rotation in degrees, 0 to 360 (passed from 1 upward)
//   FramePack (3D)
//     FramePackExternalFile: Path of the second view's video file, chosen by the user; the packing is built only when
//         it is set
//   Deblock
//     deblockAlphaThreshold: Alpha threshold in thousandths, 0 to 1000 (alpha; 98 is 0.098)
//     deblockBetaThreshold: Beta threshold in thousandths (beta)
//     deblockBlockSize: Block size, 4 to 512 (block)
//     deblockDeltaThreshold: Delta threshold in thousandths (delta)
//     deblockfiltertype: 0 weak, 1 strong (filter)
//     deblockGammaThreshold: Gamma threshold in thousandths (gamma)
//   Deflicker
//     DeflickerSize: Averaging window in frames, 2 to 129 (size)
//     DeflickerMode: 0 am (arithmetic mean), 1 gm, 2 hm, 3 qm, 4 cm, 5 pm, 6 median (mode)
//   Delogo
//     DelogoLeft: Left of the logo rectangle in pixels (x)
//     DelogoHeight: Height of the rectangle (h)
//     DelogoShow: "Show green rectangle" around the area (show=1)
//     DelogoTop: Top of the rectangle (y)
//     DelogoWidth: Width of the rectangle (w)
//   Enhanced LBG
//     elbgLength: Codebook length, 0 to 1000 (codebook_length)
//     elbgSeed: Random seed, -1 to 20, -1 for a random one (seed)
//     elbgSteps: Number of steps, 0 to 20 (nb_steps)

struct FilterObject {
    QV_FIELDS_FilterObject(QV_DECLARE_FIELD)

    // The loaded overlay picture that the overlay editor draws. A run-time
    // picture: never stored in presets and never passed to ffmpeg.
    QImage WatermarkOverlayPicture;

    QV_DECLARE_FIELD_TABLE(FilterObject)
};

// A new record with the fields of `from` (the overlay picture included),
// except the reserved fields marked QV_NOCOPY, which keep their defaults.
// Records are never shared between items.
std::shared_ptr<FilterObject> CopyFilter(const FilterObject &from);
