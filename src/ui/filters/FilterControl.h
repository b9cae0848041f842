#pragma once
// The controls of the video filters window that edit or act, one id each,
// grouped by the page that holds them (the page panel's page in brackets).
// Handlers are found by these ids, never by a control's name.

#include <QString>

enum class FilterControl {
    None, // a label, separator or canvas: it edits nothing

    // Cropping (1)
    SquarePixelMode, AutoCropTypes, CropModulus, CropRescale, CropTop, CropLeft, CropRight, CropBottom,
    AutoCropThreshold, AutoCropReset, DetectCropSize,
    // Padding (2)
    AutoPad169, AutoPad43, CropForceKeepAspectRatio1, CropRescale1, CustomPadding, PadLeft, PadTop, PadRight,
    PadBottom, PaddingColor,
    // Telecine (3), Yadif (4), Kernel Deinterlacing (5), Temporal Field Interlacing (6), (De)interleave Fields (7)
    TelecineOrder, TelecineMode, TelecineField, TelecineCombMatch, TelecineCombdbg, TelecineDecimate,
    YadifMode, Yadifparity, YadifAuto,
    Kerndeintmap, Kerndeintorder, Kerndeintsharp, Kerndeinttwosharp, Kerndeintthres,
    TInterlacedMode, TInterlacedLowPass,
    ILluma_mode, ILChroma_mode, ILAlpha_mode, ILluma_swap, ILChroma_swap, ILAlpha_swap,
    // Denoise Frames (2D DCT) (8), Scale (9), Render Timecode (10)
    dctdnoizOverlap, dctdnoizSigma,
    ScaleWidth, ScaleHeight, ScalePreset, ScaleInterlacingMode, ScaleInColorMatrix, ScaleOutColorMatrix,
    ScaleInRange, ScaleOutRange, ScaleforceOriginalAspectRatio, ScaleKeepAspectRatio,
    RenderTimecodeType, RenderTimeCodeStart, RenderTimecodePos, RenderTimecodeFontSize, RenderTimecodeReal,
    RenderTimecodeCustom, RenderTimecodeFrameType, RenderTimecodeFrameNumber, RenderTimecodeOpacity,
    // Color Balance (11), Convert Color Matrix (12), Dejudder (13)
    ColorBalanceRS, ColorBalanceGS, ColorBalanceBS, ColorBalanceRM, ColorBalanceGM, ColorBalanceBM,
    ColorBalanceRH, ColorBalanceGH, ColorBalanceBH,
    ColorMatrixSource, ColorMatrixDestination,
    Dejudder,
    // Overlay (16)
    WatermarkFileButton, WatermarkFileDisplay, WatermarkPosition, WatermarkXOffset, WatermarkYOffset,
    WatermarkTransparency, WatermarkRescale, WatermarkScaleX, WatermarkScaleY,
    // Video Fade-In/Out (17), Boxblur (19), Rotate (20), Motion-compensation Deinterlacing (22),
    // Enhanced LBG (24), Edge Detect (25)
    FadeIn, FadeOut, FadeAlpha,
    BoxBlurLumaRadius, BoxBlurLumaPower, BoxBlurChromaRadius, BoxBlurChromaPower, BoxBlurAlphaRadius,
    BoxBlurAlphaPower,
    RotateFlipHorizontal, RotateFlipVertical, RotateTurn, RotateAngle, RotateBilinearInterpolation,
    MCDeintMode, MCDeintParity, MCDeintQP,
    elbgLength, elbgSteps, elbgSeed,
    EdgeDetectLow, EdgeDetectHigh, EdgeDetectMode,
    // Draw Text (26)
    DrawTextSetText, DrawTextText, DrawTextAlpha, DrawTextFont, DrawTextSize, DrawTextColor, DrawTextBoxBorderW,
    DrawTextShadowX, DrawTextShadowY, DrawTextShadowColor, DrawTextBox, DrawTextBoxColor, DrawTextPosX,
    DrawTextPosXSet, DrawTextPosY, DrawTextPosYSet, DrawTextScroll, DrawTextScrollSpeed,
    // Color Curves (27), Color Histogram EQ (28), W3F Deinterlacing Filter (29), Vignette (30)
    CurvesPreset, CurvesFileButton, CurvesASVFile,
    HisteqStrength, HisteqIntensity, HisteqAntibanding,
    w3fdifFilter, w3fdifDeint,
    VignetteAngle, VignetteMode, VignetteEval, VignetteAspect, VignetteDither,
    // (Un)Sharpen (32), 3D Denoise (33), Overcompl.Wavelet Denoiser (34), Set PTS (35), Fieldorder (36),
    // FramePack (3D) (37), Convert Stereo 3D (38), Delogo (39), Color EQ Adjustment (40)
    Unsharpenlumamsizex, Unsharpenlumamsizey, UnsharpenLumaAmount, UnsharpenChromamsizex, UnsharpenChromamsizey,
    UnsharpenChromaAmount,
    hqdn3dLumaSpatial, hqdn3dChromaspatial, hqdn3dLumatmp, hqdn3dchromatmp,
    OwDenoiseDepth, OwDenoiseLumaStrength, OwDenoiseChromaStrength,
    SetPTSValue,
    FieldOrder,
    FramePackFileButton, FramePackFileDisplay, FramePackFileClear, FramePackFormat,
    stereo3dInputFormat, stereo3dOutputFormat,
    DelogoTop, DelogoLeft, DelogoWidth, DelogoHeight, DelogoShow,
    EQContrast, EQBrightness, EQSaturation, EQGamma,
    // Smart Blur (41), Video Stabilization (43)
    SmartBlurLumaRadius, SmartBlurLumaStrength, SmartBlurLumaThreshold, SmartBlurChromaRadius,
    SmartBlurChromaStrength, SmartBlurChromaThreshold,
    VidStabShakiness, VidStabAccuracy, VidStabStepsize, VidStabMincontrast, VidStabTripod, VidStabSmoothing,
    VidStabMaxshift, VidStabMaxangle, VidStabOptalgo, VidStabCrop, VidStabZoom, VidStabZoomspeed, VidStabOptZoom,
    VidStabInterpol, VidStabInvert, VidStabRelative, VidStabVirtualTripod,

    Count // follows the last id
};
inline constexpr int FilterControlCount = int(FilterControl::Count);

// The control's object name, as its page row gives it (empty for None).
QString ControlIdName(FilterControl control);
