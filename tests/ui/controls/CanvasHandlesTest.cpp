/*
 * Checks the geometry and the painting of a canvas rectangle: where its corner squares lie, which
 * part a press grabs, which cursor shows, where the raster lines run, and what the veil and the
 * outline draw. The geometry tests compare plain values and need no window. The painting tests
 * draw into a QImage and read single pixels back. Handle places, press offsets and outline pixels
 * all rest on the same 12 pixel squares, so changing that size breaks several tests together.
 */
#include "ui/controls/CanvasHandles.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Turns a grab into text so that a failed press case prints "TL" or "whole" and not a bare number.
// The "?" is reached only by a value outside the enum.
const char *GrabName(CanvasGrab g)
{
    switch (g) {
    case CanvasGrab::None: return "none";
    case CanvasGrab::TopLeft: return "TL";
    case CanvasGrab::BottomRight: return "BR";
    case CanvasGrab::BottomLeft: return "BL";
    case CanvasGrab::TopRight: return "TR";
    case CanvasGrab::Whole: return "whole";
    }
    return "?";
}

TEST(CanvasHandles, HandleSquaresSitInsideTheCorners)
{
    const CanvasRect r{100, 200, 300, 150};
    // The squares lie wholly inside the rectangle, so the right ones start at 100 + 300 - 12 = 388
    // and the lower ones at 200 + 150 - 12 = 338.
    EXPECT_EQ(CanvasHandleSquare(r, CanvasGrab::TopLeft), (CanvasRect{100, 200, 12, 12}));
    EXPECT_EQ(CanvasHandleSquare(r, CanvasGrab::TopRight), (CanvasRect{388, 200, 12, 12}));
    EXPECT_EQ(CanvasHandleSquare(r, CanvasGrab::BottomRight), (CanvasRect{388, 338, 12, 12}));
    EXPECT_EQ(CanvasHandleSquare(r, CanvasGrab::BottomLeft), (CanvasRect{100, 338, 12, 12}));
}

TEST(CanvasHandles, PressTable)
{
    // The offset is the origin of the grabbed square, or of the rectangle for Whole, minus the
    // press. A press at (494, 56) on the crop takes the top-right square at (488, 50), which gives
    // (-6, -6). A miss gives (0, 0).
    struct Case {
        CanvasRect rect;
        QPoint press;
        CanvasGrab grab;
        QPoint offset;
    };
    const CanvasRect crop{100, 50, 400, 300};
    const CanvasRect overlay{100, 200, 300, 150};
    const Case cases[] = {
        {crop, {105, 57}, CanvasGrab::TopLeft, {-5, -7}},
        {crop, {494, 56}, CanvasGrab::TopRight, {-6, -6}},
        {crop, {500, 350}, CanvasGrab::BottomRight, {-12, -12}}, // the far corner is inside
        {crop, {300, 200}, CanvasGrab::Whole, {-200, -150}},
        {crop, {500, 200}, CanvasGrab::Whole, {-400, -150}}, // the right edge is inside
        {crop, {501, 200}, CanvasGrab::None, {0, 0}},
        {crop, {600, 10}, CanvasGrab::None, {0, 0}},
        // Overlapping handles of a 20x20 rectangle: the earlier in the order wins.
        {{100, 50, 20, 20}, {110, 60}, CanvasGrab::TopLeft, {-10, -10}},
        {{100, 50, 20, 20}, {118, 52}, CanvasGrab::TopRight, {-10, -2}},
        {{100, 100, 20, 20}, {110, 115}, CanvasGrab::BottomRight, {-2, -7}},
        {overlay, {105, 207}, CanvasGrab::TopLeft, {-5, -7}},
        {overlay, {395, 345}, CanvasGrab::BottomRight, {-7, -7}},
        {overlay, {112, 212}, CanvasGrab::TopLeft, {-12, -12}},
        {overlay, {400, 350}, CanvasGrab::BottomRight, {-12, -12}},
        {overlay, {401, 350}, CanvasGrab::None, {0, 0}},
    };
    for (const Case &c : cases) {
        const CanvasPress press = CanvasHitTest(c.rect, c.press);
        SCOPED_TRACE(testing::Message() << "press " << c.press.x() << "," << c.press.y());
        EXPECT_STREQ(GrabName(press.grab), GrabName(c.grab));
        EXPECT_EQ(press.offset, c.offset);
    }
}

