/*
 * Checks a large option record field by field, then the ffmpeg argument texts that the option
 * tables build from it, and at the end runs ffmpeg on those texts. The record tests walk Fields()
 * and reach each value through a variant of member pointers, comparing it with the lists written
 * out here. A new field therefore needs a row in expectedFields at its declared position, plus an
 * entry in the shorter lists when it starts non-zero or has no preset key. Each test builds its
 * own records; what they share is the constant lists, a few helpers and the MediaFixtures
 * instance.
 */
#include "model/AdvancedObject.h"
#include "model/AdvancedOptionTables.h"

#include "support/MediaFixtures.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>

#include <algorithm>
#include <limits>
#include <variant>
#include <vector>

namespace {

enum class K { Bool, Int, Double, Text }; // Int: an Integer, 64 bits wide

// One row of the two lists below. The value is text so that a single row type covers switches,
// whole numbers, decimals and strings; HoldsStart converts it to the field's own type before
// comparing. Write numbers plainly, as in "1000.0" or "-1": a text that QString cannot parse
// converts to 0 and would then match a field that starts at 0.
struct Expected {
    const char *name;
    K kind;
    const char *start; // as the field list gives it: True/False, a number, a text
};

// Every field of the record in declaration order, with its type and value
// after construction.
const Expected expectedFields[] = {
    {"EncodeOption_264AcessUnitDelimiters", K::Bool, "False"},
    {"EncodeOption_264AQMode", K::Int, "0"},
    {"EncodeOption_264AQStrength", K::Int, "0"},
    {"EncodeOption_264DeblockAlpha", K::Int, "0"},
    {"EncodeOption_264DeblockBeta", K::Int, "0"},
    {"EncodeOption_264FastFirstPass", K::Bool, "False"},
    {"EncodeOption_264FastPskip", K::Bool, "False"},
    {"EncodeOption_264ForceBluray", K::Bool, "False"},
    {"EncodeOption_264ForceInterlaced", K::Bool, "False"},
    {"EncodeOption_264ForceNoInterlaced", K::Bool, "False"},
    {"EncodeOption_264HighTransform", K::Bool, "False"},
    {"EncodeOption_264IntraRefresh", K::Bool, "False"},
    {"EncodeOption_264Level", K::Text, ""},
    {"EncodeOption_264MixedRefs", K::Bool, "False"},
    {"EncodeOption_264Nalhrd", K::Int, "0"},
    {"EncodeOption_264Partitions", K::Text, ""},
    {"EncodeOption_264Preset", K::Int, "0"},
    {"EncodeOption_264Profile", K::Int, "0"},
    {"EncodeOption_264PsyVisOptimazation", K::Bool, "False"},
    {"EncodeOption_264PyramidBframes", K::Int, "0"},
    {"EncodeOption_264SSim", K::Bool, "False"},
    {"EncodeOption_264Tune", K::Int, "0"},
    {"EncodeOption_264WeightedBframes", K::Bool, "False"},
    {"EncodeOption_264WeightedP", K::Int, "0"},
    {"EncodeOption_265AsymmetricMotionPartitions", K::Bool, "False"},
    {"EncodeOption_265bpyramid", K::Bool, "False"},
    {"EncodeOption_265CUSize", K::Int, "0"},
    {"EncodeOption_265earlyskip", K::Bool, "False"},
    {"EncodeOption_265EMRange", K::Int, "0"},
    {"EncodeOption_265fastcbf", K::Bool, "False"},
    {"EncodeOption_265interdepth", K::Int, "0"},
    {"EncodeOption_265intradepth", K::Int, "0"},
    {"EncodeOption_265maxmerge", K::Int, "0"},
    {"EncodeOption_265maxref", K::Int, "0"},
    {"EncodeOption_265ME", K::Int, "0"},
    {"EncodeOption_265MotionPartitions", K::Bool, "False"},
    {"EncodeOption_265noconstrainedintra", K::Bool, "False"},
    {"EncodeOption_265nostrongintrasmoothing", K::Bool, "False"},
    {"EncodeOption_265noweightb", K::Bool, "False"},
    {"EncodeOption_265noweightp", K::Bool, "False"},
    {"EncodeOption_265Preset", K::Int, "0"},
    {"EncodeOption_265rdpenalty", K::Int, "0"},
    {"EncodeOption_265SUBME", K::Int, "0"},
    {"EncodeOption_265tskip", K::Bool, "False"},
    {"EncodeOption_265tskipfast", K::Bool, "False"},
    {"EncodeOption_265Tune", K::Int, "0"},
    {"EncodeOption_265WaveFrontParallel", K::Bool, "False"},
    {"EncodeOption_4Vector", K::Bool, "False"},
    {"EncodeOption_AllowSpeedTricks", K::Bool, "False"},
    {"EncodeOption_Altscantable", K::Bool, "False"},
    {"EncodeOption_AlwaysTryMB", K::Bool, "False"},
    {"EncodeOption_Avoidnegativetimestamps", K::Bool, "False"},
    {"EncodeOption_BFrames", K::Int, "0"},
    {"EncodeOption_BitExact", K::Bool, "False"},
    {"EncodeOption_ClosedGOP", K::Bool, "False"},
    {"EncodeOption_CMP", K::Int, "0"},
    {"EncodeOption_CoderType", K::Int, "0"},
    {"EncodeOption_ColorPrimaries", K::Int, "0"},
    {"EncodeOption_ColorRange", K::Int, "0"},
    {"EncodeOption_ColorSpace", K::Int, "0"},
    {"EncodeOption_ColorTransfert", K::Int, "0"},
    {"EncodeOption_Copynonkeyframes", K::Bool, "False"},
    {"EncodeOption_CopyTimeBase", K::Int, "0"},
    {"EncodeOption_CopyTimestamp", K::Bool, "False"},
    {"EncodeOption_DataPart", K::Bool, "False"},
    {"EncodeOption_DCTalgorithm", K::Int, "0"},
    {"EncodeOption_DecodeDisableAVParser", K::Bool, "False"},
    {"EncodeOption_Decodediscardcorrupt", K::Bool, "False"},
    {"EncodeOption_DecodeDoNotFillVal", K::Bool, "False"},
    {"EncodeOption_DecodeErrorConcealment", K::Int, "0"},
    {"EncodeOption_DecodeErrorDetectionAgressivity", K::Int, "0"},
    {"EncodeOption_DecodeForceDecodeFPS", K::Bool, "False"},
    {"EncodeOption_DecodeFrameFilter", K::Int, "0"},
    {"EncodeOption_DecodeGenPTS", K::Bool, "False"},
    {"EncodeOption_DecodeIDCTFilter", K::Int, "0"},
    {"EncodeOption_DecodeIgnidx", K::Bool, "False"},
    {"EncodeOption_DecodeIgnoreDTS", K::Bool, "False"},
    {"EncodeOption_Decodekeepside", K::Bool, "False"},
    {"EncodeOption_DecodeRequestAudioChannels", K::Int, "0"},
    {"EncodeOption_DecodeSkipLoopFilter", K::Int, "0"},
    {"EncodeOption_Decodesortdts", K::Bool, "False"},
    {"EncodeOption_DirectPrediction", K::Int, "0"},
    {"EncodeOption_DNXHDNitrisCompatibility", K::Bool, "False"},
    {"EncodeOption_EnforceGOP", K::Bool, "False"},
    {"EncodeOption_FieldDominance", K::Int, "0"},
    {"EncodeOption_Globalheader", K::Bool, "False"},
    {"EncodeOption_GlobalMotionCompensation", K::Bool, "False"},
    {"EncodeOption_GOPAutoSet", K::Bool, "False"},
    {"EncodeOption_GOPSize", K::Text, ""},
    {"EncodeOption_ILDCT", K::Bool, "False"},
    {"EncodeOption_ILDCTcmp", K::Int, "0"},
    {"EncodeOption_InterlacedMotion", K::Bool, "False"},
    {"EncodeOption_IntraCoding", K::Bool, "False"},
    {"EncodeOption_IntraVLC", K::Bool, "False"},
    {"EncodeOption_KeepQuantizerBetween", K::Double, "0"},
    {"EncodeOption_KeyintMin", K::Int, "0"},
    {"EncodeOption_LightMotionBlur", K::Bool, "False"},
    {"EncodeOption_Loop", K::Bool, "False"},
    {"EncodeOption_MacroblockTree", K::Bool, "False"},
    {"EncodeOption_MBcmp", K::Int, "0"},
    {"EncodeOption_MBD", K::Int, "0"},
    {"EncodeOption_MERange", K::Int, "0"},
    {"EncodeOption_MotionEstimation", K::Int, "0"},
    {"EncodeOption_MotionQuality", K::Int, "0"},
    {"EncodeOption_MPEG2SeqDispExt", K::Int, "0"},
    {"EncodeOption_MpegTSDontoffset", K::Bool, "False"},
    {"EncodeOption_MpegTSLATM", K::Bool, "False"},
    {"EncodeOption_MpegTSm2tsMode", K::Bool, "False"},
    {"EncodeOption_MpegTSMuxrate", K::Text, ""},
    {"EncodeOption_MpegTSPayloadSize", K::Text, ""},
    {"EncodeOption_MpegTSPMTStart", K::Text, ""},
    {"EncodeOption_MpegTSReemitPATPMT", K::Bool, "False"},
    {"EncodeOption_MpegTSResendHeaders", K::Text, ""},
    {"EncodeOption_MpegTSStart_pid", K::Text, ""},
    {"EncodeOption_NAQ", K::Bool, "False"},
    {"EncodeOption_NonLinearQuantizer", K::Bool, "False"},
    {"EncodeOption_OptimalMB", K::Bool, "False"},
    {"EncodeOption_PelMotion", K::Bool, "False"},
    {"EncodeOption_PIQFactor", K::Int, "0"},
    {"EncodeOption_PIQOffset", K::Int, "0"},
    {"EncodeOption_PlaceGlobalHeaders", K::Bool, "False"},
    {"EncodeOption_PreCMP", K::Int, "0"},
    {"EncodeOption_PredictionMethode", K::Int, "0"},
    {"EncodeOption_ProresBitsMacro", K::Int, "0"},
    {"EncodeOption_ProresEncoder", K::Int, "0"},
    {"EncodeOption_ProresProfile", K::Int, "0"},
    {"EncodeOption_ProresQuantizer", K::Int, "0"},
    {"EncodeOption_ProressAlphaBits", K::Int, "0"},
    {"EncodeOption_ProresSlice", K::Int, "0"},
    {"EncodeOption_ProresVendor", K::Text, ""},
    {"EncodeOption_PsyStrength", K::Int, "0"},
    {"EncodeOption_PsyTrellis", K::Double, "0"},
    {"EncodeOption_QBlur", K::Double, "0"},
    {"EncodeOption_Qcompress", K::Double, "0"},
    {"EncodeOption_QConstant", K::Int, "0"},
    {"EncodeOption_QDiff", K::Double, "0"},
    {"EncodeOption_Qmax", K::Int, "0"},
    {"EncodeOption_Qmin", K::Int, "0"},
    {"EncodeOption_RateCBP", K::Bool, "False"},
    {"EncodeOption_RateQP", K::Bool, "False"},
    {"EncodeOption_RCLookAhead", K::Text, ""},
    {"EncodeOption_Refs", K::Int, "0"},
    {"EncodeOption_Scaler", K::Int, "0"},
    {"EncodeOption_ScalerDither", K::Int, "0"},
    {"EncodeOption_Scanoffset", K::Bool, "False"},
    {"EncodeOption_SCThreshold", K::Int, "0"},
    {"EncodeOption_Skipbitstream", K::Bool, "False"},
    {"EncodeOption_Strategy", K::Int, "0"},
    {"EncodeOption_SubCMP", K::Int, "0"},
    {"EncodeOption_ThreadSlides", K::Text, ""},
    {"EncodeOption_ThreadType", K::Int, "0"},
    {"EncodeOption_TimeCodeStart", K::Text, ""},
    {"EncodeOption_TimecodeType", K::Int, "0"},
    {"EncodeOption_Trellis", K::Int, "0"},
    {"EncodeOption_UnlVector", K::Bool, "False"},
    {"EncodeOption_UseMPEGQuantizer", K::Bool, "False"},
    {"EncodeOption_VP8ALTREFNRMaxFrames", K::Int, "0"},
    {"EncodeOption_VP8ARNR", K::Int, "0"},
    {"EncodeOption_VP8autoaltref", K::Bool, "False"},
    {"EncodeOption_VP8DeadLine", K::Int, "0"},
    {"EncodeOption_VP8Errorresilience2", K::Int, "0"},
    {"EncodeOption_VP8LagFrames", K::Int, "0"},
    {"EncodeOption_VP8maxintrarate", K::Int, "0"},
    {"EncodeOption_VP8Profile", K::Int, "0"},
    {"EncodeOption_VP8Quality", K::Int, "0"},
    {"EncodeOption_VP8Resilience", K::Bool, "False"},
    {"EncodeOption_VP8strength", K::Int, "0"},
    {"EncodeOption_VP8UseALTREF", K::Bool, "False"},
    {"EncodeOption_WriteGOPTimeCode", K::Bool, "False"},
    {"EncodeOption_WriteTimeCode", K::Bool, "False"},
    {"EncodeOption_StartAtZero", K::Bool, "False"},
    {"EncodeOption_HWDecodingDXVA2", K::Bool, "False"},
    {"EncodeOption_264ForceConstantFPS", K::Bool, "False"},
    {"EncodeOption_AudioAACEncoder", K::Int, "0"},
    {"EncodeOption_AudioAACProfile", K::Int, "0"},
    {"EncodeOption_AudioAACStereoEncoding", K::Int, "0"},
    {"EncodeOption_AudioAACEncoderMethod", K::Int, "0"},
    {"EncodeOption_AudioAACImprovedEH", K::Bool, "False"},
    {"EncodeOption_FFVCoder", K::Int, "0"},
    {"EncodeOption_FFVContext", K::Int, "0"},
    {"EncodeOption_FFVVersion", K::Int, "0"},
    {"EncodeOption_SegmentTimes", K::Text, ""},
    {"EncodeOption_SegmentBreakNonKeyframes", K::Bool, "False"},
    {"EncodeOption_SegmentCache", K::Bool, "False"},
    {"EncodeOption_SegmentFileCountFormat", K::Int, "0"},
    {"EncodeOption_SegmentGenerateListFile", K::Bool, "False"},
    {"EncodeOption_SegmentListFileFormat", K::Int, "0"},
    {"EncodeOption_SegmentLive", K::Bool, "False"},
    {"EncodeOption_SegmentResetTS", K::Bool, "False"},
    {"EncodeOption_SegmentsUse", K::Bool, "False"},
    {"EncodeOption_SegmentTime", K::Text, "5"},
    {"EncodeOption_AutoGOPMultiplier", K::Int, "1"},
    {"EncodeOption_264DeadzoneInter", K::Int, "0"},
    {"EncodeOption_264DeadzoneIntra", K::Int, "0"},
    {"EncodeOption_264nodctdecimate", K::Bool, "False"},
    {"EncodeOption_265Level", K::Int, "0"},
    {"EncodeOption_265Profile", K::Int, "0"},
    {"EncodeOption_265NoSignhide", K::Bool, "False"},
    {"EncodeOption_265cutree", K::Bool, "False"},
    {"EncodeOption_265NoSao", K::Bool, "False"},
    {"EncodeOption_265saonondeblock", K::Bool, "False"},
    {"EncodeOption_265NoTemporalMVP", K::Bool, "False"},
    {"EncodeOption_265AQMode", K::Int, "1"},
    {"EncodeOption_265AQStrength", K::Int, "0"},
    {"EncodeOption_265Interlaced", K::Int, "0"},
    {"EncodeOption_265RDO", K::Int, "3"},
    {"EncodeOption_265NRIntra", K::Int, "0"},
    {"EncodeOption_265MaxTUSize", K::Int, "0"},
    {"EncodeOption_265LimitRefs", K::Int, "0"},
    {"EncodeOption_265psyrd", K::Int, "0"},
    {"EncodeOption_265DeblocktC", K::Int, "0"},
    {"EncodeOption_265DeblockBeta", K::Int, "0"},
    {"EncodeOption_265MinCUSize", K::Int, "0"},
    {"EncodeOption_265BframePlacement", K::Int, "2"},
    {"EncodeOption_265rdoqlevel", K::Int, "0"},
    {"EncodeOption_Chromaoffset", K::Int, "0"},
    {"EncodeOption_IntraDCprecision", K::Int, "0"},
    {"EncodeOption_264a53cc", K::Bool, "False"},
    {"EncodeOption_265pmode", K::Bool, "False"},
    {"EncodeOption_265fastintra", K::Bool, "False"},
    {"EncodeOption_265bintra", K::Bool, "False"},
    {"EncodeOption_265culossless", K::Bool, "False"},
    {"EncodeOption_265rdrefine", K::Bool, "False"},
    {"EncodeOption_265psnr", K::Bool, "False"},
    {"EncodeOption_265UHDBD", K::Bool, "False"},
    {"EncodeOption_HAPQuality", K::Int, "0"},
    {"EncodeOption_HWEncodingQuickIntel", K::Bool, "False"},
    {"EncodeOption_HWEncodingNVEnc", K::Bool, "False"},
    {"EncodeOption_HWAsyncDepth", K::Int, "3"},
    {"EncodeOption_HWTier", K::Int, "3"},
    {"EncodeOption_AudioAACCutoff", K::Bool, "False"},
    {"EncodeOption_DNXHRProfile", K::Int, "0"},
    {"EncodeOption_265MasterDisplay", K::Bool, "False"},
    {"EncodeOption_265MasterGX", K::Double, "0.265"},
    {"EncodeOption_265MasterGY", K::Double, "0.69"},
    {"EncodeOption_265MasterLMax", K::Double, "1000.0"},
    {"EncodeOption_265MasterLMin", K::Double, "0.0001"},
    {"EncodeOption_265MasterRX", K::Double, "0.68"},
    {"EncodeOption_265MasterRY", K::Double, "0.32"},
    {"EncodeOption_265MasterWPX", K::Double, "0.3127"},
    {"EncodeOption_265MasterWPY", K::Double, "0.329"},
    {"EncodeOption_265MaxCLL", K::Bool, "False"},
    {"EncodeOption_265MaxCLLValue", K::Int, "1000"},
    {"EncodeOption_265MaxFALLValue", K::Int, "400"},
    {"EncodeOption_265ForceHDR", K::Bool, "False"},
    {"EncodeOption_265LumaHDR", K::Bool, "False"},
    {"EncodeOption_265SEILimitsFrames", K::Bool, "False"},
    {"EncodeOption_265MasterBX", K::Double, "0.15"},
    {"EncodeOption_265MasterBY", K::Double, "0.06"},
    {"EncodeOption_AudioVorbisEncoder", K::Int, "0"},
    {"EncodeOption_AudioAC3ChannelCoupling", K::Bool, "True"},
    {"EncodeOption_AudioAC3cplStartBand", K::Int, "0"},
    {"EncodeOption_AudioFLACCompLvl", K::Int, "5"},
    {"EncodeOption_AudioMP3ABR", K::Bool, "False"},
    {"EncodeOption_AudioMP3BitReservoir", K::Bool, "True"},
    {"EncodeOption_VP8AlphaMode", K::Bool, "False"},
    {"EncodeOption_VP8CpuUsed", K::Int, "1"},
    {"EncodeOption_VP8UndershootPCT", K::Int, "0"},
    {"EncodeOption_VP8OvershootPCT", K::Int, "0"},
    {"EncodeOption_VP8NoiseSensitivity", K::Int, "0"},
    {"EncodeOption_265repeatheaders", K::Bool, "False"},
    {"EncodeOption_HAPChunks", K::Int, "1"},
    {"EncodeOption_HWDecodingCUVID", K::Bool, "False"},
    {"EncodeOption_DNXHDOPAtom", K::Bool, "False"},
    {"EncodeOption_AudioDTSProfile", K::Int, "0"},
    {"EncodeOption_264ForceInterlaced1", K::Bool, "False"},
    {"EncodeOption_264FakeInterlaced", K::Bool, "False"},
    {"EncodeOption_HAPCompressor", K::Int, "0"},
    {"EncodeOption_265lossless", K::Bool, "False"},
    {"EncodeOption_265nohightier", K::Bool, "False"},
    {"EncodeOption_AACADTSBitstream", K::Bool, "False"},
    {"EncodeOption_EAC3CoreBitstream", K::Bool, "False"},
    {"EncodeOption_imxdumpBitstream", K::Bool, "False"},
    {"EncodeOptionMpeg4_unpack_bframesBitstream", K::Bool, "False"},
    {"EncodeOption_ColorUseSource", K::Bool, "False"},
    {"EncodeOption_VideoTrackTimescale", K::Text, ""},
    {"EncodeOption_DecodeSeekToAny", K::Bool, "False"},
    {"EncodeOption_DecodeExternalTracks", K::Bool, "False"},
    {"EncodeOption_DecodeAbsolutePath", K::Bool, "False"},
    {"EncodeOption_GIFLoopDelay", K::Text, ""},
    {"EncodeOption_GIFLoops", K::Text, ""},
    {"EncodeOption_GIFpictureOffsetting", K::Bool, "False"},
    {"EncodeOption_GIFtransparencyDetection", K::Bool, "False"},
    {"EncodeOption_AudioOpusEncoder", K::Int, "1"},
    {"EncodeOption_GIFAlpha", K::Bool, "False"},
    {"EncodeOption_265DolbyVisionProfile", K::Int, "0"},
    {"EncodeOption_265ToneMappingFile", K::Text, ""},
    {"EncodeOption_265ToneMappingFiledisplay", K::Text, ""},
    {"EncodeOption_265atcsei", K::Int, "0"},
    {"EncodeOption_CineformQuality", K::Int, "0"},
    {"EncodeOption_AV1Encoder", K::Int, "1"},
    {"EncodeOption_AV1Usage", K::Int, "0"},
    {"EncodeOptionAV11441partitions", K::Bool, "False"},
    {"EncodeOptionAV164pttransform", K::Bool, "False"},
    {"EncodeOptionAV1ABshapepartitions", K::Bool, "False"},
    {"EncodeOptionAV1Angledelta", K::Bool, "False"},
    {"EncodeOptionAV1CDEF", K::Bool, "False"},
    {"EncodeOptionAV1Chromapredicted", K::Bool, "False"},
    {"EncodeOptionAV1cpuused", K::Int, "4"},
    {"EncodeOptionAV1Datarateovershoot", K::Int, "0"},
    {"EncodeOptionAV1Datarateundershoot", K::Int, "0"},
    {"EncodeOptionAV1DenoiseBlockSize", K::Int, "5"},
    {"EncodeOptionAV1DenoiseLevel", K::Int, "100"},
    {"EncodeOptionAV1Dropthreshold", K::Int, "0"},
    {"EncodeOptionAV1Edgefilter", K::Bool, "False"},
    {"EncodeOptionAV1FrameParallel", K::Bool, "False"},
    {"EncodeOptionAV1Globalmotion", K::Bool, "False"},
    {"EncodeOptionAV1HieLevel", K::Int, "1"},
    {"EncodeOptionAV1Intrabc", K::Bool, "False"},
    {"EncodeOptionAV1LADepth", K::Int, "-1"},
    {"EncodeOptionAV1maxsection", K::Int, "0"},
    {"EncodeOptionAV1minsection", K::Int, "0"},
    {"EncodeOptionAV1Paethpredictor", K::Bool, "False"},
    {"EncodeOptionAV1RowBasedMultiThreading", K::Bool, "False"},
    {"EncodeOptionAV1Statithresh", K::Int, "0"},
    {"EncodeOptionAV1Tune", K::Int, "0"},
    {"EncodeOptionAV1Rectpartitions", K::Bool, "False"},
    {"EncodeOptionAV1Smoothprediction", K::Bool, "False"},
    {"EncodeOptionAV1Paletteprediction", K::Bool, "False"},
    {"EncodeOptionAV1_Filterpredictor", K::Bool, "False"},
    {"EncodeOptionAV1Preset", K::Int, "10"},
    {"EncodeOptionAV1Tier", K::Int, "0"},
    {"EncodeOptionAV1TileRows", K::Int, "0"},
    {"EncodeOptionAV1TileColumns", K::Int, "0"},
    {"EncodeOptionAV1SCDetection", K::Bool, "False"},
    {"EncodeOption_HWEncodingAMF", K::Bool, "False"},
    {"EncodeOption_NVENCPreset", K::Int, "0"},
    {"EncodeOption_NVENCTune", K::Int, "0"},
    {"EncodeOption_NVENCProfile", K::Int, "0"},
    {"EncodeOption_QSVPreset", K::Int, "3"},
    {"EncodeOption_QSVProfile", K::Int, "0"},
    {"EncodeOption_HWAMFTier", K::Int, "1"},
    {"EncodeOption_HWAMFQuality", K::Int, "10"},
    {"EncodeOption_CreateDash", K::Bool, "False"},
    {"EncodeOption_CreateDashManifest", K::Bool, "True"},
    {"EncodeOption_DashMinTime", K::Text, "Default"},
    {"EncodeOption_DashOneFile", K::Bool, "False"},
    {"EncodeOption_DashOutputFiles", K::Text, ""},
    {"EncodeOption_DashRemoveFiles", K::Bool, "True"},
    {"EncodeOption_DataPart1", K::Bool, "False"},
    {"EncodeOption_CopyTimeCode", K::Bool, "False"},
    {"EncodeOption_InputTSScale", K::Text, ""},
    {"EncodeOption_HWDecodingQSV", K::Bool, "False"},
    {"EncodeOption_HWAMFUsage", K::Int, "0"},
    {"EncodeOption_264EncodeOption_avcintraclass", K::Int, "0"},
    {"EncodeOption_264EncodeOption_framepacking", K::Int, "0"},
    {"EncodeOption_chromasamplelocation", K::Int, "0"},
    {"EncodeOption_APNGLoop", K::Text, ""},
    {"EncodeOptionWebpPreset", K::Int, "0"},
    {"EncodeOptionWebpCompressionLevel", K::Int, "4"},
    {"EncodeOptionWebpLoop", K::Bool, "False"},
    {"EncodeOptionWebpLossless", K::Bool, "False"},
    {"EncodeOption_AudioMPAddCoverArt", K::Bool, "False"},
    {"EncodeOption_AudioMPAddCoverArtPath", K::Text, ""},
    {"EncodeOption_265HEVCAQ", K::Bool, "False"},
    {"EncodeOption_HWEncodingNo", K::Bool, "False"},
    {"EncodeOptionAV1SCDynamicGOP", K::Bool, "False"},
    {"EncodeOptionAV1writeHDR", K::Bool, "False"},
    {"EncodeOptionAV1Realtime", K::Bool, "False"},
    {"EncodeOptionVVencPreset", K::Int, "0"},
    {"EncodeOptionVVencTier", K::Int, "0"},
    {"EncodeOptionVVencQPA", K::Bool, "True"},
    {"EncodeOption_HWEncodingVulcan", K::Bool, "False"},
    {"EncodeOption_DashRenditions", K::Text, "1280x720 1500k;640x360 750k;320x180 500k;160x90 250k"},
};

// The values that are not zero, false or empty.
const Expected nonZeroDefaults[] = {
    {"EncodeOption_SegmentTime", K::Text, "5"},
    {"EncodeOption_DashRenditions", K::Text, "1280x720 1500k;640x360 750k;320x180 500k;160x90 250k"},
    {"EncodeOption_AudioMP3BitReservoir", K::Bool, "True"},
    {"EncodeOption_AutoGOPMultiplier", K::Int, "1"},
    {"EncodeOption_VP8CpuUsed", K::Int, "1"},
    {"EncodeOption_265AQMode", K::Int, "1"},
    {"EncodeOption_HAPChunks", K::Int, "1"},
    {"EncodeOption_265RDO", K::Int, "3"},
    {"EncodeOption_AudioOpusEncoder", K::Int, "1"},
    {"EncodeOption_265BframePlacement", K::Int, "2"},
    {"EncodeOption_AV1Encoder", K::Int, "1"},
    {"EncodeOption_HWAsyncDepth", K::Int, "3"},
    {"EncodeOptionAV1cpuused", K::Int, "4"},
    {"EncodeOption_HWTier", K::Int, "3"},
    {"EncodeOptionAV1DenoiseBlockSize", K::Int, "5"},
    {"EncodeOption_265MasterGX", K::Double, "0.265"},
    {"EncodeOptionAV1DenoiseLevel", K::Int, "100"},
    {"EncodeOption_265MasterGY", K::Double, "0.69"},
    {"EncodeOptionAV1HieLevel", K::Int, "1"},
    {"EncodeOption_265MasterLMax", K::Double, "1000.0"},
    {"EncodeOptionAV1LADepth", K::Int, "-1"},
    {"EncodeOption_265MasterLMin", K::Double, "0.0001"},
    {"EncodeOptionAV1Preset", K::Int, "10"},
    {"EncodeOption_265MasterRX", K::Double, "0.68"},
    {"EncodeOption_QSVPreset", K::Int, "3"},
    {"EncodeOption_265MasterRY", K::Double, "0.32"},
    {"EncodeOption_HWAMFTier", K::Int, "1"},
    {"EncodeOption_265MasterWPX", K::Double, "0.3127"},
    {"EncodeOption_HWAMFQuality", K::Int, "10"},
    {"EncodeOption_265MasterWPY", K::Double, "0.329"},
    {"EncodeOption_CreateDashManifest", K::Bool, "True"},
    {"EncodeOption_265MasterBX", K::Double, "0.15"},
    {"EncodeOption_DashMinTime", K::Text, "Default"},
    {"EncodeOption_265MasterBY", K::Double, "0.06"},
    {"EncodeOption_DashRemoveFiles", K::Bool, "True"},
    {"EncodeOption_265MaxCLLValue", K::Int, "1000"},
    {"EncodeOptionWebpCompressionLevel", K::Int, "4"},
    {"EncodeOption_265MaxFALLValue", K::Int, "400"},
    {"EncodeOptionVVencQPA", K::Bool, "True"},
    {"EncodeOption_AudioAC3ChannelCoupling", K::Bool, "True"},
    {"EncodeOption_AudioFLACCompLvl", K::Int, "5"},
};

// Maps the member pointer type held by the variant to the matching K, so that a row can be checked
// for type before its value is read. An unknown type records a non-fatal failure; K::Text is
// returned then only because the function needs some result, and the calling test carries on.
K KindOf(const FieldInfo<AdvancedObject>::Member &member)
{
    if (std::holds_alternative<bool AdvancedObject::*>(member))
        return K::Bool;
    if (std::holds_alternative<qint64 AdvancedObject::*>(member))
        return K::Int;
    if (std::holds_alternative<double AdvancedObject::*>(member))
        return K::Double;
    if (std::holds_alternative<QString AdvancedObject::*>(member))
        return K::Text;
    ADD_FAILURE() << "unexpected field type";
    return K::Text;
}

// Whether the field of the record holds the expected starting value.
::testing::AssertionResult HoldsStart(const AdvancedObject &r, const FieldInfo<AdvancedObject> &f,
                                      const Expected &e)
{
    const QString start = QString::fromLatin1(e.start);
    // Each case reads the variant with std::get, which throws std::bad_variant_access when the
    // row's kind is not the type the field has. Both callers compare KindOf with the kind first,
    // so the mismatch is reported before the exception ends the test.
    switch (e.kind) {
    case K::Bool: {
        // Only the exact text True stands for true. Any other spelling, lower case included,
        // counts as false.
        const bool want = start == u"True";
        const bool got = r.*std::get<bool AdvancedObject::*>(f.member);
        if (got == want)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << f.name << " is " << got;
    }
    case K::Int: {
        const qint64 got = r.*std::get<qint64 AdvancedObject::*>(f.member);
        // toLongLong is 64 bits wide like the field, so no value is cut short, and it takes a
        // sign: the row "-1" of EncodeOptionAV1LADepth becomes -1.
        if (got == start.toLongLong())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << f.name << " is " << got;
    }
    case K::Double: {
        const double got = r.*std::get<double AdvancedObject::*>(f.member);
        // Exact comparison is right here. The text "0.265" and a literal 0.265 both become the
        // double nearest to that decimal, so a correct start has the very same bits and no
        // tolerance is needed.
        if (got == start.toDouble())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << f.name << " is " << got;
    }
    case K::Text: {
        const QString got = r.*std::get<QString AdvancedObject::*>(f.member);
        // QString treats a null and an empty string as equal, so a row with "" matches a text
        // field that was never assigned.
        if (got == start)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << f.name << " is \"" << got.toStdString() << '"';
    }
    }
    // Each of the four kinds returns inside the switch, so this is reached only by a kind value
    // outside the enumeration.
    return ::testing::AssertionFailure();
}

// Sets every field to a value that differs from its start.
void ChangeEveryField(AdvancedObject &r)
{
    // The running number gives neighbouring fields different amounts, so a copy that mixed up two
    // of them would show. The second field, which starts at 0, becomes 0 + 7 + 2 = 9 and the third
    // 0 + 7 + 3 = 10. The amounts are positive, so a start of -1 also moves away from its value.
    int n = 0;
    for (const auto &f : AdvancedObject::Fields()) {
        ++n;
        // std::visit calls the lambda with the member pointer the variant holds, and T is the type
        // of the field behind it. That way one loop covers the four field types without a switch
        // over kinds.
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(r.*member)>;
                // The choice has to be made with if constexpr: the lambda is compiled once for
                // each type in the variant, and the branches not taken must be dropped, since
                // negating a QString or adding a number to it does not compile.
                if constexpr (std::is_same_v<T, bool>)
                    r.*member = !(r.*member);
                else if constexpr (std::is_same_v<T, qint64>)
                    r.*member += 7 + n;
                else if constexpr (std::is_same_v<T, double>)
                    r.*member += 1.5 + n;
                else if constexpr (std::is_same_v<T, QString>)
                    r.*member = QStringLiteral("changed %1").arg(QLatin1String(f.name));
                else
                    ADD_FAILURE() << "unexpected field type in " << f.name;
            },
            f.member);
    }
}

