/*
 * Edits the x265 options of one batch item's advanced record, adding to a plain control table the
 * rules that span several controls. The table creates and loads the rows and reports edits, which
 * MarkEdited marks as chosen; handlers registered with OnChange check or store the rest. They can
 * run during a load too, so LoadingControls tells a load from a user's change, and only the latter
 * may reach the record. ShowGroups and ShowNotes derive enabled states and remarks afresh from the
 * switches, the item and the last ffmpeg check. That check can run on a worker thread; the rest
 * belongs to the user-interface thread.
 */
#include "ui/editors/panels/X265Panel.h"

#include "command/advanced/X265Rules.h"
#include "model/AdvancedOptionTables.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "probe/X265ToneMappingSupport.h"
#include "ui/controls/DesignLayout.h"
#include "ui/editors/panels/X265PanelRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <cmath>

namespace {

using A = AdvancedObject;
using C = X265Control;

// The switches of the two HDR groups, with the fields and captions they
// enable (a caption greys with its fields).
struct HdrGroup {
    C switchId;
    std::initializer_list<C> fields;
    std::initializer_list<const char *> captions;
};
// Captions are control names that ShowGroups looks up and uses without a null test, so each must
// match a row of the panel.
const HdrGroup kGroups[] = {
    {C::VideoX265MasterDisplay,
     {C::VideoX265MasterRX, C::VideoX265MasterRY, C::VideoX265MasterGX, C::VideoX265MasterGY, C::VideoX265MasterBX,
      C::VideoX265MasterBY, C::VideoX265MasterWPX, C::VideoX265MasterWPY, C::VideoX265MasterLMax,
      C::VideoX265MasterLMin},
     {"VideoVP8Qualitylabel12", "VideoVP8Qualitylabel13", "VideoVP8Qualitylabel14", "VideoVP8Qualitylabel15",
      "VideoVP8Qualitylabel16"}},
    {C::VideoX265MaxCLL, {C::VideoX265MaxCLLValue, C::VideoX265MaxFALLvalue}, {"VideoVP8Qualitylabel17"}},
};

// The twelve HDR number fields, in the order of HdrValueFields().
constexpr C kFirstHdrValue = C::VideoX265MasterRX;
// The loops and the index below step through the enum by number, so these controls must stay
// consecutive there and in the same order as HdrValueFields().
constexpr C kLastHdrValue = C::VideoX265MaxFALLvalue;
constexpr bool IsHdrValue(C id) { return id >= kFirstHdrValue && id <= kLastHdrValue; }
const HdrValueField &HdrFieldOf(C id)
{
    // The first field gives index 0 and, with twelve fields, the last gives 11. An id outside the
    // range would read beyond the table, hence IsHdrValue.
    return HdrValueFields()[size_t(int(id) - int(kFirstHdrValue))];
}

// The stored value as text; one that is no number reads so.
QString HdrValueText(const AdvancedObject &record, const HdrValueField &field)
{
    // A field lives in either a real or a whole-number member of the record; a null real pointer
    // selects the whole one.
    if (!field.real)
        return QString::number(record.*field.whole);
    const double value = record.*field.real;
    return std::isnan(value) ? QStringLiteral("NaN") : std::isinf(value) ? QString::number(value) : FormatReal(value);
}

} // namespace

