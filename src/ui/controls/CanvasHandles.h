#pragma once

// The rectangle a picture canvas lets the user drag (the crop area, an
// overlay): its four 12x12 corner handles, what a press grabs, the pointer
// shape over it, and the veil and dashed raster drawn around it. One helper
// for every canvas, so that what is drawn is exactly what a press tests.
//
// Coordinates are canvas pixels from the top-left corner. A rectangle holds
// a point on all four of its edges: a 12x12 handle answers for 13x13 pixel
// positions.

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

struct CanvasRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool contains(QPoint p) const
    {
        return left <= p.x() && p.x() <= left + width && top <= p.y() && p.y() <= top + height;
    }
    void moveTo(int l, int t)
    {
        left = l;
        top = t;
    }
    QRect toQRect() const { return QRect(left, top, width, height); }
    bool operator==(const CanvasRect &) const = default;
};

// What a press holds: one corner handle (resizing), the whole rectangle
// (moving) or nothing.
enum class CanvasGrab { None, TopLeft, BottomRight, BottomLeft, TopRight, Whole };

inline constexpr int kCanvasHandleSize = 12;

// The handle square inside the given corner of r. None and Whole give r.
CanvasRect CanvasHandleSquare(const CanvasRect &r, CanvasGrab corner);

struct CanvasPress {
    CanvasGrab grab = CanvasGrab::None;
    // From the press to the grabbed rectangle's top-left corner: placing that
    // corner at pointer + offset keeps the pressed point under the pointer.
    // (0, 0) when nothing is grabbed.
    QPoint offset;
};

// The handles first, in the order top-left, bottom-right, bottom-left,
// top-right (where they overlap the earlier wins), then the body.
CanvasPress CanvasHitTest(const CanvasRect &r, QPoint p);

// The corner handle under p in the same order; None when p is on no handle.
CanvasGrab CanvasCornerAt(const CanvasRect &r, QPoint p);

// A pointing finger over a handle, an open hand over the body, else the arrow.
Qt::CursorShape CanvasCursorFor(CanvasGrab grab);

// The raster-size popup's row: 0 ("3x3") gives thirds, any other quarters.
int CanvasRasterDivisions(int popupRow);

// The raster's lines over the whole canvas at fractional places: the
// vertical ones first (left to right), then the horizontal ones.
QList<QLineF> CanvasRasterLines(QSizeF canvas, int divisions);

// The rectangle's outline, then its handles top-left, top-right,
// bottom-right, bottom-left, as outlines in the given colour.
void PaintCanvasOutline(QPainter &p, const CanvasRect &r, const QColor &colour = Qt::white);

// Half-transparent black over the canvas outside r, in four bands that do
// not overlap: above, below, left and right of it.
void PaintCanvasVeil(QPainter &p, const CanvasRect &r, QSize canvas);

// The dashed white raster (2 drawn, 3 gap, offset 1) at the given opacity.
void PaintCanvasRaster(QPainter &p, QSize canvas, int divisions, qreal opacity);
