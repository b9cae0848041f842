#include "ui/filters/WindowAudioFilters.h"

#include "import/MediaFileTypes.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/ChannelLayoutTables.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "probe/ChannelLayoutRows.h"
#include "probe/FilterFileChecks.h"
#include "probe/StreamMapID.h"
#include "ui/controls/SliderHUD.h"
#include "ui/filters/FileFieldState.h"
#include "ui/controls/SingleWindow.h"

#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QValidator>

namespace {

using C = AudioFilterControl;

constexpr int WindowWidth = 480;
constexpr int DesignHeight = 400;

std::vector<AudioFilterPageRow> AllPageRows()
{
    std::vector<AudioFilterPageRow> rows;
    for (const std::span<const AudioFilterPageRow> family : {AudioLevelPages(), AudioChannelPages(),
             AudioShapingPages()})
        rows.insert(rows.end(), family.begin(), family.end());
    return rows;
}

C Nth(C first, int n)
{
    return C(int(first) + n);
}

// The popup and the label of each channel-map slot, by ChannelMapSlot.
constexpr C kSlotPopups[ChannelMapSlotCount] = {C::ChannelMapFrontLeft, C::ChannelMapFrontCenter,
    C::ChannelMapFrontRight, C::ChannelMapMidLeft, C::ChannelMapMidCenter, C::ChannelMapMidRight,
    C::ChannelMapBackLeft, C::ChannelMapBackRight};
constexpr C kSlotLabels[ChannelMapSlotCount] = {
    C::LabelFL, C::LabelFC, C::LabelFR, C::LabelML, C::LabelMC, C::LabelMR, C::LabelBL, C::LabelBR};

// The merge inputs' fields, input 1 first.
int FilterObject::*const kMergeRows[8] = {&FilterObject::AMerge0, &FilterObject::AMerge1, &FilterObject::AMerge2,
    &FilterObject::Amerge3, &FilterObject::Amerge4, &FilterObject::Amerge5, &FilterObject::Amerge6,
    &FilterObject::Amerge7};
QString FilterObject::*const kMergeTexts[8] = {&FilterObject::AmergeStr0, &FilterObject::AmergeStr1,
    &FilterObject::AmergeStr2, &FilterObject::AmergeStr3, &FilterObject::AmergeStr4, &FilterObject::AmergeStr5,
    &FilterObject::AmergeStr6, &FilterObject::AmergeStr7};
QString FilterObject::*const kMergeFiles[8] = {&FilterObject::AMergeExtFile0, &FilterObject::AMergeExtFile1,
    &FilterObject::AMergeExtFile2, &FilterObject::AMergeExtFile3, &FilterObject::AMergeExtFile4,
    &FilterObject::AMergeExtFile5, &FilterObject::AMergeExtFile6, &FilterObject::AMergeExtFile7};

constexpr const char *kDisable = "Disable";

// The page of this window that edits a record of the type; -1 when another
// window edits it or the type is unknown.
int PageOf(const FilterObject &filter)
{
    const FilterTypeInfo *type = FindFilterType(filter.filterType);
    return type && type->editor.afterAdd == FilterEditorWindow::AudioFilters ? type->editor.page : -1;
}

// The item's record at index when it is an audio filter, else its first
// audio filter; null when it has none.
std::shared_ptr<FilterObject> AudioFilterOf(const batchObject &item, int index)
{
    if (index >= 0 && index < item.EncodeFilterObjects.size()) {
        const std::shared_ptr<FilterObject> &filter = item.EncodeFilterObjects.at(index);
        if (filter && PageOf(*filter) >= 0)
            return filter;
    }
    for (const std::shared_ptr<FilterObject> &filter : item.EncodeFilterObjects)
        if (filter && PageOf(*filter) >= 0)
            return filter;
    return nullptr;
}

// The source channels of a stream line (StreamChannelNames); eight
// numbered channels when the line tells neither.
QStringList SourceChannelsOf(const QString &streamLine)
{
    QStringList channels = StreamChannelNames(streamLine);
    if (channels.isEmpty())
        for (int k = 1; k <= 8; ++k)
            channels << QStringLiteral("Channel %1").arg(k);
    return channels;
}

// A length in seconds as typed into a fade box: digits with a decimal point,
// a decimal comma read as the point ("1,5" is 1.5 seconds, not 1).
class SecondsValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input.replace(u',', u'.');
        static const QRegularExpression form(
            QRegularExpression::anchoredPattern(QStringLiteral("\\d{0,4}(\\.\\d{0,3})?")));
        return form.match(input).hasMatch() ? Acceptable : Invalid;
    }
};

