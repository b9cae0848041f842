#include "ui/main/MainWindow.h"

#include "command/JobStartHooks.h"
#include "command/JobStarters.h"
#include "engine/EngineUi.h"
#include "engine/MainEngine.h"
#include "import/HandleDroppedFiles.h"
#include "import/ImportHooks.h"
#include "import/ShowOpenFilesDialog.h"
#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/TextRules.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetGlobals.h"
#include "ui/controls/DesignLayout.h"
#include "ui/main/Appearance.h"
#include "engine/BatchDispatcher.h"
#include "ui/main/BatchListBox.h"
#include "ui/main/BatchQueueCommands.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainEngineThumbnail.h"
#include "ui/main/MainWindowHooks.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/AddSubtitleMenu.h"
#include "ui/main/SettingsListbox.h"
#include "ui/main/SettingsPaneCanvases.h"
#include "ui/main/UpdateSettingsListbox.h"
#include "ui/main/WindowLoading.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

namespace {

using Locks = DesignLayout::Locks;

Locks L(bool left, bool top, bool right, bool bottom)
{
    return DesignLayout::locksFrom(left, top, right, bottom);
}

QPointer<MainWindow> &Instance()
{
    static QPointer<MainWindow> window;
    return window;
}

const QString CrLf = QStringLiteral("\r\n");

void RedrawBatchListAfterThumbnail()
{
    if (MainWindow *w = ExistingMainWindow())
        w->BatchListBox->viewport()->update();
}

// How the job controller reaches this window.
class MainWindowEngineUi final : public EngineUiHandler
{
public:
    explicit MainWindowEngineUi(MainWindow *window)
        : m_window(window)
    {
    }
    void ShowErrorLog(const QString &text) override { MainWindowHook().ShowErrorLog(text); }
    void RepaintBatchList() override
    {
        if (m_window)
            m_window->BatchListBox->viewport()->update();
    }
    void RepaintLeftPane() override
    {
        if (m_window)
            m_window->CanvasLeftPane->update();
    }
    void ShowNotification(const QString &file) override
    {
        if (m_window)
            m_window->showNotification(file);
    }
    void QuitApplication() override
    {
        if (m_window)
            m_window->SavePreferencesOnQuit();
        MainWindowHook().QuitApplication();
    }

private:
    QPointer<MainWindow> m_window;
};

QFont LightFont(int pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Corbel Light"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    font.setWeight(QFont::Light);
    font.setPixelSize(pointSize);
    return font;
}

QFont PaneFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Segoe"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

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
{
    setWindowTitle(QString());
    setMinimumSize(kMainWindowMinimumSize);
    setMaximumSize(32000, 32000);
    resize(kMainWindowMinimumSize);
    setAutoFillBackground(true);
    _CreateControls0();
    _CreateControls1();
    InstallHooks();
}

MainWindow::~MainWindow()
{
    SetBatchListNotifier(m_previousNotifier);
    if (&EngineUi() == m_engineUi.get())
        SetEngineUiHandler(nullptr);
    SetThumbnailRedrawHook(nullptr);
    ResetJobHooks();
    ResetImportHooks();
}

void MainWindow::_CreateControls0()
{
    BatchHandlerTimer = new QTimer(this);
    BatchHandlerTimer->setInterval(1000);
    ProgressUpdateTimer = new QTimer(this);
    ProgressUpdateTimer->setInterval(500);
    StartEncodingTimer = new QTimer(this);
    StartEncodingTimer->setInterval(25);
    StartEncodingTimer->setSingleShot(true);
    connect(BatchHandlerTimer, &QTimer::timeout, this, &MainWindow::BatchHandlerTimer_Action);
    connect(ProgressUpdateTimer, &QTimer::timeout, this, &MainWindow::ProgressUpdateTimer_Action);
    connect(StartEncodingTimer, &QTimer::timeout, this, &MainWindow::StartEncodingTimer_Action);

    CanvasLeftPane = new EventCanvas(this);
    m_layout->add(CanvasLeftPane, 0, 47, 130, 510, L(true, true, false, true));
    connect(CanvasLeftPane, &EventCanvas::Paint, this, &MainWindow::CanvasLeftPane_Paint);
    connect(CanvasLeftPane, &EventCanvas::MouseMove, this, &MainWindow::CanvasLeftPane_MouseMove);
    connect(CanvasLeftPane, &EventCanvas::MouseExit, this, &MainWindow::CanvasLeftPane_MouseExit);
    connect(CanvasLeftPane, &EventCanvas::MouseDown, this, &MainWindow::CanvasLeftPane_MouseDown);
    connect(CanvasLeftPane, &EventCanvas::MouseUp, this, &MainWindow::CanvasLeftPane_MouseUp);

    CanvasSettings = new EventCanvas(this);
    CanvasSettings->setToolTip(QStringLiteral("Options"));
    m_layout->add(CanvasSettings, 951, 6, 38, 38, L(false, true, true, false));
    BindToolbarButton(CanvasSettings, &IconConfig32, true);
    connect(CanvasSettings, &EventCanvas::MouseDown, this, &MainWindow::CanvasSettings_MouseDown);

    Label1 = new QLabel(QStringLiteral("Quorvane"), this);
    Label1->setFont(LightFont(30));
    m_layout->add(Label1, 101, -7, 206, 43, L(true, true, false, false));
    Label2 = new QLabel(QStringLiteral("A Comprehensive Media Tool "), this);
    Label2->setFont(LightFont(14));
    m_layout->add(Label2, 312, 5, 210, 29, L(true, true, false, false));

    DataSocket = new QNetworkAccessManager(this);
    Updater = new QTimer(this);
    Updater->setInterval(1000);
    Updater->setSingleShot(true);
    connect(Updater, &QTimer::timeout, this, &MainWindow::Updater_Action);

    CanvasSettings1 = new EventCanvas(this);
    CanvasSettings1->setToolTip(QStringLiteral("Help"));
    m_layout->add(CanvasSettings1, 903, 6, 38, 38, L(false, true, true, false));
    BindToolbarButton(CanvasSettings1, &IconHelp32, false);
    connect(CanvasSettings1, &EventCanvas::MouseDown, this, &MainWindow::CanvasSettings1_MouseDown);

    CanvasSettings2 = new EventCanvas(this);
    CanvasSettings2->setToolTip(QStringLiteral("Watch Folder"));
    m_layout->add(CanvasSettings2, 853, 6, 38, 38, L(false, true, true, false));
    BindToolbarButton(CanvasSettings2, &RightToolBarWatchFolder, false);
    connect(CanvasSettings2, &EventCanvas::MouseDown, this, &MainWindow::CanvasSettings2_MouseDown);

    animationTimer = new QTimer(this);
    animationTimer->setInterval(450);
    connect(animationTimer, &QTimer::timeout, this, &MainWindow::animationTimer_Action);

    PagePanel1 = new QStackedWidget(this);
    m_layout->add(PagePanel1, 130, 48, 870, 535, L(true, true, true, true));
    for (int page = 0; page < 3; ++page) {
        auto *w = new QWidget(PagePanel1);
        PagePanel1->addWidget(w);
        m_batchPageLayouts[page] = new DesignLayout(w, QSize(870, 535));
        m_batchPageLayouts[page]->setOrigin(QPoint(130, 48));
    }
    BatchListBox = new class BatchListBox(PagePanel1->widget(0));
    m_batchPageLayouts[0]->add(BatchListBox, 130, 48, 614, 534, L(true, true, true, true));
    connect(BatchListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::BatchListBox_SelectionChanged);
    connect(BatchListBox, &::BatchListBox::RemoveRequested, this, &MainWindow::RemoveBatchFile);
    Canvas1 = new EventCanvas(PagePanel1->widget(1));
    m_batchPageLayouts[1]->add(Canvas1, 130, 48, 870, 515, L(true, true, true, true));
    connect(Canvas1, &EventCanvas::Paint, this, &MainWindow::Canvas1_Paint);
    Canvas2 = new EventCanvas(PagePanel1->widget(2));
    m_batchPageLayouts[2]->add(Canvas2, 130, 48, 870, 515, L(true, true, true, true));
    connect(Canvas2, &EventCanvas::Paint, this, &MainWindow::Canvas2_Paint);
    connect(Canvas2, &EventCanvas::MouseMove, this, &MainWindow::Canvas2_MouseMove);
    connect(Canvas2, &EventCanvas::MouseDown, this, &MainWindow::Canvas2_MouseDown);
    PagePanel1->setCurrentIndex(0);

    CanvasLeftPaneSize = new EventCanvas(this);
    CanvasLeftPaneSize->setToolTip(QStringLiteral("Toggle Toolbar"));
    m_layout->add(CanvasLeftPaneSize, 14, 10, 24, 18, L(true, true, false, false));
    connect(CanvasLeftPaneSize, &EventCanvas::Paint, this, &MainWindow::CanvasLeftPaneSize_Paint);
    connect(CanvasLeftPaneSize, &EventCanvas::MouseDown, this, &MainWindow::CanvasLeftPaneSize_MouseDown);
    CanvasListboxHeight = new EventCanvas(this);
    CanvasListboxHeight->setToolTip(QStringLiteral("Toggle Batch List Height"));
    m_layout->add(CanvasListboxHeight, 60, 10, 24, 18, L(true, true, false, false));
    connect(CanvasListboxHeight, &EventCanvas::Paint, this, &MainWindow::CanvasListboxHeight_Paint);
    connect(CanvasListboxHeight, &EventCanvas::MouseDown, this, &MainWindow::CanvasListboxHeight_MouseDown);
    for (EventCanvas *toggle : {CanvasLeftPaneSize, CanvasListboxHeight}) {
        connect(toggle, &EventCanvas::MouseEnter, this, [this, toggle] {
            helpOver = true;
            toggle->update();
        });
        connect(toggle, &EventCanvas::MouseExit, this, [this, toggle] {
            helpOver = false;
            settingsOver = false;
            toggle->update();
        });
    }

    filecountLabel = new QLabel(QStringLiteral("No Files"), this);
    QFont small = filecountLabel->font();
    small.setPointSize(9);
    filecountLabel->setFont(small);
    m_layout->add(filecountLabel, 4, 558, 126, 19, L(true, false, false, true));

    CanvasSettings3 = new EventCanvas(this);
    CanvasSettings3->setToolTip(QStringLiteral("FFmpeg Information"));
    m_layout->add(CanvasSettings3, 801, 7, 38, 38, L(false, true, true, false));
    BindToolbarButton(CanvasSettings3, &IconFFmpegLogo32, false);
    connect(CanvasSettings3, &EventCanvas::MouseUp, this, &MainWindow::CanvasSettings3_MouseUp);

    PagePanelRight = new QStackedWidget(this);
    PagePanelRight->setAutoFillBackground(true);
    m_layout->add(PagePanelRight, 744, 45, 256, 533, L(false, true, true, true));
    for (int page = 0; page < 4; ++page) {
        auto *w = new QWidget(PagePanelRight);
        PagePanelRight->addWidget(w);
        m_rightPageLayouts[page] = new DesignLayout(w, QSize(256, 533));
        m_rightPageLayouts[page]->setOrigin(QPoint(744, 45));
    }
    SettingsListbox = new class SettingsListbox(PagePanelRight->widget(0));
    m_rightPageLayouts[0]->add(SettingsListbox, 747, 204, 253, 366, L(false, true, true, true));
    PagePanelRight->setCurrentIndex(0);
    PagePanelRight->hide();
}

void MainWindow::_CreateControls1()
{
    Canvas3 = new EventCanvas(PagePanelRight->widget(1));
    m_rightPageLayouts[1]->add(Canvas3, 744, 45, 254, 533, L(false, true, true, true));
    connect(Canvas3, &EventCanvas::Paint, this, &MainWindow::Canvas3_Paint);
    CanvasAnimation = new EventCanvas(PagePanelRight->widget(2));
    m_rightPageLayouts[2]->add(CanvasAnimation, 744, 48, 256, 535, L(false, true, true, true));
    connect(CanvasAnimation, &EventCanvas::Paint, this, &MainWindow::CanvasAnimation_Paint);

    QWidget *ffmpegPage = PagePanelRight->widget(3);
    PushButton1 = new QPushButton(QStringLiteral("Install FFmpeg"), ffmpegPage);
    m_rightPageLayouts[3]->add(PushButton1, 768, 120, 212, 22, L(false, true, true, false));
    connect(PushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);
    Label3 = new QLabel(QStringLiteral("When you want to encode media files, the optional FFmpeg.exe file needs to be installed."),
                        ffmpegPage);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_rightPageLayouts[3]->add(Label3, 772, 156, 208, 61, L(true, true, true, false));
    PushButton2 = new QPushButton(QStringLiteral("View Detailed Media Info"), ffmpegPage);
    m_rightPageLayouts[3]->add(PushButton2, 768, 76, 212, 22, L(false, true, true, false));
    connect(PushButton2, &QPushButton::clicked, this, &MainWindow::PushButton2_Action);
    // "Install FFmpeg" comes first in the focus order, although it lies lower.
    QWidget::setTabOrder(PushButton1, PushButton2);

    QWidget *settingsPage = PagePanelRight->widget(0);
    CanvasPresetSelectorLeftPage = new EventCanvas(settingsPage);
    m_rightPageLayouts[0]->add(CanvasPresetSelectorLeftPage, 749, 172, 220, 23, L(true, true, true, false));
    connect(CanvasPresetSelectorLeftPage, &EventCanvas::Paint, this, [this](QPainter &g) {
        const QRect r = CanvasPresetSelectorLeftPage->rect().adjusted(0, 0, -1, -1);
        g.setPen(ThemeColorGreyD);
        g.drawRect(r);
        g.setPen(ThemeColorText);
        const auto item = CurrentBatchItem();
        const QString name = item ? item->EncodePresetName : currentEncodepresetName;
        g.drawText(r.adjusted(6, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
        g.drawImage(QRect(r.right() - 16, r.top() + 4, 14, 14), IconUpDownArrow);
    });
    Label4 = new QLabel(QStringLiteral("Encoding Preset"), settingsPage);
    m_rightPageLayouts[0]->add(Label4, 749, 154, 95, 17, L(true, true, false, false));
    CanvasSavePreset = new EventCanvas(settingsPage);
    m_rightPageLayouts[0]->add(CanvasSavePreset, 972, 172, 22, 23, L(true, true, false, false));
    connect(CanvasSavePreset, &EventCanvas::Paint, this,
            [](QPainter &g) { g.drawImage(QRect(3, 3, 16, 16), IconSaveAs16); });
    SearchField1 = new QLineEdit(settingsPage);
    SearchField1->setPlaceholderText(QStringLiteral("Search FFmpeg Option"));
    SearchField1->setClearButtonEnabled(true);
    m_rightPageLayouts[0]->add(SearchField1, 749, 48, 248, 24, L(false, true, true, false));

    struct AddButton {
        EventCanvas **member;
        int left, top, width, height;
        const char *tooltip;
        const QImage *icon;
    };
    const AddButton buttons[] = {
        {&AddButtonSettings1, 755, 75, 40, 34, "Add Video Stream", &IconVideo22},
        {&AddButtonSettings2, 809, 75, 36, 34, "Add Audio Stream", &IconVolume22},
        {&AddButtonSettings3, 856, 75, 36, 34, "Add Subtitles", &IconComment22},
        {&AddButtonSettings5, 903, 75, 36, 34, "Add Metadata", &IconTicket22},
        {&AddButtonSettings7, 946, 75, 40, 34, "Add Chapters", &IconNotebook22},
        {&AddButtonSettings4, 811, 114, 36, 34, "Add Filters", &IconPlugin22},
        {&AddButtonSettings10, 856, 115, 36, 34, "Color Adjustments", &IconColorEdit22},
        {&AddButtonSettings12, 762, 115, 34, 34, "Add Trimming", &IconScissors22},
        {&AddButtonSettings8, 897, 116, 40, 34, "Cropping", &IconCropping22},
        {&AddButtonSettings13, 947, 115, 40, 34, "Add Overlay", &IconOverlay22},
    };
    for (const AddButton &b : buttons) {
        auto *canvas = new EventCanvas(settingsPage);
        *b.member = canvas;
        canvas->setToolTip(QString::fromLatin1(b.tooltip));
        m_rightPageLayouts[0]->add(canvas, b.left, b.top, b.width, b.height, L(true, true, false, false));
        const QImage *icon = b.icon;
        connect(canvas, &EventCanvas::Paint, this, [canvas, icon](QPainter &g) {
            const QRect target((canvas->width() - 22) / 2, (canvas->height() - 22) / 2, 22, 22);
            g.drawImage(target, *icon);
        });
    }
    connect(AddButtonSettings3, &EventCanvas::MouseUp, this, [](int x, int y) {
        const auto item = CurrentBatchItem();
        if (item && !item->IsConverting.load())
            ShowAddSubtitleMenu(x, y);
    });
    Canvas4Vertical = new EventCanvas(settingsPage);
    m_rightPageLayouts[0]->add(Canvas4Vertical, 743, 47, 2, 529, L(true, true, false, true));
    connect(Canvas4Vertical, &EventCanvas::Paint, this,
            [this](QPainter &g) { g.fillRect(Canvas4Vertical->rect(), QColor(0xE9, 0xE9, 0xE9)); });

    CanvasSettings4 = new EventCanvas(this);
    CanvasSettings4->setToolTip(QStringLiteral("Video Quality Metrics"));
    m_layout->add(CanvasSettings4, 750, 6, 38, 38, L(false, true, true, false));
    BindToolbarButton(CanvasSettings4, &IconVMAF32, false);
    connect(CanvasSettings4, &EventCanvas::MouseUp, this, &MainWindow::CanvasSettings4_MouseUp);
}

void MainWindow::InstallHooks()
{
    m_previousNotifier = SetBatchListNotifier(this);
    SetEngineUiHandler(m_engineUi.get());
    SetThumbnailRedrawHook(&RedrawBatchListAfterThumbnail);

    InstallEngineHooks();
    JobStartHooks &jobs = JobHooks();
    // One dispatcher: a starter (or a job's end) brings its next tick forward.
    jobs.FireBatchDispatcher = [this] {
        BatchHandlerTimer->setInterval(10);
        BatchHandlerTimer->start();
    };
    jobs.RedrawBatchRow = [this](int row) { BatchListBox->InvalidateCell(row, 0); };
    jobs.UpdateBatchStatusLabel = [] { UpdateBatchStatusLabel(); };
    jobs.ShowRightPage = [this](int page) { ShowRightPage(page); };
    jobs.CloseVisibleEditors = [] { MainWindowHook().CloseEditorWindows(); };

    ImportHooks &import = ImportHook();
    import.SelectBatchRow = [this](int row) {
        BatchListBox->SelectRow(row);
        ClickedRow = row;
    };
    import.ShowMainPanel = [this] {
        ChangeMainPanel(0);
        CanvasLeftPane->update();
    };
    import.StartConversion = [](int row) { StartBatchItemConversion(row); };
    import.RaiseMainWindow = [this] {
        raise();
        activateWindow();
    };
}

// ---------------------------------------------------------------- opening

void MainWindow::Event_Open()
{
    // The frame needs no styling of ours; the background follows the appearance.
    CurrentBatchIndex = -1;
    setAcceptDrops(true);
    hide();

    WindowLoading *splash = WindowLoadingInstance();
    splash->show();
    splash->repaint();

    const bool dark = SystemUsesDarkAppearance();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x11, 0x11, 0x11) : QColor(0xFF, 0xFF, 0xFF));
    setPalette(palette);
    LoadThemeAssets(dark);
    RightToolBarWatchFolder = ThemePicture(dark ? QStringLiteral("watchFolderIconx1white")
                                                : QStringLiteral("watchFolderIconx1"),
                                           32);
    for (QLabel *label : {Label1, Label2}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, ThemeColorText);
        label->setPalette(p);
    }

