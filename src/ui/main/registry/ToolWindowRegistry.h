#pragma once
// The one frame of every window the registry reaches. A window is registered
// with one line (ToolWindows.cpp) that says everything about it as data:
//     RegisterToolWindow<WindowMerge>(EditorKind::Merge,
//         {.place = ToolPlace::OverBatchList, .made = {WindowMergeInstance, ExistingWindowMerge},
//          .beforeShow = [](WindowMerge &w) { w.OpenForBatch(); }});
// - whether it follows the current item (ToolItem);
// - how many instances there are (ToolInstances): one for the run, one per
//   batch item kept by the item's identity (released when the item leaves
//   the batch, deleted on the user-interface thread), or one per report;
// - where it is placed when shown (ToolPlace), always inside the screen's
//   available area: where it was kept (a window that has no place yet
//   opens centred over the main window), over the batch list, or over the
//   main window (the window's own ShowOver, which takes no focus);
// - how it closes (hidden, or as by its close box) and whether its size is
//   fixed;
// - where its family keeps its windows when it does (its own accessors),
//   else the frame makes and keeps them;
// - the few steps of its own type the frame takes for it (wire a new
//   window, load, the loaded item, before showing, show, the page).
// A window is made hidden on first use. An operation that one window has is
// reached through its own type: ToolWindow<W>() is the registered window of
// type W, made on first use. User-interface thread only.

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "ui/main/registry/EditorAccessors.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

enum class ToolItem {
    Follows, // edits the item it was loaded for (and follows the batch itself)
    None,    // edits no item: it is never loaded and keeps none
};
enum class ToolInstances {
    OneForTheRun,
    OnePerItem,   // kept by the item's identity; one more for no item
    OnePerReport, // each showing after a load is a new window, gone when closed
};
enum class ToolPlace {
    InsideScreen,   // where it was kept, moved inside when it lies beyond; centred over the main
                    // window while it has no place
    OverBatchList,  // centred over the main window's batch list
    OverMainWindow, // over the main window, owned by it, taking no focus
};
enum class ToolClose {
    Hide,
    CloseBox, // as by the close box: what the window ends on closing ends
};
enum class ToolSize {
    Resizable,
    Fixed, // a new size is the window's new fixed size
};

// What a registration line says about a window of type W. Every member has
// its default; a line names only what differs.
template <class W>
struct ToolWindowRule {
    ToolItem item = ToolItem::Follows;
    ToolInstances instances = ToolInstances::OneForTheRun;
    ToolPlace place = ToolPlace::InsideScreen;
    ToolClose close = ToolClose::Hide;
    ToolSize size = ToolSize::Resizable;
    // The family's own single-instance accessors: the window made on first
    // use, and the window when made (null until then).
    struct Made {
        W &(*instance)() = nullptr;
        W *(*existing)() = nullptr;
    } made{};
    // The same for one window per item (a null item: the window for none).
    struct MadeFor {
        W &(*instance)(const std::shared_ptr<batchObject> &item) = nullptr;
        W *(*existing)(const batchObject &item) = nullptr;
    } madeFor{};
    // One window per report: the report a load names, a new window for it,
    // and the window made last (null once it is closed).
    struct Report {
        QString (*of)(const batchObject &item, int record) = nullptr;
        W *(*open)(const QString &report) = nullptr;
        W *(*last)() = nullptr;
    } report{};
    // One window per item: a load with this record takes the window for no
    // item (-1: none does).
    int recordOfNoItem = -1;
    // Steps of the window's own type, each taken only when given:
    void (*wire)(W &window) = nullptr; // once for each window for the run the frame reaches
    void (*load)(W &window, const std::shared_ptr<batchObject> &item, int record) = nullptr; // else W::Load
    std::shared_ptr<batchObject> (*loadedItem)(const W &window) = nullptr;                 // else W::LoadedItem
    void (*beforeShow)(W &window) = nullptr;
    void (*show)(W &window) = nullptr; // else show, raise and activate
    void (*setPage)(W &window, int page) = nullptr; // else the frame keeps the page
    int (*page)(const W &window) = nullptr;
};

// The frame's side of an entry, as the registry keeps it.
class ToolWindowEntryBase : public EditorWindow
{
public:
    using EditorWindow::EditorWindow;
    // Hides every window of the entry's type (a report window closes).
    virtual void HideEvery() = 0;
};

