/*
 * Builds the advanced settings window and keeps its pages in step with the item being edited. One
 * list of control rows drives creation, validation, change handlers and the marking of edited
 * fields, while the x264, x265 and AV1 panels sit in slots on pages of their own. Loading goes
 * through Fill, under a guard that marks the controls as loading; a user's edit goes through the
 * control table into the object Record returns. The rail, the page menu and the shortcuts all end
 * in SelectRow. CreateControls must finish before anything is loaded or selected.
 */
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include "command/SelectVideoEncoder.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/FFmpegEncoderList.h"
#include "platform/Dialogs.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"
#include "ui/editors/advanced/AdvancedPages.h"
#include "ui/editors/advanced/AdvancedRail.h"
#include "ui/editors/advanced/DashPageWidgets.h"
#include "ui/editors/advanced/SourceColourRows.h"
#include "ui/editors/panels/ContainerAV1.h"
#include "ui/editors/panels/Containerx264.h"
#include "ui/editors/panels/X265Panel.h"
#include "ui/editors/panels/X265PanelRows.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using C = AdvancedControl;
constexpr int PanelLeft = AdvancedRailWidth;
constexpr int PanelWidth = AdvancedWindowWidth - AdvancedRailWidth;
// Below the last control of a page, so that its bottom edge never touches
// the frame.
constexpr int PageBottomMargin = 16;

// An owned copy for m_rows; the span it is made from refers to the shared static list.
std::vector<AdvancedControlRow> AllRows()
{
    const auto rows = AdvancedControlRows();
    return {rows.begin(), rows.end()};
}

} // namespace

std::span<const AdvancedControlRow> AdvancedControlRows()
{
    // Joined once, at the first call. The returned span points into this static vector, so it
    // stays valid for the rest of the program as long as the vector is never changed.
    static const std::vector<AdvancedControlRow> rows = [] {
        std::vector<AdvancedControlRow> all;
        for (const std::span<const AdvancedControlRow> family :
             {EncoderPages(), GopAndTimestampPage(), MotionAndGenericPages(), DashPage(), MuxerPages(),
              IntermediateCodecPage(), StreamFormatPages(), SourceAndSoundPages(), OutputPages()})
            all.insert(all.end(), family.begin(), family.end());
        return all;
    }();
    return rows;
}

QString ControlIdName(AdvancedControl control)
{
    return PageRowControlName(control, &AdvancedControlRows, AdvancedControlCount);
}

