#pragma once
// The advanced options of one batch item: per-encoder parameters, rate
// control and motion estimation tuning, decoder options, colour signalling,
// intermediate codecs, muxer, segment and DASH options, hardware encoding and
// bitstream filters. Plain data: the advanced settings window edits it, the
// command builders read it, presets and the settings copy move it.
//
// How values are stored:
// - An Integer edited by a drop-down list holds the zero-based row; row 0 is
//   mostly "Disable"/"Default"/"Auto"/"None" and then writes nothing.
// - A String edited by a list or combo box holds the row's text (or what was
//   typed); a String edited by a text field holds the typed text unchanged.
// - An Integer edited by a slider holds the slider position (exception:
//   EncodeOption_Chromaoffset holds position - 12). "Hundredths" fields are
//   divided by 100 when written.
// - The Doubles EncodeOption_PsyTrellis, _KeepQuantizerBetween, _Qcompress
//   and _QBlur hold the slider position / 100; EncodeOption_QDiff holds the
//   position itself. The mastering-display Doubles hold the typed number.
// - A Boolean is a check box or one button of an option group.
// - A file reference is its path, empty when unset.
// The builders treat "Auto", "Disable" or empty in a numeric String as
// "write nothing"; the record itself never validates a value.
//
// Fields 0 to 169 are in alphabetical order (ignoring case); the later ones
// keep an order of their own. Presets, copies and tests rely on this order.
//
// EncodeOption_DashOutputFiles is the one run-time field: the command
// assembly writes the DASH rendition outputs into it ("***" before each) and
// the DASH manifest run reads them. The record must not change while the
// item's job runs: the worker reads the DASH fields without a lock.
//
// CopyFields leaves EncodeOption_UnlVector at its default; the settings copy
// (CopyAdvancedObject) carries it, and the five colour values only when
// EncodeOption_ColorUseSource is off (both the copy routine's rules, not the
// table's).

#include "model/FieldTable.h"

#include <QString>

