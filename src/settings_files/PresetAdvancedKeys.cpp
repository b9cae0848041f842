#include "settings_files/PresetAdvancedKeys.h"

#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "settings_files/KeyedRecord.h"

#include <memory>
#include <vector>

namespace {

using A = AdvancedObject;

// What a key does beyond the plain read of its field's kind (number, text or
// flag; an absent key gives 0, the empty text or false).
enum class Step {
    None,
    KeepAbsent,      // read only when present: an absent key keeps the field
    GopSize,         // own cut before the first "<", only when present; empty gives "Auto"
    TimecodeStart,   // own cut, only when present; empty gives the start of the timecode type
    Partitions,      // own cut; an absent key gives "Default"
    HdrGuard,        // read only when "265MasterRX" holds a value; otherwise kept
    ToneMappingFile, // a plain path; the bare key (or none) is no file
    ColourGuard,     // read only when the source's colours are not used; otherwise kept
    WrittenAgain,    // a second line of a key written before: the first one is read
};

struct AdvancedKey {
    const char *key; // the file's key, letter-exact
    FieldInfo<A>::Member member;
    Step step = Step::None;
};

// Every advanced key, in the order in which presets hold them.
const AdvancedKey kRows[] = {
    {"AdvancedCoderType", &A::EncodeOption_CoderType},
    {"AdvancedTrellis", &A::EncodeOption_Trellis},
    {"AdvancedPsyTrellis", &A::EncodeOption_PsyTrellis},
    {"AdvancedFieldDominance", &A::EncodeOption_FieldDominance},
    {"AdvancedDCTalgorithm", &A::EncodeOption_DCTalgorithm},
    {"AdvancedILDCT", &A::EncodeOption_ILDCT},
    {"AdvancedThreadType", &A::EncodeOption_ThreadType},
    {"AdvancedThreadSlides", &A::EncodeOption_ThreadSlides},
    {"AdvancedScaler", &A::EncodeOption_Scaler},
    {"AdvancedScalerDither", &A::EncodeOption_ScalerDither},
    {"AdvancedQmin", &A::EncodeOption_Qmin},
    {"AdvancedQmax", &A::EncodeOption_Qmax},
    {"KeepQuantizerBetween", &A::EncodeOption_KeepQuantizerBetween},
    {"QConstant", &A::EncodeOption_QConstant},
    {"Qcompress", &A::EncodeOption_Qcompress},
    {"QBlur", &A::EncodeOption_QBlur},
    {"QDiff", &A::EncodeOption_QDiff},
    {"Chromaoffset", &A::EncodeOption_Chromaoffset},
    {"NonLinearQuantizer", &A::EncodeOption_NonLinearQuantizer},
    {"NAQ", &A::EncodeOption_NAQ},
    {"LightMotionBlur", &A::EncodeOption_LightMotionBlur},
    {"Loop", &A::EncodeOption_Loop},
    {"GlobalMotionCompensation", &A::EncodeOption_GlobalMotionCompensation},
    {"AllowSpeedTricks", &A::EncodeOption_AllowSpeedTricks},
    {"skipbitstream", &A::EncodeOption_Skipbitstream},
    {"globalheader", &A::EncodeOption_Globalheader},
    {"PlaceGlobalHeaders", &A::EncodeOption_PlaceGlobalHeaders},
    {"AlwaysTryMB", &A::EncodeOption_AlwaysTryMB},
    {"UseMPEGQuantizer", &A::EncodeOption_UseMPEGQuantizer},
    {"RateCBP", &A::EncodeOption_RateCBP},
    {"RateQP", &A::EncodeOption_RateQP},
    {"PelMotion", &A::EncodeOption_PelMotion},
    {"OptimalMB", &A::EncodeOption_OptimalMB},
    {"MacroblockTree", &A::EncodeOption_MacroblockTree},
    {"4Vector", &A::EncodeOption_4Vector},
    {"IntraCoding", &A::EncodeOption_IntraCoding},
    {"DataPart", &A::EncodeOption_DataPart},
    {"Altscantable", &A::EncodeOption_Altscantable},
    {"InterlacedMotion", &A::EncodeOption_InterlacedMotion},
    {"Scanoffset", &A::EncodeOption_Scanoffset},
    {"IntraVLC", &A::EncodeOption_IntraVLC},
    {"BitExact", &A::EncodeOption_BitExact},
    {"ClosedGOP", &A::EncodeOption_ClosedGOP},
    {"EnforceGOP", &A::EncodeOption_EnforceGOP},
    {"GOPAutoSet", &A::EncodeOption_GOPAutoSet},
    {"GOPAutoMultiplier", &A::EncodeOption_AutoGOPMultiplier, Step::KeepAbsent},
    {"GOPSize", &A::EncodeOption_GOPSize, Step::GopSize},
    {"KeyintMin", &A::EncodeOption_KeyintMin},
    {"RCLookAhead", &A::EncodeOption_RCLookAhead},
    {"Avoidnegativetimestamps", &A::EncodeOption_Avoidnegativetimestamps},
    {"Copynonkeyframes", &A::EncodeOption_Copynonkeyframes},
    {"CopyTimestamp", &A::EncodeOption_CopyTimestamp},
    {"StartAtZero", &A::EncodeOption_StartAtZero},
    {"WriteTimeCode", &A::EncodeOption_WriteTimeCode},
    {"CopyTimeCode", &A::EncodeOption_CopyTimeCode},
    {"WriteGOPTimeCode", &A::EncodeOption_WriteGOPTimeCode},
    {"TimecodeType", &A::EncodeOption_TimecodeType},
    {"TimeCodeStart", &A::EncodeOption_TimeCodeStart, Step::TimecodeStart},
    {"CopyTimeBase", &A::EncodeOption_CopyTimeBase},
    {"VideoMotionEstimation", &A::EncodeOption_MotionEstimation},
    {"VideoCMP", &A::EncodeOption_CMP},
    {"VideoSubCMP", &A::EncodeOption_SubCMP},
    {"VideoPreCMP", &A::EncodeOption_PreCMP},
    {"VideoMotionQuality", &A::EncodeOption_MotionQuality},
    {"VideoMERange", &A::EncodeOption_MERange},
    {"VideoMBcmp", &A::EncodeOption_MBcmp},
    {"VideoILDCTcmp", &A::EncodeOption_ILDCTcmp},
    {"VideoPredictionMethode", &A::EncodeOption_PredictionMethode},
    {"VideoDirectPrediction", &A::EncodeOption_DirectPrediction},
    {"VideoPIQFactor", &A::EncodeOption_PIQFactor},
    {"VideoBFrames", &A::EncodeOption_BFrames},
    {"VideoPIQOffset", &A::EncodeOption_PIQOffset},
    {"VideoStrategy", &A::EncodeOption_Strategy},
    {"VideoRefs", &A::EncodeOption_Refs},
    {"SCThreshold", &A::EncodeOption_SCThreshold},
    {"VideoPsyStrength", &A::EncodeOption_PsyStrength},
    {"VideoMBD", &A::EncodeOption_MBD},
    {"Videox264Profile", &A::EncodeOption_264Profile},
    {"Videox264Preset", &A::EncodeOption_264Preset},
    {"Videox264Tune", &A::EncodeOption_264Tune},
    {"Videox264Level", &A::EncodeOption_264Level},
    {"Videox264WeightedP", &A::EncodeOption_264WeightedP},
    {"Videox264Partitions", &A::EncodeOption_264Partitions, Step::Partitions},
    {"Videox264AQMode", &A::EncodeOption_264AQMode},
    {"Videox264AQStrength", &A::EncodeOption_264AQStrength},
    {"Videox264DeblockAlpha", &A::EncodeOption_264DeblockAlpha},
    {"Videox264DeblockBeta", &A::EncodeOption_264DeblockBeta},
    {"Videox264PyramidBframes", &A::EncodeOption_264PyramidBframes},
    {"Videox264Nalhrd", &A::EncodeOption_264Nalhrd},
    {"Videox264ForceBluray", &A::EncodeOption_264ForceBluray},
    {"Videox264ForceInterlaced", &A::EncodeOption_264ForceInterlaced},
    {"Videox264ForceNoInterlaced", &A::EncodeOption_264ForceNoInterlaced},
    {"Videox264FakeInterlaced", &A::EncodeOption_264FakeInterlaced},
    {"Videox264FastFirstPass", &A::EncodeOption_264FastFirstPass},
    {"Videox264PsyVisOptimazation", &A::EncodeOption_264PsyVisOptimazation},
    {"Videox264IntraRefresh", &A::EncodeOption_264IntraRefresh},
    {"Videox264SSim", &A::EncodeOption_264SSim},
    {"Videox264WeightedBframes", &A::EncodeOption_264WeightedBframes},
    {"Videox264HighTransform", &A::EncodeOption_264HighTransform},
    {"Videox264MixedRefs", &A::EncodeOption_264MixedRefs},
    {"Videox264FastPskip", &A::EncodeOption_264FastPskip},
    {"Video264a53cc", &A::EncodeOption_264a53cc},
    {"Video264avcintraclass", &A::EncodeOption_264EncodeOption_avcintraclass},
    {"Videox264AcessUnitDelimiters", &A::EncodeOption_264AcessUnitDelimiters},
    {"Videox264ForceConstantFPS", &A::EncodeOption_264ForceConstantFPS},
    {"Videox264DeadzoneInter", &A::EncodeOption_264DeadzoneInter},
    {"Videox264DeadzoneIntra", &A::EncodeOption_264DeadzoneIntra},
    {"Videox264nodctdecimate", &A::EncodeOption_264nodctdecimate},
    {"Videox265Preset", &A::EncodeOption_265Preset},
    {"Videox265Tune", &A::EncodeOption_265Tune},
    {"Videox265CUSize", &A::EncodeOption_265CUSize},
    {"Videox265intradepth", &A::EncodeOption_265intradepth},
    {"Videox265interdepth", &A::EncodeOption_265interdepth},
    {"VideoX265ME", &A::EncodeOption_265ME},
    {"VideoX265EMRange", &A::EncodeOption_265EMRange},
    {"VideoX265SUBME", &A::EncodeOption_265SUBME},
    {"VideoX265maxmerge", &A::EncodeOption_265maxmerge},
    {"VideoX265maxref", &A::EncodeOption_265maxref},
    {"VideoX265rdpenalty", &A::EncodeOption_265rdpenalty},
    {"VideoX265bpyramid", &A::EncodeOption_265bpyramid},
    {"VideoX265pmode", &A::EncodeOption_265pmode},
    {"VideoX265earlyskip", &A::EncodeOption_265earlyskip},
    {"VideoX265WaveFrontParallel", &A::EncodeOption_265WaveFrontParallel},
    {"VideoX265MotionPartitions", &A::EncodeOption_265MotionPartitions},
    {"VideoX265AsymmetricMotionPartitions", &A::EncodeOption_265AsymmetricMotionPartitions},
    {"VideoX265noweightp", &A::EncodeOption_265noweightp},
    {"VideoX265noweightb", &A::EncodeOption_265noweightb},
    {"videoX265tskip", &A::EncodeOption_265tskip},
    {"VideoX265tskipfast", &A::EncodeOption_265tskipfast},
    {"VideoX265noconstrainedintra", &A::EncodeOption_265noconstrainedintra},
    {"VideoX265nostrongintrasmoothing", &A::EncodeOption_265nostrongintrasmoothing},
    {"VideoX265aqmode", &A::EncodeOption_265AQMode},
    {"VideoX265Level", &A::EncodeOption_265Level},
    {"VideoX265psnr", &A::EncodeOption_265psnr},
    {"VideoX265BframePlacement", &A::EncodeOption_265BframePlacement},
    {"VideoX265nostrongintrasmoothing", &A::EncodeOption_265nostrongintrasmoothing, Step::WrittenAgain},
    {"VideoX265Interlaced", &A::EncodeOption_265Interlaced},
    {"VideoX265Profile", &A::EncodeOption_265Profile},
    {"VideoX265RDO", &A::EncodeOption_265RDO},
    {"VideoX265rdrefine", &A::EncodeOption_265rdrefine},
    {"VideoX265NRIntra", &A::EncodeOption_265NRIntra},
    {"VideoX265MaxTUSize", &A::EncodeOption_265MaxTUSize},
    {"VideoX265NoTemporalMVP", &A::EncodeOption_265NoTemporalMVP},
    {"VideoX265LimitRefs", &A::EncodeOption_265LimitRefs},
    {"VideoX265AQStrength", &A::EncodeOption_265AQStrength},
    {"VideoX265cutree", &A::EncodeOption_265cutree},
    {"VideoX265psyrd", &A::EncodeOption_265psyrd},
    {"VideoX265DeblocktC", &A::EncodeOption_265DeblocktC},
    {"VideoX265DeblocktBeta", &A::EncodeOption_265DeblockBeta},
    {"VideoX265NoSignhide", &A::EncodeOption_265NoSignhide},
    {"VideoX265NoSAO", &A::EncodeOption_265NoSao},
    {"VideoX265SAONonDeblock", &A::EncodeOption_265saonondeblock},
    {"VideoX265UHDBD", &A::EncodeOption_265UHDBD},
    {"VideoX265NoHighTier", &A::EncodeOption_265nohightier},
    {"VideoX265repeatheaders", &A::EncodeOption_265repeatheaders},
    {"265MasterDisplay", &A::EncodeOption_265MasterDisplay},
    {"265MasterRX", &A::EncodeOption_265MasterRX, Step::HdrGuard},
    {"265MasterRY", &A::EncodeOption_265MasterRY, Step::HdrGuard},
    {"265MasterGX", &A::EncodeOption_265MasterGX, Step::HdrGuard},
    {"265MasterGY", &A::EncodeOption_265MasterGY, Step::HdrGuard},
    {"265MasterBX", &A::EncodeOption_265MasterBX, Step::HdrGuard},
    {"265MasterBY", &A::EncodeOption_265MasterBY, Step::HdrGuard},
    {"265MasterWPX", &A::EncodeOption_265MasterWPX, Step::HdrGuard},
    {"265MasterWPY", &A::EncodeOption_265MasterWPY, Step::HdrGuard},
    {"265MasterLMax", &A::EncodeOption_265MasterLMax, Step::HdrGuard},
    {"265MasterLMin", &A::EncodeOption_265MasterLMin, Step::HdrGuard},
    {"265MaxCLL", &A::EncodeOption_265MaxCLL, Step::HdrGuard},
    {"265MaxCLLValue", &A::EncodeOption_265MaxCLLValue, Step::HdrGuard},
    {"265MaxFALLValue", &A::EncodeOption_265MaxFALLValue, Step::HdrGuard},
    {"265ForceHDR", &A::EncodeOption_265ForceHDR},
    {"265LumaHDR", &A::EncodeOption_265LumaHDR},
    {"265SEILimitsFrames", &A::EncodeOption_265SEILimitsFrames},
    {"265Lossless", &A::EncodeOption_265lossless},
    {"VideoX265DolbyVisionProfile", &A::EncodeOption_265DolbyVisionProfile},
    {"265ToneMappingFileDisplay", &A::EncodeOption_265ToneMappingFiledisplay},
    {"265ToneMappingFileX", &A::EncodeOption_265ToneMappingFile, Step::ToneMappingFile},
    {"VideoX265DolbyVisionProfile", &A::EncodeOption_265DolbyVisionProfile, Step::WrittenAgain},
    {"VideoX265rdoqlevel", &A::EncodeOption_265rdoqlevel},
    {"VideoProresEncoder", &A::EncodeOption_ProresEncoder},
    {"VideoProresProfile", &A::EncodeOption_ProresProfile},
    {"VideoProresQuantizer", &A::EncodeOption_ProresQuantizer},
    {"VideoProresSlice", &A::EncodeOption_ProresSlice},
    {"VideoProresBitsMacro", &A::EncodeOption_ProresBitsMacro},
    {"VideoProressAlphaBits", &A::EncodeOption_ProressAlphaBits},
    {"VideoProresVendor", &A::EncodeOption_ProresVendor},
    {"VideoDNXHDNitrisCompatibility", &A::EncodeOption_DNXHDNitrisCompatibility},
    {"VideoDNXHDOPAtom", &A::EncodeOption_DNXHDOPAtom},
    {"VideoMpegTSm2tsMode", &A::EncodeOption_MpegTSm2tsMode},
    {"VideoMpegTSPMTStart", &A::EncodeOption_MpegTSPMTStart},
    {"VideoMpegTSStart_pid", &A::EncodeOption_MpegTSStart_pid},
    {"VideoMpegTSPayloadSize", &A::EncodeOption_MpegTSPayloadSize},
    {"VideoMpegTSResendHeaders", &A::EncodeOption_MpegTSResendHeaders},
    {"Videompegtsmuxrate", &A::EncodeOption_MpegTSMuxrate},
    {"VideoMpegTSReemitPATPMT", &A::EncodeOption_MpegTSReemitPATPMT},
    {"VideoMpegTSLATM", &A::EncodeOption_MpegTSLATM},
    {"VideoMpegTSDontoffset", &A::EncodeOption_MpegTSDontoffset},
    {"VideoVP8Quality", &A::EncodeOption_VP8Quality},
    {"VideoVP8Profile", &A::EncodeOption_VP8Profile},
    {"VideoVP8DeadLine", &A::EncodeOption_VP8DeadLine},
    {"VideoVP8CpuUsed", &A::EncodeOption_VP8CpuUsed},
    {"VideoVP8NoiseSensitivity", &A::EncodeOption_VP8NoiseSensitivity},
    {"VideoVP8strength", &A::EncodeOption_VP8strength},
    {"VideoVP8LagFrames", &A::EncodeOption_VP8LagFrames},
    {"VideoVP8maxintrarate", &A::EncodeOption_VP8maxintrarate},
    {"VideoVP8ALTREFNRMaxFrames", &A::EncodeOption_VP8ALTREFNRMaxFrames},
    {"VideoVP8ARNR", &A::EncodeOption_VP8ARNR},
    {"VideoVP8Errorresilience2", &A::EncodeOption_VP8Errorresilience2},
    {"VideoVP8autoaltref", &A::EncodeOption_VP8autoaltref},
    {"VideoVP8UseALTREF", &A::EncodeOption_VP8UseALTREF},
    {"VideoVP8Resilience", &A::EncodeOption_VP8Resilience},
    {"VideoVP8UndershootPCT", &A::EncodeOption_VP8UndershootPCT},
    {"VideoVP8OvershootPCT", &A::EncodeOption_VP8OvershootPCT},
    {"VideoVP8AlphaMode", &A::EncodeOption_VP8AlphaMode},
    {"VideoDecodeErrorConcealment", &A::EncodeOption_DecodeErrorConcealment},
    {"VideoDecodeErrorDetectionAgressivity", &A::EncodeOption_DecodeErrorDetectionAgressivity},
    {"VideoDecodeSkipLoopFilter", &A::EncodeOption_DecodeSkipLoopFilter},
    {"VideoDecodeIDCTFilter", &A::EncodeOption_DecodeIDCTFilter},
    {"VideoDecodeFrameFilter", &A::EncodeOption_DecodeFrameFilter},
    {"VideoDecodeRequestAudioChannels", &A::EncodeOption_DecodeRequestAudioChannels},
    {"VideoDecodeGenPTS", &A::EncodeOption_DecodeGenPTS},
    {"VideoDecodeIgnoreDTS", &A::EncodeOption_DecodeIgnoreDTS},
    {"VideoDecodeIgnidx", &A::EncodeOption_DecodeIgnidx},
    {"VideoDecodeDisableAVParser", &A::EncodeOption_DecodeDisableAVParser},
    {"VideoDecodeDoNotFillVal", &A::EncodeOption_DecodeDoNotFillVal},
    {"VideoDecodekeepside", &A::EncodeOption_Decodekeepside},
    {"VideoDecodesortdts", &A::EncodeOption_Decodesortdts},
    {"VideoDecodediscardcorrupt", &A::EncodeOption_Decodediscardcorrupt},
    {"VideoDecodeForceDecodeFPS", &A::EncodeOption_DecodeForceDecodeFPS},
    {"VideoDecodeExternalTracks", &A::EncodeOption_DecodeExternalTracks},
    {"VideoDecodeAbsolutePath", &A::EncodeOption_DecodeAbsolutePath},
    {"VideoColorPrimaries", &A::EncodeOption_ColorPrimaries, Step::ColourGuard},
    {"VideoColorTransfert", &A::EncodeOption_ColorTransfert, Step::ColourGuard},
    {"VideoColorSpace", &A::EncodeOption_ColorSpace, Step::ColourGuard},
    {"VideoColorRange", &A::EncodeOption_ColorRange, Step::ColourGuard},
    {"VideoChromasamplelocation", &A::EncodeOption_chromasamplelocation, Step::ColourGuard},
    {"ColorUseSource", &A::EncodeOption_ColorUseSource},
    {"VideoSeqDispExt", &A::EncodeOption_MPEG2SeqDispExt},
    {"AudioAACEncoder", &A::EncodeOption_AudioAACEncoder},
    {"AudioAACEncoderMethod", &A::EncodeOption_AudioAACEncoderMethod},
    {"AudioAACProfile", &A::EncodeOption_AudioAACProfile},
    {"AudioAACStereoEncoding", &A::EncodeOption_AudioAACStereoEncoding},
    {"AudioAACImprovedEH", &A::EncodeOption_AudioAACImprovedEH},
    {"AudioVorbisEncoder", &A::EncodeOption_AudioVorbisEncoder},
    {"AudioOpusEncoder", &A::EncodeOption_AudioOpusEncoder},
    {"EncodeOption_HWEncodingNo", &A::EncodeOption_HWEncodingNo},
    {"EncodeOptionHWEncodingQuickIntel", &A::EncodeOption_HWEncodingQuickIntel},
    {"EncodeOptionHWEncodingVulcan", &A::EncodeOption_HWEncodingVulcan},
    {"EncodeOption_QSVPreset", &A::EncodeOption_QSVPreset},
    {"EncodeOption_QSVProfile", &A::EncodeOption_QSVProfile},
    {"EncodeOption_NVENCPreset", &A::EncodeOption_NVENCPreset},
    {"EncodeOption_NVENCTune", &A::EncodeOption_NVENCTune},
    {"EncodeOption_NVENCProfile", &A::EncodeOption_NVENCProfile},
    {"EncodeOption_HWAMFTier", &A::EncodeOption_HWAMFTier},
    {"EncodeOption_HWAMFUsage", &A::EncodeOption_HWAMFUsage},
    {"EncodeOption_HWAMFQuality", &A::EncodeOption_HWAMFQuality},
    {"EncodeOptionHWEncodingAMF", &A::EncodeOption_HWEncodingAMF},
    {"EncodeOptionHWEncodingNVEnc", &A::EncodeOption_HWEncodingNVEnc},
    {"EncodeOption_HWAsyncDepth", &A::EncodeOption_HWAsyncDepth},
    {"EncodeOptionHWTier", &A::EncodeOption_HWTier},
    {"HWDecodingDXVA2", &A::EncodeOption_HWDecodingDXVA2},
    {"HWDecodingCUVID", &A::EncodeOption_HWDecodingCUVID},
    {"HWDecodingQSV", &A::EncodeOption_HWDecodingQSV},
    {"IntraDCprecision", &A::EncodeOption_IntraDCprecision},
    {"GIFpictureoffsetting", &A::EncodeOption_GIFpictureOffsetting},
    {"GIFtransparencydetection", &A::EncodeOption_GIFtransparencyDetection},
    {"GIFLoops", &A::EncodeOption_GIFLoops},
    {"GIFLoopDelay", &A::EncodeOption_GIFLoopDelay},
    {"EncodeOption_APNGLoop", &A::EncodeOption_APNGLoop},
    {"SegmentsUse", &A::EncodeOption_SegmentsUse},
    {"SegmentFileCountFormat", &A::EncodeOption_SegmentFileCountFormat},
    {"SegmentTime", &A::EncodeOption_SegmentTime},
    {"SegmentResetTS", &A::EncodeOption_SegmentResetTS},
    {"SegmentBreakNonKeyframes", &A::EncodeOption_SegmentBreakNonKeyframes},
    {"SegmentGenerateListFile", &A::EncodeOption_SegmentGenerateListFile},
    {"SegmentCache", &A::EncodeOption_SegmentCache},
    {"SegmentLive", &A::EncodeOption_SegmentLive},
    {"SegmentListFileFormat", &A::EncodeOption_SegmentListFileFormat},
    {"FFVCoder", &A::EncodeOption_FFVCoder},
    {"FFVContext", &A::EncodeOption_FFVContext},
    {"FFVVersion", &A::EncodeOption_FFVVersion},
    {"AudioAACCutoff", &A::EncodeOption_AudioAACCutoff},
    {"AudioMP3ABR", &A::EncodeOption_AudioMP3ABR},
    {"AudioMP3BitReservoir", &A::EncodeOption_AudioMP3BitReservoir},
    {"AudioMPAddCoverArt", &A::EncodeOption_AudioMPAddCoverArt},
    {"EncodeOption_AudioMPAddCoverArtPath", &A::EncodeOption_AudioMPAddCoverArtPath},
    {"DNXHRProfile", &A::EncodeOption_DNXHRProfile},
    {"VideoTrackTimescale", &A::EncodeOption_VideoTrackTimescale},
    {"EncodeOption_InputTSScale", &A::EncodeOption_InputTSScale},
    {"HAPQuality", &A::EncodeOption_HAPQuality},
    {"HAPChunks", &A::EncodeOption_HAPChunks},
    {"AV1Encoder", &A::EncodeOption_AV1Encoder},
    {"AV1HieLevel", &A::EncodeOptionAV1HieLevel},
    {"AV1LADepth", &A::EncodeOptionAV1LADepth},
    {"AV1Preset", &A::EncodeOptionAV1Preset},
    {"AV1Tier", &A::EncodeOptionAV1Tier},
    {"AV1TileColumns", &A::EncodeOptionAV1TileColumns},
    {"AV1TileRows", &A::EncodeOptionAV1TileRows},
    {"AV1SCDetection", &A::EncodeOptionAV1SCDetection},
    {"AV1SCDynamicGOP", &A::EncodeOptionAV1SCDynamicGOP},
    {"AV1writeHDR", &A::EncodeOptionAV1writeHDR},
    {"AV1RowBasedMultiThreading", &A::EncodeOptionAV1RowBasedMultiThreading},
    {"AV1CDEF", &A::EncodeOptionAV1CDEF},
    {"AV1Intrabc", &A::EncodeOptionAV1Intrabc},
    {"AV1Globalmotion", &A::EncodeOptionAV1Globalmotion},
    {"AV1FrameParallel", &A::EncodeOptionAV1FrameParallel},
    {"AV1Rectpartitions", &A::EncodeOptionAV1Rectpartitions},
    {"AV1Edgefilter", &A::EncodeOptionAV1Edgefilter},
    {"AV11441partitions", &A::EncodeOptionAV11441partitions},
    {"AV1ABshapepartitions", &A::EncodeOptionAV1ABshapepartitions},
    {"AV1Chromapredicted", &A::EncodeOptionAV1Chromapredicted},
    {"AV1_Filterpredictor", &A::EncodeOptionAV1_Filterpredictor},
    {"AV1Smoothprediction", &A::EncodeOptionAV1Smoothprediction},
    {"AV1Paethpredictor", &A::EncodeOptionAV1Paethpredictor},
    {"AV1Paletteprediction", &A::EncodeOptionAV1Paletteprediction},
    {"AV164pttransform", &A::EncodeOptionAV164pttransform},
    {"AV1Realtime", &A::EncodeOptionAV1Realtime},
    {"AV1Usage", &A::EncodeOption_AV1Usage},
    {"AV1Tune", &A::EncodeOptionAV1Tune},
    {"AV1DenoiseBlockSize", &A::EncodeOptionAV1DenoiseBlockSize},
    {"AV1DenoiseLevel", &A::EncodeOptionAV1DenoiseLevel},
    {"AV1Datarateundershoot", &A::EncodeOptionAV1Datarateundershoot},
    {"AV1Datarateovershoot", &A::EncodeOptionAV1Datarateovershoot},
    {"AV1minsection", &A::EncodeOptionAV1minsection},
    {"AV1maxsection", &A::EncodeOptionAV1maxsection},
    {"AV1cpuused", &A::EncodeOptionAV1cpuused},
    {"AV1maxsection", &A::EncodeOptionAV1maxsection, Step::WrittenAgain},
    {"AV1Dropthreshold", &A::EncodeOptionAV1Dropthreshold},
};

const QString kMasterRedXKey = QStringLiteral("265MasterRX");
constexpr int kHlgTransfer = 16; // row "ARIB STD-B67" of the transfer list

std::shared_ptr<batchObject> ItemWithAdvanced(const std::shared_ptr<batchObject> &item)
{
    if (!item || item->EncodeAdvancedObject.isEmpty() || !item->EncodeAdvancedObject.first())
        return nullptr;
    return item;
}

// The value of a key cut before its first "<"; false when the key is absent.
bool CutValue(KeySource &source, const QString &key, QString *value)
{
    if (!source.find(key, value, KeyRead::Value))
        return false;
    *value = value->left(value->indexOf(u'<'));
    return true;
}

QString TimecodeStartFor(int timecodeType)
{
    return timecodeType == 0 ? QStringLiteral("09:57:00:00") : QStringLiteral("09:57:00;00");
}

void ReadRow(const AdvancedKey &row, KeySource &source, A &record)
{
    const FieldInfo<A> &field = FieldOf<A>(row.member);
    const QString key = QLatin1String(row.key);
    QString value;
    switch (row.step) {
    case Step::None:
    case Step::HdrGuard:
    case Step::ColourGuard:
        ReadKeyedFieldAs(source, record, field, key);
        break;
    case Step::KeepAbsent:
        ReadKeyedFieldAs(source, record, field, key, KeyRead::Cursor);
        break;
    case Step::GopSize:
        if (CutValue(source, key, &value))
            record.EncodeOption_GOPSize = value.isEmpty() ? QStringLiteral("Auto") : value;
        break;
    case Step::TimecodeStart:
        if (CutValue(source, key, &value))
            record.EncodeOption_TimeCodeStart = value.isEmpty() ? TimecodeStartFor(record.EncodeOption_TimecodeType) : value;
        break;
    case Step::Partitions:
        record.EncodeOption_264Partitions = CutValue(source, key, &value) ? value : QStringLiteral("Default");
        break;
    case Step::ToneMappingFile:
        record.EncodeOption_265ToneMappingFile = source.find(key, &value, KeyRead::Value) ? value : QString();
        break;
    case Step::WrittenAgain: break;
    }
}

QString WriteRow(const AdvancedKey &row, const A &record)
{
    const QString key = QLatin1String(row.key);
    // No tone-mapping file is the bare key: no blank, no value.
    if (row.step == Step::ToneMappingFile && record.EncodeOption_265ToneMappingFile.isEmpty())
        return QStringLiteral("<key>") + key + QStringLiteral("</key><false/>") + kCR;
    return WriteKeyedFieldAs(record, FieldOf<A>(row.member), key);
}

} // namespace