WindowAdvancedSettings::WindowAdvancedSettings(QWidget *parent)
    : HidingWindow(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WindowAdvancedSettings"));
    setWindowTitle(QString::fromLatin1(AdvancedWindowTitle));
    setFixedSize(AdvancedWindowWidth, AdvancedWindowHeight);
    // Must come before the rail is used below: m_rail does not exist until the controls are made.
    CreateControls();
    // The system's window colour in the dark appearance, white otherwise
    // (decided once, when the window is made).
    if (palette().color(QPalette::Window).lightness() >= 128) {
        // Lightness runs from 0 to 255, so 128 and above counts as a light appearance. A copy of
        // the palette is changed, which leaves its other colours as they were.
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
    m_rail->SetCurrent(1);
    // The same two globals give the position in WindowAdvancedSettingsInstance. They are passed by
    // address here, so they must outlive the window.
    KeepPlaceIn(&AdvancedWindowTop, &AdvancedWindowLeft);
    FollowBatch(this);
    hide();
}

WindowAdvancedSettings::~WindowAdvancedSettings() = default;

void WindowAdvancedSettings::CreateControls()
{
    m_layout = std::make_unique<DesignLayout>(this, QSize(AdvancedWindowWidth, AdvancedWindowHeight));
    m_table = std::make_unique<ControlTable<AdvancedObject>>(this, m_layout.get(), this);
    // The panel is created before the page rows, and its assign entry sets AdvancedPanel. Code
    // that uses that member has to come after this step.
    const ControlRow<AdvancedObject> panel[] = {
        {.name = "AdvancedPanel", .kind = ControlKind::PagePanel,
         .at = {PanelLeft, 0, PanelWidth, AdvancedWindowHeight},
         .assign = &AssignControl<&WindowAdvancedSettings::AdvancedPanel>, .pages = PageCount}};
    m_table->Create(panel);

    m_rows = AllRows();
    CreatePageRows(*m_table, m_rows, m_controls,
                   [this](const AdvancedControlRow &row, QWidget *control) { ApplyTraits(row, control); });
    // May be null, as the label is looked up by name; Fill and Empty test it before use.
    m_quantizerLimits = qobject_cast<QLabel *>(m_table->Control(QStringLiteral("QuantizerLimitsText")));

    // The codec panels' slots: plain containers on their pages.
    for (const AdvancedCodecPanel which : {AdvancedCodecPanel::X264, AdvancedCodecPanel::X265, AdvancedCodecPanel::AV1}) {
        // PanelPage is one less than the number Page takes: x264's 24 becomes 25.
        QWidget *page = m_table->Page(PanelPage(which) + 1);
        auto *slot = new QWidget(page);
        slot->setObjectName(which == AdvancedCodecPanel::X264   ? QStringLiteral("Container11")
                            : which == AdvancedCodecPanel::X265 ? QStringLiteral("Containerx2651")
                                                                : QStringLiteral("ContainerAV11"));
        auto *slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        slotLayout->setSpacing(0);
        // This layout also marks the page as a slot page: WrapPagesInScrollFrames sets no minimum
        // height on a page that has a layout.
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(slot);
        m_slots[size_t(which)] = slot;
    }
    // The codec panels, loaded with the item the window shows.
    auto *x264 = new Containerx264;
    auto *x265 = new X265Panel;
    auto *av1 = new ContainerAV1;
    // Adding a panel to the slot's layout gives it the slot as parent, so the panels, made without
    // one, are deleted with the window.
    m_slots[size_t(AdvancedCodecPanel::X264)]->layout()->addWidget(x264);
    m_slots[size_t(AdvancedCodecPanel::X265)]->layout()->addWidget(x265);
    m_slots[size_t(AdvancedCodecPanel::AV1)]->layout()->addWidget(av1);
    // Fill and Empty hand the item to the panels through this list; a panel left out of it would
    // go on showing an earlier item.
    m_panels = {x264, x265, av1};
    // Done once the controls and panels are in place, because the page height is measured from
    // where the children stand.
    WrapPagesInScrollFrames();

    m_rail = new AdvancedRail(this);
    m_layout->add(m_rail, QRect(0, 0, AdvancedRailWidth, AdvancedWindowHeight));
    connect(m_rail, &AdvancedRail::Released, this, &WindowAdvancedSettings::RailReleased);

    // The record is looked up when the table asks for it, not bound now, so a change goes to the
    // item shown at that moment, or nowhere when Record gives null.
    m_table->BindChanges(this, [this] { return Record(); });
    connect(m_table.get(), &ControlTableBase::Edited, this, &WindowAdvancedSettings::MarkEdited);
    ConnectHandlers();
    HardwareEncoderChoice_Action();
    connect(Get<QPushButton>(C::Button1), &QPushButton::clicked, this, &WindowAdvancedSettings::Button1_Pressed);
    connect(qobject_cast<QAbstractButton *>(Control(QStringLiteral("Canvas1"))), &QAbstractButton::clicked, this,
            &WindowAdvancedSettings::AddDashRendition);
    connect(qobject_cast<QAbstractButton *>(Control(QStringLiteral("Canvas2"))), &QAbstractButton::clicked, this,
            &WindowAdvancedSettings::RemoveDashRendition);
    // An accepted edit first clears the hint left by an earlier refusal. The whole list is then
    // stored, not just the changed cell.
    connect(DashList(), &DashRenditionList::RenditionEdited, this, [this] {
        ShowDashHint({});
        StoreDashRenditions(DashList()->Renditions());
    });
    // The refused text is quoted back, cut to its first 20 characters. The cell keeps its old
    // value, so nothing is stored here.
    connect(DashList(), &DashRenditionList::Refused, this, [this](int column, const QString &typed) {
        ShowDashHint(column == DashRenditionList::SizeColumn
                         ? QStringLiteral("\"%1\" is no frame size: width x height, such as 1280x720.").arg(typed.left(20))
                         : QStringLiteral("\"%1\" is no bitrate: a number with k or M, such as 1500k.").arg(typed.left(20)));
    });
    // Takes the word Default or up to 12 digits. A part of the word, such as Def, can stand while
    // typing but is not acceptable as a final value.
    if (QLineEdit *minimum = Get<QComboBox>(C::VideoDashMinTime)->lineEdit())
        minimum->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("Default|\\d{0,12}")), minimum));
    ApplyDashEnabling();
    // A single-shot timer of zero fires when control returns to the event loop, so several starts
    // during one event lead to one notification.
    m_announceChoice = new QTimer(this);
    m_announceChoice->setSingleShot(true);
    m_announceChoice->setInterval(0);
    connect(m_announceChoice, &QTimer::timeout, this, [this] {
        // The item is held weakly and may be gone, or out of the batch, by the time the timer
        // fires; then nobody is notified.
        if (const auto changed = m_announcedItem.lock(); changed && BatchItems.contains(changed))
            Notifier().NotifyRecordsChanged(changed.get());
        m_announcedItem.reset();
    });
    // The path cannot be typed into this field; its text changes from code only.
    Get<QLineEdit>(C::TextFieldCoverArtFile)->setReadOnly(true);
    // An empty field shows, greyed, what ffmpeg then does: a load writes no
    // default into the record.
    const std::pair<C, const char *> emptyMeans[] = {
        {C::Convert_SegmentTime, "2"}, {C::Convert_GIFLoops, "Indefinitely"}, {C::Convert_GIFLoopDelay, "No delay"}};
    // These combo boxes must stay editable: lineEdit() is null for one that is not.
    for (const auto &[id, text] : emptyMeans)
        Get<QComboBox>(id)->lineEdit()->setPlaceholderText(QString::fromLatin1(text));

    // The keys of the pages and the rail.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(next, &QShortcut::activated, this, [this] { StepPage(1); });
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(previous, &QShortcut::activated, this, [this] { StepPage(-1); });
    // Ctrl+1 presses button 1, and so on. Key_0 + number names a digit key only up to 9, so the
    // button count must not exceed that.
    for (int number = 1; number <= AdvancedRailButtonCount; ++number) {
        auto *press = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + number)), this);
        connect(press, &QShortcut::activated, this, [this, number] { RailReleased(number); });
    }
    AdvancedPanel->setCurrentIndex(0);
}

