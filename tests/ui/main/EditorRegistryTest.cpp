// Every window the running program reaches goes through the registry, one
// registration per kind, and every announcement of the core reaches a
// receiver. A window kept for an item goes with the item; every placement
// rule keeps a window inside the screen's area.
#include "AppSession.h"
#include "EditorStandIn.h"

#include "engine/SliderImages.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/controls/HidingWindow.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/MainWindow.h"
#include "ui/main/registry/ToolWindowRegistry.h"
#include "ui/main/registry/ToolWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every operation of every kind, called as the program calls it: what every
// window has through the registry, what one window has through its own type.
void CallEveryOperation(const std::shared_ptr<batchObject> &item)
{
    for (int i = 0; i < EditorKindCount; ++i)
        EditorWindowOf(EditorKind(i)).Load(item, 0);
    SetAdvancedCategory(1);
    InitialiseColourWindow();
    InitialiseOverlayWindow();
    GrabCropFrame();
    RedrawCropWindow(true);
    SetUpTrimmingRange(0, 0, 0);
    PreviewTrimmingFrame();
    BuildSliderImages(item);
    PrepareDVDWindow();
    OfferSubtitleStreams({}, 0);
    LoadMetadataPage(item, -1);
}

TEST(EditorRegistry, EveryWindowOfTheRunningProgramIsReachedThroughTheRegistry)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(app.Start());
    app.Drop({MediaFixtures::instance().mp4()});
    ASSERT_TRUE(app.WaitForItems(1));
    const auto item = BatchItems.first();

    CallEveryOperation(item);
    for (EditorKind kind : {EditorKind::Settings, EditorKind::VideoSettings, EditorKind::AudioSettings,
                            EditorKind::MediaInfo, EditorKind::QualityMetrics, EditorKind::Terminal}) {
        EXPECT_FALSE(IsStandIn(EditorWindowOf(kind))) << EditorKindName(kind).toStdString();
        EXPECT_EQ(EditorWindowOf(kind).LoadedItem(), item) << EditorKindName(kind).toStdString();
    }

    // Every window of the program is the registry's window of its kind.
    QList<QWidget *> registered;
    for (int i = 0; i < EditorKindCount; ++i)
        registered << EditorWindowOf(EditorKind(i)).WindowWidget();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (window == app.Window() || name.startsWith(u'Q') || qobject_cast<QMessageBox *>(window))
            continue; // the main window, menus, tool tips, message boxes
        EXPECT_TRUE(registered.contains(window)) << name.toStdString() << " is not reached through the registry";
    }

    // Every announcement has a receiver in the running program.
    const QMetaObject &meta = BatchNotifier::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod signal = meta.method(i);
        if (signal.methodType() == QMetaMethod::Signal) {
            EXPECT_TRUE(Notifier().HasReceivers(signal)) << signal.name().toStdString() << " goes unheard";
        }
    }
    SliderImages::Instance().CancelAll();
}

// A kind without its line would have no window; a kind with two would
// answer with whichever came last.
TEST(EditorRegistry, EveryKindHasExactlyOneRegistration)
{
    ResetEditorWindows();
    QSet<const EditorWindow *> windows;
    for (int i = 0; i < EditorKindCount; ++i) {
        const auto kind = EditorKind(i);
        SCOPED_TRACE(EditorKindName(kind).toStdString());
        EXPECT_EQ(ToolWindowRegistrations(kind), 1);
        const EditorWindow &w = EditorWindowOf(kind);
        EXPECT_EQ(w.Kind(), kind);
        EXPECT_EQ(&w, RegisteredToolWindow(kind));
        windows.insert(&w);
    }
    EXPECT_EQ(windows.size(), EditorKindCount) << "one entry per kind";
}

std::shared_ptr<batchObject> Item(const char *source)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = QString::fromLatin1(source);
    return item;
}

