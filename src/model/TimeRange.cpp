/*
 * Keeps a start and a stop in whole seconds on a bar of a given pixel width and converts between
 * the two scales. SetUp comes first: until then duration and width are 0 and both conversions
 * return 0. HandleAt and the Dragged functions work on pixels only; TimeAt turns their positions
 * into seconds for the setters.
 */
#include "model/TimeRange.h"

#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/batchObject.h"

#include <algorithm>
#include <cmath>

qint64 TimeRange::SecondsOfText(const QString &text)
{
    const double seconds = TimeTextToSeconds(text);
    return seconds > 0 ? CutToInt64(seconds) : 0;
}

QString TimeRange::ClockText(double seconds)
{
    return SecondsToTimeText(seconds);
}

void TimeRange::SetUp(qint64 durationSeconds, int width)
{
    m_duration = std::max<qint64>(durationSeconds, 0);
    m_width = std::max(width, 0);
    m_start = 0;
    m_stop = m_duration;
}

double TimeRange::PositionOf(qint64 seconds) const
{
    if (!Usable())
        return 0;
    return ((double(seconds) / double(m_duration)) * 100.0 * double(m_width)) / 100.0;
}

qint64 TimeRange::TimeAt(double position) const
{
    if (!Usable() || !(position > 0)) // also NaN
        return 0;
    // The fraction is dropped, as the time fields show a time.
    const double seconds = ((position / double(m_width)) * 100.0 * double(m_duration)) / 100.0;
    // The cap comes before the cut, so a position far right of the bar never reaches the integer
    // conversion as a huge number.
    return std::clamp<qint64>(CutToInt64(std::min(seconds, double(m_duration))), 0, m_duration);
}

void TimeRange::SetStart(qint64 seconds)
{
    m_start = std::clamp<qint64>(seconds, 0, m_stop);
}

void TimeRange::SetStop(qint64 seconds)
{
    m_stop = std::clamp<qint64>(seconds, m_start, std::max(m_start, m_duration));
}

void TimeRange::SetRange(qint64 start, qint64 stop)
{
    // The stop goes first because it bounds the start: from 0..10 of 30, SetRange(20, 30) gives
    // stop 30, then start 20, where SetStart(20) alone would end at 10.
    m_stop = std::clamp<qint64>(stop, 0, m_duration);
    m_start = std::clamp<qint64>(start, 0, m_stop);
}

void TimeRange::WriteTrimTexts(batchObject &item, const QString &startFrame, const QString &stopFrame) const
{
    item.EncodeTrimmingStart = ClockText(double(m_start));
    item.EncodeTrimmingStop = ClockText(double(m_stop));
    item.EncodeTrimmingLength = ClockText(double(Length()));
    item.EncodeTrimmingStartFrame = startFrame;
    item.EncodeTrimmingStopFrame = stopFrame;
}

BarHandle HandleAt(double x, double startPosition, double stopPosition)
{
    if (StartMarkerAt(x, startPosition))
        return BarHandle::Start;
    // This zone mirrors the start marker's: a stop at 100 takes x between 94 and 101, a start at
    // 100 between 99 and 106.
    if (stopPosition - 6 < x && x < stopPosition + 1)
        return BarHandle::Stop;
    return BarHandle::None;
}

bool StartMarkerAt(double x, double startPosition)
{
    return startPosition - 1 < x && x < startPosition + 6;
}

double DraggedStart(double x, double stopPosition)
{
    const double highest = std::max(0.0, stopPosition - MinimumHandleGap);
    return std::clamp(x, 0.0, highest);
}

double DraggedStop(double x, double startPosition, int width)
{
    // With the start at 795 on a 797-pixel bar, 805 is cut to 797, so the stop stays at the right
    // end.
    const double lowest = std::min(double(width), startPosition + MinimumHandleGap);
    return std::clamp(x, lowest, std::max(lowest, double(width)));
}

double DraggedMarker(double x, double stopPosition)
{
    return std::clamp(x, 0.0, std::max(0.0, stopPosition));
}

namespace {
QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

QString PreviewLengthUp(const QString &length)
{
    const int v = std::max(0, CutToInt(Val(length)));
    return v >= LongestPreviewSeconds ? TwoDigits(LongestPreviewSeconds) : TwoDigits(v + 1);
}

QString PreviewLengthDown(const QString &length)
{
    const int v = CutToInt(Val(length));
    if (v > LongestPreviewSeconds)
        return TwoDigits(LongestPreviewSeconds);
    // 2, 1, 0 and negative numbers all end at "01"; 60 gives "59".
    return v <= 1 ? TwoDigits(std::max(v, 1)) : TwoDigits(v - 1);
}
