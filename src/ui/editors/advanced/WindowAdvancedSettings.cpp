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

// The control-table row of a page row: page 0 is the window itself, the page
// panel's pages follow it.
ControlRow<AdvancedObject> TableRow(const AdvancedControlRow &row)
{
    const ControlName name = row.id != C::None ? ControlName(row.id) : ControlName(row.name);
    return {name, row.kind, row.page + 1, row.at.left(), row.at.top(), row.at.width(), row.at.height(),
            true, true, false, false, row.caption, row.tooltip, row.field, row.make};
}

std::vector<AdvancedControlRow> AllRows()
{
    const auto rows = AdvancedControlRows();
    return {rows.begin(), rows.end()};
}

// The hexadecimal value of a text (-1 when it is none).
int HexValue(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 16);
    return ok ? value : -1;
}

// The PIDs the muxer takes and the labels name.
constexpr int PmtFirst = 0x20, PmtLast = 0x1F00;
constexpr int PidFirst = 0x100, PidLast = 0xF00;

} // namespace

std::span<const AdvancedControlRow> AdvancedControlRows()
{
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
    static const std::vector<QString> names = [] {
        std::vector<QString> byId(static_cast<size_t>(AdvancedControlCount));
        for (const AdvancedControlRow &row : AdvancedControlRows())
            if (row.id != C::None)
                byId[size_t(row.id)] = QString::fromLatin1(row.name);
        return byId;
    }();
    const auto index = size_t(control);
    return index < names.size() ? names[index] : QString();
}

WindowAdvancedSettings::WindowAdvancedSettings(QWidget *parent)
    : HidingWindow(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WindowAdvancedSettings"));
    setWindowTitle(QString::fromLatin1(AdvancedWindowTitle));
    setFixedSize(AdvancedWindowWidth, AdvancedWindowHeight);
    CreateControls();
    // The system's window colour in the dark appearance, white otherwise
    // (decided once, when the window is made).
    if (palette().color(QPalette::Window).lightness() >= 128) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
    m_rail->SetCurrent(1);
    KeepPlaceIn(&AdvancedWindowTop, &AdvancedWindowLeft);
    FollowBatch(this);
    hide();
}

WindowAdvancedSettings::~WindowAdvancedSettings() = default;

