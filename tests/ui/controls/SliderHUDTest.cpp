/*
 * Checks two sliders that map a knob position in pixels to a whole number, one filling from the
 * left and one around its middle. Pointer input goes two ways: a drag that has lasted past a short
 * deferral sets the value from the pointer, while a press released before that steps the value by
 * one toward the pointer. Value, knob position and last reported value are separate states, and
 * the tests check when each one changes and when valueChanged is sent. The owner sets range and
 * value first and then opens the slider. Painting is checked pixel by pixel.
 */
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"

#include "model/ThemeAssets.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The owner's part: the range, then the value, then the window opens.
template <typename Slider>
void setUpSlider(Slider &s, qint64 min, qint64 max, qint64 value, int width = 245)
{
    s.resize(width, 28);
    s.setMaximum(max);
    s.setMinimum(min);
    // Comes after the range because setValue() clamps to the limits in force at that moment, and
    // changing the limits later does not clamp again.
    s.setValue(value);
    s.open();
}

// A press, a drag that takes effect after the start deferral, and a release.
void dragTo(SliderHUDBase &s, std::initializer_list<int> xs)
{
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(5, 14));
    bool first = true;
    for (int x : xs) {
        QTest::mouseMove(&s, QPoint(x, 14));
        // Only the first move has to wait for the deferral; once the drag is active, later moves
        // take effect at once.
        if (first) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return s.isDragged(); }, 5000));
            first = false;
        }
    }
    // Released where the pointer was last, or at the press position for an empty list, which has
    // no last element to read.
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(xs.size() ? *std::prev(xs.end()) : 5, 14));
}

// Pressed and released at one place, with no drag: the value moves by at most one step, however
// far away x is.
void click(SliderHUDBase &s, int x)
{
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(x, 14));
}

class SliderTest : public ::testing::Test {
protected:
    // Loaded before the sliders are made and painted; the paint checks compare with
    // ThemeColorSlider.
    void SetUp() override { LoadThemeAssets(false); }
};

TEST_F(SliderTest, WritingTheValueClampsAndAlwaysReports)
{
    SliderHUD s;
    setUpSlider(s, 0, 100, 10);
    QSignalSpy spy(&s, &SliderHUDBase::valueChanged);
    s.setValue(150);
    EXPECT_EQ(s.value(), 100);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toLongLong(), 100);
    // The knob is at value * width / range, here the full 245 pixels.
    EXPECT_DOUBLE_EQ(s.Knobx(), 245);
    s.setValue(100); // unchanged, still reported
    EXPECT_EQ(spy.count(), 2);
    s.setValue(-7);
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_DOUBLE_EQ(s.Knobx(), 0);
    // The range itself is a plain store: no clamp, no report.
    s.setMinimum(20);
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(SliderTest, DragMapsThePointerToTheValue)
{
    struct Case {
        int x;
        qint64 expected;
    };
    // The pointer is held within 0 to 245 and the result is cut, not rounded: 122 * 100 / 245 =
    // 49.8 gives 49, and 3 gives 1.2, so 1. -30 counts as 0 and 400 as 245.
    const Case cases[] = {{122, 49}, {-30, 0}, {400, 100}, {245, 100}, {0, 0}, {3, 1}};
    for (const Case &c : cases) {
        SliderHUD s;
        setUpSlider(s, 0, 100, 50);
        QSignalSpy spy(&s, &SliderHUDBase::valueChanged);
        dragTo(s, {c.x});
        EXPECT_EQ(s.value(), c.expected) << "x " << c.x;
        EXPECT_FALSE(s.isDragged()) << "release ends the drag";
        // lastValue is -1 after opening, so the first drag reports even 50 -> 50.
        EXPECT_EQ(spy.count(), 1) << "x " << c.x;
    }
}

TEST_F(SliderTest, NegativeMinimumTruncatesTowardZero)
{
    SliderHUD s;
    setUpSlider(s, -1, 1, 0, 200);
    dragTo(s, {1}); // 1 * 2 / 200 - 1 = -0.99
    EXPECT_EQ(s.value(), 0);
}

