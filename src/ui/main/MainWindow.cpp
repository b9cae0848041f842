/*
 * Runs the main window's life from opening to quitting and ties the batch list, the settings pane
 * and the job dispatch together. The core announces changes through the notifier; the connections
 * made in ConnectNotifier turn them into repaints, page changes and an earlier dispatch tick. That
 * tick starts queued jobs and switches the progress and animation timers on and off with the work.
 * A selected row becomes CurrentBatchIndex, the shared state from which the settings pane, the
 * editors and the delayed start take their item. The ways out shown here write the preferences
 * through SavePreferencesOnQuit before Quorvane::RequestQuit is called.
 */
#include "ui/main/MainWindow.h"

#include "engine/JobStarters.h"
#include "engine/EngineUi.h"
#include "engine/MainEngine.h"
#include "engine/QualityMeasurement.h"
#include "import/HandleDroppedFiles.h"
#include "import/ShowOpenFilesDialog.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/TextRules.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "platform/Dialogs.h"
#include "platform/SystemActions.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"
#include "tools/watch/WatchFolders.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetGlobals.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/DesignLayout.h"
#include "ui/controls/ElidedLabelText.h"
#include "ui/editors/StreamWindowsTarget.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/controls/Appearance.h"
#include "engine/BatchDispatcher.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchQueueCommands.h"
#include "ui/main/batchlist/DropAreaLayout.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/registry/EditorEditWatch.h"
#include "ui/main/EventCanvas.h"
#include "ui/controls/WinUserNotificationCenter.h"
#include "ui/main/MainWindowFonts.h"
#include "ui/main/FFmpegSetup.h"
#include "ui/main/presetmenu/PresetMenu.h"
#include "ui/main/Quorvane.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/settingslist/AddSubtitleMenu.h"
#include "ui/main/settingslist/SettingsListbox.h"
#include "ui/main/settingslist/SettingsPaneCanvases.h"
#include "ui/main/registry/ToolWindowRegistry.h"
#include "ui/main/registry/ToolWindows.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// The guarded pointer turns null by itself when the window is destroyed, so ExistingMainWindow
// never hands out a dangling pointer and MainWindowInstance can make a new window afterwards.
QPointer<MainWindow> &Instance()
{
    static QPointer<MainWindow> window;
    return window;
}

const QString CrLf = QStringLiteral("\r\n");

// How the job controller reaches this window.
class MainWindowEngineUi final : public EngineUiHandler
{
public:
    explicit MainWindowEngineUi(MainWindow *window)
        : m_window(window)
    {
    }
    void ShowErrorLog(const QString &text) override { ShowErrorLogWindow(text); }
    bool ConsoleVisible(const batchObject &item) override { return ConsoleWindowShown(item); }
    void SetConsoleText(const batchObject &item, const QString &text) override { HandConsoleText(item, text); }
    void SetConsoleTitle(const batchObject &item, const QString &title, int) override
    {
        SetConsoleWindowTitle(item, title);
    }
    // The handler receives the title first and the file second; showNotification takes them the
    // other way round. Both are strings, so the compiler would not notice a swap.
    void ShowNotification(const QString &title, const QString &file) override
    {
        if (m_window)
            m_window->showNotification(file, title);
    }
    // A job's end while watching: its line in the watch folders' log, which
    // is saved with the queue.
    void AppendWatchFolderLog(const QString &text) override { WatchFolders::Instance().AppendLog(text); }
    void SaveWatchFolder() override { WatchFolders::Instance().saveWatchFolder(); }
    void QuitApplication() override
    {
        // The window may be gone before the job controller is; the program still quits then, only
        // without storing the window's place.
        if (m_window)
            m_window->SavePreferencesOnQuit();
        Quorvane::RequestQuit();
    }

private:
    QPointer<MainWindow> m_window;
};

} // namespace

// The pointer is stored before Event_Open runs, so code reached from the opening that asks for the
// main window gets this one. During the constructor it is still null: a call from there would
// begin a second window.
MainWindow *MainWindowInstance()
{
    if (!Instance()) {
        Instance() = new MainWindow;
        Instance()->Event_Open();
    }
    return Instance();
}

MainWindow *ExistingMainWindow()
{
    return Instance();
}

