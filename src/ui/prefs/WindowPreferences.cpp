/*
 * Connects the preferences record with the controls that a row table describes. The constructor
 * lets the table create the controls, fills the run-time lists, binds the handlers and then loads
 * the record; showing the window loads it again. Typed texts go from their change handler through
 * StoreChecked, which writes the record or leaves a mark that RefusalOf reports. Mouse and key
 * events of the tab labels and the preset list arrive through the event filter. The table must
 * have created the controls before any other step touches them.
 */
#include "ui/prefs/WindowPreferences.h"

#include "model/BatchNotifier.h"
#include "model/LoadingControlsGuard.h"
#include "platform/Dialogs.h"
#include "platform/Http.h"
#include "probe/FFmpegOnlineVersion.h"
#include "settings_files/PreferencesRows.h"
#include "settings_files/UserPresetList.h"
#include "ui/prefs/WindowPreferencesRows.h"
#include "ui/controls/ScreenFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

using W = WindowPreferences;
using C = PrefsControl;

constexpr QSize kDesignSize(550, 700);

QPointer<WindowPreferences> &TheWindow()
{
    static QPointer<WindowPreferences> window;
    return window;
}

// Lightness runs from 0 to 255 and is split in the middle: a grey of 240 counts as light, one of
// 32 as dark.
bool DarkPalette(const QWidget &w)
{
    return w.palette().color(QPalette::Window).lightness() < 128;
}

// The tab labels: bold and underlined, centred; their look never marks the page shown.
void StyleTabLabel(QLabel &label)
{
    QFont font = label.font();
    font.setBold(true);
    font.setUnderline(true);
    font.setPixelSize(14);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setTextInteractionFlags(Qt::NoTextInteraction);
}

} // namespace

WindowPreferences::WindowPreferences(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WindowPreferences"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(kDesignSize);
    auto *layout = new DesignLayout(this, kDesignSize);
    m_table = std::make_unique<ControlTable<Preferences>>(this, layout, this);
    // The control members stay null until Create has run the rows, so the calls below that use
    // them have to come after it.
    m_table->Create(PreferencesWindowRows());

    // Rows made at run time, once: the processor rows, the players this
    // system has, the character sets and the other fixed lists.
    PrefCoreSelecting->addItems(PrefCoreSelectingRows());
    // Adding entries to an empty combo box selects the first and signals a change. Filling the
    // lists before BindChanges keeps that signal from reaching the record, and LoadFromRecord
    // needs the entries to exist before it can select one.
    PrefPreviewPlayer->addItems(PrefPreviewPlayerRows());
    PrefSubsCharsetEncoding->addItems(PrefSubsCharsetEncodingRows());
    PrefSubsAutoAdding->addItems(PrefSubsAutoAddingRows());
    PrefAfterFinished->addItems(PrefAfterFinishedRows());
    PrefPrefixText->addItems(PrefNamingTemplateRows());
    PrefSuffixText->addItems(PrefNamingTemplateRows());
    for (const char *name : PreferencesRightAlignedLabels())
        if (auto *label = qobject_cast<QLabel *>(Control(QLatin1String(name))))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (auto *x = qobject_cast<QLabel *>(Control(QStringLiteral("Label7"))))
        x->setAlignment(Qt::AlignCenter);
    for (QLineEdit *field : {PrefProbeSize, PrefAnalyzeduration})
        field->setMaxLength(7);
    PrefffPlayWidth->setAlignment(Qt::AlignCenter);
    PrefOutputFolder->setReadOnly(true);
    PagePanel1->setFocusPolicy(Qt::NoFocus);
    // Above the visible area, and hidden: the switch does nothing.
    PrefSUsePreemtiveThreadsGUI->hide();
    for (QLabel *tab : {Label5, Label6, Label8}) {
        StyleTabLabel(*tab);
        tab->installEventFilter(this);
    }

    // These handlers serve two popups and the typed fields. A typed field needs its entry here,
    // because its row leaves the storing to a handler.
    m_table->OnChange(C::PrefPreviewPlayer, &W::PrefPreviewPlayer_Change);
    m_table->OnChange(C::Prefffplaysettings, &W::Prefffplaysettings_Change);
    m_table->OnChange(C::PrefProbeSize, &W::PrefProbeSize_Change);
    m_table->OnChange(C::PrefAnalyzeduration, &W::PrefAnalyzeduration_Change);
    m_table->OnChange(C::PrefffPlayWidth, &W::PrefffPlayWidth_Change);
    m_table->OnChange(C::PrefSubFolderName, &W::PrefSubFolderName_Change);
    m_table->OnChange(C::PrefPrefixText, &W::PrefPrefixText_Change);
    m_table->OnChange(C::PrefSuffixText, &W::PrefSuffixText_Change);
    m_table->OnChange(C::PrefCreateThumbnailWidth, &W::PrefCreateThumbnailWidth_Change);
    m_table->OnChange(C::PrefCreateThumbnailHeight, &W::PrefCreateThumbnailHeight_Change);
    m_table->BindChanges(this, [] { return &Prefs(); });
    connect(PushButton1, &QPushButton::clicked, this, &WindowPreferences::PushButton1_Action);
    connect(PushButton7, &QPushButton::clicked, this, &WindowPreferences::PushButton7_Action);
    connect(PushButton2, &QPushButton::clicked, this, &WindowPreferences::PushButton2_Action);
    connect(PushButton6, &QPushButton::clicked, this, &WindowPreferences::PushButton6_Action);
    connect(PushButton5, &QPushButton::clicked, this, &WindowPreferences::PushButton5_Action);
    m_versionChecker = new FFmpegOnlineVersionChecker(this);
    connect(m_versionChecker, &FFmpegOnlineVersionChecker::Finished, this,
            [](const QString &message) { ShowMessage(message); });
    UserPresetList->installEventFilter(this);
    connect(m_table.get(), &ControlTableBase::Edited, this, [] { Notifier().NotifyPreferencesChanged(); });
    connect(PushButton8, &QPushButton::clicked, this, &WindowPreferences::SheetEditorWanted);

    Event_Open();
    LoadFromRecord();
    // Centred on the main screen when first shown.
    CentreOnPrimaryScreen(*this, kDesignSize);
}

