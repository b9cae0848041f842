/*
 * Asks, for one batch item, which streams to use and whether to copy or encode them, and applies
 * the answer to that item. RunFor drives it: loading the item fills the popups, checkPassThru
 * decides whether to ask, and the modal run lasts until Finish records Continue or Skip. Meanwhile
 * the control handlers write the user's choices into m_state, which RunFor reads afterwards. The
 * handlers also call one another through SelectRow and setChecked, so the order of their steps
 * matters. m_running keeps reloads from wiping the state during a run, and m_importAnswer carries
 * an "Apply to all" answer to later items of the same import.
 */
#include "tools/wizard/WindowWizzard.h"

#include "command/FilteredVideoCopy.h"
#include "import/ImportFiles.h"
#include "model/BatchNotifier.h"
#include "model/FileKinds.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "tools/wizard/WizardModalRun.h"
#include "tools/wizard/WizardThumbnailCanvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

// The array must keep the order of the enum, since the enum's number is the index. A number
// outside it gives an empty string.
QString ControlIdName(WizardControl control)
{
    static const char *const names[] = {
        "RadioButtonVideoPassthru", "PopupMenuSelectVideoStream",    "PopupMenuSelectAudioStream",
        "RadioButtonAudioPassthru", "RadioButtonSubSoft",            "RadioButtonSubHard",
        "PopupMenuSelectSubtitleStream", "PushButton2",              "PushButton1",
        "CheckBoxDontshowanymore",  "CheckBoxDoForAllFiles",
    };
    const int i = int(control);
    return i >= 0 && i < int(std::size(names)) ? QLatin1String(names[i]) : QString();
}

namespace {

using W = WindowWizzard;
using C = WizardControl;
using K = ControlKind;
using Row = ControlRow<NoRecord>;

// The controls in creation order; positions in the window's content area,
// also for the controls drawn inside a group box.
const Row Rows[] = {
    {.name = "GroupBox2", .kind = K::Custom, .at = {191, 8, 515, 84}, .make = &MakeControl<QGroupBox>,
     .assign = &AssignControl<&W::GroupBox2>},
    {.name = C::RadioButtonVideoPassthru, .kind = K::CheckBox, .at = {203, 64, 167, 20},
     .caption = "Video Passthru (Copy)", .assign = &AssignControl<&W::RadioButtonVideoPassthru>},
    {.name = C::PopupMenuSelectVideoStream, .kind = K::PopupMenu, .at = {203, 38, 490, 20},
     .assign = &AssignControl<&W::PopupMenuSelectVideoStream>},
    {.name = "GroupBox3", .kind = K::Custom, .at = {191, 104, 515, 84}, .make = &MakeControl<QGroupBox>,
     .assign = &AssignControl<&W::GroupBox3>},
    {.name = C::PopupMenuSelectAudioStream, .kind = K::PopupMenu, .at = {203, 133, 490, 20},
     .assign = &AssignControl<&W::PopupMenuSelectAudioStream>},
    {.name = C::RadioButtonAudioPassthru, .kind = K::CheckBox, .at = {203, 160, 169, 20},
     .caption = "Audio Passthru (Copy)", .assign = &AssignControl<&W::RadioButtonAudioPassthru>},
    {.name = "GroupBox1", .kind = K::Custom, .at = {191, 200, 515, 84}, .make = &MakeControl<QGroupBox>,
     .assign = &AssignControl<&W::GroupBox1>},
    {.name = C::RadioButtonSubSoft, .kind = K::RadioButton, .at = {203, 256, 117, 20},
     .caption = "Soft Subtitles", .assign = &AssignControl<&W::RadioButtonSubSoft>},
    {.name = C::RadioButtonSubHard, .kind = K::RadioButton, .at = {339, 256, 144, 20},
     .caption = "Hardburn Subtitles", .assign = &AssignControl<&W::RadioButtonSubHard>},
    {.name = C::PopupMenuSelectSubtitleStream, .kind = K::PopupMenu, .at = {203, 228, 494, 20},
     .assign = &AssignControl<&W::PopupMenuSelectSubtitleStream>},
    {.name = C::PushButton2, .kind = K::PushButton, .at = {482, 303, 100, 24}, .anchor = Anchor::BottomRight,
     .caption = "Skip", .assign = &AssignControl<&W::PushButton2>},
    {.name = C::PushButton1, .kind = K::PushButton, .at = {594, 303, 100, 24}, .anchor = Anchor::BottomRight,
     .caption = "Continue", .assign = &AssignControl<&W::PushButton1>},
    {.name = C::CheckBoxDontshowanymore, .kind = K::CheckBox, .at = {20, 304, 156, 20},
     .anchor = Anchor::BottomLeft, .caption = "Don't show anymore",
     .assign = &AssignControl<&W::CheckBoxDontshowanymore>},
    {.name = C::CheckBoxDoForAllFiles, .kind = K::CheckBox, .at = {191, 304, 98, 20},
     .anchor = Anchor::BottomLeft, .caption = "Apply to all",
     .assign = &AssignControl<&W::CheckBoxDoForAllFiles>},
    {.name = "Canvas2", .kind = K::Custom, .at = {14, 20, 165, 138},
     .make = &MakeControl<WizardThumbnailCanvas>, .assign = &AssignControl<&W::Canvas2>},
};

// Becomes null by itself if the window is destroyed, so the next request creates a new one.
QPointer<WindowWizzard> &Instance()
{
    static QPointer<WindowWizzard> window;
    return window;
}

// The top-level window the wizard is placed over (the main window), if any.
QWidget *MainWindowOf(const QWidget *wizard)
{
    QWidget *active = QApplication::activeWindow();
    if (active && active != wizard)
        return active;
    // With no other window active, the first visible, non-modal top-level window without a parent
    // is taken. Null is a normal result; RunFor then uses the screen area.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != wizard && w->isVisible() && !w->isModal() && w->parentWidget() == nullptr)
            return w;
    return nullptr;
}

} // namespace

