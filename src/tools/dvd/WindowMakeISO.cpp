/*
 * Builds the DVD image tool from a table of controls and leads the user from the batch check
 * through the options to a started job. OpenForBatch fills the summary and settles the video
 * standard, Next lets a batch through only when the scan raises no refusal, and Start packs the
 * chosen rows into one request for item 0. The page panel's index is the state these handlers
 * share, while the base class takes over the progress controls and the job. The controls must be
 * created before anything else in the constructor touches them.
 */
#include "tools/dvd/WindowMakeISO.h"

#include "engine/BatchCompatibility.h"
#include "engine/DvdToolRules.h"
#include "engine/JobStarters.h"
#include "engine/ToolSession.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/LoadingControlsGuard.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "tools/dvd/DvdControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using W = WindowMakeISO;
using D = DvdControl;
using Row = ControlRow<>;
constexpr auto Label = ControlKind::Label;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Custom = ControlKind::Custom;

// Pages of the rows: 0 the window, then the panel's check, options and progress pages.
constexpr int CheckPage = 1;
// These numbers are one higher than the panel's own index, because 0 here means the window itself.
// A row with page 2 therefore appears after setCurrentIndex(1), not setCurrentIndex(2).
constexpr int Options = 2;
constexpr int Progress = 3;

// The size is used for the fixed window, the design layout and the panel's rectangle, so the three
// stay equal when it changes.
constexpr int kWidth = 582;
constexpr int kHeight = 234;