std::span<const char *const> PresetAdvancedKeyNames()
{
    static const std::vector<const char *> names = [] {
        std::vector<const char *> result;
        for (const AdvancedKey &row : kRows)
            result.push_back(row.key);
        return result;
    }();
    return names;
}

bool ReadPresetAdvancedKeys(const SettingsElements &elements)
{
    const std::shared_ptr<batchObject> item = ItemWithAdvanced(CurrentBatchItem());
    if (!item)
        return false;
    A &record = *item->EncodeAdvancedObject.first();
    ElementKeySource source(elements);

    // The mastering display is kept unless the preset gives its red primary.
    const bool readHdr = !GetSettingsValue(elements, kMasterRedXKey + u' ').isEmpty();
    for (const AdvancedKey &row : kRows) {
        if ((row.step == Step::HdrGuard && !readHdr) || row.step == Step::ColourGuard)
            continue;
        ReadRow(row, source, record);
    }

    // The colours of the preset count only when the source's are not used;
    // a transfer left at its default follows an HLG source.
    if (!record.EncodeOption_ColorUseSource) {
        for (const AdvancedKey &row : kRows)
            if (row.step == Step::ColourGuard)
                ReadRow(row, source, record);
        const QString &transfer = item->VideoTransferCharacteristics;
        if (record.EncodeOption_ColorTransfert == 0
            && (ContainsText(transfer, QStringLiteral("ARIB-STD-B67")) || ContainsText(transfer, QStringLiteral("HLG"))))
            record.EncodeOption_ColorTransfert = kHlgTransfer;
    }
    return true;
}

QString WritePresetAdvancedKeys(int batchIndex)
{
    const std::shared_ptr<batchObject> item = ItemWithAdvanced(BatchItemAt(batchIndex));
    if (!item)
        return {};
    const A &record = *item->EncodeAdvancedObject.first();
    QString text;
    for (const AdvancedKey &row : kRows)
        text += WriteRow(row, record);
    return text;
}
