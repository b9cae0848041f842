#pragma once
// The editor controls that the container option tables fill, named after the
// windows' own controls. The editor windows map each to their widget; the
// headless target keeps a plain state per control.

#include <QString>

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
};

// The control's name as the windows spell it ("Convert_AudioCodec").
QString ContainerControlName(ContainerControl control);
