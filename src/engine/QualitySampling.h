#pragma once
// The per-frame values of a measurement as a chart draws them: no more
// points than half the chart's width, each point a run of `step` frames
// whose mean is drawn, with the run's minimum kept beside it so that the
// worst frames stay visible however long the video. Every 60th frame gets
// a time label (the frame's time at the reference rate, times the measured
// frames' subsampling).

#include "engine/QualityLogs.h"

#include <QString>
#include <QStringList>

#include <vector>

// frames ÷ (width ÷ 2), cut toward zero, at least 1.
int QualitySamplingStep(int frameCount, int chartWidth);

struct SampledSeries {
    std::vector<double> mean;
    std::vector<double> minimum;
};

// The points of one series at the step.
SampledSeries SampleQualitySeries(const QualitySeries &series, int step);
// One label per point: "hh:mm:ss" for a point whose first frame is a
// multiple of 60, else empty; no time without a frame rate.
QStringList QualityPointLabels(int frameCount, int step, double frameRate, int subsample);
// Seconds as "hh:mm:ss", each part cut toward zero ("100:00:00" past 99 hours).
QString QualitySecondsToTime(double seconds);
// The seconds of a clock text: "00:01:23.45" → 83.45, "12.5" → 12.5, "N/A" → 0.
double QualityTimeToSeconds(const QString &text);
