/*
 * Finds the window object for an editor kind and carries out the placing, opening and closing that
 * work alike for different windows. EditorWindowOf is the common way in: it prefers a window put
 * there by SetEditorWindow and otherwise asks the tool window registry. The replacements and the
 * placing area live in one static object. Until PlaceEditorWindows has stored a valid area,
 * ScreenArea answers with that of the primary screen.
 */
#include "ui/main/registry/EditorAccessors.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "ui/editors/advanced/AdvancedPages.h"
#include "ui/main/registry/ToolWindowRegistry.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <array>

namespace {

// The array is indexed by the kind's integer value; a null slot means that the registered window
// answers.
struct Windows {
    std::array<EditorWindow *, EditorKindCount> installed{}; // a test's own windows
    QRect area; // the screen's available area the windows are kept inside
};

Windows &TheWindows()
{
    static Windows windows;
    return windows;
}

// A place beyond the area (another monitor, a smaller screen) is moved in,
// so that the window's title bar can always be reached.
QPoint Inside(const QRect &area, QPoint at)
{
    // With no valid area there is nothing to keep the point inside of, so it is returned
    // unchanged.
    if (!area.isValid())
        return at;
    // For an area of 1920 x 1080 at 0,0, right() is 1919 and bottom() 1079, so x stays within 0 to
    // 1799 and y within 0 to 999: a window at 2500,-40 goes to 1799,0. The qMax keeps the upper
    // bound from falling below the lower one in an area smaller than the margins.
    return QPoint(qBound(area.left(), at.x(), qMax(area.left(), area.right() - 120)),
                  qBound(area.top(), at.y(), qMax(area.top(), area.bottom() - 80)));
}

} // namespace

QString EditorKindName(EditorKind kind)
{
    // The position in the table is the enumerator's value, so a new kind needs its name at the
    // same place. A name missing at the end still compiles and leaves a null pointer.
    static const char *const names[EditorKindCount] = {
        "Settings",      "VideoSettings",  "AudioSettings",   "AdvancedSettings", "Filters",          "AudioFilters",
        "Cropping",      "Overlay",        "ColorAdjustments", "Trimming",        "Preview",          "StreamWizard",
        "CheckIntegrity", "QualityMetrics", "MediaInfo",      "Terminal",         "Preferences",      "About",
        "WatchFolders",  "FFmpegManager",  "Merge",           "MakeISO",          "MovieToImages",    "ImagesToMovie",
        "ExtractSubtitles", "Wait", "SheetCreator"};
    const int i = int(kind);
    return i >= 0 && i < EditorKindCount ? QLatin1String(names[i]) : QString();
}

bool EditorWindow::IsVisible() const
{
    // Asks for the existing widget, so that testing visibility makes no window; the size and title
    // functions use WindowWidget, which does make it.
    const QWidget *w = ExistingWidget();
    return w && w->isVisible();
}

QSize EditorWindow::WindowSize() const
{
    const QWidget *w = WindowWidget();
    return w ? w->size() : QSize();
}

void EditorWindow::SetTitle(const QString &title)
{
    if (QWidget *w = WindowWidget())
        w->setWindowTitle(title);
}

QString EditorWindow::Title() const
{
    const QWidget *w = WindowWidget();
    return w ? w->windowTitle() : QString();
}

EditorWindow &EditorWindowOf(EditorKind kind)
{
    if (EditorWindow *own = TheWindows().installed[size_t(kind)])
        return *own;
    EditorWindow *registered = RegisteredToolWindow(kind);
    // qFatal ends the program, so callers get a usable reference and need no check of their own.
    if (!registered)
        qFatal("No window is registered for the kind %s", qPrintable(EditorKindName(kind)));
    return *registered;
}

void SetEditorWindow(EditorKind kind, EditorWindow *window)
{
    TheWindows().installed[size_t(kind)] = window;
}

