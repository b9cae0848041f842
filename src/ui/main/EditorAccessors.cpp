#include "ui/main/EditorAccessors.h"

#include "options/containers/ApplyContainerOptions.h"
#include "model/BatchGlobals.h"
#include "probe/MediaInfo.h"
#include "settings_files/Preferences.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/editors/SettingsPageLoaders.h"
#include "ui/editors/WindowSettings.h"
#include "ui/main/BatchConsoleWindow.h"
#include "ui/main/EditorStandIn.h"
#include "ui/main/MainWindowHooks.h"
#include "ui/main/PresetMenu.h"
#include "ui/main/SettingsEditorWindow.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include <array>

namespace {

constexpr int KindCount = int(EditorKind::CheckIntegrity) + 1;

QString StandInTitle(EditorKind kind)
{
    switch (kind) {
    case EditorKind::Settings: // real windows, never a stand-in
    case EditorKind::VideoSettings:
    case EditorKind::AudioSettings: return {};
    case EditorKind::AdvancedSettings: return QStringLiteral("Advanced Options");
    case EditorKind::Filters: return QStringLiteral("Video Filters");
    case EditorKind::AudioFilters: return QStringLiteral("Audio Filters");
    case EditorKind::Cropping: return QStringLiteral("Cropping");
    case EditorKind::Overlay: return QStringLiteral("Overlay");
    case EditorKind::ColorAdjustments: return QStringLiteral("Color Adjustments");
    case EditorKind::Trimming: return QStringLiteral("Trimming");
    case EditorKind::Preview: return QStringLiteral("Preview");
    case EditorKind::StreamWizard: return QStringLiteral("Stream Wizard");
    case EditorKind::CheckIntegrity: return QStringLiteral("Check Integrity");
    }
    return {};
}

// A real editor window as the settings list and batch list reach it.
class RealEditorWindow : public EditorWindow
{
public:
    explicit RealEditorWindow(QWidget *(*window)()) : m_window(window) {}
    bool IsVisible() const override { return m_window()->isVisible(); }
    void ShowWindow() override
    {
        QWidget *w = m_window();
        w->show();
        w->raise();
        w->activateWindow();
    }
    void CloseWindow() override { m_window()->hide(); }
    void SetWindowSize(int width, int height) override { m_window()->resize(width, height); }
    QSize WindowSize() const override { return m_window()->size(); }
    void SetTitle(const QString &title) override { m_window()->setWindowTitle(title); }
    QString Title() const override { return m_window()->windowTitle(); }
    void SetPage(int page) override { m_page = page; }
    int Page() const override { return m_page; }

private:
    QWidget *(*m_window)();
    int m_page = 0;
};

EditorWindow *RealWindowOf(EditorKind kind)
{
    static RealEditorWindow video([]() -> QWidget * { return &WindowVideoSettingsInstance(); });
    static RealEditorWindow audio([]() -> QWidget * { return &WindowAudioSettingsInstance(); });
    switch (kind) {
    case EditorKind::VideoSettings: return &video;
    case EditorKind::AudioSettings: return &audio;
    default: return nullptr;
    }
}

struct Windows {
    std::array<QPointer<EditorStandIn>, KindCount> standIns;
    std::array<EditorWindow *, KindCount> installed{};
};

Windows &TheWindows()
{
    static Windows windows;
    return windows;
}

void ShowMediaInfoText(const QString &path)
{
    static QPointer<QPlainTextEdit> window;
    const MediaInfoReport report = ShowMediaInfo(path);
    if (!window) {
        window = new QPlainTextEdit;
        window->setReadOnly(true);
        window->resize(600, 700);
    }
    QStringList lines;
    for (const MediaInfoRow &row : report.rows)
        lines.append(row.value.isEmpty() ? row.name : row.name + QLatin1Char(' ') + row.value);
    if (lines.isEmpty())
        lines.append(report.errorText);
    window->setWindowTitle(QDir::toNativeSeparators(report.title));
    window->setPlainText(lines.join(QLatin1Char('\n')));
    window->show();
    window->raise();
}

int DefaultPopupMenu(const QStringList &texts, QPoint at)
{
    QMenu menu;
    QList<QAction *> actions;
    for (const QString &text : texts)
        actions.append(text == QLatin1String("-") ? menu.addSeparator() : menu.addAction(text));
    QAction *chosen = menu.exec(at);
    return chosen ? int(actions.indexOf(chosen)) : -1;
}

EditorActions DefaultActions()
{
    EditorActions a;
    a.LoadAdvancedSettingsWindow = [](int) {};
    a.LoadMetadataPage = [](int item) { ::LoadMetadataPage(item); };
    a.LoadFilterEditor = [](int, int) { return false; };
    a.SelectAdvancedPage = [](int row) {
        EditorWindow &w = EditorWindowOf(EditorKind::AdvancedSettings);
        w.SetPage(row);
        const QString title = AdvancedPageTitle(row);
        if (!title.isEmpty())
            w.SetTitle(title);
        w.SetWindowSize(550, w.WindowSize().height());
    };
    a.SetAdvancedCategory = [](int) {};
    a.InitialiseColorAdjustments = [] {};
    a.CroppingGetMovieImage = [] {};
    a.CroppingUpdateDisplay = [](bool) {};
    a.InitialiseOverlay = [] {};
    a.SetUpTrimming = [](const TrimmingSetup &) {};
    a.PreviewTrim = [] {};
    a.BuildSliderImages = [](int) {};
    // The stream windows take the container's lists; what the lists do not
    // offer is the loaders' to report, so the result is not used here.
    a.ApplyContainerOptions = [](const QString &container, bool refill) { ::ApplyContainerOptions(container, refill); };
    a.InitialiseWizard = [](bool show) {
        if (show)
            EditorWindowOf(EditorKind::StreamWizard).ShowWindow();
    };
    a.ShowQualityWindow = [](const QualityWindowRequest &) { MainWindowHook().ShowVideoQualityMetrics(); };
    a.ShowMediaInfo = ShowMediaInfoText;
    a.ShowPreview = [](int) { EditorWindowOf(EditorKind::Preview).ShowWindow(); };
    a.ShowTerminal = [](const std::shared_ptr<batchObject> &item) { BatchConsoleWindowInstance().ShowItem(item); };
    a.ShowPresetMenu = [](QPoint at) { ::ShowPresetMenu(at); };
    a.ShowCheckIntegrity = [] { EditorWindowOf(EditorKind::CheckIntegrity).ShowWindow(); };
    a.PopupMenu = DefaultPopupMenu;
    return a;
}

} // namespace