// The order matters: rows are created first because everything after looks controls up by id, and
// the first load comes before BindChanges so that it has no record to write to.
X265Panel::X265Panel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Containerx265"));
    resize(DesignWidth, DesignHeight);
    setMinimumSize(DesignWidth, DesignHeight);
    m_layout = new DesignLayout(this, QSize(DesignWidth, DesignHeight));
    m_table = new ControlTable<AdvancedObject>(this, m_layout, this);
    m_table->Create(X265PanelRows());

    for (const ControlRow<AdvancedObject> &row : X265PanelRows()) {
        QWidget *w = m_table->Control(row.name.Text());
        if (row.kind == ControlKind::Label) {
            auto *label = static_cast<QLabel *>(w);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else if (row.kind == ControlKind::PopupMenu) {
            // The wheel scrolls the page, never a popup's row.
            w->installEventFilter(this);
            // Strong focus takes Tab and clicks but not the wheel, so scrolling over a popup does
            // not move the focus to it either.
            w->setFocusPolicy(Qt::StrongFocus);
        } else if (row.kind == ControlKind::Slider) {
            // Without focus a slider cannot be moved by arrow keys meant for another control.
            w->setFocusPolicy(Qt::NoFocus);
        }
    }
    auto *notes = Get<QLabel>(C::VideoX265Notes);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->setWordWrap(true);
    notes->setEnabled(false); // read as a remark, in the disabled text colour
    for (C id = kFirstHdrValue; id <= kLastHdrValue; id = C(int(id) + 1)) {
        auto *edit = Get<QLineEdit>(id);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaxLength(16);
        // Two signals share the work: each text change is checked and stored by HdrValueChanged,
        // while this one, sent on Return or when focus leaves, puts back a text that was not
        // accepted.
        connect(edit, &QLineEdit::editingFinished, this, [this, id] { HdrValueLeft(id); });
    }
    auto *file = Get<QLineEdit>(C::VideoX265dhdr10InfoFile);
    // Display only: the text is the file's name, and the path that belongs to it is kept
    // separately in the record, so typing here could not keep the two in step.
    file->setReadOnly(true);
    file->setFocusPolicy(Qt::NoFocus);

    m_table->OnChange(C::Videox265Profile, &X265Panel::ProfileChanged);
    m_table->OnChange(C::VideoX265MasterDisplay, &X265Panel::GroupSwitched);
    m_table->OnChange(C::VideoX265MaxCLL, &X265Panel::GroupSwitched);
    m_table->OnChange(C::VideoHWTier2, &X265Panel::PresetChosen);
    m_table->OnChange(C::VideoX265DolbyVisionProfile, &X265Panel::DolbyVisionChosen);
    // These handlers take no argument, so the control's id is passed as a template parameter, one
    // instance for each number field.
    m_table->OnChange(C::VideoX265MasterRX, &X265Panel::HdrValueChanged<C::VideoX265MasterRX>);
    m_table->OnChange(C::VideoX265MasterRY, &X265Panel::HdrValueChanged<C::VideoX265MasterRY>);
    m_table->OnChange(C::VideoX265MasterGX, &X265Panel::HdrValueChanged<C::VideoX265MasterGX>);
    m_table->OnChange(C::VideoX265MasterGY, &X265Panel::HdrValueChanged<C::VideoX265MasterGY>);
    m_table->OnChange(C::VideoX265MasterBX, &X265Panel::HdrValueChanged<C::VideoX265MasterBX>);
    m_table->OnChange(C::VideoX265MasterBY, &X265Panel::HdrValueChanged<C::VideoX265MasterBY>);
    m_table->OnChange(C::VideoX265MasterWPX, &X265Panel::HdrValueChanged<C::VideoX265MasterWPX>);
    m_table->OnChange(C::VideoX265MasterWPY, &X265Panel::HdrValueChanged<C::VideoX265MasterWPY>);
    m_table->OnChange(C::VideoX265MasterLMax, &X265Panel::HdrValueChanged<C::VideoX265MasterLMax>);
    m_table->OnChange(C::VideoX265MasterLMin, &X265Panel::HdrValueChanged<C::VideoX265MasterLMin>);
    m_table->OnChange(C::VideoX265MaxCLLValue, &X265Panel::HdrValueChanged<C::VideoX265MaxCLLValue>);
    m_table->OnChange(C::VideoX265MaxFALLvalue, &X265Panel::HdrValueChanged<C::VideoX265MaxFALLvalue>);
    // Until an item is loaded the panel shows what a new record stands for;
    // no handler is attached yet.
    m_table->Load(X265ShownValues(AdvancedObject()));
    // The record is looked up through the function, since the panel outlives any single loaded
    // item.
    m_table->BindChanges(this, [this] { return Record(); });
    connect(m_table, &ControlTableBase::Edited, this, &X265Panel::MarkEdited);
    // The video window's rate mode and pixel format decide what a Dolby
    // Vision profile still needs.
    connect(&Notifier(), &BatchNotifier::SettingsChanged, this, &X265Panel::ShowNotes);
    connect(Get<QPushButton>(C::PushButton1), &QPushButton::clicked, this, &X265Panel::ChooseToneMappingFile);
    connect(Get<QPushButton>(C::VideoX265ClearToneMapping), &QPushButton::clicked, this,
            &X265Panel::ClearToneMappingFile);
    Empty();
}

