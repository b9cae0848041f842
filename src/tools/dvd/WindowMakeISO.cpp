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
constexpr int Options = 2;
constexpr int Progress = 3;

constexpr int kWidth = 582;
constexpr int kHeight = 234;

// In the order of the window's controls.
const Row kControls[] = {
    {"PagePanel1", ControlKind::PagePanel, 0, 0, 0, kWidth, kHeight, true, true, true, true, nullptr, nullptr, {},
     nullptr, &AssignControl<&W::PagePanel1>, 3},
    {"mergeFPSLabel", Label, CheckPage, 189, 113, 371, 18, true, true, false, false, "Resolution :", nullptr, {},
     nullptr, &AssignControl<&W::mergeFPSLabel>},
    {"StartText39111", Label, CheckPage, 43, 113, 134, 18, true, true, false, false, "FPS", nullptr, {}, nullptr,
     &AssignControl<&W::StartText39111>},
    {"HUDButtonStartMakeISO112", Button, CheckPage, 461, 192, 100, 26, true, true, false, false, "Next", nullptr, {},
     nullptr, &AssignControl<&W::HUDButtonStartMakeISO112>},
    {"HUDButtonStartMakeISO11", Button, CheckPage, 354, 192, 100, 26, true, true, false, false, "Cancel", nullptr,
     {}, nullptr, &AssignControl<&W::HUDButtonStartMakeISO11>},
    {"HUDButtonStartMakeISO1112", Button, Options, 354, 192, 100, 26, true, true, false, false, "Cancel", nullptr,
     {}, nullptr, &AssignControl<&W::HUDButtonStartMakeISO1112>},
    {"LabelFileSize", Label, Progress, 104, 136, 366, 20, true, true, false, false, "", nullptr, {}, nullptr,
     &AssignControl<&W::LabelFileSize>},
    {"LabelTimeLeft", Label, Progress, 482, 109, 80, 20, true, true, false, false, "", nullptr, {}, nullptr,
     &AssignControl<&W::LabelTimeLeft>},
    {"LabelTimeElapsed", Label, Progress, 11, 109, 80, 20, true, true, false, false, "", nullptr, {}, nullptr,
     &AssignControl<&W::LabelTimeElapsed>},
    {"MakeIsoProgressBar", Custom, Progress, 104, 109, 366, 20, true, true, false, false, nullptr, nullptr, {},
     &MakeControl<QProgressBar>, &AssignControl<&W::MakeIsoProgressBar>},
    {"StartText391112", Label, CheckPage, 43, 20, 134, 18, true, true, false, false, "Files to add", nullptr, {},
     nullptr, &AssignControl<&W::StartText391112>},
    {"mergeFilesLabel", Label, CheckPage, 189, 20, 361, 18, true, true, false, false, "Files to merge :", nullptr, {},
     nullptr, &AssignControl<&W::mergeFilesLabel>},
    {"mergeVideoCodecLabel", Label, CheckPage, 189, 51, 371, 18, true, true, false, false, "Resolution :", nullptr,
     {}, nullptr, &AssignControl<&W::mergeVideoCodecLabel>},
    {"mergeAudioCodecLabel", Label, CheckPage, 189, 144, 371, 18, true, true, false, false, "Resolution :", nullptr,
     {}, nullptr, &AssignControl<&W::mergeAudioCodecLabel>},
    {"StartText391113", Label, CheckPage, 43, 51, 134, 18, true, true, false, false, "Video Codec", nullptr, {},
     nullptr, &AssignControl<&W::StartText391113>},
    {"StartText3911131", Label, CheckPage, 43, 144, 134, 18, true, true, false, false, "Audio Codec", nullptr, {},
     nullptr, &AssignControl<&W::StartText3911131>},
    {"StartText3911", Label, CheckPage, 43, 82, 134, 18, true, true, false, false, "Resolution", nullptr, {}, nullptr,
     &AssignControl<&W::StartText3911>},
    {"mergerresolutionLabel", Label, CheckPage, 189, 82, 371, 18, true, true, false, false, "Resolution :", nullptr,
     {}, nullptr, &AssignControl<&W::mergerresolutionLabel>},
    {"StartText391", Label, Options, 20, 72, 130, 20, true, true, false, false, "Create Chapters", nullptr, {},
     nullptr, &AssignControl<&W::StartText391>},
    {"StartText391114", Label, Options, 20, 44, 130, 20, true, true, false, false, "Aspect Ratio", nullptr, {},
     nullptr, &AssignControl<&W::StartText391114>},
    {"VideoDVDWriting", Check, Options, 162, 156, 300, 20, true, true, false, false, "Burn .iso file to DVD",
     nullptr, {}, nullptr, &AssignControl<&W::VideoDVDWriting>},
    {"VideoDVDSARForce", Popup, Options, 162, 44, 250, 22, true, true, false, false,
     "16:9\n4:3\nFull Resolution\nPanavision 2.35:1", nullptr, {}, nullptr, &AssignControl<&W::VideoDVDSARForce>},
    {"VideoDVDRemoveVOBfiles", Check, Options, 162, 132, 380, 20, true, true, false, false,
     "Remove VOB files after creating .iso file.", nullptr, {}, nullptr,
     &AssignControl<&W::VideoDVDRemoveVOBfiles>},
    {"VideoDVDChapters", Popup, Options, 162, 72, 250, 22, true, true, false, false,
     "None\nEvery 5 minutes\nEvery 10 minutes\nEvery File", nullptr, {}, nullptr,
     &AssignControl<&W::VideoDVDChapters>},
    {D::VideoDVDPALNTSC, Popup, Options, 162, 16, 250, 22, true, true, false, false,
     "25fps PAL\n23.97fps NTSC\n29.97fps NTSC", nullptr, {}, nullptr, &AssignControl<&W::VideoDVDPALNTSC>},
    {"StartText3911141", Label, Options, 20, 16, 130, 20, true, true, false, false, "Format", nullptr, {}, nullptr,
     &AssignControl<&W::StartText3911141>},
    {"HUDButtonStartMakeISO1", Button, Progress, 461, 192, 100, 26, true, true, false, false, "Stop", nullptr, {},
     nullptr, &AssignControl<&W::HUDButtonStartMakeISO1>},
    {"HUDButtonStartMakeISO", Button, Options, 461, 192, 100, 26, true, true, false, false, "Start", nullptr, {},
     nullptr, &AssignControl<&W::HUDButtonStartMakeISO>},
    {"VideoDVDBorders", Popup, Options, 162, 100, 250, 22, true, true, false, false,
     "None\nAuto Padding\nAuto Cropping", nullptr, {}, nullptr, &AssignControl<&W::VideoDVDBorders>},
    {"StartText39112", Label, Options, 20, 100, 130, 20, true, true, false, false, "Borders", nullptr, {}, nullptr,
     &AssignControl<&W::StartText39112>},
};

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
    m_controls->Create(kControls);
    for (QLabel *label : {StartText39111, StartText391112, StartText391113, StartText3911131, StartText3911,
                          StartText391, StartText391114, StartText3911141, StartText39112})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        const LoadingControlsGuard loading;
        VideoDVDPALNTSC->setCurrentIndex(0);
        VideoDVDSARForce->setCurrentIndex(0);
        VideoDVDChapters->setCurrentIndex(0);
        VideoDVDBorders->setCurrentIndex(1);
        VideoDVDRemoveVOBfiles->setChecked(true);
        VideoDVDWriting->setChecked(false);
    }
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
    m_controls->BindChanges(this);
    connect(HUDButtonStartMakeISO112, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO112_Action);
    connect(HUDButtonStartMakeISO11, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO11_Action);
    connect(HUDButtonStartMakeISO1112, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO1112_Action);
    connect(HUDButtonStartMakeISO1, &QPushButton::clicked, this, &W::StopJob);
    connect(HUDButtonStartMakeISO, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO_Action);
}

