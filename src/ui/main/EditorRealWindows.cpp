/*
 * Adapts the program's concrete editor and tool windows to the EditorWindow interface and hands
 * out one adapter per kind from RealWindowOf. A template covers windows with a single instance; it
 * reaches them through two functions, one that delivers the window and one that may answer null,
 * so visibility checks and closing need not create anything. Subclasses change how a window is
 * shown, closed or set up. MediaInfo, quality and terminal windows can exist several times, so
 * their adapters remember which item or window they currently answer for, and Load must come
 * before ShowWindow to choose it.
 */
#include "ui/main/EditorRealWindows.h"


#include "engine/SliderImages.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "tools/overlay/WindowOverlay.h"
#include "tools/colour/WindowColorAdjustments.h"
#include "tools/crop/WindowCropping.h"
#include "tools/preview/WindowPreview.h"
#include "tools/preview/WindowSheetCreator.h"
#include "tools/trim/WindowTrimming.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/editors/advanced/AdvancedPages.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"
#include "tools/quality/WindowVMAF.h"
#include "tools/wizard/WindowWizzard.h"
#include "tools/ffmpeg/TerminalWindow.h"
#include "tools/ffmpeg/WindowFFmpegManager.h"
#include "ui/main/BatchListBox.h"
#include "ui/main/EditorStandIn.h"
#include "ui/main/MainEngineThumbnail.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SettingsEditorWindow.h"
#include "tools/dialogs/WindowCheckIntegrity.h"
#include "tools/dialogs/WindowExtractSubtitles.h"
#include "tools/dialogs/WindowITM.h"
#include "tools/dialogs/WindowMediaInfo.h"
#include "tools/dialogs/WindowMTI.h"
#include "tools/dialogs/WindowMerge.h"
#include "tools/dvd/WindowMakeISO.h"
#include "tools/dialogs/WindowWait.h"
#include "ui/prefs/WindowAbout.h"
#include "ui/prefs/WindowPreferences.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <array>

