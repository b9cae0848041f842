#include "ui/main/MainWindow.h"

// The main window's controls, created from its design table.

#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "settings_files/PresetGlobals.h"
#include "ui/controls/DesignLayout.h"
#include "ui/main/AddSubtitleMenu.h"
#include "ui/main/BatchListBox.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindowFonts.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/SettingsListbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

using Locks = DesignLayout::Locks;

Locks L(bool left, bool top, bool right, bool bottom)
{
    return DesignLayout::locksFrom(left, top, right, bottom);
}

} // namespace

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

    DataSocket = new ProductUpdateCheck(this);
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

