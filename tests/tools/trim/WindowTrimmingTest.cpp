// The trimming window on a real imported clip, driven as a user drives it:
// the whole duration set up, both handles dragged with the mouse (the five
// texts, the conversion's -ss and -t, and the converted file's duration), a
// step that moves no time writing nothing, the fields' limits, the frames of
// both ends (one run for a burst of Scrub Mode steps; "No frame" for a broken
// source, never an older picture), a loader that writes nothing, Escape.
#include "TrimWindowTestSupport.h"

#include "engine/JobStarters.h"
#include "engine/SliderImages.h"
#include "model/BatchNotifier.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "tools/trim/BarCanvas.h"
#include "tools/trim/WindowTrimming.h"
#include "ui/controls/TimeSelector.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct TrimTexts {
    QString start, stop, length, startFrame, stopFrame;
    static TrimTexts Of(const batchObject &item)
    {
        return {item.EncodeTrimmingStart, item.EncodeTrimmingStop, item.EncodeTrimmingLength,
                item.EncodeTrimmingStartFrame, item.EncodeTrimmingStopFrame};
    }
    bool operator==(const TrimTexts &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TrimTexts &t)
{
    const QStringList texts{t.start, t.stop, t.length, t.startFrame, t.stopFrame};
    return out << texts.join(u'|').toStdString();
}

class WindowTrimmingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        item = ImportedSecondsClip(MediaFixtures::instance().newOutputFolder());
        ASSERT_TRUE(item) << "the import gave no item";
        item->EncodeTrimming = true;
        window.Frames().debounceMs = 60;
        window.Load(item);
    }
    void TearDown() override
    {
        window.hide();
        SliderImages::Instance().CancelAll();
        (void)QTest::qWaitFor([] { return std::none_of(BatchItems.cbegin(), BatchItems.cend(),
                                                       [](const auto &i) { return i->Engine; }); },
                              60000);
        ResetProcessState();
    }
    void Show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    BarCanvas *Canvas() const { return window.TimeSlide1->SliderCanvas(); }
    // A press at from, steps of the pointer to to, and the release there.
    void Drag(double from, double to, int steps = 6)
    {
        const int y = 30;
        QTest::mousePress(Canvas(), Qt::LeftButton, {}, QPoint(int(from), y));
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(Canvas(), QPoint(int(from + (to - from) * i / steps), y));
        QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, QPoint(int(to), y));
    }
    // The frame of the next run that reports.
    QImage NextFrame()
    {
        QSignalSpy finished(&window.Frames(), &FrameRenderer::Finished);
        EXPECT_TRUE(finished.wait(30000));
        QTest::qWait(10);
        return window.Beeld();
    }

    TempHome home;
    DialogRecorder dialogs;
    QuietActions actions;
    std::shared_ptr<batchObject> item;
    WindowTrimming window;
};

} // namespace

TEST_F(WindowTrimmingTest, ANewTrimmingSpansTheWholeDuration)
{
    const struct {
        const char *playTime;
        qint64 seconds;
        const char *clock;
    } cases[] = {{"00:00:20.00", 20, "00:00:20"}, {"00:01:23.45", 83, "00:01:23"}, {"100:00:00.00", 360000, "100:00:00"}};
    for (const auto &c : cases) {
        item->PlayTime = QString::fromLatin1(c.playTime);
        item->EncodeTrimmingStartFrame = QStringLiteral("7");
        window.SetUpWholeDuration();
        TimeSlide &bar = *window.TimeSlide1;
        EXPECT_EQ(bar.Breedte(), 797);
        EXPECT_EQ(bar.StartPunt(), 0);
        EXPECT_EQ(bar.StopPunt(), 797);
        EXPECT_EQ(bar.LeftOrRight, 0);
        EXPECT_EQ(bar.TextFieldStartTime()->curDate(), 0);
        EXPECT_EQ(bar.TextFieldStopTime()->curDate(), c.seconds);
        EXPECT_EQ(bar.TextFieldLength()->text(), QLatin1String(c.clock));
        const TrimTexts want{"00:00:00", QLatin1String(c.clock), QLatin1String(c.clock), "00", "00"};
        EXPECT_EQ(TrimTexts::Of(*item), want) << c.playTime;
    }
}

