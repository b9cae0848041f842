/*
 * Checks a time field made of four read-only boxes for hours, minutes, seconds and frames, stepped
 * by keys or by a pair of arrows. There are two states: the text in the boxes, which changes at
 * once with a step, and the stored time, which follows when the boxes are committed. A burst of
 * steps is committed and reported once, after a delay; gaining the focus commits too, but reports
 * nothing. Steps act on the selected box, which the focus or the owner chooses. Steps wrap within
 * their box without carrying into the next, and the limits pull back a time that goes too far.
 */
#include "ui/controls/TimeSelector.h"
#include "ui/controls/UpDownArrows.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A time is a plain count of seconds, so the hours may go beyond 23: hms(25, 10, 0) is 90600.
constexpr qint64 hms(qint64 h, qint64 m, qint64 s)
{
    return h * 3600 + m * 60 + s;
}

// Joins the raw box texts, without padding, so a test can tell a time that was only set
// ("7:5:9.00") from a committed one ("07:05:09.00").
QString shown(const TimeSelector &t)
{
    return t.Hours()->text() + ':' + t.Minutes()->text() + ':' + t.Seconds()->text() + '.' +
           t.Frames()->text();
}

// A selector in a shown, active window, so that focus moves as for a user.
class TimeSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 90);
        // The owner's own field takes the window's first focus.
        other = new QLineEdit(window.get());
        // Being created before the selector makes this field first in the tab order, which keeps
        // the selector unfocused until a test asks for it.
        other->setGeometry(0, 0, 100, 20);
        t = new TimeSelector(window.get());
        t->move(0, 40);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void focus(QLineEdit *field)
    {
        // Focus also selects the box and commits, which pads the texts to two digits. The fatal
        // check below leaves only this helper, not the calling test.
        field->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(field->hasFocus());
    }

    // Waits for the deferred commit of a burst of steps.
    void waitForCommit(QSignalSpy &changed, int expected = 1)
    {
        // The commit comes from the event loop some time after the last step, so this processes
        // events until enough reports have arrived, for at most five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() >= expected; }, 5000));
    }

    std::unique_ptr<QWidget> window;
    QLineEdit *other = nullptr;
    TimeSelector *t = nullptr;
};

