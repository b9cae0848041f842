// The crop canvas's shared state without a widget: what a press grabs (the
// handles first, inclusive far edges, the earlier handle where they overlap,
// the offset to the grabbed rectangle), the handles and raster of a frame
// laid out 713x402, nothing grabbed outside the manual mode or before a
// frame, the pointer shapes, and the time strip's one marker with the moment
// it chooses.
#include "model/StripTime.h"
#include "tools/crop/CropCanvasState.h"

#include <gtest/gtest.h>

namespace {

// A frame shown at its own size (713x402) with the rectangle at the margins.
CropCanvasState LaidOut(int left, int top, int width, int height)
{
    CropCanvasState state;
    state.LayOut(QSize(713, 402), QSize(713, 402));
    state.Geometry().placeFromFields({QString::number(left), QString::number(713 - left - width),
                                      QString::number(top), QString::number(402 - top - height)});
    return state;
}

TEST(CropCanvasState, APressGrabsTheHandlesFirstThenTheBody)
{
    struct Case {
        QPoint press;
        CanvasGrab grab;
        QPoint offset;
    } cases[] = {
        {{105, 57}, CanvasGrab::TopLeft, {-5, -7}},
        {{494, 56}, CanvasGrab::TopRight, {-6, -6}},
        {{500, 350}, CanvasGrab::BottomRight, {-12, -12}}, // the far corner counts
        {{100, 349}, CanvasGrab::BottomLeft, {0, -11}},
        {{300, 200}, CanvasGrab::Whole, {-200, -150}},
        {{500, 200}, CanvasGrab::Whole, {-400, -150}}, // the right edge counts
        {{501, 200}, CanvasGrab::None, {0, 0}},
        {{600, 10}, CanvasGrab::None, {0, 0}},
    };
    for (const Case &c : cases) {
        CropCanvasState state = LaidOut(100, 50, 400, 300);
        ASSERT_EQ(state.Rectangle(), (CanvasRect{100, 50, 400, 300}));
        const CanvasPress press = state.Press(c.press);
        EXPECT_EQ(press.grab, c.grab) << c.press.x() << "," << c.press.y();
        EXPECT_EQ(state.Grabbed(), c.grab);
        EXPECT_EQ(state.Geometry().mouseOffset(), c.offset) << c.press.x() << "," << c.press.y();
        EXPECT_EQ(state.Geometry().draggingWholeRect(), c.grab == CanvasGrab::Whole);
        state.Release(c.press);
        EXPECT_EQ(state.Grabbed(), CanvasGrab::None);
    }

    // Overlapping handles on a 20x20 rectangle: the earlier one wins.
    CropCanvasState small = LaidOut(100, 50, 20, 20);
    EXPECT_EQ(small.Press({110, 60}).grab, CanvasGrab::TopLeft);
    EXPECT_EQ(small.Geometry().mouseOffset(), QPoint(-10, -10));
    EXPECT_EQ(small.Press({118, 52}).grab, CanvasGrab::TopRight);
    EXPECT_EQ(small.Geometry().mouseOffset(), QPoint(-10, -2));
    // A second press replaces the first grab.
    EXPECT_FALSE(small.Geometry().draggingWholeRect());
}

TEST(CropCanvasState, AFrameLaidOutHasItsHandlesInTheCornersAndItsRaster)
{
    CropCanvasState state;
    state.LayOut(QSize(1920, 1080), QSize(713, 402));
    EXPECT_EQ(state.Rectangle(), (CanvasRect{0, 0, 713, 402}));
    EXPECT_EQ(state.Bounds(), (CanvasRect{0, 0, 713, 402}));
    EXPECT_EQ(state.Handle(CanvasGrab::TopLeft), (CanvasRect{0, 0, 12, 12}));
    EXPECT_EQ(state.Handle(CanvasGrab::TopRight), (CanvasRect{701, 0, 12, 12}));
    EXPECT_EQ(state.Handle(CanvasGrab::BottomLeft), (CanvasRect{0, 390, 12, 12}));
    EXPECT_EQ(state.Handle(CanvasGrab::BottomRight), (CanvasRect{701, 390, 12, 12}));
    EXPECT_NEAR(state.PreviewRatio(), 1920.0 / 1080.0, 1e-9);
    EXPECT_EQ(state.PictureAt(), QPoint(0, 0));

    struct Raster {
        int row;
        std::vector<double> xs, ys;
    } rasters[] = {
        {0, {713.0 / 3, 713.0 / 3 * 2}, {134, 268}},
        {1, {178.25, 356.5, 534.75}, {100.5, 201, 301.5}},
        {-1, {178.25, 356.5, 534.75}, {100.5, 201, 301.5}}, // no row: quarters
    };
    for (const Raster &r : rasters) {
        const QList<QLineF> lines = state.RasterLines(r.row);
        ASSERT_EQ(size_t(lines.size()), r.xs.size() + r.ys.size()) << r.row;
        for (size_t i = 0; i < r.xs.size(); ++i) {
            EXPECT_NEAR(lines[int(i)].x1(), r.xs[i], 1e-3) << r.row;
            EXPECT_DOUBLE_EQ(lines[int(i)].x1(), lines[int(i)].x2());
            EXPECT_DOUBLE_EQ(lines[int(i)].y1(), 0);
            EXPECT_DOUBLE_EQ(lines[int(i)].y2(), 402);
        }
        for (size_t i = 0; i < r.ys.size(); ++i) {
            const QLineF &line = lines[int(r.xs.size() + i)];
            EXPECT_NEAR(line.y1(), r.ys[i], 1e-3) << r.row;
            EXPECT_DOUBLE_EQ(line.x1(), 0);
            EXPECT_DOUBLE_EQ(line.x2(), 713);
        }
    }
    EXPECT_NEAR(state.RasterLines(0)[0].x1(), 237.667, 1e-3);
    EXPECT_NEAR(state.RasterLines(0)[1].x1(), 475.333, 1e-3);
}

TEST(CropCanvasState, NothingIsGrabbedOrDrawnOutsideTheManualModeOrBeforeAFrame)
{
    CropCanvasState none;
    EXPECT_FALSE(none.HasFrame());
    EXPECT_FALSE(none.ShowsOverlay());
    EXPECT_EQ(none.Press({5, 5}).grab, CanvasGrab::None);
    EXPECT_FALSE(none.Drag({50, 50}));
    none.Release({50, 50});
    EXPECT_EQ(none.CursorAt({5, 5}), Qt::ArrowCursor);
    EXPECT_TRUE(none.RasterLines(0).isEmpty());

    CropCanvasState automatic = LaidOut(100, 50, 400, 300);
    automatic.SetManual(false);
    EXPECT_FALSE(automatic.ShowsOverlay());
    EXPECT_EQ(automatic.Press({105, 57}).grab, CanvasGrab::None) << "the hidden handle cannot be grabbed";
    EXPECT_FALSE(automatic.Drag({150, 80}));
    EXPECT_EQ(automatic.Rectangle(), (CanvasRect{100, 50, 400, 300}));
    EXPECT_EQ(automatic.CursorAt({300, 200}), Qt::ArrowCursor);

    CropCanvasState manual = LaidOut(100, 50, 400, 300);
    EXPECT_TRUE(manual.ShowsOverlay());
    manual.SetResizing(true);
    EXPECT_FALSE(manual.ShowsOverlay()) << "only the picture while the window is resized";
    manual.SetResizing(false);
    EXPECT_EQ(manual.CursorAt({105, 57}), Qt::PointingHandCursor);
    EXPECT_EQ(manual.CursorAt({300, 200}), Qt::OpenHandCursor);
    EXPECT_EQ(manual.CursorAt({600, 10}), Qt::ArrowCursor);

    // A press outside and a drag: no margins to write.
    EXPECT_EQ(manual.Press({600, 10}).grab, CanvasGrab::None);
    EXPECT_FALSE(manual.Drag({650, 20}));
    EXPECT_EQ(manual.Rectangle(), (CanvasRect{100, 50, 400, 300}));
    manual.Release({650, 20});
    // A grabbed corner that moves gives them.
    EXPECT_EQ(manual.Press({105, 57}).grab, CanvasGrab::TopLeft);
    const std::optional<CropMargins> moved = manual.Drag({125, 67});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->left, 120);
    EXPECT_EQ(moved->top, 60);