TEST_F(WindowTrimmingTest, DraggedHandlesTrimTheConvertedFile)
{
    Show();
    window.SetUpWholeDuration();
    ASSERT_EQ(window.TimeSlide1->Range().Duration(), 20);
    Drag(2, 200);
    EXPECT_EQ(window.TimeSlide1->LeftOrRight, 0);
    Drag(795, 598);
    EXPECT_EQ(window.TimeSlide1->LeftOrRight, 1);
    const TrimTexts want{"00:00:05", "00:00:15", "00:00:10", "00", "00"};
    EXPECT_EQ(TrimTexts::Of(*item), want);
    EXPECT_EQ(window.TimeSlide1->TextFieldStartTime()->curDate(), 5);
    EXPECT_EQ(window.TimeSlide1->TextFieldStopTime()->curDate(), 15);
    EXPECT_EQ(window.TimeSlide1->TextFieldLength()->text(), "00:00:10");
    // The handles rest on their times.
    EXPECT_DOUBLE_EQ(window.TimeSlide1->StartPunt(), window.TimeSlide1->Range().PositionOf(5));
    EXPECT_DOUBLE_EQ(window.TimeSlide1->StopPunt(), window.TimeSlide1->Range().PositionOf(15));

    // Steps that move no time (within a handle's second, a press between
    // the handles) write nothing, however often. (A pixel to the left of a handle's place is a second earlier:
    // a position's fraction of a second is dropped.)
    item->EncodeTrimmingLength = QStringLiteral("marker");
    const double stop = window.TimeSlide1->StopPunt();
    Drag(stop + 0.5, stop + 1);
    Drag(400, 420);
    Drag(window.TimeSlide1->StartPunt() + 2, window.TimeSlide1->StartPunt() + 2);
    EXPECT_EQ(item->EncodeTrimmingLength, "marker");
    item->EncodeTrimmingLength = QStringLiteral("00:00:10");

    // A handle dragged past the other stops 10 pixels before it.
    Drag(window.TimeSlide1->StartPunt() + 2, 700);
    EXPECT_LE(window.TimeSlide1->Range().Start(), window.TimeSlide1->Range().Stop());
    EXPECT_GE(window.TimeSlide1->TextFieldLength()->text(), "00:00:00");
    Drag(window.TimeSlide1->StartPunt() + 2, 200);
    ASSERT_EQ(TrimTexts::Of(*item), want);

    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    const QString line = item->encode_FFmpegCommandLine.get();
    EXPECT_TRUE(line.contains(QStringLiteral(" -ss 00:00:05")) && line.contains(QStringLiteral(" -t 00:00:10")))
        << qPrintable(line);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item->Engine && item->Status() == BatchItemStatus::Idle; }, 120000));
    ASSERT_TRUE(item->IsConverted.load()) << qPrintable(item->StatusText);
    const QString probe = MediaFixtures::instance().probe(item->outputFile);
    EXPECT_NEAR(MediaFixtures::ProbeValue(probe, "format", "duration").toDouble(), 10.0, 0.15) << qPrintable(probe);
}

TEST_F(WindowTrimmingTest, FieldsStepWithinEachOtherAndTheDuration)
{
    Show();
    window.SetUpWholeDuration();
    TimeSelector *stop = window.TimeSlide1->TextFieldStopTime();
    TimeSelector *start = window.TimeSlide1->TextFieldStartTime();
    QSignalSpy stopChanged(stop, &TimeSelector::Changed);
    stop->Seconds()->setFocus();
    stop->NotchUp(); // past the duration: held at it
    ASSERT_TRUE(stopChanged.wait(3000));
    EXPECT_EQ(stop->curDate(), 20);
    stop->NotchDown();
    stop->NotchDown();
    ASSERT_TRUE(stopChanged.wait(3000));
    EXPECT_EQ(window.TimeSlide1->LeftOrRight, 1);
    EXPECT_EQ(item->EncodeTrimmingStop, "00:00:18");
    EXPECT_EQ(item->EncodeTrimmingLength, "00:00:18");
    EXPECT_DOUBLE_EQ(window.TimeSlide1->StopPunt(), window.TimeSlide1->Range().PositionOf(18));
    // A field change renders the frame of its side: the stop frame at 18 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(RedAtCentre(window.Beeld()) - 216) <= 10; }, 30000))
        << RedAtCentre(window.Beeld());

    // The start cannot pass the stop.
    QSignalSpy startChanged(start, &TimeSelector::Changed);
    start->Minutes()->setFocus();
    start->NotchUp();
    ASSERT_TRUE(startChanged.wait(3000));
    EXPECT_EQ(window.TimeSlide1->LeftOrRight, 0);
    EXPECT_LE(start->curDate(), 18);
    EXPECT_LE(TimeRange::SecondsOfText(item->EncodeTrimmingStart), 18);
    EXPECT_GE(TimeRange::SecondsOfText(item->EncodeTrimmingStop), TimeRange::SecondsOfText(item->EncodeTrimmingStart));
}