bool SameValue(const AdvancedObject &a, const AdvancedObject &b, const FieldInfo<AdvancedObject> &f)
{
    // One member pointer is applied to both records, so the two sides have the same type by
    // construction. Doubles are compared exactly, which suits plain copies; a NaN would count as
    // different even from itself.
    return std::visit([&](auto member) { return a.*member == b.*member; }, f.member);
}

} // namespace

// Walks the record's table and expectedFields side by side, so order counts as much as content. A
// field inserted in the middle of the record must get its row at the same place, and a changed
// start value must be changed here and, if it is not zero, in nonZeroDefaults too.
TEST(AdvancedObject, FieldTableMatchesTheFieldList)
{
    const auto fields = AdvancedObject::Fields();
    // Fatal on purpose: the loop uses one index for both tables, and a shorter expectedFields
    // would be read past its end.
    ASSERT_EQ(fields.size(), std::size(expectedFields));
    const AdvancedObject record;
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto &f = fields[i];
        const auto &e = expectedFields[i];
        // Also fatal. One missing or extra name shifts the rows that follow, so the first mismatch
        // is the useful message and the rest would be noise. Type and value are only expected, so
        // that one run shows as many of those differences as possible.
        ASSERT_STREQ(f.name, e.name) << "field " << i;
        EXPECT_EQ(KindOf(f.member), e.kind) << e.name;
        EXPECT_TRUE(HoldsStart(record, f, e)) << "field " << i;
    }
}