// Marks the row a merge input shows for a stream the source does not have.
constexpr int MissingStreamRole = Qt::UserRole + 2;

// The row of a merge input that shows the record's choice. The stream chosen
// is found by its stream reference ("0:1"), which the chain merges, so a
// description that reads otherwise (another probe) still finds its stream;
// "Disable" is row 0. A stream the source no longer has is shown as a row
// of its own, marked, so the window never shows another stream or "Disable"
// for it (the chain refuses such an input). A record without a text (from
// an older preset) shows its row number where the list has that row.
int MergeStreamRow(QComboBox &popup, const QString &text, int stored)
{
    const QSignalBlocker quiet(popup);
    for (int row = popup.count() - 1; row > 0; --row)
        if (popup.itemData(row, MissingStreamRole).toBool())
            popup.removeItem(row);
    const QString chosen = text.trimmed();
    if (chosen.isEmpty())
        return stored >= 0 && stored < popup.count() ? stored : 0;
    if (SameText(chosen, QLatin1String(kDisable)))
        return 0;
    const QString id = GetStreamMapID(chosen);
    for (int row = 1; row < popup.count(); ++row) {
        const QString rowText = popup.itemText(row);
        if (id.isEmpty() ? rowText == chosen : GetStreamMapID(rowText) == id)
            return row;
    }
    popup.addItem(chosen);
    const int row = popup.count() - 1;
    popup.setItemData(row, true, MissingStreamRole);
    popup.setItemData(row, QColor(Qt::red), Qt::ForegroundRole);
    popup.setItemData(row, QStringLiteral("The source has no such stream: choose the input's stream again."),
                      Qt::ToolTipRole);
    return row;
}

// A merge input showing a stream the source lacks reads in red, with the
// reason as its tooltip.
void ShowMergeStreamState(QComboBox &popup)
{
    const bool missing = popup.currentData(MissingStreamRole).toBool();
    QPalette p;
    if (missing) {
        p = popup.palette();
        p.setColor(QPalette::ButtonText, Qt::red);
        p.setColor(QPalette::Text, Qt::red);
    }
    // An empty palette takes the window's again.
    popup.setPalette(p);
    popup.setToolTip(missing ? popup.currentData(Qt::ToolTipRole).toString() : QString());
}

void ReplaceRows(QComboBox &popup, const QStringList &rows)
{
    const QSignalBlocker quiet(popup);
    popup.clear();
    popup.addItems(rows);
}

} // namespace

QString ControlIdName(AudioFilterControl control)
{
    return PageRowControlName(control, &AllPageRows, AudioFilterControlCount);
}

WindowAudioFilters::WindowAudioFilters(QWidget *parent)
    : HidingWindow(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WindowAudioFilters"));
    setWindowTitle(QStringLiteral("Audio Filters"));
    setFixedSize(WindowWidth, 394);
    CreateControls();
    // The system's window colour in the dark appearance, white otherwise
    // (decided once, when the window is made).
    if (palette().color(QPalette::Window).lightness() >= 128) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
    FollowBatch(this);
    hide();
}

WindowAudioFilters::~WindowAudioFilters() = default;

