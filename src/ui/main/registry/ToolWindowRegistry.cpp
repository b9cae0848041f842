#include "ui/main/registry/ToolWindowRegistry.h"

#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/MainWindow.h"
#include "ui/main/registry/ToolWindows.h"

#include <QList>

#include <array>

namespace {

struct Registrations {
    std::array<ToolWindowEntryBase *, EditorKindCount> entries{};
    std::array<int, EditorKindCount> counts{};
    QList<ToolWindowEntryBase *> every; // each entry once, whatever its kind now
    bool installed = false;
};

Registrations &TheRegistrations()
{
    static Registrations registrations;
    return registrations;
}

// A tool dialog of the batch goes over the main window's batch list.
QPoint OverBatchList(const QWidget &window)
{
    const MainWindow *main = ExistingMainWindow();
    if (!main)
        return window.pos();
    const QRect frame = main->geometry();
    const int listWidth = main->BatchListBox ? main->BatchListBox->width() : frame.width();
    return QPoint(int(frame.left() + 53 + listWidth / 2.0 - window.width() / 2.0),
                  int(frame.top() + frame.height() / 2.0 - window.height() / 2.0));
}

// A window that was never given a place (none kept, none of its own) opens
// centred over the main window, or over the screen's area without one.
QPoint CentredOverMainWindow(const QWidget &window)
{
    const MainWindow *main = ExistingMainWindow();
    const QRect over = main && main->isVisible() ? main->geometry() : ScreenArea();
    if (!over.isValid())
        return window.pos();
    return over.center() - QPoint(window.width() / 2, window.height() / 2);
}

} // namespace

void PlaceToolWindow(QWidget &window, ToolPlace place)
{
    // Qt marks a widget once it has been moved (by its own code, a kept
    // place or a placing here); a window never moved has no place yet.
    const QPoint wanted = place == ToolPlace::OverBatchList      ? OverBatchList(window)
                          : !window.testAttribute(Qt::WA_Moved) ? CentredOverMainWindow(window)
                                                                 : window.pos();
    const QPoint at = InsideScreenArea(wanted);
    // A window already in its place is not moved: one never shown keeps the
    // place the window manager gives it.
    if (at != window.pos())
        window.move(at);
}

QWidget *ProgramMainWindow()
{
    return ExistingMainWindow();
}

void NoteToolWindowRegistration(EditorKind kind, ToolWindowEntryBase &entry)
{
    Registrations &r = TheRegistrations();
    r.entries[size_t(kind)] = &entry;
    ++r.counts[size_t(kind)];
    if (!r.every.contains(&entry))
        r.every.append(&entry);
}

void EnsureToolWindows()
{
    if (!TheRegistrations().installed)
        ReinstallToolWindows();
}

ToolWindowEntryBase *RegisteredToolWindow(EditorKind kind)
{
    EnsureToolWindows();
    return TheRegistrations().entries[size_t(kind)];
}

void ReinstallToolWindows()
{
    Registrations &r = TheRegistrations();
    r.installed = true;
    r.counts.fill(0);
    InstallToolWindows();
}

int ToolWindowRegistrations(EditorKind kind)
{
    return TheRegistrations().counts[size_t(kind)];
}

void HideEveryToolWindow()
{
    for (ToolWindowEntryBase *entry : TheRegistrations().every)
        entry->HideEvery();
}

