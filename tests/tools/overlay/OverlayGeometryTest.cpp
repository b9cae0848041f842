// The overlay editor's geometry without a window: the handles, presses,
// guide lines and raster of the display; a new picture's place (with the
// oversize halving) and a stored overlay's; the frame values and offsets of
// a display rectangle; one drag step per grab; the layout of a resized
// window; the output size; whole-number offsets; the file kinds.
#include "model/OverlayPlacement.h"
#include "tools/overlay/OverlayGeometry.h"

#include <gtest/gtest.h>

namespace {

// Checks the overlay editor's arithmetic against fixed numbers, with no window open. Hit tests and
// drags work on display rectangles alone, while an OverlayGeometry built from a frame size and two
// display sizes converts between display and frame pixels. Rows 0 to 4 stand for top left, top
// right, middle, bottom left and bottom right, and guide lines, offsets and expressions have to
// agree on that order. Text only makes a rectangle readable in a failure message.
std::string Text(const CanvasRect &r)
{
    return QStringLiteral("(%1,%2,%3,%4)").arg(r.left).arg(r.top).arg(r.width).arg(r.height).toStdString();
}

} // namespace

TEST(OverlayGeometry, HandlesPressesGuideAndRasterOfTheDisplay)
{
    const CanvasRect r{100, 200, 300, 150};
    // The 12 pixel squares lie inside the corners: the right ones start at 100 + 300 - 12 = 388,
    // the bottom ones at 200 + 150 - 12 = 338.
    EXPECT_EQ(CanvasHandleSquare(r, CanvasGrab::TopLeft), (CanvasRect{100, 200, 12, 12}));
    EXPECT_EQ(CanvasHandleSquare(r, CanvasGrab::TopRight), (CanvasRect{388, 200, 12, 12}));
    EXPECT_EQ(CanvasHandleSquare(r, CanvasGrab::BottomRight), (CanvasRect{388, 338, 12, 12}));
    EXPECT_EQ(CanvasHandleSquare(r, CanvasGrab::BottomLeft), (CanvasRect{100, 338, 12, 12}));

    const CanvasPress body = CanvasHitTest(r, QPoint(150, 250));
    EXPECT_EQ(body.grab, CanvasGrab::Whole);
    // The offset is the rectangle's corner minus the press, 100 - 150 and 200 - 250, which lets a
    // drag keep the grabbed spot under the pointer.
    EXPECT_EQ(body.offset, QPoint(-50, -50));
    const CanvasPress outside = CanvasHitTest(r, QPoint(401, 350));
    EXPECT_EQ(outside.grab, CanvasGrab::None);
    EXPECT_EQ(outside.offset, QPoint(0, 0));
    // The right and bottom edges belong to the rectangle: x = 400 still hits, x = 401 above does
    // not.
    EXPECT_EQ(CanvasHitTest(r, QPoint(400, 350)).grab, CanvasGrab::BottomRight); // edges count

    const QSizeF bounds(713, 590);
    struct Guide {
        int row;
        QLineF line;
    };
    // Each line runs from the canvas's reference point to the same point of the rectangle; for the
    // middle that is (356.5, 295) to (100 + 150, 200 + 75).
    const Guide guides[] = {
        {0, QLineF(0, 0, 100, 200)},     {1, QLineF(713, 0, 400, 200)},     {2, QLineF(356.5, 295, 250, 275)},
        {3, QLineF(0, 590, 100, 350)},   {4, QLineF(713, 590, 400, 350)},
    };
    for (const Guide &g : guides)
        EXPECT_EQ(OverlayGeometry::GuideLine(g.row, r, bounds), g.line) << "row " << g.row;
    EXPECT_FALSE(OverlayGeometry::GuideLine(-1, r, bounds));

    // The vertical lines come first, then the horizontal ones: thirds give two of each, quarters
    // three of each, so index 4 below is the middle horizontal line at 590 / 2.
    const QList<QLineF> thirds = CanvasRasterLines(QSizeF(713, 590), CanvasRasterDivisions(0));
    ASSERT_EQ(thirds.size(), 4);
    EXPECT_NEAR(thirds[0].x1(), 237.67, 0.01);
    EXPECT_NEAR(thirds[1].x1(), 475.33, 0.01);
    EXPECT_NEAR(thirds[2].y1(), 196.67, 0.01);
    EXPECT_NEAR(thirds[3].y1(), 393.33, 0.01);
    const QList<QLineF> quarters = CanvasRasterLines(QSizeF(713, 590), CanvasRasterDivisions(1));
    ASSERT_EQ(quarters.size(), 6);
    EXPECT_DOUBLE_EQ(quarters[0].x1(), 178.25);
    EXPECT_DOUBLE_EQ(quarters[2].x1(), 534.75);
    EXPECT_DOUBLE_EQ(quarters[4].y1(), 295);
}