void WindowAudioFilters::CreateControls()
{
    m_layout = std::make_unique<DesignLayout>(this, QSize(WindowWidth, DesignHeight));
    m_table = std::make_unique<ControlTable<FilterObject>>(this, m_layout.get(), this);
    const ControlRow<FilterObject> panel[] = {{.name = "PagePanel1", .kind = ControlKind::PagePanel,
                                               .at = {0, 0, WindowWidth, DesignHeight},
                                               .anchor = Anchor::AllEdges,
                                               .assign = &AssignControl<&WindowAudioFilters::PagePanel1>,
                                               .pages = PageCount}};
    m_table->Create(panel);

    m_rows = AllPageRows();
    CreateFilterRows(*m_table, m_rows, m_controls);
    PagePanelAMerge = m_table->Get<QStackedWidget>(QStringLiteral("PagePanelAMerge"));

    // The layout lists are the channel tables' rows.
    QStringList mapLayouts;
    for (const ChannelMapLayout &layout : ChannelMapLayouts())
        mapLayouts << QLatin1String(layout.row);
    Get<QComboBox>(C::ChannelMapLayout)->addItems(mapLayouts);
    QStringList mergeLayouts;
    for (const AudioMergeLayout &layout : AudioMergeLayouts())
        mergeLayouts << QLatin1String(layout.row);
    Get<QComboBox>(C::AMergeLayout)->addItems(mergeLayouts);
    Get<QComboBox>(C::AMergeLayout2)->addItems(mergeLayouts);
    for (const C id : {C::AudioFadeIn, C::AudioFadeOut})
        if (QLineEdit *field = Get<QComboBox>(id)->lineEdit())
            field->setValidator(new SecondsValidator(field));

    m_table->BindChanges(this, [this] { return EditedFilter(); });
    for (const AudioFilterPageRow &row : m_rows)
        if (row.id != AudioFilterControl::None)
            ConnectPageRowHandlers(this, row, m_controls[size_t(row.id)]);
    // A slider that opens shows its plain value again: the scaled ones take
    // their scale back.
    for (const C id : {C::LoudNormI, C::LoudNormLRA, C::LoudNormTP, C::ExciterDrive})
        connect(Get<SliderHUDBase>(id), &SliderHUDBase::Open, this, &WindowAudioFilters::ScaledSlider_Change);
}

void WindowAudioFilters::Fill(batchObject &item, int filterIndex)
{
    const std::shared_ptr<FilterObject> filter = AudioFilterOf(item, filterIndex);
    if (!filter) {
        Empty();
        return;
    }
    m_filter = filter;
    PagePanel1->setEnabled(true);
    LoadingControlsGuard loading;
    m_sourceChannels = SourceChannelsOf(FilteredAudioStreamLine(item));
    for (const C id : kSlotPopups)
        ReplaceRows(*Get<QComboBox>(id), m_sourceChannels);
    FillMergeStreams(item);
    ShowRecord(*filter);
    SetPage(PageOf(*filter));
}

void WindowAudioFilters::ShowRecord(const FilterObject &filter)
{
    LoadingControlsGuard loading;
    m_table->Load(filter);
    // The rules that set a page's look run whether or not the load changed
    // their control's row.
    ChannelMapLayout_Change();
    AMergeMode_Change();
    AMergeLayout_Change();
    AMergeLayout2_Change();
    ShowMergeStreams(filter);
    ShowMergeFiles(filter);
    ScaledSlider_Change();
}

void WindowAudioFilters::Empty()
{
    m_filter.reset();
    PagePanel1->setEnabled(false);
}

int WindowAudioFilters::ShownRecord() const
{
    const auto item = LoadedItem();
    const auto filter = m_filter.lock();
    return item && filter ? qMax(0, int(item->EncodeFilterObjects.indexOf(filter))) : 0;
}

FilterObject *WindowAudioFilters::EditedFilter() const
{
    const std::shared_ptr<batchObject> item = EditedItem();
    const std::shared_ptr<FilterObject> filter = m_filter.lock();
    if (!item || !filter || !BatchItems.contains(item) || !item->EncodeFilterObjects.contains(filter))
        return nullptr;
    return filter.get();
}

void WindowAudioFilters::OpenPage(int page, int height, const QString &title)
{
    setFixedSize(WindowWidth, height);
    setWindowTitle(title);
    SetPage(page);
    Present();
}

void WindowAudioFilters::Present()
{
    if (!isVisible())
        show();
    raise();
    // A centre slider opens with its knob in the middle whatever its value:
    // once the page is shown, its values are set again, so that every knob
    // stands where the record puts it.
    if (const FilterObject *filter = EditedFilter())
        ShowRecord(*filter);
}

void WindowAudioFilters::SetPage(int page)
{
    if (page >= 0 && page < PageCount)
        PagePanel1->setCurrentIndex(page);
}

int WindowAudioFilters::Page() const
{
    return PagePanel1->currentIndex();
}

