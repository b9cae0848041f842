/*
 * Lays out the three pages of the merge window and starts the merge in one of two ways. SetUpTool
 * hands the page panel, labels, bar and buttons to the base class, which is also asked for the
 * batch summary, the output file and the start and stop of the job. OpenForBatch begins at the
 * summary, Next leads to the options, and Start asks for the output file and passes a request to
 * the chosen starter. Both starters are given item 0 of the shared batch list, so its order
 * matters.
 */
#include "tools/dialogs/WindowMerge.h"

#include "engine/BatchCompatibility.h"
#include "engine/JobStarters.h"
#include "engine/MergePreflight.h"
#include "engine/ToolSession.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "tools/dialogs/DialogsControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using W = WindowMerge;
using D = DialogsControl;
using Row = ControlRow<>;
constexpr auto Label = ControlKind::Label;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Custom = ControlKind::Custom;

// Pages of the rows: 0 the window, then the panel's summary, options and progress.
constexpr int Summary = 1;
// Row pages count from 1 because 0 is the window itself, while the stacked widget counts from 0:
// Options is 2 here but is shown with setCurrentIndex(1).
constexpr int Options = 2;
constexpr int Progress = 3;

// One size for the fixed window, the design layout and the page panel, which have to agree.
constexpr int kWidth = 582;
constexpr int kHeight = 236;

// The caption of MergeModeOptions holds the popup's entries, one per line. Their order is a rule:
// the start handler takes row 0 as the concat merge and any other row as the complex filter, so
// swapping the lines would swap the modes.
const Row kControls[] = {
    {.name = "PagePanel1", .kind = ControlKind::PagePanel, .at = {0, 0, kWidth, kHeight},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&W::PagePanel1>, .pages = 3},
    {.name = "StartText391112", .kind = Label, .page = Summary, .at = {43, 20, 134, 18},
     .caption = "Files to merge", .assign = &AssignControl<&W::StartText391112>},
    {.name = "mergeFilesLabel", .kind = Label, .page = Summary, .at = {189, 20, 361, 18},
     .caption = "FIles to merge :", .assign = &AssignControl<&W::mergeFilesLabel>},
    {.name = "StartText391113", .kind = Label, .page = Summary, .at = {44, 51, 133, 18},
     .caption = "Video Codec", .assign = &AssignControl<&W::StartText391113>},
    {.name = "mergeVideoCodecLabel", .kind = Label, .page = Summary, .at = {189, 51, 373, 18},
     .caption = "Resolution :", .assign = &AssignControl<&W::mergeVideoCodecLabel>},
    {.name = "StartText3911", .kind = Label, .page = Summary, .at = {43, 82, 134, 18},
     .caption = "Resolution", .assign = &AssignControl<&W::StartText3911>},
    {.name = "mergerresolutionLabel", .kind = Label, .page = Summary, .at = {189, 82, 365, 18},
     .caption = "Resolution :", .assign = &AssignControl<&W::mergerresolutionLabel>},
    {.name = "StartText39111", .kind = Label, .page = Summary, .at = {43, 113, 133, 18}, .caption = "FPS",
     .assign = &AssignControl<&W::StartText39111>},
    {.name = "mergeFPSLabel", .kind = Label, .page = Summary, .at = {189, 113, 371, 18},
     .caption = "Resolution :", .assign = &AssignControl<&W::mergeFPSLabel>},
    {.name = "StartText3911131", .kind = Label, .page = Summary, .at = {43, 144, 133, 18},
     .caption = "Audio Codec", .assign = &AssignControl<&W::StartText3911131>},
    {.name = "mergeAudioCodecLabel", .kind = Label, .page = Summary, .at = {189, 143, 370, 18},
     .caption = "Resolution :", .assign = &AssignControl<&W::mergeAudioCodecLabel>},
    {.name = "HUDButtonStartMakeISO11", .kind = Button, .page = Summary, .at = {354, 194, 100, 26},
     .caption = "Cancel", .assign = &AssignControl<&W::HUDButtonStartMakeISO11>},
    {.name = "HUDButtonStartMakeISO112", .kind = Button, .page = Summary, .at = {461, 194, 100, 26},
     .caption = "Next", .assign = &AssignControl<&W::HUDButtonStartMakeISO112>},

    {.name = "StartText391111", .kind = Label, .page = Options, .at = {20, 30, 95, 18},
     .caption = "Merge Mode", .assign = &AssignControl<&W::StartText391111>},
    {.name = "MergeModeOptions", .kind = Popup, .page = Options, .at = {127, 30, 289, 20},
     .caption = "No re-encode (Concat passthru)\nRe-encode (Complex Filter)",
     .assign = &AssignControl<&W::MergeModeOptions>},
    {.name = D::MergingSameFormatAsSource, .kind = Check, .page = Options, .at = {127, 66, 289, 20},
     .caption = "Same Format as Source", .assign = &AssignControl<&W::MergingSameFormatAsSource>},
    {.name = "HUDButtonStartMakeISO1111", .kind = Button, .page = Options, .at = {127, 95, 153, 26},
     .caption = "Choose Format", .assign = &AssignControl<&W::HUDButtonStartMakeISO1111>},
    {.name = "MergingCopySubtitles", .kind = Check, .page = Options, .at = {127, 131, 251, 20},
     .caption = "Merge Subtitles", .assign = &AssignControl<&W::MergingCopySubtitles>},
    {.name = "MergingCopyAllStreams", .kind = Check, .page = Options, .at = {127, 159, 251, 20},
     .caption = "Include All Streams", .assign = &AssignControl<&W::MergingCopyAllStreams>},
    {.name = "HUDButtonStartMakeISO1112", .kind = Button, .page = Options, .at = {354, 194, 100, 26},
     .caption = "Cancel", .assign = &AssignControl<&W::HUDButtonStartMakeISO1112>},
    {.name = "HUDButtonStartMakeISO", .kind = Button, .page = Options, .at = {461, 194, 100, 26},
     .caption = "Start", .assign = &AssignControl<&W::HUDButtonStartMakeISO>},

    {.name = "LabelTimeElapsed", .kind = Label, .page = Progress, .at = {11, 109, 75, 20}, .caption = "",
     .assign = &AssignControl<&W::LabelTimeElapsed>},
    {.name = "MergeProgressBar", .kind = Custom, .page = Progress, .at = {104, 109, 366, 20},
     .make = &MakeControl<QProgressBar>, .assign = &AssignControl<&W::MergeProgressBar>},
    {.name = "LabelTimeLeft", .kind = Label, .page = Progress, .at = {482, 109, 80, 20}, .caption = "",
     .assign = &AssignControl<&W::LabelTimeLeft>},
    {.name = "LabelFileSize", .kind = Label, .page = Progress, .at = {104, 136, 366, 20}, .caption = "",
     .assign = &AssignControl<&W::LabelFileSize>},
    {.name = "HUDButtonStartMakeISO1", .kind = Button, .page = Progress, .at = {461, 194, 100, 26},
     .caption = "Stop", .assign = &AssignControl<&W::HUDButtonStartMakeISO1>},
};