MainWindow::MainWindow()
    : QWidget(nullptr)
    , m_layout(new DesignLayout(this, kMainWindowMinimumSize))
    , m_engineUi(std::make_unique<MainWindowEngineUi>(this))
    , m_notifications(new WinUserNotificationCenter(QStringLiteral("Quorvane"), QStringLiteral("Quorvane"), this))
{
    setWindowTitle(QString());
    setMinimumSize(kMainWindowMinimumSize);
    setMaximumSize(32000, 32000);
    resize(kMainWindowMinimumSize);
    setAutoFillBackground(true);
    // The controls come before ConnectNotifier, which hands BatchListBox to connect as a receiver
    // and so needs it to exist.
    _CreateControls0();
    _CreateControls1();
    // What core announces, and how the job controller reaches this window.
    ConnectNotifier();
    SetEngineUiHandler(m_engineUi.get());
}

// The handler is a member and is freed after this body, so the global handler must let go of it
// here. The address is compared first, so that a handler installed by someone else in the meantime
// stays in place.
MainWindow::~MainWindow()
{
    // The notifier's connections go with this object.
    if (&EngineUi() == m_engineUi.get())
        SetEngineUiHandler(nullptr);
}

// ---------------------------------------------------------------- opening

void MainWindow::Event_Open()
{
    // The frame needs no styling of ours; the background follows the appearance.
    CurrentBatchIndex = -1;
    setAcceptDrops(true);
    hide();

    const bool dark = SystemUsesDarkAppearance();
    // The window fills its own background (setAutoFillBackground in the constructor), and that
    // fill takes the palette's Window colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x11, 0x11, 0x11) : QColor(0xFF, 0xFF, 0xFF));
    setPalette(palette);
    // The pictures are read at the first paint (LoadThemePictures); those
    // rendered from the icon theme (a first start, a new icon theme) once
    // the window is on the screen (DrawThemePictures).
    LoadThemeColours(dark);
    for (QLabel *label : {Label1, Label2}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, ThemeColorText);
        label->setPalette(p);
    }

    // The preview player: ffplay beside the program or on the PATH; recorded
    // even when missing, so that a preview reports it when it starts.
    PreviewPlayerExecutable = FindPreviewPlayer();

    // The stream editors are the container target from start-up; choosing a
    // container fills their lists. They are made once the window is on the
    // screen, or by their first use before (as every registered window).
    InstallStreamWindows(false);

    BatchItems.clear();
    CurrentBatchIndex = -1;
    RefreshBatchList();
}

void MainWindow::LoadThemePictures()
{
    // The exchange sets the flag and returns its old value in one step: the first paint loads,
    // every later paint leaves here at once.
    if (std::exchange(m_themePicturesLoaded, true))
        return;
    const bool dark = SystemUsesDarkAppearance();
    LoadThemeAssets(dark, ThemePictureDrawing::Later);
    RightToolBarWatchFolder = ThemePicture(dark ? QStringLiteral("watchFolderIconx1white")
                                                : QStringLiteral("watchFolderIconx1"),
                                           32, ThemePictureDrawing::Later);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    // The window paints before its controls: theirs are drawn with the pictures.
    LoadThemePictures();
    QWidget::paintEvent(event);
}

void MainWindow::DrawThemePictures()
{
    // Setting the flag here too keeps a first paint that comes after this call from replacing the
    // drawn pictures with the ones loaded under ThemePictureDrawing::Later.
    m_themePicturesLoaded = true;
    const bool dark = SystemUsesDarkAppearance();
    LoadThemeAssets(dark);
    RightToolBarWatchFolder = ThemePicture(dark ? QStringLiteral("watchFolderIconx1white")
                                                : QStringLiteral("watchFolderIconx1"),
                                           32);
    update();
}