TEST_F(WindowTrimmingTest, FramesOfBothEndsAndScrubMode)
{
    Show();
    window.SetUpWholeDuration();
    (void)NextFrame(); // the set-up renders the start frame
    // Released: the frame of the side dragged.
    Drag(2, 200);
    EXPECT_NEAR(RedAtCentre(NextFrame()), 60, 10);
    EXPECT_EQ(window.Beeld().height(), 430);
    Drag(795, 598);
    EXPECT_NEAR(RedAtCentre(NextFrame()), 180, 10);

    // Scrub Mode: the frame follows the drag, a burst of steps is one run of
    // the newest time, and the release renders nothing more.
    window.CheckBoxLiveUpdate->setChecked(true);
    const int before = window.Frames().Starts();
    QSignalSpy finished(&window.Frames(), &FrameRenderer::Finished);
    Drag(window.TimeSlide1->StopPunt() - 2, 399, 12); // to 10 s (398 pixels are 9.99 s)
    ASSERT_TRUE(finished.wait(30000));
    QTest::qWait(300);
    EXPECT_EQ(window.Frames().Starts() - before, 1);
    EXPECT_NEAR(RedAtCentre(window.Beeld()), 120, 10);
    EXPECT_EQ(item->EncodeTrimmingStop, "00:00:10");
}

TEST_F(WindowTrimmingTest, ABrokenSourceShowsNoFrameNeverAnOlderOne)
{
    Show();
    window.SetUpWholeDuration();
    ASSERT_FALSE(NextFrame().isNull());
    item->sourcePath = MediaFixtures::instance().corruptMp4();
    window.previewTrim();
    EXPECT_TRUE(NextFrame().isNull());
    EXPECT_EQ(window.FrameNote(), "No frame");
}

TEST_F(WindowTrimmingTest, TheLoaderWritesNothingAndEscapeHides)
{
    item->EncodeTrimmingStart = QStringLiteral("00:00:05");
    item->EncodeTrimmingStop = QStringLiteral("00:01:00"); // past the end: shown at the end
    item->EncodeTrimmingLength = QStringLiteral("whatever");
    item->EncodeTrimmingStartFrame = QStringLiteral("3");
    item->EncodeTrimmingStopFrame = QStringLiteral("4");
    item->VideoFPS = QStringLiteral("25 FPS");
    const TrimTexts stored = TrimTexts::Of(*item);
    window.Load(item);
    EXPECT_EQ(TrimTexts::Of(*item), stored);
    EXPECT_EQ(window.TimeSlide1->TextFieldStartTime()->curDate(), 5);
    EXPECT_EQ(window.TimeSlide1->TextFieldStopTime()->curDate(), 20);
    EXPECT_EQ(window.TimeSlide1->TextFieldLength()->text(), "00:00:15");
    EXPECT_EQ(window.TimeSlide1->TextFieldStartTime()->maxFPS(), 24);

    // The frame bound follows the item; an unknown rate keeps the default.
    const struct {
        const char *fps;
        int bound;
    } rates[] = {{"25", 24}, {"29.97", 29}, {"23.976", 23}, {"59.94", 59}, {"", 99}, {"N/A", 99}};
    for (const auto &r : rates)
        EXPECT_EQ(WindowTrimming::MaxFPSFor(QLatin1String(r.fps)), r.bound) << r.fps;

    // Without a current item the bar changes nothing.
    Show();
    CurrentBatchIndex = -1;
    Drag(2, 300);
    EXPECT_EQ(TrimTexts::Of(*item), stored);
    CurrentBatchIndex = 0;

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}