WindowWizzard::WindowWizzard()
    : HidingWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WindowWizzard"));
    setWindowTitle(QStringLiteral("Wizard"));
    setFixedSize(DesignWidth, DesignHeight);
    // The controls must exist before the batch is followed, because Fill and Empty work on them
    // without checking the pointers.
    CreateControls();
    UseAppearanceBackground();
    // An answer for all the files of an import ends with it.
    connect(&Notifier(), &BatchNotifier::ImportEnded, this, [this] { m_importAnswer.reset(); });
    FollowBatch(this);
    hide();
}

WindowWizzard::~WindowWizzard() = default;

void WindowWizzard::CreateControls()
{
    m_layout = std::make_unique<DesignLayout>(this, QSize(DesignWidth, DesignHeight));
    m_table = std::make_unique<ControlTable<NoRecord>>(this, m_layout.get(), this);
    m_table->Create(Rows);
    GroupBox2->setTitle(QStringLiteral("Video"));
    GroupBox3->setTitle(QStringLiteral("Audio"));
    GroupBox1->setTitle(QStringLiteral("Subtitles"));
    // The boxes share the window with the controls drawn inside them; lowered, they stay behind
    // and do not cover them or take their clicks.
    for (QGroupBox *box : {GroupBox2, GroupBox3, GroupBox1})
        box->lower();
    Canvas2->SetCentred(true);

    m_table->OnChange(C::RadioButtonVideoPassthru, &W::RadioButtonVideoPassthru_ValueChanged);
    m_table->OnChange(C::PopupMenuSelectVideoStream, &W::PopupMenuSelectVideoStream_SelectionChanged);
    m_table->OnChange(C::PopupMenuSelectAudioStream, &W::PopupMenuSelectAudioStream_SelectionChanged);
    m_table->OnChange(C::RadioButtonAudioPassthru, &W::RadioButtonAudioPassthru_ValueChanged);
    m_table->OnChange(C::RadioButtonSubSoft, &W::RadioButtonSubSoft_ValueChanged);
    m_table->OnChange(C::RadioButtonSubHard, &W::RadioButtonSubHard_ValueChanged);
    m_table->OnChange(C::PopupMenuSelectSubtitleStream, &W::PopupMenuSelectSubtitleStream_SelectionChanged);
    m_table->OnChange(C::CheckBoxDontshowanymore, &W::CheckBoxDontshowanymore_ValueChanged);
    m_table->OnChange(C::CheckBoxDoForAllFiles, &W::CheckBoxDoForAllFiles_ValueChanged);
    m_table->BindChanges(this);
    connect(PushButton2, &QPushButton::clicked, this, &W::PushButton2_Pressed);
    connect(PushButton1, &QPushButton::clicked, this, &W::PushButton1_Pressed);
    PushButton2->setDefault(true);

    // Keyboard order: the groups, then the buttons and boxes along the bottom.
    setTabOrder(RadioButtonVideoPassthru, PopupMenuSelectVideoStream);
    setTabOrder(PopupMenuSelectVideoStream, PopupMenuSelectAudioStream);
    setTabOrder(PopupMenuSelectAudioStream, RadioButtonAudioPassthru);
    setTabOrder(RadioButtonAudioPassthru, RadioButtonSubSoft);
    setTabOrder(RadioButtonSubSoft, RadioButtonSubHard);
    setTabOrder(RadioButtonSubHard, PopupMenuSelectSubtitleStream);
    setTabOrder(PopupMenuSelectSubtitleStream, PushButton2);
    setTabOrder(PushButton2, PushButton1);
    setTabOrder(PushButton1, CheckBoxDontshowanymore);
    setTabOrder(CheckBoxDontshowanymore, CheckBoxDoForAllFiles);
    // Comes after the handlers are bound and relies on its own signal blockers to keep them from
    // running.
    ResetControls();
}