// Checks the start values from the other side: the listed fields must hold their non-zero values,
// and the fields left over must hold zero. A start that changes from 0 to something else is caught
// here even if expectedFields was edited along with it.
TEST(AdvancedObject, NonZeroStartValues)
{
    const AdvancedObject record;
    QSet<QString> nonZero;
    for (const auto &e : nonZeroDefaults) {
        // The lookup goes by name, so the order of nonZeroDefaults does not matter. The null check
        // must be fatal because the pointer is dereferenced on the next lines.
        const auto *f = FindField<AdvancedObject>(QLatin1String(e.name));
        ASSERT_NE(f, nullptr) << e.name;
        EXPECT_EQ(KindOf(f->member), e.kind) << e.name;
        EXPECT_TRUE(HoldsStart(record, *f, e));
        nonZero.insert(QLatin1String(e.name));
    }
    // A set drops repeated names, so a duplicate row in nonZeroDefaults makes the count smaller
    // than the list.
    EXPECT_EQ(nonZero.size(), int(std::size(nonZeroDefaults)));

    // Every other field starts at 0, false or the empty text.
    for (const auto &f : AdvancedObject::Fields()) {
        if (nonZero.contains(QLatin1String(f.name)))
            continue;
        // T{} is the zero of the field's own type: false, 0, 0.0 or an empty QString. The const
        // record makes T a const type, which changes nothing for the comparison.
        const bool zero = std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(record.*member)>;
                return record.*member == T{};
            },
            f.member);
        EXPECT_TRUE(zero) << f.name;
    }
}

