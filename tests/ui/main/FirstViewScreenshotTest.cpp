// The main window as a new user first sees it: empty, and with two real
// clips, on real X displays of common sizes. The child run under Xvfb checks
// the regions of what is on screen (placement, overlaps, text fit) and saves
// the picture for a person to look at.
#include "AppSession.h"
#include "support/XvfbScreenshot.h"

#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchQueueCommands.h"
#include "ui/main/batchlist/DropAreaLayout.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowFonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

namespace {

QRect InWindow(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Controls whose design rectangle reaches past the content area on purpose:
// the product name stands 7 pixels above the top edge and the batch area ends
// 3 pixels below the bottom edge. Their texts and rows still lie inside.
bool DesignedPastTheEdge(const QString &name)
{
    return name == QLatin1String("Label1") || name == QLatin1String("BatchListBox");
}

// The settings pane's 2-pixel separator is drawn over the batch list's last
// column: the one overlap the design has.
bool DesignedOverlap(const QString &a, const QString &b)
{
    const auto is = [&](const char *x, const char *y) { return a == QLatin1String(x) && b == QLatin1String(y); };
    return is("Canvas4Vertical", "BatchListBox") || is("BatchListBox", "Canvas4Vertical");
}

struct Element {
    QString name;
    QRect rect; // window coordinates
};

// The visible controls of the window, page panels left out (they hold others).
std::vector<Element> VisibleElements(MainWindow *w)
{
    std::vector<Element> elements;
    for (const QString &name : w->ControlNames()) {
        QWidget *c = w->Control(name);
        if (!c || qobject_cast<QStackedWidget *>(c) || !c->isVisibleTo(w))
            continue;
        elements.push_back({name, InWindow(c, w)});
    }
    return elements;
}

// Every check of what the window shows; picture is its grab.
void CheckRegions(MainWindow *w, const QImage &picture, const char *state)
{
    SCOPED_TRACE(std::string(state) + " at " + std::to_string(w->width()) + "x" + std::to_string(w->height()));
    const QRect window = w->rect();

    // The window on the screen, whole.
    const QScreen *screen = w->screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->availableGeometry().contains(w->frameGeometry()))
        << "window " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
        << w->frameGeometry().width() << "x" << w->frameGeometry().height();

    const std::vector<Element> elements = VisibleElements(w);
    ASSERT_FALSE(elements.empty());
    for (const Element &e : elements) {
        if (!DesignedPastTheEdge(e.name)) {
            EXPECT_TRUE(window.contains(e.rect)) << e.name.toStdString() << " is cut by the window's edge";
        }
        EXPECT_FALSE(e.rect.isEmpty()) << e.name.toStdString();
    }
    for (size_t i = 0; i < elements.size(); ++i)
        for (size_t j = i + 1; j < elements.size(); ++j) {
            if (!DesignedOverlap(elements[i].name, elements[j].name)) {
                EXPECT_FALSE(elements[i].rect.intersects(elements[j].rect))
                    << elements[i].name.toStdString() << " overlaps " << elements[j].name.toStdString();
            }
        }

    // Texts of labels, buttons and the search field fit their controls.
    for (const Element &e : elements) {
        QWidget *c = w->Control(e.name);
        if (auto *label = qobject_cast<QLabel *>(c)) {
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(room.width()), room.height()) << e.name.toStdString();
            } else {
                const QFontMetrics m(label->font());
                EXPECT_LE(m.horizontalAdvance(label->text()), room.width()) << e.name.toStdString();
                EXPECT_LE(m.height(), room.height()) << e.name.toStdString();
            }
            // The letters themselves lie inside the window, also for a label
            // that stands partly above it.
            const QFontMetrics m(label->font());
            const QRect line = m.boundingRect(room, int(label->alignment()), label->text());
            const QRect ink = m.tightBoundingRect(label->text()).translated(line.left(), line.top() + m.ascent());
            EXPECT_TRUE(window.contains(ink.translated(e.rect.topLeft())))
                << e.name.toStdString() << ": its text is cut by the window's edge";
        } else if (auto *button = qobject_cast<QPushButton *>(c)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                << e.name.toStdString();
        } else if (auto *edit = qobject_cast<QLineEdit *>(c)) {
            // Room left for the text beside the clear button.
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->placeholderText()), edit->width() - 40)
                << e.name.toStdString();
        }
    }

    // The left pane's captions fit the wide pane.
    const int paneWidth = w->CanvasLeftPane->width();
    const int rows = BatchItems.isEmpty() ? 1 : LeftPaneRowCount;
    const QFont paneFont = MainWindow::LeftPaneCaptionFont(paneWidth, rows, false);
    for (int i = 0; i < rows; ++i) {
        const QString caption = LeftPaneCaption(LeftPaneRow(i), false);
        EXPECT_LE(MainWindow::LeftPaneCaptionLeft + QFontMetricsF(paneFont).horizontalAdvance(caption), paneWidth)
            << caption.toStdString();
    }

    // The drop banner, while the empty batch shows it.
    if (w->PagePanel1->currentIndex() == 1) {
        const QRect canvas = InWindow(w->Canvas1, w);
        const DropAreaLayout layout = LayOutDropArea(canvas.width(), canvas.height(), false);
        const QRect band = layout.band.toRect().translated(canvas.topLeft());
        // Where the design puts it: the right half of the drop area, 300
        // pixels above its bottom, 130 high.
        EXPECT_EQ(band, QRect(canvas.left() + canvas.width() / 2, canvas.bottom() + 1 - 300,
                              canvas.width() - canvas.width() / 2, 130));
        EXPECT_TRUE(window.contains(band)) << "the banner runs out of the window";
        EXPECT_EQ(band.right(), window.right()) << "the banner reaches the window's right edge";
        const QRect headline = layout.headline.Bounds().toAlignedRect().translated(canvas.topLeft());
        EXPECT_TRUE(band.contains(headline)) << "the headline runs out of its band";
        // And in the picture: the band's colour at its corners, white text in it.
        for (QPoint at : {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()})
            EXPECT_EQ(QColor(picture.pixel(at)), ThemeColorBanner) << at.x() << "," << at.y();
        int white = 0;
        for (int x = headline.left(); x <= headline.right(); ++x)
            for (int y = headline.top(); y <= headline.bottom(); ++y)
                white += QColor(picture.pixel(x, y)).lightness() > 240;
        EXPECT_GT(white, 200) << "no headline drawn in the band";
        // Nothing the band would hide: it lies in the drop area alone.
        for (const Element &e : elements) {
            if (e.name != QLatin1String("Canvas1")) {
                EXPECT_FALSE(e.rect.intersects(band)) << e.name.toStdString() << " lies over the banner";
            }
        }
    }
}

