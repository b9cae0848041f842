#pragma once
// The rate-control steps of the video arguments: target preset, quality
// scale, bitrate with its limits, constant quality.

#include <QString>

struct VideoArgumentRun;
struct VideoObject;
class batchObject;

// " -target " and the item's target type in lower case when it names one
// (a text holding "-"), for every stream, a copy included: kept in the
// context's TargetPresetArgument, which the line places before the codecs.
void AppendTargetPreset(VideoArgumentRun &run);

// "Quality Mode": the quality value as " -q:v ", " -qp " or " -global_quality ".
void AppendQualityScale(VideoArgumentRun &run, const VideoObject &stream);

// The bitrate in kbit/s that "Bitrate Mode" gives the stream of the item:
// the typed one, the source's, an estimate for the chosen quality level, or
// the one that reaches the item's target size; empty when there is none.
// The line and the batch row's summary both take it from here.
QString VideoModeBitrate(const batchObject &item, const VideoObject &stream);

// "Bitrate Mode": " -b:v " from the typed, estimated, source or target-size
// bitrate, then the rate limits.
void AppendVideoBitrate(VideoArgumentRun &run, const VideoObject &stream, const QString &encoder);

// Minimum and maximum rate and buffer size for a bitrate text in kbit/s.
void AppendVideoRateLimits(VideoArgumentRun &run, const VideoObject &stream,
                           const QString &bitrate, const QString &encoder);

// "Constant Quality Factor Mode": the level in the form of the encoder family.
void AppendConstantQualityArguments(VideoArgumentRun &run, const VideoObject &stream);
