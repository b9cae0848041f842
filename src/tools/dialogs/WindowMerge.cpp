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
constexpr int Options = 2;
constexpr int Progress = 3;

constexpr int kWidth = 582;
constexpr int kHeight = 236;

const Row kControls[] = {
    {"PagePanel1", ControlKind::PagePanel, 0, 0, 0, kWidth, kHeight, true, true, true, true, nullptr, nullptr, {},
     nullptr, &AssignControl<&W::PagePanel1>, 3},
    {"StartText391112", Label, Summary, 43, 20, 134, 18, true, true, false, false, "Files to merge", nullptr, {},
     nullptr, &AssignControl<&W::StartText391112>},
    {"mergeFilesLabel", Label, Summary, 189, 20, 361, 18, true, true, false, false, "FIles to merge :", nullptr, {},
     nullptr, &AssignControl<&W::mergeFilesLabel>},
    {"StartText391113", Label, Summary, 44, 51, 133, 18, true, true, false, false, "Video Codec", nullptr, {},
     nullptr, &AssignControl<&W::StartText391113>},
    {"mergeVideoCodecLabel", Label, Summary, 189, 51, 373, 18, true, true, false, false, "Resolution :", nullptr, {},
     nullptr, &AssignControl<&W::mergeVideoCodecLabel>},
    {"StartText3911", Label, Summary, 43, 82, 134, 18, true, true, false, false, "Resolution", nullptr, {}, nullptr,
     &AssignControl<&W::StartText3911>},
    {"mergerresolutionLabel", Label, Summary, 189, 82, 365, 18, true, true, false, false, "Resolution :", nullptr,
     {}, nullptr, &AssignControl<&W::mergerresolutionLabel>},
    {"StartText39111", Label, Summary, 43, 113, 133, 18, true, true, false, false, "FPS", nullptr, {}, nullptr,
     &AssignControl<&W::StartText39111>},
    {"mergeFPSLabel", Label, Summary, 189, 113, 371, 18, true, true, false, false, "Resolution :", nullptr, {},
     nullptr, &AssignControl<&W::mergeFPSLabel>},
    {"StartText3911131", Label, Summary, 43, 144, 133, 18, true, true, false, false, "Audio Codec", nullptr, {},
     nullptr, &AssignControl<&W::StartText3911131>},
    {"mergeAudioCodecLabel", Label, Summary, 189, 143, 370, 18, true, true, false, false, "Resolution :", nullptr,
     {}, nullptr, &AssignControl<&W::mergeAudioCodecLabel>},
    {"HUDButtonStartMakeISO11", Button, Summary, 354, 194, 100, 26, true, true, false, false, "Cancel", nullptr, {},
     nullptr, &AssignControl<&W::HUDButtonStartMakeISO11>},
    {"HUDButtonStartMakeISO112", Button, Summary, 461, 194, 100, 26, true, true, false, false, "Next", nullptr, {},
     nullptr, &AssignControl<&W::HUDButtonStartMakeISO112>},

    {"StartText391111", Label, Options, 20, 30, 95, 18, true, true, false, false, "Merge Mode", nullptr, {}, nullptr,
     &AssignControl<&W::StartText391111>},
    {"MergeModeOptions", Popup, Options, 127, 30, 289, 20, true, true, false, false,
     "No re-encode (Concat passthru)\nRe-encode (Complex Filter)", nullptr, {}, nullptr,
     &AssignControl<&W::MergeModeOptions>},
    {D::MergingSameFormatAsSource, Check, Options, 127, 66, 289, 20, true, true, false, false,
     "Same Format as Source", nullptr, {}, nullptr, &AssignControl<&W::MergingSameFormatAsSource>},
    {"HUDButtonStartMakeISO1111", Button, Options, 127, 95, 153, 26, true, true, false, false, "Choose Format",
     nullptr, {}, nullptr, &AssignControl<&W::HUDButtonStartMakeISO1111>},
    {"MergingCopySubtitles", Check, Options, 127, 131, 251, 20, true, true, false, false, "Merge Subtitles", nullptr,
     {}, nullptr, &AssignControl<&W::MergingCopySubtitles>},
    {"MergingCopyAllStreams", Check, Options, 127, 159, 251, 20, true, true, false, false, "Include All Streams",
     nullptr, {}, nullptr, &AssignControl<&W::MergingCopyAllStreams>},
    {"HUDButtonStartMakeISO1112", Button, Options, 354, 194, 100, 26, true, true, false, false, "Cancel", nullptr, {},
     nullptr, &AssignControl<&W::HUDButtonStartMakeISO1112>},
    {"HUDButtonStartMakeISO", Button, Options, 461, 194, 100, 26, true, true, false, false, "Start", nullptr, {},
     nullptr, &AssignControl<&W::HUDButtonStartMakeISO>},

    {"LabelTimeElapsed", Label, Progress, 11, 109, 75, 20, true, true, false, false, "", nullptr, {}, nullptr,
     &AssignControl<&W::LabelTimeElapsed>},
    {"MergeProgressBar", Custom, Progress, 104, 109, 366, 20, true, true, false, false, nullptr, nullptr, {},
     &MakeControl<QProgressBar>, &AssignControl<&W::MergeProgressBar>},
    {"LabelTimeLeft", Label, Progress, 482, 109, 80, 20, true, true, false, false, "", nullptr, {}, nullptr,
     &AssignControl<&W::LabelTimeLeft>},
    {"LabelFileSize", Label, Progress, 104, 136, 366, 20, true, true, false, false, "", nullptr, {}, nullptr,
     &AssignControl<&W::LabelFileSize>},
    {"HUDButtonStartMakeISO1", Button, Progress, 461, 194, 100, 26, true, true, false, false, "Stop", nullptr, {},
     nullptr, &AssignControl<&W::HUDButtonStartMakeISO1>},
};