// Places a window by the rule (OverMainWindow is the window's own).
void PlaceToolWindow(QWidget &window, ToolPlace place);
// The main window, when it is open.
QWidget *ProgramMainWindow();
// Notes the entry as the kind's registered window.
void NoteToolWindowRegistration(EditorKind kind, ToolWindowEntryBase &entry);
// The kind's registered window; the program's lines are registered on the
// first use of the registry.
ToolWindowEntryBase *RegisteredToolWindow(EditorKind kind);
void EnsureToolWindows();
// Registers the program's lines again (the kinds a test took back to their
// own windows); the counts start again.
void ReinstallToolWindows();
// How often the kind was registered since the program's lines last were.
int ToolWindowRegistrations(EditorKind kind);
// Hides every window of every entry registered so far.
void HideEveryToolWindow();

template <class W>
class ToolWindowEntry;

template <class W>
ToolWindowEntry<W> *&ToolWindowEntryOf()
{
    static ToolWindowEntry<W> *entry = nullptr;
    return entry;
}

template <class W>
class ToolWindowEntry final : public ToolWindowEntryBase
{
    static_assert(std::is_base_of_v<QWidget, W>, "a registered window is a widget");

    static constexpr bool Loads = requires(W &w, const std::shared_ptr<batchObject> &item) { w.Load(item, 0); };
    static constexpr bool KeepsItem = requires(const W &w) { w.LoadedItem(); };
    static constexpr bool ShowsOver = requires(W &w, QWidget *main) { w.ShowOver(main); };

public:
    ToolWindowEntry(EditorKind kind, const ToolWindowRule<W> &rule)
        : ToolWindowEntryBase(kind)
        , m_rule(rule)
    {
    }

    void SetRule(const ToolWindowRule<W> &rule) { m_rule = rule; }
    const ToolWindowRule<W> &Rule() const { return m_rule; }
    ToolItem Item() const { return m_rule.item; }

    // The window: made (hidden) on first use; when made.
    W &Window() { return *Current(true); }
    W *Existing() const { return Current(false); }

    QWidget *WindowWidget() const override { return Current(true); }
    QWidget *ExistingWidget() const override { return Current(false); }

    void ShowWindow() override
    {
        if (m_rule.instances == ToolInstances::OnePerReport) {
            ShowReport();
            return;
        }
        W &w = *Current(true);
        if (m_rule.beforeShow)
            m_rule.beforeShow(w);
        if constexpr (ShowsOver) {
            if (m_rule.place == ToolPlace::OverMainWindow) {
                w.ShowOver(ProgramMainWindow());
                return;
            }
        }
        PlaceToolWindow(w, m_rule.place);
        if (m_rule.show) {
            m_rule.show(w);
            return;
        }
        w.show();
        w.raise();
        w.activateWindow();
    }
    void CloseWindow() override
    {
        m_report.clear();
        W *w = Current(false);
        if (!w)
            return;
        if (m_rule.close == ToolClose::CloseBox || m_rule.instances == ToolInstances::OnePerReport)
            w->close();
        else
            w->hide();
    }
    void SetWindowSize(int width, int height) override
    {
        W *w = Current(true);
        if (!w)
            return;
        if (m_rule.size == ToolSize::Fixed)
            w->setFixedSize(width, height);
        else
            w->resize(width, height);
    }
    void SetPage(int page) override
    {
        if (m_rule.setPage) {
            if (W *w = Current(true))
                m_rule.setPage(*w, page);
            return;
        }
        m_page = page;
    }
    int Page() const override
    {
        if (m_rule.page) {
            const W *w = Current(true);
            return w ? m_rule.page(*w) : 0;
        }
        return m_page;
    }
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        switch (m_rule.instances) {
        case ToolInstances::OnePerReport:
            m_item = item;
            m_report = item && m_rule.report.of ? m_rule.report.of(*item, record) : QString();
            return;
        case ToolInstances::OnePerItem:
            m_item = item;
            m_keyed = item && record != m_rule.recordOfNoItem;
            m_key = m_keyed ? item : std::shared_ptr<batchObject>();
            m_current = nullptr;
            LoadInto(*Current(true), item, record);
            return;
        case ToolInstances::OneForTheRun:
            // A window that edits no item is never loaded.
            if (m_rule.item == ToolItem::Follows && (m_rule.load || Loads))
                LoadInto(*Current(true), item, record);
            return;
        }
    }
    using EditorWindow::Load;
    std::shared_ptr<batchObject> LoadedItem() const override
    {
        if (m_rule.item == ToolItem::None)
            return nullptr;
        if (m_rule.instances != ToolInstances::OneForTheRun)
            return m_item.lock();
        const W *w = Current(false);
        if (!w)
            return nullptr;
        if (m_rule.loadedItem)
            return m_rule.loadedItem(*w);
        if constexpr (KeepsItem)
            return w->LoadedItem();
        return nullptr;
    }

    void HideEvery() override
    {
        m_report.clear();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (W *w = dynamic_cast<W *>(top)) {
                if (m_rule.instances == ToolInstances::OnePerReport)
                    w->close();
                else
                    w->hide();
            }
        }
    }