    // The preview player: ffplay beside the program or on the PATH; recorded
    // even when missing, so that a preview reports it when it starts.
    PreviewPlayerExecutable = FindPreviewPlayer();

    MainWindowHook().CloseEditorWindows();
    splash->close();

    BatchItems.clear();
    CurrentBatchIndex = -1;
    RefreshBatchList();
    iniAnimBlocs();
}

void MainWindow::iniAnimBlocs()
{
    static const QPoint ring[8] = {{1, 1},     {53, 1},    {105, 1}, {105, 53},
                                   {105, 105}, {53, 105}, {1, 105}, {1, 53}};
    animpics.clear();
    for (int frame = 0; frame < 8; ++frame) {
        QImage picture(155, 155, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter g(&picture);
        for (int cell = 0; cell < 8; ++cell)
            g.fillRect(QRect(ring[cell], QSize(50, 50)),
                       cell == frame ? QColor(0x91, 0x91, 0x91) : QColor(0xEB, 0xEB, 0xEB));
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
    static const int heights[22] = {490, 360, 560, 580, 500, 485, 570, 600, 575, 640, 565,
                                    450, 610, 370, 630, 200, 570, 570, 250, 380, 300, 250};
    if (advancedPageIndex < 0 || advancedPageIndex > 21)
        return 0;
    return heights[advancedPageIndex];
}

void MainWindow::showNotification(const QString &file)
{
    // Every finished job is announced, not only the first of a run.
    if (file.isEmpty())
        return;
    MainWindowHook().Notify(file);
}

void MainWindow::ShowRightPage(int page)
{
    if (page < 0 || page >= PagePanelRight->count())
        return;
    PagePanelRight->setCurrentIndex(page);
    PagePanelRight->show();
    PagePanelRight->raise();
}

bool MainWindow::LeftPaneWide() const
{
    return PagePanel1->geometry().left() != 50;
}

void MainWindow::SetLeftPaneWide(bool wide)
{
    const QRect g = PagePanel1->geometry();
    const bool narrow = g.left() < 56;
    if (wide && narrow) {
        m_layout->setCurrentGeometry(PagePanel1, QRect(130, g.top(), g.width() - 80, g.height()));
        const QRect pane = CanvasLeftPane->geometry();
        m_layout->setCurrentGeometry(CanvasLeftPane, QRect(pane.left(), pane.top(), 130, pane.height()));
    } else if (!wide && !narrow) {
        m_layout->setCurrentGeometry(PagePanel1, QRect(50, g.top(), g.width() + 80, g.height()));
        const QRect pane = CanvasLeftPane->geometry();
        m_layout->setCurrentGeometry(CanvasLeftPane, QRect(pane.left(), pane.top(), 50, pane.height()));
    }
    CanvasLeftPane->update();
}

void MainWindow::ApplyWindowPreferences()
{
    const Preferences &prefs = Prefs();
    resize(qMax(prefs.Window_Width, kMainWindowMinimumSize.width()),
           qMax(prefs.Window_Height, kMainWindowMinimumSize.height()));
    move(prefs.Window_Pos_Left, prefs.Window_Pos_Top);
    SetLeftPaneWide(prefs.Window_Toolbar);
}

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
    const int bound = RemovalRefusalBound();
    bool removed = false;
    int refused = 0;
    for (int row = BatchListBox->RowCount() - 1; row >= 0; --row) {
        if (!BatchListBox->Selected(row))
            continue;
        if (row > bound) {
            if (row < BatchItems.size())
                BatchItems.removeAt(row);
            removed = true;
        } else {
            ++refused;
        }
    }
    // The removals are done before the first message opens.
    for (int i = 0; i < refused; ++i)
        ShowMessage(QStringLiteral("It is not possible to remove this batchfile."),
                    QStringLiteral("Please wait until encoding is finished."));
    if (!removed)
        return;
    MainWindowHook().CloseEditorWindows();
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
    UpdateSettingsListbox();
    CanvasLeftPane->update();
}

// ---------------------------------------------------------------- window events

bool MainWindow::Event_CancelClose(bool)
{
    if (AnyItemConverting()) {
        ShowMessage(QStringLiteral("Encoding is in progress."),
                    QStringLiteral("You cannot quit Quorvane when encoding is in progress.") + CrLf
                        + QStringLiteral("Please wait until encoding is finished or cancel converting first."));
        return true;
    }
    // Closing the main window quits the program, whichever way it is closed:
    // the preferences are written here, once.
    SavePreferencesOnQuit();
    return false;
}

void MainWindow::Event_Close()
{
    MainWindowHook().QuitApplication();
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
    if (files.isEmpty())
        return;
    int row = -1;
    if (PagePanel1->currentIndex() == 0 && BatchListBox->isVisible()) {
        const QPoint at = BatchListBox->viewport()->mapFrom(this, event->position().toPoint());
        if (BatchListBox->viewport()->rect().contains(at)) {
            const QModelIndex index = BatchListBox->indexAt(at);
            row = index.isValid() ? index.row() : -1;
        }
    }
    event->acceptProposedAction();
    Event_DropObject(files, row);
}

// ---------------------------------------------------------------- BatchListNotifier

void MainWindow::RebuildBatchRows(int rowCount)
{
    BatchListBox->Rebuild(rowCount);
}

int MainWindow::BatchRowCount() const
{
    return BatchListBox->RowCount();
}

void MainWindow::RedrawSettingsList()
{
    SettingsListbox->viewport()->update();
}

void MainWindow::SetBatchStatusText(const QString &text)
{
    filecountLabel->setText(text);
}

void MainWindow::BatchListBox_SelectionChanged()
{
    const QModelIndex current = BatchListBox->currentIndex();
    if (!current.isValid())
        return;
    CurrentBatchIndex = current.row();
    ClickedRow = current.row();
    const auto item = CurrentBatchItem();
    if (FFmpegExecutable.isEmpty())
        ShowRightPage(3);
    else if (item && (item->IsConverting.load() || item->Status() == BatchItemStatus::Queued))
        ShowRightPage(2);
    else
        ShowRightPage(0);
    UpdateSettingsListbox();
    CanvasPresetSelectorLeftPage->update();
}

// ---------------------------------------------------------------- timers

void MainWindow::BatchHandlerTimer_Action()
{
    BatchHandlerTimer->setInterval(1000);
    if (BatchItems.isEmpty())
        return;
    const int limitRow = MaxBatchThreads() - 1;
    const BatchDispatchStep step =
        BatchDispatchTick(BatchItems, RunningJobCount.load(), limitRow, [](int index) {
            if (!StartQueuedItem(index))
                return false;
            UpdateBatchStatusLabel();
            return true;
        });
    if (step.workCount == 0) {
        ProgressUpdateTimer->stop();
        animationTimer->stop();
    } else {
        if (!animationTimer->isActive())
            animationTimer->start();
        if (!ProgressUpdateTimer->isActive()) {
            ProgressUpdateTimer->setInterval(ProgressUpdatePeriodMs());
            ProgressUpdateTimer->start();
        }
    }
    if (step.started >= 0)
        CanvasLeftPane->update();
}

void MainWindow::ProgressUpdateTimer_Action()
{
    for (int row = 0; row < BatchListBox->RowCount() && row < BatchItems.size(); ++row) {
        const auto item = BatchItems.at(row);
        if (item && item->IsConverting.load())
            BatchListBox->InvalidateCell(row, 0);
    }
}

void MainWindow::StartEncodingTimer_Action()
{
    StartEncodingTimer->stop();
    StartBatchItemConversion(CurrentBatchIndex);
}

void MainWindow::animationTimer_Action()
{
    animbloc = animbloc > 6 ? 0 : animbloc + 1;
    CanvasAnimation->update();
}

// ---------------------------------------------------------------- update check

void MainWindow::Updater_Action()
{
    Updater->stop();
    StartUpdateCheck(CheckOnlineGhost);
}

void MainWindow::StartUpdateCheck(bool quiet)
{
    CheckOnlineGhost = quiet;
    const QUrl url(ProductUpdateAddress());
    const bool local = url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost");
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != QLatin1String("https") && !local)) {
        if (!quiet)
            ShowMessage(QStringLiteral("Could not check for updates."),
                        QStringLiteral("No secure address is set for the update check."));
        return;
    }
    if (m_updateReply) {
        // A newer request replaces the pending one, which reports nothing.
        QNetworkReply *old = m_updateReply;
        m_updateReply = nullptr;
        disconnect(old, nullptr, this, nullptr);
        old->abort();
        old->deleteLater();
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = DataSocket->get(request);
    m_updateReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (m_updateReply == reply)
            m_updateReply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool failed = reply->error() != QNetworkReply::NoError;
        DataSocket_PageReceived(status, failed ? QByteArray() : reply->read(64 * 1024), failed);
    });
}

