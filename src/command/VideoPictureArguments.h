#pragma once
// The picture steps of the video arguments: frame rate, output size, aspect
// ratio, pixel format, container extras and rotation metadata.

#include <QString>

struct VideoArgumentRun;
struct VideoObject;

// An output frame size as width and height texts; empty texts when none.
struct VideoFrameSize {
    QString width;
    QString height;
    bool isValid() const { return !width.isEmpty() && !height.isEmpty(); }
};

// The size that the size step chooses for a stream (its resolution choice,
// the source size and the first stream's codec corrections), leaving aside
// DASH; invalid for "Ignore", for a custom size without either side, and
// whenever a side would be zero, negative or derived from a missing source
// side.
VideoFrameSize ComputeOutputSize(const VideoObject &stream, const QString &firstCodec,
                                 const QString &sourceResolution);

// The size was chosen in the video settings (a custom size or a size row)
// and differs from the source's: the picture is fitted into it, whatever
// the filters make of it. Otherwise the filters' picture is the output.
bool OutputSizeChosen(const VideoObject &stream, const VideoFrameSize &size, const QString &sourceResolution);

// The rate text of a frame rate: its plain decimal text, except that rates
// just below 24 and 30 are written as the NTSC fractions 24000/1001 and
// 30000/1001.
QString FrameRateText(double rate);

void AppendFrameRate(VideoArgumentRun &run, const VideoObject &stream);
void AppendOutputSize(VideoArgumentRun &run, const VideoObject &stream);
// The aspect of the first stream's choice; for a copied stream ("copy")
// "Auto" is the source frame's shape: a copy is never resized, so the size
// choice (a preset's 1920x1080) says nothing of its frame.
void AppendAspectRatio(VideoArgumentRun &run, bool copy);
void AppendPixelFormat(VideoArgumentRun &run, const VideoObject &stream);
void AppendContainerExtras(VideoArgumentRun &run, const QString &encoder);
void AppendRotationMetadata(VideoArgumentRun &run, const VideoObject &stream);