TEST(AdvancedObject, MasteringDisplayStartsAtDciP3WithD65)
{
    const AdvancedObject r;
    // Chromaticities are written in steps of 0.00002 and luminances in steps of 0.0001. Green x
    // 0.265 gives 0.265 * 50000 = 13250, white x 0.3127 gives 15635, the maximum 1000.0 gives 1000
    // * 10000 = 10000000 and the minimum 0.0001 gives 1. The groups come in the order green, blue,
    // red, white point, luminance.
    EXPECT_EQ(MasterDisplayText(r),
              "G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1)");
}

// Names serve as lookup keys for FindField, so two fields with one name would make a lookup
// ambiguous. The alphabetical part ends with EncodeOption_WriteTimeCode, the 170th field;
// EncodeOption_StartAtZero follows it, and from there on the order is no longer alphabetical.
TEST(AdvancedObject, NamesAreUniqueAndTheFirst170Alphabetical)
{
    QSet<QString> seen;
    const auto fields = AdvancedObject::Fields();
    for (const auto &f : fields)
        seen.insert(QLatin1String(f.name));
    EXPECT_EQ(seen.size(), qsizetype(fields.size()));
    // Compares neighbours up to the pair 168 and 169, which is why the bound is on i + 1. The
    // result must be strictly below 0, so two names that differ only in case would fail as well.
    for (size_t i = 0; i + 1 < 170; ++i)
        EXPECT_LT(QString::fromLatin1(fields[i].name)
                      .compare(QString::fromLatin1(fields[i + 1].name), Qt::CaseInsensitive),
                  0)
            << fields[i].name << " / " << fields[i + 1].name;
}

