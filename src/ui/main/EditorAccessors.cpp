#include "ui/main/EditorAccessors.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "probe/MediaInfo.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/editors/advanced/AdvancedPages.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"
#include "tools/ffmpeg/TerminalWindow.h"
#include "tools/ffmpeg/WindowFFmpegManager.h"
#include "ui/main/EditorStandIn.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/SettingsEditorWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <array>

namespace {

using Form = EditorStandIn::Form;

QString NotAvailable(const QString &what)
{
    return what + QStringLiteral(" is not available in this version of Quorvane.");
}

QString LaterVersion()
{
    return QStringLiteral("It comes with a later version.");
}

// What answers for each kind that has no real window yet. Kinds with a real
// window have no row.
struct StandInRow {
    EditorKind kind;
    Form form;
    const char *title;
    QString (*message)() = nullptr;
    QString (*explanation)() = nullptr;
};

const StandInRow StandIns[] = {
    {EditorKind::AdvancedSettings, Form::Window, "Advanced Options"},
    {EditorKind::Filters, Form::Window, "Video Filters"},
    {EditorKind::AudioFilters, Form::Window, "Audio Filters"},
    {EditorKind::Cropping, Form::Window, "Cropping"},
    {EditorKind::Overlay, Form::Window, "Overlay"},
    {EditorKind::ColorAdjustments, Form::Window, "Color Adjustments"},
    {EditorKind::Trimming, Form::Window, "Trimming"},
    {EditorKind::Preview, Form::Window, "Preview"},
    {EditorKind::StreamWizard, Form::Window, "Stream Wizard"},
    {EditorKind::CheckIntegrity, Form::Window, "Check Integrity"},
    {EditorKind::QualityMetrics, Form::Message, "Video Quality Metrics",
     [] { return NotAvailable(QStringLiteral("Measuring the video quality")); }, LaterVersion},
    {EditorKind::Preferences, Form::Message, "Options",
     [] { return NotAvailable(QStringLiteral("The Options window")); },
     [] {
         return QStringLiteral("The preferences are kept in %1.")
             .arg(QDir::toNativeSeparators(PreferencesFilePath()));
     }},
    {EditorKind::About, Form::Message, "About Quorvane", [] { return QStringLiteral("Quorvane ") + ShortVersion; },
     [] { return QStringLiteral("A batch audio and video converter that drives FFmpeg."); }},
    {EditorKind::WatchFolders, Form::Message, "Watch Folders",
     [] { return NotAvailable(QStringLiteral("The Watch Folder window")); }, LaterVersion},
    {EditorKind::Merge, Form::Message, "Merge", [] { return NotAvailable(QStringLiteral("Merging")); },
     LaterVersion},
    {EditorKind::MakeISO, Form::Message, "Make DVD", [] { return NotAvailable(QStringLiteral("Making a DVD")); },
     LaterVersion},
    {EditorKind::MovieToImages, Form::Message, "Movie to Images",
     [] { return NotAvailable(QStringLiteral("Converting a movie to images")); }, LaterVersion},
    {EditorKind::ImagesToMovie, Form::Message, "Images to Movie",
     [] { return NotAvailable(QStringLiteral("Converting images to a movie")); }, LaterVersion},
    {EditorKind::ExtractSubtitles, Form::Message, "Extract Subtitles",
     [] { return NotAvailable(QStringLiteral("Extracting subtitles")); }, LaterVersion},
    {EditorKind::Wait, Form::Nothing, "Please Wait"},
};

const StandInRow *StandInRowOf(EditorKind kind)
{
    for (const StandInRow &row : StandIns)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// A real window (an ItemEditor widget, or one that keeps its item as one
// does) as the registry reaches it.
template <class W>
class RealEditorWindow final : public EditorWindow
{
public:
    RealEditorWindow(EditorKind kind, W &(*instance)(), W *(*existing)())
        : m_kind(kind)
        , m_instance(instance)
        , m_existing(existing)
    {
    }
    EditorKind Kind() const override { return m_kind; }
    bool IsVisible() const override { return m_existing() && m_existing()->isVisible(); }
    void ShowWindow() override
    {
        W &w = m_instance();
        w.show();
        w.raise();
        w.activateWindow();
    }
    void CloseWindow() override
    {
        if (W *w = m_existing())
            w->hide();
    }
    void SetWindowSize(int width, int height) override { m_instance().resize(width, height); }
    QSize WindowSize() const override { return m_instance().size(); }
    void SetTitle(const QString &title) override { m_instance().setWindowTitle(title); }
    QString Title() const override { return m_instance().windowTitle(); }
    void SetPage(int page) override { m_page = page; }
    int Page() const override { return m_page; }
    QWidget *WindowWidget() override { return &m_instance(); }
    void Load(const std::shared_ptr<batchObject> &item, int record) override { m_instance().Load(item, record); }
    std::shared_ptr<batchObject> LoadedItem() const override
    {
        return m_existing() ? m_existing()->LoadedItem() : nullptr;
    }

private:
    EditorKind m_kind;
    W &(*m_instance)();
    W *(*m_existing)();
    int m_page = 0;
};

// The MediaInfo report of a file in a plain read-only text window.
class MediaInfoWindow final : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::MediaInfo; }
    bool IsVisible() const override { return m_text && m_text->isVisible(); }
    void ShowWindow() override
    {
        Text().show();
        Text().raise();
    }
    void CloseWindow() override
    {
        if (m_text)
            m_text->hide();
    }
    void SetWindowSize(int width, int height) override { Text().resize(width, height); }
    QSize WindowSize() const override { return m_text ? m_text->size() : QSize(600, 700); }
    void SetTitle(const QString &title) override { Text().setWindowTitle(title); }
    QString Title() const override { return m_text ? m_text->windowTitle() : QString(); }
    void SetPage(int) override {}
    int Page() const override { return 0; }
    QWidget *WindowWidget() override { return &Text(); }
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        m_item = item;
        if (!item)
            return;
        const MediaInfoReport report =
            ShowMediaInfo(record == MediaInfoOfOutput ? item->outputFile : item->sourcePath);
        QStringList lines;
        for (const MediaInfoRow &row : report.rows)
            lines.append(row.value.isEmpty() ? row.name : row.name + QLatin1Char(' ') + row.value);
        if (lines.isEmpty())
            lines.append(report.errorText);
        Text().setWindowTitle(QDir::toNativeSeparators(report.title));
        Text().setPlainText(lines.join(QLatin1Char('\n')));
    }
    std::shared_ptr<batchObject> LoadedItem() const override { return m_item.lock(); }

