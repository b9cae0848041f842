#pragma once
// The program's main window: the toolbar row, the left command pane, the
// batch area with the batch list and the settings pane on the right. There
// is one, reached through MainWindowInstance(). Its controls are members
// named after the layout's controls and placed by DesignLayout from their
// design rectangles and locks; their events go to the Control_Event slots.
//
// The window also drives the batch: its timers start queued items within the
// permitted number of parallel jobs and keep the progress shown fresh.
// User-interface thread only.

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <memory>

class BatchListBox;
class DesignLayout;
class EventCanvas;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QStackedWidget;
class QTimer;
class OptionSearch;
class SettingsListbox;
class EngineUiHandler;
class WinUserNotificationCenter;
struct NoRecord;
template <class Record>
class ControlTable;
class ProductUpdateCheck;
struct ToolAction;
class QUrl;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Timers (all stopped at creation).
    QTimer *BatchHandlerTimer;
    QTimer *ProgressUpdateTimer;
    QTimer *StartEncodingTimer;
    // Toolbar, left pane and header.
    EventCanvas *CanvasLeftPane;
    EventCanvas *CanvasSettings;
    QLabel *Label1;
    QLabel *Label2;
    // The update check (its address is the build setting; tests set their own).
    ProductUpdateCheck *DataSocket;
    QTimer *Updater;
    EventCanvas *CanvasSettings1;
    EventCanvas *CanvasSettings2;
    QTimer *animationTimer;
    // The batch area: page 0 the batch list, 1 the drop area, 2 the FFmpeg prompt.
    QStackedWidget *PagePanel1;
    class BatchListBox *BatchListBox;
    EventCanvas *Canvas1;
    EventCanvas *Canvas2;
    EventCanvas *CanvasLeftPaneSize;
    EventCanvas *CanvasListboxHeight;
    QLabel *filecountLabel;
    EventCanvas *CanvasSettings3;
    // The settings pane: page 0 the settings, 1 "Select Batch File to Edit",
    // 2 the busy animation, 3 the FFmpeg page.
    QStackedWidget *PagePanelRight;
    class SettingsListbox *SettingsListbox;
    EventCanvas *Canvas3;
    EventCanvas *CanvasAnimation;
    QPushButton *PushButton1;
    QLabel *Label3;
    QPushButton *PushButton2;
    EventCanvas *CanvasPresetSelectorLeftPage;
    QLabel *Label4;
    EventCanvas *CanvasSavePreset;
    QLineEdit *SearchField1;
    EventCanvas *AddButtonSettings1;
    EventCanvas *AddButtonSettings2;
    EventCanvas *AddButtonSettings3;
    EventCanvas *AddButtonSettings5;
    EventCanvas *AddButtonSettings7;
    EventCanvas *AddButtonSettings4;
    EventCanvas *AddButtonSettings10;
    EventCanvas *AddButtonSettings12;
    EventCanvas *AddButtonSettings8;
    EventCanvas *AddButtonSettings13;
    EventCanvas *Canvas4Vertical;
    EventCanvas *CanvasSettings4;

    // State of the owner-drawn controls.
    bool AddVlakHighlighted = false;
    bool RemoveVlakHighlighted = false;
    bool StartVlakHighlighted = false;
    bool MergeVlakHighlighted = false;
    bool DVDIsoVlakHighlighted = false;
    bool toImagesVlakHighlighted = false;
    bool toMovieVlakHighlighted = false;
    bool ExtractSubsVlakHighlighted = false;
    int ClickedRow = 0;
    int leftMargin = 158;
    bool CheckOnlineGhost = false;
    bool settingsOver = false;
    bool helpOver = false;
    QRectF startButtonRect;
    bool startButtonPainted = false;
    bool InstallFFmpegOver = false;
    // The add-setting buttons' hover and pressed flags: seven pairs for ten
    // buttons (cropping shares the video pair, colour adjustments the
    // subtitle pair, overlay the metadata pair).
    bool AddVideoHighlighted = false, AddVideoPressed = false;
    bool AddAudioHighlighted = false, AddAudioPressed = false;
    bool AddSubHighlighted = false, AddSubPressed = false;
    bool AddMetaHighlighted = false, AddMetaPressed = false;
    bool AddChapterHighlighted = false, AddChapterPressed = false;
    bool AddTrimHighlighted = false, AddTrimPressed = false;
    bool AddFilterHighlighted = false, AddFilterPressed = false;
    bool canvaspresetselectorOver = false;
    bool canvassaveselectorOver = false;
    QList<QImage> animpics;
    int animbloc = 0;

    // A control of the design table by its name (null for none), and every
    // name in the order of creation.
    QWidget *Control(const QString &name) const;
    QStringList ControlNames() const;

    // Left pane captions start at this x; they keep this room from the pane's
    // right edge. The font they are drawn in for a pane of that width.
    static constexpr int LeftPaneCaptionLeft = 55;
    static constexpr int LeftPaneCaptionRoom = 3;
    static QFont LeftPaneCaptionFont(int paneWidth, int rows, bool converting);

    // Own methods.
    void ChangeMainPanel(int page);
    // The height of the advanced settings window for the page chosen in its
    // page selector (0 for an index outside the table).
    static int checkHoogte(int advancedPageIndex);
    // The desktop notification of a job's end: title, then the file's name.
    void showNotification(const QString &file, const QString &title = {});
    void RemoveBatchFile();
    // Shows the settings pane with page, making it visible.
    void ShowRightPage(int page);
    // Places the left pane wide (130) or narrow (50).
    void SetLeftPaneWide(bool wide);
    bool LeftPaneWide() const;
    // Window size, place and pane state from the preferences record, and back.
    // The window fits the available area of its screen: it never opens
    // larger than that area, and its minimum is the design size only where
    // the area holds it. The second form names the area (for a test).
    void ApplyWindowPreferences();
    void ApplyWindowPreferences(const QRect &available);
    static QSize MinimumSizeWithin(const QSize &available);
    void StoreWindowPreferences() const;
    // Writes the preferences once per run, on the first way out.
    void SavePreferencesOnQuit();
    bool PreferencesSavedOnQuit() const { return m_preferencesSaved; }
    // Sends the update check; quiet checks report only a newer version.
    void StartUpdateCheck(bool quiet);
    bool UpdateCheckPending() const;
    // The choice of the help menu, by its text (a row of the tool actions).
    void HelpMenuChoice(const QString &choice);
    // The window's opening: the frame, drops, splash, theme, editor windows,
    // empty batch and the busy animation's frames.
    void Event_Open();
    // What the opening leaves until the window is on the screen: the editor
    // windows that are made once and kept hidden.
    void FinishOpeningOnScreen();
    // Makes the appearance's pictures that the opening left blank (rendered
    // from the icon theme) and repaints.
    void DrawThemePictures();
    // The appearance's pictures that cost no rendering (shipped, or kept by
    // an earlier run); the others stay blank until DrawThemePictures. Done
    // once, at the first paint: the window is mapped without waiting for
    // them, and nothing is drawn before they are there.
    void LoadThemePictures();
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    // A termination signal of the session (logout, Ctrl+C): the program
    // quits without asking. Running jobs are stopped as Stop does and allowed
    // to end; then the preferences are written once and the program quits.
    void Event_QuitSignal();
    void Event_DropObject(const QStringList &files, int dropRow);


    // The rows of the left pane that are drawn: only "Add Files" while the
    // batch is empty or no ffmpeg is set.
    bool LeftPaneShowsAllRows() const;