void WindowWizzard::ResetControls()
{
    const QList<QWidget *> controls{RadioButtonVideoPassthru, RadioButtonAudioPassthru,
                                    RadioButtonSubSoft,       RadioButtonSubHard,
                                    CheckBoxDontshowanymore,  CheckBoxDoForAllFiles,
                                    PopupMenuSelectVideoStream, PopupMenuSelectAudioStream,
                                    PopupMenuSelectSubtitleStream};
    // The blockers live until the function returns, so no handler sees the reset. Without them,
    // clearing a ticked CheckBoxDontshowanymore would run its handler, which turns the wizard back
    // on in the preferences and saves that, undoing what the user just chose.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget *w : controls)
        blockers.push_back(std::make_unique<QSignalBlocker>(w));
    // Both copy boxes start off and disabled; the audio popup's handler and RunFor enable them
    // later, once the item is known.
    for (QCheckBox *box : {RadioButtonVideoPassthru, RadioButtonAudioPassthru}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    RadioButtonSubSoft->setChecked(true);
    RadioButtonSubHard->setEnabled(true);
    CheckBoxDontshowanymore->setChecked(false);
    CheckBoxDoForAllFiles->setChecked(false);
    for (QComboBox *popup : {PopupMenuSelectVideoStream, PopupMenuSelectAudioStream, PopupMenuSelectSubtitleStream})
        popup->clear();
}

// Selects a row and runs the popup's handler exactly once. setCurrentIndex gives no signal when
// the row is already current, as row 0 is after a fill, so relying on the signal would leave
// m_state.choice without the streams of that row. Blocking the signal and calling RunChange covers
// both cases.
void WindowWizzard::SelectRow(QComboBox *popup, int row)
{
    {
        const QSignalBlocker blocker(popup);
        popup->setCurrentIndex(row);
    }
    // The popup's handler runs for the row, as for a user's choice.
    m_table->RunChange(popup == PopupMenuSelectVideoStream   ? C::PopupMenuSelectVideoStream
                       : popup == PopupMenuSelectAudioStream ? C::PopupMenuSelectAudioStream
                                                             : C::PopupMenuSelectSubtitleStream);
}

void WindowWizzard::Fill(batchObject &item, int)
{
    if (m_running)
        return; // a reload while the window is answered or its choice applied
    // While set, the soft subtitles handler leaves the video box alone, since the decision in the
    // fresh state has not been made yet.
    m_filling = true;
    m_state = WizardRunState{};
    ResetControls();
    Canvas2->SetItem(LoadedItem());
    if (!IsImageFile(item.sourcePath)) {
        const WizardPopupRows rows = PopupRowsFor(item, Prefs().PrefShowExtendendInfo);
        const auto fill = [](QComboBox *popup, const QStringList &texts) {
            const QSignalBlocker blocker(popup);
            popup->addItems(texts);
        };
        // The texts go in with signals blocked, then the rows are selected through SelectRow, so
        // the handlers see complete lists and the choice starts out matching what the popups show.
        // An image file keeps its popups empty.
        fill(PopupMenuSelectVideoStream, rows.video);
        fill(PopupMenuSelectAudioStream, rows.audio);
        fill(PopupMenuSelectSubtitleStream, rows.subtitles);
        SelectRow(PopupMenuSelectVideoStream, rows.videoRow);
        SelectRow(PopupMenuSelectAudioStream, rows.audioRow);
        SelectRow(PopupMenuSelectSubtitleStream, rows.subtitleRow);
    }
    m_filling = false;
}

void WindowWizzard::Empty()
{
    // A reload during a run must not clear the choices the user is making or those being applied.
    if (m_running)
        return;
    m_state = WizardRunState{};
    ResetControls();
    Canvas2->SetItem(nullptr);
}

// Returns true when the window was shown and has ended, also by Skip. False means it was not
// shown: no item, a run already going on, an image, nothing to ask, or an answer reused from
// earlier in the import, which may still have been applied to the item.
bool WindowWizzard::RunFor(const std::shared_ptr<batchObject> &item)
{
    if (!item || m_running)
        return false;
    // Loading comes before the decision, because Fill starts m_state afresh and would throw the
    // decision away.
    Load(item);
    if (IsImageFile(item->sourcePath))
        return false;
    m_state.decision = checkPassThru(*item, m_state.choice);
    if (!m_state.decision.show)
        return false;
    // Used for both a fresh and a reused answer. It sets m_running itself, since neither caller
    // has it set at that point, and clears it after the notifications so that later loads fill the
    // window again.
    const auto apply = [this, &item](const WizardChoice &choice) {
        // The reloads the announcements cause keep this run's state.
        m_running = true;
        ApplyWizardChoice(*item, choice, &m_state.messages);
        for (const QString &message : std::as_const(m_state.messages))
            ShowMessage(message);
        Notifier().NotifyRecordsChanged(item.get());
        Notifier().NotifySettingsChanged();
        m_running = false;
    };
    const bool importing = ImportBusy();
    // Outside an import no shared answer may survive, so one item added by hand is always asked
    // about on its own.
    if (!importing)
        m_importAnswer.reset();
    if (importing && m_importAnswer) {
        // An earlier item of this import was answered for all of them.
        if (!m_importAnswer->skipped)
            apply(ReusedChoice(*m_importAnswer, *item));
        return false;
    }

    // The decision onto the stream-copy boxes (their handlers keep the choice).
    // A video that the item's filters work on cannot be copied: its copy
    // starts off, and ticking it says why.
    WizardChoice decided = m_state.choice;
    // Cleared before the box is set: ticking the box for a filtered video would run its handler
    // and put up the refusal message before the wizard is even visible.
    if (!FiltersOnVideo(*item).isEmpty())
        decided.videoPassthru = false;
    RadioButtonVideoPassthru->setEnabled(m_state.decision.videoBoxEnabled);
    RadioButtonVideoPassthru->setChecked(decided.videoPassthru);
    RadioButtonAudioPassthru->setEnabled(m_state.decision.audioBoxEnabled);
    RadioButtonAudioPassthru->setChecked(decided.audioPassthru);
    // Written directly as well, because setChecked gives no signal when the box does not change.
    // Example: the filters turn decided.videoPassthru off and the box is already unticked after
    // the reset; no handler runs, and a true value in m_state.choice would stay and copy the
    // video.
    m_state.choice.videoPassthru = decided.videoPassthru;
    m_state.choice.audioPassthru = decided.audioPassthru;
    CheckBoxDontshowanymore->setVisible(Prefs().PrefShowPassthruWizard);
    setWindowTitle(WizardTitle(*item));
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QWidget *main = MainWindowOf(this);
    const QRect over = main ? main->frameGeometry() : available;
    move(WizardPlacement(over, over.width(), size(), available));

    // Finish accepts an answer just while this is set, and Fill and Empty keep away from the
    // state.
    m_running = true;
    RunWizardWindow(*this);
    m_running = false;
    // A run that ended without going through Finish counts as Skip, so nothing is applied.
    if (!m_state.answered)
        m_state.skipped = true;
    hide();

    // The "all" rows are remembered as flags beside the stream lists, because a list taken from
    // this item does not say whether the user meant every stream.
    WizardAnswer answer;
    answer.skipped = m_state.skipped;
    answer.choice = m_state.choice;
    answer.allAudio = PopupMenuSelectAudioStream->currentText() == AllAudioRow();
    answer.allSubtitles = PopupMenuSelectSubtitleStream->currentText() == AllSubtitlesRow();
    if (!m_state.skipped)
        apply(m_state.choice);
    // A skipped answer is kept too, so "Apply to all" with Skip passes over the later items of the
    // import.
    if (m_state.applyToAll && importing)
        m_importAnswer = answer;
    return true;
}

// Ends the run; the first answer wins. After Continue, a close event that still arrives calls this
// with true and is ignored, so the choice is not turned into a Skip.
void WindowWizzard::Finish(bool skipped)
{
    if (!m_running || m_state.answered)
        return;
    m_state.skipped = skipped;
    m_state.answered = true;
    hide();
}

void WindowWizzard::closeEvent(QCloseEvent *event)
{
    // A close the window manager offers counts as Skip.
    Finish(true);
    HidingWindow::closeEvent(event);
}

void WindowWizzard::keyPressEvent(QKeyEvent *event)
{
    // Enter that reaches the window presses Skip, not Continue, so nothing is applied by accident.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton2->click();
        return;
    }
    HidingWindow::keyPressEvent(event);
}

