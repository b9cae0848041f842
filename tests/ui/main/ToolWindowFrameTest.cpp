// The one frame of a tool window, with two small windows of the test's own:
// registering one puts it in the kind's place; shown, it is placed inside
// the screen's area wherever it was kept; Escape and the close box hide it
// and it keeps its place; loaded, it follows the current item by identity
// (a row inserted before it changes nothing); a window that edits no item is
// never loaded.
#include "EditorStandIn.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "support/state/ProcessState.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/registry/ToolWindowRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int FrameTop = 0, FrameLeft = 0;

class FrameWindow : public HidingWindow, public ItemEditor
{
public:
    FrameWindow()
        : HidingWindow(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
        , m_label(new QLabel(this))
    {
        resize(300, 200);
        KeepPlaceIn(&FrameTop, &FrameLeft);
        move(FrameLeft, FrameTop);
        FollowBatch(this);
    }
    int fills = 0;
    QString Shown() const { return m_label->text(); }

protected:
    void Fill(batchObject &item, int) override
    {
        ++fills;
        m_label->setText(item.sourcePath);
    }
    void Empty() override { m_label->clear(); }

private:
    QLabel *m_label;
};

class PlainWindow : public HidingWindow
{
public:
    PlainWindow() { resize(200, 100); }
};

std::shared_ptr<batchObject> Item(const char *source)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = QString::fromLatin1(source);
    return item;
}

class ToolWindowFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        ResetEditorWindows();
        PlaceEditorWindows(area);
    }
    void TearDown() override
    {
        for (const EditorKind kind : {EditorKind::WatchFolders, EditorKind::About})
            EditorWindowOf(kind).CloseWindow();
        ResetEditorWindows();
        ResetProcessState();
    }
    const QRect area {0, 0, 1024, 768};
};

// The watch-folder kind stands in for any tool window: the test's window is
// registered in the place of the program's, which comes back with the reset.
TEST_F(ToolWindowFrame, RegisteringPutsTheWindowInTheKindsPlace)
{
    EditorWindow &program = EditorWindowOf(EditorKind::WatchFolders);
    EXPECT_FALSE(IsStandIn(program));
    ToolWindowEntry<FrameWindow> &entry =
        RegisterToolWindow<FrameWindow>(EditorKind::WatchFolders, {.item = ToolItem::Follows});
    EditorWindow &w = EditorWindowOf(EditorKind::WatchFolders);
    EXPECT_EQ(&w, &entry);
    EXPECT_NE(&w, &program);
    QWidget *made = w.WindowWidget();
    EXPECT_EQ(made, entry.Existing());
    EXPECT_FALSE(w.IsVisible()) << "made hidden";
    EXPECT_EQ(ToolWindowRegistrations(EditorKind::WatchFolders), 2) << "the program's line and the test's";
    // Made once: a second registration keeps the same window.
    EXPECT_EQ(RegisterToolWindow<FrameWindow>(EditorKind::WatchFolders, {.item = ToolItem::Follows}).WindowWidget(),
              made);
    ResetEditorWindows();
    EXPECT_EQ(&EditorWindowOf(EditorKind::WatchFolders), &program);
}

TEST_F(ToolWindowFrame, ShownItIsPlacedInsideTheScreensArea)
{
    struct Case {
        QPoint kept, shown;
    };
    const Case cases[] = {
        {{100, 120}, {100, 120}},   // inside: where it was
        {{5000, 4000}, {903, 687}}, // beyond the right and bottom: its title bar reachable
        {{-3000, -50}, {0, 0}},     // beyond the left and top
    };
    ToolWindowEntry<FrameWindow> &entry =
        RegisterToolWindow<FrameWindow>(EditorKind::WatchFolders, {.item = ToolItem::Follows});
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.kept.x()).arg(c.kept.y()).toStdString());
        entry.CloseWindow();
        entry.Window().move(c.kept);
        entry.ShowWindow();
        EXPECT_TRUE(entry.IsVisible());
        EXPECT_EQ(entry.Existing()->pos(), c.shown);
    }
}

TEST_F(ToolWindowFrame, EscapeAndTheCloseBoxHideItAndItKeepsItsPlace)
{
    ToolWindowEntry<FrameWindow> &entry =
        RegisterToolWindow<FrameWindow>(EditorKind::WatchFolders, {.item = ToolItem::Follows});
    entry.ShowWindow();
    entry.Existing()->move(200, 150);
    QTest::keyClick(entry.Existing(), Qt::Key_Escape);
    EXPECT_FALSE(entry.IsVisible());
    EXPECT_EQ(QPoint(FrameLeft, FrameTop), QPoint(200, 150));
    EXPECT_NE(entry.Existing(), nullptr) << "hidden, never destroyed";

    entry.ShowWindow();
    entry.Existing()->move(300, 250);
    entry.Existing()->close(); // the close box
    EXPECT_FALSE(entry.IsVisible());
    EXPECT_EQ(QPoint(FrameLeft, FrameTop), QPoint(300, 250));
    entry.ShowWindow();
    EXPECT_EQ(entry.Existing()->pos(), QPoint(300, 250));
}

TEST_F(ToolWindowFrame, ItFollowsTheCurrentItemByIdentity)
{
    ToolWindowEntry<FrameWindow> &entry =
        RegisterToolWindow<FrameWindow>(EditorKind::WatchFolders, {.item = ToolItem::Follows});
    const auto a = Item("/m/a.mp4"), b = Item("/m/b.mp4"), c = Item("/m/c.mp4");
    BatchItems = {a, b};
    CurrentBatchIndex = 0;
    OpenItemWindow(EditorKind::WatchFolders);
    EXPECT_TRUE(entry.IsVisible());
    EXPECT_EQ(entry.LoadedItem(), a);
    EXPECT_EQ(entry.Existing()->Shown(), QStringLiteral("/m/a.mp4"));

    // A row inserted before it: the window keeps its item, and a change of
    // that item's records (told with its new row) reloads that item.
    BatchItems.prepend(c);
    CurrentBatchIndex = 1;
    const int fills = entry.Existing()->fills;
    Notifier().NotifyRecordsChanged(a.get());
    EXPECT_EQ(entry.LoadedItem(), a);
    EXPECT_EQ(entry.Existing()->fills, fills + 1);
    Notifier().NotifyRecordsChanged(c.get());
    EXPECT_EQ(entry.Existing()->fills, fills + 1) << "another item's change loads nothing";

    // Another current item is loaded; none current empties the window.
    CurrentBatchIndex = 2;
    Notifier().NotifyCurrentItemChanged();
    EXPECT_EQ(entry.LoadedItem(), b);
    EXPECT_EQ(entry.Existing()->Shown(), QStringLiteral("/m/b.mp4"));
    CurrentBatchIndex = -1;
    Notifier().NotifyCurrentItemChanged();
    EXPECT_EQ(entry.LoadedItem(), nullptr);
    EXPECT_TRUE(entry.Existing()->Shown().isEmpty());
}

TEST_F(ToolWindowFrame, AWindowThatEditsNoItemIsNeverLoaded)
{
    ToolWindowEntry<PlainWindow> &entry =
        RegisterToolWindow<PlainWindow>(EditorKind::About, {.item = ToolItem::None});
    const auto a = Item("/m/a.mp4");
    BatchItems = {a};
    CurrentBatchIndex = 0;
    OpenItemWindow(EditorKind::About);
    EXPECT_TRUE(entry.IsVisible());
    EXPECT_EQ(entry.LoadedItem(), nullptr);
    EXPECT_EQ(entry.Item(), ToolItem::None);
}

} // namespace
