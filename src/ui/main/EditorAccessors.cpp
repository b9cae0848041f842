#include "ui/main/EditorAccessors.h"
#include "ui/main/EditorRealWindows.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "tools/crop/WindowCropping.h"
#include "tools/ffmpeg/TerminalWindow.h"
#include "tools/ffmpeg/WindowFFmpegManager.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/editors/advanced/AdvancedPages.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"
#include "ui/main/EditorStandIn.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <array>

namespace {

using Form = EditorStandIn::Form;

// What answers for each kind that has no real window yet. Kinds with a real
// window have no row.
struct StandInRow {
    EditorKind kind;
    Form form;
    const char *title;
    QString (*message)() = nullptr;
    QString (*explanation)() = nullptr;
};

// Every kind has its real window now: the table stays for the next one.
const std::array<StandInRow, 0> StandIns{};

// Null means that the kind has no row, and EditorWindowOf then builds a plain window titled with
// the kind's name. With the table empty this is the answer for each kind.
const StandInRow *StandInRowOf(EditorKind kind)
{
    for (const StandInRow &row : StandIns)
        if (row.kind == kind)
            return &row;
    return nullptr;
}


struct Windows {
    std::array<QPointer<EditorStandIn>, EditorKindCount> standIns;
    std::array<EditorWindow *, EditorKindCount> installed{};
    QStringList defaulted;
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
    if (!area.isValid())
        return at;
    // For an area of 1920 by 1080 at 0,0 the right edge is 1919 and the bottom 1079, so x ends at
    // 1799 and y at 999: the point 2500,-40 becomes 1799,0. The inner qMax keeps the upper bound
    // from dropping below the lower one when the area is smaller than the margin, as qBound
    // requires.
    return QPoint(qBound(area.left(), at.x(), qMax(area.left(), area.right() - 120)),
                  qBound(area.top(), at.y(), qMax(area.top(), area.bottom() - 80)));
}

// A stand-in that keeps its place goes there, inside the area.
void PlaceStandIn(EditorStandIn &standIn, const QRect &area)
{
    // The kept place is applied first, because the correction starts from the position the window
    // then has.
    standIn.PlaceWindow();
    standIn.move(Inside(area, standIn.pos()));
}

} // namespace

QString EditorKindName(EditorKind kind)
{
    static const char *const names[EditorKindCount] = {
        "Settings",      "VideoSettings",  "AudioSettings",   "AdvancedSettings", "Filters",          "AudioFilters",
        "Cropping",      "Overlay",        "ColorAdjustments", "Trimming",        "Preview",          "StreamWizard",
        "CheckIntegrity", "QualityMetrics", "MediaInfo",      "Terminal",         "Preferences",      "About",
        "WatchFolders",  "FFmpegManager",  "Merge",           "MakeISO",          "MovieToImages",    "ImagesToMovie",
        "ExtractSubtitles", "Wait", "SheetCreator"};
    const int i = int(kind);
    return i >= 0 && i < EditorKindCount ? QLatin1String(names[i]) : QString();
}

void EditorWindow::NoteDefaulted(const QString &operation) const
{
    // The first word alone is kept, so "SetCategory 1" and "SetCategory 2" share the entry
    // "AdvancedSettings.SetCategory" and the list does not grow with the arguments.
    const QString call = EditorKindName(Kind()) + QLatin1Char('.') + operation.section(QLatin1Char(' '), 0, 0);
    QStringList &defaulted = TheWindows().defaulted;
    if (!defaulted.contains(call))
        defaulted.append(call);
}

void EditorWindow::SetCategory(int category)
{
    NoteDefaulted(QStringLiteral("SetCategory %1").arg(category));
}

void EditorWindow::Initialise()
{
    NoteDefaulted(QStringLiteral("Initialise"));
}

void EditorWindow::GetMovieImage()
{
    NoteDefaulted(QStringLiteral("GetMovieImage"));
}

void EditorWindow::UpdateDisplay(bool refresh)
{
    NoteDefaulted(QStringLiteral("UpdateDisplay %1").arg(refresh ? 1 : 0));
}

void EditorWindow::SetUpTrimming(const TrimmingSetup &setup)
{
    NoteDefaulted(QStringLiteral("SetUpTrimming %1").arg(setup.totalPlayTimeSeconds));
}

void EditorWindow::PreviewTrim()
{
    NoteDefaulted(QStringLiteral("PreviewTrim"));
}

void EditorWindow::BuildSliderImages(const std::shared_ptr<batchObject> &item)
{
    NoteDefaulted(QStringLiteral("BuildSliderImages %1").arg(BatchItems.indexOf(item)));
}

MakeDVDWindowRows EditorWindow::PrepareForBatch()
{
    NoteDefaulted(QStringLiteral("PrepareForBatch"));
    return {};
}

void EditorWindow::SetSubtitleStreams(const QStringList &streamRows, int formatRow)
{
    NoteDefaulted(QStringLiteral("SetSubtitleStreams %1 %2").arg(streamRows.size()).arg(formatRow));
}