TEST(OverlayGeometry, ANewPictureIsCentredAtItsOwnSizeOrHalvedWhenOversize)
{
    // 1920x1080 shown 960x540 on a canvas of the same size.
    const OverlayGeometry g(QSize(1920, 1080), QSize(960, 540), QSize(960, 540));
    struct Case {
        QSize picture;
        bool movie;
        CanvasRect rect;
        bool oversize;
    };
    // The factor is 2, so 400x200 shows as 200x100 at ((960 - 200) / 2, (540 - 100) / 2). Reaching
    // the frame's width or height already counts as oversize, and the picture then gets half the
    // canvas on that side: 1920x500 becomes 480 wide and 480 * 500 / 1920 = 125 high. Halves are
    // cut, not rounded: its top is 207.5, stored as 207, and 1919x1079 becomes 959x539.
    const Case cases[] = {
        {{400, 200}, false, {380, 220, 200, 100}, false},
        {{3840, 2160}, false, {240, 135, 480, 270}, true},
        {{1920, 500}, false, {240, 207, 480, 125}, true}, // as wide as the frame: half its width
        {{1000, 1080}, false, {355, 135, 250, 270}, true}, // as high: half its height
        {{1919, 1079}, false, {0, 0, 959, 539}, false},
        {{202, 100}, false, {429, 245, 101, 50}, false},
    };
    for (const Case &c : cases) {
        const OverlayGeometry::NewPlacement placed = g.PlaceNew(c.picture, c.movie);
        EXPECT_EQ(placed.rect, c.rect) << c.picture.width() << "x" << c.picture.height() << " " << Text(placed.rect);
        EXPECT_EQ(placed.oversize, c.oversize) << c.picture.width() << "x" << c.picture.height();
    }
    // Written back in frame pixels.
    const OverlayFrameValues v = g.ValuesOf({380, 220, 200, 100}, 0);
    EXPECT_EQ(v, (OverlayFrameValues{760, 440, 400, 200, 760, 440}));

    // A movie's frame: whole pixels at once, the height from the cut width.
    const OverlayGeometry third(QSize(1920, 1080), QSize(640, 360), QSize(640, 360));
    // 500 / 3 is cut to 166. A movie's height follows from that cut width, 166 * 2 = 332, while a
    // still picture's comes from its own height, 1000 / 3 = 333.
    EXPECT_EQ(third.PlaceNew(QSize(500, 1000), true).rect.width, 166);
    EXPECT_EQ(third.PlaceNew(QSize(500, 1000), true).rect.height, 332);
    EXPECT_EQ(third.PlaceNew(QSize(500, 1000), false).rect.height, 333);
    // Nothing is placed without a frame, and no size is 0.
    EXPECT_EQ(OverlayGeometry().PlaceNew(QSize(10, 10), false).rect, CanvasRect{});
    // Half a pixel would be cut to 0, so the size is held at 1 or more.
    EXPECT_EQ(g.PlaceNew(QSize(1, 1), false).rect.width, 1);
}

