#pragma once
// The ids of the editor windows' bound controls, named after the windows'
// own controls: first those that the container option tables fill, then
// the other controls of the general, video and audio windows that a record
// field or a change handler is bound to. A window's control row carries its
// id; the editor windows find each widget by it, and the headless target
// keeps a plain state per control.

#include <QString>

// The bound controls no container table names, by window.
#define QV_EDITOR_CONTROLS(X)                                                                                      \
    /* general settings window: general page */                                                                 \
    X(Convert_XPassEncodig) X(Convert_ForceQTCompatibility) X(Convert_ForceKeyFramesChapter)                      \
    X(Convert_AllwayAllStream) X(Convert_CopyAllDataStreams) X(Convert_FinishShortestStream)                      \
    X(Convert_SetEncodeandTagedDate) X(VideofourccSelector) X(VideoBrand) X(VideobrandSelector) X(VideoFileSize)  \
    X(VideoFileSizePresets) X(VideoTargetsType) X(VideoMaxMuxingQueueSize) X(VideoUserDecodeOptions)              \
    X(VideoUserencodeOptions) X(VideoUserFilterOptions) X(Convert_ExcludeOptions)                                 \
    /* chapters page */                                                                                           \
    X(Convert_NotCopyChapters) X(Convert_ChaptersEncodeSelectedChapter) X(Convert_ChapterSelector)                \
    X(Convert_CreateChapterMarkers) X(Convert_ChapterSelector1)                                                   \
    /* soft subtitle page */                                                                                      \
    X(Convert_SubtitleCopyEmbendedSubtitleFile) X(Convert_SubtitleStreams) X(Convert_SubtitleAddExternalSubtitleFile) \
    X(Convert_SubtitleExternalFile) X(Convert_Subtitleitoffset) X(Convert_SubtitleFixDuration)                    \
    X(Convert_SubtitleExternalCharsetEncoding) X(Convert_SubtitleMetaDataName) X(Convert_SubtitleLanguage)        \
    X(Convert_SubtitleSetAsDefault) X(Convert_SubtitleSetAsForced) X(Convert_SubtitleForcedOnly)                  \
    /* burned-in subtitle page */                                                                                 \
    X(Convert_HardburningUseExternalFile) X(Convert_HardburningSubtitleExternalFile)                              \
    X(Convert_SubtitleCharsetEncoding) X(Convert_HardburningUseEmbedded) X(Convert_HardburningSubtitleStream)     \
    X(Convert_HardburningScaler) X(Convert_HardburningForceStyle) X(Convert_HardburningFont)                      \
    X(Convert_HardburningFontSize) X(Convert_HardburningFontColor) X(Convert_HardburningForceBackground)          \
    X(Convert_HardburningOutlineColor) X(Convert_HardburningTransparency) X(Convert_HardburningAlignment)         \
    /* video stream settings window */                                                                            \
    X(Convert_VideoConvertStream) X(Convert_ASpectratioInvert) X(VideoBufsize) X(VideoMaxrate) X(VideoFPSMode)    \
    X(VideoRotation) X(Convert_DisableSetRotationMetadata) X(Convert_DisableMetadataRotating)                     \
    X(Convert_VideoForceCBR) X(Convert_VideoForceFrameRate) X(Convert_VideoDoNotScale)                            \
    /* audio stream settings window */                                                                            \
    X(Convert_AudioExternalFileDisplay) X(Convert_Audioitoffset) X(Convert_AudioStream)                           \
    X(Convert_AudioMapChannelMapping) X(Convert_AudioLanguage) X(Convert_AudioMetaDataName)                       \
    X(Convert_AudioSetAsDefault) X(Convert_AudioSaveSeperate) X(Convert_AudioNormalisation)                       \
    X(Convert_AudioNormalisationTreshold) X(Convert_AudioSplitChannels)

enum class ContainerControl {
    // general settings window
    Convert_FileExtension,
    // audio stream settings window
    Convert_AudioSync,
    Convert_AudioCodec,
    Convert_AudioSampleRate,
    Convert_AudioBitrate,
    Convert_AudioChannels,
    // video stream settings window
    Convert_VideoCodec,
    VideoResolution,
    VideoFPS,
    VideoBitrateManual,
    VideoBitRatePreset,
    VideoQuality,
    Convert_VideoPixFormat,
    VideoResolutionX,
    VideoResolutionY,
    Convert_ASpectratio,
    VideoCRF,
    VideoMode1,
    VideoMode2,
    VideoMode3,
    // general settings window
    VideoFOURCC,
    // advanced settings window
    Convert_AdvancedLoop,
    Convert_AdvancedILDCT,
    Convert_AdvancedTrellis,
    VideoGOPSize,
    VideoRCLookAhead,
    VideoKeyintMin,
    Convert_AdvancedQcompress,
    Convert_AdvancedGOPAutoSet,
    Convert_AdvancedGOPAutoMultiplier,
    Convert_AdvancedCopyTimestamp,
    Convert_H264Bitstream,
    VideoMotionEstimation,
    VideoBFrames,
    VideoMBD,
    // its animated GIF page
    Convert_GIFLoops,
    // its x264, x265 and AV1 panels
    VideoDirectPrediction,
    Videox264ForceConstantFPS,
    VideoX265EMRange,
    VideoX265ME,
    VideoX265SUBME,
    Videox265Preset,
    Convert_AV1Encoder,
    Convert_AV1Preset,
    Convert_AVHieLevel,
    // its quantiser page
    Convert_AdvancedQDiff,
#define QV_EDITOR_CONTROL_ID(name) name,
    QV_EDITOR_CONTROLS(QV_EDITOR_CONTROL_ID)
#undef QV_EDITOR_CONTROL_ID
};

// The control's name as the windows spell it ("Convert_AudioCodec").
QString ContainerControlName(ContainerControl control);
// The controls' object names, for the windows' control tables.
inline QString ControlIdName(ContainerControl control)
{
    return ContainerControlName(control);
}