void MainWindow::DataSocket_PageReceived(int httpStatus, const QByteArray &page, bool failed)
{
    if (failed && httpStatus == 0) {
        // No answer at all: a quiet check says so only in the log.
        if (CheckOnlineGhost)
            qInfo("Quorvane: the update check found no connection.");
        else
            ShowMessage(QStringLiteral("No internet connection available."),
                        QStringLiteral("Please make sure you have internet access."));
        return;
    }
    const UpdateNotice notice = UpdateNoticeFor(ReadVersionPage(httpStatus, page), CheckOnlineGhost);
    if (!notice.IsEmpty())
        MainWindowHook().ShowUpdateNotice(notice.line1, notice.line2, notice.showDownloadButton);
}

void MainWindow::HelpMenuChoice(const QString &choice)
{
    const QUrl site = QUrl(ProductUpdateAddress()).resolved(QUrl(QStringLiteral("/")));
    if (choice == QLatin1String("Check For Update..")) {
        StartUpdateCheck(false);
    } else if (choice == QLatin1String("Visit Quorvane website")) {
        MainWindowHook().OpenUrl(site.toString());
    } else if (choice == QLatin1String("Tutorials")) {
        MainWindowHook().OpenUrl(site.resolved(QUrl(QStringLiteral("tutorials.html"))).toString());
    } else if (choice == QLatin1String("About Quorvane")) {
        MainWindowHook().ShowAbout();
    }
}