TEST(OverlayGeometry, TheWorkedExampleBothWays)
{
    // 1920x1080 shown 713x402; a rectangle at (100, 50) of 200x100.
    const OverlayGeometry g(QSize(1920, 1080), QSize(713, 402), QSize(713, 402));
    const CanvasRect rect{100, 50, 200, 100};
    struct Case {
        int row;
        int offsetX;
        int offsetY;
    };
    // The factors are 1920 / 713 = 2.693 and 1080 / 402 = 2.687, so left 100 becomes 269 and width
    // 200 becomes 539. From the right edge the offset is 1920 - 269 - 539 = 1112; for the middle
    // it runs between the centres, 960 - 269.28 - 269.28 = 421.43, kept as 421.
    const Case cases[] = {{0, 269, 134}, {1, 1112, 134}, {2, 421, 271}, {3, 269, 677}, {4, 1112, 677}};
    for (const Case &c : cases) {
        const OverlayFrameValues v = g.ValuesOf(rect, c.row);
        EXPECT_EQ(v.left, 269);
        EXPECT_EQ(v.top, 134);
        EXPECT_EQ(v.width, 539);
        EXPECT_EQ(v.height, 269);
        EXPECT_EQ(v.offsetX, c.offsetX) << "row " << c.row;
        EXPECT_EQ(v.offsetY, c.offsetY) << "row " << c.row;
        // The stored values shown again: the same rectangle, not one pixel
        // up and left of it, whatever the reference point.
        const CanvasRect shown = g.PlaceStored(c.row, QSize(539, 269), c.offsetX, c.offsetY);
        EXPECT_EQ(shown, rect) << "row " << c.row << " " << Text(shown);
        // In frame pixels the place is the conversion's.
        const OverlayFrameValues stored = g.StoredValues(c.row, QSize(539, 269), c.offsetX, c.offsetY);
        // Offsets are whole numbers, so a pixel of slack is needed: in row 2 the left edge comes
        // back as 960 - 269.5 - 421 = 269.5.
        EXPECT_NEAR(stored.left, 269, 1) << "row " << c.row;
        EXPECT_NEAR(stored.top, 134, 1) << "row " << c.row;
    }
    // A typed offset at factor 2 moves the display by half of it.
    const OverlayGeometry half(QSize(1280, 720), QSize(640, 360), QSize(640, 360));
    EXPECT_EQ(half.PlaceStored(0, QSize(100, 50), 100, 40).left, 50);
    // A negative offset is kept, so a stored overlay may start outside the canvas.
    EXPECT_EQ(half.PlaceStored(0, QSize(100, 50), -40, 40).left, -20);
    // From the right or bottom edge a larger offset moves the overlay inwards: 640 less half the
    // width of 100 and half the offset of 100.
    EXPECT_EQ(half.PlaceStored(1, QSize(100, 50), 100, 40).left, 640 - 50 - 50);
    EXPECT_EQ(half.PlaceStored(4, QSize(100, 50), 100, 40).top, 360 - 25 - 20);
    // The top is (720 - 50) / 2 / 2 = 167.5 and rounds up to 168, unlike a new picture's place,
    // where the half is cut.
    EXPECT_EQ(half.PlaceStored(2, QSize(100, 50), 0, 0), (CanvasRect{295, 168, 50, 25}));
}

TEST(OverlayGeometry, TheRulesGiveTheConversionsExpressions)
{
    const QString x = QStringLiteral("12");
    // The offset is subtracted for the right, bottom and middle points, so a positive one moves a
    // middle overlay left and up.
    const char *expected[] = {"x=12:y=12", "x=main_w-overlay_w-12:y=12", "x=main_w/2-overlay_w/2-12:y=main_h/2-overlay_h/2-12",
                              "x=12:y=main_h-overlay_h-12", "x=main_w-overlay_w-12:y=main_h-overlay_h-12"};
    for (int row = 0; row < OverlayPointCount; ++row) {
        const OverlayPointRule rule = *OverlayPointRuleOf(row);
        const QString text = QStringLiteral("x=") + OverlayAxisExpression(rule.x, QStringLiteral("main_w"), QStringLiteral("overlay_w"), x)
                             + QStringLiteral(":y=")
                             + OverlayAxisExpression(rule.y, QStringLiteral("main_h"), QStringLiteral("overlay_h"), x);
        EXPECT_EQ(text, QLatin1String(expected[row]));
        // Edge and offset are each other's inverse.
        EXPECT_DOUBLE_EQ(rule.x.Offset(1920, 300, rule.x.Edge(1920, 300, 37)), 37);
    }
    EXPECT_FALSE(OverlayPointRuleOf(5));
}