// In the order of the window's controls.
const Row kControls[] = {
    {.name = "PagePanel1", .kind = ControlKind::PagePanel, .at = {0, 0, kWidth, kHeight},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&W::PagePanel1>, .pages = 3},
    {.name = "mergeFPSLabel", .kind = Label, .page = CheckPage, .at = {189, 113, 371, 18},
     .caption = "Resolution :", .assign = &AssignControl<&W::mergeFPSLabel>},
    {.name = "StartText39111", .kind = Label, .page = CheckPage, .at = {43, 113, 134, 18}, .caption = "FPS",
     .assign = &AssignControl<&W::StartText39111>},
    {.name = "HUDButtonStartMakeISO112", .kind = Button, .page = CheckPage, .at = {461, 192, 100, 26},
     .caption = "Next", .assign = &AssignControl<&W::HUDButtonStartMakeISO112>},
    {.name = "HUDButtonStartMakeISO11", .kind = Button, .page = CheckPage, .at = {354, 192, 100, 26},
     .caption = "Cancel", .assign = &AssignControl<&W::HUDButtonStartMakeISO11>},
    {.name = "HUDButtonStartMakeISO1112", .kind = Button, .page = Options, .at = {354, 192, 100, 26},
     .caption = "Cancel", .assign = &AssignControl<&W::HUDButtonStartMakeISO1112>},
    {.name = "LabelFileSize", .kind = Label, .page = Progress, .at = {104, 136, 366, 20}, .caption = "",
     .assign = &AssignControl<&W::LabelFileSize>},
    {.name = "LabelTimeLeft", .kind = Label, .page = Progress, .at = {482, 109, 80, 20}, .caption = "",
     .assign = &AssignControl<&W::LabelTimeLeft>},
    {.name = "LabelTimeElapsed", .kind = Label, .page = Progress, .at = {11, 109, 80, 20}, .caption = "",
     .assign = &AssignControl<&W::LabelTimeElapsed>},
    {.name = "MakeIsoProgressBar", .kind = Custom, .page = Progress, .at = {104, 109, 366, 20},
     .make = &MakeControl<QProgressBar>, .assign = &AssignControl<&W::MakeIsoProgressBar>},
    {.name = "StartText391112", .kind = Label, .page = CheckPage, .at = {43, 20, 134, 18},
     .caption = "Files to add", .assign = &AssignControl<&W::StartText391112>},
    {.name = "mergeFilesLabel", .kind = Label, .page = CheckPage, .at = {189, 20, 361, 18},
     .caption = "Files to merge :", .assign = &AssignControl<&W::mergeFilesLabel>},
    {.name = "mergeVideoCodecLabel", .kind = Label, .page = CheckPage, .at = {189, 51, 371, 18},
     .caption = "Resolution :", .assign = &AssignControl<&W::mergeVideoCodecLabel>},
    {.name = "mergeAudioCodecLabel", .kind = Label, .page = CheckPage, .at = {189, 144, 371, 18},
     .caption = "Resolution :", .assign = &AssignControl<&W::mergeAudioCodecLabel>},
    {.name = "StartText391113", .kind = Label, .page = CheckPage, .at = {43, 51, 134, 18},
     .caption = "Video Codec", .assign = &AssignControl<&W::StartText391113>},
    {.name = "StartText3911131", .kind = Label, .page = CheckPage, .at = {43, 144, 134, 18},
     .caption = "Audio Codec", .assign = &AssignControl<&W::StartText3911131>},
    {.name = "StartText3911", .kind = Label, .page = CheckPage, .at = {43, 82, 134, 18},
     .caption = "Resolution", .assign = &AssignControl<&W::StartText3911>},
    {.name = "mergerresolutionLabel", .kind = Label, .page = CheckPage, .at = {189, 82, 371, 18},
     .caption = "Resolution :", .assign = &AssignControl<&W::mergerresolutionLabel>},
    {.name = "StartText391", .kind = Label, .page = Options, .at = {20, 72, 130, 20},
     .caption = "Create Chapters", .assign = &AssignControl<&W::StartText391>},
    {.name = "StartText391114", .kind = Label, .page = Options, .at = {20, 44, 130, 20},
     .caption = "Aspect Ratio", .assign = &AssignControl<&W::StartText391114>},
    {.name = "VideoDVDWriting", .kind = Check, .page = Options, .at = {162, 156, 300, 20},
     .caption = "Burn .iso file to DVD", .assign = &AssignControl<&W::VideoDVDWriting>},
    {.name = "VideoDVDSARForce", .kind = Popup, .page = Options, .at = {162, 44, 250, 22},
     .caption = "16:9\n4:3\nFull Resolution\nPanavision 2.35:1",
     .assign = &AssignControl<&W::VideoDVDSARForce>},
    {.name = "VideoDVDRemoveVOBfiles", .kind = Check, .page = Options, .at = {162, 132, 380, 20},
     .caption = "Remove VOB files after creating .iso file.",
     .assign = &AssignControl<&W::VideoDVDRemoveVOBfiles>},
    {.name = "VideoDVDChapters", .kind = Popup, .page = Options, .at = {162, 72, 250, 22},
     .caption = "None\nEvery 5 minutes\nEvery 10 minutes\nEvery File",
     .assign = &AssignControl<&W::VideoDVDChapters>},
    {.name = D::VideoDVDPALNTSC, .kind = Popup, .page = Options, .at = {162, 16, 250, 22},
     .caption = "25fps PAL\n23.97fps NTSC\n29.97fps NTSC", .assign = &AssignControl<&W::VideoDVDPALNTSC>},
    {.name = "StartText3911141", .kind = Label, .page = Options, .at = {20, 16, 130, 20}, .caption = "Format",
     .assign = &AssignControl<&W::StartText3911141>},
    {.name = "HUDButtonStartMakeISO1", .kind = Button, .page = Progress, .at = {461, 192, 100, 26},
     .caption = "Stop", .assign = &AssignControl<&W::HUDButtonStartMakeISO1>},
    {.name = "HUDButtonStartMakeISO", .kind = Button, .page = Options, .at = {461, 192, 100, 26},
     .caption = "Start", .assign = &AssignControl<&W::HUDButtonStartMakeISO>},
    {.name = "VideoDVDBorders", .kind = Popup, .page = Options, .at = {162, 100, 250, 22},
     .caption = "None\nAuto Padding\nAuto Cropping", .assign = &AssignControl<&W::VideoDVDBorders>},
    {.name = "StartText39112", .kind = Label, .page = Options, .at = {20, 100, 130, 20}, .caption = "Borders",
     .assign = &AssignControl<&W::StartText39112>},
};

// The guarded pointer turns null when the window is deleted, which lets the accessors below tell a
// living window from one that has gone.
QPointer<WindowMakeISO> &TheWindow()
{
    static QPointer<WindowMakeISO> window;
    return window;
}

} // namespace