// The console and the quality windows are kept by the item's identity: a
// row inserted before an item keeps its window, another item has its own,
// and the item's window goes when the item leaves the batch.
TEST(EditorRegistry, APerItemWindowIsReleasedWhenItsItemLeavesTheBatch)
{
    ResetEditorWindows();
    for (const EditorKind kind : {EditorKind::Terminal, EditorKind::QualityMetrics}) {
        SCOPED_TRACE(EditorKindName(kind).toStdString());
        const auto a = Item("/m/a.mp4"), b = Item("/m/b.mp4"), c = Item("/m/c.mp4");
        BatchItems = {a, b};
        Notifier().NotifyBatchChanged(int(BatchItems.size()));
        EditorWindow &w = EditorWindowOf(kind);
        w.Load(a);
        const QPointer<QWidget> ofA = w.ExistingWidget();
        w.Load(b);
        const QPointer<QWidget> ofB = w.ExistingWidget();
        ASSERT_TRUE(ofA && ofB);
        EXPECT_NE(ofA, ofB);
        EXPECT_EQ(w.LoadedItem(), b);

        BatchItems.prepend(c);
        Notifier().NotifyBatchChanged(int(BatchItems.size()));
        w.Load(a);
        EXPECT_EQ(w.ExistingWidget(), ofA.data()) << "kept by identity, not by row";
        w.ShowWindow();
        EXPECT_TRUE(ofA->isVisible());

        BatchItems.removeAll(a);
        Notifier().NotifyBatchChanged(int(BatchItems.size()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ofA.isNull(); }, 5000)) << "the window outlived its item";
        EXPECT_FALSE(ofB.isNull());
        EXPECT_FALSE(w.IsVisible());
        BatchItems.clear();
        Notifier().NotifyBatchChanged(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ofB.isNull(); }, 5000));
    }
    // The settings button's quality window belongs to no item: it stays.
    const auto a = Item("/m/a.mp4");
    BatchItems = {a};
    EditorWindow &quality = EditorWindowOf(EditorKind::QualityMetrics);
    quality.Load(a, QualityOfSettingsButton);
    const QPointer<QWidget> button = quality.ExistingWidget();
    EXPECT_EQ(quality.LoadedItem(), a);
    BatchItems.clear();
    Notifier().NotifyBatchChanged(0);
    QTest::qWait(50);
    EXPECT_FALSE(button.isNull());
    ResetEditorWindows();
}

class PlacedWindow : public HidingWindow
{
public:
    PlacedWindow() { resize(300, 200); }
};
class OverListWindow : public PlacedWindow
{
};
class UnplacedWindow : public PlacedWindow
{
};

// Wherever it was kept and wherever the main window is, a window shown by
// each rule lands inside the screen's area (its title bar reachable; the
// box over the main window whole).
TEST(EditorRegistry, EachPlacementRulePlacesAWindowInsideTheScreensArea)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    const QRect area(0, 0, 1024, 768);
    PlaceEditorWindows(area);
    ToolWindowEntry<PlacedWindow> &kept =
        RegisterToolWindow<PlacedWindow>(EditorKind::About, {.item = ToolItem::None});
    ToolWindowEntry<OverListWindow> &overList = RegisterToolWindow<OverListWindow>(
        EditorKind::Merge, {.item = ToolItem::None, .place = ToolPlace::OverBatchList});
    EditorWindow &wait = EditorWindowOf(EditorKind::Wait);
    QWidget *main = app.Window();
    main->show();
    const QRect screen = main->screen()->availableGeometry();
    const struct {
        QPoint at; // where the window was kept and the main window is
    } cases[] = {{{5000, 4000}}, {{-3000, -50}}, {{100, 120}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.at.x()).arg(c.at.y()).toStdString());
        main->move(c.at);
        for (EditorWindow *w : std::initializer_list<EditorWindow *>{&kept, &overList}) {
            w->CloseWindow();
            w->WindowWidget()->move(c.at);
            w->ShowWindow();
            EXPECT_TRUE(w->IsVisible());
            EXPECT_TRUE(QRect(area.topLeft(), area.size() - QSize(120, 80)).contains(w->WindowWidget()->pos()))
                << EditorKindName(w->Kind()).toStdString();
        }
        wait.ShowWindow();
        EXPECT_TRUE(screen.contains(wait.WindowWidget()->frameGeometry())) << "the please-wait box";
        wait.CloseWindow();
    }
    // Inside already: where it was kept.
    kept.CloseWindow();
    kept.Window().move(100, 120);
    kept.ShowWindow();
    EXPECT_EQ(kept.Window().pos(), QPoint(100, 120));
    ResetEditorWindows();
}

// A window that has no place yet (none kept, none of its own) opens centred
// over the main window, wherever that stands; once it has one (the user
// moved it) it opens there again.
TEST(EditorRegistry, AWindowWithoutAPlaceOpensCentredOverTheMainWindow)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    PlaceEditorWindows(QRect(0, 0, 1280, 800));
    QWidget *main = app.Window();
    main->show();
    for (const QPoint mainAt : {QPoint(40, 30), QPoint(200, 90)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(mainAt.x()).arg(mainAt.y()).toStdString());
        main->move(mainAt);
        ToolWindowEntry<UnplacedWindow> &entry =
            RegisterToolWindow<UnplacedWindow>(EditorKind::SheetCreator, {.item = ToolItem::None});
        QWidget *window = entry.WindowWidget();
        ASSERT_FALSE(window->testAttribute(Qt::WA_Moved)) << "a new window, never placed";
        entry.ShowWindow();
        const QPoint centre = window->geometry().center();
        EXPECT_LE((centre - main->geometry().center()).manhattanLength(), 2)
            << "at " << window->pos().x() << "," << window->pos().y();
        EXPECT_NE(window->pos(), QPoint(0, 0));
        // Moved by the user, it keeps that place.
        window->move(300, 250);
        entry.CloseWindow();
        entry.ShowWindow();
        EXPECT_EQ(window->pos(), QPoint(300, 250));
        entry.CloseWindow();
        delete window;
    }
    ResetEditorWindows();
}

} // namespace