TEST(OverlayGeometry, ADragStepIsOneGesture)
{
    const QSize bounds(713, 402);
    const CanvasRect r{100, 50, 200, 100};
    struct Case {
        const char *what;
        CanvasGrab grab;
        QPoint pressAt;
        QPoint pointer;
        CanvasRect expected;
    };
    // A corner drag moves two edges and leaves the opposite corner fixed. The distance between
    // press and corner is kept: bottom-left pressed at x = 105 and moved to 90 goes from 100 to
    // 85, and the width grows to 215. Moved edges stop at the canvas, and a drag past the opposite
    // corner stops at 12x12, hence 300 - 12 = 288 and 150 - 12 = 138. Moving the whole rectangle
    // keeps its size and stops at 713 - 200 = 513 and 402 - 100 = 302.
    const Case cases[] = {
        {"top-left held at 0", CanvasGrab::TopLeft, {105, 55}, {-40, -30}, {0, 0, 300, 150}},
        {"bottom-right held at the canvas", CanvasGrab::BottomRight, {295, 145}, {900, 900}, {100, 50, 613, 352}},
        {"bottom-left below the canvas", CanvasGrab::BottomLeft, {105, 145}, {90, 800}, {85, 50, 215, 352}},
        {"top-right up and right", CanvasGrab::TopRight, {295, 55}, {350, 20}, {100, 15, 255, 135}},
        {"crossing gives 12x12", CanvasGrab::TopLeft, {105, 55}, {600, 400}, {288, 138, 12, 12}},
        {"crossing from below", CanvasGrab::BottomRight, {295, 145}, {0, 0}, {100, 50, 12, 12}},
        {"moved inside", CanvasGrab::Whole, {150, 80}, {250, 180}, {200, 150, 200, 100}},
        {"moved past the right and bottom", CanvasGrab::Whole, {150, 80}, {9000, 9000}, {513, 302, 200, 100}},
        {"moved past the left and top", CanvasGrab::Whole, {150, 80}, {-500, -500}, {0, 0, 200, 100}},
        {"a press outside grabs nothing", CanvasGrab::None, {600, 300}, {10, 10}, r},
    };
    for (const Case &c : cases) {
        const CanvasPress press = CanvasHitTest(r, c.pressAt);
        // Makes sure that the press really hits the part the case is about before the drag is
        // judged.
        ASSERT_EQ(press.grab, c.grab) << c.what;
        const CanvasRect got = OverlayGeometry::Dragged(r, press, c.pointer, bounds);
        EXPECT_EQ(got, c.expected) << c.what << " " << Text(got);
    }
    // A rectangle larger than the canvas keeps its right and bottom edges on it.
    const CanvasRect big{0, 0, 800, 500};
    const CanvasRect moved = OverlayGeometry::Dragged(big, CanvasHitTest(big, QPoint(400, 250)), QPoint(300, 200), bounds);
    // The pointer moved by (-100, -50), but the place is set by the far edges: 713 - 800 = -87 and
    // 402 - 500 = -98.
    EXPECT_EQ(moved, (CanvasRect{-87, -98, 800, 500}));
}

TEST(OverlayGeometry, TheDisplayOfAResizedWindow)
{
    // 713 * 1080 / 1920 = 401.06; the live display may have this odd height, while a grabbed
    // frame's is raised to 402.
    EXPECT_EQ(OverlayGeometry::LiveDisplayHeightFor(QSize(1920, 1080), 713), 401);
    EXPECT_EQ(OverlayGeometry::CentredTop(720, 401), 159);
    EXPECT_EQ(OverlayGeometry::TimelineLeft(713), 6);
    EXPECT_EQ(OverlayGeometry::TimelineLeft(600), -50);
    // The results fit half of the width less 700, cut towards zero: -99 / 2 gives -49, not -50.
    EXPECT_EQ(OverlayGeometry::TimelineLeft(601), -49);
    // The display of a grabbed frame has an even height.
    EXPECT_EQ(OverlayGeometry::DisplayHeightFor(QSize(1920, 1080), 713), 402);
    // 534.75 goes up to 536, not to the nearer even 534.
    EXPECT_EQ(OverlayGeometry::DisplayHeightFor(QSize(320, 240), 713), 536);
    // An empty frame size still gives a usable height, 2 here and 1 for the live display.
    EXPECT_EQ(OverlayGeometry::DisplayHeightFor(QSize(), 713), 2);
    EXPECT_EQ(OverlayGeometry::LiveDisplayHeightFor(QSize(0, 0), 713), 1);
    // The canvas in the window: as wide as the window allows, centred in its height...
    EXPECT_EQ(OverlayGeometry::DisplayRectFor(QSize(1920, 1080), QSize(954, 700), false), QRect(8, 149, 713, 402));
    // The last argument selects the live height, so the top is (720 - 401) / 2 = 159.
    EXPECT_EQ(OverlayGeometry::DisplayRectFor(QSize(1920, 1080), QSize(954, 720), true), QRect(8, 159, 713, 401));
    // ...but a tall frame is shown whole above the timeline.
    EXPECT_EQ(OverlayGeometry::DisplayRectFor(QSize(1080, 1920), QSize(954, 700), false), QRect(198, 55, 332, 590));
}