EditorWindow &EditorWindowOf(EditorKind kind)
{
    Windows &w = TheWindows();
    const int i = int(kind);
    // The override is tested first, so an installed window hides the real one until
    // SetEditorWindow is called with null. The index is not checked: the kind must be one of the
    // enum's values.
    if (w.installed[i])
        return *w.installed[i];
    if (EditorWindow *real = RealWindowOf(kind))
        return *real;
    if (!w.standIns[i]) {
        const StandInRow *row = StandInRowOf(kind);
        w.standIns[i] = row ? new EditorStandIn(kind, row->form, QLatin1String(row->title), row->message,
                                                row->explanation)
                            : new EditorStandIn(kind, Form::Window, EditorKindName(kind));
        if (kind == EditorKind::AdvancedSettings) {
            w.standIns[i]->KeepPlaceIn(&AdvancedWindowTop, &AdvancedWindowLeft);
            PlaceStandIn(*w.standIns[i], w.area);
        }
    }
    return *w.standIns[i];
}

void SetEditorWindow(EditorKind kind, EditorWindow *window)
{
    TheWindows().installed[int(kind)] = window;
}

QStringList DefaultedEditorCalls()
{
    return TheWindows().defaulted;
}

void ClearDefaultedEditorCalls()
{
    TheWindows().defaulted.clear();
}

void PlaceEditorWindows(const QRect &available)
{
    Windows &w = TheWindows();
    w.area = available;
    // The general settings window is made at the place its preferences give
    // (or moved there when it exists already).
    Preferences &prefs = Prefs();
    const QPoint settingsAt = Inside(available, QPoint(prefs.SettingsWindowLeft, prefs.SettingsWindowTop));
    // The corrected place is written back, so a window that does not exist yet also starts inside
    // the area, and an old place on a missing monitor is not used again.
    prefs.SettingsWindowLeft = settingsAt.x();
    prefs.SettingsWindowTop = settingsAt.y();
    if (WindowSettings *settings = ExistingWindowSettings())
        settings->move(settingsAt);
    // So is the advanced settings window, made on first use.
    const QPoint advancedAt = Inside(available, QPoint(AdvancedWindowLeft, AdvancedWindowTop));
    AdvancedWindowLeft = advancedAt.x();
    AdvancedWindowTop = advancedAt.y();
    if (WindowAdvancedSettings *advanced = ExistingWindowAdvancedSettings())
        advanced->move(advancedAt);
    if (EditorStandIn *advanced = w.standIns[int(EditorKind::AdvancedSettings)])
        PlaceStandIn(*advanced, available);
}

QPoint InsideScreenArea(QPoint at)
{
    QRect area = TheWindows().area;
    // Before an area is stored the primary screen's is used. Without a screen the area stays
    // invalid and Inside returns the point as it came.
    if (!area.isValid())
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    return Inside(area, at);
}

bool HasStandInRow(EditorKind kind)
{
    return StandInRowOf(kind) != nullptr;
}

void CloseVisibleEditors(std::initializer_list<EditorKind> kinds)
{
    for (EditorKind kind : kinds) {
        EditorWindow &w = EditorWindowOf(kind);
        if (w.IsVisible())
            w.CloseWindow();
    }
}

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
    // Loading comes before showing, so the window does not appear with the previous item's values.
    // Without a current item the load empties it.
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
    // The present height is passed back, so a height chosen by the user survives a change of page.
    w.SetWindowSize(550, w.WindowSize().height());
}

QualityWindowRequest QualityWindowRequestFor(const batchObject &item)
{
    QualityWindowRequest request;
    request.referenceFile = item.sourcePath;
    // An output that is not on disk leaves the field empty, which the quality window's Load takes
    // as a sign to keep the file it has.
    if (QFileInfo::exists(item.outputFile))
        request.distortedFile = item.outputFile;
    return request;
}

void ResetEditorWindows()
{
    Windows &w = TheWindows();
    for (auto &standIn : w.standIns)
        delete standIn.data();
    w.installed.fill(nullptr);
    w.defaulted.clear();
    // The Existing functions are used so that a window never opened is not made just to be hidden.
    for (QWidget *window : std::initializer_list<QWidget *>{ExistingWindowSettings(), ExistingWindowVideoSettings(),
                                                           ExistingWindowAudioSettings()})
        if (window)
            window->hide();
    // The result is used without a null test, here and below. That holds because each of these
    // kinds has a case in RealWindowOf; a kind without one must not be added to these calls.
    RealWindowOf(EditorKind::MediaInfo)->CloseWindow();
    for (EditorKind kind : {EditorKind::ColorAdjustments, EditorKind::CheckIntegrity, EditorKind::ExtractSubtitles,
                            EditorKind::Wait, EditorKind::ImagesToMovie, EditorKind::MovieToImages, EditorKind::Merge,
                            EditorKind::MakeISO})
        RealWindowOf(kind)->CloseWindow();
    RealWindowOf(EditorKind::Preferences)->CloseWindow();
    RealWindowOf(EditorKind::About)->CloseWindow();
    HideTerminalWindows();
    if (WindowFFmpegManager *manager = ExistingWindowFFmpegManager())
        manager->hide();
    if (WindowCropping *crop = ExistingWindowCropping())
        crop->hide();
}

QString AdvancedPageTitle(int row)
{
    const AdvancedPageEntry *entry = AdvancedPageOfRow(row);
    return entry ? QString::fromLatin1(entry->title) : QString();
}