TEST_F(SliderTest, DragWithinOneStepReportsNothing)
{
    SliderHUD s;
    setUpSlider(s, 0, 100, 0);
    QSignalSpy spy(&s, &SliderHUDBase::valueChanged);
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(5, 14));
    QTest::mouseMove(&s, QPoint(122, 14));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.isDragged(); }, 5000));
    EXPECT_EQ(s.value(), 49);
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseMove(&s, QPoint(121, 14)); // 49.4: same value
    EXPECT_EQ(spy.count(), 1);
    // The knob follows the pointer exactly even when the value stays the same.
    EXPECT_DOUBLE_EQ(s.Knobx(), 121);
    QTest::mouseMove(&s, QPoint(124, 14)); // 50.6: tracks at once while dragging
    EXPECT_EQ(s.value(), 50);
    EXPECT_EQ(spy.count(), 2);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(124, 14));
    EXPECT_EQ(s.value(), 50) << "a release after a drag keeps the value";
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(SliderTest, ClickStepsOneTowardThePointer)
{
    SliderHUD s;
    setUpSlider(s, 0, 100, 50); // knob at 122.5
    QSignalSpy spy(&s, &SliderHUDBase::valueChanged);
    // Left of the knob at 122.5, so one down to 49. The two clicks at 240 are right of it and lead
    // to 51, not to the 97 that lies under the pointer.
    click(s, 3);
    EXPECT_EQ(s.value(), 49);
    click(s, 240);
    click(s, 240);
    EXPECT_EQ(s.value(), 51);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_DOUBLE_EQ(s.Knobx(), 51 * 245.0 / 100);

    // At the ends the step stops.
    s.setValue(100);
    // With the value at 100 the knob is at 245, so 200 is to its left and the step goes down; with
    // the value at 0 the same click goes up.
    click(s, 200);
    EXPECT_EQ(s.value(), 99);
    s.setValue(0);
    click(s, 200);
    EXPECT_EQ(s.value(), 1);
    s.setValue(100);
    click(s, 245);
    EXPECT_EQ(s.value(), 100) << "click at the knob itself";
    s.setValue(0);
    // Counted after setValue(), which reports by itself.
    const int before = spy.count();
    click(s, 0);
    EXPECT_EQ(s.value(), 0);
    EXPECT_EQ(spy.count(), before) << "a click at the knob reports nothing";
}

TEST_F(SliderTest, QuickReleaseAfterADragIsAClick)
{
    SliderHUD s;
    setUpSlider(s, 0, 100, 50);
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(200, 14));
    QTest::mouseMove(&s, QPoint(220, 14)); // the deferred drag is pending
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(220, 14));
    // One step up from 50, as for a click right of the knob. A drag to 220 would have given 220 *
    // 100 / 245 = 89.
    EXPECT_EQ(s.value(), 51);
    EXPECT_FALSE(s.isDragged());
    // The cancelled drag never takes effect afterwards.
    QTest::qWait(300);
    EXPECT_EQ(s.value(), 51);
    EXPECT_FALSE(s.isDragged());
}

TEST_F(SliderTest, AfterAClickDraggingBackReportsAgain)
{
    SliderHUD s;
    setUpSlider(s, 0, 100, 50);
    QSignalSpy spy(&s, &SliderHUDBase::valueChanged);
    click(s, 240); // 51
    dragTo(s, {123}); // 50.2 -> 50
    EXPECT_EQ(s.value(), 50);
    // One report for the click to 51 and one for the drag back to 50.
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(SliderTest, OpeningSetsTheDivisorAndReportsNothing)
{
    SliderHUD s;
    s.setMaximum(100);
    s.setValue(40);
    // 0 until the slider opens, which sets it to 1.
    EXPECT_EQ(s.DisplayDeler(), 0);
    QSignalSpy opened(&s, &SliderHUDBase::Open);
    QSignalSpy changed(&s, &SliderHUDBase::valueChanged);
    s.resize(200, 28);
    s.show(); // opens once
    s.hide();
    s.show();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(s.DisplayDeler(), 1);
    // Opening resets this to -1, so that the first drag counts as a change even if it ends on the
    // value already held.
    EXPECT_DOUBLE_EQ(s.lastValue(), -1);
    // The value was set before the resize; opening works out the knob anew as 40 * 200 / 100.
    EXPECT_DOUBLE_EQ(s.Knobx(), 80) << "the knob follows the final width";
}

TEST_F(SliderTest, DisplayedNumber)
{
    struct Case {
        int divisor;
        qint64 value;
        const char *name;
        const char *expected;
    };
    // The number is value / divisor with its fraction. The name "off" in any letter case blanks
    // it, and a divisor of 0 shows the value undivided.
    const Case cases[] = {
        {1, 37, "Quality", "37"},   {100, 150, "", "1.5"}, {-10, 20, "", "-2"},
        {10, 5, "", "0.5"},         {1000, 1, "", "0.001"}, {1, 12, "Off", ""},
        {1, 12, "off", ""},         {0, 12, "", "12"},
    };
    for (const Case &c : cases) {
        SliderHUD s;
        setUpSlider(s, -1000, 1000, c.value);
        // Set after opening, because opening writes the divisor too.
        s.setDisplayDeler(c.divisor);
        s.setSliderName(QString::fromLatin1(c.name));
        EXPECT_EQ(s.displayText(), QString::fromLatin1(c.expected)) << c.value << "/" << c.divisor;
    }
}

TEST_F(SliderTest, EmptyRangeAndZeroWidthDoNotDivideByZero)
{
    SliderHUD s;
    // Equal limits leave no range to divide by: 9 is clamped to 5, the knob rests at 0, and
    // neither a drag nor a click can change the value.
    setUpSlider(s, 5, 5, 9, 245);
    EXPECT_EQ(s.value(), 5);
    EXPECT_DOUBLE_EQ(s.Knobx(), 0);
    dragTo(s, {100});
    EXPECT_EQ(s.value(), 5);
    click(s, 200);
    EXPECT_EQ(s.value(), 5);

    SliderHUD narrow;
    setUpSlider(narrow, 0, 100, 30, 0);
    EXPECT_DOUBLE_EQ(narrow.Knobx(), 0);
    // Reads the value back from the knob. Without any width the knob is at 0, so the 30 set before
    // gives way to the minimum.
    narrow.changeValueNow();
    EXPECT_EQ(narrow.value(), 0);
    EXPECT_EQ(narrow.valueForKnob(10), 0);

    SliderHUDCenter centre;
    setUpSlider(centre, 0, 0, 3, 0);
    EXPECT_EQ(centre.value(), 0);
    EXPECT_EQ(centre.displayText(), "0");
}

// Blue in the picture means that the slider painted nothing at that pixel.
QImage paintOf(QWidget &w)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(QColor(0, 0, 255));
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren); // no window background
    return img;
}