QString &WindowAudioFilters::MergeAudioLocation()
{
    static QString location = DesktopFolder();
    return location;
}

void WindowAudioFilters::ScaledSlider_Change()
{
    // The loudness targets show their value in units with its sign, the
    // exciter's drive in tenths.
    const std::pair<C, int> scales[] = {
        {C::LoudNormI, -10}, {C::LoudNormLRA, 10}, {C::LoudNormTP, -10}, {C::ExciterDrive, 10}};
    for (const auto &[id, divisor] : scales) {
        auto *slider = Get<SliderHUD>(id);
        if (slider->DisplayDeler() != divisor) {
            slider->setDisplayDeler(divisor);
            slider->update();
        }
    }
}

void WindowAudioFilters::ChannelMapLayout_Change()
{
    const int row = Get<QComboBox>(C::ChannelMapLayout)->currentIndex();
    FilterObject *filter = EditedFilter();
    // A layout chosen by the user keeps the source channel of every output
    // it shares with the layout before.
    if (!LoadingControls && filter && row >= 0 && row != filter->ChannelMappingLayout) {
        MoveChannelPicks(*filter, row, m_sourceChannels);
        filter->ChannelMappingLayout = row;
    }
    ShowChannelMapLayout(row);
    if (filter)
        ShowChannelPicks(*filter);
}

void WindowAudioFilters::ShowChannelMapLayout(int row)
{
    for (int slot = 0; slot < ChannelMapSlotCount; ++slot) {
        Control(kSlotPopups[slot])->hide();
        Control(kSlotLabels[slot])->hide();
    }
    const ChannelMapLayout *layout = ChannelMapLayoutAt(row);
    if (!layout)
        return;
    for (const ChannelMapOutput &output : layout->outputs) {
        const int slot = int(output.slot);
        Get<QLabel>(kSlotLabels[slot])->setText(QLatin1String(output.label));
        Control(kSlotLabels[slot])->show();
        Control(kSlotPopups[slot])->show();
    }
}

void WindowAudioFilters::ShowChannelPicks(const FilterObject &filter)
{
    LoadingControlsGuard loading;
    for (int slot = 0; slot < ChannelMapSlotCount; ++slot) {
        auto *popup = Get<QComboBox>(kSlotPopups[slot]);
        const int pick = ChannelMapPick(filter, ChannelMapSlot(slot));
        // A channel the source does not have shows no row.
        popup->setCurrentIndex(pick >= 0 && pick < popup->count() ? pick : -1);
    }
}

void WindowAudioFilters::StoreChannelPick(int slot)
{
    FilterObject *filter = EditedFilter();
    const int pick = Get<QComboBox>(kSlotPopups[slot])->currentIndex();
    // A slot that shows no channel (its rows just replaced, or a stored
    // channel the source lacks) keeps the record's pick.
    if (LoadingControls || !filter || pick < 0)
        return;
    SetChannelMapPick(*filter, ChannelMapSlot(slot), pick);
}

void WindowAudioFilters::AMergeMode_Change()
{
    PagePanelAMerge->setCurrentIndex(Get<QComboBox>(C::AMergeMode)->currentIndex() == 0 ? 0 : 1);
}

void WindowAudioFilters::AMergeLayout_Change()
{
    const int row = Get<QComboBox>(C::AMergeLayout)->currentIndex();
    const int inputs = AudioMergeInputCount(row);
    const std::span<const AudioMergeLayout> layouts = AudioMergeLayouts();
    for (int input = 0; input < 8; ++input) {
        if (input < inputs && row >= 0 && row < int(layouts.size()))
            Get<QLabel>(Nth(C::ChannelLayoutName1, input))
                ->setText(QLatin1String(layouts[size_t(row)].channels[size_t(input)]));
        // The first input always takes part.
        if (input > 0)
            Control(Nth(C::AMerge0, input))->setEnabled(input < inputs);
    }
}

void WindowAudioFilters::AMergeLayout2_Change()
{
    const int inputs = AudioMergeInputCount(Get<QComboBox>(C::AMergeLayout2)->currentIndex());
    // The first two files always take part.
    for (int input = 2; input < 8; ++input) {
        Control(Nth(C::AMergeExtAudio0, input))->setEnabled(input < inputs);
        Control(Nth(C::AMergeExtAudioDisplay0, input))->setEnabled(input < inputs);
    }
}