QPointer<WindowMerge> &TheWindow()
{
    static QPointer<WindowMerge> window;
    return window;
}

} // namespace

WindowMerge::WindowMerge(QWidget *)
    : BatchToolWindow(ToolDialog::Merge, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint, 250)
{
    setWindowTitle(QStringLiteral("Merge"));
    setFixedSize(kWidth, kHeight);
    setWindowModality(Qt::ApplicationModal);
    UseAppearanceBackground();
    auto *layout = new DesignLayout(this, QSize(kWidth, kHeight));
    m_controls = std::make_unique<ControlTable<>>(this, layout, this);
    m_controls->Create(kControls);
    for (QLabel *label : {StartText391112, StartText391113, StartText3911, StartText39111, StartText3911131,
                          StartText391111})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MergingSameFormatAsSource->setChecked(true);
    MergingCopySubtitles->setChecked(true);
    HUDButtonStartMakeISO1111->setEnabled(false);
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
    connect(HUDButtonStartMakeISO1112, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO11_Action);
    connect(HUDButtonStartMakeISO1111, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO1111_Action);
    connect(HUDButtonStartMakeISO, &QPushButton::clicked, this, &W::HUDButtonStartMakeISO_Action);
    connect(HUDButtonStartMakeISO1, &QPushButton::clicked, this, &W::StopJob);
}

WindowMerge::~WindowMerge() = default;

void WindowMerge::OpenForBatch()
{
    PagePanel1->setCurrentIndex(0);
    checkContainerSettings(MergingSameFormatAsSource->isChecked());
    MergeModeOptions->setCurrentIndex(MergeModeRowFor(ShowBatchSummary()));
    UpdateButtons();
}

MergeRequest WindowMerge::Request() const
{
    MergeRequest request;
    request.copySubtitles = MergingCopySubtitles->isChecked();
    request.copyAllStreams = MergingCopyAllStreams->isChecked();
    return request;
}

void WindowMerge::HUDButtonStartMakeISO112_Action()
{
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
    HUDButtonStartMakeISO1111->setEnabled(!ticked);
    if (LoadingControls)
        return;
    checkContainerSettings(ticked);
}

void WindowMerge::HUDButtonStartMakeISO1111_Action()
{
    if (BatchItems.isEmpty())
        return;
    CurrentBatchIndex = 0;
    Notifier().NotifyPresetMenuWanted(HUDButtonStartMakeISO1111->mapToGlobal(QPoint(0, 6)));
}

void WindowMerge::HUDButtonStartMakeISO_Action()
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first || JobItem())
        return;
    const QString folder = Prefs().PrefOutputFolderSameAsSource ? QFileInfo(first->sourcePath).absolutePath()
                                                                : OutputFolder;
    const QString output =
        AskOutput(QStringLiteral("Merging"),
                  QDir(folder).filePath(SuggestedToolFileName(first->sourcePath, QStringLiteral("-merged"))),
                  MergeOutputSuffix(),
                  QStringLiteral("The merged file cannot replace one of the files it is made of."));
    if (output.isEmpty())
        return; // the options page stays
    MergeRequest request = Request();
    request.outputFile = output;
    const bool concat = MergeModeOptions->currentIndex() == 0;
    StartJob([&] { return concat ? StartConcatMerge(0, request) : StartComplexFilterMerge(0, request); });
}

WindowMerge &WindowMergeInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowMerge;
    return *TheWindow();
}

WindowMerge *ExistingWindowMerge()
{
    return TheWindow();
}
