/*
 * Writes one subtitle stream of the current item to a file the user names. Loading an item fills
 * the stream list and picks a format row; the extract button then checks the choice, asks for the
 * file and starts the run. While it works, SetBusy locks the choices and Cancel stops the run
 * instead of closing the window. The run's end arrives in RunEnded, which unlocks the controls,
 * closes the window and reports the outcome. Changes made by code are wrapped in a loading guard,
 * so that the format preference takes in the user's own choices alone.
 */
#include "tools/dialogs/WindowExtractSubtitles.h"

#include "engine/QueueCommands.h"
#include "model/BatchGlobals.h"
#include "model/LoadingControlsGuard.h"
#include "model/TimeText.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/SystemActions.h"
#include "settings_files/Preferences.h"
#include "tools/dialogs/DialogsControl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

using W = WindowExtractSubtitles;
using D = DialogsControl;
using Row = ControlRow<>;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Label = ControlKind::Label;
constexpr auto Custom = ControlKind::Custom;

// The format captions are split into rows at the line breaks, and the row number is what
// SubtitleFormatOfRow, the request and the preference work with. Their order therefore has to
// match the formats: row 0 is ASS, row 3 is DVD_SUBTITLE. Reordering them would also change the
// meaning of a stored preference.
const Row kControls[] = {
    {.name = D::ListSubtitlesStreams, .kind = Popup, .at = {167, 27, 313, 20},
     .assign = &AssignControl<&W::ListSubtitlesStreams>},
    {.name = D::ExtractToFormat, .kind = Popup, .at = {167, 66, 148, 20},
     .caption = "ASS\nSRT\nSRT Without Styling Info\nDVD_SUBTITLE",
     .assign = &AssignControl<&W::ExtractToFormat>},
    {.name = "PushButton1", .kind = Button, .at = {356, 118, 122, 26}, .anchor = Anchor::BottomRight,
     .caption = "Extract Subtitles", .assign = &AssignControl<&W::PushButton1>},
    {.name = "Label1", .kind = Label, .at = {11, 28, 144, 20}, .caption = "Subtitles Stream",
     .assign = &AssignControl<&W::Label1>},
    {.name = "Label2", .kind = Label, .at = {11, 67, 144, 20}, .caption = "Subtitle Format",
     .assign = &AssignControl<&W::Label2>},
    {.name = "PushButton2", .kind = Button, .at = {253, 116, 91, 26}, .anchor = Anchor::BottomRight,
     .caption = "Cancel", .assign = &AssignControl<&W::PushButton2>},
    {.name = "ProgressBar1", .kind = Custom, .at = {20, 118, 212, 22}, .make = &MakeControl<QProgressBar>,
     .assign = &AssignControl<&W::ProgressBar1>},
};

// Turns null by itself when the window is destroyed, which makes the next request build a new one.
QPointer<WindowExtractSubtitles> &TheWindow()
{
    static QPointer<WindowExtractSubtitles> window;
    return window;
}

} // namespace

WindowExtractSubtitles::WindowExtractSubtitles(QWidget *parent)
    : HidingWindow(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Extract Subtitles"));
    setFixedSize(500, 152);
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new DesignLayout(this, QSize(500, 152));
    m_controls = std::make_unique<ControlTable<>>(this, layout, this);
    m_controls->Create(kControls);
    for (QLabel *label : {Label1, Label2})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A busy sign, not a measure.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    {
        // The guard ends with this block, before the change handlers are bound.
        LoadingControlsGuard loading;
        // A stored row that has no format shows row 0 instead; the preference itself is left as it
        // is.
        ExtractToFormat->setCurrentIndex(SubtitleFormatOfRow(Prefs().SubsExtractToFormat) ? Prefs().SubsExtractToFormat
                                                                                           : 0);
    }
    // The handler is registered before BindChanges connects the controls.
    m_controls->OnChange(D::ExtractToFormat, &W::ExtractToFormat_Change);
    m_controls->BindChanges(this);
    connect(PushButton1, &QPushButton::clicked, this, &W::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &W::PushButton2_Action);
    connect(&m_run, &SubtitleExtractionRun::Ended, this, &W::RunEnded);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
    FollowBatch(this);
}

WindowExtractSubtitles::~WindowExtractSubtitles() = default;

void WindowExtractSubtitles::SetSubtitleStreams(const QStringList &streamRows, int formatRow)
{
    // Clearing, filling and selecting all raise change signals; with the guard held,
    // ExtractToFormat_Change returns without storing anything.
    LoadingControlsGuard loading;
    ListSubtitlesStreams->clear();
    ListSubtitlesStreams->addItems(streamRows);
    // With no streams the index is -1, which PushButton1_Action also takes as nothing to extract.
    ListSubtitlesStreams->setCurrentIndex(streamRows.isEmpty() ? -1 : 0);
    ExtractToFormat->setCurrentIndex(SubtitleFormatOfRow(formatRow) ? formatRow : 0);
    // The item can change while a run goes on, so a new list must not enable the button before
    // that run has ended.
    PushButton1->setEnabled(!streamRows.isEmpty() && !m_run.IsRunning());
}