WindowMakeISO::WindowMakeISO(QWidget *)
    : BatchToolWindow(ToolDialog::MakeISO, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint, 500)
{
    setWindowTitle(QStringLiteral("Create DVD ISO"));
    setFixedSize(kWidth, kHeight);
    UseAppearanceBackground();
    auto *layout = new DesignLayout(this, QSize(kWidth, kHeight));
    m_controls = std::make_unique<ControlTable<>>(this, layout, this);
    // The control members are null until the table's assign entries fill them here. The alignment,
    // starting values, SetUpTool and connections below all use those pointers, so this has to come
    // first.
    m_controls->Create(kControls);
    for (QLabel *label : {StartText39111, StartText391112, StartText391113, StartText3911131, StartText3911,
                          StartText391, StartText391114, StartText3911141, StartText39112})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        // The starting rows are set within the guard's scope and before the change handler is
        // bound, so they are not taken for a choice of the user and do not touch a batch item.
        const LoadingControlsGuard loading;
        VideoDVDPALNTSC->setCurrentIndex(0);
        VideoDVDSARForce->setCurrentIndex(0);
        VideoDVDChapters->setCurrentIndex(0);
        // Row 1 is "Auto Padding", the same default that BorderRows carries.
        VideoDVDBorders->setCurrentIndex(1);
        VideoDVDRemoveVOBfiles->setChecked(true);
        VideoDVDWriting->setChecked(false);
    }
    // Hands the base class the controls it works with: the summary labels, the progress displays
    // and the three buttons. A control that is replaced in the table must still be passed here
    // under the same role.
    SetUpTool({.pages = PagePanel1,
               .files = mergeFilesLabel,
               .videoCodec = mergeVideoCodecLabel,
               .resolution = mergerresolutionLabel,
               .fps = mergeFPSLabel,
               .audioCodec = mergeAudioCodecLabel,
               .bar = MakeIsoProgressBar,
               .elapsed = LabelTimeElapsed,
               .left = LabelTimeLeft,
               .size = LabelFileSize,
               .next = HUDButtonStartMakeISO112,
               .start = HUDButtonStartMakeISO,
               .stop = HUDButtonStartMakeISO1});

    m_controls->OnChange(D::VideoDVDPALNTSC, &W::VideoDVDPALNTSC_Change);
    // Binding comes after the starting values, so from here on a change of the standard's row
    // reaches VideoDVDPALNTSC_Change.
    m_controls->BindChanges(this);
    connect(HUDButtonStartMakeISO112, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO112_Action);
    connect(HUDButtonStartMakeISO11, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO11_Action);
    connect(HUDButtonStartMakeISO1112, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO1112_Action);
    // Stop goes straight to the base class, with no handler of its own in this window.
    connect(HUDButtonStartMakeISO1, &QPushButton::clicked, this, &W::StopJob);
    connect(HUDButtonStartMakeISO, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO_Action);
}

WindowMakeISO::~WindowMakeISO() = default;

// Puts the window in its opening state for the present batch. The summary has to be filled before
// the standard is chosen, because the frame rate is read back from the label's text. Call it while
// LoadingControls is false, or the change handler returns early and a changed row is not applied
// to the item.
WindowMakeISO::BorderRows WindowMakeISO::OpenForBatch()
{
    PagePanel1->setCurrentIndex(0);
    ShowBatchSummary();
    // The first item gets the standard shown, also when the row stays.
    const int row = DvdStandardRowForFps(mergeFPSLabel->text(), VideoDVDPALNTSC->currentIndex());
    // A combo box reports only a real change of row. If row 1 is shown and the rate asks for 2,
    // setCurrentIndex(2) applies the standard through the handler; if the rate asks for 1 as well,
    // no signal comes and the else branch applies it. Either way it is applied once.
    if (row != VideoDVDPALNTSC->currentIndex())
        VideoDVDPALNTSC->setCurrentIndex(row); // its change handler gives the item the standard
    else
        ApplyDVDStandard(row);
    // These controls sit on pages that are not in front yet; marking them visible now lets them
    // appear together with their page.
    for (QWidget *w : std::initializer_list<QWidget *>{HUDButtonStartMakeISO, MakeIsoProgressBar, LabelTimeElapsed,
                                                       LabelTimeLeft, LabelFileSize})
        w->setVisible(true);
    UpdateButtons();
    return {VideoDVDBorders->currentIndex(), VideoDVDSARForce->currentIndex()};
}

