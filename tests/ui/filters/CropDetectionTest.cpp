// Crop-size detection: the margins a cropdetect report gives in each crop
// mode (checked against worked examples, with the aligned size taken from
// one step of its search), the run's arguments, and real runs of ffmpeg on a
// generated letterboxed clip from the crop page's button: the margins land
// in the record the run was started for, whatever the window edits by the
// time it ends; a cancelled, timed-out or failed run stores nothing, and a
// failure is told to the user.
#include "FilterWindowTestSupport.h"

#include "platform/CommandLine.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "engine/CropSizeDetection.h"
#include "ui/controls/CropMarginField.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

CropDetectionInput Frame(
    const char *size, int mode, int modulus = 16, bool square = true, const char *sarDar = "SAR 1:1 DAR 16:9")
{
    CropDetectionInput input;
    input.videoResolution = QLatin1String(size);
    input.videoSARDAR = QLatin1String(sarDar);
    input.videoFPS = QStringLiteral("25");
    input.squarePixels = square;
    input.mode = mode;
    input.modulus = modulus;
    return input;
}

TEST(CropMargins, EachModeTurnsTheReportIntoMargins)
{
    const struct
    {
        CropDetectionInput input;
        const char *report;
        CropMargins expected;
    } cases[] = {
        // Mode 0: the detected box cut to the nearest standard ratio, as
        // the conversion cuts it (1920 by 800 is 2.4 already).
        {Frame("1920x1080", 0), "crop=1920:800:0:140", {0, 0, 140, 140}},
        // 1904 by 800 is nearest 2.4: 793.3 high, 792 on the 4:2:0 grid,
        // centred 3.3 down, 2 on the grid.
        {Frame("1920x1080", 0), "crop=1904:800:8:140", {8, 8, 142, 146}},
        // 300 by 180 is 5/3 already.
        {Frame("320x240", 0), "crop=300:180:8:30", {8, 12, 30, 30}},
        // Modes 2 and 3 keep the centred 4:3 or 16:9 area.
        {Frame("1920x1080", 2), "crop=1904:800:8:140", {240, 240, 0, 0}},
        {Frame("1920x1080", 3), "crop=1904:800:8:140", {0, 0, 0, 0}},
        {Frame("1920x1080", 4), "crop=1904:800:4:140", {4, 12, 140, 140}},
        // Mode 1 (and any other) keeps the optical centre, then the ratio.
        {Frame("1920x1080", 1), "crop=1904:800:4:140", {12, 12, 144, 146}},
        {Frame("1920x1080", 1), "crop=1904:790:4:150", {24, 24, 150, 150}},
        {Frame("1920x1080", 9), "crop=1904:800:4:140", {12, 12, 144, 146}},
        // Square pixels: a 720x576 frame of 16:15 pixels is 768 wide.
        {Frame("720x576", 4, 16, true, "SAR 16:15 DAR 4:3"), "crop=768:432:0:72", {0, 0, 72, 72}},
        {Frame("720x576", 4, 16, false, "SAR 16:15 DAR 4:3"), "crop=704:432:8:72", {8, 8, 72, 72}},
        // A ratio that cannot be one, and a modulus of 0, divide by nothing.
        {Frame("320x240", 4, 16, true, "SAR 1:0 DAR 4:3"), "crop=320:180:0:30", {0, 0, 30, 30}},
        {Frame("320x240", 0, 0), "crop=320:180:0:30", {0, 0, 30, 30}},
        {Frame("320x240", 4, 16, true, ""), "crop=300:180:8:30", {8, 12, 30, 30}},
    };
    for (const auto &c : cases) {
        QString reason;
        const auto margins = CropMarginsFromReport(c.input, QLatin1String(c.report), &reason);
        ASSERT_TRUE(margins) << c.report << " " << reason.toStdString();
        EXPECT_EQ(*margins, c.expected)
            << c.report << " mode " << c.input.mode << ": " << margins->left << "," << margins->right << ","
            << margins->top << "," << margins->bottom;
    }
}