// ---------------------------------------------------------------- toolbar

void MainWindow::BindToolbarButton(EventCanvas *canvas, const QImage *picture, bool settingsButton)
{
    const double rest = canvas == CanvasSettings3 ? 26.0 : 0.0;
    connect(canvas, &EventCanvas::Paint, this, [this, picture, settingsButton, rest](QPainter &g) {
        PaintToolbarButton(g, *picture, settingsButton ? settingsOver : helpOver, rest);
    });
    connect(canvas, &EventCanvas::MouseEnter, this, [this, canvas, settingsButton] {
        (settingsButton ? settingsOver : helpOver) = true;
        canvas->update();
    });
    connect(canvas, &EventCanvas::MouseExit, this, &MainWindow::ToolbarMouseExit);
}

void MainWindow::PaintToolbarButton(QPainter &g, const QImage &picture, bool over, double restTransparency)
{
    g.setOpacity(1.0 - (over ? 55.0 : restTransparency) / 100.0);
    g.drawImage(QRect(0, 0, 28, 28), picture);
    g.setOpacity(1.0);
}

void MainWindow::ToolbarMouseExit()
{
    helpOver = false;
    settingsOver = false;
    for (EventCanvas *c : {CanvasSettings, CanvasSettings1, CanvasSettings2, CanvasSettings3, CanvasSettings4})
        c->update();
}

