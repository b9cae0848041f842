// A picture of the trimming window as a user sees it under Xvfb: filled from
// an imported clip with its strip of frames, a range of 5 s to 15 s and the
// stop frame shown.
#include "TrimWindowTestSupport.h"

#include "engine/SliderImages.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "tools/trim/WindowTrimming.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Run only inside the X server of the test below.
TEST(TrimWindowScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by TrimWindowScreenshot.FilledWindowUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    DialogRecorder dialogs;
    const auto item = ImportedSecondsClipWithStrip(MediaFixtures::instance().newOutputFolder());
    ASSERT_TRUE(item) << "no item with its strip";

    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:05");
    item->EncodeTrimmingStop = QStringLiteral("00:00:15");
    WindowTrimming &window = WindowTrimmingInstance();
    window.Load(item);
    window.SetUpStoredRange(5, 15, 1);
    window.show();
    QSignalSpy frame(&window.Frames(), &FrameRenderer::Finished);
    window.previewTrim();
    ASSERT_TRUE(frame.wait(30000));
    QTest::qWait(300);
    ASSERT_FALSE(window.Beeld().isNull());
    ASSERT_TRUE(window.grab().toImage().save(target));
}

TEST(TrimWindowScreenshot, FilledWindowUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("trim-window.png", "TrimWindowScreenshot.DISABLED_CaptureUnderX", QSize(810, 590));
}

} // namespace
