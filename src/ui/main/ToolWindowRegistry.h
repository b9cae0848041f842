#pragma once
// The one frame of a tool window, as the registry reaches it: one instance
// of a HidingWindow (with ItemEditor when it edits an item), made hidden on
// first use, placed inside the screen's available area each time it is
// shown, hidden on Escape and close (keeping its place where the window
// asks for that with KeepPlaceIn), loaded with the current item and keeping
// it by identity (the window calls FollowBatch itself to follow the batch).
// A window that edits no item says so in its registration: it is never
// loaded and has no item.
//
// A tool window registers in ToolWindows.cpp with one line,
//     RegisterToolWindow<CropWindow>(EditorKind::Cropping, ToolItem::Follows);
// and its stand-in row in EditorAccessors.cpp goes (the registry test checks
// that no registered kind keeps one).

#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"
#include "ui/main/EditorAccessors.h"

#include <QList>
#include <QPointer>

#include <type_traits>

enum class ToolItem {
    Follows, // edits the current item (an ItemEditor)
    None,    // edits no item
};

// Notes the kind as registered through RegisterToolWindow (the registry
// test reads them), and the kinds so far.
void NoteToolWindowKind(EditorKind kind);
QList<EditorKind> ToolWindowKinds();

template <class W>
class ToolWindowEntry final : public EditorWindow
{
    static_assert(std::is_base_of_v<HidingWindow, W>, "a tool window is a HidingWindow");

public:
    ToolWindowEntry(EditorKind kind, ToolItem item)
        : m_kind(kind)
        , m_item(item)
    {
    }

    EditorKind Kind() const override { return m_kind; }
    ToolItem Item() const { return m_item; }
    bool IsVisible() const override { return m_window && m_window->isVisible(); }
    void ShowWindow() override
    {
        W &w = Window();
        w.move(InsideScreenArea(w.pos()));
        w.show();
        w.raise();
        w.activateWindow();
    }
    // As the close box: the window hides and keeps its place.
    void CloseWindow() override
    {
        if (m_window)
            m_window->close();
    }
    void SetWindowSize(int width, int height) override { Window().resize(width, height); }
    QSize WindowSize() const override { return m_window ? m_window->size() : QSize(); }
    void SetTitle(const QString &title) override { Window().setWindowTitle(title); }
    QString Title() const override { return m_window ? m_window->windowTitle() : QString(); }
    void SetPage(int page) override { m_page = page; }
    int Page() const override { return m_page; }
    QWidget *WindowWidget() override { return &Window(); }
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        if constexpr (std::is_base_of_v<ItemEditor, W>) {
            if (m_item == ToolItem::Follows)
                Window().Load(item, record);
        }
    }
    using EditorWindow::Load;
    std::shared_ptr<batchObject> LoadedItem() const override
    {
        if constexpr (std::is_base_of_v<ItemEditor, W>) {
            if (m_item == ToolItem::Follows && m_window)
                return m_window->LoadedItem();
        }
        return nullptr;
    }

    // The window, made (hidden) on first use.
    W &Window()
    {
        if (!m_window) {
            m_window = new W;
            m_window->hide();
        }
        return *m_window;
    }
    W *Existing() const { return m_window.data(); }

private:
    EditorKind m_kind;
    ToolItem m_item;
    QPointer<W> m_window;
    int m_page = 0;
};

// Makes W the registry's window of the kind (one instance for the run).
template <class W>
ToolWindowEntry<W> &RegisterToolWindow(EditorKind kind, ToolItem item)
{
    static ToolWindowEntry<W> entry(kind, item);
    // Only an ItemEditor can follow the current item.
    if constexpr (!std::is_base_of_v<ItemEditor, W>)
        item = ToolItem::None;
    SetEditorWindow(kind, &entry);
    NoteToolWindowKind(kind);
    return entry;
}

// Registers every tool window of the program (ToolWindows.cpp); called once
// the main window opens.
void InstallToolWindows();
