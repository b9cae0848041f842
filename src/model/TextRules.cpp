/*
 * Holds the text and number rules that other model code builds on. Comparisons and searches ignore
 * case, and InStr and Mid count positions from 1, while NthLine counts lines from 0. Val reads
 * numbers out of text, FormatReal writes them back, and the Cut functions turn doubles into
 * integers without overflowing. Bad input generally yields an empty text, 0 or the nearest limit;
 * MulDivFloor instead reports overflow through its result.
 */
#include "model/TextRules.h"

#include <QRegularExpression>
#include <QtNumeric>

#include <algorithm>

#include <cmath>
#include <limits>

bool SameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Gives the position from 1, or 0 when needle is absent: "C" in "abcABC" from 4 is found at 6.
int InStr(const QString &text, const QString &needle, int start)
{
    if (start < 1)
        start = 1;
    // A start just behind the last character is still allowed, where an empty needle matches.
    if (start > text.size() + 1)
        return 0;
    const qsizetype at = text.indexOf(needle, start - 1, Qt::CaseInsensitive);
    return at < 0 ? 0 : int(at) + 1;
}

bool ContainsText(const QString &text, const QString &needle)
{
    return text.contains(needle, Qt::CaseInsensitive);
}

bool StartsText(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool EndsText(const QString &text, const QString &suffix)
{
    return text.endsWith(suffix, Qt::CaseInsensitive);
}

QString ReplaceText(const QString &text, const QString &find, const QString &with)
{
    // An empty find would match at position 0 and insert the new text there.
    if (find.isEmpty())
        return text;
    const qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    QString result = text;
    result.replace(at, find.size(), with);
    return result;
}

QString ReplaceAllText(const QString &text, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    result.replace(find, with, Qt::CaseInsensitive);
    return result;
}

// Cuts from a position counted from 1; a negative length takes the rest. Mid("abcdef", 3, 2) is
// "cd".
QString Mid(const QString &text, int start, int length)
{
    if (start < 1)
        start = 1;
    if (start > text.size() || length == 0)
        return QString();
    return length < 0 ? text.mid(start - 1) : text.mid(start - 1, length);
}

QString Left(const QString &text, int count)
{
    return count <= 0 ? QString() : text.left(count);
}

QString Right(const QString &text, int count)
{
    return count <= 0 ? QString() : text.right(count);
}

// Reads the number at the start of the text and ignores what follows, so "12.5 kb/s" gives 12.5.
// Text without a leading number gives 0.
double Val(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsBegin = i;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to 0-9, which the
    // subtraction of '0' below relies on.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    const qsizetype digitsEnd = i;
    bool anyDigit = i > digitsBegin;
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // A point counts only with a digit on at least one side, so ".5" is a number and "." is
        // not.
        if (j > i + 1 || anyDigit) {
            anyDigit = anyDigit || j > i + 1;
            i = j;
        }
    }
    if (!anyDigit)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expDigits = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // Otherwise i stays before the "e", and "3em" reads as 3.
        if (j > expDigits)
            i = j;
    }
    // A plain whole number (the common case) needs no conversion of text;
    // up to 15 digits every one is exact in a double.
    const qsizetype digits = digitsEnd - digitsBegin;
    // i equals digitsEnd only when neither a point nor an exponent was taken.
    if (digits > 0 && digits <= 15 && i == digitsEnd) {
        qint64 whole = 0;
        for (qsizetype k = digitsBegin; k < digitsEnd; ++k)
            whole = whole * 10 + (text[k].unicode() - u'0');
        return text[begin] == u'-' ? -double(whole) : double(whole);
    }
    bool ok = false;
    const double value = text.mid(begin, i - begin).toDouble(&ok);
    // A number too large for a double, such as "1e999", ends here as 0.
    if (!ok || !std::isfinite(value))
        return 0.0;
    return value;
}

// Writes up to ten decimals without trailing zeros or an exponent: 2.5 gives "2.5" and 3 gives
// "3".
QString FormatReal(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'f', 10);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    // A tiny negative value such as -0.00000000001 rounds to "-0.0000000000", which the trimming
    // leaves as "-0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// Cuts toward zero, so -2.7 gives -2. The limits are tested first because casting a double outside