TEST(OverlayGeometry, OutputSizeAndWholeNumbers)
{
    const QSize own(400, 200);
    EXPECT_EQ(OverlayOutputSize(own, false, false, QStringLiteral("100"), QStringLiteral("80")), own);
    EXPECT_EQ(OverlayOutputSize(own, true, false, QStringLiteral("100"), QStringLiteral("80")), QSize(100, 80));
    // With the second flag the height follows the picture's shape, 100 * 200 / 400 = 50, and the
    // typed 80 is ignored.
    EXPECT_EQ(OverlayOutputSize(own, true, true, QStringLiteral("100"), QStringLiteral("80")), QSize(100, 50));
    // A typed size of 0, like an empty one, falls back to the picture's own size.
    EXPECT_EQ(OverlayOutputSize(own, true, false, QStringLiteral("0"), QStringLiteral("80")), own);
    EXPECT_EQ(OverlayOutputSize(own, true, false, QString(), QString()), own);
    EXPECT_EQ(OverlayOutputSize(QSize(0, 0), false, false, {}, {}), QSize(1, 1));

    EXPECT_EQ(OverlayWholeNumber(QStringLiteral("100")), 100);
    EXPECT_EQ(OverlayWholeNumber(QStringLiteral("-40")), -40);
    EXPECT_EQ(OverlayWholeNumber(QStringLiteral(" 7 ")), 7);
    // The text is taken whole or not at all: "10a" and "10:enable=0" are not cut to 10, and the
    // last entry is too large for a 32-bit int.
    for (const char *bad : {"", "-", "12.6", "10a", "1:2", "5;", "x", "10:enable=0", "1e3", "99999999999"})
        EXPECT_FALSE(OverlayWholeNumber(QLatin1String(bad))) << bad;
}

TEST(OverlayGeometry, FileKindsByTheWholeExtension)
{
    struct Case {
        const char *name;
        OverlayFileKind kind;
    };
    // Case is ignored and only what follows the last dot of the file name counts, so a dot in a
    // folder name gives no kind. "peg", "m" and "ov" are pieces of real extensions, which a plain
    // text search in a list of extensions would accept.
    const Case cases[] = {
        {"logo.png", OverlayFileKind::Image},   {"LOGO.PNG", OverlayFileKind::Image},
        {"a.jpg", OverlayFileKind::Image},      {"a.jpeg", OverlayFileKind::Image},
        {"my.logo.png", OverlayFileKind::Image}, {"clip.mp4", OverlayFileKind::Movie},
        {"clip.MOV", OverlayFileKind::Movie},   {"clip.mov", OverlayFileKind::Movie},
        {"anim.gif", OverlayFileKind::Movie},   {"x.peg", OverlayFileKind::None},
        {"x.m", OverlayFileKind::None},         {"x.ov", OverlayFileKind::None},
        {"noextension", OverlayFileKind::None}, {"trailingdot.", OverlayFileKind::None},
        {"x.txt", OverlayFileKind::None},       {"/folder.png/file", OverlayFileKind::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OverlayFileKindOf(QLatin1String(c.name)), c.kind) << c.name;
    EXPECT_EQ(OverlayFileKindOfExtension(QStringLiteral("peg")), OverlayFileKind::None);
    EXPECT_EQ(OverlayFileKindOfExtension(QString()), OverlayFileKind::None);
    const QString filter = OverlayFileDialogFilter();
    EXPECT_TRUE(filter.startsWith(QStringLiteral("image/png (")));
    // The search is case-sensitive, so this shows that the filter lists upper-case patterns as
    // well as lower-case ones.
    for (const char *e : {"*.bmp", "*.PNG", "*.jpeg", "*.vob", "*.GIF"})
        EXPECT_TRUE(filter.contains(QLatin1String(e))) << e;
}
