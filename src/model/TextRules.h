#pragma once
// The text and number rules every part of the program shares.
// Comparisons and searches ignore letter case; positions count from 1 and 0
// means "not found"; numbers read from text take the leading decimal number.

#include <QString>
#include <QStringList>

// Case-insensitive equality.
bool SameText(const QString &a, const QString &b);
// 1-based position of needle in text at or after start, ignoring case; 0 when absent.
// An empty needle is found at start (as long as start lies within text + 1).
int InStr(const QString &text, const QString &needle, int start = 1);
bool ContainsText(const QString &text, const QString &needle);
bool StartsText(const QString &text, const QString &prefix);
bool EndsText(const QString &text, const QString &suffix);
// Replaces the first occurrence of find (ignoring case).
QString ReplaceText(const QString &text, const QString &find, const QString &with);
// Replaces every occurrence of find (ignoring case).
QString ReplaceAllText(const QString &text, const QString &find, const QString &with);

// Characters from a 1-based start; only characters that exist are returned.
QString Mid(const QString &text, int start, int length = -1);
QString Left(const QString &text, int count);
QString Right(const QString &text, int count);

// The decimal number at the start of text (leading blanks skipped), 0 when
// there is none: "25fps" 25, "0.5 seconds" 0.5, "-3dB" -3, "1e3x" 1000, "Default" 0.
double Val(const QString &text);
// A real number as plain decimal text: no exponent, no trailing ".0" or zeros
// (12.5, 249, 0.67, 0.0001). Up to 10 decimals are kept.
QString FormatReal(double value);
// A real stored into an integer: cut toward zero (29.97 -> 29, -2.5 -> -2),
// clamped to the integer range; NaN gives 0.
int CutToInt(double value);
qint64 CutToInt64(double value);
// a * b / c cut toward zero, exactly, for a >= 0, b >= 0 and 0 < c <= 2^62;
// false when the quotient does not fit in 64 bits (quotient is then untouched).
bool MulDivFloor(qint64 a, qint64 b, qint64 c, qint64 *quotient);

// A text (a name, a typed value) to quote in a message: its first line, cut
// to at most maximum characters with "..." where it was cut.
QString CutForMessage(const QString &text, int maximum = 80);
// A count with its noun for a message: "no errors", "1 error", "3 errors".
QString CountedNoun(qint64 n, QLatin1String one, QLatin1String many);
// A rate or bitrate of the probe's report as a batch row shows it: without
// blanks, its unit in the one form both sides of the row use ("48000 HZ"
// gives "48000Hz", "48.0KHZ" "48.0kHz", "128 kb/s" and "128 KB/S" give
// "128kbit/s", "25 FPS" "25fps", "23.976 (24000/1001) FPS"
// "23.976(24000/1001)fps").
QString RowUnitText(const QString &probeText);

// Lines of a text, accepting LF, CR LF and CR. A final line end adds no empty line.
QStringList SplitLines(const QString &text);
// The n-th line (0-based) of a text; empty when there are fewer lines.
QString NthLine(const QString &text, int n);