TEST(CropMargins, WhatCannotBeACropOfTheFrameIsRefused)
{
    const struct
    {
        CropDetectionInput input;
        const char *report;
    } cases[] = {
        {Frame("", 4), "crop=320:180:0:30"}, // the frame size is unknown
        {Frame("320", 4), "crop=320:180:0:30"}, // no "x"
        {Frame("320x240", 4), ""}, // nothing detected
        {Frame("320x240", 4), "crop=400:180:0:30"}, // wider than the frame
        {Frame("320x240", 4), "crop=320:180:0:100"}, // reaches below it
        {Frame("320x240", 4), "crop=0:0:0:0"}, // no picture
        {Frame("320x240", 4), "crop=-8:180:0:30"}, // a negative size
        {Frame("1920x1080", 1), "crop=100:800:0:140"}, // no centred crop keeps a picture
    };
    for (const auto &c : cases) {
        QString reason;
        EXPECT_FALSE(CropMarginsFromReport(c.input, QLatin1String(c.report), &reason)) << c.report;
        EXPECT_FALSE(reason.isEmpty()) << c.report;
    }
}

TEST(CropMargins, TheRunMeasuresTenSecondsOfTheSourceAsOneArgument)
{
    const QString source = QStringLiteral("/clips/my \"holiday\" -y clip.mp4");
    CropDetectionInput input = Frame("320x240", 0);
    QStringList args = CropDetectArguments(source, input, kCropWindowSpanSeconds);
    EXPECT_EQ(args,
        (QStringList {"-i", source, "-an", "-vf", "scale=iw*sar:ih,cropdetect=36:2:0", "-vframes", "250",
            "-f", "null", "-"}));
    input.squarePixels = false;
    input.videoFPS = QStringLiteral("29.97");
    args = CropDetectArguments(source, input, kCropWindowSpanSeconds);
    EXPECT_EQ(args.at(4), QStringLiteral("cropdetect=36:2:0"));
    EXPECT_EQ(args.at(6), QStringLiteral("300"));
    // An unknown rate measures ten seconds of time, never zero frames.
    for (const char *fps : {"", "0", "N/A"}) {
        input.videoFPS = QLatin1String(fps);
        args = CropDetectArguments(source, input, kCropWindowSpanSeconds);
        EXPECT_EQ(args.mid(5, 2), (QStringList {"-t", "10"})) << fps;
    }
}

// Real runs from the crop page.
class CropDetectionRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        if (MediaFixtures::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed on this machine";
        FFmpegExecutable = MediaFixtures::ffmpeg();
        window.CropDetection().timeoutMs = 60000;
        window.CropDetection().ffmpeg.clear();
    }
    void TearDown() override { ResetProcessState(); }

    // 320x240 with black bars of 30 lines above and below the picture.
    static QString Letterboxed() { return LetterboxedClip(); }
    std::shared_ptr<batchObject> Item(const QString &source)
    {
        auto item = NewFilterItem(source);
        item->VideoResolution = QStringLiteral("320x240");
        item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 4:3");
        return item;
    }
    CropDetectionResult RunFromButton()
    {
        QSignalSpy finished(&window.CropDetection(), &CropSizeDetection::Finished);
        window.Get<QPushButton>(FilterControl::DetectCropSize)->click();
        EXPECT_TRUE(window.CropDetection().IsRunning());
        return Wait(finished);
    }
    static CropDetectionResult Wait(QSignalSpy &finished)
    {
        EXPECT_TRUE(finished.wait(30000));
        return finished.isEmpty() ? CropDetectionResult {}
                                  : finished.first().first().value<CropDetectionResult>();
    }

    WindowFilters window;
    DialogRecorder dialogs;
};

