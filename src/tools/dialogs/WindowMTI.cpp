/*
 * Lays the export dialog out from a table of control rows and runs an extraction job for the
 * loaded item. Extract gathers the controls into a request, starts a new job with it and stores
 * the job on the item, so the window finds it again through that item. The job's Progress signal
 * moves the bar and its Ended signal leads to JobEnded. SetRunning switches between the idle and
 * the running look, and Fill, Empty, the start and the end of a job all go through it.
 */
#include "tools/dialogs/WindowMTI.h"

#include "engine/MTIMainEngine.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/SystemActions.h"
#include "settings_files/Preferences.h"
#include "tools/dialogs/DialogsControl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

using W = WindowMTI;
using D = DialogsControl;
using Row = ControlRow<>;
constexpr auto Label = ControlKind::Label;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Edit = ControlKind::LineEdit;
constexpr auto Button = ControlKind::PushButton;

// Places are in the 582 by 200 design size the constructor gives the layout. The constructor uses
// the member of every row here without a null check, so a row taken out must also go from there.
// The progress bar has no kind of its own, hence Custom with a maker.
const Row kControls[] = {
    {.name = "StaticText212", .kind = Label, .at = {27, 19, 174, 20}, .caption = "Image Format",
     .assign = &AssignControl<&W::StaticText212>},
    {.name = "imageFormat", .kind = Popup, .at = {213, 16, 134, 24},
     .assign = &AssignControl<&W::imageFormat>},
    {.name = "StaticText2121", .kind = Label, .at = {27, 49, 174, 20}, .caption = "Image Resolution",
     .assign = &AssignControl<&W::StaticText2121>},
    {.name = D::imageResolution, .kind = Popup, .at = {213, 47, 134, 24},
     .assign = &AssignControl<&W::imageResolution>},
    {.name = "imagesWidth", .kind = Edit, .at = {367, 47, 64, 25}, .assign = &AssignControl<&W::imagesWidth>},
    {.name = "imagesHeight", .kind = Edit, .at = {443, 46, 60, 25},
     .assign = &AssignControl<&W::imagesHeight>},
    {.name = "StaticText21211", .kind = Label, .at = {42, 81, 159, 20}, .caption = "Time Frame",
     .assign = &AssignControl<&W::StaticText21211>},
    {.name = "imageFrames", .kind = Popup, .at = {213, 80, 134, 24},
     .assign = &AssignControl<&W::imageFrames>},
    {.name = "imagesFramesSecs", .kind = Edit, .at = {367, 80, 64, 25},
     .assign = &AssignControl<&W::imagesFramesSecs>},
    {.name = "Label00001", .kind = Label, .at = {42, 114, 159, 20}, .caption = "Sequential Numbering",
     .assign = &AssignControl<&W::Label00001>},
    {.name = "imageNumbering", .kind = Popup, .at = {213, 113, 134, 24},
     .assign = &AssignControl<&W::imageNumbering>},
    {.name = "MTIProgressBar", .kind = ControlKind::Custom, .at = {20, 154, 298, 20},
     .make = &MakeControl<QProgressBar>, .assign = &AssignControl<&W::MTIProgressBar>},
    {.name = "imageStartButton1", .kind = Button, .at = {342, 154, 95, 26}, .caption = "Close",
     .assign = &AssignControl<&W::imageStartButton1>},
    {.name = "imageStartButton", .kind = Button, .at = {449, 154, 113, 26}, .caption = "Extract",
     .assign = &AssignControl<&W::imageStartButton>},
};

// The QPointer turns null by itself when the window is destroyed, so ExistingWindowMTI cannot
// return a dangling pointer and WindowMTIInstance knows to make a new one.
QPointer<WindowMTI> &TheWindow()
{
    static QPointer<WindowMTI> window;
    return window;
}

} // namespace