// Null without a current item or when its list is empty, and callers must test for it. The pointer
// is owned by the item, so it must not be kept beyond the handler that asked.
AdvancedObject *X265Panel::Record() const
{
    const std::shared_ptr<batchObject> item = EditedItem();
    if (!item || item->EncodeAdvancedObject.isEmpty())
        return nullptr;
    return item->EncodeAdvancedObject.first().get();
}

// Runs in a fixed order: table first, then the presets row, then the HDR texts, and last the
// enabled states and notes, which read what the earlier steps have set.
void X265Panel::Fill(batchObject &item, int)
{
    const AdvancedObject *record = item.EncodeAdvancedObject.isEmpty() ? nullptr : item.EncodeAdvancedObject[0].get();
    if (!record) {
        Empty();
        return;
    }
    setEnabled(true);
    m_table->Load(X265ShownValues(*record));
    {
        // The presets row shows the choice the record's primaries match, if any.
        LoadingControlsGuard loading;
        // Row -1 leaves the popup without a selection, which is how custom primaries are shown.
        int preset = -1;
        const auto choices = MasterDisplayPrimaryChoices();
        for (size_t i = 0; i < choices.size(); ++i) {
            const MasterDisplayPrimaries &p = choices[i];
            // Only the six colour coordinates are compared, and exactly: one differing digit means
            // no match. White point and luminance are left out, so a record with its own luminance
            // can still show a preset. If several choices were equal, the last would win.
            if (Val(QLatin1String(p.redX)) == record->EncodeOption_265MasterRX
                && Val(QLatin1String(p.redY)) == record->EncodeOption_265MasterRY
                && Val(QLatin1String(p.greenX)) == record->EncodeOption_265MasterGX
                && Val(QLatin1String(p.greenY)) == record->EncodeOption_265MasterGY
                && Val(QLatin1String(p.blueX)) == record->EncodeOption_265MasterBX
                && Val(QLatin1String(p.blueY)) == record->EncodeOption_265MasterBY)
                preset = int(i);
        }
        Get<QComboBox>(C::VideoHWTier2)->setCurrentIndex(preset);
    }
    // A stored value that is no number of its range (an older preset's) is
    // shown as it is, marked.
    for (C id = kFirstHdrValue; id <= kLastHdrValue; id = C(int(id) + 1)) {
        // This loop must follow the presets row. Selecting a row can run PresetChosen, which
        // writes its texts even during a load, so a record with matching primaries but its own
        // white point needs its own numbers put back here.
        const HdrValueField &field = HdrFieldOf(id);
        auto *edit = Get<QLineEdit>(id);
        const QString stored = HdrValueText(*record, field);
        if (edit->text() != stored) {
            LoadingControlsGuard loading;
            edit->setText(stored);
        }
        // Called for unchanged texts too, so that a red mark left by the previously loaded item is
        // cleared.
        ShowHdrValueState(id, ReadHdrValue(field, stored).has_value());
    }
    // The field shows only the file name; the tooltip gives the full path.
    Get(C::VideoX265dhdr10InfoFile)->setToolTip(record->EncodeOption_265ToneMappingFile);
    ShowGroups();
    ShowNotes();
}

void X265Panel::Empty()
{
    // Nothing to edit: the controls keep what they show, unusable.
    setEnabled(false);
}

