#pragma once
// The controls of the audio filters window that edit, act or change with
// the page's state, one id each, grouped by the page that holds them (the
// page panel's page in brackets). Handlers and look rules find controls by
// these ids, never by a control's name.

#include <QString>

enum class AudioFilterControl {
    None, // a label or panel that nothing changes

    // Audio Tempo (1), Earwax (2), Audio Fade-In Fade-Out (3), Adjust Volume (4)
    ATempo, Earwax, AudioFadeOut, AudioFadeIn, VolumeClipping, Volume,
    // Channel Mapping (5): the layout, then the eight slots and their labels
    ChannelMapLayout,
    ChannelMapFrontLeft, ChannelMapFrontCenter, ChannelMapFrontRight, ChannelMapMidLeft, ChannelMapMidCenter,
    ChannelMapMidRight, ChannelMapBackLeft, ChannelMapBackRight,
    LabelFL, LabelFC, LabelFR, LabelML, LabelMC, LabelMR, LabelBL, LabelBR,
    // Audio Merge (6): the source, the streams panel and the files panel
    AMergeMode, AMergeLayout,
    AMerge0, AMerge1, AMerge2, AMerge3, AMerge4, AMerge5, AMerge6, AMerge7,
    ChannelLayoutName1, ChannelLayoutName2, ChannelLayoutName3, ChannelLayoutName4, ChannelLayoutName5,
    ChannelLayoutName6, ChannelLayoutName7, ChannelLayoutName8,
    AMergeLayout2,
    AMergeExtAudio0, AMergeExtAudio1, AMergeExtAudio2, AMergeExtAudio3, AMergeExtAudio4, AMergeExtAudio5,
    AMergeExtAudio6, AMergeExtAudio7,
    AMergeExtAudioDisplay0, AMergeExtAudioDisplay1, AMergeExtAudioDisplay2, AMergeExtAudioDisplay3,
    AMergeExtAudioDisplay4, AMergeExtAudioDisplay5, AMergeExtAudioDisplay6, AMergeExtAudioDisplay7,
    // Audio Reverse (7), Audio Delay (8), EBU R128 (9)
    AudioReverse, AdelayAll, AdelayCh1, AdelayCh2, AdelayCh3, AdelayCh4, AdelayCh5, AdelayCh6, AdelayCh7,
    EBUR128,
    // Loudness Normalization (10)
    LoudNormMode, LoudNormI, LoudNormLRA, LoudNormTP, LoudnormLinear, LoudnormDualMono,
    // Exciter (11), Declick (12)
    ExciterLevelin, ExciterLevelOut, ExciterAmount, ExciterDrive, ExciterBlend, ExciterFreq, ExciterCeil,
    DeclickWindow, DeclickOverlap, DeclickArorder, DeclickThreshold, DeclickBurst,
    // Resample (13)
    AResampleDitherMethod, AResampleDitherScale, AResampleFilterType, AResampleFilterScale,
    AResampleDitherSamples, AResamplePhaseShift, AResampleCutoff, AResampleAsync, AResampleLinInterpolation,
    AResampleRematrixMaxval,
    // Set Audio PTS (14), Bauer stereo to binaural (15), Dynamic Normalizer (16)
    ASetPTSValue,
    bs2bProfile, bs2bFcut, bs2bFeed,
    DynaudnormF, DynaudnormG, DynaudnormP, DynaudnormM, DynaudnormR, DynaudnormS, DynaudnormN, DynaudnormB,

    Count // follows the last id
};
inline constexpr int AudioFilterControlCount = int(AudioFilterControl::Count);

// The control's object name, as its page row gives it (empty for None).
QString ControlIdName(AudioFilterControl control);
