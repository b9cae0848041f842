#include "options/containers/ContainerControl.h"

QString ContainerControlName(ContainerControl control)
{
    using C = ContainerControl;
    switch (control) {
    case C::Convert_FileExtension: return QStringLiteral("Convert_FileExtension");
    case C::Convert_AudioSync: return QStringLiteral("Convert_AudioSync");
    case C::Convert_AudioCodec: return QStringLiteral("Convert_AudioCodec");
    case C::Convert_AudioSampleRate: return QStringLiteral("Convert_AudioSampleRate");
    case C::Convert_AudioBitrate: return QStringLiteral("Convert_AudioBitrate");
    case C::Convert_AudioChannels: return QStringLiteral("Convert_AudioChannels");
    case C::Convert_VideoCodec: return QStringLiteral("Convert_VideoCodec");
    case C::VideoResolution: return QStringLiteral("VideoResolution");
    case C::VideoFPS: return QStringLiteral("VideoFPS");
    case C::VideoBitrateManual: return QStringLiteral("VideoBitrateManual");
    case C::VideoBitRatePreset: return QStringLiteral("VideoBitRatePreset");
    case C::VideoQuality: return QStringLiteral("VideoQuality");
    case C::Convert_VideoPixFormat: return QStringLiteral("Convert_VideoPixFormat");
    case C::Convert_AdvancedLoop: return QStringLiteral("Convert_AdvancedLoop");
    case C::Convert_AdvancedILDCT: return QStringLiteral("Convert_AdvancedILDCT");
    }
    return QString();
}