namespace {

// A real window (an ItemEditor widget, or one that keeps its item as one
// does) as the registry reaches it.
template <class W>
class RealEditorWindow : public EditorWindow
{
public:
    // Takes the functions and not a window, so making an adapter makes no widget. The first
    // function returns a reference and must deliver a window; the second may return null, and its
    // callers here test for that.
    RealEditorWindow(EditorKind kind, W &(*instance)(), W *(*existing)())
        : m_kind(kind)
        , m_instance(instance)
        , m_existing(existing)
    {
    }
    EditorKind Kind() const override { return m_kind; }
    // Asks through the second function, so that a mere question about visibility does not build
    // the window. CloseWindow and LoadedItem do the same.
    bool IsVisible() const override { return m_existing() && m_existing()->isVisible(); }
    void ShowWindow() override
    {
        W &w = m_instance();
        w.show();
        // Showing a window that is already visible does not bring it forward, so it is raised and
        // activated as well.
        w.raise();
        w.activateWindow();
    }
    void CloseWindow() override
    {
        if (W *w = m_existing())
            w->hide();
    }
    void SetWindowSize(int width, int height) override { m_instance().resize(width, height); }
    // Unlike the visibility check, size, title and widget go through the delivering function, so
    // asking for them can create the window, still hidden.
    QSize WindowSize() const override { return m_instance().size(); }
    void SetTitle(const QString &title) override { m_instance().setWindowTitle(title); }
    QString Title() const override { return m_instance().windowTitle(); }
    // The page is just remembered for Page(); the widget is not told. A window that has to turn a
    // page needs its own override.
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

// The colour adjustments window, set up for its record once it shows.
class ColorAdjustmentsEditorWindow final : public RealEditorWindow<WindowColorAdjustments>
{
public:
    ColorAdjustmentsEditorWindow()
        : RealEditorWindow(EditorKind::ColorAdjustments, WindowColorAdjustmentsInstance,
                           ExistingWindowColorAdjustments)
    {
    }
    void Initialise() override { WindowColorAdjustmentsInstance().Initialise(); }
};

// The trimming window with its three operations.
class TrimmingEditorWindow final : public RealEditorWindow<WindowTrimming>
{
public:
    TrimmingEditorWindow()
        : RealEditorWindow(EditorKind::Trimming, WindowTrimmingInstance, ExistingWindowTrimming)
    {
    }
    void SetUpTrimming(const TrimmingSetup &setup) override
    {
        WindowTrimming &w = WindowTrimmingInstance();
        // A whole-duration setup returns here, and the start, stop and side fields are not read.
        if (setup.wholeDuration) {
            w.SetUpWholeDuration();
            return;
        }
        // Turns a clock time into seconds: 1 h 2 min 5 s gives 3600 + 120 + 5 = 3725. The hours
        // and minutes are widened before they are multiplied, so large values do not overflow an
        // int.
        const auto seconds = [](int h, int m, int s) { return qint64(h) * 3600 + qint64(m) * 60 + s; };
        w.SetUpStoredRange(seconds(setup.startHours, setup.startMinutes, setup.startSeconds),
                           seconds(setup.stopHours, setup.stopMinutes, setup.stopSeconds), setup.leftOrRight);
    }
    void PreviewTrim() override { WindowTrimmingInstance().previewTrim(); }
    // The leading :: is needed: without it the name would find this method again and the call
    // would never end.
    void BuildSliderImages(const std::shared_ptr<batchObject> &item) override { ::BuildSliderImages(item); }
};

// The overlay editor is initialised for its record after it is shown.
class OverlayEditorWindow final : public RealEditorWindow<WindowOverlay>
{
public:
    OverlayEditorWindow()
        : RealEditorWindow(EditorKind::Overlay, WindowOverlayInstance, ExistingWindowOverlay)
    {
    }
    // Shown inside the screen's area; closed as by its close box, so that the
    // preview it started ends with it.
    void ShowWindow() override
    {
        WindowOverlay &w = WindowOverlayInstance();
        // Moved before it is shown, so that it does not appear first at a place outside the
        // screen.
        w.move(InsideScreenArea(w.pos()));
        RealEditorWindow::ShowWindow();
    }
    void CloseWindow() override
    {
        // A window that is already hidden is left alone, so its close handling does not run a
        // second time.
        if (WindowOverlay *w = ExistingWindowOverlay(); w && w->isVisible())
            w->close();
    }
    void Initialise() override { WindowOverlayInstance().Initialise(); }
    void BuildSliderImages(const std::shared_ptr<batchObject> &item) override { ::BuildSliderImages(item); }
};

// The crop window with its two operations: the frame, then the rectangle
// from the record's margins.
class CroppingEditorWindow final : public RealEditorWindow<WindowCropping>
{
public:
    CroppingEditorWindow()
        : RealEditorWindow(EditorKind::Cropping, WindowCroppingInstance, ExistingWindowCropping)
    {
    }
    // As its close box: the preview it started ends with it.
    void CloseWindow() override
    {
        if (WindowCropping *w = ExistingWindowCropping())
            w->close();
    }
    void GetMovieImage() override { WindowCroppingInstance().getMovieImage(); }
    void UpdateDisplay(bool refresh) override { WindowCroppingInstance().updateDisplay(refresh); }
};

// The subtitle extraction window takes the opener's stream rows and format.
class ExtractSubtitlesEditorWindow final : public RealEditorWindow<WindowExtractSubtitles>
{
public:
    ExtractSubtitlesEditorWindow()
        : RealEditorWindow(EditorKind::ExtractSubtitles, WindowExtractSubtitlesInstance,
                           ExistingWindowExtractSubtitles)
    {
    }
    void SetSubtitleStreams(const QStringList &streamRows, int formatRow) override
    {
        // Goes through the delivering function, so an opener can set the rows before the window
        // has ever been shown.
        WindowExtractSubtitlesInstance().SetSubtitleStreams(streamRows, formatRow);
    }
};

// A tool dialog of the batch goes over the main window's batch list.
void PlaceOverBatchList(QWidget &dialog)
{
    const MainWindow *main = ExistingMainWindow();
    // Without a main window there is nothing to centre on: the dialog keeps its own place, moved
    // inside the screen's area.
    if (!main) {
        dialog.move(InsideScreenArea(dialog.pos()));
        return;
    }
    const QRect frame = main->geometry();
    const int listWidth = main->BatchListBox ? main->BatchListBox->width() : frame.width();
    // Centres the dialog on the list's width and the main window's height. With the frame at
    // 100,50, a height of 800, a list 600 wide and a dialog of 400 by 500, x is 100 + 53 + 300 -
    // 200 = 253 and y is 50 + 400 - 250 = 200. The halves are taken as doubles and cut to whole
    // pixels once, at the end.
    const QPoint at(int(frame.left() + 53 + listWidth / 2.0 - dialog.width() / 2.0),
                    int(frame.top() + frame.height() / 2.0 - dialog.height() / 2.0));
    dialog.move(InsideScreenArea(at));
}

// A template, so that both tool windows share one showing sequence. The dialog is placed each
// time, which means that a window the user has moved returns to the list when it is opened again.
template <class W>
void ShowOverBatchList(W &w)
{
    PlaceOverBatchList(w);
    w.show();
    w.raise();
    w.activateWindow();
}

// The merge tool: its opening applies the same-format container and scans
// the batch.
class MergeEditorWindow final : public RealEditorWindow<WindowMerge>
{
public:
    MergeEditorWindow()
        : RealEditorWindow(EditorKind::Merge, WindowMergeInstance, ExistingWindowMerge)
    {
    }
    void ShowWindow() override
    {
        WindowMerge &w = WindowMergeInstance();
        // Runs on each showing, also when the window is already open, so the tool reads the batch
        // as it is now.
        w.OpenForBatch();
        ShowOverBatchList(w);
    }
};

// The DVD tool: readying it scans the batch and answers its border rows.
class MakeISOEditorWindow final : public RealEditorWindow<WindowMakeISO>
{
public:
    MakeISOEditorWindow()
        : RealEditorWindow(EditorKind::MakeISO, WindowMakeISOInstance, ExistingWindowMakeISO)
    {
    }
    // ShowWindow below does not ready the tool, unlike the merge window's. An opener therefore has
    // to call this first, or the window shows what the previous preparation left.
    MakeDVDWindowRows PrepareForBatch() override
    {
        const WindowMakeISO::BorderRows rows = WindowMakeISOInstance().OpenForBatch();
        MakeDVDWindowRows answer;
        answer.borders = rows.borders;
        answer.aspect = rows.aspect;
        return answer;
    }
    void ShowWindow() override { ShowOverBatchList(WindowMakeISOInstance()); }
};

// The please-wait box goes over the main window and takes no focus.
class WaitEditorWindow final : public RealEditorWindow<WindowWait>
{
public:
    WaitEditorWindow()
        : RealEditorWindow(EditorKind::Wait, WindowWaitInstance, ExistingWindowWait)
    {
    }
    // The main window is passed on untested and is null while none exists, so ShowOver has to cope
    // with both.
    void ShowWindow() override { WindowWaitInstance().ShowOver(ExistingMainWindow()); }
};

// The MediaInfo reports: each opening is a new window of its own, gone
// when it is closed; the registry answers for the one made last.
class MediaInfoWindows final : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::MediaInfo; }
    // A pending path counts as not visible even while an earlier report is on the screen.
    // OpenItemWindow shows just those windows that are not visible, so without this test a second
    // report would never open.
    bool IsVisible() const override { return m_pendingPath.isEmpty() && Last() && Last()->isVisible(); }
    void ShowWindow() override
    {
        if (!m_pendingPath.isEmpty())
            OpenMediaInfoWindow(m_pendingPath);
        else if (WindowMediaInfo *w = Last())
            w->raise();
        // The request is used up, so another ShowWindow without a new Load raises the last report
        // and does not open the same file twice.
        m_pendingPath.clear();
    }
    void CloseWindow() override
    {
        // A report that was named but not yet shown is dropped too; otherwise the next ShowWindow
        // would open it after the close.
        m_pendingPath.clear();
        if (WindowMediaInfo *w = Last())
            w->close();
    }
    void SetWindowSize(int width, int height) override
    {
        if (WindowMediaInfo *w = Last())
            w->resize(width, height);
    }
    // The fixed size answers while there is no report window to measure.
    QSize WindowSize() const override { return Last() ? Last()->size() : QSize(794, 458); }
    void SetTitle(const QString &title) override
    {
        if (WindowMediaInfo *w = Last())
            w->setWindowTitle(title);
    }
    QString Title() const override { return Last() ? Last()->windowTitle() : QString(); }
    void SetPage(int) override {}
    int Page() const override { return 0; }
    // Null while no report window exists, unlike the adapters that create theirs on demand, so a
    // caller has to test the result.
    QWidget *WindowWidget() override { return Last(); }
    // Names the file of the next report (the source, or the output); the
    // report's window is made when it is shown.
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        m_item = item;
        // Any record other than the output means the source. A null item, or an item whose chosen
        // path is empty, leaves nothing pending, and ShowWindow then just raises the last report.
        m_pendingPath = item ? (record == MediaInfoOfOutput ? item->outputFile : item->sourcePath) : QString();
    }
    // Held weakly, so a report does not keep a removed item alive; once the item has gone the
    // answer is null.
    std::shared_ptr<batchObject> LoadedItem() const override { return m_item.lock(); }

