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
    // advanced settings window
    Convert_AdvancedLoop,
    Convert_AdvancedILDCT,
};

// The control's name as the windows spell it ("Convert_AudioCodec").
QString ContainerControlName(ContainerControl control);