public slots:
    void BatchHandlerTimer_Action();
    void ProgressUpdateTimer_Action();
    void StartEncodingTimer_Action();
    void animationTimer_Action();
    void Updater_Action();
    void CanvasLeftPane_Paint(QPainter &g);
    void CanvasLeftPane_MouseMove(int x, int y);
    void CanvasLeftPane_MouseExit();
    void CanvasLeftPane_MouseDown(int x, int y);
    void CanvasLeftPane_MouseUp(int x, int y);
    // The help menu's actions.
    void CheckForUpdateNow();
    void VisitWebsite();
    void OpenTutorials();
    void Canvas1_Paint(QPainter &g);
    void Canvas2_Paint(QPainter &g);
    void Canvas2_MouseMove(int x, int y);
    void Canvas2_MouseDown(int x, int y);
    void Canvas3_Paint(QPainter &g);
    void CanvasAnimation_Paint(QPainter &g);
    void CanvasLeftPaneSize_Paint(QPainter &g);
    void CanvasLeftPaneSize_MouseDown(int x, int y);
    void CanvasListboxHeight_Paint(QPainter &g);
    void CanvasListboxHeight_MouseDown(int x, int y);
    void PushButton1_Action();
    void PushButton2_Action();
    // The add-setting buttons' clicks.
    void AddButtonSettings1_MouseUp(int x, int y);
    void AddButtonSettings2_MouseUp(int x, int y);
    void AddButtonSettings3_MouseUp(int x, int y);
    void AddButtonSettings4_MouseUp(int x, int y);
    void AddButtonSettings5_MouseUp(int x, int y);
    void AddButtonSettings7_MouseUp(int x, int y);
    void AddButtonSettings8_MouseUp(int x, int y);
    void AddButtonSettings10_MouseUp(int x, int y);
    void AddButtonSettings12_MouseUp(int x, int y);
    void AddButtonSettings13_MouseUp(int x, int y);
    // The save-preset button: saves the current item's settings as a user preset.
    void CanvasSavePreset_MouseUp(int x, int y);
    // The preset selector: the preset menu for the current item.
    void CanvasPresetSelectorLeftPage_MouseUp(int x, int y);
    // The option search behind SearchField1 (owned by the field).
    OptionSearch *SearchFieldSearch() const { return m_optionSearch; }