// Meant to run once for a window: a second run would connect the hardware page lambda again, so
// that one request would be handled twice, and would add a second edit watch.
void MainWindow::FinishOpeningOnScreen()
{
    // The busy animation's frames are drawn now, not before the window shows.
    if (animpics.isEmpty())
        iniAnimBlocs();
    // The current item is loaded before the page is chosen and the window shown, so the window
    // does not appear with another item's values.
    connect(&WindowVideoSettingsInstance(), &WindowVideoSettings::HardwarePageWanted, this, [] {
        EditorWindow &advanced = EditorWindowOf(EditorKind::AdvancedSettings);
        advanced.Load(CurrentBatchItem());
        SelectAdvancedPage(19);
        advanced.SetTitle(QStringLiteral("Advanced Options"));
        advanced.ShowWindow();
    });
    // The result is dropped; the call is here so that the window is made now.
    WindowAudioSettingsInstance();
    // The general, advanced and video filters windows are made (hidden) now,
    // not at their first opening.
    for (EditorKind kind : {EditorKind::Settings, EditorKind::AdvancedSettings, EditorKind::Filters})
        EditorWindowOf(kind).WindowWidget();
    CloseEditorWindows();
    // What the editors change shows on the current row at once.
    auto *edits = new EditorEditWatch(this);
    for (EditorKind kind : {EditorKind::Settings, EditorKind::VideoSettings, EditorKind::AudioSettings})
        edits->Watch(EditorWindowOf(kind).WindowWidget());
}