void WindowAudioFilters::FillMergeStreams(const batchObject &item)
{
    // The source's audio streams, each once: the merge takes them from the
    // source by their stream number.
    QStringList rows{QLatin1String(kDisable)};
    for (const QString &line : SplitLines(item.AudioStreams)) {
        const QString row = line.trimmed();
        if (!row.isEmpty() && !rows.contains(row))
            rows << row;
    }
    for (int input = 0; input < 8; ++input)
        ReplaceRows(*Get<QComboBox>(Nth(C::AMerge0, input)), rows);
}

void WindowAudioFilters::ShowMergeStreams(const FilterObject &filter)
{
    LoadingControlsGuard loading;
    for (int input = 0; input < 8; ++input) {
        auto *popup = Get<QComboBox>(Nth(C::AMerge0, input));
        const QString text = filter.*kMergeTexts[input];
        const int stored = filter.*kMergeRows[input];
        popup->setCurrentIndex(MergeStreamRow(*popup, text, stored));
        ShowMergeStreamState(*popup);
    }
}

void WindowAudioFilters::StoreMergeStream(int input)
{
    FilterObject *filter = EditedFilter();
    auto *popup = Get<QComboBox>(Nth(C::AMerge0, input));
    ShowMergeStreamState(*popup);
    if (LoadingControls || !filter)
        return;
    filter->*kMergeRows[input] = qMax(0, popup->currentIndex());
    filter->*kMergeTexts[input] = popup->currentIndex() > 0 ? popup->currentText() : QLatin1String(kDisable);
}

void WindowAudioFilters::ShowMergeFiles(const FilterObject &filter)
{
    // A file field that holds no file shows no name (not the name another
    // record's file left there).
    for (int input = 0; input < 8; ++input) {
        const QString file = filter.*kMergeFiles[input];
        auto *field = Get<QLineEdit>(Nth(C::AMergeExtAudioDisplay0, input));
        field->setText(file.isEmpty() ? QString() : QFileInfo(file).fileName());
        ShowFileState(*field, file);
    }
}

void WindowAudioFilters::ChooseMergeFile(int input)
{
    if (!EditedFilter())
        return;
    const QFileInfo location(MergeAudioLocation());
    const QString start = location.isDir() ? location.absoluteFilePath() : location.absolutePath();
    const QString chosen = AskOpenFile(QStringLiteral("Select audio file %1").arg(input + 1),
        MediaFileDialogFilters().join(QStringLiteral(";;")), start);
    // The dialog may have outlived the record.
    FilterObject *filter = EditedFilter();
    if (chosen.isEmpty() || !filter)
        return;
    const QString file = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (const QString problem = FilterFileProblem(file); !problem.isEmpty()) {
        ShowMessage(QStringLiteral("This audio file cannot be used."), problem);
        return;
    }
    filter->*kMergeFiles[input] = file;
    auto *field = Get<QLineEdit>(Nth(C::AMergeExtAudioDisplay0, input));
    field->setText(QFileInfo(file).fileName());
    ShowFileState(*field, file);
    MergeAudioLocation() = file;
}

void WindowAudioFilters::bs2bProfile_Change()
{
    // A load shows the record's own cut and feed, which follow the profile.
    if (LoadingControls)
        return;
    struct Profile {
        int fcut, feed;
    };
    static constexpr Profile kProfiles[] = {{700, 50}, {700, 60}, {650, 95}};
    const int row = Get<QComboBox>(C::bs2bProfile)->currentIndex();
    if (row < 0 || row >= int(std::size(kProfiles)))
        return;
    // Each slider stores its value (the plain store).
    Get<SliderHUDBase>(C::bs2bFcut)->setValue(kProfiles[row].fcut);
    Get<SliderHUDBase>(C::bs2bFeed)->setValue(kProfiles[row].feed);
}

WindowAudioFilters &WindowAudioFiltersInstance()
{
    return WindowInstanceOf<WindowAudioFilters>();
}

WindowAudioFilters *ExistingWindowAudioFilters()
{
    return OpenWindowOf<WindowAudioFilters>();
}