// the int range is undefined.
int CutToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}

qint64 CutToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    // The bound lies a little below the qint64 maximum, so values between the two also become the
    // maximum.
    if (t >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (t <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(t);
}

// Computes a * b / c rounded down, without needing the full product to fit in 64 bits. False means
// the quotient does not fit, and *quotient is then left untouched. For 7 * 3 / 2, aq is 3 and ar
// is 1; the two set bits of b take q to 3 and then to 10.
bool MulDivFloor(qint64 a, qint64 b, qint64 c, qint64 *quotient)
{
    Q_ASSERT(a >= 0 && b >= 0 && c > 0 && c <= (qint64(1) << 62));
    // a * (the bits of b seen so far) = q * c + r with 0 <= r < c, one bit of b at a time.
    const qint64 aq = a / c;
    const qint64 ar = a % c;
    qint64 q = 0;
    qint64 r = 0;
    // Moves one whole c from r into q. One step is enough, since r is below 2c after a doubling or
    // after adding ar.
    const auto carry = [&] {
        if (r < c)
            return true;
        r -= c;
        return !qAddOverflow(q, qint64(1), &q);
    };
    // Bit 62 is the highest a non-negative qint64 can have set.
    for (int bit = 62; bit >= 0; --bit) {
        r *= 2; // r < c <= 2^62
        if (qAddOverflow(q, q, &q) || !carry())
            return false;
        if ((b >> bit) & 1) {
            r += ar;
            if (qAddOverflow(q, aq, &q) || !carry())
                return false;
        }
    }
    *quotient = q;
    return true;
}

// Keeps the first line only and marks any cut with dots: with a maximum of 10, "abcdefghijkl"
// becomes "abcdefg...", and "ab" followed by a second line becomes "ab...".
QString CutForMessage(const QString &text, int maximum)
{
    const auto lineEnd = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    const qsizetype end = lineEnd == text.cend() ? -1 : lineEnd - text.cbegin();
    QString cut = end < 0 ? text : text.left(end);
    if (end < 0 && cut.size() <= maximum)
        return cut;
    if (cut.size() > maximum - 3)
        cut.truncate(qMax(0, maximum - 3));
    return cut + QStringLiteral("...");
}

QString CountedNoun(qint64 n, QLatin1String one, QLatin1String many)
{
    if (n == 0)
        return QStringLiteral("no ") + many;
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

// Splits at CR, LF or CR LF, the pair counting as one break. Empty lines in between are kept, but
// a break at the very end adds none.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype begin = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << text.mid(begin, i - begin);
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            begin = i + 1;
        }
    }
    if (begin < n)
        lines << text.mid(begin);
    return lines;
}

QString NthLine(const QString &text, int n)
{
    const QStringList lines = SplitLines(text);
    return n >= 0 && n < lines.size() ? lines[n] : QString();
}

// Brings a probe's units into the target side's spelling: "128 kb/s" becomes "128kbit/s".
QString RowUnitText(const QString &probeText)
{
    QString text = probeText;
    // The spaces go first because the patterns expect the unit directly after a digit or a closing
    // parenthesis.
    text.remove(u' ');
    // The units the target side writes, after the number they follow, or
    // after the fraction in parentheses that follows it ("23.976
    // (24000/1001) FPS"); a "(DEFAULT)" may come after them.
    static const std::pair<QRegularExpression, QString> units[] = {
        {QRegularExpression(QStringLiteral("([\\d)])kb/s"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("\\1kbit/s")},
        {QRegularExpression(QStringLiteral("([\\d)])khz"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("\\1kHz")},
        {QRegularExpression(QStringLiteral("([\\d)])hz"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("\\1Hz")},
        {QRegularExpression(QStringLiteral("([\\d)])fps"), QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("\\1fps")},
    };
    // The order does not matter: the pattern for "hz" needs a digit or parenthesis before it, so
    // it passes over "48kHz".
    for (const auto &[unit, shown] : units)
        text.replace(unit, shown);
    return text;
}