void MainWindow::iniAnimBlocs()
{
    // The cells of a 3 by 3 grid without its centre, clockwise from the top left. Each is 50
    // pixels wide with 2 between neighbours: columns start at 1, 53 and 105, and 105 + 50 = 155 is
    // the picture's edge.
    static const QPoint ring[8] = {{1, 1},     {53, 1},    {105, 1}, {105, 53},
                                   {105, 105}, {53, 105}, {1, 105}, {1, 53}};
    animpics.clear();
    // Frame n has cell n dark and the other seven light, so playing the frames in order moves the
    // dark cell round the ring. Frame 3, for example, darkens the middle cell of the right column.
    for (int frame = 0; frame < 8; ++frame) {
        QImage picture(155, 155, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter g(&picture);
        for (int cell = 0; cell < 8; ++cell)
            g.fillRect(QRect(ring[cell], QSize(50, 50)),
                       cell == frame ? QColor(0x91, 0x91, 0x91) : QColor(0xEB, 0xEB, 0xEB));
        // The painter is ended before the picture goes into the list, so that no painting is
        // active on an image that is being copied.
        g.end();
        animpics.append(picture);
    }
}

// ---------------------------------------------------------------- methods

void MainWindow::ChangeMainPanel(int page)
{
    if (PagePanel1->currentIndex() == page)
        return;
    PagePanel1->setCurrentIndex(page);
    PagePanel1->update();
}

int MainWindow::checkHoogte(int advancedPageIndex)
{
    // The position in the table is the page index: page 9 gives 640, the tallest, and page 15
    // gives 200, the lowest. The array size and the upper bound of 21 below must change together
    // with the number of pages.
    static const int heights[22] = {490, 360, 560, 580, 500, 485, 570, 600, 575, 640, 565,
                                    450, 610, 370, 630, 200, 570, 570, 250, 380, 300, 250};
    if (advancedPageIndex < 0 || advancedPageIndex > 21)
        return 0;
    return heights[advancedPageIndex];
}

void MainWindow::showNotification(const QString &file, const QString &title)
{
    // Every end of a job is announced, not only the first of a run.
    if (file.isEmpty())
        return;
    // Only the name is shown, not the folder: "/films/out/a.mp4" appears as "a.mp4". An empty
    // title falls back to the general one.
    m_notifications->ShowNotification({QStringLiteral(":/icons/AboutIcon.png"),
                                       title.isEmpty() ? QStringLiteral("Finished Processing") : title,
                                       QFileInfo(file).fileName()});
}

void MainWindow::ShowRightPage(int page)
{
    // A page outside the stack is ignored and leaves the pane as it is, hidden or not. For a valid
    // page the pane is shown as well, because RemoveBatchFile hides it when the list becomes
    // empty.
    if (page < 0 || page >= PagePanelRight->count())
        return;
    PagePanelRight->setCurrentIndex(page);
    PagePanelRight->show();
    PagePanelRight->raise();
}

bool MainWindow::LeftPaneWide() const
{
    return m_leftPaneWide;
}

void MainWindow::SetLeftPaneWide(bool wide)
{
    const QRect g = PagePanel1->geometry();
    // Taken from the old state before the member is overwritten. Below, wide == narrow is
    // therefore true only when the width really changes; a repeated call with the same value only
    // repaints, where it would otherwise shift the batch area by another 80 pixels.
    const bool narrow = !m_leftPaneWide;
    m_leftPaneWide = wide;
    if (wide == narrow) {
        const int paneWidth = wide ? 130 : 50;
        // The 80 pixels are the difference between 130 and 50. What the pane gains the batch area
        // loses, so its right edge stays put: from left 50 and width 800 it goes to left 130 and
        // width 720, both ending at 850.
        m_layout->setCurrentGeometry(PagePanel1, QRect(paneWidth, g.top(), g.width() + (wide ? -80 : 80), g.height()));
        const QRect pane = CanvasLeftPane->geometry();
        m_layout->setCurrentGeometry(CanvasLeftPane, QRect(pane.left(), pane.top(), paneWidth, pane.height()));
        // The status line stays inside the pane (cut there, whole in its
        // tooltip), never over the batch list beside it.
        const QRect status = filecountLabel->geometry();
        m_layout->setCurrentGeometry(filecountLabel,
                                     QRect(status.left(), status.top(), paneWidth - status.left(), status.height()));
    }
    CanvasLeftPane->update();
}

void MainWindow::ApplyWindowPreferences()
{
    // Without a screen an empty rectangle is passed on, which the other form takes as "area
    // unknown": it then keeps the design minimum and moves nothing inside.
    const QScreen *screen = QGuiApplication::primaryScreen();
    ApplyWindowPreferences(screen ? screen->availableGeometry() : QRect());
}

QSize MainWindow::MinimumSizeWithin(const QSize &available)
{
    if (available.width() <= 0 || available.height() <= 0)
        return kMainWindowMinimumSize;
    // Width and height are limited separately, so an area that is only too low reduces the height
    // and leaves the design width.
    return kMainWindowMinimumSize.boundedTo(available);
}

void MainWindow::ApplyWindowPreferences(const QRect &available)
{
    const Preferences &prefs = Prefs();
    // The same two margins are set in the PreferencesChanged connection; they have to be changed
    // in both places.
    leftMargin = prefs.PrefHideVideoThumbnail ? 32 : 158;
    // The frame the window system adds (none known before the first show).
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    // resize and setMinimumSize count without the frame, so the frame is taken off the area first.
    // An unknown area gives an invalid size here, which skips the limits below.
    const QSize room = available.isValid() ? available.size() - frame : QSize();
    const QSize minimum = MinimumSizeWithin(room);
    setMinimumSize(minimum);
    // A stored size below the minimum is raised to it first and cut to the room afterwards, so the
    // screen has the last word over the preferences.
    QSize size(qMax(prefs.Window_Width, minimum.width()), qMax(prefs.Window_Height, minimum.height()));
    if (room.isValid())
        size = size.boundedTo(room);
    resize(size);
    QPoint at(prefs.Window_Pos_Left, prefs.Window_Pos_Top);
    if (available.isValid()) {
        // The whole window on the screen: a place that would put part of it
        // beyond an edge of the area is moved inside.
        at.setX(qBound(available.left(), at.x(), available.left() + room.width() - size.width()));
        at.setY(qBound(available.top(), at.y(), available.top() + room.height() - size.height()));
    }
    move(at);
    SetLeftPaneWide(prefs.Window_Toolbar);
    PlaceEditorWindows(available);
}

// Mirrors ApplyWindowPreferences: width and height exclude the frame, as resize expects, while x
// and y are the frame's corner, as move expects. Mixing the two kinds would make the window grow
// or creep with each run.
void MainWindow::StoreWindowPreferences() const
{
    Preferences &prefs = Prefs();
    prefs.Window_Width = width();
    prefs.Window_Height = height();
    prefs.Window_Pos_Top = y();
    prefs.Window_Pos_Left = x();
    prefs.Window_Toolbar = LeftPaneWide();
}

void MainWindow::SavePreferencesOnQuit()
{
    if (m_preferencesSaved)
        return;
    // Set before the test for a reset, so that a later way out does not try again. After a reset
    // nothing is written, since saving the record would undo it.
    m_preferencesSaved = true;
    if (PreferencesReset)
        return;
    StoreWindowPreferences();
    SavePreferences();
}

bool MainWindow::LeftPaneShowsAllRows() const
{
    return !BatchItems.isEmpty() && !FFmpegExecutable.isEmpty();
}

void MainWindow::RemoveBatchFile()
{
    // The rows are collected before anything is removed, because each removal would shift the
    // numbers of the rows after it.
    QList<int> selected;
    for (int row = 0; row < BatchListBox->RowCount(); ++row) {
        if (BatchListBox->Selected(row))
            selected.append(row);
    }
    const RemovalResult result = RemoveSelectedItems(selected);
    // The removals are done before the first message opens.
    const QueueRefusal refusal = RemovalResult::Refusal();
    for (int i = 0; i < result.refused; ++i)
        ShowMessage(refusal.text, refusal.explanation);
    // When every chosen item was refused, or none was chosen, the editors, the selection and the
    // settings pane stay as they are.
    if (!result.removed)
        return;
    CloseEditorWindows();
    // The last remaining item becomes the current one: with three left, row 2. With none left this
    // gives -1, and the branch below shows the drop area instead.
    CurrentBatchIndex = int(BatchItems.size()) - 1;
    RefreshBatchList();
    BatchListBox->viewport()->update();
    if (BatchListBox->RowCount() > 0) {
        BatchListBox->SelectRow(CurrentBatchIndex);
    } else {
        ChangeMainPanel(1);
        ClickedRow = -1;
        CurrentBatchIndex = -1;
        Canvas1->update();
        PagePanelRight->hide();
    }
    Notifier().NotifyCurrentItemChanged();
    UpdateSettingsListbox();
    CanvasLeftPane->update();
}

// ---------------------------------------------------------------- window events

bool MainWindow::Event_CancelClose(bool)
{
    // True means that the window must stay open. Running conversions refuse the close outright,
    // while a measurement only asks; the preferences are written after both tests, so a refused
    // close does not use up the single save.
    if (AnyItemConverting()) {
        ShowMessage(QStringLiteral("Encoding is in progress."),
                    QStringLiteral("You cannot quit Quorvane when encoding is in progress.") + CrLf
                        + QStringLiteral("Please wait until encoding is finished or cancel converting first."));
        return true;
    }
    if (QualityMeasurement::AnyRunning()) {
        if (AskConfirm(QStringLiteral("Stop the measurement and quit?"),
                       QStringLiteral("A video quality measurement is running; what it measured so far is lost."))
            != DialogAnswer::Yes)
            return true;
        // Reached only after a Yes; any other answer keeps the measurement and the window.
        QualityMeasurement::StopAllAndWait();
    }
    // Closing the main window quits the program, whichever way it is closed:
    // the preferences are written here, once.
    SavePreferencesOnQuit();
    return false;
}

void MainWindow::Event_Close()
{
    // Nothing is saved here: closeEvent calls this only after Event_CancelClose has let the close
    // through and has written the preferences.
    Quorvane::RequestQuit();
}

void MainWindow::Event_QuitSignal()
{
    // A second signal while the jobs are still ending must not stop them again or set up a second
    // timer.
    if (m_quitOnSignal)
        return;
    m_quitOnSignal = true;
    // The timer's lambda below keeps its own copy of this one, since this local is gone by the
    // time the timer fires.
    auto quit = [this] {
        SavePreferencesOnQuit();
        Quorvane::RequestQuit();
    };
    if (!AnyItemConverting()) {
        quit();
        return;
    }
    StopAllItems();
    CanvasLeftPane->update();
    // The jobs end through their own stop ("q", terminate, kill); the
    // quit follows the last end, without blocking the event loop.
    auto *wait = new QTimer(this);
    wait->setInterval(50);
    connect(wait, &QTimer::timeout, this, [wait, quit] {
        if (AnyItemConverting())
            return;
        wait->stop();
        // The timer cannot be deleted directly inside its own timeout, so its deletion is left to
        // the event loop. Having this window as its parent, it also goes if the window does.
        wait->deleteLater();
        quit();
    });
    wait->start();
}

void MainWindow::Event_DropObject(const QStringList &files, int dropRow)
{
    if (files.isEmpty())
        return;
    HandleDroppedFiles(files, dropRow);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(true)) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Any address is let through while dragging; dropEvent sorts out those that are not local
    // files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    // A drop with only remote addresses ends here without being accepted.
    if (files.isEmpty())
        return;
    // -1 stands for "on no row". It stays so when the drop area is showing, when the pointer is
    // outside the list, and when it is below the last row.
    int row = -1;
    if (PagePanel1->currentIndex() == 0 && BatchListBox->isVisible()) {
        // The event's position is relative to this window, but indexAt expects the viewport's own
        // coordinates; without the mapping the row would be off by the list's offset in the
        // window.
        const QPoint at = BatchListBox->viewport()->mapFrom(this, event->position().toPoint());
        if (BatchListBox->viewport()->rect().contains(at)) {
            const QModelIndex index = BatchListBox->indexAt(at);
            row = index.isValid() ? index.row() : -1;
        }
    }
    event->acceptProposedAction();
    Event_DropObject(files, row);
}