WindowMakeISO::~WindowMakeISO() = default;

WindowMakeISO::BorderRows WindowMakeISO::OpenForBatch()
{
    PagePanel1->setCurrentIndex(0);
    ShowBatchSummary();
    // The first item gets the standard shown, also when the row stays.
    const int row = DvdStandardRowForFps(mergeFPSLabel->text(), VideoDVDPALNTSC->currentIndex());
    if (row != VideoDVDPALNTSC->currentIndex())
        VideoDVDPALNTSC->setCurrentIndex(row); // its change handler gives the item the standard
    else
        ApplyDVDStandard(row);
    for (QWidget *w : std::initializer_list<QWidget *>{HUDButtonStartMakeISO, MakeIsoProgressBar, LabelTimeElapsed,
                                                       LabelTimeLeft, LabelFileSize})
        w->setVisible(true);
    UpdateButtons();
    return {VideoDVDBorders->currentIndex(), VideoDVDSARForce->currentIndex()};
}

void WindowMakeISO::HUDButtonStartMakeISO112_Action()
{
    if (BatchItems.isEmpty())
        return;
    // Files that differ would fail late in the authoring, or give a broken disc.
    const DvdBatchRefusal refusal = DvdBatchRefusalFor(ScannenBatchfiles(BatchItems));
    if (!refusal.IsEmpty()) {
        ShowMessage(refusal.text, refusal.explanation);
        return;
    }
    if (CurrentBatchIndex != 0) {
        CurrentBatchIndex = 0;
        Notifier().NotifyCurrentItemChanged();
    }
    RefreshBatchList();
    PagePanel1->setCurrentIndex(1);
}

void WindowMakeISO::HUDButtonStartMakeISO11_Action()
{
    LeaveWithoutJob();
}

void WindowMakeISO::HUDButtonStartMakeISO1112_Action()
{
    LeaveWithoutJob();
    PagePanel1->setCurrentIndex(0);
}

void WindowMakeISO::VideoDVDPALNTSC_Change()
{
    if (LoadingControls || VideoDVDPALNTSC->currentIndex() < 0)
        return;
    ApplyDVDStandard(VideoDVDPALNTSC->currentIndex());
}

void WindowMakeISO::HUDButtonStartMakeISO_Action()
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first || JobItem())
        return;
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
    request.standardRow = VideoDVDPALNTSC->currentIndex();
    request.aspectRow = VideoDVDSARForce->currentIndex();
    request.chaptersRow = VideoDVDChapters->currentIndex();
    request.burnISO = VideoDVDWriting->isChecked();
    StartJob([&] { return StartMakeISO(0, request); });
}

WindowMakeISO &WindowMakeISOInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowMakeISO;
    return *TheWindow();
}

WindowMakeISO *ExistingWindowMakeISO()
{
    return TheWindow();
}
