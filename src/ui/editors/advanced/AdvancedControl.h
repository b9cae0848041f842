/*
 * Gives the editing controls of the advanced settings window a compile-time identity. A page row
 * carries its control's id (AdvancedControlRow is built on this enum), handlers and look-ups take
 * the same id, and ControlIdName leads back from the id to the object name held in that row. An id
 * therefore needs a matching row in its page family before it has a name. The values run without
 * gaps from 0, so int(id) can index an array of AdvancedControlCount entries.
 */
#pragma once
// The controls of the advanced settings window that edit its record, one id
// each, grouped by the page that holds them (the page panel's page in
// brackets). Handlers and look-ups use these ids, never a control's name.

#include <QString>

// No id has an explicit value, so its place decides its number: Convert_AdvancedCoderType is 1,
// Convert_AdvancedScalerDither 11 and Convert_AdvancedQmin 12. Adding one id at the end of the
// General group makes Convert_AdvancedQmin 13 and shifts everything after it, so a number must not
// be kept where it outlives a build. The groups do not follow the page numbers: 10, 11 and 12 come
// before 7, 6 and 8. The X264, X265 and AV1 pages (24, 25 and 26) have no ids here.
enum class AdvancedControl {
    // Being 0, this is also what a value-initialised AdvancedControl holds. Several rows may share
    // it, so it cannot be used to find one particular row.
    None, // a label, heading or separator: it edits nothing