EditorWindow &EditorWindowOf(EditorKind kind)
{
    if (kind == EditorKind::Settings)
        return SettingsEditor();
    Windows &w = TheWindows();
    const int i = int(kind);
    if (w.installed[i])
        return *w.installed[i];
    if (EditorWindow *real = RealWindowOf(kind))
        return *real;
    if (!w.standIns[i]) {
        w.standIns[i] = new EditorStandIn(StandInTitle(kind));
        if (kind == EditorKind::AdvancedSettings)
            w.standIns[i]->KeepPlaceIn(&AdvancedWindowTop, &AdvancedWindowLeft);
        else if (kind == EditorKind::Filters)
            w.standIns[i]->KeepPlaceIn(&FiltersWindowTop, &FiltersWindowLeft);
    }
    return *w.standIns[i];
}

bool EditorWindowIsBuilt(EditorKind kind)
{
    return kind == EditorKind::Settings || TheWindows().installed[int(kind)] || RealWindowOf(kind);
}

void SetEditorWindow(EditorKind kind, EditorWindow *window)
{
    TheWindows().installed[int(kind)] = window;
}

void PlaceEditorWindows(const QRect &available)
{
    // A place beyond the screen (another monitor, a smaller screen) is moved
    // in, so that the window's title bar can always be reached.
    const auto inside = [&](QPoint at) {
        if (!available.isValid())
            return at;
        return QPoint(qBound(available.left(), at.x(), qMax(available.left(), available.right() - 120)),
                      qBound(available.top(), at.y(), qMax(available.top(), available.bottom() - 80)));
    };
    const Preferences &prefs = Prefs();
    WindowSettingsInstance().move(inside(QPoint(prefs.SettingsWindowLeft, prefs.SettingsWindowTop)));
    for (EditorKind kind : {EditorKind::AdvancedSettings, EditorKind::Filters}) {
        if (auto *standIn = dynamic_cast<EditorStandIn *>(&EditorWindowOf(kind))) {
            standIn->PlaceWindow();
            standIn->move(inside(standIn->pos()));
        }
    }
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

EditorActions &EditorAction()
{
    static EditorActions actions = DefaultActions();
    return actions;
}

void ResetEditorActions()
{
    EditorAction() = DefaultActions();
}

void ResetEditorWindows()
{
    Windows &w = TheWindows();
    for (auto &standIn : w.standIns)
        delete standIn.data();
    w.installed.fill(nullptr);
    WindowSettingsInstance().hide();
    WindowVideoSettingsInstance().hide();
    WindowAudioSettingsInstance().hide();
}

QString AdvancedPageTitle(int row)
{
    switch (row) {
    case 2: return QStringLiteral("Advanced - MPEG Options");
    case 7: return QStringLiteral("Advanced - X264 Options");
    case 8: return QStringLiteral("Advanced - X265 Options");
    case 9: return QStringLiteral("Advanced - WebM Options");
    case 11: return QStringLiteral("Advanced - ProRes + DNxHD + FFV + HAP Options");
    case 12: return QStringLiteral("Advanced - AV1 Options");
    case 14: return QStringLiteral("Advanced - Animated GIF Options");
    case 16: return QStringLiteral("Advanced - Audio Options");
    case 22: return QStringLiteral("WebP Options");
    case 23: return QStringLiteral("VVEnc Options");
    default: return {};
    }
}