    manual.Clear();
    EXPECT_FALSE(manual.HasFrame());
    EXPECT_EQ(manual.Press({105, 57}).grab, CanvasGrab::None);
}

TEST(CropCanvasState, TheStripHasOneMarkerThatChoosesTheMoment)
{
    CropCanvasState state;
    state.InitialiseStrip(698);
    EXPECT_EQ(state.StripWidth(), 693);
    EXPECT_EQ(state.StripStart(), 0);
    EXPECT_EQ(state.StripStop(), 693);

    struct Press {
        double x;
        bool drags;
    } presses[] = {{-1, false}, {0, true}, {5, true}, {6, false}, {300, false}};
    for (const Press &p : presses) {
        state.StripRelease();
        EXPECT_EQ(state.StripPress(p.x), p.drags) << p.x;
        EXPECT_EQ(state.OverMarker(p.x), p.drags) << p.x;
    }
    // Without a drag the marker stays; with one it follows within 0 and 693.
    state.StripRelease();
    state.StripPress(300);
    state.StripDrag(250);
    EXPECT_EQ(state.StripStart(), 0);
    state.StripPress(2);
    state.StripDrag(350);
    EXPECT_EQ(state.StripStart(), 350);
    state.StripDrag(-20);
    EXPECT_EQ(state.StripStart(), 0);
    state.StripDrag(900);
    EXPECT_EQ(state.StripStart(), 693);
    state.StripRelease();
    EXPECT_FALSE(state.DraggingMarker());
    state.StripDrag(100);
    EXPECT_EQ(state.StripStart(), 693);
    state.InitialiseStrip(698);
    EXPECT_EQ(state.StripStart(), 0);

    // The moment: the marker over 700 of the whole seconds of the duration.
    EXPECT_DOUBLE_EQ(StripMarkerSeconds(QStringLiteral("00:01:40.5"), 350), 50);
    EXPECT_DOUBLE_EQ(StripMarkerSeconds(QStringLiteral("00:01:40"), 693), 99);
    EXPECT_DOUBLE_EQ(StripMarkerSeconds(QStringLiteral("00:01:40"), 0), 0);
    EXPECT_DOUBLE_EQ(StripMarkerSeconds(QString(), 350), 0);
}

} // namespace
