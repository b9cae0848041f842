// Pictures of both wizard windows filled from a real imported clip (two
// audio streams and a subtitle) with its thumbnail, taken under Xvfb so
// that they show what a person sees.
#include "WizardTestSupport.h"

#include "support/XvfbScreenshot.h"
#include "tools/wizard/WizardThumbnailCanvas.h"
#include "ui/main/batchlist/RowThumbnail.h"

#include <QElapsedTimer>

#include <iostream>

namespace {

// Shows the window, waits for its thumbnail (at most 20 s) and saves it.
void Picture(QWidget &window, const WizardThumbnailCanvas &canvas, const QString &target)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer waited;
    waited.start();
    while (!canvas.ShowsPicture() && waited.elapsed() < 20000)
        QTest::qWait(50);
    EXPECT_TRUE(canvas.ShowsPicture()) << "no thumbnail came";
    QTest::qWait(300);
    ASSERT_TRUE(window.grab().save(target, "PNG"));
}

} // namespace

using WizardScreenshot = WizardTest;

// Run only inside the X server of the test below.
TEST_F(WizardScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by WizardScreenshotsUnderXvfb.BothWindows only";
    QV_REQUIRE_FFMPEG();
    UsePreset("MP4 Container [.mp4]", "MP4");
    const auto items = ImportClips(1);
    ASSERT_EQ(items.size(), 1);
    if (target.endsWith(QLatin1String("subtitles-wizard.png"))) {
        CurrentBatchIndex = 0;
        MakeRowThumbnail(items.first());
        answerSubtitles = [&](WindowSubtitlesWizard &w) {
            Picture(w, *w.Canvas2, target);
            Click(w.PushButtonIgnore);
        };
        WindowSubtitlesWizardInstance().Ask(QStringLiteral("Associated subtitle file found.\r\n\r\nDo you want to use "
                                                           "this as Hardburning subtitles or Soft Subtitles?"),
                                            true);
        return;
    }
    Prefs().PrefShowPassthruWizard = true; // "Don't show anymore" is offered
    answerWizard = [&](WindowWizzard &w) {
        w.PopupMenuSelectSubtitleStream->setCurrentIndex(1);
        Picture(w, *w.Canvas2, target);
        Click(w.PushButton2);
    };
    OpenWizard(items.first());
}

TEST(WizardScreenshotsUnderXvfb, BothWindows)
{
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is needed and not installed on this machine";
    for (const char *name : {"stream-wizard.png", "subtitles-wizard.png"}) {
        const XvfbScreenshot shot =
            CaptureUnderXvfb(QLatin1String(name), QStringLiteral("WizardScreenshot.DISABLED_CaptureUnderX"),
                             QStringLiteral("1280x1024x24"), 180000);
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        ASSERT_FALSE(shot.picture.isNull());
        std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
    }
}