TEST(CanvasHandles, CursorFollowsWhatAPressWouldGrab)
{
    const CanvasRect r{100, 50, 400, 300};
    EXPECT_EQ(CanvasCursorFor(CanvasCornerAt(r, {105, 57})), Qt::PointingHandCursor);
    // The corner test alone gives None in the middle, where the full hit test gives Whole, so the
    // open hand needs the latter.
    EXPECT_EQ(CanvasCornerAt(r, {300, 200}), CanvasGrab::None);
    EXPECT_EQ(CanvasCursorFor(CanvasHitTest(r, {300, 200}).grab), Qt::OpenHandCursor);
    EXPECT_EQ(CanvasCursorFor(CanvasHitTest(r, {600, 10}).grab), Qt::ArrowCursor);
}

TEST(CanvasHandles, RasterLinesAreFractionalAndCoverTheCanvas)
{
    struct Case {
        QSizeF canvas;
        int row;
        QList<qreal> xs, ys;
    };
    // Row 0 divides by three, row 1 and the missing row -1 by four. The expected places keep their
    // fractions: 713 / 4 = 178.25.
    const Case cases[] = {
        {{713, 402}, 0, {713.0 / 3, 713.0 / 3 * 2}, {134, 268}},
        {{713, 402}, 1, {178.25, 356.5, 534.75}, {100.5, 201, 301.5}},
        {{713, 402}, -1, {178.25, 356.5, 534.75}, {100.5, 201, 301.5}}, // no row: quarters
        {{713, 590}, 1, {178.25, 356.5, 534.75}, {147.5, 295, 442.5}},
    };
    for (const Case &c : cases) {
        const int n = CanvasRasterDivisions(c.row);
        const QList<QLineF> lines = CanvasRasterLines(c.canvas, n);
        // The upright lines come first and the level ones after them, n - 1 of each. The size must
        // hold before the loops index the list.
        ASSERT_EQ(lines.size(), c.xs.size() + c.ys.size());
        for (int i = 0; i < c.xs.size(); ++i) {
            EXPECT_DOUBLE_EQ(lines[i].x1(), c.xs[i]);
            EXPECT_DOUBLE_EQ(lines[i].x2(), c.xs[i]);
            EXPECT_DOUBLE_EQ(lines[i].y1(), 0);
            EXPECT_DOUBLE_EQ(lines[i].y2(), c.canvas.height());
        }
        for (int i = 0; i < c.ys.size(); ++i) {
            const QLineF &l = lines[c.xs.size() + i];
            EXPECT_DOUBLE_EQ(l.y1(), c.ys[i]);
            EXPECT_DOUBLE_EQ(l.x1(), 0);
            EXPECT_DOUBLE_EQ(l.x2(), c.canvas.width());
        }
    }
    EXPECT_NEAR(CanvasRasterLines({713, 402}, 3)[0].x1(), 237.667, 0.001);
}

TEST(CanvasHandles, VeilDarkensOnlyOutsideTheRectangle)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&image);
        PaintCanvasVeil(p, CanvasRect{50, 20, 100, 60}, image.size());
    }
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white)); // inside
    // One point each for the corner, below, left and right of the rectangle, which spans 50 to 150
    // across and 20 to 80 down.
    for (QPoint outside : {QPoint(5, 5), QPoint(100, 90), QPoint(10, 50), QPoint(190, 50)})
        EXPECT_LT(image.pixelColor(outside).red(), 200) << outside.x() << "," << outside.y();
    // Bands do not overlap: every veiled pixel has the same shade.
    EXPECT_EQ(image.pixelColor(5, 5), image.pixelColor(10, 50));

    QImage whole(50, 50, QImage::Format_ARGB32);
    whole.fill(Qt::white);
    {
        QPainter p(&whole);
        PaintCanvasVeil(p, CanvasRect{-10, -10, 100, 100}, whole.size()); // past the canvas
    }
    EXPECT_EQ(whole.pixelColor(25, 25), QColor(Qt::white));
}

TEST(CanvasHandles, OutlineDrawsTheHandlesAPressTests)
{
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        PaintCanvasOutline(p, CanvasRect{20, 10, 150, 100});
    }
    // The inner edges of the top-left and bottom-right squares.
    EXPECT_EQ(image.pixelColor(32, 15), QColor(Qt::white));
    // The bottom-right square starts at 20 + 150 - 12 = 158 and 10 + 100 - 12 = 98, so (158, 104)
    // lies on its left edge.
    EXPECT_EQ(image.pixelColor(158, 104), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(90, 60), QColor(Qt::black));
}

} // namespace
