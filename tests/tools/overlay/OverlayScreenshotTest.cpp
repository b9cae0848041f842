// Pictures of the overlay editor as a user sees it under Xvfb: the imported
// clip with its strip, a PNG overlay moved off centre with the raster and
// the guide of "Bottom right" shown; and the window after a movie overlay
// was placed.
#include "OverlayWindowTestSupport.h"

#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fills the window for the capture: the item with its strip, then an
// overlay chosen as the user chooses it.
void CaptureOverlayWindow(bool movie)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by the screenshot tests below only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    DialogRecorder dialogs;
    QTemporaryDir files;
    const auto item = ImportedSecondsClipWithStrip(MediaFixtures::instance().newOutputFolder());
    ASSERT_TRUE(item) << "no item with its strip";
    const auto record = AddOverlayRecord(*item);
    WindowOverlay &window = WindowOverlayInstance();
    window.Backgrounds().debounceMs = 0;
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    QSignalSpy loaded(&window, &WindowOverlay::OverlayLoaded);
    if (movie) {
        const QString file = SmallMovie(files.path(), QStringLiteral("logo movie.mp4"), QSize(96, 54));
        dialogs.AnswerNext(file);
        window.PushButton1_Action();
        ASSERT_TRUE(loaded.wait(30000));
    } else {
        QImage logo(120, 60, QImage::Format_ARGB32);
        logo.fill(QColor(220, 30, 30));
        logo.save(files.path() + QStringLiteral("/logo.png"));
        record->WatermarkPosition = 4;
        window.PopupMenuPosition->setCurrentIndex(4);
        dialogs.AnswerNext(files.path() + QStringLiteral("/logo.png"));
        window.PushButton1_Action();
        window.PopupMenuRasterSize->setCurrentIndex(0);
    }
    ASSERT_TRUE(window.DrawRectangle());
    const CanvasRect r = *window.DrawRectangle();
    const QPoint grab(r.left + r.width / 2, r.top + r.height / 2);
    DragOn(window.CanvasDisplay, grab, grab + QPoint(140, 90));
    window.MoveTimelineTo(250);
    QSignalSpy shown(&window, &WindowOverlay::BackgroundShown);
    (void)shown.wait(20000);
    QTest::qWait(300);
    ASSERT_TRUE(window.grab().toImage().save(target));
}

TEST(OverlayScreenshot, DISABLED_CapturePictureUnderX)
{
    CaptureOverlayWindow(false);
}

TEST(OverlayScreenshot, DISABLED_CaptureMovieUnderX)
{
    CaptureOverlayWindow(true);
}

TEST(OverlayScreenshot, PictureOverlayUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("overlay-window-picture.png", "OverlayScreenshot.DISABLED_CapturePictureUnderX",
                           QSize(954, 700));
}

TEST(OverlayScreenshot, MovieOverlayUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("overlay-window-movie.png", "OverlayScreenshot.DISABLED_CaptureMovieUnderX", QSize(954, 700));
}

} // namespace
