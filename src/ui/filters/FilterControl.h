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

    // HQ magnification/scaling (44), Time Cutter (45), Deshake (47), Frame Rate (by Interpolating) (48),
    // Framestep (49)
    hqxScale, TimeCutterStart, TimeCutterEnd, DeshakeTop, DeshakeLeft, DeshakeWidth, DeshakeHeight,
    DeshakeBlockSize, DeshakeContrast, DeshakeEdge, DeshakeSearchStrategy,
    FramerateFPS, FramerateInterpStart, FramerateInterpEnd, FramerateScene, FramerateSceneDetect,
    FramestepStep,
    // LUT 3D (50), Ad.Temp.Averaging Denoiser (51), Gradfun (52), Set SAR (53), Set DAR (54),
    // Background Blur (56), Detelecine (57)
    LUT3DFileButton, LUT3DFile, LUT3DMode,
    atadenoiseA1, atadenoiseB1, atadenoiseA2, atadenoiseB2, atadenoiseA3, atadenoiseB3, atadenoiseS,
    GradfunStrength, GradfunRadius,
    SetSAR, SetDAR,
    BlurredBackgroundOrientation, BlurredBackgroundBlurStrength,
    DetelecineFirstField, DetelecineStartField, DetelecinePattern,
    // Frame Rate Motion Interpolation (58), Color Space (60)
    MInterpolateFPS, MInterpolateMiMode, MInterpolatemcmode, MInterpolatememode, MInterpolateme,
    MInterpolatembsize, MInterpolatesearchparam, MInterpolatevsmbc, MInterpolatescd, MInterpolatescdthreshold,
    ColorSpaceInAll, ColorSpaceOutAll, ColorspaceInputColorSpace, ColorSpaceInputtransfer, ColorSpaceInPrimaries,
    ColorSpaceInRange, ColorspaceOuputColorSpace, ColorSpaceOutputtransfer, ColorSpaceOutputPrimaries,
    ColorSpaceOutputRange, ColorSpaceOutputFormat, ColorSpaceFast, ColorSpaceDither, ColorSpaceWPadapt,
    // Video Reverse (61), Pixel Format (64), Extract Field (65), Deblock (66), Blackframe Detection (67),
    // Denoise NL Means (68)
    VideoReverse, PixelFormat, ExtractField,
    deBlockFilterType, deBlockBlockSize, deBlockAlphaThreshold, deBlockBetaThreshold, deBlockGammaThreshold,
    deBlockDeltaThreshold,
    BlackDetectMode,
    NLmeansDenoising, NLmeansPatchsize, NLmeansResearchsize,
    // Normalize (69), Deinterlace Neural Network (70), Remove Grain (72), Bob Weaver Deinterlacing (73)
    NormalizeSmoothing, NormalizeIndependence, NormalizeStrength,
    NnediWeightsFileButton, NnediWeightsFileText, NnediDeint, NnediField, NnediNSize, NnediNNS, NnediQual,
    NnediEtype, NnediPscrn,
    RemovegrainMode1, RemovegrainMode2, RemovegrainMode3, RemovegrainMode4,
    bwdifMode, bwdifParity, bwdifDeint,
    // Vaguedenoiser (74), Pad Frames (75), Vibrance (76), Deflicker (77), Tonemap (78), MPDecimate (83)
    VaguedenoiserThreshold, VaguedenoiserMethode, VaguedenoiserNsteps, VaguedenoiserPercent,
    VaguedenoiserPlanes,
    tPadStartFrames, tPadKindFramesStart, tPadEndFrames, tPadKindFramesEnd,
    VibranceIntensity, Vibrancerbal, Vibrancegbal, Vibrancebbal, VibranceAlternate,
    DeflickerSize, DeflickerMode,
    ToneMapType, ToneMapTune, ToneMapDesaturation, ToneMapPeak,
    mpdecimateMax, mpdecimateHi, mpdecimateLo, mpdecimateFrac, MPDecimatePTS,
    // Block-Matching Denoiser (84), Convert 360 Video (85), Zscale (86), Decimate (87)
    bm3dSigma, bm3dBlock, bm3dBstep, bm3dGroup, bm3dRange, bm3dMstep, bm3dThmse, bm3dHdthr, bm3dEstim, bm3dRef,
    v360Input, v360Output, v360Interp, v360Instereo, v360Outstereo, v360Yaw, v360Pitch, v360Roll, v360RoOrder,
    v360FlipH, v360FlipV, v360FlipD, v360Intrans, v360Outtrans, v360Alphamask,
    ZscaleWidth, ZscaleHeight, ZscaleDither, ZscaleFilter, ZscaleRange, ZscalePrimaries, ZscaleTransfer,
    ZscaleMatrix, ZscaleRangeIn, ZscalePrimariesIn, ZscaleTransferIn, ZscaleMatrixIn, ZscaleChromal,
    ZscaleChromalin,
    DecimateCycle, DecimateDupthresh, DecimateScthresh, DecimateChroma,

    Count // follows the last id
};
inline constexpr int FilterControlCount = int(FilterControl::Count);

// The control's object name, as its page row gives it (empty for None).
QString ControlIdName(FilterControl control);