void PlaceEditorWindows(const QRect &available)
{
    TheWindows().area = available;
    // The general settings window is made at the place its preferences give
    // (or moved there when it exists already).
    Preferences &prefs = Prefs();
    const QPoint settingsAt = Inside(available, QPoint(prefs.SettingsWindowLeft, prefs.SettingsWindowTop));
    // The corrected place is written back, so it also holds for a window that has not been made
    // yet; ExistingWidget keeps the placing from making one.
    prefs.SettingsWindowLeft = settingsAt.x();
    prefs.SettingsWindowTop = settingsAt.y();
    if (QWidget *settings = EditorWindowOf(EditorKind::Settings).ExistingWidget())
        settings->move(settingsAt);
    // So is the advanced settings window, made on first use.
    const QPoint advancedAt = Inside(available, QPoint(AdvancedWindowLeft, AdvancedWindowTop));
    AdvancedWindowLeft = advancedAt.x();
    AdvancedWindowTop = advancedAt.y();
    if (QWidget *advanced = EditorWindowOf(EditorKind::AdvancedSettings).ExistingWidget())
        advanced->move(advancedAt);
}

QRect ScreenArea()
{
    // The fallback is not stored: as long as no valid area was given, the primary screen is asked
    // at each call.
    QRect area = TheWindows().area;
    if (!area.isValid())
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    return area;
}

QPoint InsideScreenArea(QPoint at)
{
    return Inside(ScreenArea(), at);
}

void CloseVisibleEditors(std::initializer_list<EditorKind> kinds)
{
    for (EditorKind kind : kinds) {
        EditorWindow &w = EditorWindowOf(kind);
        if (w.IsVisible())
            w.CloseWindow();
    }
}

// An editor that keeps indexes into the item's records has to be in this list; kinds left out,
// such as StreamWizard, stay open.
void CloseEditorWindows()
{
    // The filter, audio-filter and trimming windows hold indexes into the
    // item's records too: left open they would write into the wrong record,
    // or past the end, once the records are replaced.
    CloseVisibleEditors({EditorKind::Settings, EditorKind::VideoSettings, EditorKind::AudioSettings,
                         EditorKind::AdvancedSettings, EditorKind::Cropping, EditorKind::ColorAdjustments,
                         EditorKind::Overlay, EditorKind::Preview, EditorKind::Filters,
                         EditorKind::AudioFilters, EditorKind::Trimming});
}

void OpenItemWindow(EditorKind kind, int record)
{
    EditorWindow &w = EditorWindowOf(kind);
    // A visible window is loaded too, so it switches to the requested record. Loading before
    // showing keeps the former contents off the screen.
    w.Load(CurrentBatchItem(), record);
    if (!w.IsVisible())
        w.ShowWindow();
}

void SelectAdvancedPage(int row)
{
    EditorWindow &w = EditorWindowOf(EditorKind::AdvancedSettings);
    w.SetPage(row);
    const QString title = AdvancedPageTitle(row);
    if (!title.isEmpty())
        w.SetTitle(title);
    // Only the width is set, the height being read back: a window of 700 x 480 becomes 550 x 480.
    w.SetWindowSize(550, w.WindowSize().height());
}

QualityWindowRequest QualityWindowRequestFor(const batchObject &item)
{
    QualityWindowRequest request;
    request.referenceFile = item.sourcePath;
    if (QFileInfo::exists(item.outputFile))
        request.distortedFile = item.outputFile;
    return request;
}

void ResetEditorWindows()
{
    // The replacements go first, so that a lookup made during the next two calls already finds the
    // registered windows.
    TheWindows().installed.fill(nullptr);
    HideEveryToolWindow();
    ReinstallToolWindows();
}

QString AdvancedPageTitle(int row)
{
    const AdvancedPageEntry *entry = AdvancedPageOfRow(row);
    return entry ? QString::fromLatin1(entry->title) : QString();
}
