#pragma once
// The advanced options of one batch item: per-encoder parameters, rate
// control and motion estimation tuning, decoder options, colour signalling,
// intermediate codecs, muxer, segment and DASH options, hardware encoding and
// bitstream filters. Plain data: the advanced settings window edits it, the
// command builders read it, presets and the settings copy move it.
//
// How values are stored:
// - Integers are 64-bit (qint64), in presets as well.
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
// The rule column holds each field's preset key, letter for letter as preset
// files spell it, and its read rule (model/FieldTable.h); "" marks a field
// that older presets do not keep: presets store it under its name followed
// by "_". settings_files/PresetAdvancedKeys.cpp lists the keys in the order
// the files hold them.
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

#include <QSet>
#include <QString>

#include <limits>

// clang-format off
#define QV_FIELDS_AdvancedObject(F) \
    F(bool, EncodeOption_264AcessUnitDelimiters, false, QV_NONE, "Videox264AcessUnitDelimiters") \
    F(qint64, EncodeOption_264AQMode, 0, QV_NONE, "Videox264AQMode") \
    F(qint64, EncodeOption_264AQStrength, 0, QV_NONE, "Videox264AQStrength") \
    F(qint64, EncodeOption_264DeblockAlpha, 0, QV_NONE, "Videox264DeblockAlpha") \
    F(qint64, EncodeOption_264DeblockBeta, 0, QV_NONE, "Videox264DeblockBeta") \
    F(bool, EncodeOption_264FastFirstPass, false, QV_NONE, "Videox264FastFirstPass") \
    F(bool, EncodeOption_264FastPskip, false, QV_NONE, "Videox264FastPskip") \
    F(bool, EncodeOption_264ForceBluray, false, QV_NONE, "Videox264ForceBluray") \
    F(bool, EncodeOption_264ForceInterlaced, false, QV_NONE, "Videox264ForceInterlaced") \
    F(bool, EncodeOption_264ForceNoInterlaced, false, QV_NONE, "Videox264ForceNoInterlaced") \
    F(bool, EncodeOption_264HighTransform, false, QV_NONE, "Videox264HighTransform") \
    F(bool, EncodeOption_264IntraRefresh, false, QV_NONE, "Videox264IntraRefresh") \
    F(QString, EncodeOption_264Level, QString(), QV_NONE, "Videox264Level") \
    F(bool, EncodeOption_264MixedRefs, false, QV_NONE, "Videox264MixedRefs") \
    F(qint64, EncodeOption_264Nalhrd, 0, QV_NONE, "Videox264Nalhrd") \
    F(QString, EncodeOption_264Partitions, QString(), QV_NONE, \
      FieldRule("Videox264Partitions").cut().orAbsent("Default")) \
    F(qint64, EncodeOption_264Preset, 0, QV_NONE, "Videox264Preset") \
    F(qint64, EncodeOption_264Profile, 0, QV_NONE, "Videox264Profile") \
    F(bool, EncodeOption_264PsyVisOptimazation, false, QV_NONE, "Videox264PsyVisOptimazation") \
    F(qint64, EncodeOption_264PyramidBframes, 0, QV_NONE, "Videox264PyramidBframes") \
    F(bool, EncodeOption_264SSim, false, QV_NONE, "Videox264SSim") \
    F(qint64, EncodeOption_264Tune, 0, QV_NONE, "Videox264Tune") \
    F(bool, EncodeOption_264WeightedBframes, false, QV_NONE, "Videox264WeightedBframes") \
    F(qint64, EncodeOption_264WeightedP, 0, QV_NONE, "Videox264WeightedP") \
    F(bool, EncodeOption_265AsymmetricMotionPartitions, false, QV_NONE, "VideoX265AsymmetricMotionPartitions") \
    F(bool, EncodeOption_265bpyramid, false, QV_NONE, "VideoX265bpyramid") \
    F(qint64, EncodeOption_265CUSize, 0, QV_NONE, "Videox265CUSize") \
    F(bool, EncodeOption_265earlyskip, false, QV_NONE, "VideoX265earlyskip") \
    F(qint64, EncodeOption_265EMRange, 0, QV_NONE, "VideoX265EMRange") \
    F(bool, EncodeOption_265fastcbf, false, QV_NONE, "") \
    F(qint64, EncodeOption_265interdepth, 0, QV_NONE, "Videox265interdepth") \
    F(qint64, EncodeOption_265intradepth, 0, QV_NONE, "Videox265intradepth") \
    F(qint64, EncodeOption_265maxmerge, 0, QV_NONE, "VideoX265maxmerge") \
    F(qint64, EncodeOption_265maxref, 0, QV_NONE, "VideoX265maxref") \
    F(qint64, EncodeOption_265ME, 0, QV_NONE, "VideoX265ME") \
    F(bool, EncodeOption_265MotionPartitions, false, QV_NONE, "VideoX265MotionPartitions") \
    F(bool, EncodeOption_265noconstrainedintra, false, QV_NONE, "VideoX265noconstrainedintra") \
    F(bool, EncodeOption_265nostrongintrasmoothing, false, QV_NONE, "VideoX265nostrongintrasmoothing") \
    F(bool, EncodeOption_265noweightb, false, QV_NONE, "VideoX265noweightb") \
    F(bool, EncodeOption_265noweightp, false, QV_NONE, "VideoX265noweightp") \
    F(qint64, EncodeOption_265Preset, 0, QV_NONE, "Videox265Preset") \
    F(qint64, EncodeOption_265rdpenalty, 0, QV_NONE, "VideoX265rdpenalty") \
    F(qint64, EncodeOption_265SUBME, 0, QV_NONE, "VideoX265SUBME") \
    F(bool, EncodeOption_265tskip, false, QV_NONE, "videoX265tskip") \
    F(bool, EncodeOption_265tskipfast, false, QV_NONE, "VideoX265tskipfast") \
    F(qint64, EncodeOption_265Tune, 0, QV_NONE, "Videox265Tune") \
    F(bool, EncodeOption_265WaveFrontParallel, false, QV_NONE, "VideoX265WaveFrontParallel") \
    F(bool, EncodeOption_4Vector, false, QV_NONE, "4Vector") \
    F(bool, EncodeOption_AllowSpeedTricks, false, QV_NONE, "AllowSpeedTricks") \
    F(bool, EncodeOption_Altscantable, false, QV_NONE, "Altscantable") \
    F(bool, EncodeOption_AlwaysTryMB, false, QV_NONE, "AlwaysTryMB") \
    F(bool, EncodeOption_Avoidnegativetimestamps, false, QV_NONE, "Avoidnegativetimestamps") \
    F(qint64, EncodeOption_BFrames, 0, QV_NONE, "VideoBFrames") \
    F(bool, EncodeOption_BitExact, false, QV_NONE, "BitExact") \
    F(bool, EncodeOption_ClosedGOP, false, QV_NONE, "ClosedGOP") \
    F(qint64, EncodeOption_CMP, 0, QV_NONE, "VideoCMP") \
    F(qint64, EncodeOption_CoderType, 0, QV_NONE, "AdvancedCoderType") \
    F(qint64, EncodeOption_ColorPrimaries, 0, QV_NONE, "VideoColorPrimaries") \
    F(qint64, EncodeOption_ColorRange, 0, QV_NONE, "VideoColorRange") \
    F(qint64, EncodeOption_ColorSpace, 0, QV_NONE, "VideoColorSpace") \
    F(qint64, EncodeOption_ColorTransfert, 0, QV_NONE, "VideoColorTransfert") \
    F(bool, EncodeOption_Copynonkeyframes, false, QV_NONE, "Copynonkeyframes") \
    F(qint64, EncodeOption_CopyTimeBase, 0, QV_NONE, "CopyTimeBase") \
    F(bool, EncodeOption_CopyTimestamp, false, QV_NONE, "CopyTimestamp") \
    F(bool, EncodeOption_DataPart, false, QV_NONE, "DataPart") \
    F(qint64, EncodeOption_DCTalgorithm, 0, QV_NONE, "AdvancedDCTalgorithm") \
    F(bool, EncodeOption_DecodeDisableAVParser, false, QV_NONE, "VideoDecodeDisableAVParser") \
    F(bool, EncodeOption_Decodediscardcorrupt, false, QV_NONE, "VideoDecodediscardcorrupt") \
    F(bool, EncodeOption_DecodeDoNotFillVal, false, QV_NONE, "VideoDecodeDoNotFillVal") \
    F(qint64, EncodeOption_DecodeErrorConcealment, 0, QV_NONE, "VideoDecodeErrorConcealment") \
    F(qint64, EncodeOption_DecodeErrorDetectionAgressivity, 0, QV_NONE, "VideoDecodeErrorDetectionAgressivity") \
    F(bool, EncodeOption_DecodeForceDecodeFPS, false, QV_NONE, "VideoDecodeForceDecodeFPS") \
    F(qint64, EncodeOption_DecodeFrameFilter, 0, QV_NONE, "VideoDecodeFrameFilter") \
    F(bool, EncodeOption_DecodeGenPTS, false, QV_NONE, "VideoDecodeGenPTS") \
    F(qint64, EncodeOption_DecodeIDCTFilter, 0, QV_NONE, "VideoDecodeIDCTFilter") \
    F(bool, EncodeOption_DecodeIgnidx, false, QV_NONE, "VideoDecodeIgnidx") \
    F(bool, EncodeOption_DecodeIgnoreDTS, false, QV_NONE, "VideoDecodeIgnoreDTS") \
    F(bool, EncodeOption_Decodekeepside, false, QV_NONE, "VideoDecodekeepside") \
    F(qint64, EncodeOption_DecodeRequestAudioChannels, 0, QV_NONE, "VideoDecodeRequestAudioChannels") \
    F(qint64, EncodeOption_DecodeSkipLoopFilter, 0, QV_NONE, "VideoDecodeSkipLoopFilter") \
    F(bool, EncodeOption_Decodesortdts, false, QV_NONE, "VideoDecodesortdts") \
    F(qint64, EncodeOption_DirectPrediction, 0, QV_NONE, "VideoDirectPrediction") \
    F(bool, EncodeOption_DNXHDNitrisCompatibility, false, QV_NONE, "VideoDNXHDNitrisCompatibility") \
    F(bool, EncodeOption_EnforceGOP, false, QV_NONE, "EnforceGOP") \
    F(qint64, EncodeOption_FieldDominance, 0, QV_NONE, "AdvancedFieldDominance") \
    F(bool, EncodeOption_Globalheader, false, QV_NONE, "globalheader") \
    F(bool, EncodeOption_GlobalMotionCompensation, false, QV_NONE, "GlobalMotionCompensation") \
    F(bool, EncodeOption_GOPAutoSet, false, QV_NONE, "GOPAutoSet") \
    F(QString, EncodeOption_GOPSize, QString(), QV_NONE, FieldRule("GOPSize").cut().orEmpty("Auto")) \
    F(bool, EncodeOption_ILDCT, false, QV_NONE, "AdvancedILDCT") \
    F(qint64, EncodeOption_ILDCTcmp, 0, QV_NONE, "VideoILDCTcmp") \
    F(bool, EncodeOption_InterlacedMotion, false, QV_NONE, "InterlacedMotion") \
    F(bool, EncodeOption_IntraCoding, false, QV_NONE, "IntraCoding") \
    F(bool, EncodeOption_IntraVLC, false, QV_NONE, "IntraVLC") \
    F(double, EncodeOption_KeepQuantizerBetween, 0.0, QV_NONE, "KeepQuantizerBetween") \
    F(qint64, EncodeOption_KeyintMin, 0, QV_NONE, "KeyintMin") \
    F(bool, EncodeOption_LightMotionBlur, false, QV_NONE, "LightMotionBlur") \
    F(bool, EncodeOption_Loop, false, QV_NONE, "Loop") \
    F(bool, EncodeOption_MacroblockTree, false, QV_NONE, "MacroblockTree") \
    F(qint64, EncodeOption_MBcmp, 0, QV_NONE, "VideoMBcmp") \
    F(qint64, EncodeOption_MBD, 0, QV_NONE, "VideoMBD") \
    F(qint64, EncodeOption_MERange, 0, QV_NONE, "VideoMERange") \
    F(qint64, EncodeOption_MotionEstimation, 0, QV_NONE, "VideoMotionEstimation") \
    F(qint64, EncodeOption_MotionQuality, 0, QV_NONE, "VideoMotionQuality") \
    F(qint64, EncodeOption_MPEG2SeqDispExt, 0, QV_NONE, "VideoSeqDispExt") \
    F(bool, EncodeOption_MpegTSDontoffset, false, QV_NONE, "VideoMpegTSDontoffset") \
    F(bool, EncodeOption_MpegTSLATM, false, QV_NONE, "VideoMpegTSLATM") \
    F(bool, EncodeOption_MpegTSm2tsMode, false, QV_NONE, "VideoMpegTSm2tsMode") \
    F(QString, EncodeOption_MpegTSMuxrate, QString(), QV_NONE, "Videompegtsmuxrate") \
    F(QString, EncodeOption_MpegTSPayloadSize, QString(), QV_NONE, "VideoMpegTSPayloadSize") \
    F(QString, EncodeOption_MpegTSPMTStart, QString(), QV_NONE, "VideoMpegTSPMTStart") \
    F(bool, EncodeOption_MpegTSReemitPATPMT, false, QV_NONE, "VideoMpegTSReemitPATPMT") \
    F(QString, EncodeOption_MpegTSResendHeaders, QString(), QV_NONE, "VideoMpegTSResendHeaders") \
    F(QString, EncodeOption_MpegTSStart_pid, QString(), QV_NONE, "VideoMpegTSStart_pid") \
    F(bool, EncodeOption_NAQ, false, QV_NONE, "NAQ") \
    F(bool, EncodeOption_NonLinearQuantizer, false, QV_NONE, "NonLinearQuantizer") \
    F(bool, EncodeOption_OptimalMB, false, QV_NONE, "OptimalMB") \
    F(bool, EncodeOption_PelMotion, false, QV_NONE, "PelMotion") \
    F(qint64, EncodeOption_PIQFactor, 0, QV_NONE, "VideoPIQFactor") \
    F(qint64, EncodeOption_PIQOffset, 0, QV_NONE, "VideoPIQOffset") \
    F(bool, EncodeOption_PlaceGlobalHeaders, false, QV_NONE, "PlaceGlobalHeaders") \
    F(qint64, EncodeOption_PreCMP, 0, QV_NONE, "VideoPreCMP") \
    F(qint64, EncodeOption_PredictionMethode, 0, QV_NONE, "VideoPredictionMethode") \
    F(qint64, EncodeOption_ProresBitsMacro, 0, QV_NONE, "VideoProresBitsMacro") \
    F(qint64, EncodeOption_ProresEncoder, 0, QV_NONE, "VideoProresEncoder") \
    F(qint64, EncodeOption_ProresProfile, 0, QV_NONE, "VideoProresProfile") \
    F(qint64, EncodeOption_ProresQuantizer, 0, QV_NONE, "VideoProresQuantizer") \
    F(qint64, EncodeOption_ProressAlphaBits, 0, QV_NONE, "VideoProressAlphaBits") \
    F(qint64, EncodeOption_ProresSlice, 0, QV_NONE, "VideoProresSlice") \
    F(QString, EncodeOption_ProresVendor, QString(), QV_NONE, "VideoProresVendor") \
    F(qint64, EncodeOption_PsyStrength, 0, QV_NONE, "VideoPsyStrength") \
    F(double, EncodeOption_PsyTrellis, 0.0, QV_NONE, "AdvancedPsyTrellis") \
    F(double, EncodeOption_QBlur, 0.0, QV_NONE, "QBlur") \
    F(double, EncodeOption_Qcompress, 0.0, QV_NONE, "Qcompress") \
    F(qint64, EncodeOption_QConstant, 0, QV_NONE, "QConstant") \
    F(double, EncodeOption_QDiff, 0.0, QV_NONE, "QDiff") \
    F(qint64, EncodeOption_Qmax, 0, QV_NONE, "AdvancedQmax") \
    F(qint64, EncodeOption_Qmin, 0, QV_NONE, "AdvancedQmin") \
    F(bool, EncodeOption_RateCBP, false, QV_NONE, "RateCBP") \
    F(bool, EncodeOption_RateQP, false, QV_NONE, "RateQP") \
    F(QString, EncodeOption_RCLookAhead, QString(), QV_NONE, "RCLookAhead") \
    F(qint64, EncodeOption_Refs, 0, QV_NONE, "VideoRefs") \
    F(qint64, EncodeOption_Scaler, 0, QV_NONE, "AdvancedScaler") \
    F(qint64, EncodeOption_ScalerDither, 0, QV_NONE, "AdvancedScalerDither") \
    F(bool, EncodeOption_Scanoffset, false, QV_NONE, "Scanoffset") \
    F(qint64, EncodeOption_SCThreshold, 0, QV_NONE, "SCThreshold") \
    F(bool, EncodeOption_Skipbitstream, false, QV_NONE, "skipbitstream") \
    F(qint64, EncodeOption_Strategy, 0, QV_NONE, "VideoStrategy") \
    F(qint64, EncodeOption_SubCMP, 0, QV_NONE, "VideoSubCMP") \
    F(QString, EncodeOption_ThreadSlides, QString(), QV_NONE, "AdvancedThreadSlides") \
    F(qint64, EncodeOption_ThreadType, 0, QV_NONE, "AdvancedThreadType") \
    F(QString, EncodeOption_TimeCodeStart, QString(), QV_NONE, \
      FieldRule("TimeCodeStart").cut().orEmptyFrom(TimecodeStartOf)) \
    F(qint64, EncodeOption_TimecodeType, 0, QV_NONE, "TimecodeType") \
    F(qint64, EncodeOption_Trellis, 0, QV_NONE, "AdvancedTrellis") \
    F(bool, EncodeOption_UnlVector, false, QV_NOCOPY, "") \
    F(bool, EncodeOption_UseMPEGQuantizer, false, QV_NONE, "UseMPEGQuantizer") \
    F(qint64, EncodeOption_VP8ALTREFNRMaxFrames, 0, QV_NONE, "VideoVP8ALTREFNRMaxFrames") \
    F(qint64, EncodeOption_VP8ARNR, 0, QV_NONE, "VideoVP8ARNR") \
    F(bool, EncodeOption_VP8autoaltref, false, QV_NONE, "VideoVP8autoaltref") \
    F(qint64, EncodeOption_VP8DeadLine, 0, QV_NONE, "VideoVP8DeadLine") \
    F(qint64, EncodeOption_VP8Errorresilience2, 0, QV_NONE, "VideoVP8Errorresilience2") \
    F(qint64, EncodeOption_VP8LagFrames, 0, QV_NONE, "VideoVP8LagFrames") \
    F(qint64, EncodeOption_VP8maxintrarate, 0, QV_NONE, "VideoVP8maxintrarate") \
    F(qint64, EncodeOption_VP8Profile, 0, QV_NONE, "VideoVP8Profile") \
    F(qint64, EncodeOption_VP8Quality, 0, QV_NONE, "VideoVP8Quality") \
    F(bool, EncodeOption_VP8Resilience, false, QV_NONE, "VideoVP8Resilience") \
    F(qint64, EncodeOption_VP8strength, 0, QV_NONE, "VideoVP8strength") \
    F(bool, EncodeOption_VP8UseALTREF, false, QV_NONE, "VideoVP8UseALTREF") \
    F(bool, EncodeOption_WriteGOPTimeCode, false, QV_NONE, "WriteGOPTimeCode") \
    F(bool, EncodeOption_WriteTimeCode, false, QV_NONE, "WriteTimeCode") \
    F(bool, EncodeOption_StartAtZero, false, QV_NONE, "StartAtZero") \
    F(bool, EncodeOption_HWDecodingDXVA2, false, QV_NONE, "HWDecodingDXVA2") \
    F(bool, EncodeOption_264ForceConstantFPS, false, QV_NONE, "Videox264ForceConstantFPS") \
    F(qint64, EncodeOption_AudioAACEncoder, 0, QV_NONE, "AudioAACEncoder") \
    F(qint64, EncodeOption_AudioAACProfile, 0, QV_NONE, "AudioAACProfile") \
    F(qint64, EncodeOption_AudioAACStereoEncoding, 0, QV_NONE, "AudioAACStereoEncoding") \
    F(qint64, EncodeOption_AudioAACEncoderMethod, 0, QV_NONE, "AudioAACEncoderMethod") \
    F(bool, EncodeOption_AudioAACImprovedEH, false, QV_NONE, "AudioAACImprovedEH") \
    F(qint64, EncodeOption_FFVCoder, 0, QV_NONE, "FFVCoder") \
    F(qint64, EncodeOption_FFVContext, 0, QV_NONE, "FFVContext") \
    F(qint64, EncodeOption_FFVVersion, 0, QV_NONE, "FFVVersion") \
    F(QString, EncodeOption_SegmentTimes, QString(), QV_NONE, "") \
    F(bool, EncodeOption_SegmentBreakNonKeyframes, false, QV_NONE, "SegmentBreakNonKeyframes") \
    F(bool, EncodeOption_SegmentCache, false, QV_NONE, "SegmentCache") \
    F(qint64, EncodeOption_SegmentFileCountFormat, 0, QV_NONE, "SegmentFileCountFormat") \
    F(bool, EncodeOption_SegmentGenerateListFile, false, QV_NONE, "SegmentGenerateListFile") \
    F(qint64, EncodeOption_SegmentListFileFormat, 0, QV_NONE, "SegmentListFileFormat") \
    F(bool, EncodeOption_SegmentLive, false, QV_NONE, "SegmentLive") \
    F(bool, EncodeOption_SegmentResetTS, false, QV_NONE, "SegmentResetTS") \
    F(bool, EncodeOption_SegmentsUse, false, QV_NONE, "SegmentsUse") \
    F(QString, EncodeOption_SegmentTime, QStringLiteral("5"), QV_NONE, "SegmentTime") \
    F(qint64, EncodeOption_AutoGOPMultiplier, 1, QV_NONE, FieldRule("GOPAutoMultiplier").keptWhenAbsent()) \
    F(qint64, EncodeOption_264DeadzoneInter, 0, QV_NONE, "Videox264DeadzoneInter") \
    F(qint64, EncodeOption_264DeadzoneIntra, 0, QV_NONE, "Videox264DeadzoneIntra") \
    F(bool, EncodeOption_264nodctdecimate, false, QV_NONE, "Videox264nodctdecimate") \
    F(qint64, EncodeOption_265Level, 0, QV_NONE, "VideoX265Level") \
    F(qint64, EncodeOption_265Profile, 0, QV_NONE, "VideoX265Profile") \
    F(bool, EncodeOption_265NoSignhide, false, QV_NONE, "VideoX265NoSignhide") \
    F(bool, EncodeOption_265cutree, false, QV_NONE, "VideoX265cutree") \
    F(bool, EncodeOption_265NoSao, false, QV_NONE, "VideoX265NoSAO") \
    F(bool, EncodeOption_265saonondeblock, false, QV_NONE, "VideoX265SAONonDeblock") \
    F(bool, EncodeOption_265NoTemporalMVP, false, QV_NONE, "VideoX265NoTemporalMVP") \
    F(qint64, EncodeOption_265AQMode, 1, QV_NONE, "VideoX265aqmode") \
    F(qint64, EncodeOption_265AQStrength, 0, QV_NONE, "VideoX265AQStrength") \
    F(qint64, EncodeOption_265Interlaced, 0, QV_NONE, "VideoX265Interlaced") \
    F(qint64, EncodeOption_265RDO, 3, QV_NONE, "VideoX265RDO") \
    F(qint64, EncodeOption_265NRIntra, 0, QV_NONE, "VideoX265NRIntra") \
    F(qint64, EncodeOption_265MaxTUSize, 0, QV_NONE, "VideoX265MaxTUSize") \
    F(qint64, EncodeOption_265LimitRefs, 0, QV_NONE, "VideoX265LimitRefs") \
    F(qint64, EncodeOption_265psyrd, 0, QV_NONE, "VideoX265psyrd") \
    F(qint64, EncodeOption_265DeblocktC, 0, QV_NONE, "VideoX265DeblocktC") \
    F(qint64, EncodeOption_265DeblockBeta, 0, QV_NONE, "VideoX265DeblocktBeta") \
    F(qint64, EncodeOption_265MinCUSize, 0, QV_NONE, "") \
    F(qint64, EncodeOption_265BframePlacement, 2, QV_NONE, "VideoX265BframePlacement") \
    F(qint64, EncodeOption_265rdoqlevel, 0, QV_NONE, "VideoX265rdoqlevel") \
    F(qint64, EncodeOption_Chromaoffset, 0, QV_NONE, "Chromaoffset") \
    F(qint64, EncodeOption_IntraDCprecision, 0, QV_NONE, "IntraDCprecision") \
    F(bool, EncodeOption_264a53cc, false, QV_NONE, "Video264a53cc") \
    F(bool, EncodeOption_265pmode, false, QV_NONE, "VideoX265pmode") \
    F(bool, EncodeOption_265fastintra, false, QV_NONE, "") \
    F(bool, EncodeOption_265bintra, false, QV_NONE, "") \
    F(bool, EncodeOption_265culossless, false, QV_NONE, "") \
    F(bool, EncodeOption_265rdrefine, false, QV_NONE, "VideoX265rdrefine") \
    F(bool, EncodeOption_265psnr, false, QV_NONE, "VideoX265psnr") \
    F(bool, EncodeOption_265UHDBD, false, QV_NONE, "VideoX265UHDBD") \
    F(qint64, EncodeOption_HAPQuality, 0, QV_NONE, "HAPQuality") \
    F(bool, EncodeOption_HWEncodingQuickIntel, false, QV_NONE, "EncodeOptionHWEncodingQuickIntel") \
    F(bool, EncodeOption_HWEncodingNVEnc, false, QV_NONE, "EncodeOptionHWEncodingNVEnc") \
    F(qint64, EncodeOption_HWAsyncDepth, 3, QV_NONE, "EncodeOption_HWAsyncDepth") \
    F(qint64, EncodeOption_HWTier, 3, QV_NONE, "EncodeOptionHWTier") \
    F(bool, EncodeOption_AudioAACCutoff, false, QV_NONE, "AudioAACCutoff") \
    F(qint64, EncodeOption_DNXHRProfile, 0, QV_NONE, "DNXHRProfile") \
    F(bool, EncodeOption_265MasterDisplay, false, QV_NONE, "265MasterDisplay") \
    F(double, EncodeOption_265MasterGX, 0.265, QV_NONE, "265MasterGX") \
    F(double, EncodeOption_265MasterGY, 0.69, QV_NONE, "265MasterGY") \
    F(double, EncodeOption_265MasterLMax, 1000.0, QV_NONE, "265MasterLMax") \
    F(double, EncodeOption_265MasterLMin, 0.0001, QV_NONE, "265MasterLMin") \
    F(double, EncodeOption_265MasterRX, 0.68, QV_NONE, "265MasterRX") \
    F(double, EncodeOption_265MasterRY, 0.32, QV_NONE, "265MasterRY") \
    F(double, EncodeOption_265MasterWPX, 0.3127, QV_NONE, "265MasterWPX") \
    F(double, EncodeOption_265MasterWPY, 0.329, QV_NONE, "265MasterWPY") \
    F(bool, EncodeOption_265MaxCLL, false, QV_NONE, "265MaxCLL") \
    F(qint64, EncodeOption_265MaxCLLValue, 1000, QV_NONE, "265MaxCLLValue") \
    F(qint64, EncodeOption_265MaxFALLValue, 400, QV_NONE, "265MaxFALLValue") \
    F(bool, EncodeOption_265ForceHDR, false, QV_NONE, "265ForceHDR") \
    F(bool, EncodeOption_265LumaHDR, false, QV_NONE, "265LumaHDR") \
    F(bool, EncodeOption_265SEILimitsFrames, false, QV_NONE, "265SEILimitsFrames") \
    F(double, EncodeOption_265MasterBX, 0.15, QV_NONE, "265MasterBX") \
    F(double, EncodeOption_265MasterBY, 0.06, QV_NONE, "265MasterBY") \
    F(qint64, EncodeOption_AudioVorbisEncoder, 0, QV_NONE, "AudioVorbisEncoder") \
    F(bool, EncodeOption_AudioAC3ChannelCoupling, true, QV_NONE, "") \
    F(qint64, EncodeOption_AudioAC3cplStartBand, 0, QV_NONE, "") \
    F(qint64, EncodeOption_AudioFLACCompLvl, 5, QV_NONE, "") \
    F(bool, EncodeOption_AudioMP3ABR, false, QV_NONE, "AudioMP3ABR") \
    F(bool, EncodeOption_AudioMP3BitReservoir, true, QV_NONE, "AudioMP3BitReservoir") \
    F(bool, EncodeOption_VP8AlphaMode, false, QV_NONE, "VideoVP8AlphaMode") \
    F(qint64, EncodeOption_VP8CpuUsed, 1, QV_NONE, "VideoVP8CpuUsed") \
    F(qint64, EncodeOption_VP8UndershootPCT, 0, QV_NONE, "VideoVP8UndershootPCT") \
    F(qint64, EncodeOption_VP8OvershootPCT, 0, QV_NONE, "VideoVP8OvershootPCT") \
    F(qint64, EncodeOption_VP8NoiseSensitivity, 0, QV_NONE, "VideoVP8NoiseSensitivity") \
    F(bool, EncodeOption_265repeatheaders, false, QV_NONE, "VideoX265repeatheaders") \
    F(qint64, EncodeOption_HAPChunks, 1, QV_NONE, "HAPChunks") \
    F(bool, EncodeOption_HWDecodingCUVID, false, QV_NONE, "HWDecodingCUVID") \
    F(bool, EncodeOption_DNXHDOPAtom, false, QV_NONE, "VideoDNXHDOPAtom") \
    F(qint64, EncodeOption_AudioDTSProfile, 0, QV_NONE, "") \
    F(bool, EncodeOption_264ForceInterlaced1, false, QV_NONE, "") \
    F(bool, EncodeOption_264FakeInterlaced, false, QV_NONE, "Videox264FakeInterlaced") \
    F(qint64, EncodeOption_HAPCompressor, 0, QV_NONE, "") \
    F(bool, EncodeOption_265lossless, false, QV_NONE, "265Lossless") \
    F(bool, EncodeOption_265nohightier, false, QV_NONE, "VideoX265NoHighTier") \
    F(bool, EncodeOption_AACADTSBitstream, false, QV_NONE, "") \
    F(bool, EncodeOption_EAC3CoreBitstream, false, QV_NONE, "") \
    F(bool, EncodeOption_imxdumpBitstream, false, QV_NONE, "") \
    F(bool, EncodeOptionMpeg4_unpack_bframesBitstream, false, QV_NONE, "") \
    F(bool, EncodeOption_ColorUseSource, false, QV_NONE, "ColorUseSource") \
    F(QString, EncodeOption_VideoTrackTimescale, QString(), QV_NONE, "VideoTrackTimescale") \
    F(bool, EncodeOption_DecodeSeekToAny, false, QV_NONE, "") \
    F(bool, EncodeOption_DecodeExternalTracks, false, QV_NONE, "VideoDecodeExternalTracks") \
    F(bool, EncodeOption_DecodeAbsolutePath, false, QV_NONE, "VideoDecodeAbsolutePath") \
    F(QString, EncodeOption_GIFLoopDelay, QString(), QV_NONE, "GIFLoopDelay") \
    F(QString, EncodeOption_GIFLoops, QString(), QV_NONE, "GIFLoops") \
    F(bool, EncodeOption_GIFpictureOffsetting, false, QV_NONE, "GIFpictureoffsetting") \
    F(bool, EncodeOption_GIFtransparencyDetection, false, QV_NONE, "GIFtransparencydetection") \
    F(qint64, EncodeOption_AudioOpusEncoder, 1, QV_NONE, "AudioOpusEncoder") \
    F(bool, EncodeOption_GIFAlpha, false, QV_NONE, "") \
    F(qint64, EncodeOption_265DolbyVisionProfile, 0, QV_NONE, "VideoX265DolbyVisionProfile") \
    F(QString, EncodeOption_265ToneMappingFile, QString(), QV_NONE, FieldRule("265ToneMappingFileX").plainPath()) \
    F(QString, EncodeOption_265ToneMappingFiledisplay, QString(), QV_NONE, "265ToneMappingFileDisplay") \
    F(qint64, EncodeOption_265atcsei, 0, QV_NONE, "") \
    F(qint64, EncodeOption_CineformQuality, 0, QV_NONE, "") \
    F(qint64, EncodeOption_AV1Encoder, 1, QV_NONE, "AV1Encoder") \
    F(qint64, EncodeOption_AV1Usage, 0, QV_NONE, "AV1Usage") \
    F(bool, EncodeOptionAV11441partitions, false, QV_NONE, "AV11441partitions") \
    F(bool, EncodeOptionAV164pttransform, false, QV_NONE, "AV164pttransform") \
    F(bool, EncodeOptionAV1ABshapepartitions, false, QV_NONE, "AV1ABshapepartitions") \
    F(bool, EncodeOptionAV1Angledelta, false, QV_NONE, "") \
    F(bool, EncodeOptionAV1CDEF, false, QV_NONE, "AV1CDEF") \
    F(bool, EncodeOptionAV1Chromapredicted, false, QV_NONE, "AV1Chromapredicted") \
    F(qint64, EncodeOptionAV1cpuused, 4, QV_NONE, "AV1cpuused") \
    F(qint64, EncodeOptionAV1Datarateovershoot, 0, QV_NONE, "AV1Datarateovershoot") \
    F(qint64, EncodeOptionAV1Datarateundershoot, 0, QV_NONE, "AV1Datarateundershoot") \
    F(qint64, EncodeOptionAV1DenoiseBlockSize, 5, QV_NONE, "AV1DenoiseBlockSize") \
    F(qint64, EncodeOptionAV1DenoiseLevel, 100, QV_NONE, "AV1DenoiseLevel") \
    F(qint64, EncodeOptionAV1Dropthreshold, 0, QV_NONE, "AV1Dropthreshold") \
    F(bool, EncodeOptionAV1Edgefilter, false, QV_NONE, "AV1Edgefilter") \
    F(bool, EncodeOptionAV1FrameParallel, false, QV_NONE, "AV1FrameParallel") \
    F(bool, EncodeOptionAV1Globalmotion, false, QV_NONE, "AV1Globalmotion") \
    F(qint64, EncodeOptionAV1HieLevel, 1, QV_NONE, "AV1HieLevel") \
    F(bool, EncodeOptionAV1Intrabc, false, QV_NONE, "AV1Intrabc") \
    F(qint64, EncodeOptionAV1LADepth, -1, QV_NONE, "AV1LADepth") \
    F(qint64, EncodeOptionAV1maxsection, 0, QV_NONE, "AV1maxsection") \
    F(qint64, EncodeOptionAV1minsection, 0, QV_NONE, "AV1minsection") \
    F(bool, EncodeOptionAV1Paethpredictor, false, QV_NONE, "AV1Paethpredictor") \
    F(bool, EncodeOptionAV1RowBasedMultiThreading, false, QV_NONE, "AV1RowBasedMultiThreading") \
    F(qint64, EncodeOptionAV1Statithresh, 0, QV_NONE, "") \
    F(qint64, EncodeOptionAV1Tune, 0, QV_NONE, "AV1Tune") \
    F(bool, EncodeOptionAV1Rectpartitions, false, QV_NONE, "AV1Rectpartitions") \
    F(bool, EncodeOptionAV1Smoothprediction, false, QV_NONE, "AV1Smoothprediction") \
    F(bool, EncodeOptionAV1Paletteprediction, false, QV_NONE, "AV1Paletteprediction") \
    F(bool, EncodeOptionAV1_Filterpredictor, false, QV_NONE, "AV1_Filterpredictor") \
    F(qint64, EncodeOptionAV1Preset, 10, QV_NONE, "AV1Preset") \
    F(qint64, EncodeOptionAV1Tier, 0, QV_NONE, "AV1Tier") \
    F(qint64, EncodeOptionAV1TileRows, 0, QV_NONE, "AV1TileRows") \
    F(qint64, EncodeOptionAV1TileColumns, 0, QV_NONE, "AV1TileColumns") \
    F(bool, EncodeOptionAV1SCDetection, false, QV_NONE, "AV1SCDetection") \
    F(bool, EncodeOption_HWEncodingAMF, false, QV_NONE, "EncodeOptionHWEncodingAMF") \
    F(qint64, EncodeOption_NVENCPreset, 0, QV_NONE, "EncodeOption_NVENCPreset") \
    F(qint64, EncodeOption_NVENCTune, 0, QV_NONE, "EncodeOption_NVENCTune") \
    F(qint64, EncodeOption_NVENCProfile, 0, QV_NONE, "EncodeOption_NVENCProfile") \
    F(qint64, EncodeOption_QSVPreset, 3, QV_NONE, "EncodeOption_QSVPreset") \
    F(qint64, EncodeOption_QSVProfile, 0, QV_NONE, "EncodeOption_QSVProfile") \
    F(qint64, EncodeOption_HWAMFTier, 1, QV_NONE, "EncodeOption_HWAMFTier") \
    F(qint64, EncodeOption_HWAMFQuality, 10, QV_NONE, "EncodeOption_HWAMFQuality") \
    F(bool, EncodeOption_CreateDash, false, QV_NONE, "") \
    F(bool, EncodeOption_CreateDashManifest, true, QV_NONE, "") \
    F(QString, EncodeOption_DashMinTime, QStringLiteral("Default"), QV_NONE, "") \
    F(bool, EncodeOption_DashOneFile, false, QV_NONE, "") \
    F(QString, EncodeOption_DashOutputFiles, QString(), QV_RUNTIME | QV_NOPRESET, nullptr) \
    F(bool, EncodeOption_DashRemoveFiles, true, QV_NONE, "") \
    F(bool, EncodeOption_DataPart1, false, QV_NONE, "") \
    F(bool, EncodeOption_CopyTimeCode, false, QV_NONE, "CopyTimeCode") \
    F(QString, EncodeOption_InputTSScale, QString(), QV_NONE, "EncodeOption_InputTSScale") \
    F(bool, EncodeOption_HWDecodingQSV, false, QV_NONE, "HWDecodingQSV") \
    F(qint64, EncodeOption_HWAMFUsage, 0, QV_NONE, "EncodeOption_HWAMFUsage") \
    F(qint64, EncodeOption_264EncodeOption_avcintraclass, 0, QV_NONE, "Video264avcintraclass") \
    F(qint64, EncodeOption_264EncodeOption_framepacking, 0, QV_NONE, "") \
    F(qint64, EncodeOption_chromasamplelocation, 0, QV_NONE, "VideoChromasamplelocation") \
    F(QString, EncodeOption_APNGLoop, QString(), QV_NONE, "EncodeOption_APNGLoop") \
    F(qint64, EncodeOptionWebpPreset, 0, QV_NONE, "") \
    F(qint64, EncodeOptionWebpCompressionLevel, 4, QV_NONE, "") \
    F(bool, EncodeOptionWebpLoop, false, QV_NONE, "") \
    F(bool, EncodeOptionWebpLossless, false, QV_NONE, "") \
    F(bool, EncodeOption_AudioMPAddCoverArt, false, QV_NONE, "AudioMPAddCoverArt") \
    F(QString, EncodeOption_AudioMPAddCoverArtPath, QString(), QV_NONE, "EncodeOption_AudioMPAddCoverArtPath") \
    F(bool, EncodeOption_265HEVCAQ, false, QV_NONE, "") \
    F(bool, EncodeOption_HWEncodingNo, false, QV_NONE, "EncodeOption_HWEncodingNo") \
    F(bool, EncodeOptionAV1SCDynamicGOP, false, QV_NONE, "AV1SCDynamicGOP") \
    F(bool, EncodeOptionAV1writeHDR, false, QV_NONE, "AV1writeHDR") \
    F(bool, EncodeOptionAV1Realtime, false, QV_NONE, "AV1Realtime") \
    F(qint64, EncodeOptionVVencPreset, 0, QV_NONE, "") \
    F(qint64, EncodeOptionVVencTier, 0, QV_NONE, "") \
    F(bool, EncodeOptionVVencQPA, true, QV_NONE, "") \
    F(bool, EncodeOption_HWEncodingVulcan, false, QV_NONE, "EncodeOptionHWEncodingVulcan") \
    F(QString, EncodeOption_DashRenditions, QStringLiteral("1280x720 1500k;640x360 750k;320x180 500k;160x90 250k"), \
      QV_NONE, "")
