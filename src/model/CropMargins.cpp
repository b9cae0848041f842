#include "model/CropMargins.h"

#include "model/TextRules.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// A text that is a number of pixels and nothing else (blanks around it
// allowed): digits with an optional fraction. A sign, letters, separators or
// an empty text are no number.
std::optional<double> PixelNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    const double v = Val(t);
    if (!std::isfinite(v) || v < 0)
        return std::nullopt;
    return v;
}

} // namespace

CropMarginValue CropMarginFromText(const QString &text, int frameSide, int oppositeMargin)
{
    const std::optional<double> number = PixelNumber(text);
    if (!number)
        return {CropMarginCheck::NotANumber, 0};
    // Larger than any frame: no margin of one (and no overflow on the cut).
    if (*number > 1e6)
        return {CropMarginCheck::TooLarge, 0};
    const int value = CutToInt(*number);
    if (frameSide > 0 && qint64(value) + qMax(0, oppositeMargin) > qint64(frameSide) - kCropMinimumKept)
        return {CropMarginCheck::TooLarge, 0};
    return {CropMarginCheck::Valid, value};
}

QString CropMarginsProblem(const CropMargins &m, QSize frame)
{
    if (m.left < 0 || m.right < 0 || m.top < 0 || m.bottom < 0)
        return QStringLiteral("A crop margin is negative (left %1, right %2, top %3, bottom %4).")
            .arg(m.left)
            .arg(m.right)
            .arg(m.top)
            .arg(m.bottom);
    if (frame.width() <= 0 || frame.height() <= 0)
        return QString();
    const qint64 keptWidth = qint64(frame.width()) - m.left - m.right;
    const qint64 keptHeight = qint64(frame.height()) - m.top - m.bottom;
    if (keptWidth < kCropMinimumKept || keptHeight < kCropMinimumKept)
        return QStringLiteral("The crop margins (left %1, right %2, top %3, bottom %4) leave nothing of the %5x%6 frame.")
            .arg(m.left)
            .arg(m.right)
            .arg(m.top)
            .arg(m.bottom)
            .arg(frame.width())
            .arg(frame.height());
    return QString();
}