private:
    QPlainTextEdit &Text()
    {
        if (!m_text) {
            m_text = new QPlainTextEdit;
            m_text->setReadOnly(true);
            m_text->resize(600, 700);
        }
        return *m_text;
    }

    QPointer<QPlainTextEdit> m_text;
    std::weak_ptr<batchObject> m_item;
};

// The terminal kind: every item has a window of its own; the registry's
// window is the one of the item it was last loaded for.
class TerminalEditorWindow final : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::Terminal; }
    bool IsVisible() const override
    {
        const auto item = m_item.lock();
        const TerminalWindow *w = item ? ExistingTerminalWindow(*item) : nullptr;
        return w && w->isVisible();
    }
    void ShowWindow() override
    {
        TerminalWindow &w = Current();
        w.show();
        w.raise();
        w.activateWindow();
    }
    void CloseWindow() override
    {
        const auto item = m_item.lock();
        if (TerminalWindow *w = item ? ExistingTerminalWindow(*item) : nullptr)
            w->hide();
    }
    void SetWindowSize(int width, int height) override { Current().resize(width, height); }
    QSize WindowSize() const override { return Current().size(); }
    void SetTitle(const QString &title) override { Current().setWindowTitle(title); }
    QString Title() const override { return Current().windowTitle(); }
    void SetPage(int) override {}
    int Page() const override { return 0; }
    QWidget *WindowWidget() override { return &Current(); }
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        m_item = item;
        if (item)
            TerminalWindowOf(item).Load(item, record);
    }
    std::shared_ptr<batchObject> LoadedItem() const override { return m_item.lock(); }

private:
    TerminalWindow &Current() const { return TerminalWindowOf(m_item.lock()); }

    std::weak_ptr<batchObject> m_item;
};

EditorWindow *RealWindowOf(EditorKind kind)
{
    static RealEditorWindow<WindowVideoSettings> video(EditorKind::VideoSettings, WindowVideoSettingsInstance,
                                                       ExistingWindowVideoSettings);
    static RealEditorWindow<WindowAudioSettings> audio(EditorKind::AudioSettings, WindowAudioSettingsInstance,
                                                       ExistingWindowAudioSettings);
    static MediaInfoWindow mediaInfo;
    static TerminalEditorWindow terminal;
    static RealEditorWindow<WindowFFmpegManager> manager(EditorKind::FFmpegManager, WindowFFmpegManagerInstance,
                                                         ExistingWindowFFmpegManager);
    switch (kind) {
    case EditorKind::Settings: return &SettingsEditor();
    case EditorKind::VideoSettings: return &video;
    case EditorKind::AudioSettings: return &audio;
    case EditorKind::MediaInfo: return &mediaInfo;
    case EditorKind::Terminal: return &terminal;
    case EditorKind::FFmpegManager: return &manager;
    default: return nullptr;
    }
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
    return QPoint(qBound(area.left(), at.x(), qMax(area.left(), area.right() - 120)),
                  qBound(area.top(), at.y(), qMax(area.top(), area.bottom() - 80)));
}

// A stand-in that keeps its place goes there, inside the area.
void PlaceStandIn(EditorStandIn &standIn, const QRect &area)
{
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
        "ExtractSubtitles", "Wait"};
    const int i = int(kind);
    return i >= 0 && i < EditorKindCount ? QLatin1String(names[i]) : QString();
}

void EditorWindow::NoteDefaulted(const QString &operation) const
{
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
    Windows &w = TheWindows();
    for (auto &standIn : w.standIns)
        delete standIn.data();
    w.installed.fill(nullptr);
    w.defaulted.clear();
    for (QWidget *window : std::initializer_list<QWidget *>{ExistingWindowSettings(), ExistingWindowVideoSettings(),
                                                           ExistingWindowAudioSettings()})
        if (window)
            window->hide();
    RealWindowOf(EditorKind::MediaInfo)->CloseWindow();
    HideTerminalWindows();
    if (WindowFFmpegManager *manager = ExistingWindowFFmpegManager())
        manager->hide();
}

QString AdvancedPageTitle(int row)
{
    const AdvancedPageEntry *entry = AdvancedPageOfRow(row);
    return entry ? QString::fromLatin1(entry->title) : QString();
}