TEST_F(CropDetectionRun, FindsTheBarsOfALetterboxedClip)
{
    const auto item = Item(Letterboxed());
    const auto crop = AddFilter(*item, QStringLiteral("Cropping")); // manual margins, no square-pixel scaling
    ASSERT_TRUE(window.Load(item, 0));
    const CropDetectionResult result = RunFromButton();
    ASSERT_EQ(result.status, CropDetectionStatus::Found) << result.message.toStdString();
    EXPECT_EQ(result.margins, (CropMargins {0, 0, 30, 30}));
    EXPECT_TRUE(item->VideoCropValuesKnown);
    EXPECT_EQ(
        QList<int>({item->VideoCropLeft, item->VideoCropRight, item->VideoCropTop, item->VideoCropBottom}),
        QList<int>({0, 0, 30, 30}));
    EXPECT_EQ(QList<int>({crop->CropLeft, crop->CropRight, crop->CropTop, crop->CropBottom}),
        QList<int>({0, 0, 30, 30}));
    EXPECT_EQ(window.Get<QLineEdit>(FilterControl::CropTop)->text(), QStringLiteral("30"));
    EXPECT_EQ(dialogs.Count(), 0);
    // The chain crops the bars; known margins start no second run.
    EXPECT_TRUE(VideoChainOf().contains(QStringLiteral("crop=in_w-0:in_h-60:0:30")));
    EXPECT_EQ(window.CropDetection().Begin(item, crop), CropSizeDetection::Start::AlreadyKnown);
}

TEST_F(CropDetectionRun, TheMarginsGoToTheRecordTheRunWasStartedFor)
{
    const auto item = Item(Letterboxed());
    const auto first = AddFilter(*item, QStringLiteral("Cropping"));
    const auto second = AddFilter(*item, QStringLiteral("Cropping"));
    second->CropTop = 4;
    ASSERT_TRUE(window.Load(item, 0));
    QSignalSpy finished(&window.CropDetection(), &CropSizeDetection::Finished);
    window.Get<QPushButton>(FilterControl::DetectCropSize)->click();
    // The user turns to the other record while ffmpeg runs.
    ASSERT_TRUE(window.Load(item, 1));
    CurrentFilterIndex = 1;
    const CropDetectionResult result = Wait(finished);
    ASSERT_EQ(result.status, CropDetectionStatus::Found) << result.message.toStdString();
    EXPECT_EQ(first->CropTop, 30);
    EXPECT_EQ(first->CropBottom, 30);
    EXPECT_EQ(second->CropTop, 4);
    EXPECT_EQ(second->CropBottom, 0);
    // The page still shows the record it edits.
    EXPECT_EQ(window.Get<QLineEdit>(FilterControl::CropTop)->text(), QStringLiteral("4"));
}

TEST_F(CropDetectionRun, ACancelledOrTimedOutRunStoresNothing)
{
    const auto item = Item(Letterboxed());
    const auto crop = AddFilter(*item, QStringLiteral("Cropping"), [](FilterObject &f) { f.CropTop = 2; });
    ASSERT_TRUE(window.Load(item, 0));
    window.CropDetection().ffmpeg = HangingProgram(MediaFixtures::instance().newOutputFolder());

    QSignalSpy finished(&window.CropDetection(), &CropSizeDetection::Finished);
    window.Get<QPushButton>(FilterControl::DetectCropSize)->click();
    EXPECT_EQ(window.CropDetection().Begin(item, crop), CropSizeDetection::Start::Busy);
    QTimer::singleShot(200, &window.CropDetection(), &CropSizeDetection::Cancel);
    CropDetectionResult result = Wait(finished);
    EXPECT_EQ(result.status, CropDetectionStatus::Cancelled);
    EXPECT_EQ(dialogs.Count(), 0); // the user stopped it: nothing to tell

    finished.clear();
    window.CropDetection().timeoutMs = 300;
    window.Get<QPushButton>(FilterControl::DetectCropSize)->click();
    result = Wait(finished);
    EXPECT_EQ(result.status, CropDetectionStatus::TimedOut);
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);

    EXPECT_FALSE(item->VideoCropValuesKnown);
    EXPECT_EQ(crop->CropTop, 2);
    EXPECT_EQ(crop->CropBottom, 0);
    EXPECT_FALSE(window.CropDetection().IsRunning());
}

TEST_F(CropDetectionRun, AFailedRunIsToldAndStoresNothing)
{
    const auto item = Item(QDir::tempPath() + QStringLiteral("/no such clip here.mp4"));
    const auto crop = AddFilter(*item, QStringLiteral("Cropping"), [](FilterObject &f) { f.CropLeft = 6; });
    ASSERT_TRUE(window.Load(item, 0));
    const CropDetectionResult result = RunFromButton();
    EXPECT_EQ(result.status, CropDetectionStatus::Failed);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("could not be detected")));
    EXPECT_FALSE(item->VideoCropValuesKnown);
    EXPECT_EQ(crop->CropLeft, 6);
    EXPECT_EQ(item->VideoCropLeft, 0);
}