private:
    static WindowMediaInfo *Last() { return LastMediaInfoWindow(); }

    QString m_pendingPath;
    std::weak_ptr<batchObject> m_item;
};

// The quality windows: one per batch item (kept with the item, so that
// several can be open side by side) and one for the settings pane's button.
class QualityWindows final : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::QualityMetrics; }
    bool IsVisible() const override { return m_shown && m_shown->isVisible(); }
    void ShowWindow() override
    {
        WindowVMAF &window = Shown();
        window.show();
        window.raise();
        window.activateWindow();
    }
    void CloseWindow() override
    {
        if (m_shown)
            m_shown->close();
    }
    void SetWindowSize(int width, int height) override { Shown().resize(width, height); }
    QSize WindowSize() const override { return m_shown ? m_shown->size() : QSize(850, 664); }
    void SetTitle(const QString &title) override { Shown().setWindowTitle(title); }
    QString Title() const override { return m_shown ? m_shown->windowTitle() : QString(); }
    void SetPage(int) override {}
    int Page() const override { return 0; }
    QWidget *WindowWidget() override { return &Shown(); }
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        m_item = item;
        // The settings button's window also serves when there is no item, since there is then no
        // item to keep a window with.
        if (record == QualityOfSettingsButton || !item) {
            if (!m_button)
                m_button = new WindowVMAF;
            m_shown = m_button;
            // The current item's source is the reference; the processed file stays the user's.
            if (item && !m_button->Measurement().IsRunning())
                m_button->SetReferenceFile(item->sourcePath);
            return;
        }
        // The last holder of the item may let it go on any thread: the
        // window is deleted on its own.
        if (!item->VideoQualityMetrics)
            item->VideoQualityMetrics =
                std::shared_ptr<WindowVMAF>(new WindowVMAF, [](WindowVMAF *window) { window->deleteLater(); });
        WindowVMAF &window = *item->VideoQualityMetrics;
        // Chosen before the running test, so that a window still measuring is the one ShowWindow
        // brings up, with its two files untouched.
        m_shown = &window;
        if (window.Measurement().IsRunning())
            return;
        const QualityWindowRequest request = QualityWindowRequestFor(*item);
        window.SetReferenceFile(request.referenceFile);
        // An empty path means that the output does not exist, and a file the window already has is
        // then kept.
        if (!request.distortedFile.isEmpty())
            window.SetDistortedFile(request.distortedFile);
    }
    std::shared_ptr<batchObject> LoadedItem() const override { return m_item.lock(); }

