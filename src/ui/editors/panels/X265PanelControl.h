#pragma once
// The controls of the x265 option panel that edit the advanced record or
// that a handler acts on, one id each. Handlers and look-ups use these ids,
// never a control's name.

#include <QString>

enum class X265Control {
    None, // a caption: it edits nothing

    // Profile, preset, tune, level, coding units and motion
    Videox265Preset, Videox265Tune, Videox265CUSize, Videox265intradepth, Videox265interdepth, VideoX265ME,
    VideoX265SUBME, VideoX265maxmerge, VideoX265maxref, Videox265Profile, Videox265Level, Videox265MinCUSize,
    Videox265badapt, Videox265RDOQLevel,
    // Adaptive quantisation, interlace and tool flags
    VideoX265aqmode, VideoX265Interlaced, VideoX265bpyramid, VideoX265fastintra, VideoX265earlyskip,
    VideoX265WaveFrontParallel, VideoX265MotionPartitions, VideoX265AsymmetricMotionPartitions, VideoX265noweightp,
    VideoX265noweightb, VideoX265tskip, VideoX265tskipfast, VideoX265noconstrainedintra,
    VideoX265nostrongintrasmoothing, VideoX265bintra, VideoX265culossless, VideoX265rdrefine, VideoX265psnr,
    VideoX265nohightier, VideoX265repeatheaders, VideoX265Lossless, VideoX265uhdbd, VideoX265pmode,
    VideoX265NoSignhide, VideoX265CUTree, VideoX265NoTemporalMVP, VideoX265NoSao,
    // Transform, RDO and deblocking
    VideoX265MaxTUSize, VideoX265rdpenalty, VideoX265LimitRefs, Videox265DeblocktC, Videox265DeblockBeta,
    VideoX265SaoNonDeblock, VideoX265RDO,
    // HDR metadata
    VideoX265MasterRX, VideoX265MasterRY, VideoX265MasterGX, VideoX265MasterGY, VideoX265MasterBX,
    VideoX265MasterBY, VideoX265MasterWPX, VideoX265MasterWPY, VideoX265MasterLMax, VideoX265MasterLMin,
    VideoX265MaxCLLValue, VideoX265MaxFALLvalue, VideoX265SEILimitsFrames, VideoX265MaxCLL,
    VideoX265MasterDisplay, VideoX265LumaHDR, VideoX265ForceHDR, VideoHWTier2, VideoX265DolbyVisionProfile,
    PushButton1, VideoX265dhdr10InfoFile, VideoX265ClearToneMapping, VideoX265atcsei,
    VideoX265Notes, // what the chosen HDR options still need, or why one cannot be used
    // Sliders and the HEVC adaptive quantisation
    VideoX265EMRange, VideoX265AQStrength, VideoX265NRIntra, VideoX265PSYRD, VideoX265HEVCAQ,

    Count // follows the last id
};
inline constexpr int X265ControlCount = int(X265Control::Count);

// The control's object name, as its row gives it (empty for None).
QString ControlIdName(X265Control control);