void MainWindow::CanvasSettings_MouseDown(int, int)
{
    MainWindowHook().ShowPreferences();
}

void MainWindow::CanvasSettings1_MouseDown(int, int)
{
    QMenu menu(this);
    for (const char *entry : {"Check For Update..", "Visit Quorvane website", "Tutorials", "About Quorvane"})
        menu.addAction(QString::fromLatin1(entry));
    const QAction *chosen = menu.exec(CanvasSettings1->mapToGlobal(QPoint(10, 14)));
    if (chosen)
        HelpMenuChoice(chosen->text());
}

void MainWindow::CanvasSettings2_MouseDown(int, int)
{
    if (!FFmpegExecutable.isEmpty()) {
        MainWindowHook().ShowWatchFolders();
        return;
    }
    if (AskConfirm(QStringLiteral("This feature needs FFmpeg to be installed."),
                   QStringLiteral("Do you want to install FFmpeg now?"), DialogButtons::OkCancel)
        == DialogAnswer::Yes)
        PushButton1_Action();
}

void MainWindow::CanvasSettings3_MouseUp(int, int)
{
    if (FFmpegExecutable.isEmpty()) {
        MainWindowHook().InstallFFmpegPrompt();
        PushButton1_Action();
        return;
    }
    // The manager shows the executable in use; opening it switches nothing.
    MainWindowHook().ShowFFmpegManager();
}