void WindowAdvancedSettings::WrapPagesInScrollFrames()
{
    // Each page in a frame that scrolls it when its content is taller than
    // the page: no option is cut off.
    for (int index = 0; index < PageCount; ++index) {
        // Pages are taken out and put back at the same index, so the page numbers used by
        // SelectRow and PanelPage stay right.
        QWidget *page = AdvancedPanel->widget(index);
        int bottom = 0;
        // Finds the lowest edge of the direct children. QRect::bottom() is the last row inside,
        // hence the + 1: a control at y 400 with height 24 ends at 424, and with the margin of 16
        // the page becomes at least 440 high. A page without children gets no minimum.
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            bottom = qMax(bottom, child->geometry().bottom() + 1);
        // A panel's slot page is as tall as its layout makes it.
        if (!page->layout())
            page->setMinimumHeight(bottom > 0 ? bottom + PageBottomMargin : 0);
        // Taking the page out of the stack does not delete it; the scroll area becomes its owner
        // in setWidget below.
        AdvancedPanel->removeWidget(page);
        auto *frame = new QScrollArea;
        frame->setObjectName(QStringLiteral("AdvancedPage%1").arg(index));
        frame->setFrameShape(QFrame::NoFrame);
        // The page follows the width of the frame, and its minimum height is what makes the
        // vertical bar appear when the frame is lower.
        frame->setWidgetResizable(true);
        frame->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frame->setWidget(page);
        frame->viewport()->setAutoFillBackground(false);
        // Must follow setWidget, which turns the page's background filling on. Without this the
        // page would paint over the window's colour.
        page->setAutoFillBackground(false);
        AdvancedPanel->insertWidget(index, frame);
    }
}