// clang-format off
#define QV_FIELDS_AdvancedObject(F) \
    F(bool, EncodeOption_264AcessUnitDelimiters, false, QV_NONE, nullptr) \
    F(int, EncodeOption_264AQMode, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_264AQStrength, 0, QV_NONE, nullptr) /* hundredths, slider 0..300 */ \
    F(int, EncodeOption_264DeblockAlpha, 0, QV_NONE, nullptr) /* row - 6 is the offset (row 6: 0) */ \
    F(int, EncodeOption_264DeblockBeta, 0, QV_NONE, nullptr) /* row - 6 is the offset (row 6: 0) */ \
    F(bool, EncodeOption_264FastFirstPass, false, QV_NONE, nullptr) /* kept and copied, no option */ \
    F(bool, EncodeOption_264FastPskip, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_264ForceBluray, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_264ForceInterlaced, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_264ForceNoInterlaced, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_264HighTransform, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_264IntraRefresh, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_264Level, QString(), QV_NONE, nullptr) /* row text ("4.1"); "Disable" or empty: none */ \
    F(bool, EncodeOption_264MixedRefs, false, QV_NONE, nullptr) \
    F(int, EncodeOption_264Nalhrd, 0, QV_NONE, nullptr) \
    F(QString, EncodeOption_264Partitions, QString(), QV_NONE, nullptr) /* row text; "Default": none */ \
    F(int, EncodeOption_264Preset, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_264Profile, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_264PsyVisOptimazation, false, QV_NONE, nullptr) \
    F(int, EncodeOption_264PyramidBframes, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_264SSim, false, QV_NONE, nullptr) \
    F(int, EncodeOption_264Tune, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_264WeightedBframes, false, QV_NONE, nullptr) \
    F(int, EncodeOption_264WeightedP, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_265AsymmetricMotionPartitions, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265bpyramid, false, QV_NONE, nullptr) \
    F(int, EncodeOption_265CUSize, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_265earlyskip, false, QV_NONE, nullptr) \
    F(int, EncodeOption_265EMRange, 0, QV_NONE, nullptr) /* slider 0..100 */ \
    F(bool, EncodeOption_265fastcbf, false, QV_NONE, "") /* reserved, unused */ \
    F(int, EncodeOption_265interdepth, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_265intradepth, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_265maxmerge, 0, QV_NONE, nullptr) /* row + 1 candidates */ \
    F(int, EncodeOption_265maxref, 0, QV_NONE, nullptr) /* row + 1 references */ \
    F(int, EncodeOption_265ME, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_265MotionPartitions, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265noconstrainedintra, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265nostrongintrasmoothing, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265noweightb, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265noweightp, false, QV_NONE, nullptr) \
    F(int, EncodeOption_265Preset, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_265rdpenalty, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_265SUBME, 0, QV_NONE, nullptr) /* row is the level */ \
    F(bool, EncodeOption_265tskip, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265tskipfast, false, QV_NONE, nullptr) \
    F(int, EncodeOption_265Tune, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_265WaveFrontParallel, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_4Vector, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_AllowSpeedTricks, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_Altscantable, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_AlwaysTryMB, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_Avoidnegativetimestamps, false, QV_NONE, nullptr) \
    F(int, EncodeOption_BFrames, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_BitExact, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_ClosedGOP, false, QV_NONE, nullptr) \
    F(int, EncodeOption_CMP, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_CoderType, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ColorPrimaries, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ColorRange, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ColorSpace, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ColorTransfert, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_Copynonkeyframes, false, QV_NONE, nullptr) \
    F(int, EncodeOption_CopyTimeBase, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_CopyTimestamp, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_DataPart, false, QV_NONE, nullptr) \
    F(int, EncodeOption_DCTalgorithm, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_DecodeDisableAVParser, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_Decodediscardcorrupt, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_DecodeDoNotFillVal, false, QV_NONE, nullptr) \
    F(int, EncodeOption_DecodeErrorConcealment, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_DecodeErrorDetectionAgressivity, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_DecodeForceDecodeFPS, false, QV_NONE, nullptr) \
    F(int, EncodeOption_DecodeFrameFilter, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_DecodeGenPTS, false, QV_NONE, nullptr) \
    F(int, EncodeOption_DecodeIDCTFilter, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_DecodeIgnidx, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_DecodeIgnoreDTS, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_Decodekeepside, false, QV_NONE, nullptr) \
    F(int, EncodeOption_DecodeRequestAudioChannels, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_DecodeSkipLoopFilter, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_Decodesortdts, false, QV_NONE, nullptr) \
    F(int, EncodeOption_DirectPrediction, 0, QV_NONE, nullptr) /* row is the mode (1..3) */ \
    F(bool, EncodeOption_DNXHDNitrisCompatibility, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_EnforceGOP, false, QV_NONE, nullptr) \
    F(int, EncodeOption_FieldDominance, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_Globalheader, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_GlobalMotionCompensation, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_GOPAutoSet, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_GOPSize, QString(), QV_NONE, nullptr) /* typed; "Auto" or empty: none */ \
    F(bool, EncodeOption_ILDCT, false, QV_NONE, nullptr) \
    F(int, EncodeOption_ILDCTcmp, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_InterlacedMotion, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_IntraCoding, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_IntraVLC, false, QV_NONE, nullptr) \
    F(double, EncodeOption_KeepQuantizerBetween, 0.0, QV_NONE, nullptr) /* slider / 100 */ \
    F(int, EncodeOption_KeyintMin, 0, QV_NONE, nullptr) /* slider 0..250 */ \
    F(bool, EncodeOption_LightMotionBlur, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_Loop, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_MacroblockTree, false, QV_NONE, nullptr) \
    F(int, EncodeOption_MBcmp, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_MBD, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_MERange, 0, QV_NONE, nullptr) /* slider 0..64 */ \
    F(int, EncodeOption_MotionEstimation, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_MotionQuality, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_MPEG2SeqDispExt, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_MpegTSDontoffset, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_MpegTSLATM, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_MpegTSm2tsMode, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_MpegTSMuxrate, QString(), QV_NONE, nullptr) /* typed kbit/s; under 2 characters: none */ \
    F(QString, EncodeOption_MpegTSPayloadSize, QString(), QV_NONE, nullptr) /* typed; under 2 characters: none */ \
    F(QString, EncodeOption_MpegTSPMTStart, QString(), QV_NONE, nullptr) /* typed hex digits; under 2 characters: none */ \
    F(bool, EncodeOption_MpegTSReemitPATPMT, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_MpegTSResendHeaders, QString(), QV_NONE, nullptr) /* typed; under 2 characters: none */ \
    F(QString, EncodeOption_MpegTSStart_pid, QString(), QV_NONE, nullptr) /* typed hex digits; under 2 characters: none */ \
    F(bool, EncodeOption_NAQ, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_NonLinearQuantizer, false, QV_NONE, nullptr) /* kept and copied, no option */ \
    F(bool, EncodeOption_OptimalMB, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_PelMotion, false, QV_NONE, nullptr) \
    F(int, EncodeOption_PIQFactor, 0, QV_NONE, nullptr) /* hundredths, slider 0..100 */ \
    F(int, EncodeOption_PIQOffset, 0, QV_NONE, nullptr) /* hundredths, slider 0..100 */ \
    F(bool, EncodeOption_PlaceGlobalHeaders, false, QV_NONE, nullptr) \
    F(int, EncodeOption_PreCMP, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_PredictionMethode, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ProresBitsMacro, 0, QV_NONE, nullptr) /* row names 1..8192 */ \
    F(int, EncodeOption_ProresEncoder, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ProresProfile, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ProresQuantizer, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ProressAlphaBits, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ProresSlice, 0, QV_NONE, nullptr) /* row is the count */ \
    F(QString, EncodeOption_ProresVendor, QString(), QV_NONE, nullptr) /* typed four-character code */ \
    F(int, EncodeOption_PsyStrength, 0, QV_NONE, nullptr) /* hundredths, slider 0..100 */ \
    F(double, EncodeOption_PsyTrellis, 0.0, QV_NONE, nullptr) /* slider / 100 */ \
    F(double, EncodeOption_QBlur, 0.0, QV_NONE, nullptr) /* slider / 100 */ \
    F(double, EncodeOption_Qcompress, 0.0, QV_NONE, nullptr) /* slider / 100 */ \
    F(int, EncodeOption_QConstant, 0, QV_NONE, nullptr) /* slider 0..125, written minus 1 */ \
    F(double, EncodeOption_QDiff, 0.0, QV_NONE, nullptr) /* slider position itself */ \
    F(int, EncodeOption_Qmax, 0, QV_NONE, nullptr) /* slider 1..69 */ \
    F(int, EncodeOption_Qmin, 0, QV_NONE, nullptr) /* slider 1..69 */ \
    F(bool, EncodeOption_RateCBP, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_RateQP, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_RCLookAhead, QString(), QV_NONE, nullptr) /* typed; "Auto" or empty: none */ \
    F(int, EncodeOption_Refs, 0, QV_NONE, nullptr) /* row - 1 references */ \
    F(int, EncodeOption_Scaler, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_ScalerDither, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_Scanoffset, false, QV_NONE, nullptr) \
    F(int, EncodeOption_SCThreshold, 0, QV_NONE, nullptr) /* slider -1..500 */ \
    F(bool, EncodeOption_Skipbitstream, false, QV_NONE, nullptr) \
    F(int, EncodeOption_Strategy, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_SubCMP, 0, QV_NONE, nullptr) \
    F(QString, EncodeOption_ThreadSlides, QString(), QV_NONE, nullptr) /* row text "<n> slices" */ \
    F(int, EncodeOption_ThreadType, 0, QV_NONE, nullptr) \
    F(QString, EncodeOption_TimeCodeStart, QString(), QV_NONE, nullptr) /* typed timecode */ \
    F(int, EncodeOption_TimecodeType, 0, QV_NONE, nullptr) /* only picks the proposed separator */ \
    F(int, EncodeOption_Trellis, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_UnlVector, false, QV_NOCOPY, nullptr) \
    F(bool, EncodeOption_UseMPEGQuantizer, false, QV_NONE, nullptr) \
    F(int, EncodeOption_VP8ALTREFNRMaxFrames, 0, QV_NONE, nullptr) /* slider 0..15 */ \
    F(int, EncodeOption_VP8ARNR, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_VP8autoaltref, false, QV_NONE, nullptr) \
    F(int, EncodeOption_VP8DeadLine, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_VP8Errorresilience2, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_VP8LagFrames, 0, QV_NONE, nullptr) /* slider 0..25 */ \
    F(int, EncodeOption_VP8maxintrarate, 0, QV_NONE, nullptr) /* slider -1..99, written minus 1 */ \
    F(int, EncodeOption_VP8Profile, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_VP8Quality, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_VP8Resilience, false, QV_NONE, nullptr) \
    F(int, EncodeOption_VP8strength, 0, QV_NONE, nullptr) /* slider 0..6 */ \
    F(bool, EncodeOption_VP8UseALTREF, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_WriteGOPTimeCode, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_WriteTimeCode, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_StartAtZero, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_HWDecodingDXVA2, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_264ForceConstantFPS, false, QV_NONE, nullptr) \
    F(int, EncodeOption_AudioAACEncoder, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_AudioAACProfile, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_AudioAACStereoEncoding, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_AudioAACEncoderMethod, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_AudioAACImprovedEH, false, QV_NONE, nullptr) \
    F(int, EncodeOption_FFVCoder, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_FFVContext, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_FFVVersion, 0, QV_NONE, nullptr) \
    F(QString, EncodeOption_SegmentTimes, QString(), QV_NONE, nullptr) /* typed seconds, comma-separated */ \
    F(bool, EncodeOption_SegmentBreakNonKeyframes, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_SegmentCache, false, QV_NONE, nullptr) \
    F(int, EncodeOption_SegmentFileCountFormat, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_SegmentGenerateListFile, false, QV_NONE, nullptr) \
    F(int, EncodeOption_SegmentListFileFormat, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_SegmentLive, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_SegmentResetTS, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_SegmentsUse, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_SegmentTime, QStringLiteral("5"), QV_NONE, nullptr) /* row text, seconds */ \
    F(int, EncodeOption_AutoGOPMultiplier, 1, QV_NONE, nullptr) /* rows x1, x2, x10, x0.5 */ \
    F(int, EncodeOption_264DeadzoneInter, 0, QV_NONE, nullptr) /* slider 0..32 */ \
    F(int, EncodeOption_264DeadzoneIntra, 0, QV_NONE, nullptr) /* slider 0..32 */ \
    F(bool, EncodeOption_264nodctdecimate, false, QV_NONE, nullptr) \
    F(int, EncodeOption_265Level, 0, QV_NONE, nullptr) /* row; rows name levels 1..8.5 */ \
    F(int, EncodeOption_265Profile, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_265NoSignhide, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265cutree, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265NoSao, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265saonondeblock, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265NoTemporalMVP, false, QV_NONE, nullptr) \
    F(int, EncodeOption_265AQMode, 1, QV_NONE, nullptr) \
    F(int, EncodeOption_265AQStrength, 0, QV_NONE, nullptr) /* hundredths, slider 0..300 */ \
    F(int, EncodeOption_265Interlaced, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_265RDO, 3, QV_NONE, nullptr) \
    F(int, EncodeOption_265NRIntra, 0, QV_NONE, nullptr) /* slider 0..2000 */ \
    F(int, EncodeOption_265MaxTUSize, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_265LimitRefs, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_265psyrd, 0, QV_NONE, nullptr) /* hundredths, slider 0..500 */ \
    F(int, EncodeOption_265DeblocktC, 0, QV_NONE, nullptr) /* row - 6 is the offset (row 6: 0) */ \
    F(int, EncodeOption_265DeblockBeta, 0, QV_NONE, nullptr) /* row - 6 is the offset (row 6: 0) */ \
    F(int, EncodeOption_265MinCUSize, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_265BframePlacement, 2, QV_NONE, nullptr) \
    F(int, EncodeOption_265rdoqlevel, 0, QV_NONE, nullptr) /* row 1 off, rows 2..4 level row - 2 */ \
    F(int, EncodeOption_Chromaoffset, 0, QV_NONE, nullptr) /* -12..12: slider position - 12 */ \
    F(int, EncodeOption_IntraDCprecision, 0, QV_NONE, nullptr) /* slider 0..16 bits */ \
    F(bool, EncodeOption_264a53cc, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265pmode, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265fastintra, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265bintra, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265culossless, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265rdrefine, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265psnr, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265UHDBD, false, QV_NONE, nullptr) \
    F(int, EncodeOption_HAPQuality, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_HWEncodingQuickIntel, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_HWEncodingNVEnc, false, QV_NONE, nullptr) \
    F(int, EncodeOption_HWAsyncDepth, 3, QV_NONE, nullptr) /* row + 1 */ \
    F(int, EncodeOption_HWTier, 3, QV_NONE, nullptr) /* rows 0..1; starts outside them */ \
    F(bool, EncodeOption_AudioAACCutoff, false, QV_NONE, nullptr) \
    F(int, EncodeOption_DNXHRProfile, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_265MasterDisplay, false, QV_NONE, nullptr) \
    F(double, EncodeOption_265MasterGX, 0.265, QV_NONE, nullptr) /* typed chromaticity */ \
    F(double, EncodeOption_265MasterGY, 0.69, QV_NONE, nullptr) /* typed chromaticity */ \
    F(double, EncodeOption_265MasterLMax, 1000.0, QV_NONE, nullptr) /* typed cd/m2 */ \
    F(double, EncodeOption_265MasterLMin, 0.0001, QV_NONE, nullptr) /* typed cd/m2 */ \
    F(double, EncodeOption_265MasterRX, 0.68, QV_NONE, nullptr) /* typed chromaticity */ \
    F(double, EncodeOption_265MasterRY, 0.32, QV_NONE, nullptr) /* typed chromaticity */ \
    F(double, EncodeOption_265MasterWPX, 0.3127, QV_NONE, nullptr) /* typed chromaticity */ \
    F(double, EncodeOption_265MasterWPY, 0.329, QV_NONE, nullptr) /* typed chromaticity */ \
    F(bool, EncodeOption_265MaxCLL, false, QV_NONE, nullptr) \
    F(int, EncodeOption_265MaxCLLValue, 1000, QV_NONE, nullptr) /* typed cd/m2 */ \
    F(int, EncodeOption_265MaxFALLValue, 400, QV_NONE, nullptr) /* typed cd/m2 */ \
    F(bool, EncodeOption_265ForceHDR, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265LumaHDR, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265SEILimitsFrames, false, QV_NONE, nullptr) \
    F(double, EncodeOption_265MasterBX, 0.15, QV_NONE, nullptr) /* typed chromaticity */ \
    F(double, EncodeOption_265MasterBY, 0.06, QV_NONE, nullptr) /* typed chromaticity */ \
    F(int, EncodeOption_AudioVorbisEncoder, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_AudioAC3ChannelCoupling, true, QV_NONE, nullptr) \
    F(int, EncodeOption_AudioAC3cplStartBand, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_AudioFLACCompLvl, 5, QV_NONE, nullptr) /* slider 0..12 */ \
    F(bool, EncodeOption_AudioMP3ABR, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_AudioMP3BitReservoir, true, QV_NONE, nullptr) /* true: reservoir off */ \
    F(bool, EncodeOption_VP8AlphaMode, false, QV_NONE, nullptr) \
    F(int, EncodeOption_VP8CpuUsed, 1, QV_NONE, nullptr) /* slider 1..32 */ \
    F(int, EncodeOption_VP8UndershootPCT, 0, QV_NONE, nullptr) /* slider -1..99, written minus 1 */ \
    F(int, EncodeOption_VP8OvershootPCT, 0, QV_NONE, nullptr) /* slider -1..99, written minus 1 */ \
    F(int, EncodeOption_VP8NoiseSensitivity, 0, QV_NONE, nullptr) /* slider 0..4 */ \
    F(bool, EncodeOption_265repeatheaders, false, QV_NONE, nullptr) \
    F(int, EncodeOption_HAPChunks, 1, QV_NONE, nullptr) /* slider 1..64 */ \
    F(bool, EncodeOption_HWDecodingCUVID, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_DNXHDOPAtom, false, QV_NONE, nullptr) \
    F(int, EncodeOption_AudioDTSProfile, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_264ForceInterlaced1, false, QV_NONE, "") /* reserved, unused */ \
    F(bool, EncodeOption_264FakeInterlaced, false, QV_NONE, nullptr) \
    F(int, EncodeOption_HAPCompressor, 0, QV_NONE, nullptr) \
    F(bool, EncodeOption_265lossless, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_265nohightier, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_AACADTSBitstream, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_EAC3CoreBitstream, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_imxdumpBitstream, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionMpeg4_unpack_bframesBitstream, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_ColorUseSource, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_VideoTrackTimescale, QString(), QV_NONE, nullptr) /* typed */ \
    F(bool, EncodeOption_DecodeSeekToAny, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_DecodeExternalTracks, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_DecodeAbsolutePath, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_GIFLoopDelay, QString(), QV_NONE, nullptr) /* row text ("100ms") */ \
    F(QString, EncodeOption_GIFLoops, QString(), QV_NONE, nullptr) /* row text ("Indefinitely", "No loop", "2".."20") */ \
    F(bool, EncodeOption_GIFpictureOffsetting, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_GIFtransparencyDetection, false, QV_NONE, nullptr) \
    F(int, EncodeOption_AudioOpusEncoder, 1, QV_NONE, nullptr) \
    F(bool, EncodeOption_GIFAlpha, false, QV_NONE, nullptr) \
    F(int, EncodeOption_265DolbyVisionProfile, 0, QV_NONE, nullptr) \
    F(QString, EncodeOption_265ToneMappingFile, QString(), QV_NONE, nullptr) /* path of the JSON file, empty when unset */ \
    F(QString, EncodeOption_265ToneMappingFiledisplay, QString(), QV_NONE, nullptr) /* path as the panel shows it */ \
    F(int, EncodeOption_265atcsei, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_CineformQuality, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_AV1Encoder, 1, QV_NONE, nullptr) \
    F(int, EncodeOption_AV1Usage, 0, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV11441partitions, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV164pttransform, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1ABshapepartitions, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1Angledelta, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1CDEF, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1Chromapredicted, false, QV_NONE, nullptr) \
    F(int, EncodeOptionAV1cpuused, 4, QV_NONE, nullptr) /* slider 0..8 */ \
    F(int, EncodeOptionAV1Datarateovershoot, 0, QV_NONE, nullptr) /* slider 0..100 */ \
    F(int, EncodeOptionAV1Datarateundershoot, 0, QV_NONE, nullptr) /* slider 0..100 */ \
    F(int, EncodeOptionAV1DenoiseBlockSize, 5, QV_NONE, nullptr) /* rows 0, 2, 4 .. 128 */ \
    F(int, EncodeOptionAV1DenoiseLevel, 100, QV_NONE, nullptr) /* slider 0..100; 100 is off */ \
    F(int, EncodeOptionAV1Dropthreshold, 0, QV_NONE, nullptr) /* slider 0..1000 */ \
    F(bool, EncodeOptionAV1Edgefilter, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1FrameParallel, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1Globalmotion, false, QV_NONE, nullptr) \
    F(int, EncodeOptionAV1HieLevel, 1, QV_NONE, nullptr) /* row + 3 levels */ \
    F(bool, EncodeOptionAV1Intrabc, false, QV_NONE, nullptr) \
    F(int, EncodeOptionAV1LADepth, -1, QV_NONE, nullptr) /* slider -1..120 */ \
    F(int, EncodeOptionAV1maxsection, 0, QV_NONE, nullptr) /* slider 0..5000 */ \
    F(int, EncodeOptionAV1minsection, 0, QV_NONE, nullptr) /* slider 0..100 */ \
    F(bool, EncodeOptionAV1Paethpredictor, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1RowBasedMultiThreading, false, QV_NONE, nullptr) \
    F(int, EncodeOptionAV1Statithresh, 0, QV_NONE, "") /* slider 0..1000 */ \
    F(int, EncodeOptionAV1Tune, 0, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1Rectpartitions, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1Smoothprediction, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1Paletteprediction, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1_Filterpredictor, false, QV_NONE, nullptr) \
    F(int, EncodeOptionAV1Preset, 10, QV_NONE, nullptr) /* row is the preset 0..13 */ \
    F(int, EncodeOptionAV1Tier, 0, QV_NONE, nullptr) \
    F(int, EncodeOptionAV1TileRows, 0, QV_NONE, nullptr) \
    F(int, EncodeOptionAV1TileColumns, 0, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1SCDetection, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_HWEncodingAMF, false, QV_NONE, nullptr) \
    F(int, EncodeOption_NVENCPreset, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_NVENCTune, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_NVENCProfile, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_QSVPreset, 3, QV_NONE, nullptr) /* written as 7 - row */ \
    F(int, EncodeOption_QSVProfile, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_HWAMFTier, 1, QV_NONE, nullptr) \
    F(int, EncodeOption_HWAMFQuality, 10, QV_NONE, nullptr) \
    F(bool, EncodeOption_CreateDash, false, QV_NONE, "") \
    F(bool, EncodeOption_CreateDashManifest, true, QV_NONE, "") \
    F(QString, EncodeOption_DashMinTime, QStringLiteral("Default"), QV_NONE, "") /* "Default": none */ \
    F(bool, EncodeOption_DashOneFile, false, QV_NONE, "") \
    F(QString, EncodeOption_DashOutputFiles, QString(), QV_RUNTIME | QV_NOPRESET, nullptr) /* run-time: rendition outputs, each after "***" */ \
    F(bool, EncodeOption_DashRemoveFiles, true, QV_NONE, "") \
    F(bool, EncodeOption_DataPart1, false, QV_NONE, "") /* reserved, unused */ \
    F(bool, EncodeOption_CopyTimeCode, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_InputTSScale, QString(), QV_NONE, nullptr) /* typed */ \
    F(bool, EncodeOption_HWDecodingQSV, false, QV_NONE, nullptr) \
    F(int, EncodeOption_HWAMFUsage, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_264EncodeOption_avcintraclass, 0, QV_NONE, nullptr) \
    F(int, EncodeOption_264EncodeOption_framepacking, 0, QV_NONE, "") \
    F(int, EncodeOption_chromasamplelocation, 0, QV_NONE, nullptr) \
    F(QString, EncodeOption_APNGLoop, QString(), QV_NONE, nullptr) /* row text ("Indefinitely", "5"..) */ \
    F(int, EncodeOptionWebpPreset, 0, QV_NONE, "") \
    F(int, EncodeOptionWebpCompressionLevel, 4, QV_NONE, "") /* slider 0..6 */ \
    F(bool, EncodeOptionWebpLoop, false, QV_NONE, "") \
    F(bool, EncodeOptionWebpLossless, false, QV_NONE, "") \
    F(bool, EncodeOption_AudioMPAddCoverArt, false, QV_NONE, nullptr) \
    F(QString, EncodeOption_AudioMPAddCoverArtPath, QString(), QV_NONE, nullptr) /* path of the cover picture */ \
    F(bool, EncodeOption_265HEVCAQ, false, QV_NONE, nullptr) \
    F(bool, EncodeOption_HWEncodingNo, false, QV_NONE, nullptr) /* software encoding chosen */ \
    F(bool, EncodeOptionAV1SCDynamicGOP, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1writeHDR, false, QV_NONE, nullptr) \
    F(bool, EncodeOptionAV1Realtime, false, QV_NONE, nullptr) \
    F(int, EncodeOptionVVencPreset, 0, QV_NONE, "") \
    F(int, EncodeOptionVVencTier, 0, QV_NONE, "") \
    F(bool, EncodeOptionVVencQPA, true, QV_NONE, "") \
    F(bool, EncodeOption_HWEncodingVulcan, false, QV_NONE, nullptr)
