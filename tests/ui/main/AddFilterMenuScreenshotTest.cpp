// Pictures taken under Xvfb (the real X11 platform) of the add-filter menu
// open on an imported clip, and of three editors that choices in it opened,
// filled from the records the choices made.
#include "AddFilterMenuWalk.h"
#include "AppSession.h"
#include "support/XvfbScreenshot.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/filters/WindowAudioFilters.h"
#include "ui/filters/WindowFilters.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"

#include <QFile>
#include <QPainter>
#include <QScreen>

#include <iostream>

namespace {

// The main window with an imported clip, its first row selected.
bool StartWithClip(AppSession &app)
{
    // Each step needs the one before it, and the first to fail returns false, which the callers
    // turn into a fatal assertion.
    if (!app.Start())
        return false;
    const QString clip = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/Holiday clip.mp4");
    // QFile::copy refuses to overwrite, so the clip goes into a newly requested folder, where the
    // name is still free.
    if (!QFile::copy(MediaFixtures::instance().mp4(), clip))
        return false;
    app.Drop({clip});
    if (!app.WaitForItems(1))
        return false;
    app.Window()->BatchListBox->SelectRow(0);
    QTest::qWait(200);
    return true;
}

// Call ChooseWhenOpen before this: the callers read visit.opened as soon as the click returns, so
// the choice must already be arranged.
void Click(MainWindow *w)
{
    QTest::mouseClick(w->AddButtonSettings4, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QApplication::processEvents();
}

// The DISABLED_ prefix keeps this out of an ordinary run. Started by hand without
// QV_SCREENSHOT_PATH, it skips before touching the application.
TEST(AddFilterMenuScreenshot, DISABLED_CaptureMenuUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by AddFilterMenuScreenshot.MenuUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(StartWithClip(app));
    MainWindow *w = app.Window();
    QImage screen;
    MenuVisit visit;
    ChooseWhenOpen({"Add Video Filter", "Color Adjustments", "Color EQ Adjustment"}, visit, [&] {
        QTest::qWait(300);
        // Window 0 stands for the whole screen. An open menu is a window of its own, so grabbing
        // only the main window would leave it out.
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    });
    Click(w);
    ASSERT_TRUE(visit.opened);
    // The image stays null if the callback never ran or the grab failed.
    ASSERT_FALSE(screen.isNull());
    // The part of the screen around the window.
    const QRect around = w->frameGeometry().adjusted(-10, -10, 10, 10).intersected(screen.rect());
    // Clipping to the screen matters for a window near an edge: an 800 x 500 window at 0,0 grows
    // to 820 x 520 from -10,-10, and 810 x 510 of that is kept.
    ASSERT_TRUE(screen.copy(around).save(target, "PNG"));
}

TEST(AddFilterMenuScreenshot, DISABLED_CaptureEditorsUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by AddFilterMenuScreenshot.EditorsUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(StartWithClip(app));
    MainWindow *w = app.Window();
    const auto item = BatchItems.value(0);
    ASSERT_TRUE(item);

    struct Shot {
        QString title;
        QImage picture;
    };
    QList<Shot> shots;
    const struct {
        QStringList path;
        bool audio;
    } choices[] = {
        {{"Add Video Filter", "Edit", "Video Stabilization"}, false},
        {{"Add Video Filter", "Draw", "Draw Text"}, false},
        {{"Add Audio Filter", "Dynamic Normalizer"}, true},
    };
    for (const auto &c : choices) {
        MenuVisit visit;
        ChooseWhenOpen(c.path, visit);
        Click(w);
        ASSERT_TRUE(visit.opened);
        // The casts give both branches one type, which the conditional needs to yield a reference.
        QWidget &editor = c.audio ? static_cast<QWidget &>(WindowAudioFiltersInstance())
                                  : static_cast<QWidget &>(WindowFiltersInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        QTest::qWait(200);
        shots << Shot{c.path.last(), editor.grab().toImage()};
    }
    // The choices all add to the same item, one record each, so a choice that added nothing shows
    // up here.
    ASSERT_EQ(item->EncodeFilterObjects.size(), 3);

    // The three side by side, each under its title.
    int width = 0, height = 0;
    // Three pictures 480 wide make 3 x 500 = 1500, and the left margin brings the sheet to 1520.
    // The 50 extra in height is 35 above the pictures for the title and 15 below.
    for (const Shot &s : shots) {
        width += s.picture.width() + 20;
        height = std::max(height, s.picture.height());
    }
    QImage sheet(width + 20, height + 50, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the gaps need filling.
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = 20;
    for (const Shot &s : shots) {
        p.drawText(QPoint(x, 22), s.title);
        p.drawImage(QPoint(x, 35), s.picture);
        x += s.picture.width() + 20;
    }
    p.end();
    ASSERT_TRUE(sheet.save(target, "PNG"));
}

// GTEST_SKIP and ASSERT_TRUE return from this helper only, not from the calling test, so keep the
// call last there.
void ExpectPicture(const char *file, const char *test, int minWidth, int minHeight)
{
    const XvfbScreenshot shot = CaptureUnderXvfb(QLatin1String(file), QLatin1String(test),
                                                 QStringLiteral("1600x1000x24"), 180000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    EXPECT_GE(shot.picture.width(), minWidth);
    EXPECT_GE(shot.picture.height(), minHeight);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

TEST(AddFilterMenuScreenshot, MenuUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    ExpectPicture("add-filter-menu.png", "AddFilterMenuScreenshot.DISABLED_CaptureMenuUnderX", 800, 500);
}

TEST(AddFilterMenuScreenshot, EditorsUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    // A width of 1400 means pictures totalling at least 1320, after 80 of margins; a height of 500
    // means a tallest picture of at least 450.
    ExpectPicture("add-filter-editors.png", "AddFilterMenuScreenshot.DISABLED_CaptureEditorsUnderX", 1400, 500);
}

} // namespace