// Runs for each control as CreatePageRows makes it. One row's traits can concern a label, a field
// or a slider, so the type of the control decides which block applies.
void WindowAdvancedSettings::ApplyTraits(const AdvancedControlRow &row, QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (row.traits & AdvancedRowTraits::Heading) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setAlignment(Qt::AlignCenter);
        QString pattern;
        // The digit count limits the length, and the traits add words to it: 3 digits with
        // AutoText give (\d{0,3}|Auto), and with DashText as well ((\d{0,3}|Auto)|-). The lower
        // bound of 0 lets the field be emptied while typing; RepairField fills it in afterwards.
        if (row.digits > 0) {
            const QString digits = row.traits & AdvancedRowTraits::HexDigits ? QStringLiteral("[0-9A-Fa-f]")
                                                                             : QStringLiteral("\\d");
            pattern = digits + QStringLiteral("{0,%1}").arg(row.digits);
            if (row.traits & AdvancedRowTraits::AutoText)
                pattern = QStringLiteral("(%1|Auto)").arg(pattern);
            if (row.traits & AdvancedRowTraits::DashText)
                pattern = QStringLiteral("(%1|-)").arg(pattern);
        } else if (row.id == C::VideoTimeCodeStart) {
            // Hours, minutes, seconds and frames; the last separator tells a
            // drop-frame timecode.
            pattern = QStringLiteral("\\d{0,2}(:\\d{0,2}(:\\d{0,2}([:;.]\\d{0,3})?)?)?");
        } else if (row.id == C::VideoTimeScale || row.id == C::VideoInputTSScale) {
            pattern = QStringLiteral("\\d{0,9}(\\.\\d{0,6})?");
        } else if (row.id == C::VideoProresVendor) {
            // Four characters name the vendor in the file.
            pattern = QStringLiteral("[ -~]{0,4}");
            // Watched for loss of focus, so that RepairField can judge the length: the pattern has
            // to let one to three characters pass while they are typed.
            edit->installEventFilter(this);
        }
        if (!pattern.isEmpty())
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
        // Fields with a digit count are watched too; an empty one gets its word back when the
        // focus leaves.
        if (row.digits > 0)
            edit->installEventFilter(this);
    }
    if (auto *slider = qobject_cast<SliderHUD *>(control)) {
        if (row.traits & AdvancedRowTraits::Hundredths) {
            // The slider resets its divisor when it opens.
            slider->setDisplayDeler(100);
            connect(slider, &SliderHUDBase::Open, slider, [slider] { slider->setDisplayDeler(100); });
        }
        constexpr unsigned off =
            AdvancedRowTraits::OffAtZero | AdvancedRowTraits::OffAtMinusOne | AdvancedRowTraits::OffBelowOne;
        // Shows the word Off in place of the value that switches the option off. With
        // OffAtMinusOne, -1 reads Off and 0 is an ordinary value; with OffBelowOne, 0 and -1 both
        // read Off.
        if (row.traits & off) {
            const unsigned traits = row.traits;
            const auto name = [slider, traits] {
                const qint64 v = slider->value();
                const bool isOff = ((traits & AdvancedRowTraits::OffAtZero) && v == 0) ||
                                   ((traits & AdvancedRowTraits::OffAtMinusOne) && v == -1) ||
                                   ((traits & AdvancedRowTraits::OffBelowOne) && v < 1);
                slider->setSliderName(isOff ? QStringLiteral("Off") : QString());
                slider->update();
            };
            connect(slider, &SliderHUDBase::valueChanged, slider, name);
            // Called once by hand, since valueChanged reports later changes and not the value the
            // slider starts with.
            name();
        }
    }
    if (auto *centre = qobject_cast<SliderHUDCenter *>(control)) {
        // It opens with its knob in the middle: put the knob where the value is.
        connect(centre, &SliderHUDBase::Open, centre, [centre] {
            centre->setKnobx(centre->knobForValue(centre->value()));
            centre->update();
        });
    }
}