void WindowWizzard::RadioButtonVideoPassthru_ValueChanged()
{
    if (RadioButtonVideoPassthru->isChecked()) {
        const auto item = LoadedItem();
        if (const QStringList filters = item ? FiltersOnVideo(*item) : QStringList(); !filters.isEmpty()) {
            ShowMessage(QStringLiteral("The video cannot be copied."),
                        FilteredVideoCopyReason(filters)
                            + QStringLiteral("\n\nThe video is encoded. To copy it, remove the video filters in the "
                                             "right pane first."));
            // The nested call sees an unticked box and stores false in the choice; the outer call
            // then has nothing left to store.
            RadioButtonVideoPassthru->setChecked(false); // this handler again, for the unticked box
            return;
        }
    }
    m_state.choice.videoPassthru = RadioButtonVideoPassthru->isChecked();
}

void WindowWizzard::PopupMenuSelectVideoStream_SelectionChanged()
{
    m_state.choice.videoStreams =
        VideoStreamsOfRow(PopupMenuSelectVideoStream->currentIndex(), PopupMenuSelectVideoStream->count());
}

void WindowWizzard::PopupMenuSelectAudioStream_SelectionChanged()
{
    QComboBox *popup = PopupMenuSelectAudioStream;
    // The choice is stored first, also when the row stands for no stream. The copy box is then
    // left as it is.
    m_state.choice.audioStreams = AudioStreamsOfRow(popup->currentIndex(), popup->count());
    const auto item = LoadedItem();
    if (!item || m_state.choice.audioStreams.isEmpty())
        return;
    const bool containerPreset = IsContainerPresetName(item->EncodePresetName);
    if (popup->currentText() == AllAudioRow()) {
        // A limit of zero or less means no limit is enforced here. With a limit of 1 and three
        // streams, the message says "one audio stream" and the first stream is selected.
        const int limit = AudioStreamLimit(item->EncodeContainer);
        if (limit > 0 && m_state.choice.audioStreams.size() > limit) {
            // More streams than the file takes: refused, the first stream chosen.
            ShowMessage(QStringLiteral("A %1 file takes %2 at most.")
                            .arg(item->EncodeContainer,
                                 limit == 1 ? QStringLiteral("one audio stream")
                                            : QStringLiteral("%1 audio streams").arg(limit)),
                        QStringLiteral("The first audio stream is chosen; choose another one in the list if you "
                                       "want."));
            // Single streams start at row 2 in this popup. SelectRow runs this handler again for
            // that stream, which sets the choice and the copy box, so the outer call must stop
            // here.
            SelectRow(popup, 2);
            return;
        }
        // Each stream is copied where the container takes it: the box is
        // offered when any of them may be.
        bool any = false;
        for (int i = 2; i < popup->count(); ++i)
            any = any || CanCopyAudio(item->EncodeContainer, popup->itemText(i));
        // Without a container preset the box stays available even if no stream can be copied. A
        // tick the user already made is kept as long as at least one stream can be copied.
        RadioButtonAudioPassthru->setEnabled(any || !containerPreset);
        if (!any)
            RadioButtonAudioPassthru->setChecked(false);
        return;
    }
    const bool copy = checkAudioPassThru(*item, popup->currentText(), m_state.choice);
    // With a container preset the box follows the check: a stream that can be copied gives it
    // enabled and ticked, another one disabled and unticked. Without such a preset it is enabled
    // but unticked, and the copy is left for the user to ask for.
    RadioButtonAudioPassthru->setEnabled(copy || !containerPreset);
    RadioButtonAudioPassthru->setChecked(copy && containerPreset);
}

