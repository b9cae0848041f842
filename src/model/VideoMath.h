#pragma once
// Numbers of video settings: bitrate estimates, aspect-ratio snapping, rounding.

#include <QString>

// Bitrate in kbit/s for a quality level (2..7, the bitratePreset codes; other
// levels give 0) from the pixel rate of a "WxH..." resolution text and a frame
// rate text, tuned for the codec text (H264, H265, VP8 get their own factors).
double EstimateVideoBitrate(const QString &resolution, const QString &fps, int level,
                            const QString &codec);
// The same, with the codec of element 0 of the video streams of the item at
// index of BatchItems (0 when there is no such item or video stream).
double EstimateVideoBitrate(const QString &resolution, const QString &fps, int level,
                            int batchIndex);

// The standard aspect ratio nearest to ratio (ties go to the smaller entry);
// ratios above 1.26 and below 4/3 give 4/3. Thread-safe.
double SnapAspectRatio(double ratio);

// value rounded to 1/divisions (halves away from zero): RoundTo(2.34567, 1000) 2.346.
double RoundTo(double value, int divisions);