WindowPreferences::~WindowPreferences() = default;

void WindowPreferences::Event_Open()
{
    // The window's own background: white in the light appearance, the
    // system's in the dark one; chosen once.
    setAutoFillBackground(!DarkPalette(*this));
    if (autoFillBackground()) {
        QPalette light = palette();
        light.setColor(QPalette::Window, Qt::white);
        setPalette(light);
    }
}

int WindowPreferences::CurrentPage() const
{
    return PagePanel1->currentIndex();
}

void WindowPreferences::LoadFromRecord()
{
    m_table->Load(Prefs());
    LoadingControlsGuard loading;
    // Looked up on each fill, so the button follows a download page that was set or changed since
    // the window was last shown.
    PushButton5->setVisible(SafeFetchAddress(Prefs().FFmpegDownloadPage));
    Prefffplaysettings_Change();
    // The fields hold stored values again, so marks from earlier refused texts have to go; a new
    // checked field belongs in this list too.
    for (const C id : {C::PrefProbeSize, C::PrefAnalyzeduration, C::PrefffPlayWidth, C::PrefSubFolderName,
                       C::PrefPrefixText, C::PrefSuffixText, C::PrefCreateThumbnailWidth, C::PrefCreateThumbnailHeight})
        Mark(id, QString());
}

void WindowPreferences::Load(const std::shared_ptr<batchObject> &, int)
{
    LoadFromRecord();
}

QWidget *WindowPreferences::Control(const QString &name) const
{
    return m_table->Control(name);
}

QWidget *WindowPreferences::Control(PrefsControl id) const
{
    return m_table->Control(id);
}

QString WindowPreferences::RefusalOf(PrefsControl id) const
{
    return m_refusals.value(int(id));
}

// Spontaneous show events come from the window system, such as restoring a minimised window. They
// skip the refill, so a refused text still being corrected keeps its place and its mark.
void WindowPreferences::showEvent(QShowEvent *event)
{
    // What changed elsewhere since the last showing is shown, never a stale value.
    if (!event->spontaneous())
        LoadFromRecord();
    HidingWindow::showEvent(event);
}

bool WindowPreferences::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a tab label is taken, so that its release comes to the
    // same label wherever the pointer is then; the release switches.
    if (event->type() == QEvent::MouseButtonPress && (watched == Label5 || watched == Label6 || watched == Label8))
        return true;
    // Delete and Backspace remove the selected presets; the key goes on.
    if (watched == UserPresetList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
            PushButton2_Action();
        return false;
    }
    // Neither the button nor the pointer position is tested: a release that reaches the label
    // switches the page, and returning true keeps it from the label itself.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label5) {
            Label5_MouseUp();
            return true;
        }
        if (watched == Label6) {
            Label6_MouseUp();
            return true;
        }
        if (watched == Label8) {
            Label8_MouseUp();
            return true;
        }
    }
    return HidingWindow::eventFilter(watched, event);
}

