/*
 * Works out where a draggable canvas rectangle can be grabbed and paints it. Hit testing and
 * outline painting both take their corner squares from CanvasHandleSquare, so a change of handle
 * geometry reaches both. A press goes through CanvasHitTest, which yields a grab and an offset. No
 * state is kept between calls, and the painters that change pen, brush or opacity restore the
 * painter afterwards.
 */
#include "ui/controls/CanvasHandles.h"

#include <QPainter>
#include <QPen>

CanvasRect CanvasHandleSquare(const CanvasRect &r, CanvasGrab corner)
{
    const int s = kCanvasHandleSize;
    switch (corner) {
    case CanvasGrab::TopLeft:
        return {r.left, r.top, s, s};
    // The square stays inside r: left 10 and width 100 give 10 + 100 - 12 = 98. A rectangle
    // narrower than 12 pushes it past the left edge: width 8 gives left - 4.
    case CanvasGrab::TopRight:
        return {r.left + r.width - s, r.top, s, s};
    case CanvasGrab::BottomRight:
        return {r.left + r.width - s, r.top + r.height - s, s, s};
    case CanvasGrab::BottomLeft:
        return {r.left, r.top + r.height - s, s, s};
    case CanvasGrab::None:
    case CanvasGrab::Whole:
        break;
    }
    return r;
}

namespace {

// On a small rectangle the handles overlap, and the first match wins, so this order decides which
// corner a press takes.
constexpr CanvasGrab kCornerOrder[] = {CanvasGrab::TopLeft, CanvasGrab::BottomRight,
                                       CanvasGrab::BottomLeft, CanvasGrab::TopRight};

} // namespace

CanvasGrab CanvasCornerAt(const CanvasRect &r, QPoint p)
{
    for (CanvasGrab corner : kCornerOrder) {
        if (CanvasHandleSquare(r, corner).contains(p))
            return corner;
    }
    return CanvasGrab::None;
}

CanvasPress CanvasHitTest(const CanvasRect &r, QPoint p)
{
    const CanvasGrab corner = CanvasCornerAt(r, p);
    if (corner != CanvasGrab::None) {
        const CanvasRect square = CanvasHandleSquare(r, corner);
        // A square at (98, 20) pressed at (103, 24) gives (-5, -4); adding that to later pointer
        // positions keeps the grip steady.
        return {corner, QPoint(square.left - p.x(), square.top - p.y())};
    }
    if (r.contains(p))
        return {CanvasGrab::Whole, QPoint(r.left - p.x(), r.top - p.y())};
    return {};
}

Qt::CursorShape CanvasCursorFor(CanvasGrab grab)
{
    switch (grab) {
    case CanvasGrab::None:
        return Qt::ArrowCursor;
    case CanvasGrab::Whole:
        return Qt::OpenHandCursor;
    default:
        return Qt::PointingHandCursor;
    }
}

int CanvasRasterDivisions(int popupRow)
{
    return popupRow == 0 ? 3 : 4;
}

QList<QLineF> CanvasRasterLines(QSizeF canvas, int divisions)
{
    QList<QLineF> lines;
    // Fewer than two divisions leave nothing to separate, and returning here also keeps zero out
    // of the divisions below.
    if (divisions < 2)
        return lines;
    const qreal w = canvas.width();
    const qreal h = canvas.height();
    for (int k = 1; k < divisions; ++k) {
        const qreal x = w * k / divisions;
        lines.append(QLineF(x, 0, x, h));
    }
    for (int k = 1; k < divisions; ++k) {
        const qreal y = h * k / divisions;
        lines.append(QLineF(0, y, w, y));
    }
    return lines;
}

void PaintCanvasOutline(QPainter &p, const CanvasRect &r, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.toQRect());
    // A one-pixel outline covers one pixel more than the rectangle's size, which matches the
    // inclusive edges of contains.
    for (CanvasGrab corner : {CanvasGrab::TopLeft, CanvasGrab::TopRight, CanvasGrab::BottomRight,
                              CanvasGrab::BottomLeft})
        p.drawRect(CanvasHandleSquare(r, corner).toQRect());
    p.restore();
}

void PaintCanvasVeil(QPainter &p, const CanvasRect &r, QSize canvas)
{
    const QColor veil(0, 0, 0, 128);
    const int w = canvas.width();
    const int h = canvas.height();
    // A rectangle reaching past the canvas leaves that band empty.
    auto band = [&](int x, int y, int bw, int bh) {
        if (bw > 0 && bh > 0)
            p.fillRect(QRect(x, y, bw, bh), veil);
    };
    // The upper and lower bands take the full width, corners included, and the side bands only r's
    // height; an overlap would be darkened twice. For r at (20, 10) sized 50x40 on a 100x80
    // canvas, the lower band starts at 50 and is 30 high.
    band(0, 0, w, r.top);
    band(0, r.bottom(), w, h - r.bottom());
    band(0, r.top, r.left, r.height);
    band(r.right(), r.top, w - r.right(), r.height);
}

void PaintCanvasRaster(QPainter &p, QSize canvas, int divisions, qreal opacity)
{
    p.save();
    QPen pen(Qt::white, 1);
    // Dash lengths and offset count in pen widths, so they are pixels only while the pen is 1
    // wide.
    pen.setDashPattern({2, 3});
    pen.setDashOffset(1);
    p.setPen(pen);
    p.setOpacity(opacity);
    p.drawLines(CanvasRasterLines(QSizeF(canvas), divisions));
    p.restore();
}