void WindowAdvancedSettings::CreateControls()
{
    m_layout = std::make_unique<DesignLayout>(this, QSize(AdvancedWindowWidth, AdvancedWindowHeight));
    m_table = std::make_unique<ControlTable<AdvancedObject>>(this, m_layout.get(), this);
    const ControlRow<AdvancedObject> panel[] = {
        {"AdvancedPanel", ControlKind::PagePanel, 0, PanelLeft, 0, PanelWidth, AdvancedWindowHeight, true, true,
         false, false, nullptr, nullptr, {}, nullptr, &AssignControl<&WindowAdvancedSettings::AdvancedPanel>,
         PageCount}};
    m_table->Create(panel);

    m_rows = AllRows();
    std::vector<ControlRow<AdvancedObject>> table;
    table.reserve(m_rows.size());
    for (const AdvancedControlRow &row : m_rows)
        table.push_back(TableRow(row));
    m_table->Create(table);
    for (const AdvancedControlRow &row : m_rows) {
        QWidget *control = m_table->Control(QString::fromLatin1(row.name));
        if (row.id != C::None)
            m_controls[size_t(row.id)] = control;
        ApplyTraits(row, control);
    }
    m_quantizerLimits = qobject_cast<QLabel *>(m_table->Control(QStringLiteral("QuantizerLimitsText")));

    // The codec panels' slots: plain containers on their pages.
    for (const AdvancedCodecPanel which : {AdvancedCodecPanel::X264, AdvancedCodecPanel::X265, AdvancedCodecPanel::AV1}) {
        QWidget *page = m_table->Page(PanelPage(which) + 1);
        auto *slot = new QWidget(page);
        slot->setObjectName(which == AdvancedCodecPanel::X264   ? QStringLiteral("Container11")
                            : which == AdvancedCodecPanel::X265 ? QStringLiteral("Containerx2651")
                                                                : QStringLiteral("ContainerAV11"));
        auto *slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        slotLayout->setSpacing(0);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(slot);
        m_slots[size_t(which)] = slot;
    }
    // The codec panels, loaded with the item the window shows.
    auto *x264 = new Containerx264;
    auto *x265 = new X265Panel;
    auto *av1 = new ContainerAV1;
    m_slots[size_t(AdvancedCodecPanel::X264)]->layout()->addWidget(x264);
    m_slots[size_t(AdvancedCodecPanel::X265)]->layout()->addWidget(x265);
    m_slots[size_t(AdvancedCodecPanel::AV1)]->layout()->addWidget(av1);
    m_panels = {x264, x265, av1};
    WrapPagesInScrollFrames();

    m_rail = new AdvancedRail(this);
    m_layout->add(m_rail, QRect(0, 0, AdvancedRailWidth, AdvancedWindowHeight));
    connect(m_rail, &AdvancedRail::Released, this, &WindowAdvancedSettings::RailReleased);

    m_table->BindChanges(this, [this] { return Record(); });
    connect(m_table.get(), &ControlTableBase::Edited, this, &WindowAdvancedSettings::MarkEdited);
    ConnectHandlers();
    HardwareEncoderChoice_Action();
    connect(Get<QPushButton>(C::Button1), &QPushButton::clicked, this, &WindowAdvancedSettings::Button1_Pressed);
    connect(qobject_cast<QAbstractButton *>(Control(QStringLiteral("Canvas1"))), &QAbstractButton::clicked, this,
            &WindowAdvancedSettings::AddDashRendition);
    connect(qobject_cast<QAbstractButton *>(Control(QStringLiteral("Canvas2"))), &QAbstractButton::clicked, this,
            &WindowAdvancedSettings::RemoveDashRendition);
    connect(DashList(), &DashRenditionList::RenditionEdited, this, [this] {
        ShowDashHint({});
        StoreDashRenditions(DashList()->Renditions());
    });
    connect(DashList(), &DashRenditionList::Refused, this, [this](int column, const QString &typed) {
        ShowDashHint(column == DashRenditionList::SizeColumn
                         ? QStringLiteral("\"%1\" is no frame size: width x height, such as 1280x720.").arg(typed.left(20))
                         : QStringLiteral("\"%1\" is no bitrate: a number with k or M, such as 1500k.").arg(typed.left(20)));
    });
    if (QLineEdit *minimum = Get<QComboBox>(C::VideoDashMinTime)->lineEdit())
        minimum->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("Default|\\d{0,12}")), minimum));
    ApplyDashEnabling();
    m_announceChoice = new QTimer(this);
    m_announceChoice->setSingleShot(true);
    m_announceChoice->setInterval(0);
    connect(m_announceChoice, &QTimer::timeout, this, [this] {
        if (const auto changed = m_announcedItem.lock(); changed && BatchItems.contains(changed))
            Notifier().NotifyRecordsChanged(changed.get());
        m_announcedItem.reset();
    });
    Get<QLineEdit>(C::TextFieldCoverArtFile)->setReadOnly(true);
    // An empty field shows, greyed, what ffmpeg then does: a load writes no
    // default into the record.
    const std::pair<C, const char *> emptyMeans[] = {
        {C::Convert_SegmentTime, "2"}, {C::Convert_GIFLoops, "Indefinitely"}, {C::Convert_GIFLoopDelay, "No delay"}};
    for (const auto &[id, text] : emptyMeans)
        Get<QComboBox>(id)->lineEdit()->setPlaceholderText(QString::fromLatin1(text));

    // The keys of the pages and the rail.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(next, &QShortcut::activated, this, [this] { StepPage(1); });
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(previous, &QShortcut::activated, this, [this] { StepPage(-1); });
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
        QWidget *page = AdvancedPanel->widget(index);
        int bottom = 0;
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            bottom = qMax(bottom, child->geometry().bottom() + 1);
        // A panel's slot page is as tall as its layout makes it.
        if (!page->layout())
            page->setMinimumHeight(bottom > 0 ? bottom + PageBottomMargin : 0);
        AdvancedPanel->removeWidget(page);
        auto *frame = new QScrollArea;
        frame->setObjectName(QStringLiteral("AdvancedPage%1").arg(index));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setWidgetResizable(true);
        frame->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frame->setWidget(page);
        frame->viewport()->setAutoFillBackground(false);
        page->setAutoFillBackground(false);
        AdvancedPanel->insertWidget(index, frame);
    }
}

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
            edit->installEventFilter(this);
        }
        if (!pattern.isEmpty())
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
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
    for (const AdvancedControlRow &row : m_rows)
        if (row.onChange && row.id != C::None)
            m_table->OnChange(row.id, row.onChange);
}

