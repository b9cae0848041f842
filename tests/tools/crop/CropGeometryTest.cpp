// The crop window's geometry without a window: the aspect presets on a
// 1920x1080 frame (exact double arithmetic, plain rows that do not fit
// falling back to their "Max" form, never a negative margin), dragging a
// corner or the whole rectangle on a 960x540 frame shown 640x360 (held in
// the picture, corners stopped at the opposite corner, nothing written when
// nothing was grabbed or moved), typed edges and the margin rule every crop
// field stores by, the fit of a frame into the canvas and the size label.
#include "tools/crop/CropGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const CropFieldTexts &t, std::ostream *os)
{
    *os << "L " << t.left.toStdString() << " R " << t.right.toStdString() << " T " << t.top.toStdString() << " B "
        << t.bottom.toStdString();
}

void PrintTo(const CropMargins &m, std::ostream *os)
{
    *os << "L " << m.left << " R " << m.right << " T " << m.top << " B " << m.bottom;
}

namespace {

const QSize HD(1920, 1080);

int Row(const char *caption)
{
    return int(CropGeometry::presetCaptions().indexOf(QLatin1String(caption)));
}

CropFieldTexts Texts(const char *left, const char *right, const char *top, const char *bottom)
{
    return {QLatin1String(left), QLatin1String(right), QLatin1String(top), QLatin1String(bottom)};
}

TEST(CropPresets, ThePopupHasThePromptAndElevenPairs)
{
    const QStringList rows = CropGeometry::presetCaptions();
    ASSERT_EQ(rows.size(), 23);
    EXPECT_EQ(rows.first(), QStringLiteral("Choose Aspect Ratio..."));
    EXPECT_EQ(rows.at(1), QStringLiteral("1:1"));
    EXPECT_EQ(rows.at(2), QStringLiteral("1:1 Max"));
    EXPECT_EQ(rows.at(21), QStringLiteral("21:9"));
    EXPECT_EQ(rows.at(22), QStringLiteral("21:9 Max"));
}

TEST(CropPresets, EachRowGivesTheMarginsOfItsRatio)
{
    const CropFieldTexts zero = Texts("0", "0", "0", "0");
    const struct
    {
        const char *row;
        CropFieldTexts current;
        CropFieldTexts expected;
    } cases[] = {
        // Plain rows keep the width and the top edge.
        {"16:9", zero, Texts("0", "0", "0", "0")},
        {"2.35:1", zero, Texts("0", "0", "0", "263")},
        {"2.20:1", zero, Texts("0", "0", "0", "208")},
        {"2.40:1", zero, Texts("0", "0", "0", "280")},
        {"1.85:1", zero, Texts("0", "0", "0", "43")},
        {"21:9", zero, Texts("0", "0", "0", "258")},
        // Moved up against the bottom when the height does not fit below.
        {"2.35:1", Texts("0", "0", "300", "0"), Texts("0", "0", "263", "0")},
        {"16:9", Texts("0", "0", "100", "0"), Texts("0", "0", "0", "0")},
        // A typed fraction is used as it stands.
        {"2.35:1", Texts("0", "0", "131.5", "0"), Texts("0", "0", "131.5", "131.5")},
        {"3:2", Texts("320", "320", "0", "0"), Texts("320", "320", "0", "227")},
        // 1760 / 2.2 is 799.999..., not 800.
        {"2.20:1", Texts("80", "80", "0", "0"), Texts("80", "80", "0", "281")},
        {"1:1", Texts("420", "420", "0", "0"), Texts("420", "420", "0", "0")},
        // Max rows: the largest centred rectangle on one full side.
        {"2.35:1 Max", zero, Texts("0", "0", "131.5", "131.5")},
        {"1.85:1 Max", zero, Texts("0", "0", "21.5", "21.5")},
        {"2.20:1 Max", zero, Texts("0", "0", "104", "104")},
        {"2.40:1 Max", zero, Texts("0", "0", "140", "140")},
        {"21:9 Max", zero, Texts("0", "0", "129", "129")},
        {"16:9 Max", zero, Texts("0", "0", "0", "0")},
        {"1:1 Max", zero, Texts("420", "420", "0", "0")},
        {"3:2 Max", zero, Texts("150", "150", "0", "0")},
        {"4:3 Max", zero, Texts("240", "240", "0", "0")},
        {"4:5 Max", zero, Texts("528", "528", "0", "0")},
        {"9:16 Max", zero, Texts("656.5", "656.5", "0", "0")},
        // Too tall for the frame: the Max form, never a negative top.
        {"9:16", zero, Texts("656.5", "656.5", "0", "0")},
        {"9:16", Texts("656.5", "656.5", "0", "0"), Texts("656.5", "656.5", "0", "1")},
        {"4:5", zero, Texts("528", "528", "0", "0")},
        {"4:3", zero, Texts("240", "240", "0", "0")},
        {"3:2", zero, Texts("150", "150", "0", "0")},
        {"1:1", zero, Texts("420", "420", "0", "0")},
        // Margins that leave no width give the Max form too.
        {"16:9", Texts("1000", "1000", "0", "0"), Texts("0", "0", "0", "0")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_GT(Row(c.row), 0);
        const auto texts = CropGeometry::preset(Row(c.row), HD, c.current);
        ASSERT_TRUE(texts);
        EXPECT_EQ(*texts, c.expected);
    }
}

TEST(CropPresets, NoRowGivesANegativeMarginOnAnyFrame)
{
    const QSize frames[] = {HD, QSize(1080, 1920), QSize(2560, 1080), QSize(720, 576), QSize(100, 100)};
    for (const QSize frame : frames) {
        for (int row = 1; row < 23; ++row) {
            for (const CropFieldTexts &current : {Texts("0", "0", "0", "0"), Texts("50", "10", "30", "0")}) {
                const auto texts = CropGeometry::preset(row, frame, current);
                ASSERT_TRUE(texts) << row;
                for (const QString &t : {texts->left, texts->right, texts->top, texts->bottom}) {
                    const CropMarginValue v = CropMarginFromText(t);
                    EXPECT_TRUE(v.Valid()) << row << " on " << frame.width() << "x" << frame.height() << ": "
                                           << t.toStdString();
                }
                // Something of the frame is left in both directions.
                const CropMargins m {CropMarginFromText(texts->left).value, CropMarginFromText(texts->right).value,
                    CropMarginFromText(texts->top).value, CropMarginFromText(texts->bottom).value};
                EXPECT_TRUE(CropMarginsProblem(m, frame).isEmpty()) << row;
            }
        }
    }
    // "1:1 Max" on a portrait frame spans its width instead.
    EXPECT_EQ(CropGeometry::preset(Row("1:1 Max"), QSize(1080, 1920), Texts("0", "0", "0", "0")),
        Texts("0", "0", "420", "420"));
    // The prompt row, a row out of range and no frame apply nothing.
    for (const int row : {0, -1, 23})
        EXPECT_FALSE(CropGeometry::preset(row, HD, Texts("0", "0", "0", "0"))) << row;
    EXPECT_FALSE(CropGeometry::preset(1, QSize(), Texts("0", "0", "0", "0")));
}

// 960x540 shown at 640x360: both scales 1.5; the rectangle starts over the
// whole picture.
CropGeometry Shown()
{
    return CropGeometry(QSize(960, 540), QSize(640, 360));
}

TEST(CropDrag, ACornerOrTheWholeRectangleFollowsThePointerInsideThePicture)
{
    const struct
    {
        const char *what;
        CropFieldTexts start; // the fields before the press
        QPoint press, to;
        CanvasGrab grab;
        CanvasRect rect;
        CropMargins fields;
    } cases[] = {
        {"top-left in", Texts("0", "0", "0", "0"), {5, 5}, {105, 55}, CanvasGrab::TopLeft, {100, 50, 540, 310},
            {150, 0, 75, 0}},
        {"top-left past the picture", Texts("0", "0", "0", "0"), {5, 5}, {-20, -30}, CanvasGrab::TopLeft,
            {0, 0, 640, 360}, {0, 0, 0, 0}},
        // The handle's left is held at 628, the rectangle's right at 640.
        {"bottom-right held", Texts("0", "0", "0", "0"), {630, 350}, {700, 302}, CanvasGrab::BottomRight,
            {0, 0, 640, 312}, {0, 0, 0, 72}},
        {"bottom-left held", Texts("0", "0", "0", "0"), {3, 350}, {43, 400}, CanvasGrab::BottomLeft,
            {40, 0, 600, 360}, {60, 0, 0, 0}},
        // The whole rectangle (from 100,50 to 540,310) keeps its 440x260
        // and is held flush.
        {"whole held", Texts("150", "150", "75", "75"), {300, 200}, {450, 300}, CanvasGrab::Whole,
            {200, 100, 440, 260}, {300, 0, 150, 0}},
        // Crossing corners: the top-left stops at the bottom-right handle,
        // one handle wide; no negative margin.
        {"corners crossing", Texts("0", "0", "0", "0"), {5, 5}, {655, 101}, CanvasGrab::TopLeft,
            {628, 96, 12, 264}, {942, 0, 144, 0}},
        {"bottom-right crossing", Texts("0", "0", "0", "0"), {635, 355}, {-50, -70}, CanvasGrab::BottomRight,
            {0, 0, 12, 12}, {0, 942, 0, 522}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CropGeometry g = Shown();
        g.placeFromFields(c.start);
        const CanvasRect before = g.rect();
        EXPECT_EQ(g.press(c.press).grab, c.grab);
        const auto written = g.dragStep(c.to);
        EXPECT_EQ(g.rect(), c.rect) << g.rect().left << "," << g.rect().top << " " << g.rect().width << "x"
                                    << g.rect().height;
        // Held where it was: nothing moved, nothing is written.
        if (c.rect == before) {
            EXPECT_FALSE(written);
        } else {
            ASSERT_TRUE(written);
            EXPECT_EQ(*written, c.fields);
        }
        EXPECT_EQ(g.fieldsFromRect(), c.fields);
        EXPECT_EQ(g.mousePosition(), c.to);
        g.release(c.to);
        EXPECT_EQ(g.grabbed(), CanvasGrab::None);
    }
}

TEST(CropDrag, NothingIsWrittenUnlessARectangleWasGrabbedAndMoved)
{
    // 1920x1080 at 640x360: a typed left of 100 lies at 33 on the canvas,
    // which would read back as 99.
    CropGeometry g(HD, QSize(640, 360));
    ASSERT_TRUE(g.typedEdge(CropEdge::Left, QStringLiteral("100")));
    ASSERT_TRUE(g.typedEdge(CropEdge::Right, QStringLiteral("300")));
    EXPECT_EQ(g.rect().left, 33);
    // A press beside the rectangle grabs nothing; the drag writes nothing.
    EXPECT_EQ(g.press({10, 100}).grab, CanvasGrab::None);
    EXPECT_FALSE(g.dragStep({60, 120}));
    EXPECT_FALSE(g.dragStep({200, 200}));
    EXPECT_EQ(g.margins(), (CropMargins {100, 300, 0, 0}));
    g.release({200, 200});
    // A grab that does not move writes nothing either.
    EXPECT_EQ(g.press({200, 100}).grab, CanvasGrab::Whole);
    EXPECT_FALSE(g.dragStep({200, 100}));
    // Dragging the bottom-right corner leaves the typed left as typed.
    EXPECT_EQ(g.press({g.rect().right() - 3, 357}).grab, CanvasGrab::BottomRight);
    const auto written = g.dragStep({g.rect().right() - 3, 300});
    ASSERT_TRUE(written);
    EXPECT_EQ(written->left, 100);
    EXPECT_EQ(written->right, 300);
    EXPECT_EQ(written->bottom, 171); // (360 - 303) x 3
    // Without a frame nothing is grabbed or written.
    CropGeometry none;
    EXPECT_EQ(none.press({5, 5}).grab, CanvasGrab::None);
    EXPECT_FALSE(none.dragStep({50, 50}));
    EXPECT_FALSE(none.typedEdge(CropEdge::Top, QStringLiteral("10")));
}

TEST(CropTypedEdges, OnlyTheTypedEdgeMovesToTheRoundedDistance)
{
    const struct
    {
        const char *what;
        QSize shown;
        CropEdge edge;
        const char *text;
        CanvasRect rect;
    } cases[] = {
        {"left 100", {640, 360}, CropEdge::Left, "100", {67, 0, 573, 360}},
        // The right handle's left at 640 - 67 - 12 = 561.
        {"right 100", {640, 360}, CropEdge::Right, "100", {0, 0, 573, 360}},
        {"bottom 30", {640, 360}, CropEdge::Bottom, "30", {0, 0, 640, 340}},
        // Only the top edge moves: the bottom stays where its margin puts it.
        {"top 60", {640, 360}, CropEdge::Top, "60", {0, 40, 640, 320}},
        // The fraction is kept until the one rounding.
        {"left 14.9", {640, 360}, CropEdge::Left, "14.9", {10, 0, 630, 360}},
        {"left 14", {640, 360}, CropEdge::Left, "14", {9, 0, 631, 360}},
        // Each axis has its own scale (1.5 and 1.125).
        {"left on 640x480", {640, 480}, CropEdge::Left, "60", {40, 0, 600, 480}},
        {"top on 640x480", {640, 480}, CropEdge::Top, "60", {0, 53, 640, 427}},
        // Just short of the opposite edge: held one handle from it.
        {"left near the right", {640, 360}, CropEdge::Left, "955", {628, 0, 12, 360}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CropGeometry g(QSize(960, 540), c.shown);
        EXPECT_TRUE(g.typedEdge(c.edge, QLatin1String(c.text)));
        EXPECT_EQ(g.rect(), c.rect) << g.rect().left << "," << g.rect().top << " " << g.rect().width << "x"
                                    << g.rect().height;
        EXPECT_EQ(g.handle(CanvasGrab::TopRight).left, g.rect().right() - 12);
    }
    // A text that is no margin moves nothing and ends no drag.
    CropGeometry g = Shown();
    const CanvasRect before = g.rect();
    for (const char *text : {"", "abc", "-2.9", "1e3", "959", "2000"})
        EXPECT_FALSE(g.typedEdge(CropEdge::Left, QLatin1String(text))) << text;
    EXPECT_EQ(g.rect(), before);
    // The opposite margin counts: with right 500, left 459 leaves nothing.
    ASSERT_TRUE(g.typedEdge(CropEdge::Right, QStringLiteral("500")));
    EXPECT_FALSE(g.typedEdge(CropEdge::Left, QStringLiteral("459")));
    EXPECT_TRUE(g.typedEdge(CropEdge::Left, QStringLiteral("458")));
    EXPECT_EQ(g.margins(), (CropMargins {458, 500, 0, 0}));
    ASSERT_TRUE(g.typedEdge(CropEdge::Left, QStringLiteral("0")));
    // A key released during a drag ends it.
    g.press({5, 5});
    EXPECT_TRUE(g.typedEdge(CropEdge::Left, QStringLiteral("30")));
    EXPECT_EQ(g.grabbed(), CanvasGrab::None);
    EXPECT_FALSE(g.dragStep({100, 100}));
}

TEST(CropTypedEdges, AllFourFieldsPlaceTheRectangle)
{
    CropGeometry g(HD, QSize(713, 402));
    g.placeFromFields(Texts("8", "8", "140", "140"));
    // 140 / (1080 / 402) = 52.1; 8 / (1920 / 713) = 2.97.
    EXPECT_EQ(g.rect(), (CanvasRect {3, 52, 707, 298}));
    EXPECT_EQ(g.margins(), (CropMargins {8, 8, 140, 140}));
    g.placeFromFields(Texts("0", "", "x", "0"));
    EXPECT_EQ(g.rect(), (CanvasRect {0, 0, 713, 402}));
}

TEST(CropMarginRule, WhatAFieldStores)
{
    const struct
    {
        const char *text;
        int frameSide, opposite;
        CropMarginCheck check;
        int value;
    } cases[] = {
        {"131.5", 0, 0, CropMarginCheck::Valid, 131},
        {" 120 ", 0, 0, CropMarginCheck::Valid, 120},
        {"0", 1080, 0, CropMarginCheck::Valid, 0},
        {"1078", 1080, 0, CropMarginCheck::Valid, 1078},
        {"1079", 1080, 0, CropMarginCheck::TooLarge, 0},
        {"540", 1080, 538, CropMarginCheck::Valid, 540},
        {"540", 1080, 539, CropMarginCheck::TooLarge, 0},
        {"99999999999", 0, 0, CropMarginCheck::TooLarge, 0},
        {"-2.9", 0, 0, CropMarginCheck::NotANumber, 0},
        {"-0.5", 0, 0, CropMarginCheck::NotANumber, 0},
        {"", 0, 0, CropMarginCheck::NotANumber, 0},
        {"abc", 0, 0, CropMarginCheck::NotANumber, 0},
        {"12abc", 0, 0, CropMarginCheck::NotANumber, 0},
        {"1e3", 0, 0, CropMarginCheck::NotANumber, 0},
        {"+5", 0, 0, CropMarginCheck::NotANumber, 0},
    };
    for (const auto &c : cases) {
        const CropMarginValue v = CropMarginFromText(QLatin1String(c.text), c.frameSide, c.opposite);
        EXPECT_EQ(v.check, c.check) << c.text;
        EXPECT_EQ(v.value, c.value) << c.text;
    }
    EXPECT_TRUE(CropMarginsProblem({0, 0, 140, 140}, HD).isEmpty());
    EXPECT_FALSE(CropMarginsProblem({942, -33, 144, 0}, HD).isEmpty());
    EXPECT_FALSE(CropMarginsProblem({960, 960, 0, 0}, HD).isEmpty());
    EXPECT_FALSE(CropMarginsProblem({0, 0, 0, -1}, QSize()).isEmpty());
}

TEST(CropFrameFit, TheFrameSpansTheCanvasWidthAtAnEvenHeight)
{
    const struct
    {
        QSize frame;
        int canvasWidth, windowHeight;
        QSize shown;
        int top;
    } cases[] = {
        {{1920, 1080}, 713, 700, {713, 402}, 149}, // 401.06 is odd: 402
        {{640, 480}, 713, 700, {713, 534}, 83}, // 534.75 truncated
        {{1080, 1920}, 713, 700, {713, 1268}, 0}, // taller than the window: the top stays on it
        {{720, 576}, 640, 700, {640, 512}, 94},
    };
    for (const auto &c : cases) {
        const CropFrameFit fit = FitCropFrame(c.frame, c.canvasWidth, c.windowHeight);
        EXPECT_EQ(fit.shown, c.shown) << c.frame.width() << "x" << c.frame.height();
        EXPECT_EQ(fit.canvasTop, c.top) << c.frame.width() << "x" << c.frame.height();
    }
    EXPECT_TRUE(FitCropFrame(QSize(), 713, 700).shown.isEmpty());
    EXPECT_TRUE(FitCropFrame(QSize(1920, 1080), 0, 700).shown.isEmpty());
    // A fresh frame's rectangle and handles cover the whole picture.
    const CropGeometry g(HD, QSize(713, 402));
    EXPECT_EQ(g.rect(), (CanvasRect {0, 0, 713, 402}));
    EXPECT_EQ(g.handle(CanvasGrab::TopRight), (CanvasRect {701, 0, 12, 12}));
    EXPECT_EQ(g.handle(CanvasGrab::BottomLeft), (CanvasRect {0, 390, 12, 12}));
    EXPECT_EQ(g.handle(CanvasGrab::BottomRight), (CanvasRect {701, 390, 12, 12}));
    EXPECT_EQ(g.mousePosition(), QPoint(-1, -1));
}

TEST(CropSizeLabels, TheLabelsForm)
{
    // The new size itself is what the stored crop gives the file (see the
    // output picture size's tests).
    EXPECT_EQ(CropGeometry::sizeText(HD), QStringLiteral("1920x1080"));
    EXPECT_EQ(CropGeometry::sizeText(QSize(320, 144)), QStringLiteral("320x144"));
}

} // namespace