void MainWindow::CanvasSettings4_MouseUp(int, int)
{
    if (!RequireFFmpeg())
        return;
    MainWindowHook().ShowVideoQualityMetrics();
}

// ---------------------------------------------------------------- drop areas and toggles

void MainWindow::Canvas1_Paint(QPainter &g)
{
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    g.fillRect(0, 0, W, H, ThemeColorBackground);
    g.fillRect(QRectF(W * 0.5, H - 300, W * 0.5, 130), ThemeColorBanner);
    QFont font = LightFont(1);
    font.setPixelSize(48);
    g.setFont(font);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.drawText(QPointF(W * 0.5 + 20, H - 225), QStringLiteral("Drop Media Here"));
}

void MainWindow::Canvas2_Paint(QPainter &g)
{
    const int W = Canvas2->width();
    const int H = Canvas2->height();
    g.fillRect(0, 0, W, H, ThemeColorBackground);
    g.fillRect(QRectF(W * 0.5, H - 300, W * 0.5, 130), ThemeColorBanner);
    QFont font = LightFont(1);
    font.setPixelSize(48);
    g.setFont(font);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.drawText(QPointF(W * 0.5 + 20, H - 225), QStringLiteral("Drop Media Here"));
    const int X = int(W * 0.5 + 20);
    font.setPixelSize(21);
    g.setFont(font);
    g.setPen(QColor(0xB0, 0x00, 0x00));
    g.drawText(QPointF(X - 1, H - 144),
               QStringLiteral("To extend the functionality of Quorvane you need to install FFmpeg"));
    font.setPixelSize(16);
    g.setFont(font);
    g.setPen(QColor(0, 0, 0));
    g.drawText(QPointF(X + 110, H - 119), QStringLiteral("Click the Install FFmpeg button to add a FFmpeg file."));
    startButtonRect = QRectF(X, H - 134, 100, 22);
    startButtonPainted = true;
    g.fillRect(startButtonRect, InstallFFmpegOver ? QColor(0x55, 0x55, 0xFF) : QColor(0x88, 0x88, 0x88));
    font.setPixelSize(14);
    g.setFont(font);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.drawText(QPointF(startButtonRect.left() + 7, startButtonRect.top() + 15), QStringLiteral("Install FFmpeg"));
}