bool X265Panel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched)) {
        // The event is handed to the parent directly, and returning true then keeps it from the
        // popup, whose row would otherwise change.
        if (QWidget *host = parentWidget())
            QCoreApplication::sendEvent(host, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void X265Panel::showEvent(QShowEvent *event)
{
    // The stream may have changed in the video window meanwhile.
    ShowNotes();
    // Checked when the panel is shown rather than when it is built, so a changed ffmpeg path is
    // noticed the next time the panel appears.
    CheckToneMappingSupport();
    QWidget::showEvent(event);
}

void X265Panel::CheckToneMappingSupport()
{
    const QString ffmpeg = FFmpegExecutable;
    if (ffmpeg.isEmpty() || ffmpeg == m_checkedFFmpeg)
        return;
    // Remembered before the check starts, so showing the panel again while it runs does not start
    // a second one for the same path.
    m_checkedFFmpeg = ffmpeg;
    auto *watcher = new QFutureWatcher<std::optional<bool>>(this);
    // The watcher delivers its result on the panel's thread, where controls may be touched. As a
    // child of the panel it goes with it if the panel is destroyed first.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        SetToneMappingSupport(watcher->result());
        watcher->deleteLater();
    });
    // The path is copied into the task, so the worker does not read the global while the user
    // interface may change it.
    watcher->setFuture(QtConcurrent::run([ffmpeg] { return X265ReadsToneMappingFiles(ffmpeg); }));
}

void X265Panel::SetToneMappingSupport(std::optional<bool> reads)
{
    // Such an x265 only warns and encodes without the metadata.
    m_toneMappingRefusal = reads == false ? QStringLiteral("The x265 of this ffmpeg was built without HDR10+: it "
                                                           "cannot read tone-mapping files.")
                                          : QString();
    ShowNotes();
}

void X265Panel::MarkEdited(QWidget *control)
{
    AdvancedObject *record = Record();
    if (!record)
        return;
    for (const ControlRow<AdvancedObject> &row : X265PanelRows()) {
        // Rows without an id cannot be looked up this way and are skipped; the first row that owns
        // the control ends the search.
        if (!row.name.hasId || m_table->Control(row.name.id) != control)
            continue;
        if (!row.field.bound() || row.field.storedByHandler)
            return; // its handler marks what it stores
        std::visit(
            [record](auto member) {
                using M = decltype(member);
                // Only members of these four types can be marked; for other alternatives, such as
                // an unbound field, the visitor compiles to nothing.
                if constexpr (std::is_same_v<M, QString A::*> || std::is_same_v<M, qint64 A::*>
                              || std::is_same_v<M, double A::*> || std::is_same_v<M, bool A::*>)
                    MarkChosen(*record, member);
            },
            row.field.member);
        return;
    }
}

void X265Panel::ProfileChanged()
{
    // A user's choice only: loading a record never rewrites its stream.
    if (LoadingControls)
        return;
    const std::shared_ptr<batchObject> item = EditedItem();
    if (!item)
        return;
    // Listeners are told only when the call reports a change, so picking a profile that suits the
    // current format causes no refresh elsewhere.
    if (ApplyX265ProfilePixelFormat(*item, Get<QComboBox>(C::Videox265Profile)->currentIndex())) {
        ShowNotes();
        Notifier().NotifyRecordsChanged(item.get());
    }
}

void X265Panel::GroupSwitched()
{
    // Also while loading: the groups follow the loaded switches.
    ShowGroups();
    ShowNotes();
}

// Reads the switches themselves and not the record, so it gives the right state in the middle of a
// load as well as after a click.
void X265Panel::ShowGroups()
{
    for (const HdrGroup &group : kGroups) {
        const bool on = Get<QCheckBox>(group.switchId)->isChecked();
        for (C field : group.fields)
            Get(field)->setEnabled(on);
        for (const char *caption : group.captions)
            m_table->Control(QLatin1String(caption))->setEnabled(on);
    }
}

template <X265Control Id>
void X265Panel::HdrValueChanged()
{
    // Turns a wrong id in the constructor's list into a compile error instead of a read outside
    // the field table.
    static_assert(IsHdrValue(Id));
    const HdrValueField &field = HdrFieldOf(Id);
    const std::optional<double> value = ReadHdrValue(field, Get<QLineEdit>(Id)->text());
    ShowHdrValueState(Id, value.has_value());
    // The mark above is updated in every case, but a load or a rejected text stops here. While the
    // user is still typing, the record keeps its last accepted number.
    if (LoadingControls || !value)
        return;
    AdvancedObject *record = Record();
    if (!record)
        return;
    SetHdrValue(*record, field, *value);
    // The mark needs the same member that SetHdrValue wrote, so the choice between real and whole
    // is repeated here.
    if (field.real)
        MarkChosen(*record, field.real);
    else
        MarkChosen(*record, field.whole);
}

