/*
 * Builds the main window's widgets from one table and connects their signals to the handlers.
 * _CreateControls0 makes the timers and the update check, then lets the ControlTable create the
 * rows and store each widget in its MainWindow member. _CreateControls1 works through those
 * members, so it must run second; it adds the fonts, painters and connections that a row can't
 * express. Work that would slow the window's opening is put off by two small event filters, which
 * act once at a widget's first paint or show and then delete themselves. Control and ControlNames
 * ask the same table later.
 */
#include "ui/main/MainWindow.h"

// The main window's controls: the design table, then the handlers that stay code.

#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "settings_files/PresetGlobals.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/DesignLayout.h"
#include "ui/controls/ElidedLabelText.h"
#include "ui/main/settingslist/AddSubtitleMenu.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindowFonts.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/settingslist/SettingsListbox.h"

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
// The factory shared by the rows that are plain event canvases. BatchListBox and SettingsListbox
// are custom too, but name their own classes in .make.
QWidget *(*const NewCanvas)(QWidget *) = &MakeControl<EventCanvas>;

// Pages: 0 the window; 1-3 PagePanel1 (the batch list, the drop area, the
// FFmpeg prompt); 4-7 PagePanelRight (the settings, "Select Batch File to
// Edit", the busy animation, the FFmpeg page).
enum Page { Window = 0, BatchPage = 1, DropPage = 2, FFmpegPromptPage = 3,
            // The numbers run on from one panel to the next, so a page's index inside its panel is
            // its number less the panel's first: FFmpegPage is 7 - 4 = 3, the index that
            // PushButton1_Action tests. A page added to PagePanel1 shifts these values and must
            // also be counted in that row's .pages.
            SettingsPage = 4, SelectPage = 5, BusyPage = 6, FFmpegPage = 7 };

