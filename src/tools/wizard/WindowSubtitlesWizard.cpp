/*
 * Builds one reusable window from a table of controls and runs it as a blocking question. Ask
 * prepares the text, thumbnail and position, then waits in RunWizardWindow while the buttons, the
 * Enter key or a close lead to Answer, which stores the reply and hides the window. m_answer and
 * m_asking carry the reply between the two, so Ask has to set both before the run starts. The tick
 * box works beside this path: its handler writes the preference at once, whatever the reply turns
 * out to be.
 */
#include "tools/wizard/WindowSubtitlesWizard.h"

#include "model/BatchGlobals.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "tools/wizard/WizardModalRun.h"
#include "tools/wizard/WizardRules.h"
#include "tools/wizard/WizardThumbnailCanvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

// Looks the name up by the enum's number, so the array must keep the enum's order:
// PushButtonIgnore is 2 and gives the third string. A number outside the array gives an empty
// string.
QString ControlIdName(SubtitlesWizardControl control)
{
    static const char *const names[] = {"PushButtonVideoPassthru", "PushButtonAudioPassthru", "PushButtonIgnore",
                                        "CheckBox1"};
    const int i = int(control);
    return i >= 0 && i < int(std::size(names)) ? QLatin1String(names[i]) : QString();
}

namespace {

using W = WindowSubtitlesWizard;
using C = SubtitlesWizardControl;
using K = ControlKind;
using Row = ControlRow<NoRecord>;

const Row Rows[] = {
    {.name = C::PushButtonVideoPassthru, .kind = K::PushButton, .at = {531, 139, 125, 20},
     .anchor = Anchor::BottomRight, .caption = "Soft Subtitles",
     .assign = &AssignControl<&W::PushButtonVideoPassthru>},
    {.name = C::PushButtonAudioPassthru, .kind = K::PushButton, .at = {394, 139, 125, 20},
     .anchor = Anchor::BottomRight, .caption = "Hardburn",
     .assign = &AssignControl<&W::PushButtonAudioPassthru>},
    {.name = C::PushButtonIgnore, .kind = K::PushButton, .at = {292, 139, 90, 20},
     .anchor = Anchor::BottomLeft, .caption = "Ignore", .assign = &AssignControl<&W::PushButtonIgnore>},
    {.name = C::CheckBox1, .kind = K::CheckBox, .at = {20, 140, 195, 20}, .caption = "Don't show anymore",
     .assign = &AssignControl<&W::CheckBox1>},
    {.name = "Canvas2", .kind = K::Custom, .at = {20, 20, 164, 114},
     .make = &MakeControl<WizardThumbnailCanvas>, .assign = &AssignControl<&W::Canvas2>},
    {.name = "LabelDescription", .kind = K::Label, .at = {212, 20, 444, 107},
     .caption = "Associated subtitle file found.\r\n\r\nDo you want to use this as Hardburning subtitles or "
                "Soft Subtitles?",
     .assign = &AssignControl<&W::LabelDescription>},
};

// A QPointer turns null by itself when the window is destroyed, so a later request makes a new
// window instead of using a dangling pointer.
QPointer<WindowSubtitlesWizard> &Instance()
{
    static QPointer<WindowSubtitlesWizard> window;
    return window;
}

} // namespace

WindowSubtitlesWizard::WindowSubtitlesWizard()
    : HidingWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WindowSubtitlesWizard"));
    setWindowTitle(QStringLiteral("Subtitles Wizard"));
    setFixedSize(DesignWidth, DesignHeight);
    m_layout = std::make_unique<DesignLayout>(this, QSize(DesignWidth, DesignHeight));
    m_table = std::make_unique<ControlTable<NoRecord>>(this, m_layout.get(), this);
    // Create fills the member pointers through the rows' assign entries; the lines below use those
    // pointers and must stay after it.
    m_table->Create(Rows);
    LabelDescription->setWordWrap(true);
    LabelDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelDescription->setTextInteractionFlags(Qt::NoTextInteraction);
    Canvas2->SetCentred(false);
    m_table->OnChange(C::CheckBox1, &W::CheckBox1_Action);
    m_table->BindChanges(this);
    // The member names do not match the captions here: the VideoPassthru button is "Soft
    // Subtitles" and answers No, the AudioPassthru button is "Hardburn" and answers Yes.
    connect(PushButtonVideoPassthru, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::No); });
    connect(PushButtonAudioPassthru, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::Yes); });
    connect(PushButtonIgnore, &QPushButton::clicked, this, [this] { Answer(DialogAnswer::Cancel); });
    PushButtonIgnore->setDefault(true);
    setTabOrder(PushButtonVideoPassthru, PushButtonAudioPassthru);
    setTabOrder(PushButtonAudioPassthru, PushButtonIgnore);
    setTabOrder(PushButtonIgnore, CheckBox1);
    UseAppearanceBackground();
    hide();
}

WindowSubtitlesWizard::~WindowSubtitlesWizard() = default;

DialogAnswer WindowSubtitlesWizard::Ask(const QString &text, bool canBurnIn, bool *dontShowAgain)
{
    {
        // Clearing last time's tick is not a user's change. With signals on, it would run
        // CheckBox1_Action and save the preferences for nothing.
        const QSignalBlocker blocker(CheckBox1);
        CheckBox1->setChecked(false);
    }
    LabelDescription->setText(text);
    PushButtonAudioPassthru->setEnabled(canBurnIn);
    Canvas2->SetItem(CurrentBatchItem());
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QWidget *main = QApplication::activeWindow();
    // Placed over the active window, or over the free screen area when there is none or it is this
    // window.
    const QRect over = main && main != this ? main->frameGeometry() : available;
    move(WizardPlacement(over, over.width(), size(), available));

    // Cancel is set before the run, so a run that ends without a call to Answer still returns
    // Ignore.
    m_answer = DialogAnswer::Cancel;
    m_asking = true;
    RunWizardWindow(*this);
    m_asking = false;
    hide();
    if (dontShowAgain)
        *dontShowAgain = CheckBox1->isChecked();
    return m_answer;
}

void WindowSubtitlesWizard::Answer(DialogAnswer answer)
{
    // The first answer counts. A close that arrives after a button was clicked, or outside a
    // question, changes nothing.
    if (!m_asking)
        return;
    m_answer = answer;
    m_asking = false;
    hide();
}

void WindowSubtitlesWizard::CheckBox1_Action()
{
    // Unticking does not bring the earlier preference value back; it just saves the preferences as
    // they are.
    if (CheckBox1->isChecked())
        Prefs().PrefSubsAutoAdding = 0; // "Ignore"
    SavePreferences();
}

void WindowSubtitlesWizard::closeEvent(QCloseEvent *event)
{
    Answer(DialogAnswer::Cancel);
    HidingWindow::closeEvent(event);
}

void WindowSubtitlesWizard::keyPressEvent(QKeyEvent *event)
{
    // Enter that reaches the window means Ignore, so a hasty key press does not add subtitles.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButtonIgnore->click();
        return;
    }
    HidingWindow::keyPressEvent(event);
}

WindowSubtitlesWizard &WindowSubtitlesWizardInstance()
{
    if (!Instance())
        Instance() = new WindowSubtitlesWizard;
    return *Instance();
}

// Gives null while no window exists, for callers that must not create one.
WindowSubtitlesWizard *ExistingWindowSubtitlesWizard()
{
    return Instance();
}