private:
    void LoadInto(W &w, const std::shared_ptr<batchObject> &item, int record)
    {
        if (m_rule.load)
            m_rule.load(w, item, record);
        else if constexpr (Loads)
            w.Load(item, record);
    }

    void ShowReport()
    {
        if (!m_report.isEmpty() && m_rule.report.open) {
            if (W *w = m_rule.report.open(m_report))
                PlaceToolWindow(*w, m_rule.place);
        } else if (W *w = Current(false)) {
            w->raise();
        }
        m_report.clear();
    }

    // The window the kind answers with: the one for the run; the one of the
    // item (or none) loaded last; the report shown last, none while a
    // loaded report waits to be shown.
    W *Current(bool make) const
    {
        switch (m_rule.instances) {
        case ToolInstances::OnePerReport:
            return m_report.isEmpty() && m_rule.report.last ? m_rule.report.last() : nullptr;
        case ToolInstances::OnePerItem:
            if (!m_current && make)
                m_current = WindowFor(m_keyed ? m_key.lock() : nullptr);
            return m_current.data();
        case ToolInstances::OneForTheRun:
            break;
        }
        W *w = m_rule.made.existing ? m_rule.made.existing() : m_window.data();
        if (!w && make) {
            if (m_rule.made.instance) {
                w = &m_rule.made.instance();
            } else {
                m_window = new W;
                m_window->hide();
                w = m_window;
            }
        }
        if (w && m_wired != w) {
            m_wired = w;
            if (m_rule.wire)
                m_rule.wire(*w);
        }
        return w;
    }

    // The item's window (null: the window for no item), made when it has
    // none; the frame's own are released when their item leaves the batch.
    W *WindowFor(const std::shared_ptr<batchObject> &item) const
    {
        if (m_rule.madeFor.instance)
            return &m_rule.madeFor.instance(item);
        if (!item) {
            if (!m_none)
                m_none = new W;
            return m_none;
        }
        for (const Kept &kept : m_kept)
            if (kept.window && kept.item.lock() == item)
                return kept.window;
        ReleaseWithTheBatch();
        W *w = new W;
        m_kept.push_back({item, w});
        return w;
    }

    void ReleaseWithTheBatch() const;

    struct Kept {
        std::weak_ptr<batchObject> item;
        QPointer<W> window;
    };

    ToolWindowRule<W> m_rule;
    int m_page = 0;
    mutable QPointer<W> m_window;
    mutable QPointer<W> m_wired;
    // One per item: the item loaded last, the item (or none) whose window
    // the kind answers with, that window, and the frame's own windows.
    std::weak_ptr<batchObject> m_item;
    std::weak_ptr<batchObject> m_key;
    bool m_keyed = false;
    mutable QPointer<W> m_current;
    mutable QPointer<W> m_none;
    mutable std::vector<Kept> m_kept;
    mutable bool m_releasing = false;
    // One per report: the report loaded and not shown yet.
    QString m_report;
};

template <class W>
void ToolWindowEntry<W>::ReleaseWithTheBatch() const
{
    if (std::exchange(m_releasing, true))
        return;
    QObject::connect(&Notifier(), &BatchNotifier::BatchChanged, &Notifier(), [this](int) {
        for (auto it = m_kept.begin(); it != m_kept.end();) {
            const std::shared_ptr<batchObject> item = it->item.lock();
            if (InBatch(item) && it->window) {
                ++it;
                continue;
            }
            if (it->window)
                it->window->deleteLater();
            it = m_kept.erase(it);
        }
    });
}

// Makes W the registry's window of the kind, with the rule of its line. A
// second registration keeps the window made already.
template <class W>
ToolWindowEntry<W> &RegisterToolWindow(EditorKind kind, const ToolWindowRule<W> &rule = {})
{
    static ToolWindowEntry<W> entry(kind, rule);
    Q_ASSERT(entry.Kind() == kind); // a window type stands for one kind
    entry.SetRule(rule);
    ToolWindowEntryOf<W>() = &entry;
    NoteToolWindowRegistration(kind, entry);
    return entry;
}

// The registered window of type W (one for the run), made on first use.
template <class W>
W &ToolWindow()
{
    EnsureToolWindows();
    ToolWindowEntry<W> *entry = ToolWindowEntryOf<W>();
    Q_ASSERT(entry);
    return entry->Window();
}
