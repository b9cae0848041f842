#include "ui/main/MainWindow.h"

// The main window's controls: the design table, then the handlers that stay code.

#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "settings_files/PresetGlobals.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/DesignLayout.h"
#include "ui/controls/ElidedLabelText.h"
#include "ui/main/AddSubtitleMenu.h"
#include "ui/main/BatchListBox.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindowFonts.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/SettingsListbox.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

using Row = ControlRow<>;
constexpr auto Canvas = ControlKind::Custom;
constexpr auto Label = ControlKind::Label;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Edit = ControlKind::LineEdit;
constexpr auto Panel = ControlKind::PagePanel;
QWidget *(*const NewCanvas)(QWidget *) = &MakeControl<EventCanvas>;

// Pages: 0 the window; 1-3 PagePanel1 (the batch list, the drop area, the
// FFmpeg prompt); 4-7 PagePanelRight (the settings, "Select Batch File to
// Edit", the busy animation, the FFmpeg page).
enum Page { Window = 0, BatchPage = 1, DropPage = 2, FFmpegPromptPage = 3,
            SettingsPage = 4, SelectPage = 5, BusyPage = 6, FFmpegPage = 7 };

// The window's controls in the design's order of creation:
// name, kind, page, left, top, width, height, locks (left, top, right, bottom),
// caption, tooltip.
const Row kMainWindowControls[] = {
    {"CanvasLeftPane", Canvas, Window, 0, 47, 130, 510, true, true, false, true, nullptr, nullptr, {}, NewCanvas,
     &AssignControl<&MainWindow::CanvasLeftPane>},
    {"CanvasSettings", Canvas, Window, 951, 6, 38, 38, false, true, true, false, nullptr, "Options", {}, NewCanvas,
     &AssignControl<&MainWindow::CanvasSettings>},
    {"Label1", Label, Window, 101, -7, 206, 43, true, true, false, false, "Quorvane", nullptr, {}, nullptr,
     &AssignControl<&MainWindow::Label1>},
    {"Label2", Label, Window, 312, 5, 210, 29, true, true, false, false, "A Comprehensive Media Tool ", nullptr, {},
     nullptr, &AssignControl<&MainWindow::Label2>},
    {"CanvasSettings1", Canvas, Window, 903, 6, 38, 38, false, true, true, false, nullptr, "Help", {}, NewCanvas,
     &AssignControl<&MainWindow::CanvasSettings1>},
    {"CanvasSettings2", Canvas, Window, 853, 6, 38, 38, false, true, true, false, nullptr, "Watch Folder", {},
     NewCanvas, &AssignControl<&MainWindow::CanvasSettings2>},
    {"PagePanel1", Panel, Window, 130, 48, 870, 535, true, true, true, true, nullptr, nullptr, {}, nullptr,
     &AssignControl<&MainWindow::PagePanel1>, 3},
    {"BatchListBox", Canvas, BatchPage, 130, 48, 614, 534, true, true, true, true, nullptr, nullptr, {},
     &MakeControl<class BatchListBox>, &AssignControl<&MainWindow::BatchListBox>},
    {"Canvas1", Canvas, DropPage, 130, 48, 870, 515, true, true, true, true, nullptr, nullptr, {}, NewCanvas,
     &AssignControl<&MainWindow::Canvas1>},
    {"Canvas2", Canvas, FFmpegPromptPage, 130, 48, 870, 515, true, true, true, true, nullptr, nullptr, {}, NewCanvas,
     &AssignControl<&MainWindow::Canvas2>},
    {"CanvasLeftPaneSize", Canvas, Window, 14, 10, 24, 18, true, true, false, false, nullptr, "Toggle Toolbar", {},
     NewCanvas, &AssignControl<&MainWindow::CanvasLeftPaneSize>},
    {"CanvasListboxHeight", Canvas, Window, 60, 10, 24, 18, true, true, false, false, nullptr,
     "Toggle Batch List Height", {}, NewCanvas, &AssignControl<&MainWindow::CanvasListboxHeight>},
    {"filecountLabel", Label, Window, 4, 558, 126, 19, true, false, false, true, "No Files", nullptr, {}, nullptr,
     &AssignControl<&MainWindow::filecountLabel>},
    {"CanvasSettings3", Canvas, Window, 801, 7, 38, 38, false, true, true, false, nullptr, "FFmpeg Information", {},
     NewCanvas, &AssignControl<&MainWindow::CanvasSettings3>},
    {"PagePanelRight", Panel, Window, 744, 45, 256, 533, false, true, true, true, nullptr, nullptr, {}, nullptr,
     &AssignControl<&MainWindow::PagePanelRight>, 4},
    {"SettingsListbox", Canvas, SettingsPage, 747, 204, 253, 366, false, true, true, true, nullptr, nullptr, {},
     &MakeControl<class SettingsListbox>, &AssignControl<&MainWindow::SettingsListbox>},
    {"Canvas3", Canvas, SelectPage, 744, 45, 254, 533, false, true, true, true, nullptr, nullptr, {}, NewCanvas,
     &AssignControl<&MainWindow::Canvas3>},
    {"CanvasAnimation", Canvas, BusyPage, 744, 48, 256, 535, false, true, true, true, nullptr, nullptr, {}, NewCanvas,
     &AssignControl<&MainWindow::CanvasAnimation>},
    {"PushButton1", Button, FFmpegPage, 768, 120, 212, 22, false, true, true, false, "Install FFmpeg", nullptr, {},
     nullptr, &AssignControl<&MainWindow::PushButton1>},
    {"Label3", Label, FFmpegPage, 772, 156, 208, 61, true, true, true, false,
     "When you want to encode media files, the optional FFmpeg.exe file needs to be installed.", nullptr, {}, nullptr,
     &AssignControl<&MainWindow::Label3>},
    {"PushButton2", Button, FFmpegPage, 768, 76, 212, 22, false, true, true, false, "View Detailed Media Info",
     nullptr, {}, nullptr, &AssignControl<&MainWindow::PushButton2>},
    {"CanvasPresetSelectorLeftPage", Canvas, SettingsPage, 749, 172, 220, 23, true, true, true, false, nullptr,
     nullptr, {}, NewCanvas, &AssignControl<&MainWindow::CanvasPresetSelectorLeftPage>},
    {"Label4", Label, SettingsPage, 749, 154, 95, 17, true, true, false, false, "Encoding Preset", nullptr, {},
     nullptr, &AssignControl<&MainWindow::Label4>},
    {"CanvasSavePreset", Canvas, SettingsPage, 972, 172, 22, 23, true, true, false, false, nullptr, nullptr, {},
     NewCanvas, &AssignControl<&MainWindow::CanvasSavePreset>},
    {"SearchField1", Edit, SettingsPage, 749, 48, 248, 24, false, true, true, false, "Search FFmpeg Option", nullptr,
     {}, nullptr, &AssignControl<&MainWindow::SearchField1>},
    {"AddButtonSettings1", Canvas, SettingsPage, 755, 75, 40, 34, true, true, false, false, nullptr,
     "Add Video Stream", {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings1>},
    {"AddButtonSettings2", Canvas, SettingsPage, 809, 75, 36, 34, true, true, false, false, nullptr,
     "Add Audio Stream", {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings2>},
    {"AddButtonSettings3", Canvas, SettingsPage, 856, 75, 36, 34, true, true, false, false, nullptr, "Add Subtitles",
     {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings3>},
    {"AddButtonSettings5", Canvas, SettingsPage, 903, 75, 36, 34, true, true, false, false, nullptr, "Add Metadata",
     {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings5>},
    {"AddButtonSettings7", Canvas, SettingsPage, 946, 75, 40, 34, true, true, false, false, nullptr, "Add Chapters",
     {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings7>},
    {"AddButtonSettings4", Canvas, SettingsPage, 811, 114, 36, 34, true, true, false, false, nullptr, "Add Filters",
     {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings4>},
    {"AddButtonSettings10", Canvas, SettingsPage, 856, 115, 36, 34, true, true, false, false, nullptr,
     "Color Adjustments", {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings10>},
    {"AddButtonSettings12", Canvas, SettingsPage, 762, 115, 34, 34, true, true, false, false, nullptr, "Add Trimming",
     {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings12>},
    {"AddButtonSettings8", Canvas, SettingsPage, 897, 116, 40, 34, true, true, false, false, nullptr, "Cropping", {},
     NewCanvas, &AssignControl<&MainWindow::AddButtonSettings8>},
    {"AddButtonSettings13", Canvas, SettingsPage, 947, 115, 40, 34, true, true, false, false, nullptr, "Add Overlay",
     {}, NewCanvas, &AssignControl<&MainWindow::AddButtonSettings13>},
    {"Canvas4Vertical", Canvas, SettingsPage, 743, 47, 2, 529, true, true, false, true, nullptr, nullptr, {},
     NewCanvas, &AssignControl<&MainWindow::Canvas4Vertical>},
    {"CanvasSettings4", Canvas, Window, 750, 6, 38, 38, false, true, true, false, nullptr, "Video Quality Metrics",
     {}, NewCanvas, &AssignControl<&MainWindow::CanvasSettings4>},
};

// A one-line label whose text is wider than its design width (the design's
// fonts are not on every system) gets a smaller font instead of a cut text.
void FitLabelText(QLabel *label)
{
    if (label->wordWrap())
        return;
    QFont font = label->font();
    const int room = label->contentsRect().width();
    if (font.pixelSize() > 0) {
        label->setFont(FitFontToWidth(font, label->text(), room));
        return;
    }
    while (font.pointSizeF() > 7.0 && QFontMetricsF(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

// Fits the label's text at its first paint: measuring text loads the
// fonts, which the window's showing need not wait for.
class FitOnFirstPaint final : public QObject
{
public:
    explicit FitOnFirstPaint(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint) {
            m_label->removeEventFilter(this);
            FitLabelText(m_label);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_label;
};

void FitLabelTextWhenPainted(QLabel *label)
{
    new FitOnFirstPaint(label);
}

// Gives a line edit its clear button when it is first shown.
class ClearButtonOnFirstShow final : public QObject
{
public:
    explicit ClearButtonOnFirstShow(QLineEdit *edit)
        : QObject(edit)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QLineEdit *>(watched)->setClearButtonEnabled(true);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

void EnableClearButtonWhenShown(QLineEdit *edit)
{
    if (edit->isVisible())
        edit->setClearButtonEnabled(true);
    else
        new ClearButtonOnFirstShow(edit);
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
    DataSocket = new ProductUpdateCheck(this);
    Updater = new QTimer(this);
    Updater->setInterval(1000);
    Updater->setSingleShot(true);
    connect(Updater, &QTimer::timeout, this, &MainWindow::Updater_Action);
    animationTimer = new QTimer(this);
    animationTimer->setInterval(450);
    connect(animationTimer, &QTimer::timeout, this, &MainWindow::animationTimer_Action);

    m_controls = std::make_unique<ControlTable<>>(this, m_layout, this);
    m_controls->Create(kMainWindowControls);
}

void MainWindow::_CreateControls1()
{
    // The special handlers and the looks the table does not carry.
    connect(CanvasLeftPane, &EventCanvas::Paint, this, &MainWindow::CanvasLeftPane_Paint);
    connect(CanvasLeftPane, &EventCanvas::MouseMove, this, &MainWindow::CanvasLeftPane_MouseMove);
    connect(CanvasLeftPane, &EventCanvas::MouseExit, this, &MainWindow::CanvasLeftPane_MouseExit);
    connect(CanvasLeftPane, &EventCanvas::MouseDown, this, &MainWindow::CanvasLeftPane_MouseDown);
    connect(CanvasLeftPane, &EventCanvas::MouseUp, this, &MainWindow::CanvasLeftPane_MouseUp);

    BindToolbarButton(CanvasSettings, &IconConfig32, true);
    BindToolbarButton(CanvasSettings1, &IconHelp32, false);
    BindToolbarButton(CanvasSettings2, &RightToolBarWatchFolder, false);
    BindToolbarButton(CanvasSettings3, &IconFFmpegLogo32, false);
    BindToolbarButton(CanvasSettings4, &IconVMAF32, false);
    BindToolActions();

    Label1->setFont(LightFont(30));
    Label2->setFont(LightFont(14));
    QFont small = filecountLabel->font();
    small.setPointSize(9);
    filecountLabel->setFont(small);

    connect(BatchListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::BatchListBox_SelectionChanged);
    connect(BatchListBox, &::BatchListBox::RemoveRequested, this, &MainWindow::RemoveBatchFile);
    connect(BatchListBox, &::BatchListBox::StartRequested, this, [this] {
        StartEncodingTimer->setSingleShot(true);
        StartEncodingTimer->start();
    });
    connect(Canvas1, &EventCanvas::Paint, this, &MainWindow::Canvas1_Paint);
    connect(Canvas2, &EventCanvas::Paint, this, &MainWindow::Canvas2_Paint);
    connect(Canvas2, &EventCanvas::MouseMove, this, &MainWindow::Canvas2_MouseMove);
    connect(Canvas2, &EventCanvas::MouseDown, this, &MainWindow::Canvas2_MouseDown);

    connect(CanvasLeftPaneSize, &EventCanvas::Paint, this, &MainWindow::CanvasLeftPaneSize_Paint);
    connect(CanvasLeftPaneSize, &EventCanvas::MouseDown, this, &MainWindow::CanvasLeftPaneSize_MouseDown);
    connect(CanvasListboxHeight, &EventCanvas::Paint, this, &MainWindow::CanvasListboxHeight_Paint);
    connect(CanvasListboxHeight, &EventCanvas::MouseDown, this, &MainWindow::CanvasListboxHeight_MouseDown);
    for (EventCanvas *toggle : {CanvasLeftPaneSize, CanvasListboxHeight}) {
        connect(toggle, &EventCanvas::MouseEnter, this, [this, toggle] {
            helpOver = true;
            ToolbarHover(toggle);
            toggle->update();
        });
        connect(toggle, &EventCanvas::MouseExit, this, [this, toggle] {
            ToolbarMouseExit();
            toggle->update();
        });
    }

    PagePanelRight->setAutoFillBackground(true);
    PagePanelRight->hide();
    connect(Canvas3, &EventCanvas::Paint, this, &MainWindow::Canvas3_Paint);
    connect(CanvasAnimation, &EventCanvas::Paint, this, &MainWindow::CanvasAnimation_Paint);

    connect(PushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(PushButton2, &QPushButton::clicked, this, &MainWindow::PushButton2_Action);
    // "Install FFmpeg" comes first in the focus order, although it lies lower.
    QWidget::setTabOrder(PushButton1, PushButton2);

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
    connect(CanvasSavePreset, &EventCanvas::Paint, this,
            [](QPainter &g) { g.drawImage(QRect(3, 3, 16, 16), IconSaveAs16); });
    // The clear button's picture is drawn from a vector file: made when the
    // field is first shown, not while the window opens.
    EnableClearButtonWhenShown(SearchField1);

    BindSettingsButtons();
    for (QLabel *label : {Label1, Label2, Label4, filecountLabel})
        FitLabelTextWhenPainted(label);
    // The status line also carries the notes of the tools (a container's
    // replaced codec): cut at the left pane's width, whole in the tooltip.
    ElideLabelText(filecountLabel);

    connect(Canvas4Vertical, &EventCanvas::Paint, this,
            [this](QPainter &g) { g.fillRect(Canvas4Vertical->rect(), QColor(0xE9, 0xE9, 0xE9)); });
}

QWidget *MainWindow::Control(const QString &name) const
{
    return m_controls->Control(name);
}

QStringList MainWindow::ControlNames() const
{
    return m_controls->Names();
}