TEST_F(TimeSelectorTest, OpensAtZeroWithoutUpperLimitOfADay)
{
    EXPECT_EQ(t->curDate(), 0);
    EXPECT_EQ(t->Frame(), 0);
    EXPECT_EQ(t->minDate(), 0);
    EXPECT_GT(t->maxDate(), hms(100, 0, 0));
    EXPECT_TRUE(other->hasFocus());
    // 0 means that no box is selected; 1 to 4 would be hours to frames.
    EXPECT_EQ(t->SelectedBox(), 0);
    EXPECT_EQ(shown(*t), "0:0:0.00");
    EXPECT_EQ(t->Frames()->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_TRUE(t->Hours()->isReadOnly());
    EXPECT_EQ(t->size(), QSize(146, 32));
}

TEST_F(TimeSelectorTest, RoundTripsShowWhatTheyHold)
{
    struct Case {
        qint64 seconds;
        int frame;
        const char *committed;
        const char *text;
    };
    // The hours have no upper bound of a day, and a third digit is kept. No frame rate has been
    // set here, so frame 99 is accepted. The last column has no frames.
    const Case cases[] = {
        {0, 0, "00:00:00.00", "00:00:00"},
        {hms(23, 59, 59), 24, "23:59:59.24", "23:59:59"},
        {hms(23, 59, 59), 99, "23:59:59.99", "23:59:59"},
        {hms(24, 0, 1), 3, "24:00:01.03", "24:00:01"},
        {hms(100, 0, 0), 0, "100:00:00.00", "100:00:00"},
        {hms(7, 5, 9), 7, "07:05:09.07", "07:05:09"},
    };
    for (const Case &c : cases) {
        t->setCurDate(c.seconds);
        t->setFrame(c.frame);
        EXPECT_EQ(t->curDate(), c.seconds);
        EXPECT_EQ(t->Frame(), c.frame);
        // Reads the boxes back into the stored time and rewrites them with two digits; the time
        // must survive the trip through the texts.
        t->updateData();
        EXPECT_EQ(shown(*t), QString::fromLatin1(c.committed));
        EXPECT_EQ(t->curDate(), c.seconds) << "the commit keeps the time it shows";
        EXPECT_EQ(t->Frame(), c.frame);
        EXPECT_EQ(t->curTimeText(), QString::fromLatin1(c.text));
    }
}

TEST_F(TimeSelectorTest, SettingTheTimeShowsItWithoutLeadingZeros)
{
    t->setCurDate(hms(7, 5, 9));
    EXPECT_EQ(shown(*t), "7:5:9.00");
    EXPECT_EQ(t->curDate(), hms(7, 5, 9));
}

TEST_F(TimeSelectorTest, SettingATimeBeyondALimitStoresTheLimit)
{
    t->setMaxDate(hms(0, 10, 0));
    // 20:30 is beyond the limit, so the limit is stored as a whole; its 30 seconds are not kept.
    t->setCurDate(hms(0, 20, 30));
    EXPECT_EQ(t->curDate(), hms(0, 10, 0));
    EXPECT_EQ(shown(*t), "0:10:0.00");
    t->setMinDate(hms(0, 2, 0));
    t->setCurDate(5);
    EXPECT_EQ(t->curDate(), hms(0, 2, 0));
}

TEST_F(TimeSelectorTest, FramesFieldKeepsWithinTheFrameRate)
{
    t->setMaxFPS(24);
    // 24 itself is allowed, 25 starts again at 00. -1 gives 00 as well and does not wrap to the
    // highest frame. A single digit is padded, and an empty text is left empty.
    const std::pair<const char *, const char *> cases[] = {
        {"25", "00"}, {"24", "24"}, {"7", "07"}, {"-1", "00"}, {"", ""}};
    for (const auto &[in, out] : cases) {
        t->Frames()->setText(QString::fromLatin1(in));
        EXPECT_EQ(t->Frames()->text(), QString::fromLatin1(out)) << in;
    }
}

TEST_F(TimeSelectorTest, MinutesWrapWithinTheLimits)
{
    // One hour leaves room below, so -1 minutes can wrap to 59. With the hours at 00 the same text
    // lies before the lower limit of zero and gives 00.
    t->Hours()->setText("01");
    const std::pair<const char *, const char *> cases[] = {{"60", "00"}, {"-1", "59"}, {"7", "7"}};
    for (const auto &[in, out] : cases) {
        t->Minutes()->setText(QString::fromLatin1(in));
        EXPECT_EQ(t->Minutes()->text(), QString::fromLatin1(out)) << in;
    }
    t->Hours()->setText("00");
    t->Minutes()->setText("-1"); // before the lower limit
    EXPECT_EQ(t->Minutes()->text(), "00");
}

TEST_F(TimeSelectorTest, AChangedFieldIsPulledToTheLimit)
{
    t->setMaxDate(hms(0, 1, 30));
    t->setCurDate(hms(0, 1, 0));
    // 1:45 is beyond 1:30, so the seconds take the limit's 30.
    t->Seconds()->setText("45");
    EXPECT_EQ(t->Seconds()->text(), "30");
    t->Seconds()->setText("10");
    // 2:10 is beyond the limit, but only the changed box is pulled back: the minutes become 01,
    // the seconds stay at 10, and the time is 1:10.
    t->Minutes()->setText("2");
    EXPECT_EQ(t->Minutes()->text(), "01");
    EXPECT_EQ(t->fieldTime(), hms(0, 1, 10));
    // A time equal to the limit counts as outside: rewritten with the same digits.
    t->Seconds()->setText("30");
    EXPECT_FALSE(t->checkMaxDateLimits());
    EXPECT_EQ(t->Seconds()->text(), "30");
}

TEST_F(TimeSelectorTest, AStepNeverLeavesTheTimeBeyondTheLimit)
{
    t->setMaxDate(hms(1, 30, 0));
    t->setCurDate(hms(1, 29, 50));
    focus(t->Minutes());
    QTest::keyClick(t->Minutes(), Qt::Key_Up); // 01:30:50 is beyond 01:30:00
    // Pulling back the minutes would not be enough, since they already equal the limit's 30; the
    // seconds have to drop to 00.
    EXPECT_EQ(shown(*t), "01:30:00.00");
    t->setCurDate(hms(1, 0, 0));
    QTest::keyClick(t->Minutes(), Qt::Key_Down); // wraps to 59: beyond the limit too
    // Checks only that the limit holds, not which time within it results.
    EXPECT_LE(t->fieldTime(), hms(1, 30, 0));
}

TEST_F(TimeSelectorTest, StepsDoNotCarryBetweenFields)
{
    t->setCurDate(hms(10, 59, 0));
    focus(t->Minutes());
    EXPECT_EQ(t->SelectedBox(), 2);
    // 59 goes to 00 and the hours stay at 10, so this step up makes the time earlier by 59
    // minutes.
    QTest::keyClick(t->Minutes(), Qt::Key_Up);
    EXPECT_EQ(shown(*t), "10:00:00.00");

    t->setCurDate(hms(0, 1, 0));
    focus(t->Seconds());
    // The seconds wrap from 0 to 59 and the minute stays, so this step down ends 59 seconds later.
    QTest::keyClick(t->Seconds(), Qt::Key_Down);
    EXPECT_EQ(shown(*t), "00:01:59.00");
}

TEST_F(TimeSelectorTest, StepsDownStopAtTheLowerLimit)
{
    // A wrap to the top is refused here, because the time before the step is already the lower
    // limit.
    for (QLineEdit *f : {t->Hours(), t->Minutes(), t->Seconds()}) {
        t->setCurDate(0);
        focus(f);
        QTest::keyClick(f, Qt::Key_Down);
        EXPECT_EQ(f->text(), "00");
        EXPECT_EQ(t->fieldTime(), 0);
    }
}

TEST_F(TimeSelectorTest, HoursGoPastADayWithoutWrapping)
{
    QSignalSpy changed(t, &TimeSelector::Changed);
    t->setCurDate(hms(23, 10, 0));
    focus(t->Hours());
    QTest::keyClick(t->Hours(), Qt::Key_Up);
    EXPECT_EQ(shown(*t), "24:10:00.00");
    QTest::keyClick(t->Hours(), Qt::Key_Up);
    EXPECT_EQ(t->Hours()->text(), "25");
    // The box has shown 25 since the key press; the stored time follows with this commit.
    waitForCommit(changed);
    EXPECT_EQ(t->curDate(), hms(25, 10, 0));
    EXPECT_EQ(shown(*t), "25:10:00.00");
}

TEST_F(TimeSelectorTest, ABurstOfStepsIsReportedOnceAfterTheLast)
{
    QSignalSpy changed(t, &TimeSelector::Changed);
    t->setCurDate(hms(0, 0, 10));
    focus(t->Seconds());
    EXPECT_EQ(changed.count(), 0) << "focus never reports";
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(t->Seconds(), Qt::Key_Up);
    EXPECT_EQ(t->Seconds()->text(), "13");
    EXPECT_EQ(t->curDate(), hms(0, 0, 10)) << "the time before the steps until the commit";
    EXPECT_TRUE(t->commitPending());
    waitForCommit(changed);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<TimeSelector *>(), t);
    EXPECT_EQ(t->curDate(), hms(0, 0, 13));
    EXPECT_FALSE(t->commitPending());
    // No second signal may arrive within another 700 ms.
    EXPECT_FALSE(changed.wait(700)) << "one report per burst";
}