// The window's controls in the design's order of creation:
// name, kind, page, left, top, width, height, locks (left, top, right, bottom),
// caption, tooltip.
const Row kMainWindowControls[] = {
    {.name = "CanvasLeftPane", .kind = Canvas, .page = Window, .at = {0, 47, 130, 510},
     .anchor = Anchor::TopBottomLeft, .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasLeftPane>},
    {.name = "CanvasSettings", .kind = Canvas, .page = Window, .at = {951, 6, 38, 38},
     .anchor = Anchor::TopRight, .tooltip = "Options", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasSettings>},
    {.name = "Label1", .kind = Label, .page = Window, .at = {101, -7, 206, 43}, .caption = "Quorvane",
     .assign = &AssignControl<&MainWindow::Label1>},
    {.name = "Label2", .kind = Label, .page = Window, .at = {312, 5, 210, 29},
     .caption = "A Comprehensive Media Tool ", .assign = &AssignControl<&MainWindow::Label2>},
    {.name = "CanvasSettings1", .kind = Canvas, .page = Window, .at = {903, 6, 38, 38},
     .anchor = Anchor::TopRight, .tooltip = "Help", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasSettings1>},
    {.name = "CanvasSettings2", .kind = Canvas, .page = Window, .at = {853, 6, 38, 38},
     .anchor = Anchor::TopRight, .tooltip = "Watch Folder", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasSettings2>},
    {.name = "PagePanel1", .kind = Panel, .page = Window, .at = {130, 48, 870, 535},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&MainWindow::PagePanel1>, .pages = 3},
    {.name = "BatchListBox", .kind = Canvas, .page = BatchPage, .at = {130, 48, 614, 534},
     .anchor = Anchor::AllEdges, .make = &MakeControl<class BatchListBox>,
     .assign = &AssignControl<&MainWindow::BatchListBox>},
    {.name = "Canvas1", .kind = Canvas, .page = DropPage, .at = {130, 48, 870, 515},
     .anchor = Anchor::AllEdges, .make = NewCanvas, .assign = &AssignControl<&MainWindow::Canvas1>},
    {.name = "Canvas2", .kind = Canvas, .page = FFmpegPromptPage, .at = {130, 48, 870, 515},
     .anchor = Anchor::AllEdges, .make = NewCanvas, .assign = &AssignControl<&MainWindow::Canvas2>},
    {.name = "CanvasLeftPaneSize", .kind = Canvas, .page = Window, .at = {14, 10, 24, 18},
     .tooltip = "Toggle Toolbar", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasLeftPaneSize>},
    {.name = "CanvasListboxHeight", .kind = Canvas, .page = Window, .at = {60, 10, 24, 18},
     .tooltip = "Toggle Batch List Height", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasListboxHeight>},
    {.name = "filecountLabel", .kind = Label, .page = Window, .at = {4, 558, 126, 19},
     .anchor = Anchor::BottomLeft, .caption = "No Files",
     .assign = &AssignControl<&MainWindow::filecountLabel>},
    {.name = "CanvasSettings3", .kind = Canvas, .page = Window, .at = {801, 7, 38, 38},
     .anchor = Anchor::TopRight, .tooltip = "FFmpeg Information", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasSettings3>},
    {.name = "PagePanelRight", .kind = Panel, .page = Window, .at = {744, 45, 256, 533},
     .anchor = Anchor::TopBottomRight, .assign = &AssignControl<&MainWindow::PagePanelRight>, .pages = 4},
    {.name = "SettingsListbox", .kind = Canvas, .page = SettingsPage, .at = {747, 204, 253, 366},
     .anchor = Anchor::TopBottomRight, .make = &MakeControl<class SettingsListbox>,
     .assign = &AssignControl<&MainWindow::SettingsListbox>},
    {.name = "Canvas3", .kind = Canvas, .page = SelectPage, .at = {744, 45, 254, 533},
     .anchor = Anchor::TopBottomRight, .make = NewCanvas, .assign = &AssignControl<&MainWindow::Canvas3>},
    {.name = "CanvasAnimation", .kind = Canvas, .page = BusyPage, .at = {744, 48, 256, 535},
     .anchor = Anchor::TopBottomRight, .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasAnimation>},
    {.name = "PushButton1", .kind = Button, .page = FFmpegPage, .at = {768, 120, 212, 22},
     .anchor = Anchor::TopRight, .caption = "Install FFmpeg",
     .assign = &AssignControl<&MainWindow::PushButton1>},
    {.name = "Label3", .kind = Label, .page = FFmpegPage, .at = {772, 156, 208, 61},
     .anchor = Anchor::TopLeftRight,
     .caption = "When you want to encode media files, the optional FFmpeg file needs to be installed.",
     .assign = &AssignControl<&MainWindow::Label3>},
    {.name = "PushButton2", .kind = Button, .page = FFmpegPage, .at = {768, 76, 212, 22},
     .anchor = Anchor::TopRight, .caption = "View Detailed Media Info",
     .assign = &AssignControl<&MainWindow::PushButton2>},
    {.name = "CanvasPresetSelectorLeftPage", .kind = Canvas, .page = SettingsPage, .at = {749, 172, 220, 23},
     .anchor = Anchor::TopLeftRight, .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasPresetSelectorLeftPage>},
    {.name = "Label4", .kind = Label, .page = SettingsPage, .at = {749, 154, 95, 17},
     .caption = "Encoding Preset", .assign = &AssignControl<&MainWindow::Label4>},
    {.name = "CanvasSavePreset", .kind = Canvas, .page = SettingsPage, .at = {972, 172, 22, 23},
     .make = NewCanvas, .assign = &AssignControl<&MainWindow::CanvasSavePreset>},
    {.name = "SearchField1", .kind = Edit, .page = SettingsPage, .at = {749, 48, 248, 24},
     .anchor = Anchor::TopRight, .caption = "Search FFmpeg Option",
     .assign = &AssignControl<&MainWindow::SearchField1>},
    {.name = "AddButtonSettings1", .kind = Canvas, .page = SettingsPage, .at = {755, 75, 40, 34},
     .tooltip = "Add Video Stream", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::AddButtonSettings1>},
    {.name = "AddButtonSettings2", .kind = Canvas, .page = SettingsPage, .at = {809, 75, 36, 34},
     .tooltip = "Add Audio Stream", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::AddButtonSettings2>},
    {.name = "AddButtonSettings3", .kind = Canvas, .page = SettingsPage, .at = {856, 75, 36, 34},
     .tooltip = "Add Subtitles", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::AddButtonSettings3>},
    {.name = "AddButtonSettings5", .kind = Canvas, .page = SettingsPage, .at = {903, 75, 36, 34},
     .tooltip = "Add Metadata", .make = NewCanvas, .assign = &AssignControl<&MainWindow::AddButtonSettings5>},
    {.name = "AddButtonSettings7", .kind = Canvas, .page = SettingsPage, .at = {946, 75, 40, 34},
     .tooltip = "Add Chapters", .make = NewCanvas, .assign = &AssignControl<&MainWindow::AddButtonSettings7>},
    {.name = "AddButtonSettings4", .kind = Canvas, .page = SettingsPage, .at = {811, 114, 36, 34},
     .tooltip = "Add Filters", .make = NewCanvas, .assign = &AssignControl<&MainWindow::AddButtonSettings4>},
    {.name = "AddButtonSettings10", .kind = Canvas, .page = SettingsPage, .at = {856, 115, 36, 34},
     .tooltip = "Color Adjustments", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::AddButtonSettings10>},
    {.name = "AddButtonSettings12", .kind = Canvas, .page = SettingsPage, .at = {762, 115, 34, 34},
     .tooltip = "Add Trimming", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::AddButtonSettings12>},
    {.name = "AddButtonSettings8", .kind = Canvas, .page = SettingsPage, .at = {897, 116, 40, 34},
     .tooltip = "Cropping", .make = NewCanvas, .assign = &AssignControl<&MainWindow::AddButtonSettings8>},
    {.name = "AddButtonSettings13", .kind = Canvas, .page = SettingsPage, .at = {947, 115, 40, 34},
     .tooltip = "Add Overlay", .make = NewCanvas, .assign = &AssignControl<&MainWindow::AddButtonSettings13>},
    {.name = "Canvas4Vertical", .kind = Canvas, .page = SettingsPage, .at = {743, 47, 2, 529},
     .anchor = Anchor::TopBottomLeft, .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::Canvas4Vertical>},
    {.name = "CanvasSettings4", .kind = Canvas, .page = Window, .at = {750, 6, 38, 38},
     .anchor = Anchor::TopRight, .tooltip = "Video Quality Metrics", .make = NewCanvas,
     .assign = &AssignControl<&MainWindow::CanvasSettings4>},
};