void WindowExtractSubtitles::Fill(batchObject &item, int)
{
    const QStringList rows = SubtitleStreamRows(item);
    // The preference goes in as the wish, and the row that comes back for these streams is shown
    // without being stored.
    SetSubtitleStreams(rows, SubtitleFormatRowFor(rows, Prefs().SubsExtractToFormat));
}

void WindowExtractSubtitles::Empty()
{
    SetSubtitleStreams({}, Prefs().SubsExtractToFormat);
}

void WindowExtractSubtitles::ExtractToFormat_Change()
{
    // An index of -1 means no row is selected and must not reach the preference.
    if (LoadingControls || ExtractToFormat->currentIndex() < 0)
        return;
    Prefs().SubsExtractToFormat = ExtractToFormat->currentIndex();
}

void WindowExtractSubtitles::PushButton1_Action()
{
    const auto item = EditedItem();
    if (!item || m_run.IsRunning() || ListSubtitlesStreams->currentIndex() < 0)
        return;
    const QString streamRow = ListSubtitlesStreams->currentText();
    const int formatRow = ExtractToFormat->currentIndex();
    // Checked before the file dialog, so the user isn't asked for a name that can't be used. The
    // suffix lookup below dereferences the format without a test and depends on a row without one
    // being refused here.
    const QString refusal = SubtitleExtractionRefusal(streamRow, formatRow);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    // Only the last suffix is dropped: "film.en.mkv" suggests "film.en" on the desktop, and the
    // dialog gets the format's suffix separately.
    const QString suggested =
        QDir(DesktopFolder()).filePath(QFileInfo(item->sourcePath).completeBaseName());
    const QString output = AskSaveFileWithSuffix(QStringLiteral("Extract Subtitles"), suggested,
                                                 QLatin1String(SubtitleFormatOfRow(formatRow)->suffix));
    // Giving up the file dialog closes this window too.
    if (output.isEmpty()) {
        close();
        return;
    }
    SubtitleExtractionRequest request;
    request.source = item->sourcePath;
    request.streamRow = streamRow;
    request.formatRow = formatRow;
    request.outputFile = output;
    // Set before Start, so that an end reported during Start isn't covered by a later busy state.
    // A failed start takes it back and leaves the window open for another try.
    SetBusy(true);
    if (!m_run.Start(request, TimeTextToSeconds(item->PlayTime))) {
        SetBusy(false);
        ShowMessage(QStringLiteral("Error extracting subtitles."), m_run.Refusal());
    }
}

void WindowExtractSubtitles::PushButton2_Action()
{
    if (m_run.IsRunning()) {
        m_run.Cancel();
        // Keeps a second press from cancelling again; the next SetBusy call enables the button.
        PushButton2->setEnabled(false);
        return;
    }
    close();
}

void WindowExtractSubtitles::SetBusy(bool busy)
{
    ProgressBar1->setVisible(busy);
    PushButton1->setEnabled(!busy);
    // Enabled in both states, since the button cancels a run when there is one and closes the
    // window otherwise.
    PushButton2->setEnabled(true);
    ListSubtitlesStreams->setEnabled(!busy);
    ExtractToFormat->setEnabled(!busy);
}

void WindowExtractSubtitles::RunEnded(const SubtitleExtractionOutcome &outcome)
{
    SetBusy(false);
    // closeEvent refuses while the run counts as running, so this needs IsRunning to be false by
    // the time Ended is emitted. Closing first also takes the modal window away before a message
    // appears.
    close();
    // The user asked for the stop, so it ends without a message.
    if (outcome.cancelled)
        return;
    // An empty output path marks a run that left no file; the message then tells why.
    if (outcome.outputFile.isEmpty()) {
        ShowMessage(outcome.message, outcome.explanation);
        return;
    }
    // What was written, and where, with the way to it (as the export to
    // images says it); the caution sign for a file that holds only part.
    if (AskConfirmWithCaptions(outcome.message, outcome.explanation, QStringLiteral("Show Folder"),
                               QStringLiteral("OK"), outcome.incomplete ? DialogIcon::Warning : DialogIcon::Information)
        == DialogAnswer::Yes)
        RevealFile(outcome.outputFile);
}

void WindowExtractSubtitles::closeEvent(QCloseEvent *event)
{
    // A running extraction is stopped by Cancel; quitting ends it.
    if (m_run.IsRunning() && !m_quitting) {
        event->ignore();
        return;
    }
    HidingWindow::closeEvent(event);
}

WindowExtractSubtitles &WindowExtractSubtitlesInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowExtractSubtitles;
    return *TheWindow();
}

// Returns null rather than creating the window.
WindowExtractSubtitles *ExistingWindowExtractSubtitles()
{
    return TheWindow();
}