void MainWindow::Canvas2_MouseMove(int x, int y)
{
    if (startButtonPainted)
        InstallFFmpegOver = startButtonRect.contains(QPointF(x, y));
    Canvas2->update();
}

void MainWindow::Canvas2_MouseDown(int x, int y)
{
    if (startButtonPainted && startButtonRect.contains(QPointF(x, y)))
        PushButton1_Action();
}

void MainWindow::Canvas3_Paint(QPainter &g)
{
    g.fillRect(Canvas3->rect(), ThemeColorBackground);
    PaintSettingsEmptyState(g, Canvas3->size(), SystemUsesDarkAppearance());
}

void MainWindow::CanvasAnimation_Paint(QPainter &g)
{
    g.fillRect(CanvasAnimation->rect(), ThemeColorBackground);
    PaintSettingsBusyAnimation(g, CanvasAnimation->size(), animpics.value(animbloc), SystemUsesDarkAppearance());
}

void MainWindow::CanvasLeftPaneSize_Paint(QPainter &g)
{
    const int W = CanvasLeftPaneSize->width();
    g.setPen(ThemeColorText);
    for (int y : {0, 6, 12})
        g.drawLine(0, y, W, y);
}

void MainWindow::CanvasLeftPaneSize_MouseDown(int, int)
{
    SetLeftPaneWide(PagePanel1->geometry().left() < 56);
}

void MainWindow::CanvasListboxHeight_Paint(QPainter &g)
{
    const int W = CanvasListboxHeight->width();
    g.setPen(ThemeColorText);
    if (BatchRowHeight == 68) {
        for (int y : {0, 6, 12})
            g.drawRect(0, y, W - 1, 3);
    } else {
        g.drawRect(0, 0, W - 1, 6);
        g.drawRect(0, 8, W - 1, 6);
    }
}

void MainWindow::CanvasListboxHeight_MouseDown(int, int)
{
    BatchRowHeight = BatchRowHeight == 180 ? 68 : 180;
    BatchListBox->ApplyRowHeight();
    CanvasListboxHeight->update();
}

void MainWindow::PushButton1_Action()
{
    if (FFmpegExecutable.isEmpty())
        MainWindowHook().ShowInstallFFmpeg();
    if (FFmpegExecutable.isEmpty())
        return;
    ChangeMainPanel(BatchItems.isEmpty() ? 1 : 0);
    if (PagePanelRight->isVisible() && PagePanelRight->currentIndex() == 3)
        ShowRightPage(CurrentBatchIndex >= 0 ? 0 : 1);
    CanvasLeftPane->update();
}

void MainWindow::PushButton2_Action()
{
    const auto item = BatchItemAt(ClickedRow);
    if (!item)
        return;
    ShowMessage(QFileInfo(item->sourcePath).fileName(), item->VideoDisplayInfo + CrLf + item->AudioDisplayInfo);
}

// ---------------------------------------------------------------- left pane

void MainWindow::CanvasLeftPane_Paint(QPainter &g)
{
    struct RowPlace {
        int highlightTop, highlightHeight, iconY, captionY;
    };
    static const RowPlace places[LeftPaneRowCount] = {
        {0, 50, 14, 30},     {51, 51, 66, 82},    {101, 51, 116, 132}, {151, 51, 166, 181},
        {201, 51, 216, 231}, {251, 51, 265, 280}, {301, 51, 316, 330}, {351, 51, 366, 380},
    };
    const bool converting = AnyItemConverting();
    const bool flags[LeftPaneRowCount] = {AddVlakHighlighted,     RemoveVlakHighlighted, StartVlakHighlighted,
                                          MergeVlakHighlighted,   DVDIsoVlakHighlighted, toImagesVlakHighlighted,
                                          toMovieVlakHighlighted, ExtractSubsVlakHighlighted};
    const QImage *icons[LeftPaneRowCount] = {&IconAdd,  &IconClose,    &(converting ? IconStop : IconPlay),
                                             &IconLink, &IconDisk,     &IconToImages,
                                             &IconToMovie, &IconExtractSubs};
    const int W = CanvasLeftPane->width();
    g.setFont(PaneFont(13));
    const int rows = LeftPaneShowsAllRows() ? LeftPaneRowCount : 1;
    for (int i = 0; i < rows; ++i) {
        const RowPlace &p = places[i];
        const LeftPaneRow row = LeftPaneRow(i);
        if (flags[i]) {
            g.fillRect(0, p.highlightTop, W, p.highlightHeight, ThemeColorLeftPane);
            g.setOpacity(0.6);
            g.drawImage(QPoint(16, p.iconY), *icons[i]);
            g.setOpacity(1.0);
            g.setPen(row == LeftPaneRow::ToMovie ? QColor(0, 0, 0) : ThemeColorText);
        } else {
            g.setOpacity(row == LeftPaneRow::RemoveAll ? 0.7 : 1.0);
            g.drawImage(QPoint(16, p.iconY), *icons[i]);
            g.setOpacity(1.0);
            g.setPen(ThemeColorText);
        }
        g.drawText(QPoint(55, p.captionY), LeftPaneCaption(row, converting));
    }
}