TEST_F(CropDetectionRun, ThePageAndTheCropWindowsRunFindTheSameMargins)
{
    const auto item = Item(Letterboxed());
    const auto page = AddFilter(*item, QStringLiteral("Cropping"), [](FilterObject &f) {
        f.CropMode = 0;
        f.CropModeThreshold = 24;
    });
    ASSERT_TRUE(window.Load(item, 0));
    const CropDetectionResult fromPage = RunFromButton();
    ASSERT_EQ(fromPage.status, CropDetectionStatus::Found) << fromPage.message.toStdString();
    // The crop window's call for another record of the same settings.
    item->VideoCropValuesKnown = false;
    const auto windowRecord = std::make_shared<FilterObject>(*page);
    windowRecord->CropTop = windowRecord->CropBottom = 0;
    CropSizeDetection detection;
    QSignalSpy finished(&detection, &CropSizeDetection::Finished);
    ASSERT_EQ(detection.Begin(item, windowRecord), CropSizeDetection::Start::Started);
    const CropDetectionResult fromWindow = Wait(finished);
    ASSERT_EQ(fromWindow.status, CropDetectionStatus::Found) << fromWindow.message.toStdString();
    EXPECT_EQ(fromWindow.margins, fromPage.margins);
    // 320x180 is 16/9 already: the conversion keeps all of it (and resizes
    // it to 256x144 for the modulus 16).
    EXPECT_EQ(fromWindow.margins, (CropMargins {0, 0, 30, 30}));
    EXPECT_EQ(windowRecord->CropTop, page->CropTop);
}

TEST(CropPageMargins, AFieldStoresOnlyWhatTheMarginRuleTakes)
{
    ResetProcessState();
    WindowFilters window;
    const auto item = NewFilterItem(QStringLiteral("/clips/a.mp4"));
    item->VideoResolution = QStringLiteral("320x240");
    const auto crop = AddFilter(*item, QStringLiteral("Cropping"), [](FilterObject &f) {
        f.CropMode = 4;
        f.CropBottom = 20;
    });
    ASSERT_TRUE(window.Load(item, 0));
    auto *top = window.Get<QLineEdit>(FilterControl::CropTop);
    top->setText(QStringLiteral("120"));
    EXPECT_EQ(crop->CropTop, 120);
    EXPECT_FALSE(ShowsInvalidCropMargin(*top));
    // With the bottom's 20 this leaves nothing of the 240 lines: shown
    // invalid, the record keeps 120.
    top->setText(QStringLiteral("219"));
    EXPECT_EQ(crop->CropTop, 120);
    EXPECT_TRUE(ShowsInvalidCropMargin(*top));
    EXPECT_FALSE(top->toolTip().isEmpty());
    top->setText(QString());
    EXPECT_EQ(crop->CropTop, 120);
    EXPECT_TRUE(ShowsInvalidCropMargin(*top));
    top->setText(QStringLiteral("218"));
    EXPECT_EQ(crop->CropTop, 218);
    EXPECT_FALSE(ShowsInvalidCropMargin(*top));
    // Loading stores nothing; it marks what no crop can be made of, and
    // clears a mark the loaded margin does not deserve.
    top->setText(QStringLiteral("999"));
    ASSERT_TRUE(ShowsInvalidCropMargin(*top));
    crop->CropLeft = 5;
    crop->CropRight = -20;
    ASSERT_TRUE(window.Load(item, 0));
    EXPECT_EQ(crop->CropLeft, 5);
    EXPECT_EQ(crop->CropTop, 218);
    EXPECT_FALSE(ShowsInvalidCropMargin(*top));
    EXPECT_TRUE(ShowsInvalidCropMargin(*window.Get<QLineEdit>(FilterControl::CropRight)));
    EXPECT_EQ(crop->CropRight, -20);
    ResetProcessState();
}

} // namespace