void WindowPreferences::Label5_MouseUp()
{
    PagePanel1->setCurrentIndex(GeneralPage);
}

void WindowPreferences::Label6_MouseUp()
{
    PagePanel1->setCurrentIndex(ConvertingPage);
}

// The folder is read before the page appears, so presets saved or deleted since the last visit
// show up; clicking the tab again refreshes the list.
void WindowPreferences::Label8_MouseUp()
{
    LoadUserPresetsintoList();
    PagePanel1->setCurrentIndex(PresetManagerPage);
}

void WindowPreferences::LoadUserPresetsintoList()
{
    // clear() deletes the row items, so item pointers taken before this call must not be used
    // afterwards.
    UserPresetList->clear();
    for (const UserPresetEntry &entry : ListUserPresets()) {
        // Naming the list as parent appends the row and gives the list ownership. The text is the
        // bare file name; PushButton2_Action needs the full path kept as data to find the file.
        auto *row = new QTreeWidgetItem(UserPresetList, {QFileInfo(entry.path).fileName()});
        row->setData(0, Qt::UserRole, entry.path);
        row->setSizeHint(0, QSize(0, 24)); // rows of 24 pixels, as the list was laid out
    }
}

// Filling the window must not raise the message, hence the test of the loading flag. The handler
// only informs: storing the choice is left to the row's field binding.
void WindowPreferences::PrefPreviewPlayer_Change()
{
    if (LoadingControls)
        return;
    if (PrefPreviewPlayer->currentText() == QStringLiteral("WM Player"))
        ShowMessage(QStringLiteral("Windows Media Player is not available on this system."),
                    QStringLiteral("Previews are shown in the FFmpeg-Pipe player (ffplay) instead."));
}

void WindowPreferences::Prefffplaysettings_Change()
{
    // "Original" has no width of its own.
    PrefffPlayWidth->setEnabled(Prefffplaysettings->currentIndex() != 0);
}

// The check alone decides whether store runs, and store receives the checked form, which may
// differ from the typed one; the field is not rewritten here. Mark runs after both outcomes,
// because an empty problem is what removes an earlier mark.
void WindowPreferences::StoreChecked(PrefsControl id, PreferenceCheck (*check)(const QString &),
                                     const std::function<void(const QString &)> &store)
{
    if (LoadingControls)
        return;
    const PreferenceCheck result = check(TextOf(id));
    if (result.accepted)
        store(result.stored);
    Mark(id, result.problem);
}

void WindowPreferences::PrefProbeSize_Change()
{
    StoreChecked(C::PrefProbeSize, &CheckProbeSize, [](const QString &v) { Prefs().PrefProbeSize = v; });
}

void WindowPreferences::PrefAnalyzeduration_Change()
{
    StoreChecked(C::PrefAnalyzeduration, &CheckAnalyzeDuration,
                 [](const QString &v) { Prefs().PrefAnalyzeduration = v; });
}

void WindowPreferences::PrefffPlayWidth_Change()
{
    // toInt() gives 0 for text that is no number; the lambda runs just for texts that
    // CheckPlayerWidth accepted.
    StoreChecked(C::PrefffPlayWidth, &CheckPlayerWidth, [](const QString &v) { Prefs().PrefffPlayWidth = v.toInt(); });
}

// The combo box is tried first because the prefix and suffix fields are editable popups; the other
// checked fields are line edits. A control of another type gives an empty text.
QString WindowPreferences::TextOf(PrefsControl id) const
{
    if (const auto *combo = qobject_cast<const QComboBox *>(Control(id)))
        return combo->currentText();
    const auto *field = qobject_cast<const QLineEdit *>(Control(id));
    return field ? field->text() : QString();
}

void WindowPreferences::Mark(PrefsControl id, const QString &problem)
{
    auto *combo = qobject_cast<QComboBox *>(Control(id));
    // lineEdit() is null for a popup that cannot be edited; such a control is neither marked nor
    // entered in m_refusals.
    QLineEdit *field = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(Control(id));
    if (!field)
        return;
    if (problem.isEmpty())
        m_refusals.remove(int(id));
    else
        m_refusals.insert(int(id), problem);
    field->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("QLineEdit { color: #c00000; }"));
    field->setToolTip(problem);
}

WindowPreferences &WindowPreferencesInstance()
{
    QPointer<WindowPreferences> &window = TheWindow();
    if (!window)
        window = new WindowPreferences;
    return *window;
}

WindowPreferences *ExistingWindowPreferences()
{
    return TheWindow();
}