// clang-format on

struct AdvancedObject {
    QV_FIELDS_AdvancedObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(AdvancedObject)
};

// The chroma QP offset slider runs 0..24 with 0 in the middle.
constexpr int ChromaOffsetSliderCentre = 12;
constexpr int ChromaOffsetFromSlider(int position) { return position - ChromaOffsetSliderCentre; }
constexpr int SliderFromChromaOffset(int offset) { return offset + ChromaOffsetSliderCentre; }

// The deblocking lists (x264 alpha and beta, x265 tC and beta) show "-6" to
// "6": the offset is the row minus 6, and the pair 6/6 (0:0) writes nothing.
constexpr int DeblockZeroRow = 6;
constexpr int DeblockOffsetFromRow(int row) { return row - DeblockZeroRow; }

// Doubles edited by a 0..100 slider and stored as the position / 100.
inline constexpr double AdvancedObject::*SliderHundredthsFields[] = {
    &AdvancedObject::EncodeOption_PsyTrellis,
    &AdvancedObject::EncodeOption_KeepQuantizerBetween,
    &AdvancedObject::EncodeOption_Qcompress,
    &AdvancedObject::EncodeOption_QBlur,
};
constexpr double HundredthsFromSlider(int position) { return position / 100.0; }
// The nearest slider position; values outside any slider's range are clamped
// to +-1e6 (a NaN gives 0).
constexpr int SliderFromHundredths(double value)
{
    double scaled = value * 100.0;
    if (!(scaled == scaled))
        return 0;
    scaled = scaled < -1e6 ? -1e6 : (scaled > 1e6 ? 1e6 : scaled);
    return static_cast<int>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}