signals:
    // The option search runs: 500 ms after the last key release in the
    // field, just before its results pop up.
    void SearchRequested(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void _CreateControls0();
    void _CreateControls1();
    void iniAnimBlocs();
    void BindToolbarButton(EventCanvas *canvas, const QImage *picture, bool settingsButton);
    // The add-setting buttons, the save-preset button and the search field.
    void BindSettingsButtons();
    void PaintToolbarButton(QPainter &g, const QImage &picture, bool over, double restTransparency);
    void ToolbarMouseExit();
    // The toolbar button (or pane toggle) under the pointer, null for none;
    // every toolbar button is drawn again.
    void ToolbarHover(QWidget *canvas);
    // The toolbar buttons run the rows of the tool actions: a button's own
    // row, or the menu of its entries.
    void BindToolActions();
    void ToolbarPress(EventCanvas *canvas);
    void RunToolAction(const ToolAction &row);
    // The site of this copy; empty (and the user told) when it has none.
    QUrl WebsiteAddress();
    void BatchListBox_SelectionChanged();
    // Connects to the core notifier and installs the window's engine
    // handler; the connections go with the window, so the engine's start
    // path stays as it was.
    void ConnectNotifier();
    void AddFilesCommand();
    void RemoveAllCommand();
    void StartStopCommand();
    void MergeCommand();
    void MakeDVDCommand();
    void ToImagesCommand();
    void ToMovieCommand();
    void ExtractSubCommand();
    bool RequireFFmpeg();
    void SetLeftPaneFlags(int row);

    DesignLayout *m_layout;
    std::unique_ptr<ControlTable<NoRecord>> m_controls;
    std::unique_ptr<EngineUiHandler> m_engineUi;
    WinUserNotificationCenter *m_notifications;
    bool m_preferencesSaved = false;
    bool m_themePicturesLoaded = false;
    // The left pane's width (wide 130 or narrow 50), kept here rather than
    // read back from the panels' geometry.
    bool m_leftPaneWide = true;
    bool m_closing = false;
    bool m_quitOnSignal = false;
    QImage RightToolBarWatchFolder;
    QWidget *m_toolbarHovered = nullptr;
    OptionSearch *m_optionSearch = nullptr;
};

// The main window, made (with its opening) on the first call.
MainWindow *MainWindowInstance();
// The main window when it exists, else null (never makes one).
MainWindow *ExistingMainWindow();