TEST_F(TimeSelectorTest, WritingAFieldFromCodeKeepsTheStoredTime)
{
    QSignalSpy changed(t, &TimeSelector::Changed);
    t->setCurDate(hms(0, 5, 0));
    // Text written by code changes the box alone: unlike a step, it starts no delayed commit.
    t->Minutes()->setText("07");
    EXPECT_EQ(t->curDate(), hms(0, 5, 0));
    EXPECT_FALSE(t->commitPending());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(TimeSelectorTest, OwnerChosenFieldStepsWithoutFocus)
{
    t->setCurDate(hms(1, 0, 0));
    // Selects the seconds without moving the focus. The click then wraps them from 0 to 59, while
    // the owner's field keeps the focus.
    t->setSelectedBox(3);
    QTest::mouseClick(t->UpDownArrows1()->downButton(), Qt::LeftButton);
    EXPECT_EQ(t->Seconds()->text(), "59");
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(TimeSelectorTest, NothingStepsBeforeAFieldHadTheFocus)
{
    QSignalSpy changed(t, &TimeSelector::Changed);
    // No box is selected yet, so there is nothing to step and no commit is started.
    t->NotchUp();
    t->NotchDown();
    QTest::mouseClick(t->UpDownArrows1()->upButton(), Qt::LeftButton);
    EXPECT_EQ(shown(*t), "0:0:0.00");
    EXPECT_FALSE(t->commitPending());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(TimeSelectorTest, ArrowKeysMoveBetweenFields)
{
    focus(t->Hours());
    // Already the first box: the key stops here and does not go round to the frames.
    QTest::keyClick(t->Hours(), Qt::Key_Left);
    EXPECT_TRUE(t->Hours()->hasFocus());
    const std::pair<QLineEdit *, int> order[] = {
        {t->Minutes(), 2}, {t->Seconds(), 3}, {t->Frames(), 4}};
    for (const auto &[next, box] : order) {
        // Sent to whichever box has the focus now, so each turn starts from where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_TRUE(next->hasFocus());
        EXPECT_EQ(t->SelectedBox(), box);
    }
    QTest::keyClick(t->Frames(), Qt::Key_Right);
    EXPECT_TRUE(t->Frames()->hasFocus());
    QTest::keyClick(t->Frames(), Qt::Key_Left);
    EXPECT_TRUE(t->Seconds()->hasFocus());
    // Other keys change nothing in the read-only fields.
    QTest::keyClicks(t->Seconds(), "42");
    // "00" and not "0", because the focus has committed the box; the typed digits left no trace.
    EXPECT_EQ(t->Seconds()->text(), "00");
}

TEST_F(TimeSelectorTest, TabFollowsTheFieldOrder)
{
    focus(t->Hours());
    for (QLineEdit *next : {t->Minutes(), t->Seconds(), t->Frames()}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus());
    }
}

TEST_F(TimeSelectorTest, FocusCommitsAndHighlightsTheSelectedField)
{
    t->setCurDate(hms(1, 2, 3));
    focus(t->Seconds());
    // No step was made: the focus alone has padded the texts.
    EXPECT_EQ(shown(*t), "01:02:03.00");
    EXPECT_EQ(t->Seconds()->palette().color(QPalette::Text), TimeSelector::SelectedTextColor());
    for (QLineEdit *f : {t->Hours(), t->Minutes(), t->Frames()})
        EXPECT_EQ(f->palette().color(QPalette::Text), TimeSelector::CommittedTextColor());
}

TEST_F(TimeSelectorTest, ArrowPairStepsTheSelectedFieldAndKeepsTheFocus)
{
    QSignalSpy changed(t, &TimeSelector::Changed);
    focus(t->Minutes());
    QTest::mouseClick(t->UpDownArrows1()->upButton(), Qt::LeftButton);
    QTest::mouseClick(t->UpDownArrows1()->upButton(), Qt::LeftButton);
    // Two up and one down from 0 give 1. The arrow buttons must not take the focus, or the minutes
    // would lose their place as the box in use.
    QTest::mouseClick(t->UpDownArrows1()->downButton(), Qt::LeftButton);
    EXPECT_EQ(t->Minutes()->text(), "01");
    EXPECT_TRUE(t->Minutes()->hasFocus());
    waitForCommit(changed);
    EXPECT_EQ(t->curDate(), hms(0, 1, 0));
}

TEST_F(TimeSelectorTest, SteppedFramesAreReportedAfterTheCommit)
{
    QSignalSpy changed(t, &TimeSelector::Changed);
    t->setMaxFPS(24);
    t->setFrame(23);
    focus(t->Frames());
    QTest::keyClick(t->Frames(), Qt::Key_Up);
    EXPECT_EQ(t->Frames()->text(), "24");
    // The stored frame waits for the commit, as the time does.
    EXPECT_EQ(t->Frame(), 23);
    // 24 is the highest frame at this rate, so the next step wraps to 00.
    QTest::keyClick(t->Frames(), Qt::Key_Up);
    EXPECT_EQ(t->Frames()->text(), "00");
    waitForCommit(changed);
    EXPECT_EQ(t->Frame(), 0);
}

} // namespace