TEST_F(SliderTest, PaintsTheFillUpToTheKnob)
{
    SliderHUD s;
    setUpSlider(s, 0, 100, 50, 200);
    QImage img = paintOf(s);
    // Value 50 of 100 on 200 pixels ends the fill at 100, with the white knob line on its last
    // pixel, 99.
    EXPECT_EQ(img.pixelColor(50, 14), ThemeColorSlider);
    EXPECT_EQ(img.pixelColor(99, 14), QColor(255, 255, 255)) << "knob line at F - 1";
    EXPECT_EQ(img.pixelColor(150, 14), QColor(0, 0, 255)) << "the parent shows through";

    s.setEnabled(false);
    img = paintOf(s);
    EXPECT_EQ(img.pixelColor(50, 14), QColor(0xEE, 0xEE, 0xEE));

    s.setEnabled(true);
    s.setValue(0);
    img = paintOf(s);
    EXPECT_EQ(img.pixelColor(2, 14), QColor(0, 0, 255)) << "no fill at the minimum";

    s.setKnobx(0.4);
    // Painted for its side effect: the paint itself raises a knob position between 0 and 1 to 1
    // and stores it.
    paintOf(s);
    EXPECT_DOUBLE_EQ(s.Knobx(), 1) << "a fill is at least one pixel";
}

TEST_F(SliderTest, CentreSliderShowsTheValueAroundTheMiddle)
{
    struct Case {
        qint64 max;
        int divisor;
        qint64 value;
        const char *expected;
    };
    // The number is (value - max / 2) / divisor: (250 - 200) / 100 = 0.5. The half must keep its
    // fraction, as 12 - 12.5 = -0.5 shows for an odd maximum.
    const Case cases[] = {
        {200, 1, 100, "0"}, {200, 1, 0, "-100"}, {200, 1, 200, "100"},
        {400, 100, 250, "0.5"}, {25, 1, 12, "-0.5"},
    };
    for (const Case &c : cases) {
        SliderHUDCenter s;
        setUpSlider(s, 0, c.max, c.value);
        s.setDisplayDeler(c.divisor);
        s.setSliderName("off"); // never hides the number here
        EXPECT_EQ(s.displayText(), QString::fromLatin1(c.expected)) << c.value << " of " << c.max;
    }
}

TEST_F(SliderTest, CentreSliderOpensWithTheKnobInTheMiddle)
{
    SliderHUDCenter s;
    EXPECT_EQ(s.displayDeler(), 1);
    s.resize(300, 28);
    s.setMaximum(300);
    s.setValue(100);
    QSignalSpy changed(&s, &SliderHUDBase::valueChanged);
    s.show();
    // Opening puts the knob in the middle without touching the value, so the two disagree: the
    // text still comes from the value, 100 - 150 = -50.
    EXPECT_DOUBLE_EQ(s.Knobx(), 150);
    EXPECT_EQ(s.displayText(), "-50");
    EXPECT_EQ(s.displayDeler(), 1);
    EXPECT_EQ(changed.count(), 0);

    QImage img = paintOf(s);
    EXPECT_EQ(img.pixelColor(150, 14), QColor(255, 0, 0)) << "centre mark";
    EXPECT_EQ(img.pixelColor(100, 14), QColor(0, 0, 255)) << "no fill at the middle";

    // Writing the value it already holds brings the knob back in line with it, at 100.
    s.setValue(100);
    EXPECT_DOUBLE_EQ(s.Knobx(), 100);
    img = paintOf(s);
    // The fill runs from the knob at 100 to the middle at 150, so 120 is inside it and 200 is not.
    EXPECT_EQ(img.pixelColor(120, 14), ThemeColorSlider) << "fill from the knob to the middle";
    EXPECT_EQ(img.pixelColor(200, 14), QColor(0, 0, 255));

    click(s, 250);
    EXPECT_EQ(s.value(), 101);
    // One report from setValue() and one from the click; opening added none.
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