private:
    // Delivers a window in each case: the one chosen by Load or, when none was loaded or the
    // item's window went with its item, the button's window, made here if needed.
    WindowVMAF &Shown()
    {
        if (!m_shown) {
            if (!m_button)
                m_button = new WindowVMAF;
            m_shown = m_button;
        }
        return *m_shown;
    }

    // Made once and kept for the run, as the other single windows (never
    // destroyed after the application object).
    QPointer<WindowVMAF> m_button;
    // Points at either the button's window or an item's window and owns neither. It has to be a
    // QPointer because an item's window can be deleted while it is the chosen one.
    QPointer<WindowVMAF> m_shown;
    std::weak_ptr<batchObject> m_item;
};

// The stream wizard: showing it is a run for the item it was loaded for
// (modal; the item's choice is written when the user continues), with the
// item's thumbnail maker started for its canvas.
class StreamWizardWindow final : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::StreamWizard; }
    bool IsVisible() const override { return ExistingWindowWizzard() && ExistingWindowWizzard()->isVisible(); }
    void ShowWindow() override
    {
        WindowWizzard &w = WindowWizzardInstance();
        const auto item = w.LoadedItem();
        // Nothing happens without a loaded item. The second test stops a request that arrives
        // while the modal run is handling events from starting another run inside it.
        if (!item || w.Running())
            return;
        // Started before RunFor, which is modal: started after it, the picture would come when the
        // user has already finished. An item that has its screenshot needs no new one.
        if (item->screenshot.isNull())
            MainEngineThumbnail::Create(item);
        w.RunFor(item);
    }
    void CloseWindow() override
    {
        if (WindowWizzard *w = ExistingWindowWizzard())
            w->close();
    }
    void SetWindowSize(int, int) override {} // a fixed size
    QSize WindowSize() const override { return WindowWizzardInstance().size(); }
    void SetTitle(const QString &title) override { WindowWizzardInstance().setWindowTitle(title); }
    QString Title() const override { return WindowWizzardInstance().windowTitle(); }
    void SetPage(int) override {}
    int Page() const override { return 0; }
    QWidget *WindowWidget() override { return &WindowWizzardInstance(); }
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        WindowWizzardInstance().Load(item, record);
    }
    std::shared_ptr<batchObject> LoadedItem() const override
    {
        return ExistingWindowWizzard() ? ExistingWindowWizzard()->LoadedItem() : nullptr;
    }
};
// The Options window, whose "Edit" button opens the contact-sheet window
// through this registry.
WindowPreferences &PreferencesWindow()
{
    static QPointer<WindowPreferences> connected;
    WindowPreferences &window = WindowPreferencesInstance();
    // The signal is connected once per window object. Without this test each call would add a
    // connection, and one press of the button would show the sheet window several times. If the
    // window is ever destroyed the QPointer turns null, and its successor is connected in turn.
    if (connected != &window) {
        QObject::connect(&window, &WindowPreferences::SheetEditorWanted, &window,
                         [] { EditorWindowOf(EditorKind::SheetCreator).ShowWindow(); });
        connected = &window;
    }
    return window;
}

