/*
 * Small helpers that the option sections share: codec and hardware tests on the run, choice lists,
 * checks of typed text, and the automatic key-frame interval. The sections use them to turn stored
 * rows and free text into fragments, and input that does not fit yields nullptr, false or no
 * value, so the caller can leave the option out. Apart from AppendChoice, which adds to the text
 * it is given, they change nothing.
 */
#include "command/advanced/AdvancedRun.h"

#include "model/TextRules.h"

#include <QRegularExpression>
#include <QtNumeric>

#include <cmath>

bool AdvancedRun::codecIs(const char *name) const
{
    return SameText(video.codec, QLatin1String(name));
}

bool AdvancedRun::codecContains(const char *name) const
{
    return ContainsText(video.codec, QLatin1String(name));
}

bool AdvancedRun::hardwareEncoder() const
{
    return adv.EncodeOption_HWEncodingNVEnc || adv.EncodeOption_HWEncodingQuickIntel
           || adv.EncodeOption_HWEncodingAMF;
}

const AdvancedObject &AdvancedRun::Untouched()
{
    return NewAdvancedObject();
}

const char *Choice(qint64 value, std::initializer_list<const char *> literals)
{
    if (value < 0 || value >= qint64(literals.size()))
        return nullptr;
    // The result points at a string literal, which lives as long as the program, so it stays valid
    // after the list itself is gone.
    return literals.begin()[value];
}

void AppendChoice(QString &text, qint64 value, std::initializer_list<const char *> literals)
{
    if (const char *literal = Choice(value, literals))
        text += QLatin1String(literal);
}

QString RealText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return FormatReal(value);
}

bool IsNumberText(const QString &text, bool allowDecimals)
{
    // "-12" passes both patterns, "1.5", "5." and ".5" pass the decimal one alone, and "1e3" or
    // "+5" pass neither.
    static const QRegularExpression whole(QStringLiteral("^\\s*-?\\d+\\s*$"));
    static const QRegularExpression real(QStringLiteral("^\\s*-?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    return (allowDecimals ? real : whole).match(text).hasMatch();
}

std::optional<qint64> LookAheadFrames(const AdvancedObject &adv)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = leading.match(adv.EncodeOption_RCLookAhead);
    bool whole = false;
    const qint64 frames = match.hasMatch() ? match.captured(1).toLongLong(&whole) : 0;
    // A number too large for 64 bits fails the conversion and counts as none, the same as a text
    // without a leading number. A negative number is passed on.
    return whole ? std::optional<qint64>(frames) : std::nullopt;
}

bool IsHexText(const QString &text)
{
    // The "+" makes an empty text fail.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    return hex.match(text).hasMatch();
}

QString EscapeListValue(const QString &value)
{
    QString escaped;
    for (QChar c : value) {
        // The text is walked once, so a backslash added here is not escaped again: "a:b" becomes
        // "a\:b".
        if (c == u':' || c == u'=' || c == u'\\' || c == u'\'' || c == u',')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

KeyFrameInterval AutomaticKeyFrames(const AdvancedRun &run)
{
    double rate = Val(run.video.fps);
    if (rate == 0 || rate == -1)
        rate = Val(run.item.VideoFPS);
    // Rounding comes before multiplying: 23.976 gives base 24, and multiplier rows 0 to 3 give a
    // maximum of 24, 48, 240 and 12. Any other row, or a product that overflows, gives 0.
    const int base = CutToInt(std::round(rate));
    int maximum = 0;
    switch (run.adv.EncodeOption_AutoGOPMultiplier) {
    case 0:
        maximum = base;
        break;
    case 1:
        if (qMulOverflow(base, 2, &maximum))
            maximum = 0;
        break;
    case 2:
        if (qMulOverflow(base, 10, &maximum))
            maximum = 0;
        break;
    case 3:
        maximum = CutToInt(base * 0.5);
        break;
    default:
        break;
    }
    // A minimum set by the user replaces the base as minimum only; the maximum is still derived
    // from the frame rate.
    const qint64 minimum = run.adv.EncodeOption_KeyintMin != 0 ? run.adv.EncodeOption_KeyintMin : base;
    return {minimum, maximum};
}