void MainWindow::SetLeftPaneFlags(int row)
{
    bool *flags[LeftPaneRowCount] = {&AddVlakHighlighted,     &RemoveVlakHighlighted, &StartVlakHighlighted,
                                     &MergeVlakHighlighted,   &DVDIsoVlakHighlighted, &toImagesVlakHighlighted,
                                     &toMovieVlakHighlighted, &ExtractSubsVlakHighlighted};
    for (int i = 0; i < LeftPaneRowCount; ++i) {
        const bool inside = i == row;
        if (*flags[i] != inside) {
            *flags[i] = inside;
            CanvasLeftPane->update();
        }
    }
}

void MainWindow::CanvasLeftPane_MouseMove(int, int y)
{
    if (ToolDialogOpen)
        return;
    SetLeftPaneFlags(int(LeftPaneRowAt(y)));
}

void MainWindow::CanvasLeftPane_MouseExit()
{
    SetLeftPaneFlags(-1);
}

void MainWindow::CanvasLeftPane_MouseDown(int x, int y)
{
    // A press without a move before it (a touch, a click right after the
    // window opened) still chooses the row under the pointer.
    CanvasLeftPane_MouseMove(x, y);
}

void MainWindow::CanvasLeftPane_MouseUp(int, int)
{
    if (ToolDialogOpen)
        return;
    if (AddVlakHighlighted) {
        AddFilesCommand();
        return;
    }
    if (BatchItems.isEmpty())
        return;
    if (RemoveVlakHighlighted)
        RemoveAllCommand();
    else if (StartVlakHighlighted)
        StartStopCommand();
    else if (MergeVlakHighlighted)
        MergeCommand();
    else if (toImagesVlakHighlighted)
        ToImagesCommand();
    else if (toMovieVlakHighlighted)
        ToMovieCommand();
    else if (DVDIsoVlakHighlighted)
        MakeDVDCommand();
    else if (ExtractSubsVlakHighlighted)
        ExtractSubCommand();
}

bool MainWindow::RequireFFmpeg()
{
    if (!FFmpegExecutable.isEmpty())
        return true;
    MainWindowHook().InstallFFmpegPrompt();
    return false;
}

void MainWindow::AddFilesCommand()
{
    ShowOpenFilesDialog();
    AddVlakHighlighted = false;
    CanvasLeftPane->update();
}

void MainWindow::RemoveAllCommand()
{
    if (BatchItems.isEmpty())
        return;
    if (AnyItemConverting()) {
        ShowMessage(QStringLiteral("Encoding is in progress."),
                    QStringLiteral("You cannot remove batchfiles when encoding is in progress.") + CrLf
                        + QStringLiteral("Please wait until encoding is finished or cancel converting first."));
        return;
    }
    if (AskConfirm(QStringLiteral("Do you really want to remove all batch files?"), QString(), DialogButtons::OkCancel)
        != DialogAnswer::Yes)
        return;
    while (!BatchItems.isEmpty())
        BatchItems.removeLast();
    RefreshBatchList();
    BatchListBox->viewport()->update();
    if (BatchListBox->RowCount() == 0) {
        ChangeMainPanel(1);
        ClickedRow = -1;
        CurrentBatchIndex = -1;
        Canvas1->update();
        CanvasLeftPane->update();
        PagePanelRight->hide();
    }
    UpdateSettingsListbox();
    UpdateBatchStatusLabel();
}

void MainWindow::StartStopCommand()
{
    if (!RequireFFmpeg())
        return;
    // Alt is often taken by the window manager: Shift asks for the editor too.
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    SaveAsRequested = keys.testFlag(Qt::AltModifier) || keys.testFlag(Qt::ShiftModifier);
    if (AnyItemConverting())
        StopAllItems();
    else
        StartAllItems([](int index) { StartBatchItemConversion(index); });
    BatchListBox->viewport()->update();
    UpdateBatchStatusLabel();
    CanvasLeftPane->update();
}

void MainWindow::MergeCommand()
{
    if (!RequireFFmpeg() || AnyItemConverting())
        return;
    if (BatchItems.size() == 1) {
        ShowMessage(QStringLiteral("Merging needs at least 2 batch files."),
                    QStringLiteral("Add more files and try again."));
        return;
    }
    CurrentBatchIndex = 0;
    ClickedRow = 0;
    BatchListBox->SelectRow(0);
    MainWindowHook().ShowMerge();
}

void MainWindow::MakeDVDCommand()
{
    if (!RequireFFmpeg() || AnyItemConverting())
        return;
    const auto first = BatchItemAt(0);
    if (!first || first->EncodeVideoStreamsObjects.isEmpty()) {
        ShowMessage(QStringLiteral("No video stream found in the batch files."),
                    QStringLiteral("Please add a file with video and audio streams."));
        return;
    }
    CurrentBatchIndex = 0;
    ClickedRow = 0;
    BatchListBox->SelectRow(0);
    MainWindowHook().ShowMakeISO();
}

void MainWindow::ToImagesCommand()
{
    if (!RequireFFmpeg() || CurrentBatchIndex < 0 || AnyItemConverting())
        return;
    MainWindowHook().ShowMTI();
}

void MainWindow::ToMovieCommand()
{
    if (!RequireFFmpeg() || AnyItemConverting())
        return;
    MainWindowHook().ShowITM();
}

void MainWindow::ExtractSubCommand()
{
    if (!RequireFFmpeg() || AnyItemConverting())
        return;
    const auto current = CurrentBatchItem();
    if (!current)
        return;
    const QStringList rows = SubtitleStreamRows(*current);
    if (rows.isEmpty()) {
        ShowMessage(QStringLiteral("No subtitles found."));
        return;
    }
    // Picture subtitles cannot become text: they are offered as DVD_SUBTITLE,
    // and that choice is not remembered as the text format.
    int format = Prefs().SubsExtractToFormat;
    if (ContainsText(rows.first(), QStringLiteral("dvd_subtitle")) || ContainsText(rows.first(), QStringLiteral("pgs")))
        format = 3;
    MainWindowHook().ShowExtractSubtitles(rows, format);
}