// Holds the single window without owning it; the QPointer becomes null if the window is destroyed,
// and the next WindowMergeInstance call then makes a new one.
QPointer<WindowMerge> &TheWindow()
{
    static QPointer<WindowMerge> window;
    return window;
}

} // namespace

// The parent argument is unnamed and is not passed on to the base class.
WindowMerge::WindowMerge(QWidget *)
    : BatchToolWindow(ToolDialog::Merge, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint, 250)
{
    setWindowTitle(QStringLiteral("Merge"));
    setFixedSize(kWidth, kHeight);
    // Blocks the application's other windows while this one is shown, so the user cannot change
    // the batch there in the meantime.
    setWindowModality(Qt::ApplicationModal);
    UseAppearanceBackground();
    auto *layout = new DesignLayout(this, QSize(kWidth, kHeight));
    m_controls = std::make_unique<ControlTable<>>(this, layout, this);
    m_controls->Create(kControls);
    for (QLabel *label : {StartText391112, StartText391113, StartText3911, StartText39111, StartText3911131,
                          StartText391111})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Set before the change handlers are bound, so ticking the box here does not touch the
    // container settings; OpenForBatch applies them when there is a batch to work on.
    MergingSameFormatAsSource->setChecked(true);
    MergingCopySubtitles->setChecked(true);
    // The handler that ties this button to the box has not run yet, so its first state is set by
    // hand to match the tick above.
    HUDButtonStartMakeISO1111->setEnabled(false);
    // Has to follow Create, because the members passed here are null before it.
    SetUpTool({.pages = PagePanel1,
               .files = mergeFilesLabel,
               .videoCodec = mergeVideoCodecLabel,
               .resolution = mergerresolutionLabel,
               .fps = mergeFPSLabel,
               .audioCodec = mergeAudioCodecLabel,
               .bar = MergeProgressBar,
               .elapsed = LabelTimeElapsed,
               .left = LabelTimeLeft,
               .size = LabelFileSize,
               .next = HUDButtonStartMakeISO112,
               .start = HUDButtonStartMakeISO,
               .stop = HUDButtonStartMakeISO1});

    m_controls->OnChange(D::MergingSameFormatAsSource, &W::MergingSameFormatAsSource_Action);
    m_controls->BindChanges(this);
    connect(HUDButtonStartMakeISO112, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO112_Action);
    connect(HUDButtonStartMakeISO11, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO11_Action);
    // The Cancel buttons of the summary and the options share one handler; the progress page has
    // Stop instead.
    connect(HUDButtonStartMakeISO1112, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO11_Action);
    connect(HUDButtonStartMakeISO1111, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO1111_Action);
    connect(HUDButtonStartMakeISO, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO_Action);
    connect(HUDButtonStartMakeISO1, &QPushButton::clicked, this, &W::StopJob);
}

