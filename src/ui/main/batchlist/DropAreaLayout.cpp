/*
 * Computes the rectangles, fonts and text origins of the drop area from the canvas size, without
 * painting. The band and headline are placed in both cases; the FFmpeg prompt is added on request,
 * and there the shared left edge X is settled before any of its parts is placed.
 */
#include "ui/main/batchlist/DropAreaLayout.h"

#include "ui/main/MainWindowFonts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Room kept between a text and the canvas's right edge.
constexpr double kRightMargin = 8.0;
// The prompt's sentences are not made smaller than this.
constexpr int kReadablePixelSize = 12;

DropAreaText Text(const QString &text, int pixelSize, QPointF origin, QColor colour, double right)
{
    const QFont font = FitFontToWidth(LightFont(pixelSize), text, right - kRightMargin - origin.x());
    return DropAreaText{text, font, origin, colour};
}

} // namespace

QRectF DropAreaText::Bounds() const
{
    // The origin lies on the baseline, so the top of the box is one ascent above it.
    const QFontMetricsF metrics(font);
    return QRectF(origin.x(), origin.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
}

DropAreaLayout LayOutDropArea(int W, int H, bool ffmpegPrompt)
{
    DropAreaLayout layout;
    layout.band = QRectF(W * 0.5, H - 300, W * 0.5, 130);
    layout.headline = Text(QStringLiteral("Drop Media Here"), 48, QPointF(W * 0.5 + 20, H - 225),
                           QColor(0xFF, 0xFF, 0xFF), layout.band.right());
    // The prompt's fields keep their default values here: empty texts and an empty button
    // rectangle.
    if (!ffmpegPrompt)
        return layout;
    const QString notice = QStringLiteral("To extend the functionality of Quorvane you need to install FFmpeg");
    const QString hint = QStringLiteral("Click the Install FFmpeg button to add a FFmpeg file.");
    const QColor red(0xB0, 0x00, 0x00);
    const QColor black(0, 0, 0);
    int X = int(W * 0.5 + 20);
    // The two sentences are made smaller down to a readable size; what is
    // still too wide then moves the prompt to the left as far as it needs.
    const auto fitted = [&](const QString &text, int pixelSize, double left) {
        QFont font = FitFontToWidth(LightFont(pixelSize), text, W - kRightMargin - left, kReadablePixelSize);
        // The second value is how far the text runs past the right limit, negative when it fits.
        return std::pair{font, left + QFontMetricsF(font).horizontalAdvance(text) - (W - kRightMargin)};
    };
    const auto [noticeFont, noticeOver] = fitted(notice, 21, X - 1);
    const auto [hintFont, hintOver] = fitted(hint, 16, X + 110);
    // On a canvas 600 wide X starts at 320 and the notice at 319. A notice still 300 wide would
    // end at 619, 27 past the limit of 592, so X becomes 293. The 0.0 keeps texts that fit from
    // moving the prompt right.
    const double over = std::max({0.0, noticeOver, hintOver});
    // X stops at 9, which leaves the notice, one pixel further left, at the margin of 8.
    X = std::max(int(kRightMargin) + 1, X - int(std::ceil(over)));
    layout.notice = Text(notice, noticeFont.pixelSize(), QPointF(X - 1, H - 144), red, W);
    layout.hint = Text(hint, hintFont.pixelSize(), QPointF(X + 110, H - 119), black, W);
    layout.button = QRectF(X, H - 134, 100, 22);
    // Text takes kRightMargin off the limit again, so adding it here leaves 3 pixels inside the
    // button's right edge: 100 - 7 - 3 = 90 for the caption.
    layout.buttonCaption = Text(QStringLiteral("Install FFmpeg"), 14,
                                QPointF(layout.button.left() + 7, layout.button.top() + 15),
                                QColor(0xFF, 0xFF, 0xFF), layout.button.right() + kRightMargin - 3);
    return layout;
}
