#pragma once
// Chapter times as the chapter page shows them and as the chapter metadata
// file stores them.
//
// A chapter time text has hours of at least two digits, two-digit minutes and
// seconds and three-digit milliseconds: "00:01:00.000". A timebase text is
// "num/den", the length of one timestamp unit in seconds ("1/1000",
// "1001/30000"); a text without "/" is read as "1/den". A denominator of zero
// or none, or a numerator of zero or less, makes the timebase invalid, and
// the conversions then give the empty text instead of a number.

#include <QString>
#include <QtGlobal>

struct Timebase {
    qint64 num = 0;
    qint64 den = 0;
    // Both parts above zero and of a sane size (no overflow in the conversions).
    bool valid() const { return num > 0 && den > 0 && num <= 1000000000000000LL && den <= 1000000000000000LL; }
};

Timebase ParseTimebase(const QString &timebase);

// The timestamp, in units of the timebase, of a chapter time text, as
// decimal text. A small offset of a 3600th of a second's units is added
// (2 units for "1/10000"), so that converting back never lands one
// millisecond early: "00:01:00.000" gives 60000 with "1/1000", 600002 with
// "1/10000" and 60 with "1/1". Empty when the timebase is invalid.
QString ChapterTimeToTimebase(const QString &chapterTime, const QString &timebase);

// The chapter time text of a timestamp in units of the timebase, cut (not
// rounded) to the millisecond: 600002 with "1/10000" gives "00:01:00.000".
// Negative timestamps count as 0. Empty when the timebase is invalid.
QString TimebaseToChapterTime(qint64 timestamp, const QString &timebase);

// The milliseconds of a chapter time text: the fields are read from the
// right ("h:m:s.fff", "m:s.fff" or "s.fff"), the fraction as a decimal
// fraction of a second; a field that holds no number counts 0.
qint64 ChapterTimeToMilliseconds(const QString &chapterTime);
QString MillisecondsToChapterTime(qint64 milliseconds);