void WindowAdvancedSettings::ConnectHandlers()
{
    // Rows without an id are captions or the like that no handler can be tied to; rows without
    // onChange need none.
    for (const AdvancedControlRow &row : m_rows)
        if (row.onChange && row.id != C::None)
            m_table->OnChange(row.id, row.onChange);
}

// These numbers are kept by hand and must agree with the order of the pages; CreateControls puts
// the panels where they say.
int WindowAdvancedSettings::PanelPage(AdvancedCodecPanel panel)
{
    switch (panel) {
    case AdvancedCodecPanel::X264: return 24;
    case AdvancedCodecPanel::X265: return 25;
    case AdvancedCodecPanel::AV1: return 26;
    }
    return 24;
}

// Lists each control table with a copy of its rows, in the order pages, x264, x265, AV1. The table
// pointers are borrowed and last as long as the window. The panels are found as children, so they
// must have been created.
std::vector<WindowAdvancedSettings::BoundTable> WindowAdvancedSettings::AdvancedTables() const
{
    std::vector<BoundTable> tables;
    BoundTable pages {m_table.get(), {}};
    for (const AdvancedControlRow &row : m_rows)
        pages.rows.push_back(PageTableRow(row));
    tables.push_back(std::move(pages));
    for (OptionPanel *panel : {static_cast<OptionPanel *>(findChild<Containerx264 *>()),
                               static_cast<OptionPanel *>(findChild<ContainerAV1 *>())}) {
        const auto rows = panel->DesignRows();
        tables.push_back({&panel->Table(), {rows.begin(), rows.end()}});
    }
    auto *x265 = findChild<X265Panel *>();
    const auto rows = X265PanelRows();
    // Position 2 is after the pages and x264 and before AV1. The x265 rows come from a free
    // function, which is why this panel is not in the loop above.
    tables.insert(tables.begin() + 2, BoundTable {&x265->Table(), {rows.begin(), rows.end()}});
    return tables;
}

QWidget *WindowAdvancedSettings::PanelSlot(AdvancedCodecPanel panel) const
{
    return m_slots[size_t(panel)];
}

// Navigation.

void WindowAdvancedSettings::SelectRow(int row)
{
    // An unknown row changes nothing: page, title and m_row stay as they are and no signal is
    // sent.
    const AdvancedPageEntry *entry = AdvancedPageOfRow(row);
    if (!entry)
        return;
    AdvancedPanel->setCurrentIndex(entry->page);
    setFixedSize(AdvancedWindowWidth, height());
    setWindowTitle(QString::fromLatin1(entry->title));
    // StepPage starts from this row.
    m_row = row;
    // The rail shows the group of the page.
    m_rail->SetCurrent(AdvancedRailButtonOfRow(row));
    // Sent last, so that a receiver finds the page, title and rail already changed.
    emit RowSelected(row);
}

int WindowAdvancedSettings::Page() const
{
    return AdvancedPanel->currentIndex();
}

// Moves the mark on the rail and leaves the page alone.
void WindowAdvancedSettings::SetCurrentButton(int number)
{
    m_rail->SetCurrent(number);
}

void WindowAdvancedSettings::ShowPageMenu()
{
    QStringList items;
    for (const AdvancedMenuItem &item : AdvancedPageMenu())
        items << QString::fromLatin1(item.text);
    const QWidget *button = m_rail->Button(1);
    const int chosen = AskMenuChoice(items, button->mapToGlobal(QPoint(0, 10)));
    const auto menu = AdvancedPageMenu();
    // The menu texts were added in the order of AdvancedPageMenu, so the answer is an index into
    // it. A negative answer selects nothing.
    if (chosen >= 0 && chosen < int(menu.size()))
        SelectRow(menu[size_t(chosen)].row);
    // SelectRow marks the button of the chosen page's group; the mark goes back to button 1, which
    // opened the menu, even when nothing was chosen.
    m_rail->SetCurrent(1);
}

// Also called by the Ctrl+digit shortcuts. An entry with a negative row stands for the page menu
// instead of a page.
void WindowAdvancedSettings::RailReleased(int number)
{
    for (const AdvancedRailEntry &entry : AdvancedRailEntries()) {
        if (entry.number != number)
            continue;
        if (entry.row < 0) {
            ShowPageMenu();
        } else {
            SelectRow(entry.row);
            // SelectRow marks the button that AdvancedRailButtonOfRow gives; the button actually
            // pressed has the last word.
            m_rail->SetCurrent(number);
        }
    }
}