// Checks three properties that a field carries besides its value: whether it is a run-time value,
// whether presets have an older key for it, and whether CopyFields takes it along. They are
// independent of each other, as the DASH output list shows: it is a run-time value without such a
// key, yet it is copied.
TEST(AdvancedObject, RunTimeAndKeylessFieldsAreMarked)
{
    const auto *dash = FindField<AdvancedObject>("EncodeOption_DashOutputFiles");
    ASSERT_NE(dash, nullptr);
    EXPECT_TRUE(dash->flags & QV_RUNTIME);
    EXPECT_FALSE(dash->hasPresetKey());
    EXPECT_TRUE(dash->copied());

    // Fields without a key of older presets (presets store them under a key
    // of their own form now): the reserved ones, the DASH, WebP and
    // VVenC options, the frame packing, the AV1 static threshold and angle
    // delta, and the options that only the window or the builders set (the
    // segment times, four x265 switches and the minimum CU size, the AC3,
    // FLAC and DTS options, the HAP compressor, CineForm quality, the GIF
    // alpha and the four bitstream filters, seeking to any frame).
    const QSet<QString> keyless{
        "EncodeOption_264ForceInterlaced1", "EncodeOption_265fastcbf", "EncodeOption_DataPart1",
        "EncodeOptionAV1Statithresh", "EncodeOption_264EncodeOption_framepacking",
        "EncodeOption_CreateDash", "EncodeOption_CreateDashManifest", "EncodeOption_DashMinTime",
        "EncodeOption_DashOneFile", "EncodeOption_DashOutputFiles", "EncodeOption_DashRemoveFiles",
        "EncodeOption_DashRenditions",
        "EncodeOptionWebpPreset", "EncodeOptionWebpCompressionLevel", "EncodeOptionWebpLoop",
        "EncodeOptionWebpLossless", "EncodeOptionVVencPreset", "EncodeOptionVVencTier",
        "EncodeOptionVVencQPA", "EncodeOption_UnlVector", "EncodeOption_SegmentTimes",
        "EncodeOption_265MinCUSize", "EncodeOption_265fastintra", "EncodeOption_265bintra",
        "EncodeOption_265culossless", "EncodeOption_265atcsei", "EncodeOption_265HEVCAQ",
        "EncodeOption_AudioAC3ChannelCoupling", "EncodeOption_AudioAC3cplStartBand",
        "EncodeOption_AudioFLACCompLvl", "EncodeOption_AudioDTSProfile", "EncodeOption_HAPCompressor",
        "EncodeOption_AACADTSBitstream", "EncodeOption_EAC3CoreBitstream", "EncodeOption_imxdumpBitstream",
        "EncodeOptionMpeg4_unpack_bframesBitstream", "EncodeOption_DecodeSeekToAny", "EncodeOption_GIFAlpha",
        "EncodeOption_CineformQuality", "EncodeOptionAV1Angledelta"};
    // Collects the keys met so far in case-folded form, the form in which they have to differ.
    QSet<QString> keys;
    for (const auto &f : AdvancedObject::Fields()) {
        const QString name = QLatin1String(f.name);
        // Compares for equality, so it works both ways: a field that loses its key fails, and so
        // does a listed field that gains one. A new field without a key has to be added to the set
        // above.
        EXPECT_EQ(f.hasPresetKey(), !keyless.contains(name)) << f.name;
        // A key names one field only: a file is read without regard to case.
        if (f.hasPresetKey()) {
            // The test comes before the insert, otherwise each key would collide with itself. Two
            // keys that differ only in upper and lower case already count as the same one.
            EXPECT_FALSE(keys.contains(f.presetKey().toCaseFolded())) << f.name;
            keys.insert(f.presetKey().toCaseFolded());
        }
        // Only the DASH outputs are a run-time value; only the unlimited
        // motion vector switch stays behind in a copy.
        EXPECT_EQ(bool(f.flags & QV_RUNTIME), name == "EncodeOption_DashOutputFiles") << f.name;
        // Tests the flag for each field, so marking another field as not copied fails here and has
        // to be reflected in the copy test below too.
        EXPECT_EQ(f.copied(), name != "EncodeOption_UnlVector") << f.name;
    }
}

