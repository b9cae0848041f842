#pragma once
// The time maths of the time bars (the trimming window's two-handle bar and
// the preview window's one-marker bar), free of any widget.
//
// Whole seconds are the truth: the start and stop times are whole seconds,
// stop never before start and never past the duration; the handle positions
// follow from the times. A position turns into the whole seconds it stands
// for, the fraction dropped (x 531 of a 797-pixel bar of 30 s is 19.987 s,
// so 19 s); a time taken to its position and back can therefore come out a
// second earlier, which is why a drag turns a position into a time only for
// a handle it moved. The length is always stop - start. Times are durations from the start of the
// source: hours run past 24 and past 99 ("100:00:00").
//
// A bar of zero duration or zero width is unusable: every position is 0 and
// no time moves (nothing divides by zero).

#include <QString>
#include <QtGlobal>

class batchObject;

class TimeRange
{
public:
    // A duration or time text in whole seconds (the fraction dropped), split
    // at ":": "00:01:23.45" 83, "1:23:45" 5025, "100:00:00" 360000; parts
    // without a number count 0.
    static qint64 SecondsOfText(const QString &text);
    // Seconds as "hh:mm:ss" (two digits at least each, hours as many as
    // needed), the fraction dropped: 3725.9 "01:02:05"; below 0 counts 0.
    static QString ClockText(double seconds);

    // Sets the bar up: the duration in whole seconds and the width in pixels
    // that stands for it. The range becomes the whole duration.
    void SetUp(qint64 durationSeconds, int width);
    qint64 Duration() const { return m_duration; }
    int Width() const { return m_width; }
    bool Usable() const { return m_duration > 0 && m_width > 0; }

    // The position of a time: ((t / T) x 100 x B) / 100 in pixels, exactly
    // (fraction kept); 0 on an unusable bar.
    double PositionOf(qint64 seconds) const;
    // The whole seconds of a position (the fraction dropped), within 0 and
    // the duration.
    qint64 TimeAt(double position) const;

    // The range. Each setter keeps 0 <= start <= stop <= duration: a start
    // past the stop is pulled to the stop, a stop before the start to the
    // start.
    qint64 Start() const { return m_start; }
    qint64 Stop() const { return m_stop; }
    qint64 Length() const { return m_stop - m_start; }
    void SetStart(qint64 seconds);
    void SetStop(qint64 seconds);
    // Both at once: the stop within 0 and the duration, then the start
    // within 0 and the stop.
    void SetRange(qint64 start, qint64 stop);
    double StartPosition() const { return PositionOf(m_start); }
    double StopPosition() const { return PositionOf(m_stop); }

    // The item's five trimming texts from the range and the two frame texts
    // (taken as they stand): start, stop, length as clock texts.
    void WriteTrimTexts(batchObject &item, const QString &startFrame, const QString &stopFrame) const;

private:
    qint64 m_duration = 0;
    int m_width = 0;
    qint64 m_start = 0;
    qint64 m_stop = 0;
};

// Where the pointer hits the bar's handles: both bounds excluded, the start
// handle first (it wins where the zones overlap).
enum class BarHandle { None, Start, Stop };
BarHandle HandleAt(double x, double startPosition, double stopPosition);
// The preview bar has the start marker only.
bool StartMarkerAt(double x, double startPosition);

// The drags of the trimming bar: the handles keep a gap of at least
// MinimumHandleGap pixels, the start handle never goes below 0 and the stop
// handle never past width; where the gap leaves no room the bound wins (a
// position is never outside the bar).
constexpr double MinimumHandleGap = 10;
double DraggedStart(double x, double stopPosition);
double DraggedStop(double x, double startPosition, int width);
// The preview bar's marker: within 0 and the stop point, no gap.
double DraggedMarker(double x, double stopPosition);

// The preview length's arrows: whole seconds from 1 to 60, as two digits at
// least. A text without a number counts 0, which the up arrow makes "01".
constexpr int LongestPreviewSeconds = 60;
QString PreviewLengthUp(const QString &length);
QString PreviewLengthDown(const QString &length);