void WindowAdvancedSettings::StepPage(int step)
{
    const auto order = AdvancedKeyboardRowOrder();
    const int count = int(order.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (order[size_t(i)] == m_row)
            at = i;
    // Wraps at both ends. With 10 rows, 9 + 1 gives 0, and 0 - 1 gives -1 % 10 + 10 = 9; the added
    // count is needed because % keeps the sign in C++. When the current row is not in the keyboard
    // order, a step forward starts at the first row and a step back at the last.
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    SelectRow(order[size_t(next)]);
}

// Loading.

AdvancedObject *WindowAdvancedSettings::Record() const
{
    // Gives null when no item is edited, when the item has left the batch or when it has no
    // record. The pointer is borrowed from the item, so callers fetch it anew instead of keeping
    // it.
    const auto item = EditedItem();
    if (!item || !BatchItems.contains(item) || item->EncodeAdvancedObject.isEmpty())
        return nullptr;
    return item->EncodeAdvancedObject.first().get();
}

void WindowAdvancedSettings::Fill(batchObject &item, int)
{
    // Lives to the end of the method, so the loading of the codec panels is covered as well.
    // RepairField does nothing while LoadingControls is set.
    LoadingControlsGuard loading;
    // The list can be empty or hold a null pointer, and both count as having no record.
    const bool hasRecord = !item.EncodeAdvancedObject.isEmpty() && item.EncodeAdvancedObject.first();
    AdvancedPanel->setEnabled(hasRecord);
    // An item without a record shows a new one's values (disabled), nothing
    // of the item shown before.
    m_table->Load(hasRecord ? *item.EncodeAdvancedObject.first() : NewAdvancedObject());
    // The views that follow what the pages now show: the automatic GOP's
    // controls; the hardware encoder choice (which encoder's settings can be
    // changed, which encoders this ffmpeg has).
    ApplyGopCoupling();
    ShowGenericScope();
    LoadHardwarePage();
    LoadDashPage(hasRecord ? *item.EncodeAdvancedObject.first() : NewAdvancedObject());
    // The start-code box and the MOV/MP4 page show the item's general record.
    const GeneralObject none;
    // The reference may be bound to none, which is why that object is declared in the method's own
    // scope. An item without a general record thus shows the defaults.
    const GeneralObject &general = !item.EncodeGeneralObject.isEmpty() && item.EncodeGeneralObject.first()
                                       ? *item.EncodeGeneralObject.first()
                                       : none;
    Get<QCheckBox>(C::Convert_H264Bitstream)->setChecked(general.EncodeOption_H264Bitstream);
    // Clears the hint left from the item shown before.
    Get<QLineEdit>(C::TextFieldCoverArtFile)->setPlaceholderText({});
    for (const MovGeneralFlag &flag : MovGeneralFlags())
        Get<QCheckBox>(flag.id)->setChecked(general.*flag.field);
    Get<QComboBox>(C::Convert_mov_gamma)->setCurrentIndex(general.Convert_mov_gamma);
    if (m_quantizerLimits)
        m_quantizerLimits->clear();
    const std::shared_ptr<batchObject> loaded = LoadedItem();
    for (ItemEditor *panel : m_panels)
        panel->Load(loaded);
}

// A spontaneous show comes from the window system, such as a restore after minimising; it does not
// load again.
void WindowAdvancedSettings::showEvent(QShowEvent *event)
{
    // Each showing loads the current item afresh: its records may have
    // changed while the window was hidden.
    if (!event->spontaneous())
        Load(CurrentBatchItem());
    HidingWindow::showEvent(event);
}

// With no item the page controls are disabled but keep their values, while the codec panels are
// loaded with null. Fill enables the pages again for an item that has a record.
void WindowAdvancedSettings::Empty()
{
    AdvancedPanel->setEnabled(false);
    for (ItemEditor *panel : m_panels)
        panel->Load(nullptr);
    if (m_quantizerLimits)
        m_quantizerLimits->clear();
}

// Finds the row that owns the edited control and passes its record member to MarkChosen. A control
// outside m_rows, such as one in a codec panel, matches no row and marks nothing.
void WindowAdvancedSettings::MarkEdited(QWidget *control)
{
    AdvancedObject *record = Record();
    if (!record)
        return;
    for (const AdvancedControlRow &row : m_rows) {
        // The test for None comes first, as the id is used as an index into m_controls.
        if (row.id == C::None || m_controls[size_t(row.id)] != control)
            continue;
        std::visit(
            [record](auto member) {
                // Rows without a record member hold monostate. The branch must be constexpr,
                // because MarkChosen is not to be compiled for that type.
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    MarkChosen(*record, member);
            },
            row.field.member);
        return;
    }
}

bool WindowAdvancedSettings::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a field, not the window or for one of its popups.
    const auto reason = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent *>(event)->reason()
                                                           : Qt::OtherFocusReason;
    if (event->type() == QEvent::FocusOut && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        // The watched object is compared by address with the controls of the rows to find the id
        // that RepairField needs.
        for (const AdvancedControlRow &row : m_rows)
            if (row.id != C::None && m_controls[size_t(row.id)] == watched)
                RepairField(row.id);
    }
    // The event is passed on, so the field still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

void WindowAdvancedSettings::RepairField(AdvancedControl id)
{
    auto *field = Get<QLineEdit>(id);
    // A text set by a load is left alone, and without a record there is nowhere to store a repair.
    if (!field || LoadingControls || !Record())
        return;
    if (id == C::VideoProresVendor) {
        // The encoder takes four characters or none.
        const int length = int(field->text().size());
        // Three characters, such as apl, are removed; none or four stay. The field is cleared
        // before the message appears, so a further loss of focus finds it empty and does not
        // repeat the message.
        if (length > 0 && length < 4) {
            field->clear();
            ShowMessage(QStringLiteral("The vendor ID has four characters (such as \"apl0\")."),
                        QStringLiteral("The shorter ID was removed: the encoder writes its own."));
        }
        return;
    }
    const QString text = field->text().trimmed();
    // These two fields return to Auto when left empty; the others return to a dash.
    const bool autoText = id == C::VideoGOPSize || id == C::VideoRCLookAhead;
    // Stays empty when the text needs no repair, and the field is then not touched.
    QString repaired;
    if (text.isEmpty()) {
        repaired = autoText ? QStringLiteral("Auto") : QStringLiteral("-");
    } else if (text.size() >= 2 && text != QLatin1String("-")) {
        // A PID the muxer would refuse is none.
        const int value = HexValue(text);
        // The text is read as hexadecimal, so 0100 is 256. Both ends of the range are allowed, and
        // a value outside it is replaced by a dash.
        if (id == C::VideoMpegTSPMTStart && (value < PmtFirst || value > PmtLast))
            repaired = QStringLiteral("-");
        if (id == C::VideoMpegTSStart_pid && (value < PidFirst || value > PidLast))
            repaired = QStringLiteral("-");
    }
    // The text's change stores it (the control table's rule).
    if (!repaired.isEmpty())
        field->setText(repaired);
}

WindowAdvancedSettings *ExistingWindowAdvancedSettings();

namespace {
QPointer<WindowAdvancedSettings> &TheWindow()
{
    // A QPointer turns null by itself when the window is destroyed, so no stale pointer is handed
    // out.
    static QPointer<WindowAdvancedSettings> window;
    return window;
}
} // namespace

WindowAdvancedSettings &WindowAdvancedSettingsInstance()
{
    QPointer<WindowAdvancedSettings> &window = TheWindow();
    // Makes the window at the first call, and again if it has been destroyed. It has no parent and
    // its constructor leaves it hidden, so showing it is up to the caller.
    if (!window) {
        window = new WindowAdvancedSettings;
        window->move(AdvancedWindowLeft, AdvancedWindowTop);
    }
    return *window;
}

// Never creates the window: gives null when there is none, so callers must test the result.
WindowAdvancedSettings *ExistingWindowAdvancedSettings()
{
    return TheWindow().data();
}