WindowMTI::WindowMTI(QWidget *parent)
    : HidingWindow(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Export to images"));
    setFixedSize(582, 200);
    auto *layout = new DesignLayout(this, QSize(582, 200));
    m_controls = std::make_unique<ControlTable<>>(this, layout, this);
    // The control members are null until Create has run; everything below depends on it.
    m_controls->Create(kControls);
    for (QLabel *label : {StaticText212, StaticText2121, StaticText21211, Label00001})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imageFormat->addItems(MovieToImagesFormatRows());
    imageResolution->addItems(MovieToImagesResolutionRows());
    imageFrames->addItems(MovieToImagesFrameModeRows());
    imageNumbering->addItems(MovieToImagesNumberingRows());
    // Index 5 is the sixth row. It can be chosen only after the rows are added, as an empty combo
    // box ignores the index.
    imageNumbering->setCurrentIndex(5);
    // Whole numbers of 1 or more (an empty number field means every frame).
    for (QLineEdit *field : {imagesWidth, imagesHeight, imagesFramesSecs})
        field->setValidator(new QIntValidator(1, 99999, field));
    // Matches resolution row 0, which the combo box selects by itself when it gets its first rows.
    // The change handler is bound further down and does not run for that, so the state is set by
    // hand.
    imagesWidth->setEnabled(false);
    imagesHeight->setEnabled(false);
    MTIProgressBar->setTextVisible(false);
    MTIProgressBar->setRange(0, 100);
    MTIProgressBar->hide();
    imageStartButton->setDefault(true);
    m_controls->OnChange(D::imageResolution, &W::imageResolution_Change);
    m_controls->BindChanges(this);
    connect(imageStartButton, &QPushButton::clicked, this, &W::imageStartButton_Action);
    connect(imageStartButton1, &QPushButton::clicked, this, &W::imageStartButton1_Action);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
    FollowBatch(this);
}

WindowMTI::~WindowMTI() = default;

// Passes row numbers and field texts on as they are; nothing is parsed or checked here. Whether
// the values can be used is decided by the job's Start.
MovieToImagesRequest WindowMTI::Request() const
{
    MovieToImagesRequest r;
    r.formatRow = imageFormat->currentIndex();
    r.resolutionRow = imageResolution->currentIndex();
    r.width = imagesWidth->text();
    r.height = imagesHeight->text();
    r.frameModeRow = imageFrames->currentIndex();
    r.frameNumber = imagesFramesSecs->text();
    r.numberingRow = imageNumbering->currentIndex();
    return r;
}

// The shared pointer keeps the job alive for the caller even if the item gets another one
// meanwhile.
std::shared_ptr<MTIMainEngine> WindowMTI::Job() const
{
    const auto item = LoadedItem();
    return item ? item->MTIEngine : nullptr;
}

void WindowMTI::Fill(batchObject &item, int)
{
    // A finished job stays on its item, so a job being there is not enough; it must also be
    // running. The format, size and numbering choices are not touched and carry over from item to
    // item.
    const bool running = item.MTIEngine && item.MTIEngine->IsRunning();
    SetRunning(running);
    setWindowTitle(QStringLiteral("Export to images"));
}

void WindowMTI::Empty()
{
    SetRunning(false);
}

void WindowMTI::imageResolution_Change()
{
    const int row = imageResolution->currentIndex();
    // Puts the row's own size into the fields, replacing what was typed. Rows above 0 leave them
    // open for editing; row 0 locks them.
    const auto [width, height] = MovieToImagesSizeOfRow(row);
    imagesWidth->setText(width);
    imagesHeight->setText(height);
    imagesWidth->setEnabled(row > 0);
    imagesHeight->setEnabled(row > 0);
}

