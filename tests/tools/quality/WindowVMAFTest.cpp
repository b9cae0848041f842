// The quality window driven as a user drives it, with real measurements on
// generated clips, and its pictures under Xvfb.
#include "tools/quality/WindowVMAF.h"

#include "model/BatchGlobals.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/QualitySourceProbe.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/XvfbScreenshot.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The file name alone decides whether a clip is made: an existing file is returned whatever crf
// and seconds ask for. Give a clip with other settings a name of its own.
QString Clip(const QString &name, const QString &crf, int seconds)
{
    const QString path = MediaFixtures::instance().folder() + u'/' + name;
    if (!QFile::exists(path))
        MediaFixtures::instance().runFFmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                             QStringLiteral("testsrc2=s=320x240:r=25:d=%1").arg(seconds),
                                             QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                                             QStringLiteral("ultrafast"), QStringLiteral("-crf"), crf,
                                             QStringLiteral("-y"), path});
    return path;
}

class WindowQuality : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here also skips the test body, so no test runs with window still null.
        if (MediaFixtures::ffmpeg().isEmpty() || FFprobeExecutable().isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are not installed on this machine";
        // Set again for each test, because the test with two windows points this global at a paced
        // ffmpeg.
        FFmpegExecutable = MediaFixtures::ffmpeg();
        EnsureFFmpegCapabilitiesOf(FFmpegExecutable);
        window = std::make_unique<WindowVMAF>();
        // Both clips come from the same generated picture and length, 3 s at 25 fps or 75 frames,
        // so they differ only by compression: crf 1 is close to the source, crf 42 is coarse.
        reference = Clip(QStringLiteral("window-quality-ref.mp4"), QStringLiteral("1"), 3);
        distorted = Clip(QStringLiteral("window-quality-low.mp4"), QStringLiteral("42"), 3);
    }

    // The button's text marks the end of a run: it reads "Stop" while measuring and "Analyze"
    // again afterwards. Call this only once a run has started, since an idle window passes at
    // once. Waiting handles events, so the measurement can go on meanwhile.
    void WaitForEnd()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->ButtonAnalyze->text() == QLatin1String("Analyze"); }, 120000));
    }

    // Declared before window and so destroyed after it, which keeps the recorder in place for the
    // window's whole life.
    DialogRecorder dialogs;
    std::unique_ptr<WindowVMAF> window;
    QString reference;
    QString distorted;
};