    // General (0)
    Convert_AdvancedCoderType, Convert_AdvancedTrellis, Convert_AdvancedPsyTrellis, VideoPsyStrength,
    Convert_AdvancedFieldDominance, Convert_AdvancedDCTalgorithm, Convert_AdvancedILDCT,
    Convert_AdvancedThreadType, Convert_AdvancedThreadSlides, Convert_AdvancedScaler, Convert_AdvancedScalerDither,
    // Quantizer (1)
    Convert_AdvancedQmin, Convert_AdvancedQmax, Convert_AdvancedKeepQuantizerBetween, Convert_AdvancedQConstant,
    Convert_AdvancedQcompress, Convert_AdvancedQBlur, Convert_AdvancedQDiff, Convert_AdvancedIntraDCprecision,
    Convert_AdvancedNonLinearQuantizer, Convert_AdvancedNAQ, Convert_AdvancedUseMPEGQuantizer,
    // MPEG options (2)
    Convert_AdvancedLightMotionBlur, Convert_AdvancedLoop, Convert_AdvancedAllowSpeedTricks,
    Convert_Advancedskipbitstream, Convert_AdvancedPlaceGlobalHeaders, Convert_Advancedglobalheader,
    Convert_AdvancedAlwaysTryMB, Convert_AdvancedRateCBP, Convert_AdvancedRateQP, Convert_AdvancedOptimalMB,
    Convert_Advanced4Vector, Convert_AdvancedIntraCoding, Convert_AdvancedDataPart, Convert_AdvancedAltscantable,
    Convert_AdvancedInterlacedMotion, Convert_AdvancedScanoffset, Convert_AdvancedIntraVLC,
    Convert_AdvancedBitExact, Convert_AdvancedUnlVector, Convert_AdvancedSeqDispExt,
    // GOP and timestamps (3)
    Convert_AdvancedClosedGOP, Convert_AdvancedEnforceGOP, Convert_AdvancedGOPAutoSet,
    Convert_AdvancedGOPAutoMultiplier, VideoGOPSize, VideoKeyintMin, VideoRCLookAhead, VideoTimeScale,
    VideoInputTSScale, Convert_AdvancedAvoidnegativetimestamps, Convert_AdvancedCopynonkeyframes,
    Convert_AdvancedCopyTimestamp, Convert_AdvancedStartAtZero, Convert_AdvancedCopyTimeCode,
    Convert_AdvancedWriteTimeCode, Convert_AdvancedWriteGOPTimeCode, VideoTimecodeType, VideoTimeCodeStart,
    VideoCopyTimeBase,
    // Motion estimation (4)
    VideoMotionEstimation, VideoCMP, VideoSubCMP, VideoPreCMP, VideoMotionQuality, VideoMERange, VideoMBcmp,
    VideoILDCTcmp, VideoPredictionMethode, Convert_AdvancedPelMotion, Convert_AdvancedGlobalMotionCompensation,
    // Generic (5)
    VideoBFrames, VideoPIQFactor, VideoPIQOffset, VideoStrategy, VideoRefs, VideoSCThresholdSlider, VideoMBD,
    // ProRes, DNxHD and DNxHR, FFV1, HAP, CineForm (10)
    VideoProresEncoder, VideoProresProfile, VideoProresQuantizer, VideoProresSlice, VideoProresBitsMacro,
    VideoProressAlphaBits, VideoProresVendor, VideoDNXHDNitrisCompatibility, VideoDNXHDopatom, VideoDNxHRProfile,
    VideoFFVCoder, VideoFFVContext, VideoFFVVersion, VideoHAPQuality, VideoHAPChunks, VideoHAPCompressor,
    VideoCineformQuality,
    // MPEG-TS (11)
    VideoMpegTSm2tsMode, VideoMpegTSPMTStart, VideoMpegTSStart_pid, VideoMpegTSPayloadSize,
    // The limits for this page's PIDs stand in AdvancedPageRows.h: PmtFirst to PmtLast is 0x20 to
    // 0x1F00 (32 to 7936), PidFirst to PidLast is 0x100 to 0xF00 (256 to 3840). HexValue reads
    // such text as hexadecimal, so "100" gives 256, and text that is no number gives -1.
    VideoMpegTSResendHeaders, Videompegtsmuxrate, VideoMpegTSReemitPATPMT, VideoMpegTSLATM, VideoMpegTSDontoffset,
    // WebM: VP8 and VP9 (12)
    VideoVP8Quality, VideoVP8Profile, VideoVP8DeadLine, VideoVP8CPUUsed, VideoVP8NoiseSensitivity,
    // The speed modifier's slider position is not the encoder's value: VP8CpuUsedCentre (16) has
    // to be subtracted, so position 16 means 0, position 1 means -15 and position 32 means 16.
    VideoVP8strengthSlider, VideoVP8LagFramesSlider, VideoVP8maxintrarate, VideoVP8ALTREFNRMaxFrames,
    VideoVP8Undershoot, VideoVP8Overshoot, VideoVP8ARNR, VideoVP8Errorresilience2, VideoVP8autoaltref,
    VideoVP8UseALTREF, VideoVP8Resilience, VideoVP8AlphaMode,
    // MOV/MP4 (7): the general record's muxer flags
    Convert_WriteMoovAtom, Convert_WriteSeparateMoov, Convert_AddRTP, Convert_MetadataMOVTags, Convert_Disable_chpl,
    // MovGeneralFlags pairs this page's switches with bool fields of GeneralObject.
    // Convert_mov_gamma is a popup, so it cannot go through that bool pairing and needs its own
    // handling.
    Convert_write_colr, Convert_write_writegama, Convert_mov_gamma, Convert_empty_moov, Convert_frag_keyframe,
    Convert_frag_frag_every_frame, Convert_omit_tfhd_offset, Convert_default_base_moof, Convert_delay_moov,
    Convert_global_sidx, Convert_skip_sidx, Convert_empty_hdlr_name,
    // DASH (6)
    VideoDashEnable, VideoDashManifestFile, VideoDashOneFile, VideoDashMinTime, Convert_DashListbox,
    VideoDashRemoveFiles,
    // VVenC (8)
    VideoVVEncPreset, VideoVVEncTier, VideoVVEncQPA,
    // Decoding (13)
    VideoDecodeErrorConcealment, VideoDecodeErrorDetectionAgressivity, VideoDecodeSkipLoopFilter,
    // The rows of the Decoding page come from two families: StreamFormatPages hands out its first
    // control and SourceAndSoundPages the rest. A change to the page's layout has to look at both.
    VideoDecodeIDCTFilter, VideoDecodeFrameFilter, VideoDecodeRequestAudioChannels, VideoDecodeGenPTS,
    VideoDecodeIgnoreDTS, VideoDecodeIgnidx, VideoDecodeDisableAVParser, VideoDecodeDoNotFillVal,
    VideoDecodekeepside, VideoDecodesortdts, VideoDecodediscardcorrupt, VideoDecodeForceDecodeFPS,
    VideoDecodeSeekAny, VideoDecodeExternaltracks, VideoDecodeAbsolutePath,
    // Audio (14)
    Convert_AudioAACEncoder, Convert_AudioAACProfile, Convert_AudioAACStereoEncoding,
    Convert_AudioAACEncoderMethod, Convert_AudioAACImprovedEH, Convert_AudioAACCutoff, Convert_AudioVorbisLib,
    Convert_AudioOpusLib, Convert_AudioAC3ChannelCoupling, Convert_AudioAC3cplStartBand, Convert_AudioFLACCompLvl,
    Convert_AudioMP3ABR, Convert_AudioMP3Bitreserovir, Convert_AudioMP3AddCoverart, Button1,
    TextFieldCoverArtFile,
    Convert_AudioDTSProfile,
    // Colour (15)
    Convert_VideoUseColorsFromSource, VideoColorPrimaries, VideoColorTransfert, VideoColorSpace, VideoColorRange,
    VideoChromaSampleLocation,
    // Animated GIF (16)
    Convert_GIFpictureoffsetting, Convert_GIFtransparencydetection, Convert_GIFAlpha, Convert_GIFLoops,
    Convert_GIFLoopDelay, Convert_APNGLoop,
    // Segment (17)
    Convert_UseSegment, Convert_FileCountFormat, Convert_SegmentTime, Convert_SegmentTimes, Convert_SegmentResetTS,
    Convert_SegmentBreakNonKeyframes, Convert_SegmentCache, Convert_SegmentLive, Convert_SegmentGenerateListFile,
    Convert_SegmentListType,
    // Hardware (19)
    VideoHWDecodingDXVA2, VideoHWDecodingCUVID, VideoHWDecodingQSV, VideoNoHW, VideoHWIntelQEncoding,
    // Page 19 happens to be opened by row 19 as well, but rows and pages are separate numberings:
    // the Quantizer group's page 1 is opened by row 6.
    VideoHWAsyncDepth, VideoHWQSVPreset, VideoHWQSVProfile, VideoHWNVEncEncoding, VideoHWTier, VideoHWNVENCPreset,
    VideoHWNVENCTune, VideoHWNVENCProfile, VideoHWAMFEncoding, VideoHWAMFTier, VideoHWAMFUsage, VideoHWAMFQuality,
    VideoHWVulcanEncoding,
    // Bitstream filters (20)
    Convert_H264Bitstream, Convert_AACADTSBitstream, Convert_eac3coreBitstream, Convert_imxdumpBitstream,
    Convert_mpeg4_unpack_bframesBitstream,
    // WebP (21)
    Convert_WEBP_Lossless, Convert_WEBP_CompressionLevel, Convert_WEBP_Preset, Convert_WEBP_Loop,

    // New ids go before this one; an id placed after it would get an index outside arrays sized by
    // AdvancedControlCount.
    Count // follows the last id
};
// Counts None too, so it is one more than the number of real controls, and slot 0 of an array
// indexed by id belongs to None. The cast is needed because a scoped enum does not convert to int
// by itself.
inline constexpr int AdvancedControlCount = int(AdvancedControl::Count);

// The control's object name, as its page row gives it (empty for None).
QString ControlIdName(AdvancedControl control);
