// The main window is shown without waiting for its pictures: they are read
// at its first paint, before any of its controls paints, so the first
// picture on the screen already has them.
#include "AppSession.h"

#include "model/ThemeAssets.h"
#include "ui/main/MainWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(StartUpPictures, TheWindowIsShownBeforeItsPicturesAreReadAndPaintsWithThem)
{
    AppSession app;
    ForgetThemePictures();
    IconConfig32 = QImage();

    ASSERT_TRUE(app.Start());
    MainWindow *window = app.Window();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(IconConfig32.isNull()) << "the pictures were read before the window was shown";

    // The first paint: the window before its controls.
    const QImage shot = window->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(IconConfig32.deviceIndependentSize().toSize(), QSize(32, 32));
    ForgetThemePictures();
}

} // namespace