// Runs CopyFields on a record whose fields have been moved off their start values, so that a field
// the copy forgot would still show its start. The one exception has to keep the target's own
// value.
TEST(AdvancedObject, CopyCarriesEveryFieldButUnlimitedMotionVectors)
{
    AdvancedObject source;
    ChangeEveryField(source);
    source.EncodeOption_ColorUseSource = false;

    AdvancedObject copy;
    // The target is a new record, so a field that is not copied is left with its start value,
    // which is what the loop compares against fresh.
    CopyFields(source, copy);
    const AdvancedObject fresh;
    for (const auto &f : AdvancedObject::Fields()) {
        if (QLatin1String(f.name) == "EncodeOption_UnlVector")
            EXPECT_TRUE(SameValue(copy, fresh, f)) << "a copy keeps the start value of " << f.name;
        else
            EXPECT_TRUE(SameValue(copy, source, f)) << f.name;
    }
    // ChangeEveryField turned this switch on in the source, so false here means that the value did
    // not travel. The DASH output list is the opposite case: a run-time value that does.
    EXPECT_FALSE(copy.EncodeOption_UnlVector);
    EXPECT_EQ(copy.EncodeOption_DashOutputFiles, source.EncodeOption_DashOutputFiles);

    // The two records are independent.
    const AdvancedObject before = source;
    // The snapshot above is made with the copy constructor and not with CopyFields. CopyFields
    // would leave EncodeOption_UnlVector false in it while the source holds true, and the loop
    // below, which has no exception for that field, would fail.
    ChangeEveryField(copy);
    for (const auto &f : AdvancedObject::Fields())
        EXPECT_TRUE(SameValue(source, before, f)) << f.name;

    // A copy of an untouched record equals a new record, non-zero starts included.
    AdvancedObject plain;
    // No field needs an exception in this comparison: the switch that is not copied is false in a
    // new record anyway, so both sides agree on it.
    CopyFields(AdvancedObject{}, plain);
    for (const auto &f : AdvancedObject::Fields())
        EXPECT_TRUE(SameValue(plain, fresh, f)) << f.name;
}

