#pragma once
// The settings of the output video stream of a batch item.

#include "model/FieldTable.h"

// Columns: type, name, default, flags, rule (the preset key; nullptr: the
// field's name). The preset stores each stream with its index appended to the
// key. "Original" stands letter-exact in any letter case.
#define QV_FIELDS_VideoObject(F)                                                                    \
    F(int, aspectratio, 0, QV_NONE, FieldRule("AspectRatio").cut())                                 \
    F(int, bitrate, 0, QV_NOPRESET, nullptr)                                                        \
    F(QString, bitrateManual, QString(), QV_NONE, "BitrateManual")                                  \
    F(int, bitratePreset, 0, QV_NONE, "VideoBitratePreset")                                         \
    F(QString, bufsize, QString(), QV_NONE, "VideoBufsize")                                         \
    F(bool, CBRMode, false, QV_NONE, nullptr)                                                       \
    F(QString, codec, QString(), QV_NONE, "VideoCodec")                                             \
    F(int, CRF, 0, QV_NONE, nullptr)                                                                \
    F(bool, DoNotScaleUpResolution, false, QV_NONE, "DonotscalResolution")                          \
    F(bool, ForceFrameRate, false, QV_NONE, nullptr)                                                \
    F(QString, fps, QString(), QV_NONE, FieldRule("FPS").cut().keepsWord("Original"))               \
    F(QString, Maxrate, QString(), QV_NONE, "VideoMaxrate")                                         \
    F(QString, PixelFormat, QString(), QV_NONE, FieldRule().cut().keepsWord("Original"))            \
    F(QString, resolution, QString(), QV_NONE, FieldRule("Resolution").cut().keepsWord("Original")) \
    F(QString, resolutionX, QString(), QV_NONE, "ResolutionX")                                      \
    F(QString, resolutionY, QString(), QV_NONE, "ResolutionY")                                      \
    F(QString, streamID, QString(), QV_NOPRESET, nullptr)                                           \
    F(int, VideoRotation, 0, QV_NONE, nullptr)                                                      \
    F(int, FPSMode, 0, QV_NONE, nullptr)                                                            \
    F(int, videoquality, 35, QV_NONE, "VideoQuality")                                               \
    F(int, SelectedstreamID, 0, QV_NOPRESET, nullptr)                                               \
    F(int, videomode, 0, QV_NONE, "VideoMode")                                                      \
    F(bool, arinvert, false, QV_NONE, nullptr)

// Value codes (rows of the editor's lists):
//   aspectratio: 0 Auto, 1 Original, 2 1:1, 3 3:2, 4 2.20:1, 5 1.37:1, 6 2.35:1,
//                7 2.40:1, 8 1.78:1, 9 1.85:1, 10 16:9, 11 4:3.
//   bitratePreset: 0 Manual, 1 Same as Source, 2..7 the quality levels of
//                  EstimateVideoBitrate.
//   VideoRotation: 0 disabled, 1..4 rotate 0, 90, 180, 270 degrees.
//   FPSMode: 0 constant, 1 variable frame rate.
//   videomode: 0 none chosen, 1 quality (videoquality), 2 constant quality
//              factor (CRF), 3 bitrate.
// streamID is the source stream's identifier as the probe prints it ("0:1").
struct VideoObject {
    QV_FIELDS_VideoObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(VideoObject)
};