// A one-line label whose text is wider than its design width (the design's
// fonts are not on every system) gets a smaller font instead of a cut text.
void FitLabelText(QLabel *label)
{
    // A wrapping label can use further lines, so the width of its whole text on one line says
    // nothing about whether it fits.
    if (label->wordWrap())
        return;
    QFont font = label->font();
    const int room = label->contentsRect().width();
    // pixelSize() is -1 for a font that was set in points. Label1 and Label2 get pixel sizes from
    // LightFont and take this branch; filecountLabel is set to 9 points and goes on to the loop
    // below.
    if (font.pixelSize() > 0) {
        label->setFont(FitFontToWidth(font, label->text(), room));
        return;
    }
    // Half-point steps down to 7 points at the least: a 9 point font tries 8.5, 8, 7.5 and 7, then
    // stops even if the text is still too wide.
    while (font.pointSizeF() > 7.0 && QFontMetricsF(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

// Fits the label's text at its first paint: measuring text loads the
// fonts, which the window's showing need not wait for.
class FitOnFirstPaint final : public QObject
{
public:
    // The label is the parent and so the owner: a label that is destroyed without ever being
    // painted takes its filter with it.
    explicit FitOnFirstPaint(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter sees the event before the label does, so this first paint already uses the
        // fitted font. The filter is removed before the font is set, so paints that follow from
        // the change don't fit it again.
        if (watched == m_label && event->type() == QEvent::Paint) {
            m_label->removeEventFilter(this);
            FitLabelText(m_label);
            // Deletion has to wait for the event loop, because this object's own eventFilter is
            // still running.
            deleteLater();
        }
        // The base class returns false, which lets the event go on to the label; returning true
        // would swallow its first paint.
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_label;
};

// The pointer is not kept on purpose: the filter belongs to the label and removes itself after its
// one use.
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
        // Installed on this one edit only, which is what makes the cast of watched to QLineEdit in
        // eventFilter valid.
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The button is enabled before the edit handles its show event, so it is in place when the
        // field appears. The same end follows as in FitOnFirstPaint: unhook first, then delete
        // later.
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
    // A field that is already visible gets no show event until it is hidden and shown again, so it
    // gets the button at once.
    if (edit->isVisible())
        edit->setClearButtonEnabled(true);
    else
        new ClearButtonOnFirstShow(edit);
}

} // namespace

// Must run once before the other control methods: until then m_controls and the widget members are
// not set. The timers are only configured here and none is started.
void MainWindow::_CreateControls0()
{
    BatchHandlerTimer = new QTimer(this);
    // This timer and ProgressUpdateTimer repeat until they are stopped, at one second and half a
    // second.
    BatchHandlerTimer->setInterval(1000);
    ProgressUpdateTimer = new QTimer(this);
    ProgressUpdateTimer->setInterval(500);
    StartEncodingTimer = new QTimer(this);
    // One shot after 25 ms: the start request returns to the event loop first, and
    // StartEncodingTimer_Action runs from there.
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

    // The table object is kept as a member because Control and ControlNames look widgets up in it
    // after the creation.
    m_controls = std::make_unique<ControlTable<>>(this, m_layout, this);
    // Each row's .assign fills the MainWindow member it names. A row without one would still make
    // a widget, but _CreateControls1 could not reach it through a member.
    m_controls->Create(kMainWindowControls);
}

// Dereferences the members filled by _CreateControls0 without testing them, so a row taken out of
// the table needs its lines here taken out too.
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

    // Sizes in pixels, unlike the points used for filecountLabel below; FitLabelText handles the
    // two separately.
    Label1->setFont(LightFont(30));
    Label2->setFont(LightFont(14));
    // Starts from a copy of the label's own font, so only the size changes and the typeface stays
    // that of the application.
    QFont small = filecountLabel->font();
    small.setPointSize(9);
    filecountLabel->setFont(small);

    // The connection is to this selection model object. The list must have its model by now, and a
    // selection model put in its place later would have to be connected again.
    connect(BatchListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::BatchListBox_SelectionChanged);
    // The leading :: names the class, since plain BatchListBox is the member pointer inside
    // MainWindow.
    connect(BatchListBox, &::BatchListBox::RemoveRequested, this, &MainWindow::RemoveBatchFile);
    // Starting a running timer restarts it, so two requests within 25 ms lead to one
    // StartEncodingTimer_Action, not two. Setting the single shot again keeps the action from
    // repeating.
    connect(BatchListBox, &::BatchListBox::StartRequested, this, [this] {
        StartEncodingTimer->setSingleShot(true);
        StartEncodingTimer->start();
    });
    connect(Canvas1, &EventCanvas::Paint, this, &MainWindow::Canvas1_Paint);
    // Canvas2 paints its own button and has no widget for it, so it needs the mouse moves for the
    // hover colour and the presses for the click.
    connect(Canvas2, &EventCanvas::Paint, this, &MainWindow::Canvas2_Paint);
    connect(Canvas2, &EventCanvas::MouseMove, this, &MainWindow::Canvas2_MouseMove);
    connect(Canvas2, &EventCanvas::MouseDown, this, &MainWindow::Canvas2_MouseDown);

    connect(CanvasLeftPaneSize, &EventCanvas::Paint, this, &MainWindow::CanvasLeftPaneSize_Paint);
    connect(CanvasLeftPaneSize, &EventCanvas::MouseDown, this, &MainWindow::CanvasLeftPaneSize_MouseDown);
    connect(CanvasListboxHeight, &EventCanvas::Paint, this, &MainWindow::CanvasListboxHeight_Paint);
    connect(CanvasListboxHeight, &EventCanvas::MouseDown, this, &MainWindow::CanvasListboxHeight_MouseDown);
    // Both toggles share one hover behaviour. The lambdas capture the pointer by value, because
    // the loop variable is gone by the time the signals arrive.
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

    // The right panel lies over the drop canvases: they reach from 130 to 130 + 870 = 1000, and
    // the panel begins at 744. Without a filled background they could show through its pages. The
    // batch list ends at 130 + 614 = 744, just beside it.
    PagePanelRight->setAutoFillBackground(true);
    // Hidden at the start; PushButton1_Action changes the right page only when the panel is
    // visible.
    PagePanelRight->hide();
    connect(Canvas3, &EventCanvas::Paint, this, &MainWindow::Canvas3_Paint);
    connect(CanvasAnimation, &EventCanvas::Paint, this, &MainWindow::CanvasAnimation_Paint);

    // Canvas2_MouseDown calls the same method, so the painted button and this real one do the
    // same.
    connect(PushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);
    // The caption is far wider than the label's 208 pixels. Wrapping also means that FitLabelText
    // would skip it, so it is not in the list of labels fitted below.
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(PushButton2, &QPushButton::clicked, this, &MainWindow::PushButton2_Action);
    // "Install FFmpeg" comes first in the focus order, although it lies lower.
    QWidget::setTabOrder(PushButton1, PushButton2);

    // Drawn from the current state at each paint and nothing is cached, so a change of item or
    // preset shows only after the canvas is updated.
    connect(CanvasPresetSelectorLeftPage, &EventCanvas::Paint, this, [this](QPainter &g) {
        // drawRect's outline reaches one pixel beyond the given size, so 219 by 22 is passed to
        // frame a canvas of 220 by 23 without losing the right and bottom lines.
        const QRect r = CanvasPresetSelectorLeftPage->rect().adjusted(0, 0, -1, -1);
        g.setPen(ThemeColorGreyD);
        g.drawRect(r);
        g.setPen(ThemeColorText);
        const auto item = CurrentBatchItem();
        // The current item's own preset comes first; with no item the window's
        // currentEncodepresetName is shown.
        const QString name = item ? item->EncodePresetName : currentEncodepresetName;
        // The text stops 20 pixels short of the right edge to keep clear of the arrows. With
        // r.right() at 218 it ends at 198, and the 14 pixel wide picture starts at 202.
        g.drawText(r.adjusted(6, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
        g.drawImage(QRect(r.right() - 16, r.top() + 4, 14, 14), IconUpDownArrow);
    });
    connect(CanvasSavePreset, &EventCanvas::Paint, this,
            [](QPainter &g) { g.drawImage(QRect(3, 3, 16, 16), IconSaveAs16); });
    // The clear button's picture is drawn from a vector file: made when the
    // field is first shown, not while the window opens.
    EnableClearButtonWhenShown(SearchField1);

    BindSettingsButtons();
    // Each label is fitted once, for the text it has at its first paint. Longer texts that
    // filecountLabel gets later are not fitted again but cut by ElideLabelText.
    for (QLabel *label : {Label1, Label2, Label4, filecountLabel})
        FitLabelTextWhenPainted(label);
    // The status line also carries the notes of the tools (a container's
    // replaced codec): cut at the left pane's width, whole in the tooltip.
    ElideLabelText(filecountLabel);

    // The thin vertical line at the left edge of the settings page, two pixels wide in the table.
    connect(Canvas4Vertical, &EventCanvas::Paint, this,
            [this](QPainter &g) { g.fillRect(Canvas4Vertical->rect(), QColor(0xE9, 0xE9, 0xE9)); });
}

// Valid only after _CreateControls0, because m_controls is null before it; the same holds for
// ControlNames.
QWidget *MainWindow::Control(const QString &name) const
{
    return m_controls->Control(name);
}

QStringList MainWindow::ControlNames() const
{
    return m_controls->Names();
}