void WindowWizzard::RadioButtonAudioPassthru_ValueChanged()
{
    m_state.choice.audioPassthru = RadioButtonAudioPassthru->isChecked();
}

void WindowWizzard::RadioButtonSubSoft_ValueChanged()
{
    // The handler also runs when the other radio button takes the tick away; that button's own
    // handler sets the choice then.
    if (!RadioButtonSubSoft->isChecked())
        return;
    m_state.choice.subtitleHard = false;
    m_state.choice.subtitleSoft = true;
    // The video copy is offered again where the decision offered it.
    if (!m_filling)
        RadioButtonVideoPassthru->setEnabled(m_state.decision.videoBoxEnabled);
}

// Goes back to soft subtitles and to row 0. The radio button comes first: its handler clears
// subtitleHard, so the subtitle popup's handler, run by SelectRow, does not find burning in still
// chosen and refuse a second time.
void WindowWizzard::RefuseHardburn(const QString &text, const QString &explanation)
{
    ShowMessage(text, explanation);
    RadioButtonSubSoft->setChecked(true);
    SelectRow(PopupMenuSelectSubtitleStream, 0);
}

void WindowWizzard::RadioButtonSubHard_ValueChanged()
{
    if (!RadioButtonSubHard->isChecked())
        return;
    // Both refusals come before the choice is changed, so a refused tick never leaves subtitleHard
    // set.
    if (m_state.choice.videoPassthru) {
        RefuseHardburn(QStringLiteral("Video passthru is enabled."),
                       QStringLiteral("Hardburning subtitles needs video encoding. Please disable video passthru."));
        return;
    }
    if (m_state.choice.subtitleStreams.size() > 1) {
        RefuseHardburn(QStringLiteral("Only one subtitle stream can be burned into the picture."),
                       QStringLiteral("Choose one subtitle stream, or Soft Subtitles for all of them."));
        return;
    }
    m_state.choice.subtitleHard = true;
    m_state.choice.subtitleSoft = false;
    // Burning in needs the video encoded: the copy is off and not offered.
    RadioButtonVideoPassthru->setChecked(false);
    // The box stays disabled until Soft Subtitles is ticked again; its handler brings back the
    // state the decision gave. So video copy and burned-in subtitles cannot be chosen together.
    RadioButtonVideoPassthru->setEnabled(false);
}

