// The main window's first size and place on screens of several sizes, and
// where the drop areas draw their band and texts; offscreen.
#include "AppSession.h"

#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "ui/main/batchlist/DropAreaLayout.h"
#include "ui/main/MainWindow.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

TEST(FirstViewPlacement, TheFirstWindowFitsTheAvailableAreaOfEveryScreen)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    // What the window system adds around the window (offscreen: a small frame).
    const QSize frame = w->frameGeometry().size() - w->size();
    struct Case {
        QSize screen;
        QRect available; // the screen less its task bar
        QPoint place;    // where the window's frame stands
        QSize size;      // the window's own size, before the frame is taken off
        QSize minimum;
    };
    const Case cases[] = {
        // The first-run rule: three quarters of the height, nine tenths of
        // the width, centred.
        {{1920, 1080}, {0, 0, 1920, 1080}, {96, 135}, {1728, 810}, {1000, 580}},
        {{1280, 800}, {0, 0, 1280, 800}, {64, 100}, {1152, 600}, {1000, 580}},
        // Smaller than the design: the window takes the area's width, and the
        // place follows from the size it took.
        {{800, 600}, {0, 0, 800, 600}, {0, 10}, {800, 580}, {800, 580}},
        // A task bar leaves less than the design height.
        {{1024, 600}, {0, 0, 1024, 560}, {12, 0}, {1000, 560}, {1000, 560}},
        // A task bar on the left.
        {{800, 600}, {48, 0, 752, 600}, {48, 10}, {752, 580}, {752, 580}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.available.width()) + "x" + std::to_string(c.available.height()));
        ApplyFirstRunPreferences(c.screen);
        w->ApplyWindowPreferences(c.available);
        const QSize room = c.available.size() - frame;
        EXPECT_EQ(w->frameGeometry().topLeft(), c.place);
        EXPECT_EQ(w->size(), c.size.boundedTo(room));
        EXPECT_EQ(w->minimumSize(), c.minimum.boundedTo(room));
        EXPECT_TRUE(c.available.contains(w->frameGeometry()));
    }

    // A stored place that would put part of the window past the area's edge
    // brings the window back inside; a stored size larger than the area is
    // cut to it.
    Preferences &prefs = Prefs();
    prefs.Window_Width = 1200;
    prefs.Window_Height = 700;
    prefs.Window_Pos_Left = 1700;
    prefs.Window_Pos_Top = 870;
    w->ApplyWindowPreferences(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(w->size(), QSize(1200, 700));
    EXPECT_EQ(w->frameGeometry().bottomRight(), QPoint(1919, 1079));
    prefs.Window_Pos_Left = 300;
    prefs.Window_Pos_Top = 200;
    w->ApplyWindowPreferences(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(300, 200));
    prefs.Window_Width = 3000;
    prefs.Window_Height = 2000;
    w->ApplyWindowPreferences(QRect(0, 0, 1280, 800));
    EXPECT_EQ(w->frameGeometry(), QRect(0, 0, 1280, 800));
    EXPECT_EQ(w->minimumSize(), QSize(1000, 580));
    // No screen known: the design's minimum.
    EXPECT_EQ(MainWindow::MinimumSizeWithin(QSize()), QSize(1000, 580));
}

TEST(FirstViewPlacement, TheDropAreasKeepTheirBlockWholeInsideTheCanvas)
{
    // The band at the design's size (the canvas 870 x 515).
    EXPECT_EQ(LayOutDropArea(870, 515, false).band, QRectF(435, 215, 435, 130));
    EXPECT_EQ(LayOutDropArea(870, 515, false).headline.origin, QPointF(455, 290));
    // Where the texts fit at their own sizes, every place is measured from
    // the canvas's middle and bottom as the design gives it.
    const DropAreaLayout roomy = LayOutDropArea(2400, 900, true);
    EXPECT_EQ(roomy.band, QRectF(1200, 600, 1200, 130));
    EXPECT_EQ(roomy.headline.origin, QPointF(1220, 675));
    EXPECT_EQ(roomy.notice.origin, QPointF(1219, 756));
    EXPECT_EQ(roomy.button, QRectF(1220, 766, 100, 22));
    EXPECT_EQ(roomy.hint.origin, QPointF(1330, 781));
    EXPECT_EQ(roomy.buttonCaption.origin, QPointF(1227, 781));

    // Canvas sizes of the drop area on the design size, 800, 1280 and 1920
    // wide screens; every text whole inside the canvas, the headline inside
    // its band, the caption on its button, none unreadably small.
    const QSize canvases[] = {{870, 515}, {670, 515}, {1022, 535}, {1598, 745}};
    for (const QSize canvas : canvases) {
        SCOPED_TRACE(std::to_string(canvas.width()) + "x" + std::to_string(canvas.height()));
        const DropAreaLayout l = LayOutDropArea(canvas.width(), canvas.height(), true);
        const QRectF area(QPointF(0, 0), canvas);
        EXPECT_EQ(l.band.right(), canvas.width());
        EXPECT_DOUBLE_EQ(l.band.left(), canvas.width() * 0.5);
        EXPECT_TRUE(l.band.contains(l.headline.Bounds()));
        EXPECT_TRUE(l.button.contains(l.buttonCaption.Bounds()));
        for (const DropAreaText *t : {&l.headline, &l.notice, &l.hint, &l.buttonCaption}) {
            EXPECT_TRUE(area.contains(t->Bounds()))
                << t->text.toStdString() << " ends at " << t->Bounds().right() << ", size " << t->font.pixelSize();
            EXPECT_GE(t->font.pixelSize(), 9) << t->text.toStdString();
        }
        // The notice and the hint stay apart, the hint right of the button.
        EXPECT_FALSE(l.notice.Bounds().intersects(l.hint.Bounds()));
        EXPECT_GE(l.hint.Bounds().left(), l.button.right());
    }
    // A wide canvas draws every sentence at the design's size (the button's
    // caption keeps to the button's width).
    const DropAreaLayout &wide = roomy;
    EXPECT_EQ(wide.headline.font.pixelSize(), 48);
    EXPECT_EQ(wide.notice.font.pixelSize(), 21);
    EXPECT_EQ(wide.hint.font.pixelSize(), 16);
    EXPECT_LE(wide.buttonCaption.font.pixelSize(), 14);
}

} // namespace