// ---------------------------------------------------------------- core notifier

void MainWindow::ConnectNotifier()
{
    // The lambdas have this window as their context object, so they are disconnected with it and
    // cannot run on a destroyed window.
    BatchNotifier *core = &Notifier();
    connect(core, &BatchNotifier::BatchChanged, BatchListBox, &BatchListBox::Rebuild);
    connect(core, &BatchNotifier::RowChanged, this, [this](int row) {
        BatchListBox->InvalidateCell(row, 0);
        CanvasLeftPane->update();
    });
    connect(core, &BatchNotifier::RowsChanged, this, [this](int first, int last) {
        BatchListBox->InvalidateRows(first, last);
        CanvasLeftPane->update();
    });
    // A job's start or end brings the next tick of the window's dispatch
    // (and of its progress and animation timers) forward.
    const auto tickSoon = [this] {
        // Starting a running timer begins its period anew, so the next tick comes about 10 ms from
        // now instead of up to a second later. Several announcements close together merge into one
        // tick, and that tick sets the interval back to 1000.
        BatchHandlerTimer->setInterval(10);
        BatchHandlerTimer->start();
    };
    connect(core, &BatchNotifier::JobStarted, this, tickSoon);
    connect(core, &BatchNotifier::JobEnded, this, [this, tickSoon](int) {
        BatchListBox->viewport()->update();
        CanvasLeftPane->update();
        tickSoon();
    });
    connect(core, &BatchNotifier::StatusTextChanged, this, [this](const QString &text) {
        SetElidedLabelText(filecountLabel, text);
        SettingsListbox->viewport()->update();
    });
    connect(core, &BatchNotifier::SettingsChanged, this, [] { UpdateSettingsListbox(); });
    // The preferences that act at once: the refresh period (the timer keeps
    // running or not as it did) and the thumbnail column of the batch list.
    connect(core, &BatchNotifier::PreferencesChanged, this, [this] {
        ProgressUpdateTimer->setInterval(ProgressUpdatePeriodMs());
        leftMargin = Prefs().PrefHideVideoThumbnail ? 32 : 158;
        BatchListBox->viewport()->update();
    });
    connect(core, &BatchNotifier::CurrentItemChanged, this, [this](int row) {
        // The list follows a current item chosen elsewhere (an import).
        if (row < 0 || BatchListBox->currentIndex().row() == row)
            return;
        BatchListBox->SelectRow(row);
        ClickedRow = row;
    });
    connect(core, &BatchNotifier::BatchListWanted, this, [this] {
        ChangeMainPanel(0);
        CanvasLeftPane->update();
    });
    connect(core, &BatchNotifier::SettingsPageWanted, this, &MainWindow::ShowRightPage);
    connect(core, &BatchNotifier::EditorsCloseWanted, this, [] { CloseEditorWindows(); });
    connect(core, &BatchNotifier::ToolDialogEnded, this, [](ToolDialog dialog) {
        // Any dialog that is neither Merge nor MakeISO is taken to be ImagesToMovie; a new kind
        // needs its own branch here.
        EditorWindow &w = EditorWindowOf(dialog == ToolDialog::Merge     ? EditorKind::Merge
                                         : dialog == ToolDialog::MakeISO ? EditorKind::MakeISO
                                                                         : EditorKind::ImagesToMovie);
        // Put back to its first page before it closes, so it is not left on the page where the
        // last run ended.
        w.SetPage(0);
        w.CloseWindow();
    });
    connect(core, &BatchNotifier::StreamWizardWanted, this, [](int row) {
        EditorWindow &wizard = EditorWindowOf(EditorKind::StreamWizard);
        wizard.Load(BatchItemAt(row));
        wizard.ShowWindow();
    });
    connect(core, &BatchNotifier::ConversionWanted, this, [](int row) { StartBatchItemConversion(row); });
    connect(core, &BatchNotifier::PresetMenuWanted, this, [](QPoint at) { ShowPresetMenuForFirstItem(at); });
    connect(core, &BatchNotifier::ImportStarted, this, [this] {
        raise();
        activateWindow();
        // The wait window stays up until ImportEnded closes it, so each started import has to be
        // followed by that announcement.
        EditorWindowOf(EditorKind::Wait).ShowWindow();
    });
    connect(core, &BatchNotifier::ImportEnded, this, [] { EditorWindowOf(EditorKind::Wait).CloseWindow(); });
    connect(core, &BatchNotifier::StreamsMisfit, this, [](const QStringList &lines) {
        ShowMessage(QStringLiteral("Some streams do not fit the output any more."),
                    lines.join(u'\n')
                        + QStringLiteral("\n\nChoose other values for them in their settings, or the conversion "
                                         "will fail."));
    });
}