WindowMerge::~WindowMerge() = default;

// The container settings are applied before the summary is made, and the summary's result then
// picks the merge mode. That choice is made anew at each opening and replaces one the user made
// earlier, while the check boxes keep their last state.
void WindowMerge::OpenForBatch()
{
    PagePanel1->setCurrentIndex(0);
    checkContainerSettings(MergingSameFormatAsSource->isChecked());
    MergeModeOptions->setCurrentIndex(MergeModeRowFor(ShowBatchSummary()));
    UpdateButtons();
}

// Leaves outputFile unset; the start handler fills it in once the user has chosen a file.
MergeRequest WindowMerge::Request() const
{
    MergeRequest request;
    request.copySubtitles = MergingCopySubtitles->isChecked();
    request.copyAllStreams = MergingCopyAllStreams->isChecked();
    return request;
}

void WindowMerge::HUDButtonStartMakeISO112_Action()
{
    // With an empty batch the summary page stays.
    if (BatchItems.isEmpty())
        return;
    PagePanel1->setCurrentIndex(1);
}

void WindowMerge::HUDButtonStartMakeISO11_Action()
{
    LeaveWithoutJob();
}

void WindowMerge::MergingSameFormatAsSource_Action()
{
    const bool ticked = MergingSameFormatAsSource->isChecked();
    // A format can be chosen by hand only while the box is not ticked. This is kept in step even
    // when the change comes from loading the controls.
    HUDButtonStartMakeISO1111->setEnabled(!ticked);
    // A tick set while the controls are being loaded is not the user's choice, so it must not
    // alter the container settings.
    if (LoadingControls)
        return;
    checkContainerSettings(ticked);
}

void WindowMerge::HUDButtonStartMakeISO1111_Action()
{
    if (BatchItems.isEmpty())
        return;
    // The merge starts from item 0, so that item is made the current one before the preset menu is
    // asked for.
    CurrentBatchIndex = 0;
    // The window does not open the menu itself; it announces the wish with a screen position 6
    // pixels below the button's top left corner.
    Notifier().NotifyPresetMenuWanted(HUDButtonStartMakeISO1111->mapToGlobal(QPoint(0, 6)));
}

void WindowMerge::HUDButtonStartMakeISO_Action()
{
    // The shared pointer keeps the first item alive while the user is being asked for the output
    // file. Nothing happens without a first item or while a job is already there.
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first || JobItem())
        return;
    // With the preference on, a first item at /videos/a.mp4 suggests /videos; with it off, the
    // common output folder is suggested. This is only the starting point of the question.
    const QString folder = Prefs().PrefOutputFolderSameAsSource ? QFileInfo(first->sourcePath).absolutePath()
                                                                : OutputFolder;
    const QString output =
        AskOutput(QStringLiteral("Merging"),
                  QDir(folder).filePath(SuggestedToolFileName(first->sourcePath, QStringLiteral("-merged"))),
                  MergeOutputSuffix(),
                  QStringLiteral("The merged file cannot replace one of the files it is made of."));
    if (output.isEmpty())
        return; // the options page stays
    // The boxes are read after the file question has been answered, and the output path is added
    // to the same request.
    MergeRequest request = Request();
    request.outputFile = output;
    const bool concat = MergeModeOptions->currentIndex() == 0;
    // The lambda refers to the local request and mode by reference, so it may run only while this
    // method has not returned. A StartJob that kept it for later would need copies instead.
    StartJob([&] { return concat ? StartConcatMerge(0, request) : StartComplexFilterMerge(0, request); });
}

// Creates the window at the first call, without a parent, and returns the same one from then on as
// long as it exists.
WindowMerge &WindowMergeInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowMerge;
    return *TheWindow();
}

// Never creates the window, so callers must be ready for null.
WindowMerge *ExistingWindowMerge()
{
    return TheWindow();
}
