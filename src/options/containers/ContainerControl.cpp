/*
 * Turns a control id into the text of its enumerator, which ControlIdName passes on unchanged. The
 * ids written out in the enum have a case written out here, while those from QV_EDITOR_CONTROLS
 * get theirs from the same list that makes their enumerators, so that part cannot drift apart.
 */
#include "options/containers/ContainerControl.h"

// The text has to match the enumerator letter for letter, odd spellings such as
// "Convert_ASpectratio" and "Convert_AVHieLevel" included, because the windows' control tables use
// it as the object name. Renaming an id written out by hand means changing its case label and its
// literal together.
QString ContainerControlName(ContainerControl control)
{
    using C = ContainerControl;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out an id added to the enum without a case. The order of the cases has no effect and differs
    // from the enum's.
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
    case C::VideoResolutionX: return QStringLiteral("VideoResolutionX");
    case C::VideoResolutionY: return QStringLiteral("VideoResolutionY");
    case C::Convert_ASpectratio: return QStringLiteral("Convert_ASpectratio");
    case C::VideoCRF: return QStringLiteral("VideoCRF");
    case C::VideoMode1: return QStringLiteral("VideoMode1");
    case C::VideoMode2: return QStringLiteral("VideoMode2");
    case C::VideoMode3: return QStringLiteral("VideoMode3");
    case C::VideoFOURCC: return QStringLiteral("VideoFOURCC");
    case C::Convert_AdvancedTrellis: return QStringLiteral("Convert_AdvancedTrellis");
    case C::VideoGOPSize: return QStringLiteral("VideoGOPSize");
    case C::VideoRCLookAhead: return QStringLiteral("VideoRCLookAhead");
    case C::VideoKeyintMin: return QStringLiteral("VideoKeyintMin");
    case C::Convert_AdvancedQcompress: return QStringLiteral("Convert_AdvancedQcompress");
    case C::Convert_AdvancedGOPAutoSet: return QStringLiteral("Convert_AdvancedGOPAutoSet");
    case C::Convert_AdvancedGOPAutoMultiplier: return QStringLiteral("Convert_AdvancedGOPAutoMultiplier");
    case C::Convert_AdvancedCopyTimestamp: return QStringLiteral("Convert_AdvancedCopyTimestamp");
    case C::Convert_H264Bitstream: return QStringLiteral("Convert_H264Bitstream");
    case C::Videox264ForceConstantFPS: return QStringLiteral("Videox264ForceConstantFPS");
    case C::VideoMotionEstimation: return QStringLiteral("VideoMotionEstimation");
    case C::VideoBFrames: return QStringLiteral("VideoBFrames");
    case C::VideoMBD: return QStringLiteral("VideoMBD");
    case C::Convert_GIFLoops: return QStringLiteral("Convert_GIFLoops");
    case C::VideoDirectPrediction: return QStringLiteral("VideoDirectPrediction");
    case C::VideoX265EMRange: return QStringLiteral("VideoX265EMRange");
    case C::VideoX265ME: return QStringLiteral("VideoX265ME");
    case C::VideoX265SUBME: return QStringLiteral("VideoX265SUBME");
    case C::Videox265Preset: return QStringLiteral("Videox265Preset");
    case C::Convert_AV1Encoder: return QStringLiteral("Convert_AV1Encoder");
    case C::Convert_AV1Preset: return QStringLiteral("Convert_AV1Preset");
    case C::Convert_AVHieLevel: return QStringLiteral("Convert_AVHieLevel");
    case C::Convert_AdvancedLoop: return QStringLiteral("Convert_AdvancedLoop");
    case C::Convert_AdvancedILDCT: return QStringLiteral("Convert_AdvancedILDCT");
    case C::Convert_AdvancedQDiff: return QStringLiteral("Convert_AdvancedQDiff");
// The # operator makes the literal from the argument itself: X(VideoBrand) becomes a case for
// C::VideoBrand that returns "VideoBrand". The semicolon belongs to the macro because the list
// puts nothing between its entries.
#define QV_EDITOR_CONTROL_NAME(name)                                                                                 \
    case C::name:                                                                                                      \
        return QStringLiteral(#name);
        // A new name in the list needs no edit here. A name that is also written out in the enum
        // would not compile, as the enumerator would exist twice.
        QV_EDITOR_CONTROLS(QV_EDITOR_CONTROL_NAME)
#undef QV_EDITOR_CONTROL_NAME
    }
    // Reached only by a value that matches no enumerator, such as one cast from an arbitrary
    // number; the caller then gets an empty name.
    return QString();
}