void MainWindow::BatchListBox_SelectionChanged()
{
    const QModelIndex current = BatchListBox->currentIndex();
    // With no current row, as after a rebuild of the list, the earlier CurrentBatchIndex is kept;
    // RemoveBatchFile sets it to -1 itself for an empty list.
    if (!current.isValid())
        return;
    // Must come before CurrentBatchItem below, which would otherwise give the item chosen before.
    CurrentBatchIndex = current.row();
    ClickedRow = current.row();
    const auto item = CurrentBatchItem();
    // The order of the tests decides: without ffmpeg its page is shown whatever the item is doing,
    // then a running or queued item gets the busy animation, and the rest, a missing item
    // included, the settings.
    if (FFmpegExecutable.isEmpty())
        ShowRightPage(3);
    else if (item && (item->IsConverting.load() || item->Status() == BatchItemStatus::Queued))
        ShowRightPage(2);
    else
        ShowRightPage(0);
    UpdateSettingsListbox();
    CanvasPresetSelectorLeftPage->update();
    // Announced last, when the index, the page and the settings list already agree with the new
    // row.
    Notifier().NotifyCurrentItemChanged();
}

// ---------------------------------------------------------------- timers

void MainWindow::BatchHandlerTimer_Action()
{
    // Back to the regular pace after a tick that was brought forward to 10 ms.
    BatchHandlerTimer->setInterval(1000);
    if (BatchItems.isEmpty())
        return;
    // Every free job slot is filled at once, on the same path as the headless
    // dispatch.
    const BatchDispatchRound step = DispatchQueuedJobs();
    if (step.workCount == 0) {
        ProgressUpdateTimer->stop();
        animationTimer->stop();
    } else {
        // Only a stopped timer is started, since start on a running one begins its period anew.
        // With this tick coming each second, a refresh period of 2000 ms would be restarted
        // halfway every time and never fire.
        if (!animationTimer->isActive())
            animationTimer->start();
        if (!ProgressUpdateTimer->isActive()) {
            ProgressUpdateTimer->setInterval(ProgressUpdatePeriodMs());
            ProgressUpdateTimer->start();
        }
    }
    if (step.startedCount > 0)
        CanvasLeftPane->update();
}