// Run only inside the X server that the tests below start. QV_FIRSTVIEW_ITEMS:
// how many clips to import (0 or 2); QV_FIRSTVIEW_DESIGN=1: the window is
// brought to its design size before the checks.
TEST(FirstViewScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by the FirstViewScreenshot tests only";
    const int items = qEnvironmentVariableIntValue("QV_FIRSTVIEW_ITEMS");
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    if (items > 0) {
        QV_REQUIRE_FFMPEG();
        const QString folder = MediaFixtures::instance().newOutputFolder();
        const QString first = folder + QStringLiteral("/Holiday clip.mp4");
        const QString second = folder + QStringLiteral("/Interview sound.wav");
        ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), first));
        ASSERT_TRUE(QFile::copy(MediaFixtures::instance().wav(), second));
        app.Drop({first, second});
        ASSERT_TRUE(app.WaitForItems(2));
        w->BatchListBox->SelectRow(0);
        EXPECT_TRUE(app.WaitForThumbnails());
    }
    if (qEnvironmentVariableIntValue("QV_FIRSTVIEW_DESIGN") == 1)
        w->resize(1000, 580);
    QTest::qWait(300);
    const QImage picture = w->grab().toImage();
    ASSERT_TRUE(picture.save(target, "PNG"));
    CheckRegions(w, picture, items > 0 ? "two items" : "empty");
    if (items == 0) {
        // The page a first run without FFmpeg shows in the same place.
        w->ChangeMainPanel(2);
        QTest::qWait(200);
        const QImage prompt = w->grab().toImage();
        QString promptTarget = target;
        promptTarget.replace(QStringLiteral(".png"), QStringLiteral("-ffmpeg-prompt.png"));
        ASSERT_TRUE(prompt.save(promptTarget, "PNG"));
        const QRect canvas = InWindow(w->Canvas2, w);
        const DropAreaLayout layout = LayOutDropArea(canvas.width(), canvas.height(), true);
        for (const DropAreaText *t : {&layout.headline, &layout.notice, &layout.hint, &layout.buttonCaption})
            EXPECT_TRUE(canvas.contains(t->Bounds().toAlignedRect().translated(canvas.topLeft())))
                << t->text.toStdString() << " runs out of the drop area";
        EXPECT_TRUE(layout.button.contains(layout.buttonCaption.Bounds()));
        EXPECT_FALSE(layout.hint.Bounds().intersects(layout.button));
        const QPoint buttonCentre = layout.button.center().toPoint() + canvas.topLeft();
        EXPECT_NE(QColor(prompt.pixel(buttonCentre)), ThemeColorBackground) << "no button drawn";
    }
}

XvfbScreenshot Capture(const QString &file, const QString &screen, int items, bool designSize)
{
    qputenv("QV_FIRSTVIEW_ITEMS", QByteArray::number(items));
    qputenv("QV_FIRSTVIEW_DESIGN", designSize ? "1" : "0");
    const XvfbScreenshot shot =
        CaptureUnderXvfb(file, QStringLiteral("FirstViewScreenshot.DISABLED_CaptureUnderX"), screen, 180000);
    qunsetenv("QV_FIRSTVIEW_ITEMS");
    qunsetenv("QV_FIRSTVIEW_DESIGN");
    return shot;
}

struct Screen {
    const char *name;
    const char *spec;
};

class FirstView : public ::testing::TestWithParam<Screen>
{
};

TEST_P(FirstView, EmptyWindow)
{
    const Screen s = GetParam();
    const XvfbScreenshot shot =
        Capture(QStringLiteral("first-view-empty-%1.png").arg(QLatin1String(s.name)), QLatin1String(s.spec), 0, false);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

TEST_P(FirstView, EmptyWindowAtDesignSize)
{
    const Screen s = GetParam();
    if (QLatin1String(s.name) == QLatin1String("800x600"))
        GTEST_SKIP() << "the design size does not fit this screen";
    const XvfbScreenshot shot = Capture(QStringLiteral("first-view-empty-design-%1.png").arg(QLatin1String(s.name)),
                                        QLatin1String(s.spec), 0, true);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

TEST_P(FirstView, TwoItems)
{
    QV_REQUIRE_FFMPEG();
    const Screen s = GetParam();
    const XvfbScreenshot shot = Capture(QStringLiteral("first-view-two-items-%1.png").arg(QLatin1String(s.name)),
                                        QLatin1String(s.spec), 2, false);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstView,
                         ::testing::Values(Screen{"1280x800", "1280x800x24"}, Screen{"1920x1080", "1920x1080x24"},
                                           Screen{"800x600", "800x600x24"}),
                         [](const auto &info) { return std::string("Screen") + info.param.name; });

} // namespace