void X265Panel::HdrValueLeft(X265Control id)
{
    auto *edit = Get<QLineEdit>(id);
    const HdrValueField &field = HdrFieldOf(id);
    const AdvancedObject *record = Record();
    // An accepted text was already stored by HdrValueChanged, so only a rejected one needs work
    // here.
    if (!record || ReadHdrValue(field, edit->text()))
        return;
    // Nothing that is not a number of the range is kept: the field shows
    // the value the record holds.
    LoadingControlsGuard loading;
    // Under the guard the change handler still runs but does not write the value back or mark it
    // as chosen.
    edit->setText(HdrValueText(*record, field));
    // Checked again because the stored value may itself lie outside the range, for example NaN;
    // the field then stays marked.
    ShowHdrValueState(id, ReadHdrValue(field, edit->text()).has_value());
}

void X265Panel::ShowHdrValueState(X265Control id, bool sound)
{
    auto *edit = Get<QLineEdit>(id);
    const HdrValueField &field = HdrFieldOf(id);
    edit->setToolTip(sound ? QString()
                           : QStringLiteral("Not a number from %1 to %2: the stored value stays.")
                                 .arg(FormatReal(field.minimum), FormatReal(field.maximum)));
    QPalette palette = edit->palette();
    // The normal colour comes from the panel, not from the field, whose own palette may still hold
    // the red of an earlier rejection.
    palette.setColor(QPalette::Text, sound ? QWidget::palette().color(QPalette::Text) : QColor(176, 0, 0));
    edit->setPalette(palette);
}

void X265Panel::PresetChosen()
{
    // Fills the ten fields; each stores its value through its own change
    // (nothing while loading). No record keeps the row itself.
    const int row = Get<QComboBox>(C::VideoHWTier2)->currentIndex();
    const auto choices = MasterDisplayPrimaryChoices();
    // Row -1, set by Fill when no choice matches, ends here and leaves the texts as they are.
    if (row < 0 || row >= int(choices.size()))
        return;
    const MasterDisplayPrimaries &p = choices[size_t(row)];
    const std::pair<C, const char *> texts[] = {
        {C::VideoX265MasterRX, p.redX},
        {C::VideoX265MasterRY, p.redY},
        {C::VideoX265MasterGX, p.greenX},
        {C::VideoX265MasterGY, p.greenY},
        {C::VideoX265MasterBX, p.blueX},
        {C::VideoX265MasterBY, p.blueY},
        {C::VideoX265MasterWPX, MasterDisplayWhiteXText},
        {C::VideoX265MasterWPY, MasterDisplayWhiteYText},
        {C::VideoX265MasterLMax, MasterDisplayMaxLuminanceText},
        {C::VideoX265MasterLMin, MasterDisplayMinLuminanceText},
    };
    // The light level fields of the second group are not part of a preset and keep their texts.
    for (const auto &[id, text] : texts)
        Get<QLineEdit>(id)->setText(QLatin1String(text));
}