void WindowMTI::imageStartButton_Action()
{
    const auto item = EditedItem();
    if (!item)
        return;
    // The one button has two roles: with a job running, the click cancels it and goes no further.
    if (const auto job = item->MTIEngine; job && job->IsRunning()) {
        job->Cancel();
        // Stays disabled until SetRunning is called again, normally from JobEnded, so a second
        // click cannot repeat the cancel.
        imageStartButton->setEnabled(false);
        return;
    }
    if (const QString refusal = MovieToImagesRefusal(item.get()); !refusal.isEmpty()) {
        ShowMessage(QStringLiteral("No images can be exported from this file."), refusal);
        return;
    }
    // The window's own running job was dealt with above, so this concerns other work on the same
    // item.
    if (ItemHasAJob(*item)) {
        ShowMessage(QStringLiteral("This file has a job running already."));
        return;
    }
    imageStartButton->setEnabled(false);
    auto job = std::make_shared<MTIMainEngine>();
    // The job is stored on the item only after Start accepted it; a refusal leaves the item's
    // MTIEngine as it was and gives the button back.
    if (!job->Start(item, Request(), Prefs().PrefOutputFolderSameAsSource)) {
        imageStartButton->setEnabled(true);
        ShowMessage(QStringLiteral("The images cannot be exported so."), job->Refusal());
        return;
    }
    // A job that ended before stays with its item until this one replaces it.
    item->MTIEngine = job;
    // The bar counts seconds: 95 gives 0 to 95. A duration of 0 becomes 1, because Qt shows a
    // range of 0 to 0 as a busy indicator, and the upper limit keeps the value within an int.
    MTIProgressBar->setRange(0, int(std::clamp<qint64>(job->DurationSeconds(), 1, qint64(1) << 30)));
    MTIProgressBar->setValue(0);
    connect(job.get(), &MTIMainEngine::Progress, this, [this](qint64 seconds) {
        // Capped at the maximum, since QProgressBar ignores a value outside its range: second 97
        // of 95 shows a full bar.
        MTIProgressBar->setValue(int(std::min<qint64>(seconds, MTIProgressBar->maximum())));
    });
    connect(job.get(), &MTIMainEngine::Ended, this, &W::JobEnded);
    SetRunning(true);
}

void WindowMTI::imageStartButton1_Action()
{
    close();
}

void WindowMTI::SetRunning(bool running)
{
    MTIProgressBar->setVisible(running);
    imageStartButton1->setVisible(!running);
    imageStartButton->setText(running ? QStringLiteral("Cancel") : QStringLiteral("Extract"));
    // Also undoes the disabling done by a cancel or by a start in progress.
    imageStartButton->setEnabled(true);
}

void WindowMTI::JobEnded(const MovieToImagesOutcome &outcome)
{
    // The idle look comes back first, before a message is shown.
    SetRunning(false);
    MTIProgressBar->setValue(0);
    if (outcome.cancelled)
        return;
    // Only a plain failure ends here. An incomplete export goes on to the folder offer with the
    // window left open, while a success hides the window first.
    if (!outcome.succeeded && !outcome.incomplete) {
        ShowMessage(outcome.message, outcome.explanation);
        return;
    }
    if (outcome.succeeded)
        hide();
    // What was written, and where, with the way to it; the caution sign
    // only when ffmpeg reported trouble with the source.
    if (AskConfirmWithCaptions(outcome.message, outcome.explanation, QStringLiteral("Show Folder"),
                               QStringLiteral("OK"),
                               outcome.withWarnings ? DialogIcon::Warning : DialogIcon::Information)
        == DialogAnswer::Yes)
        RevealFile(outcome.firstImage);
}

void WindowMTI::closeEvent(QCloseEvent *event)
{
    const auto job = Job();
    // The Close button is hidden during a run, but a close can still arrive by other ways; it is
    // refused unless the application is quitting.
    if (job && job->IsRunning() && !m_quitting) {
        event->ignore();
        return;
    }
    HidingWindow::closeEvent(event);
}

WindowMTI &WindowMTIInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowMTI;
    return *TheWindow();
}

WindowMTI *ExistingWindowMTI()
{
    return TheWindow();
}