// clang-format on

// Value codes and units (the table's own lines hold none):
//   EncodeOption_264AQStrength: hundredths, slider 0..300
//   EncodeOption_264DeblockAlpha: row - 6 is the offset (row 6: 0)
//   EncodeOption_264DeblockBeta: row - 6 is the offset (row 6: 0)
//   EncodeOption_264FastFirstPass: cleared by hand: " -fastfirstpass 0" in pass 1
//   EncodeOption_264Level: row text ("4.1"); "Disable" or empty: none
//   EncodeOption_264Partitions: row text; "Default": none
//   EncodeOption_265EMRange: slider 0..100
//   EncodeOption_265fastcbf: reserved, unused
//   EncodeOption_265maxmerge: row + 1 candidates
//   EncodeOption_265maxref: row + 1 references
//   EncodeOption_265SUBME: row is the level
//   EncodeOption_DirectPrediction: row is the mode (1..3)
//   EncodeOption_GOPSize: typed; "Auto" or empty: none
//   EncodeOption_KeepQuantizerBetween: slider / 100
//   EncodeOption_KeyintMin: slider 0..250
//   EncodeOption_MERange: slider 0..64
//   EncodeOption_MpegTSMuxrate: typed kbit/s; under 2 characters: none
//   EncodeOption_MpegTSPayloadSize: typed; under 2 characters: none
//   EncodeOption_MpegTSPMTStart: typed hex digits; under 2 characters: none
//   EncodeOption_MpegTSResendHeaders: typed; under 2 characters: none
//   EncodeOption_MpegTSStart_pid: typed hex digits; under 2 characters: none
//   EncodeOption_NonLinearQuantizer: kept and copied, no option
//   EncodeOption_PIQFactor: hundredths, slider 0..100
//   EncodeOption_PIQOffset: hundredths, slider 0..100
//   EncodeOption_ProresBitsMacro: row names 1..8192
//   EncodeOption_ProresSlice: row is the count
//   EncodeOption_ProresVendor: typed four-character code
//   EncodeOption_PsyStrength: hundredths, slider 0..100
//   EncodeOption_PsyTrellis: slider / 100
//   EncodeOption_QBlur: slider / 100
//   EncodeOption_Qcompress: slider / 100
//   EncodeOption_QConstant: slider 0..125, written minus 1
//   EncodeOption_QDiff: slider position itself
//   EncodeOption_Qmax: slider 1..69
//   EncodeOption_Qmin: slider 1..69
//   EncodeOption_RCLookAhead: typed; "Auto" or empty: none
//   EncodeOption_Refs: row - 1 references
//   EncodeOption_SCThreshold: slider -1..500
//   EncodeOption_ThreadSlides: row text "<n> slices"
//   EncodeOption_TimeCodeStart: typed timecode
//   EncodeOption_TimecodeType: only picks the proposed separator
//   EncodeOption_VP8ALTREFNRMaxFrames: slider 0..15
//   EncodeOption_VP8LagFrames: slider 0..25
//   EncodeOption_VP8maxintrarate: slider -1..99, written minus 1
//   EncodeOption_VP8strength: slider 0..6
//   EncodeOption_SegmentTimes: typed seconds, comma-separated
//   EncodeOption_SegmentTime: row text, seconds
//   EncodeOption_AutoGOPMultiplier: rows x1, x2, x10, x0.5
//   EncodeOption_264DeadzoneInter: slider 0..32
//   EncodeOption_264DeadzoneIntra: slider 0..32
//   EncodeOption_265Level: row; rows name levels 1..8.5
//   EncodeOption_265AQStrength: hundredths, slider 0..300
//   EncodeOption_265NRIntra: slider 0..2000
//   EncodeOption_265psyrd: hundredths, slider 0..500
//   EncodeOption_265DeblocktC: row - 6 is the offset (row 6: 0)
//   EncodeOption_265DeblockBeta: row - 6 is the offset (row 6: 0)
//   EncodeOption_265rdoqlevel: row 1 off, rows 2..4 level row - 2
//   EncodeOption_Chromaoffset: -12..12: slider position - 12
//   EncodeOption_IntraDCprecision: slider 0..16 bits
//   EncodeOption_HWAsyncDepth: row + 1
//   EncodeOption_HWTier: rows 0..1; starts outside them
//   EncodeOption_265MasterGX: typed chromaticity
//   EncodeOption_265MasterGY: typed chromaticity
//   EncodeOption_265MasterLMax: typed cd/m2
//   EncodeOption_265MasterLMin: typed cd/m2
//   EncodeOption_265MasterRX: typed chromaticity
//   EncodeOption_265MasterRY: typed chromaticity
//   EncodeOption_265MasterWPX: typed chromaticity
//   EncodeOption_265MasterWPY: typed chromaticity
//   EncodeOption_265MaxCLLValue: typed cd/m2
//   EncodeOption_265MaxFALLValue: typed cd/m2
//   EncodeOption_265MasterBX: typed chromaticity
//   EncodeOption_265MasterBY: typed chromaticity
//   EncodeOption_AudioFLACCompLvl: slider 0..12
//   EncodeOption_AudioMP3BitReservoir: true: reservoir off
//   EncodeOption_VP8CpuUsed: slider 1..32
//   EncodeOption_VP8UndershootPCT: slider -1..99, written minus 1
//   EncodeOption_VP8OvershootPCT: slider -1..99, written minus 1
//   EncodeOption_VP8NoiseSensitivity: slider 0..4
//   EncodeOption_HAPChunks: slider 1..64
//   EncodeOption_264ForceInterlaced1: reserved, unused
//   EncodeOption_VideoTrackTimescale: typed
//   EncodeOption_GIFLoopDelay: row text ("100ms")
//   EncodeOption_GIFLoops: row text ("Indefinitely", "No loop", "2".."20")
//   EncodeOption_265ToneMappingFile: path of the JSON file, empty when unset
//   EncodeOption_265ToneMappingFiledisplay: path as the panel shows it
//   EncodeOptionAV1cpuused: slider 0..8
//   EncodeOptionAV1Datarateovershoot: slider 0..100
//   EncodeOptionAV1Datarateundershoot: slider 0..100
//   EncodeOptionAV1DenoiseBlockSize: rows 0, 2, 4 .. 128
//   EncodeOptionAV1DenoiseLevel: slider 0..100; 100 is off
//   EncodeOptionAV1Dropthreshold: slider 0..1000
//   EncodeOptionAV1HieLevel: row + 3 levels
//   EncodeOptionAV1LADepth: slider -1..120
//   EncodeOptionAV1maxsection: slider 0..5000
//   EncodeOptionAV1minsection: slider 0..100
//   EncodeOptionAV1Statithresh: slider 0..1000
//   EncodeOptionAV1Preset: row is the preset 0..13
//   EncodeOption_QSVPreset: written as 7 - row
//   EncodeOption_DashMinTime: "Default": none
//   EncodeOption_DashOutputFiles: run-time: rendition outputs, each after "***"
//   EncodeOption_DashRenditions: the DASH renditions, "size bitrate" each, ";"
//     between them (command/DashRenditions.h)
//   EncodeOption_DataPart1: reserved, unused
//   EncodeOption_InputTSScale: typed
//   EncodeOption_APNGLoop: row text ("Indefinitely", "5"..)
//   EncodeOptionWebpCompressionLevel: slider 0..6
//   EncodeOption_AudioMPAddCoverArtPath: path of the cover picture
//   EncodeOption_HWEncodingNo: software encoding chosen