void WindowWizzard::PopupMenuSelectSubtitleStream_SelectionChanged()
{
    QComboBox *popup = PopupMenuSelectSubtitleStream;
    m_state.choice.subtitleStreams = SubtitleStreamsOfRow(popup->currentIndex(), popup->count());
    const auto item = LoadedItem();
    if (!item || m_state.choice.subtitleStreams.isEmpty())
        return;
    // One stream is checked against the item, and a refusal selects row 0, whose nested handler
    // call replaces the stream just stored. Several streams are allowed as soft subtitles but not
    // for burning in.
    if (m_state.choice.subtitleStreams.size() == 1) {
        QString refusal;
        if (!checkSubtitlesCompatibility(*item, popup->currentText(), &refusal)) {
            ShowMessage(refusal);
            SelectRow(popup, 0);
        }
        return;
    }
    if (m_state.choice.subtitleHard)
        RefuseHardburn(QStringLiteral("Only one subtitle stream can be burned into the picture."),
                       QStringLiteral("Choose one subtitle stream, or Soft Subtitles for all of them."));
}

void WindowWizzard::PushButton2_Pressed()
{
    Finish(true);
}

void WindowWizzard::PushButton1_Pressed()
{
    Finish(false);
}

void WindowWizzard::CheckBoxDontshowanymore_ValueChanged()
{
    if (CheckBoxDontshowanymore->isChecked()) {
        ShowMessage(QStringLiteral("Wizard is now disabled."),
                    QStringLiteral("You can always enable it back in the preferences."));
        Prefs().PrefShowPassthruWizard = false;
        // Saved at once, so the setting holds whatever happens to this item.
        SavePreferences();
        // The choices made so far still apply.
        Finish(false);
        return;
    }
    // Unticking turns the wizard on again and leaves the window open.
    Prefs().PrefShowPassthruWizard = true;
    SavePreferences();
}

void WindowWizzard::CheckBoxDoForAllFiles_ValueChanged()
{
    // Read when the run ends, and it has an effect only if an import was going on when the run
    // began.
    m_state.applyToAll = CheckBoxDoForAllFiles->isChecked();
}

// Creates the window on the first call and hands out the same one afterwards.
WindowWizzard &WindowWizzardInstance()
{
    if (!Instance())
        Instance() = new WindowWizzard;
    return *Instance();
}

// Never creates the window; null when there is none.
WindowWizzard *ExistingWindowWizzard()
{
    return Instance();
}