int WindowAdvancedSettings::PanelPage(AdvancedCodecPanel panel)
{
    switch (panel) {
    case AdvancedCodecPanel::X264: return 24;
    case AdvancedCodecPanel::X265: return 25;
    case AdvancedCodecPanel::AV1: return 26;
    }
    return 24;
}

std::vector<WindowAdvancedSettings::BoundTable> WindowAdvancedSettings::AdvancedTables() const
{
    std::vector<BoundTable> tables;
    BoundTable pages {m_table.get(), {}};
    for (const AdvancedControlRow &row : m_rows)
        pages.rows.push_back(TableRow(row));
    tables.push_back(std::move(pages));
    for (OptionPanel *panel : {static_cast<OptionPanel *>(findChild<Containerx264 *>()),
                               static_cast<OptionPanel *>(findChild<ContainerAV1 *>())}) {
        const auto rows = panel->DesignRows();
        tables.push_back({&panel->Table(), {rows.begin(), rows.end()}});
    }
    auto *x265 = findChild<X265Panel *>();
    const auto rows = X265PanelRows();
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
    const AdvancedPageEntry *entry = AdvancedPageOfRow(row);
    if (!entry)
        return;
    AdvancedPanel->setCurrentIndex(entry->page);
    setFixedSize(AdvancedWindowWidth, height());
    setWindowTitle(QString::fromLatin1(entry->title));
    m_row = row;
    // The rail shows the group of the page.
    m_rail->SetCurrent(AdvancedRailButtonOfRow(row));
    emit RowSelected(row);
}

int WindowAdvancedSettings::Page() const
{
    return AdvancedPanel->currentIndex();
}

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
    if (chosen >= 0 && chosen < int(menu.size()))
        SelectRow(menu[size_t(chosen)].row);
    m_rail->SetCurrent(1);
}