// Asks before changing the stream, and writes the profile only after the conflict is settled, so a
// cancelled dialog leaves the rate mode untouched.
void X265Panel::DolbyVisionChosen()
{
    if (LoadingControls)
        return;
    // Holding the shared pointer keeps the item alive while the dialog below is open.
    const std::shared_ptr<batchObject> item = EditedItem();
    AdvancedObject *record = Record();
    if (!item || !record)
        return;
    auto *popup = Get<QComboBox>(C::VideoX265DolbyVisionProfile);
    bool streamChanged = false;
    if (DolbyVisionConflictsWithRateFactor(*item, popup->currentIndex())) {
        const DialogAnswer answer = AskConfirm(
            QStringLiteral("Dolby Vision encoding does not work when Constant Rate Factor is enabled."),
            QStringLiteral("OK disables the Constant Rate Factor: the video is then encoded at the bitrate of "
                           "the \"High Quality\" preset."),
            DialogButtons::OkCancel);
        // An OK/Cancel dialog reports OK as Yes; every other answer counts as a refusal.
        if (answer != DialogAnswer::Yes) {
            // Back to "Disabled": that change stores 0.
            popup->setCurrentIndex(0);
            // The reset to row 0 has its own change, so going on here would handle the choice
            // twice.
            return;
        }
        LeaveConstantRateFactor(*item->EncodeVideoStreamsObjects.first());
        streamChanged = true;
    }
    record->EncodeOption_265DolbyVisionProfile = popup->currentIndex();
    MarkChosen(*record, &A::EncodeOption_265DolbyVisionProfile);
    ShowNotes();
    // Announced last, once both the stream and the record hold their new values.
    if (streamChanged)
        Notifier().NotifyRecordsChanged(item.get());
}

void X265Panel::ChooseToneMappingFile()
{
    AdvancedObject *record = Record();
    if (!record)
        return;
    const QString path = AskOpenFile(QStringLiteral("Select tone mapping information json file."),
                                     QStringLiteral("JSON files (*.json)"),
                                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (path.isEmpty())
        return;
    // Asked again for the current ffmpeg and awaited here, because the background check may not
    // have finished or may have had no answer. It also refreshes the notes, and a refusal leaves
    // the record's earlier file in place.
    SetToneMappingSupport(X265ReadsToneMappingFiles(FFmpegExecutable));
    if (!m_toneMappingRefusal.isEmpty()) {
        ShowMessage(QStringLiteral("This ffmpeg cannot use tone-mapping files."), m_toneMappingRefusal);
        return;
    }
    record->EncodeOption_265ToneMappingFile = path;
    // Path and display name are stored together, as the panel loads the name from the record and
    // not from the path.
    record->EncodeOption_265ToneMappingFiledisplay = QFileInfo(path).fileName();
    MarkChosen(*record, &A::EncodeOption_265ToneMappingFile);
    MarkChosen(*record, &A::EncodeOption_265ToneMappingFiledisplay);
    // The record is already complete, so the guard keeps this text change from counting as another
    // edit.
    LoadingControlsGuard loading;
    Get<QLineEdit>(C::VideoX265dhdr10InfoFile)->setText(record->EncodeOption_265ToneMappingFiledisplay);
    Get(C::VideoX265dhdr10InfoFile)->setToolTip(path);
}

void X265Panel::ClearToneMappingFile()
{
    AdvancedObject *record = Record();
    if (!record)
        return;
    // Both fields are emptied together, so no file name stays on show for a path that is gone.
    record->EncodeOption_265ToneMappingFile.clear();
    record->EncodeOption_265ToneMappingFiledisplay.clear();
    LoadingControlsGuard loading;
    Get<QLineEdit>(C::VideoX265dhdr10InfoFile)->clear();
    Get(C::VideoX265dhdr10InfoFile)->setToolTip(QString());
}

// Rebuilds the whole text on each call, so callers need not know which remark changed. Without a
// current item only the tone-mapping refusal can appear.
void X265Panel::ShowNotes()
{
    QStringList notes;
    if (const std::shared_ptr<batchObject> item = EditedItem()) {
        const QStringList needs = DolbyVisionShortfalls(*item);
        if (!needs.isEmpty())
            notes << QStringLiteral("Dolby Vision also needs: ") + needs.join(u' ');
    }
    if (!m_toneMappingRefusal.isEmpty())
        notes << m_toneMappingRefusal;
    Get<QLabel>(C::VideoX265Notes)->setText(notes.join(u'\n'));
    const bool toneMapping = m_toneMappingRefusal.isEmpty();
    Get(C::PushButton1)->setEnabled(toneMapping);
    // Stays usable while checked, even under a refusal, so that the user can still switch it off;
    // once unchecked, the next call disables it until a check lifts the refusal.
    Get(C::VideoX265SEILimitsFrames)->setEnabled(toneMapping || Get<QCheckBox>(C::VideoX265SEILimitsFrames)->isChecked());
}