// Moves from the check page to the options page once the batch has passed the scan. Each early
// return leaves the panel where it is, so the user can still cancel or change the batch.
void WindowMakeISO::HUDButtonStartMakeISO112_Action()
{
    if (BatchItems.isEmpty())
        return;
    // Files that differ would fail late in the authoring, or give a broken disc.
    const DvdBatchRefusal refusal = DvdBatchRefusalFor(ScannenBatchfiles(BatchItems));
    // A refusal carries its own message and explanation. Nothing has been changed at this point,
    // neither the current item nor the page.
    if (!refusal.IsEmpty()) {
        ShowMessage(refusal.text, refusal.explanation);
        return;
    }
    // The job is carried by item 0, so that item is made the current one before its options are
    // shown. The notification is sent only when the index really moves, for example from 3 to 0.
    if (CurrentBatchIndex != 0) {
        CurrentBatchIndex = 0;
        Notifier().NotifyCurrentItemChanged();
    }
    RefreshBatchList();
    // Index 1 is the options page, which the table rows call page 2.
    PagePanel1->setCurrentIndex(1);
}

// This button is on the check page, so the panel already stands at index 0 and needs no turning
// back.
void WindowMakeISO::HUDButtonStartMakeISO11_Action()
{
    LeaveWithoutJob();
}

// Leaves in the same way as the check page's Cancel, but from index 1, so the panel is also
// returned to the check page.
void WindowMakeISO::HUDButtonStartMakeISO1112_Action()
{
    LeaveWithoutJob();
    PagePanel1->setCurrentIndex(0);
}

// Passes a new standard on to the batch item as soon as it is picked, without waiting for Start.
void WindowMakeISO::VideoDVDPALNTSC_Change()
{
    // Rows set by the program while controls are loading are not user choices, and a combo box
    // without a selection reports -1, which is no valid standard.
    if (LoadingControls || VideoDVDPALNTSC->currentIndex() < 0)
        return;
    ApplyDVDStandard(VideoDVDPALNTSC->currentIndex());
}

// Asks for the output file, gathers the options and starts the job. The request is a copy of the
// controls' state at this moment, so later clicks do not alter it.
void WindowMakeISO::HUDButtonStartMakeISO_Action()
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    // Without a first item there is nothing to carry the job, and a job item that is already set
    // means one is under way, so a second press of Start does nothing.
    if (!first || JobItem())
        return;
    // The suggested name is built from the first item's source path with "-DVD" added, and the
    // desktop is the suggested folder.
    const QString iso =
        AskOutput(QStringLiteral("Create DVD ISO File"),
                  QDir(DesktopFolder()).filePath(SuggestedToolFileName(first->sourcePath, QStringLiteral("-DVD"))),
                  QStringLiteral("iso"),
                  QStringLiteral("The DVD image cannot replace one of the files it is made of."));
    if (iso.isEmpty())
        return; // the options page stays
    MakeISORequest request;
    request.isoFile = iso;
    request.removeVOBFiles = VideoDVDRemoveVOBfiles->isChecked();
    // The rows go over as plain indexes, so the order of the captions in the table is part of the
    // contract with the starter. Standard row 2, aspect row 0 and chapters row 1 mean 29.97fps
    // NTSC, 16:9 and a chapter every 5 minutes. Reordering a caption list would change what is
    // authored.
    request.standardRow = VideoDVDPALNTSC->currentIndex();
    request.aspectRow = VideoDVDSARForce->currentIndex();
    request.chaptersRow = VideoDVDChapters->currentIndex();
    request.burnISO = VideoDVDWriting->isChecked();
    // The lambda holds the request by reference, so it may run only while this method is still
    // active. The 0 names the same first item that was checked above.
    StartJob([&] { return StartMakeISO(0, request); });
}

// Creates the window on first use, and again if the earlier one was deleted.
WindowMakeISO &WindowMakeISOInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowMakeISO;
    return *TheWindow();
}

// Answers null when there is no window, so a caller can look for it without creating one.
WindowMakeISO *ExistingWindowMakeISO()
{
    return TheWindow();
}