struct AdvancedObject {
    QV_FIELDS_AdvancedObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(AdvancedObject)

    // The fields the user set by hand (their names), whatever value they now
    // hold. A command builder leaves a field that holds a new record's value
    // to the encoder only when the user did not choose that value
    // (command/advanced/AdvancedRun.h). The advanced window marks what it
    // stores from a user's edit; the settings copy and presets carry the marks.
    QSet<QString> chosenFields;
};

// Marks a field as set by hand, or asks for its mark.
template <class T>
void MarkChosen(AdvancedObject &record, T AdvancedObject::*member)
{
    record.chosenFields.insert(QLatin1String(FieldOf<AdvancedObject>(member).name));
}
template <class T>
bool IsChosen(const AdvancedObject &record, T AdvancedObject::*member)
{
    return !record.chosenFields.isEmpty()
           && record.chosenFields.contains(QLatin1String(FieldOf<AdvancedObject>(member).name));
}

// The values of a new record (never changed).
const AdvancedObject &NewAdvancedObject();
// Whether the field still holds a new record's value and was not set by hand:
// such a field leaves the encoder's own default alone (the command builders)
// and is shown as that default (the option panels).
template <class T>
bool IsUntouched(const AdvancedObject &record, T AdvancedObject::*member)
{
    return record.*member == NewAdvancedObject().*member && !IsChosen(record, member);
}