void MainWindow::ProgressUpdateTimer_Action()
{
    // Both lengths are tested because the list and the batch can differ for a moment, until the
    // list is rebuilt. Only converting rows are redrawn.
    for (int row = 0; row < BatchListBox->RowCount() && row < BatchItems.size(); ++row) {
        const auto item = BatchItems.at(row);
        if (item && item->IsConverting.load())
            BatchListBox->InvalidateCell(row, 0);
    }
}

void MainWindow::StartEncodingTimer_Action()
{
    // Stopped first, so that it fires once for each start. The item started is the one current at
    // this moment, not the one that was current when the timer was set going.
    StartEncodingTimer->stop();
    StartBatchItemConversion(CurrentBatchIndex);
}

void MainWindow::animationTimer_Action()
{
    // Runs 0 to 7 and round again, one step for each of the eight pictures: 6 becomes 7, and 7,
    // being above 6, becomes 0.
    animbloc = animbloc > 6 ? 0 : animbloc + 1;
    CanvasAnimation->update();
}

// ---------------------------------------------------------------- update check

void MainWindow::Updater_Action()
{
    Updater->stop();
    // The delayed check is as quiet as CheckOnlineGhost says when the timer fires.
    StartUpdateCheck(CheckOnlineGhost);
}

void MainWindow::StartUpdateCheck(bool quiet)
{
    CheckOnlineGhost = quiet;
    DataSocket->Start(quiet);
}

bool MainWindow::UpdateCheckPending() const
{
    return DataSocket->Pending();
}