void WindowAdvancedSettings::RailReleased(int number)
{
    for (const AdvancedRailEntry &entry : AdvancedRailEntries()) {
        if (entry.number != number)
            continue;
        if (entry.row < 0) {
            ShowPageMenu();
        } else {
            SelectRow(entry.row);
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
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    SelectRow(order[size_t(next)]);
}

// Loading.

AdvancedObject *WindowAdvancedSettings::Record() const
{
    const auto item = EditedItem();
    if (!item || !BatchItems.contains(item) || item->EncodeAdvancedObject.isEmpty())
        return nullptr;
    return item->EncodeAdvancedObject.first().get();
}

void WindowAdvancedSettings::Fill(batchObject &item, int)
{
    LoadingControlsGuard loading;
    const bool hasRecord = !item.EncodeAdvancedObject.isEmpty() && item.EncodeAdvancedObject.first();
    AdvancedPanel->setEnabled(hasRecord);
    // An item without a record shows a new one's values (disabled), nothing
    // of the item shown before.
    m_table->Load(hasRecord ? *item.EncodeAdvancedObject.first() : NewAdvancedObject());
    // The views that follow what the pages now show: the automatic GOP's
    // controls; the hardware encoder choice (which encoder's settings can be
    // changed, which encoders this ffmpeg has).
    ApplyGopCoupling();
    LoadHardwarePage();
    LoadDashPage(hasRecord ? *item.EncodeAdvancedObject.first() : NewAdvancedObject());
    // The start-code box and the MOV/MP4 page show the item's general record.
    const GeneralObject none;
    const GeneralObject &general = !item.EncodeGeneralObject.isEmpty() && item.EncodeGeneralObject.first()
                                       ? *item.EncodeGeneralObject.first()
                                       : none;
    Get<QCheckBox>(C::Convert_H264Bitstream)->setChecked(general.EncodeOption_H264Bitstream);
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

void WindowAdvancedSettings::showEvent(QShowEvent *event)
{
    // Each showing loads the current item afresh: its records may have
    // changed while the window was hidden.
    if (!event->spontaneous())
        Load(CurrentBatchItem());
    HidingWindow::showEvent(event);
}

void WindowAdvancedSettings::Empty()
{
    AdvancedPanel->setEnabled(false);
    for (ItemEditor *panel : m_panels)
        panel->Load(nullptr);
    if (m_quantizerLimits)
        m_quantizerLimits->clear();
}

void WindowAdvancedSettings::MarkEdited(QWidget *control)
{
    AdvancedObject *record = Record();
    if (!record)
        return;
    for (const AdvancedControlRow &row : m_rows) {
        if (row.id == C::None || m_controls[size_t(row.id)] != control)
            continue;
        std::visit(
            [record](auto member) {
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
        for (const AdvancedControlRow &row : m_rows)
            if (row.id != C::None && m_controls[size_t(row.id)] == watched)
                RepairField(row.id);
    }
    return QWidget::eventFilter(watched, event);
}

void WindowAdvancedSettings::RepairField(AdvancedControl id)
{
    auto *field = Get<QLineEdit>(id);
    if (!field || LoadingControls || !Record())
        return;
    if (id == C::VideoProresVendor) {
        // The encoder takes four characters or none.
        const int length = int(field->text().size());
        if (length > 0 && length < 4) {
            field->clear();
            ShowMessage(QStringLiteral("The vendor ID has four characters (such as \"apl0\")."),
                        QStringLiteral("The shorter ID was removed: the encoder writes its own."));
        }
        return;
    }
    const QString text = field->text().trimmed();
    const bool autoText = id == C::VideoGOPSize || id == C::VideoRCLookAhead;
    QString repaired;
    if (text.isEmpty()) {
        repaired = autoText ? QStringLiteral("Auto") : QStringLiteral("-");
    } else if (text.size() >= 2 && text != QLatin1String("-")) {
        // A PID the muxer would refuse is none.
        const int value = HexValue(text);
        if (id == C::VideoMpegTSPMTStart && (value < PmtFirst || value > PmtLast))
            repaired = QStringLiteral("-");
        if (id == C::VideoMpegTSStart_pid && (value < PidFirst || value > PidLast))
            repaired = QStringLiteral("-");
    }
    // The text's change stores it (the control table's rule).
    if (!repaired.isEmpty())
        field->setText(repaired);
}

// Handlers.

void WindowAdvancedSettings::ApplyGopCoupling()
{
    const bool automatic = Get<QCheckBox>(C::Convert_AdvancedGOPAutoSet)->isChecked();
    for (const char *name : {"Convert_AdvancedGOPAutoMultiplier", "GroupText34"})
        Control(QString::fromLatin1(name))->setEnabled(automatic);
    for (const char *name : {"VideoGOPSize", "GroupText33"})
        Control(QString::fromLatin1(name))->setEnabled(!automatic);
}

void WindowAdvancedSettings::Convert_AdvancedGOPAutoSet_Action()
{
    ApplyGopCoupling();
}

void WindowAdvancedSettings::CheckQuantizerLimits(AdvancedControl moved)
{
    AdvancedObject *record = Record();
    if (LoadingControls || !record)
        return;
    auto *qmin = Get<SliderHUD>(C::Convert_AdvancedQmin);
    auto *qmax = Get<SliderHUD>(C::Convert_AdvancedQmax);
    const qint64 low = qmin->value(), high = qmax->value();
    // 0 sets no limit, so it never conflicts.
    if (low > 0 && high > 0 && low > high) {
        // Back to the other limit; that change stores it.
        if (moved == C::Convert_AdvancedQmin)
            qmin->setValue(high);
        else
            qmax->setValue(low);
        m_quantizerLimits->setText(
            QStringLiteral("The minimum quantizer scale cannot be above the maximum (%1 > %2).").arg(low).arg(high));
        return;
    }
    if (moved == C::Convert_AdvancedQmin)
        record->EncodeOption_Qmin = low;
    else
        record->EncodeOption_Qmax = high;
    m_quantizerLimits->clear();
}

void WindowAdvancedSettings::Convert_AdvancedQmin_valueChanged()
{
    CheckQuantizerLimits(C::Convert_AdvancedQmin);
}

void WindowAdvancedSettings::Convert_AdvancedQmax_valueChanged()
{
    CheckQuantizerLimits(C::Convert_AdvancedQmax);
}

void WindowAdvancedSettings::VideoTimecodeType_Change()
{
    // A load shows the record's own start.
    if (LoadingControls || !Record())
        return;
    auto *start = Get<QLineEdit>(C::VideoTimeCodeStart);
    const bool dropFrame = Get<QComboBox>(C::VideoTimecodeType)->currentIndex() != 0;
    static const QRegularExpression timecode(QStringLiteral("^(\\d{1,2}:\\d{2}:\\d{2})[:;.](\\d{2,3})$"));
    const auto match = timecode.match(start->text().trimmed());
    const QString separator = dropFrame ? QStringLiteral(";") : QStringLiteral(":");
    // A typed start keeps its value: only its frame separator follows the type.
    start->setText(match.hasMatch() ? match.captured(1) + separator + match.captured(2)
                                    : QStringLiteral("09:57:00") + separator + QStringLiteral("00"));
}

void WindowAdvancedSettings::VideoProresProfile_Change()
{
    // 4444 needs the encoder that has it.
    if (LoadingControls || !Record())
        return;
    if (Get<QComboBox>(C::VideoProresProfile)->currentIndex() == 5)
        Get<QComboBox>(C::VideoProresEncoder)->setCurrentIndex(1);
}

void WindowAdvancedSettings::SetVideoPixelFormat(std::initializer_list<const char *> forCodecs, const QString &format,
                                                 const QStringList &onlyFrom)
{
    const auto item = EditedItem();
    if (!item || item->EncodeVideoStreamsObjects.isEmpty() || !item->EncodeVideoStreamsObjects.first())
        return;
    VideoObject &video = *item->EncodeVideoStreamsObjects.first();
    // Another codec's stream keeps its format: the option is not its own.
    if (std::none_of(forCodecs.begin(), forCodecs.end(),
                     [&](const char *codec) { return SameText(video.codec, QLatin1String(codec)); }))
        return;
    if (!onlyFrom.isEmpty() && !std::any_of(onlyFrom.begin(), onlyFrom.end(), [&](const QString &from) {
            return SameText(video.PixelFormat, from);
        }))
        return;
    if (SameText(video.PixelFormat, format))
        return;
    video.PixelFormat = format;
    Notifier().NotifyRecordsChanged(item.get());
}

void WindowAdvancedSettings::VideoDNxHRProfile_Change()
{
    if (LoadingControls || !Record())
        return;
    // HQX and 444 are 10-bit profiles; the others take 8-bit 4:2:2 only.
    switch (Get<QComboBox>(C::VideoDNxHRProfile)->currentIndex()) {
    case 3: SetVideoPixelFormat({"DNxHR"}, QStringLiteral("YUV422p10le")); break;
    case 4: SetVideoPixelFormat({"DNxHR"}, QStringLiteral("YUV444p10le")); break;
    default:
        SetVideoPixelFormat({"DNxHR"}, QStringLiteral("YUV422p"),
                            {QStringLiteral("YUV422p10le"), QStringLiteral("YUV444p10le")});
        break;
    }
}

void WindowAdvancedSettings::VideoDNXHDopatom_Action()
{
    const auto item = EditedItem();
    auto *box = Get<QCheckBox>(C::VideoDNXHDopatom);
    if (LoadingControls || !Record() || !box->isChecked())
        return;
    // Ticking is refused for an item with video and audio; clearing always stores.
    if (!item->EncodeVideoStreamsObjects.isEmpty() && !item->EncodeAudioStreamsObjects.isEmpty()) {
        ShowMessage(QStringLiteral("More then one stream found to encode.\n\nThere must be exactly one stream for "
                                   "MXF OP-Atom."));
        box->setChecked(false);
    }
}

void WindowAdvancedSettings::VideoMpegTSPMTStart_TextChange()
{
    // A load shows what the record holds.
    if (LoadingControls || !Record())
        return;
    auto *field = Get<QLineEdit>(C::VideoMpegTSPMTStart);
    const QString text = field->text().trimmed();
    if (text.size() >= 2 && text != QLatin1String("-") && HexValue(text) > PmtLast)
        field->setText(QStringLiteral("-"));
}

void WindowAdvancedSettings::VideoVP8AlphaMode_Action()
{
    if (LoadingControls || !Record())
        return;
    if (Get<QCheckBox>(C::VideoVP8AlphaMode)->isChecked())
        SetVideoPixelFormat({"VP8", "VP9"}, QStringLiteral("YUVA420p"));
    else
        SetVideoPixelFormat({"VP8", "VP9"}, QStringLiteral("YUV420p"), {QStringLiteral("YUVA420p")});
}

void WindowAdvancedSettings::Convert_VideoUseColorsFromSource_Action()
{
    const auto item = EditedItem();
    if (LoadingControls || !Record() || !item || !Get<QCheckBox>(C::Convert_VideoUseColorsFromSource)->isChecked())
        return;
    const SourceColourRows rows = SourceColourRowsOf(*item);
    // Each popup stores (and marks) its row as a choice would.
    const std::pair<C, int> choices[] = {{C::VideoColorRange, rows.range},
                                         {C::VideoColorSpace, rows.space},
                                         {C::VideoColorPrimaries, rows.primaries},
                                         {C::VideoColorTransfert, rows.transfer}};
    for (const auto &[id, row] : choices)
        if (row >= 0)
            Get<QComboBox>(id)->setCurrentIndex(row);
}

void WindowAdvancedSettings::OfferHardwareEncoders()
{
    struct Family {
        C button;
        const char *name;
        VideoHardwareFamily family;
    };
    static constexpr Family families[] = {
        {C::VideoHWIntelQEncoding, "Intel QuickSync", VideoHardwareFamily::QuickIntel},
        {C::VideoHWNVEncEncoding, "NVIDIA NVENC", VideoHardwareFamily::NVEnc},
        {C::VideoHWAMFEncoding, "AMD AMF", VideoHardwareFamily::AMF},
        {C::VideoHWVulcanEncoding, "Vulkan", VideoHardwareFamily::Vulkan},
    };
    const std::optional<QSet<QString>> &listed = FFmpegEncoderNames();
    // An unknown list hides nothing on a guess.
    const auto has = [&](const QString &encoder) { return !listed || listed->contains(encoder); };
    // A family is offered when the ffmpeg in use has its encoder for the
    // item's video codec: every choice ends in an encoder that can run.
    const auto item = LoadedItem();
    const QString codec = item && !item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first()
                              ? item->EncodeVideoStreamsObjects.first()->codec
                              : QString();
    for (const Family &family : families) {
        const QString encoder = HardwareVideoEncoderName(codec, family.family);
        const bool offered = !encoder.isEmpty() && has(encoder);
        auto *button = Get<QRadioButton>(family.button);
        button->setEnabled(offered);
        const QString name = QLatin1String(family.name);
        button->setToolTip(offered              ? QString()
                           : encoder.isEmpty() ? QStringLiteral("%1 has no encoder for the item's video codec (%2).")
                                                      .arg(name, codec.isEmpty() ? QStringLiteral("none") : codec)
                                               : QStringLiteral("The ffmpeg in use has no %1 encoder for %2 (%3).")
                                                      .arg(name, codec, encoder));
    }
    // The VVenC page: its options reach only the H.266 encoder.
    const bool vvenc = has(QStringLiteral("libvvenc"));
    for (const AdvancedControlRow &row : m_rows) {
        if (row.id != C::VideoVVEncPreset && row.id != C::VideoVVEncTier && row.id != C::VideoVVEncQPA)
            continue;
        Control(row.id)->setEnabled(vvenc);
        Control(row.id)->setToolTip(vvenc ? QString::fromLatin1(row.tooltip)
                                          : QStringLiteral("The ffmpeg in use has no VVenC (H.266) encoder."));
    }
    for (const char *name : {"Label47", "Label48"})
        if (QWidget *label = Control(QString::fromLatin1(name)))
            label->setEnabled(vvenc);
}

void WindowAdvancedSettings::LoadHardwarePage()
{
    OfferHardwareEncoders();
    // A record with several families set (a preset keeps one key each)
    // shows the one its line uses; nothing is stored.
    const auto item = LoadedItem();
    const AdvancedObject *record =
        item && !item->EncodeAdvancedObject.isEmpty() ? item->EncodeAdvancedObject.first().get() : nullptr;
    if (record && item && !item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first()) {
        const int set = int(record->EncodeOption_HWEncodingQuickIntel) + int(record->EncodeOption_HWEncodingNVEnc) +
                        int(record->EncodeOption_HWEncodingAMF) + int(record->EncodeOption_HWEncodingVulcan);
        const std::optional<VideoHardwareFamily> used =
            HardwareFamilyInUse(item->EncodeVideoStreamsObjects.first()->codec, *record);
        if (set > 1 && used) {
            LoadingControlsGuard loading;
            const C button = *used == VideoHardwareFamily::QuickIntel ? C::VideoHWIntelQEncoding
                             : *used == VideoHardwareFamily::NVEnc    ? C::VideoHWNVEncEncoding
                             : *used == VideoHardwareFamily::AMF      ? C::VideoHWAMFEncoding
                                                                      : C::VideoHWVulcanEncoding;
            Get<QRadioButton>(button)->setChecked(true);
        }
    }
    HardwareEncoderChoice_Action();
}

GeneralObject *WindowAdvancedSettings::GeneralRecord() const
{
    const auto item = EditedItem();
    if (!Record() || item->EncodeGeneralObject.isEmpty())
        return nullptr;
    return item->EncodeGeneralObject.first().get();
}

void WindowAdvancedSettings::Convert_H264Bitstream_Action()
{
    GeneralObject *general = GeneralRecord();
    if (LoadingControls || !general)
        return;
    general->EncodeOption_H264Bitstream = Get<QCheckBox>(C::Convert_H264Bitstream)->isChecked();
}

namespace {
// A picture named as the source, beside it; empty when none.
QString CoverArtBesideSource(const QString &sourcePath)
{
    const QFileInfo source(sourcePath);
    for (const char *suffix : {".jpeg", ".jpg", ".png"}) {
        const QString candidate = source.dir().filePath(source.completeBaseName() + QLatin1String(suffix));
        if (!sourcePath.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}
} // namespace

void WindowAdvancedSettings::Convert_AudioMP3AddCoverart_Action()
{
    const auto item = EditedItem();
    AdvancedObject *record = Record();
    if (LoadingControls || !record || !Get<QCheckBox>(C::Convert_AudioMP3AddCoverart)->isChecked())
        return;
    auto *path = Get<QLineEdit>(C::TextFieldCoverArtFile);
    if (!record->EncodeOption_AudioMPAddCoverArtPath.isEmpty())
        return; // the picture chosen stays
    const QString found = CoverArtBesideSource(item->sourcePath);
    path->setPlaceholderText(found.isEmpty() ? QStringLiteral("No related image file found.") : QString());
    path->setText(found); // stored as a choice
}

void WindowAdvancedSettings::Button1_Pressed()
{
    if (!Record())
        return;
    const QString chosen =
        AskOpenFile(QStringLiteral("Select an cover art image file."), QStringLiteral("image/png (*.png *.jpg *.jpeg)"),
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!chosen.isEmpty())
        Get<QLineEdit>(C::TextFieldCoverArtFile)->setText(chosen);
}

void WindowAdvancedSettings::MovFlags_Action()
{
    GeneralObject *general = GeneralRecord();
    if (LoadingControls || !general)
        return;
    for (const MovGeneralFlag &flag : MovGeneralFlags())
        general->*flag.field = Get<QCheckBox>(flag.id)->isChecked();
}

void WindowAdvancedSettings::Convert_mov_gamma_SelectionChanged()
{
    GeneralObject *general = GeneralRecord();
    if (LoadingControls || !general)
        return;
    const int row = Get<QComboBox>(C::Convert_mov_gamma)->currentIndex();
    general->Convert_mov_gamma = qMax(0, row);
    if (row > 0) {
        // Each tick stores the switches.
        Get<QCheckBox>(C::Convert_write_colr)->setChecked(true);
        Get<QCheckBox>(C::Convert_write_writegama)->setChecked(true);
    }
}

void WindowAdvancedSettings::HardwareEncoderChoice_Action()
{
    // A view rule, also while a load fills the page: only the chosen
    // encoder's settings can be changed, and only when the ffmpeg in use
    // has that encoder. The stores are the buttons' own.
    struct Family {
        C button;
        std::array<const char *, 8> controls;
    };
    static constexpr Family families[] = {
        {C::VideoHWIntelQEncoding,
         {"Label253", "VideoHWAsyncDepth", "Label261", "VideoHWQSVPreset", "Label262", "VideoHWQSVProfile"}},
        {C::VideoHWNVEncEncoding,
         {"Label254", "VideoHWTier", "Label258", "VideoHWNVENCPreset", "Label259", "VideoHWNVENCTune", "Label260",
          "VideoHWNVENCProfile"}},
        {C::VideoHWAMFEncoding,
         {"Label263", "VideoHWAMFTier", "Label264", "VideoHWAMFUsage", "Label265", "VideoHWAMFQuality"}},
    };
    for (const Family &family : families) {
        const auto *button = Get<QRadioButton>(family.button);
        const bool chosen = button->isChecked() && button->isEnabled();
        for (const char *name : family.controls)
            if (name)
                Control(QString::fromLatin1(name))->setEnabled(chosen);
    }
    // The other windows (the video window's hardware box) follow a choice
    // the user made here, once the group has settled: a click unticks one
    // button and then ticks another, each storing its own flag.
    if (LoadingControls || !Record() || !m_announceChoice)
        return;
    m_announcedItem = EditedItem();
    m_announceChoice->start();
}

// The DASH page.

DashRenditionList *WindowAdvancedSettings::DashList() const
{
    return Get<DashRenditionList>(C::Convert_DashListbox);
}

void WindowAdvancedSettings::ApplyDashEnabling()
{
    const bool on = Get<QCheckBox>(C::VideoDashEnable)->isChecked();
    for (const C id : {C::VideoDashManifestFile, C::VideoDashOneFile, C::VideoDashMinTime, C::Convert_DashListbox,
                       C::VideoDashRemoveFiles})
        Control(id)->setEnabled(on);
    for (const char *name : {"Label1", "Label2", "Canvas1", "Canvas2", "DashRenditionHint"})
        Control(QString::fromLatin1(name))->setEnabled(on);
}

void WindowAdvancedSettings::ShowDashHint(const QString &text)
{
    if (auto *hint = qobject_cast<QLabel *>(Control(QStringLiteral("DashRenditionHint"))))
        hint->setText(text);
}

void WindowAdvancedSettings::LoadDashPage(const AdvancedObject &record)
{
    LoadingControlsGuard loading;
    DashList()->SetRenditions(DashRenditionsOf(record));
    ShowDashHint({});
    ApplyDashEnabling();
}

void WindowAdvancedSettings::StoreDashRenditions(const QList<DashRepresentation> &renditions)
{
    AdvancedObject *record = Record();
    if (LoadingControls || !record)
        return;
    record->EncodeOption_DashRenditions = DashRenditionsText(renditions);
    // An edit in place shows its value already (and its editor is closing).
    if (DashList()->Renditions() != renditions)
        DashList()->SetRenditions(renditions);
}

void WindowAdvancedSettings::VideoDashEnable_Action()
{
    ApplyDashEnabling();
    AdvancedObject *record = Record();
    if (LoadingControls || !record || !Get<QCheckBox>(C::VideoDashEnable)->isChecked())
        return;
    if (DashRenditionsOf(*record).isEmpty())
        StoreDashRenditions(DefaultDashRepresentations());
    // Segments start at key frames: a fixed GOP of 150 frames. Each
    // control stores its value as the user's choice.
    Get<QCheckBox>(C::Convert_AdvancedGOPAutoSet)->setChecked(false);
    Get<QLineEdit>(C::VideoGOPSize)->setText(QStringLiteral("150"));
    Get<SliderHUDBase>(C::VideoKeyintMin)->setValue(150);
}

void WindowAdvancedSettings::AddDashRendition()
{
    if (!Record())
        return;
    QList<DashRepresentation> renditions = DashList()->Renditions();
    renditions.append(AddedDashRepresentation());
    ShowDashHint({});
    StoreDashRenditions(renditions);
    DashList()->selectRow(int(renditions.size()) - 1);
}

void WindowAdvancedSettings::RemoveDashRendition()
{
    const int row = DashList()->SelectedRow();
    if (!Record() || row < 0)
        return;
    QList<DashRepresentation> renditions = DashList()->Renditions();
    renditions.removeAt(row);
    ShowDashHint({});
    StoreDashRenditions(renditions);
    DashList()->clearSelection();
}

WindowAdvancedSettings *ExistingWindowAdvancedSettings();

namespace {
QPointer<WindowAdvancedSettings> &TheWindow()
{
    static QPointer<WindowAdvancedSettings> window;
    return window;
}
} // namespace

WindowAdvancedSettings &WindowAdvancedSettingsInstance()
{
    QPointer<WindowAdvancedSettings> &window = TheWindow();
    if (!window) {
        window = new WindowAdvancedSettings;
        window->move(AdvancedWindowLeft, AdvancedWindowTop);
    }
    return *window;
}

WindowAdvancedSettings *ExistingWindowAdvancedSettings()
{
    return TheWindow().data();
}