// Covers the conversions between control positions and stored values: whole-number offsets shifted
// by a constant, and decimals stored as position / 100. They must undo each other, or a value
// would move each time it is shown and stored again.
TEST(AdvancedObject, SliderCoding)
{
    // The slider runs from 0 to 24 with its middle at 12, so the offset is the position minus 12:
    // 0 gives -12, 12 gives 0 and 24 gives 12. The deblocking rows work alike with 6 as the
    // middle, so row 8 gives 2.
    EXPECT_EQ(ChromaOffsetFromSlider(0), -12);
    EXPECT_EQ(ChromaOffsetFromSlider(12), 0);
    EXPECT_EQ(ChromaOffsetFromSlider(24), 12);
    EXPECT_EQ(SliderFromChromaOffset(-12), 0);
    EXPECT_EQ(DeblockOffsetFromRow(6), 0);
    EXPECT_EQ(DeblockOffsetFromRow(8), 2);
    EXPECT_EQ(DeblockOffsetFromRow(0), -6);

    // The positions 29 and 57 are the telling ones. In binary 0.29 * 100 comes out just below 29
    // and 0.57 * 100 just below 57, so cutting off the decimals would return 28 and 56. The way
    // back has to round to the nearest position.
    for (int position : {0, 1, 29, 57, 99, 100})
        EXPECT_EQ(SliderFromHundredths(HundredthsFromSlider(position)), position);
    EXPECT_DOUBLE_EQ(HundredthsFromSlider(60), 0.6);
    // The result is not limited to the slider's range: a negative value keeps its sign, so -0.25
    // gives -25.
    EXPECT_EQ(SliderFromHundredths(-0.25), -25);
    // Turning a NaN or a far too large double into an int is undefined in C++, so the function has
    // to deal with both before it converts. NaN becomes 0, and 1e300 stops at 1000000.
    EXPECT_EQ(SliderFromHundredths(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SliderFromHundredths(1e300), 1000000);

    // The fields stored as position / 100 are exactly these four Doubles.
    AdvancedObject r;
    // The list holds member pointers, so writing through it reaches the named fields checked
    // below. Each gets 45 / 100 = 0.45, whatever it started with.
    for (auto field : SliderHundredthsFields)
        r.*field = HundredthsFromSlider(45);
    EXPECT_DOUBLE_EQ(r.EncodeOption_PsyTrellis, 0.45);
    EXPECT_DOUBLE_EQ(r.EncodeOption_KeepQuantizerBetween, 0.45);
    EXPECT_DOUBLE_EQ(r.EncodeOption_Qcompress, 0.45);
    EXPECT_DOUBLE_EQ(r.EncodeOption_QBlur, 0.45);
}

// ---- Option tables ------------------------------------------------------

namespace {

// Sets the fields of every token of a table.
void SetAll(AdvancedObject &r, std::span<const AdvancedFlagToken> tokens)
{
    // Only switches fields on and leaves the others alone, so calls for several tables on one
    // record add up.
    for (const auto &t : tokens)
        r.*t.field = true;
}

} // namespace

// Pins the exact text each table yields with all its switches on. ffmpeg receives these texts as
// they are, so signs, spaces and spelling are part of the contract, and a new token has to be
// added here at its place in the table.
TEST(AdvancedOptionTables, FlagTokensJoinInTheirOrder)
{
    struct Case {
        std::span<const AdvancedFlagToken> tokens;
        const char *separator;
        const char *all;
    };
    // With an empty separator the plus signs come from the tokens themselves, and the first
    // MPEG-TS token has none. The switch options start with a space so that they can be appended
    // straight to a command line. The bitstream filters form a plain list and need a comma between
    // the names.
    const Case cases[] = {
        {CodecFlagTokens(), "", "+mv4+qpel+loop+global_header+ildct+bitexact+aic+ilme+cgop"},
        {CodecFlags2Tokens(), "", "+fast+noout+local_header"},
        {MpegVideoFlagTokens(), "", "+strict_gop+mv0+naq+cbp_rd+qp_rd+skip_rd"},
        {MpegSwitchOptions(), "", " -gmc 1 -umv 1"},
        {DecodeFormatFlagTokens(), "", "+ignidx+genpts+nofillin+noparse+igndts+sortdts+discardcorrupt"},
        {Vp8FlagTokens(), "", "+error_resilient+altref"},
        {MpegTSFlagTokens(), "", "resend_headers+latm"},
        {SegmentListFlagTokens(), "", "+cache+live"},
        {AudioBitstreamFilters(), ",", "aac_adtstoasc,eac3_core"},
        {VideoBitstreamFilters(), ",", "imxdump,mpeg4_unpack_bframes"},
    };
    for (const auto &c : cases) {
        const QString separator = QLatin1String(c.separator);
        // A new record must give an empty text, which also shows that none of the switches in
        // these tables starts on.
        EXPECT_EQ(JoinFlagTokens(AdvancedObject{}, c.tokens, separator), "") << c.all;
        AdvancedObject r;
        SetAll(r, c.tokens);
        EXPECT_EQ(JoinFlagTokens(r, c.tokens, separator), c.all);
    }

    // Each flag field feeds one token of one table.
    std::vector<bool AdvancedObject::*> fields;
    for (auto table : {CodecFlagTokens(), CodecFlags2Tokens(), MpegVideoFlagTokens(),
                       MpegSwitchOptions(), DecodeFormatFlagTokens(), Vp8FlagTokens(),
                       MpegTSFlagTokens(), SegmentListFlagTokens(), AudioBitstreamFilters(),
                       VideoBitstreamFilters()}) {
        for (const auto &t : table) {
            // Pointers to members can be compared for equality but have neither an order nor a
            // hash in the standard library, so they cannot go into a set. Counting in a vector
            // does the job and is fast enough for tables this short.
            EXPECT_EQ(std::count(fields.begin(), fields.end(), t.field), 0) << t.token;
            fields.push_back(t.field);
        }
    }
}

// Looks at tokens that stand alone and at the extra argument of DecodeFormatFlags, which asks for
// genpts without the field being set.
TEST(AdvancedOptionTables, SingleFlagsAndDecodingFlags)
{
    AdvancedObject r;
    r.EncodeOption_MpegTSLATM = true;
    // A token keeps its own sign even when it comes first, so latm alone reads "+latm", whereas
    // both tokens together read "resend_headers+latm".
    EXPECT_EQ(JoinFlagTokens(r, MpegTSFlagTokens()), "+latm");
    r.EncodeOption_AACADTSBitstream = false;
    r.EncodeOption_EAC3CoreBitstream = true;
    // The separator goes between tokens that are written, not in front of each one. With the first
    // filter off there is no leading comma.
    EXPECT_EQ(JoinFlagTokens(r, AudioBitstreamFilters(), u","), "eac3_core");

    AdvancedObject d;
    EXPECT_EQ(DecodeFormatFlags(d, false), "");
    EXPECT_EQ(DecodeFormatFlags(d, true), "+genpts");
    d.EncodeOption_DecodeIgnidx = true;
    d.EncodeOption_Decodesortdts = true;
    EXPECT_EQ(DecodeFormatFlags(d, false), "+ignidx+sortdts");
    // The requested genpts takes its place from the table, between ignidx and sortdts, and is not
    // simply put at the end.
    EXPECT_EQ(DecodeFormatFlags(d, true), "+ignidx+genpts+sortdts");
    d.EncodeOption_DecodeGenPTS = true;
    // With the field and the argument both on, genpts still appears once.
    EXPECT_EQ(DecodeFormatFlags(d, true), "+ignidx+genpts+sortdts");
    // Side data is never merged any more: the switch adds nothing.
    AdvancedObject k;
    k.EncodeOption_Decodekeepside = true;
    EXPECT_EQ(DecodeFormatFlags(k, false), "");
}

// Unlike the tables above, this value names both flags in each state, with a minus for off and a
// plus for on, so a new record gives a full text and not an empty one. The leading space is part
// of the result.
TEST(AdvancedOptionTables, GifFlags)
{
    AdvancedObject r;
    EXPECT_EQ(GifFlagsValue(r), " -offsetting-transdiff");
    r.EncodeOption_GIFtransparencyDetection = true;
    EXPECT_EQ(GifFlagsValue(r), " -offsetting+transdiff");
    r.EncodeOption_GIFpictureOffsetting = true;
    EXPECT_EQ(GifFlagsValue(r), " +offsetting+transdiff");
}

// The order of the written parameters comes from the list and not from the caller. This keeps the
// text stable however the items were gathered, which is why the inputs here are shuffled.
TEST(AdvancedOptionTables, ParameterListsFollowTheirOrder)
{
    EXPECT_EQ(JoinParams(X265ParamsOrder(), {}), "");
    // Given in any order, written in the list's order; names the list lacks go last.
    const QList<ParamItem> items{{"lossless", "1"},   {"custom", "x"},   {"aq-mode", "1"},
                                 {"keyint", "60"},    {"level", "41"},   {"min-keyint", "30"},
                                 {"master-display", "\"G(1,2)\""}, {"bframes", "-1"}};
    // In the list's order "level" comes first although it was fifth in the input, and "lossless"
    // last. The name "custom" is not in the list, so it is kept and placed after the known ones.
    // The quotes around the master-display value pass through unchanged.
    EXPECT_EQ(JoinParams(X265ParamsOrder(), items),
              "level=41:aq-mode=1:bframes=-1:min-keyint=30:keyint=60:master-display=\"G(1,2)\":"
              "lossless=1:custom=x");
    EXPECT_EQ(JoinParams(X264ParamsOrder(), {{"chroma_qp_offset", "-2"}, {"deadzone-intra", "11"},
                                             {"deadzone-inter", "21"}, {"interlaced", "1"}}),
              "interlaced=1:deadzone-inter=21:deadzone-intra=11:chroma_qp_offset=-2");
    EXPECT_EQ(JoinParams(SvtAv1ParamsOrder(), {{"profile", "0"}, {"hierarchical-levels", "4"},
                                               {"lookahead", "-1"}}),
              "hierarchical-levels=4:lookahead=-1:profile=0");

    const auto x265 = X265ParamsOrder();
    // Fatal, because front() and back() need a list that is not empty. The exact length is pinned
    // so that adding or dropping a name is a deliberate step here as well.
    ASSERT_EQ(x265.size(), 65u);
    EXPECT_STREQ(x265.front(), "level");
    EXPECT_STREQ(x265.back(), "lossless");
    // A name listed twice would leave it unclear where its value belongs, so the list is run
    // through a set and the sizes are compared.
    QSet<QString> unique;
    for (const char *name : x265)
        unique.insert(QLatin1String(name));
    EXPECT_EQ(unique.size(), qsizetype(x265.size()));
}

// Puts one of the offered sets of primaries into a record, as text turned into numbers, and checks
// the encoder text that results. It also ties the first choice to the record's start values, which
// are written down in a separate place and have to agree.
TEST(AdvancedOptionTables, MasteringDisplayText)
{
    AdvancedObject r;
    const auto choices = MasterDisplayPrimaryChoices();
    // Fatal, since the next line takes the third entry by its index. The name check after it makes
    // sure that the index still points at the expected set.
    ASSERT_EQ(choices.size(), 3u);
    const auto &rec2020 = choices[2];
    EXPECT_STREQ(rec2020.name, "Rec.2020");
    r.EncodeOption_265MasterRX = QString::fromLatin1(rec2020.redX).toDouble();
    r.EncodeOption_265MasterRY = QString::fromLatin1(rec2020.redY).toDouble();
    r.EncodeOption_265MasterGX = QString::fromLatin1(rec2020.greenX).toDouble();
    r.EncodeOption_265MasterGY = QString::fromLatin1(rec2020.greenY).toDouble();
    r.EncodeOption_265MasterBX = QString::fromLatin1(rec2020.blueX).toDouble();
    r.EncodeOption_265MasterBY = QString::fromLatin1(rec2020.blueY).toDouble();
    r.EncodeOption_265MasterLMax = QString::fromLatin1(MasterDisplayMaxLuminanceText).toDouble();
    r.EncodeOption_265MasterLMin = QString::fromLatin1(MasterDisplayMinLuminanceText).toDouble();
    // Red x 0.708 gives 0.708 * 50000 = 35400 and green y 0.797 gives 39850. The white point was
    // not touched, so it is still the record's start, 0.3127 and 0.329. The minimum luminance text
    // comes out as 0 steps, unlike the record's own start, which gives 1.
    EXPECT_EQ(MasterDisplayText(r),
              "G(8500,39850)B(6550,2300)R(35400,14600)WP(15635,16450)L(10000000,0)");

    // The first choice is the record's own start.
    const AdvancedObject fresh;
    // The choices are texts, so they are converted before comparing. One coordinate of each
    // primary is taken as a sample.
    EXPECT_DOUBLE_EQ(QString::fromLatin1(choices[0].redX).toDouble(), fresh.EncodeOption_265MasterRX);
    EXPECT_DOUBLE_EQ(QString::fromLatin1(choices[0].greenY).toDouble(), fresh.EncodeOption_265MasterGY);
    EXPECT_DOUBLE_EQ(QString::fromLatin1(choices[0].blueX).toDouble(), fresh.EncodeOption_265MasterBX);

    // Typed values that no whole number holds give 0 instead of garbage.
    r.EncodeOption_265MasterLMax = std::numeric_limits<double>::infinity();
    // Neither infinity nor NaN has a whole-number form, and converting them directly would be
    // undefined. Only the end of the text is compared, because the primaries set above still stand
    // in front of it.
    r.EncodeOption_265MasterLMin = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(MasterDisplayText(r).endsWith("L(0,0)")) << MasterDisplayText(r).toStdString();
}

// Names are picked by position, so a list that is reordered or grows in front would change what a
// given index means. The length and both ends are pinned; the length checks are fatal because the
// last index depends on them.
TEST(AdvancedOptionTables, NameLists)
{
    const auto presets = X26xPresetNames();
    ASSERT_EQ(presets.size(), 10u);
    EXPECT_STREQ(presets[0], "ultrafast");
    EXPECT_STREQ(presets[9], "placebo");
    const auto compare = CompareFunctionNames();
    ASSERT_EQ(compare.size(), 11u);
    EXPECT_STREQ(compare[0], "sse");
    EXPECT_STREQ(compare[10], "zero");
}

// ---- The real ffmpeg accepts what the tables produce ----------------------

namespace {

// Input generated by ffmpeg itself, so these runs need no media file: half a second at 10 frames a
// second is 5 small frames. No element contains a space, so the list can be joined with spaces and
// split again without change.
const QStringList tinyClip{"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=0.5"};

// Runs ffmpeg with a command-line text split the way stored lines are split.
bool RunsCleanly(const QString &line, QString *output)
{
    // splitCommand cuts at spaces and takes off double quotes, so a quoted path or parameter value
    // stays one argument. No shell is involved, which is why parentheses need no escaping.
    const bool ok = MediaFixtures::instance().runFFmpeg(QProcess::splitCommand(line), output);
    // A good result alone is not enough: the text must also be free of messages about options that
    // were refused. The output pointer is dereferenced here, so it must not be null; callers print
    // the text when the check fails.
    return ok && !output->contains("Unrecognized option") &&
           !output->contains("Error setting option") && !output->contains("Unable to parse");
}

// Looks the name up in the list that ffmpeg prints. If the run fails and leaves no text, the
// answer is false and the test that asked is skipped.
bool HasEncoder(const QString &name)
{
    QString out;
    MediaFixtures::instance().runFFmpeg({"-encoders"}, &out);
    // The spaces on both sides make it a whole-word match. Without them "libvpx" would also be
    // found inside "libvpx-vp9", and a build with only that encoder would look suitable.
    return out.contains(u' ' + name + u' ');
}

} // namespace

// Feeds the full flag texts to two encoders, as no single one takes every switch: the mpeg4 run
// gets the three flag groups, and the h263p run gets the switch options, including the one for
// unlimited motion vectors.
TEST(AdvancedOptionTablesFFmpeg, MpegFlagsAreAccepted)
{
    QV_REQUIRE_FFMPEG();
    AdvancedObject r;
    // The calls add up in one record, so each JoinFlagTokens below returns its table's complete
    // text.
    for (auto table : {CodecFlagTokens(), CodecFlags2Tokens(), MpegVideoFlagTokens(), MpegSwitchOptions()})
        SetAll(r, table);
    // CBP and QP rate distortion need trellis quantisation and RD macroblock
    // decisions, a closed GOP needs scene-cut detection off: the encoder's own rules.
    const QString line = tinyClip.join(u' ') + " -c:v mpeg4 -trellis 1 -mbd rd -sc_threshold 1000000000" +
                         " -flags " + JoinFlagTokens(r, CodecFlagTokens()) +
                         " -flags2 " + JoinFlagTokens(r, CodecFlags2Tokens()) +
                         " -mpv_flags " + JoinFlagTokens(r, MpegVideoFlagTokens()) +
                         " -gmc 1 -f null -";
    QString out;
    // The global motion switch is written out by hand in this command, because the text of
    // MpegSwitchOptions would bring -umv along, which belongs to the h263p run.
    EXPECT_TRUE(RunsCleanly(line, &out)) << out.toStdString();

    const QString h263 = tinyClip.join(u' ') + " -s 128x96 -c:v h263p" +
                         JoinFlagTokens(r, MpegSwitchOptions()) + " -f null -";
    // No space is added after the encoder name, since the switch text begins with one. The picture
    // is scaled to 128x96, one of the standard H.263 formats.
    EXPECT_TRUE(RunsCleanly(h263, &out)) << out.toStdString();
}

// Uses a real clip instead of the generated source, because these flags act on how a container is
// read.
TEST(AdvancedOptionTablesFFmpeg, DecodingFlagsAreAccepted)
{
    QV_REQUIRE_FFMPEG();
    const QString clip = MediaFixtures::instance().mp4();
    // An empty path means that the clip could not be made. Stopping here shows the reason, where
    // the command below would only complain about its input.
    ASSERT_FALSE(clip.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    AdvancedObject r;
    SetAll(r, DecodeFormatFlagTokens());
    r.EncodeOption_Decodekeepside = true;
    const QString line = " -fflags " + DecodeFormatFlags(r, true) + " -i \"" + clip + "\" -t 0.2 -f null -";
    QString out;
    // The flags stand before -i because ffmpeg applies options to the file that follows them;
    // after it they would belong to the output. The side data switch is on as well, to show that
    // it puts nothing into the text that ffmpeg would refuse. Only 0.2 seconds are decoded.
    EXPECT_TRUE(RunsCleanly(line, &out)) << out.toStdString();
}

// Runs three separate commands: a segmented MPEG-TS output with its list file, a GIF, and an
// MPEG-4 stream passed through a bitstream filter.
TEST(AdvancedOptionTablesFFmpeg, MuxerFlagsAndBitstreamFiltersAreAccepted)
{
    QV_REQUIRE_FFMPEG();
    // The segments and their list are real files, so they go to a folder obtained for this run,
    // whereas the other outputs are discarded with -f null.
    const QString folder = MediaFixtures::instance().newOutputFolder();
    AdvancedObject r;
    for (auto table : {MpegTSFlagTokens(), SegmentListFlagTokens(), VideoBitstreamFilters()})
        SetAll(r, table);
    const QString segments = tinyClip.join(u' ') + " -c:v mpeg2video -f segment -segment_time 5" +
                             " -segment_list_flags " + JoinFlagTokens(r, SegmentListFlagTokens()) +
                             " -segment_list \"" + folder + "/listfile.m3u8\"" +
                             " -mpegts_flags " + JoinFlagTokens(r, MpegTSFlagTokens()) + " \"" +
                             folder + "/part%02d.ts\"";
    QString out;
    // The clip lasts half a second and the segment time is 5 seconds, so the segmenter has no cut
    // to make. What counts is that the flags are taken, not how the output is divided.
    EXPECT_TRUE(RunsCleanly(segments, &out)) << out.toStdString();

    const QString gif = tinyClip.join(u' ') + " -c:v gif -gifflags " + GifFlagsValue(r) + " -f null -";
    // Neither GIF switch is on in this record, so the value is "-offsetting-transdiff". It starts
    // with a minus like an option, but ffmpeg takes the argument after -gifflags as its value. The
    // value's leading space only doubles a space in the line, and splitting ignores that.
    EXPECT_TRUE(RunsCleanly(gif, &out)) << out.toStdString();

    // The MPEG-4 unpacker runs on any MPEG-4 stream; imxdump only passes IMX through.
    AdvancedObject unpack;
    // Sets this one filter and not the whole table, so the joined text is a single name without a
    // comma.
    unpack.EncodeOptionMpeg4_unpack_bframesBitstream = true;
    const QString bsf = tinyClip.join(u' ') + " -c:v mpeg4 -bsf:v " +
                        JoinFlagTokens(unpack, VideoBitstreamFilters(), u",") + " -f null -";
    EXPECT_TRUE(RunsCleanly(bsf, &out)) << out.toStdString();
}

TEST(AdvancedOptionTablesFFmpeg, Vp8FlagsAreAccepted)
{
    QV_REQUIRE_FFMPEG();
    // This encoder is an external library that an ffmpeg build may lack. Skipping keeps such a
    // build from looking like a fault in the tokens. GTEST_SKIP also leaves the test at once, so
    // nothing below runs.
    if (!HasEncoder("libvpx"))
        GTEST_SKIP() << "this ffmpeg has no libvpx encoder";
    AdvancedObject r;
    SetAll(r, Vp8FlagTokens());
    const QString line = tinyClip.join(u' ') + " -c:v libvpx -b:v 200k -vp8flags " +
                         JoinFlagTokens(r, Vp8FlagTokens()) + " -f null -";
    QString out;
    EXPECT_TRUE(RunsCleanly(line, &out)) << out.toStdString();
}

// Sends the names in X265ParamsOrder through the real encoder in one command, so that a misspelt
// name shows up as a message from ffmpeg. A second, smaller command then has to encode properly.
TEST(AdvancedOptionTablesFFmpeg, X265KnowsEveryParameterName)
{
    QV_REQUIRE_FFMPEG();
    if (!HasEncoder("libx265"))
        GTEST_SKIP() << "this ffmpeg has no libx265 encoder";
    // Every name once, with a value it takes. Some combinations make the
    // encoder refuse to open; what matters here is that every name and the
    // mastering display text are understood.
    const AdvancedObject fresh;
    // Values for the names that need something other than the default below. Pairs within one
    // value are separated by commas, as in "1,1" for deblock, because a colon would end the
    // parameter. The mastering display text is put in quotes, which splitCommand takes off again.
    const QHash<QString, QString> values{
        {"level", "41"}, {"dolby-vision-profile", "81"}, {"atc-sei", "1"}, {"me", "hex"},
        {"qcomp", "0.6"}, {"deblock", "1,1"}, {"max-cll", "1000,400"}, {"ctu", "32"},
        {"min-cu-size", "16"}, {"max-tu-size", "16"}, {"subme", "3"}, {"merange", "50"},
        {"master-display", '"' + MasterDisplayText(fresh) + '"'}, {"interlace", "0"},
        {"psy-rd", "1"}, {"rd", "4"}, {"keyint", "50"}, {"min-keyint", "10"}};
    QList<ParamItem> items;
    for (const char *name : X265ParamsOrder()) {
        const QString n = QLatin1String(name);
        if (n == "dhdr10-info") // needs a real HDR10+ file
            continue;
        // A name without an entry in the table gets "1". A name added to the list is therefore
        // tried without any change here, unless "1" is a value it does not take.
        items.append({n, values.value(n, QStringLiteral("1"))});
    }
    const QString line = tinyClip.join(u' ') + " -c:v libx265 -x265-params " +
                         JoinParams(X265ParamsOrder(), items) + " -f null -";
    QString out;
    // The result of the run is left out on purpose, since the encoder may refuse this mix of
    // settings. RunsCleanly would turn that refusal into a failure, so the messages are checked
    // one by one instead.
    MediaFixtures::instance().runFFmpeg(QProcess::splitCommand(line), &out);
    EXPECT_FALSE(out.contains("Unknown option")) << out.toStdString();
    EXPECT_FALSE(out.contains("Invalid value")) << out.toStdString();
    // Proves that x265 was actually reached. Without this line an ffmpeg that stopped early and
    // said nothing about options would pass the two checks above.
    EXPECT_TRUE(out.contains("x265 [info]")) << out.toStdString();

    // The mastering display alone encodes.
    const QString hdr = tinyClip.join(u' ') + " -c:v libx265 -x265-params master-display=\"" +
                        MasterDisplayText(fresh) + "\":max-cll=1000,400 -f null -";
    // Here the run itself must succeed, as only the two HDR values are set and nothing conflicts.
    // RunsCleanly does not look for "Unknown option", so that message is checked separately.
    EXPECT_TRUE(RunsCleanly(hdr, &out)) << out.toStdString();
    EXPECT_FALSE(out.contains("Unknown option")) << out.toStdString();
}