TEST_F(WindowQuality, TheFilesTheChecksAndARealMeasurement)
{
    // The series expected below are those of PSNR and SSIM alone, so this test fits only an ffmpeg
    // without libvmaf.
    if (QualityMeasurement::LibvmafAvailable())
        GTEST_SKIP() << "this ffmpeg has libvmaf";
    // Without libvmaf its metrics are offered disabled, with the reason.
    EXPECT_FALSE(window->CheckBoxVMAF->isEnabled());
    EXPECT_FALSE(window->CheckBoxVMAF->isChecked());
    EXPECT_FALSE(window->CheckBoxCAMBI->toolTip().isEmpty());
    EXPECT_TRUE(window->CheckBoxPSNR->isEnabled());

    // No files: refused with the message, nothing starts.
    QTest::mouseClick(window->ButtonAnalyze, Qt::LeftButton);
    EXPECT_EQ(dialogs.Last().texts.value(0), QStringLiteral("Please make sure you have set a processed and reference file."));
    EXPECT_EQ(window->ButtonAnalyze->text(), QStringLiteral("Analyze"));

    // The answer is queued before the click, because the dialog opens and returns within it. The
    // same file is then given to both sides to provoke the refusal.
    dialogs.AnswerNext(distorted);
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    EXPECT_EQ(dialogs.Last().texts.value(0), QStringLiteral("Select a distorted File"));
    dialogs.AnswerNext(distorted);
    QTest::mouseClick(window->PushButton2, Qt::LeftButton);
    QTest::mouseClick(window->ButtonAnalyze, Qt::LeftButton);
    EXPECT_EQ(dialogs.Last().texts.value(0), QStringLiteral("Reference file and processed file cannot be the same."));
    dialogs.AnswerNext(QString()); // cancelled: the file stays
    QTest::mouseClick(window->PushButton2, Qt::LeftButton);
    EXPECT_EQ(window->referenceFile(), distorted);
    dialogs.AnswerNext(reference);
    QTest::mouseClick(window->PushButton2, Qt::LeftButton);
    EXPECT_EQ(window->referenceFile(), reference);

    // A child widget counts as visible only when its window is shown, so the visibility checks
    // below need this.
    window->show();
    QTest::mouseClick(window->ButtonAnalyze, Qt::LeftButton);
    EXPECT_EQ(window->ButtonAnalyze->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(window->ProgressBarVMAF->isVisible());
    // While it runs the files cannot change and the window does not close.
    const int dialogsBefore = dialogs.Count();
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    EXPECT_EQ(dialogs.Count(), dialogsBefore);
    window->close();
    EXPECT_EQ(dialogs.Last().texts.value(0), QStringLiteral("Still in progress."));
    EXPECT_TRUE(window->isVisible());
    WaitForEnd();
    EXPECT_FALSE(window->ProgressBarVMAF->isVisible());
    // With VMAF not measured, its label carries the PSNR mean instead.
    EXPECT_TRUE(window->LabelVMAFScore->text().startsWith(QStringLiteral("PSNR Mean  "))) << qPrintable(window->LabelVMAFScore->text());
    // The leading "0." matters: identical pictures have an SSIM of 1, so a file compared with
    // itself would fail here.
    EXPECT_TRUE(window->LabelSIMMScore->text().startsWith(QStringLiteral("SSIM Mean  0.")));
    QStringList titles;
    for (QAbstractSeries *series : window->Chart()->chart()->series())
        titles << series->name();
    // The order counts too: the three PSNR planes first, then the single SSIM series.
    EXPECT_EQ(titles, (QStringList {QStringLiteral("PSNR_Y"), QStringLiteral("PSNR_CB"), QStringLiteral("PSNR_CR"),
                                    QStringLiteral("SSIM")}));
    // An idle close hides the window with its results.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->LabelSIMMScore->text().isEmpty());
}

TEST_F(WindowQuality, StopEndsTheRunWithPartialResultsAndAnotherWindowGoesOn)
{
    // New names are needed, as the short clips' names would return the cached 3 s files. 40 s give
    // 1000 frames.
    const QString longReference = Clip(QStringLiteral("window-quality-long-ref.mp4"), QStringLiteral("1"), 40);
    const QString longDistorted = Clip(QStringLiteral("window-quality-long-low.mp4"), QStringLiteral("42"), 40);
    // Paced, so that the other window still measures when the first stops.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FFmpegExecutable = MediaFixtures::pacedFFmpeg(folder.path());
    ASSERT_FALSE(FFmpegExecutable.isEmpty());
    // Declared after folder, so it is destroyed before the directory handed to the paced ffmpeg is
    // removed.
    WindowVMAF other;
    for (WindowVMAF *w : {window.get(), &other}) {
        w->SetDistortedFile(longDistorted);
        w->SetReferenceFile(longReference);
        w->Measurement().graceMs = 1000;
        // Unlike the test above, this one also runs where libvmaf is present, so VMAF is switched
        // off explicitly.
        w->CheckBoxVMAF->setChecked(false);
        w->CheckBoxPSNR->setChecked(true);
        QTest::mouseClick(w->ButtonAnalyze, Qt::LeftButton);
        ASSERT_EQ(w->ButtonAnalyze->text(), QStringLiteral("Stop"));
    }
    // Stopping only after a second of the clip has been measured leaves something to report as
    // partial, with most of the 40 s still to go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Measurement().ProgressSeconds() >= 1; }, 60000));
    QTest::mouseClick(window->ButtonAnalyze, Qt::LeftButton); // stop
    WaitForEnd();
    EXPECT_EQ(window->Measurement().Outcome().state, QualityRunState::Stopped);
    EXPECT_TRUE(window->LabelStatus->text().contains(QStringLiteral("partial")));
    // Checked before waiting for the other window: it shows that the stop reached only the run it
    // was meant for.
    EXPECT_TRUE(other.Measurement().IsRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !other.Measurement().IsRunning(); }, 120000));
    EXPECT_EQ(other.Measurement().Outcome().state, QualityRunState::Finished);
}

// Run only inside the X server of the test below.
TEST(WindowQualityScreenshot, DISABLED_CaptureUnderX)
{
    // The DISABLED_ prefix keeps this out of ordinary runs, and the missing path skips it when
    // disabled tests are run by hand.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by WindowQualityScreenshot.AfterARealRun only";
    DialogRecorder dialogs;
    FFmpegExecutable = MediaFixtures::ffmpeg();
    EnsureFFmpegCapabilitiesOf(FFmpegExecutable);
    WindowVMAF window;
    // The same names and settings as in the fixture, so clips already made are reused.
    window.SetReferenceFile(Clip(QStringLiteral("window-quality-ref.mp4"), QStringLiteral("1"), 3));
    window.SetDistortedFile(Clip(QStringLiteral("window-quality-low.mp4"), QStringLiteral("42"), 3));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.ButtonAnalyze, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ButtonAnalyze->text() == QLatin1String("Analyze"); }, 120000));
    // Handles events a little longer, so that the results are painted before the grab.
    QTest::qWait(300);
    ASSERT_TRUE(window.grab().save(target, "PNG"));
}

TEST(WindowQualityScreenshot, AfterARealRun)
{
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    // The capture test is named by a string, so renaming it means changing this text as well.
    const XvfbScreenshot shot =
        CaptureUnderXvfb(QStringLiteral("quality-window.png"), QStringLiteral("WindowQualityScreenshot.DISABLED_CaptureUnderX"),
                         QStringLiteral("1280x1024x24"), 180000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    // Fatal, because without a picture the size check would only add a misleading second failure.
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    // The capture test never resizes the window, so this pins its default size; a layout change
    // that alters it must update these numbers.
    EXPECT_EQ(shot.picture.size(), QSize(850, 664));
}

} // namespace