// The terminal kind: every item has a window of its own; the registry's
// window is the one of the item it was last loaded for.
class TerminalEditorWindow final : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::Terminal; }
    bool IsVisible() const override
    {
        const auto item = m_item.lock();
        // Looks for an existing window, so asking about visibility does not make a console for an
        // item that has none. CloseWindow does the same.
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
        // A null item is just remembered as none; no terminal window is made or emptied for it.
        if (item)
            TerminalWindowOf(item).Load(item, record);
    }
    std::shared_ptr<batchObject> LoadedItem() const override { return m_item.lock(); }

private:
    // Looks the window up on each call, so it follows the item last loaded. When there is none, or
    // it has gone, the lock gives null and TerminalWindowOf is called with that, so it has to
    // deliver a window for null too.
    TerminalWindow &Current() const { return TerminalWindowOf(m_item.lock()); }

    std::weak_ptr<batchObject> m_item;
};

} // namespace

EditorWindow *RealWindowOf(EditorKind kind)
{
    // The adapters are made together on the first call, whichever kind is asked for. That is
    // cheap, as they hold functions and empty pointers and the windows come later. Being static
    // they last for the rest of the run, so callers may keep the pointer returned.
    static StreamWizardWindow streamWizard;
    static RealEditorWindow<WindowVideoSettings> video(EditorKind::VideoSettings, WindowVideoSettingsInstance,
                                                       ExistingWindowVideoSettings);
    static RealEditorWindow<WindowAudioSettings> audio(EditorKind::AudioSettings, WindowAudioSettingsInstance,
                                                       ExistingWindowAudioSettings);
    static MediaInfoWindows mediaInfo;
    static RealEditorWindow<WindowCheckIntegrity> integrity(EditorKind::CheckIntegrity, WindowCheckIntegrityInstance,
                                                            ExistingWindowCheckIntegrity);
    static ExtractSubtitlesEditorWindow extraction;
    static MergeEditorWindow merge;
    static MakeISOEditorWindow makeISO;
    static RealEditorWindow<WindowMTI> movieToImages(EditorKind::MovieToImages, WindowMTIInstance, ExistingWindowMTI);
    static RealEditorWindow<WindowITM> imagesToMovie(EditorKind::ImagesToMovie, WindowITMInstance, ExistingWindowITM);
    static WaitEditorWindow wait;
    static QualityWindows quality;
    static TrimmingEditorWindow trimming;
    static OverlayEditorWindow overlay;
    static ColorAdjustmentsEditorWindow colorAdjustments;
    static CroppingEditorWindow cropping;
    static RealEditorWindow<WindowPreview> preview(EditorKind::Preview, WindowPreviewInstance, ExistingWindowPreview);
    // Takes PreferencesWindow in place of the plain instance function, so that each path that
    // delivers the window through this adapter has connected its "Edit" button first.
    static RealEditorWindow<WindowPreferences> preferences(EditorKind::Preferences, PreferencesWindow,
                                                           ExistingWindowPreferences);
    static RealEditorWindow<WindowAbout> about(EditorKind::About, WindowAboutInstance, ExistingWindowAbout);
    static RealEditorWindow<WindowSheetCreator> sheetCreator(EditorKind::SheetCreator, WindowSheetCreatorInstance,
                                                             ExistingWindowSheetCreator);
    static TerminalEditorWindow terminal;
    static RealEditorWindow<WindowFFmpegManager> manager(EditorKind::FFmpegManager, WindowFFmpegManagerInstance,
                                                         ExistingWindowFFmpegManager);
    switch (kind) {
    case EditorKind::Settings: return &SettingsEditor();
    case EditorKind::Preferences: return &preferences;
    case EditorKind::About: return &about;
    case EditorKind::SheetCreator: return &sheetCreator;
    case EditorKind::VideoSettings: return &video;
    case EditorKind::AudioSettings: return &audio;
    case EditorKind::MediaInfo: return &mediaInfo;
    case EditorKind::QualityMetrics: return &quality;
    case EditorKind::Terminal: return &terminal;
    case EditorKind::Trimming: return &trimming;
    case EditorKind::Overlay: return &overlay;
    case EditorKind::ColorAdjustments: return &colorAdjustments;
    case EditorKind::Cropping: return &cropping;
    case EditorKind::Preview: return &preview;
    case EditorKind::CheckIntegrity: return &integrity;
    case EditorKind::ExtractSubtitles: return &extraction;
    case EditorKind::Merge: return &merge;
    case EditorKind::MakeISO: return &makeISO;
    case EditorKind::Wait: return &wait;
    case EditorKind::ImagesToMovie: return &imagesToMovie;
    case EditorKind::MovieToImages: return &movieToImages;
    case EditorKind::StreamWizard: return &streamWizard;
    case EditorKind::FFmpegManager: return &manager;
    default: return nullptr;
    }
}