// x264's own values of settings whose new-record value (0) would change them:
// an untouched field stands for these.
constexpr qint64 X264AQStrengthDefault = 100; // hundredths
constexpr qint64 X264DeadzoneInterDefault = 21;
constexpr qint64 X264DeadzoneIntraDefault = 11;

// The start timecode the window proposes for the record's timecode type: the
// colon form for type 0, the semicolon (drop-frame) form otherwise. A stored
// start that is empty reads as it.
const char *TimecodeStartFor(const AdvancedObject &record);
inline constexpr auto TimecodeStartOf = RecordText<AdvancedObject, TimecodeStartFor>;

// The chroma QP offset slider runs 0..24 with 0 in the middle.
constexpr int ChromaOffsetSliderCentre = 12;
constexpr int ChromaOffsetFromSlider(int position) { return position - ChromaOffsetSliderCentre; }
constexpr int SliderFromChromaOffset(int offset) { return offset + ChromaOffsetSliderCentre; }

// The deblocking lists (x264 alpha and beta, x265 tC and beta) show "-6" to
// "6": the offset is the row minus 6, and the pair 6/6 (0:0) writes nothing.
constexpr int DeblockZeroRow = 6;
constexpr qint64 DeblockOffsetFromRow(qint64 row)
{
    return row < std::numeric_limits<qint64>::min() + DeblockZeroRow ? std::numeric_limits<qint64>::min()
                                                                     : row - DeblockZeroRow;
}

// The record as the x264 options show it: each field above (AQ strength,
// deadzones), the deblocking rows and the fast first pass that is untouched
// stands for x264's own value, which is also what the command line leaves
// to x264.
AdvancedObject X264ShownValues(const AdvancedObject &record);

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
