/*
 * Turns a click on a batch row's control into an action in two steps. BatchRowCommandFor reads the
 * item's state and picks a command, or None when the state forbids it; RunBatchRowCommand then
 * looks the item up by row and carries the command out. Editor windows are loaded and shown
 * through one helper, while the queue commands change the item's status and then have the row and
 * the status label refreshed. Tooltips and the Save As proposal are worked out from the same item
 * fields.
 */
#include "ui/main/batchlist/BatchRowCommands.h"

#include "engine/JobStarters.h"
#include "engine/QualityMeasurement.h"
#include "engine/QueueCommands.h"
#include "engine/SliderImages.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/OutputFileName.h"
#include "model/RevealInExplorer.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "engine/BatchDispatcher.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/presetmenu/PresetMenu.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The window of the kind, filled from the item, in front.
void OpenFor(EditorKind kind, const std::shared_ptr<batchObject> &item, int record = 0)
{
    // The window is found by its kind and loaded before it is shown, so it doesn't appear with the
    // contents of the item it held before. The record matters to the media information window,
    // which is opened for either the source or the output.
    EditorWindow &w = EditorWindowOf(kind);
    w.Load(item, record);
    w.ShowWindow();
}

} // namespace

QString BatchRowCommandName(BatchRowCommand command)
{
    switch (command) {
    case BatchRowCommand::None: return QStringLiteral("None");
    case BatchRowCommand::Remove: return QStringLiteral("Remove");
    case BatchRowCommand::RevealOutput: return QStringLiteral("RevealOutput");
    case BatchRowCommand::RevealSource: return QStringLiteral("RevealSource");
    case BatchRowCommand::Wizard: return QStringLiteral("Wizard");
    case BatchRowCommand::QualityWindow: return QStringLiteral("QualityWindow");
    case BatchRowCommand::SaveAs: return QStringLiteral("SaveAs");
    case BatchRowCommand::InfoSource: return QStringLiteral("InfoSource");
    case BatchRowCommand::InfoOutput: return QStringLiteral("InfoOutput");
    case BatchRowCommand::Terminal: return QStringLiteral("Terminal");
    case BatchRowCommand::PresetMenu: return QStringLiteral("PresetMenu");
    case BatchRowCommand::Preview: return QStringLiteral("Preview");
    case BatchRowCommand::Dequeue: return QStringLiteral("Dequeue");
    case BatchRowCommand::Cancel: return QStringLiteral("Cancel");
    case BatchRowCommand::Start: return QStringLiteral("Start");
    }
    return {};
}

BatchRowCommand BatchRowCommandFor(BatchRowControl control, const batchObject &item)
{
    const bool converting = item.IsConverting.load();
    // Busy is wider than converting: it also covers an item waiting in the queue. Removing the row
    // and changing its preset are refused for both, while the other guarded controls are refused
    // only during the conversion.
    const bool busy = converting || item.Status() == BatchItemStatus::Queued;
    const bool hasOutput = !item.outputFile.isEmpty();
    // The first argument is the reason to refuse, so each line below lists the conditions under
    // which the click does nothing.
    auto unless = [](bool refused, BatchRowCommand command) { return refused ? BatchRowCommand::None : command; };
    switch (control) {
    case BatchRowControl::None:
        return BatchRowCommand::None;
    case BatchRowControl::RemoveCross:
        return unless(busy, BatchRowCommand::Remove);
    case BatchRowControl::RevealOutput:
        return unless(converting || !hasOutput, BatchRowCommand::RevealOutput);
    case BatchRowControl::RevealSource:
        return unless(converting, BatchRowCommand::RevealSource);
    case BatchRowControl::Wizard:
        return unless(converting, BatchRowCommand::Wizard);
    case BatchRowControl::VMAF:
        // Measuring needs a finished conversion as well as an output name, because outputFile can
        // be set by Save As before anything has been converted.
        return unless(converting || !item.IsConverted.load() || !hasOutput, BatchRowCommand::QualityWindow);
    case BatchRowControl::EditOutput:
        return unless(converting, BatchRowCommand::SaveAs);
    case BatchRowControl::InfoSource:
        return unless(converting, BatchRowCommand::InfoSource);
    case BatchRowControl::InfoOutput:
        return unless(converting || !hasOutput, BatchRowCommand::InfoOutput);
    case BatchRowControl::Terminal:
        return BatchRowCommand::Terminal; // the console is made when first shown
    case BatchRowControl::PresetSelector:
        return unless(busy, BatchRowCommand::PresetMenu);
    case BatchRowControl::Preview:
        return unless(converting, BatchRowCommand::Preview);
    case BatchRowControl::StatusButton:
        // The one button means dequeue, cancel or start, depending on the status at the time of
        // the click.
        switch (item.Status()) {
        case BatchItemStatus::Queued:
            return BatchRowCommand::Dequeue;
        case BatchItemStatus::Encoding:
            return BatchRowCommand::Cancel;
        case BatchItemStatus::Idle:
            // An idle status alone is not enough to start: ItemJobRunning is asked too, and a job
            // it still reports blocks the start.
            return unless(ItemJobRunning(item), BatchRowCommand::Start);
        case BatchItemStatus::CancelRequested:
            return BatchRowCommand::None;
        }
    }
    return BatchRowCommand::None;
}

QString BatchRowControlTip(BatchRowControl control, const batchObject &item)
{
    switch (control) {
    case BatchRowControl::None: return {};
    case BatchRowControl::RemoveCross: return QStringLiteral("Remove this file from the batch");
    case BatchRowControl::RevealOutput: return QStringLiteral("Show the converted file in the file manager");
    case BatchRowControl::RevealSource: return QStringLiteral("Show the source file in the file manager");
    case BatchRowControl::Wizard: return QStringLiteral("Choose the streams to convert (stream wizard)");
    case BatchRowControl::VMAF: return QStringLiteral("Measure the video quality of the converted file");
    case BatchRowControl::EditOutput: return QStringLiteral("Choose the name and folder of the converted file");
    case BatchRowControl::InfoSource: return QStringLiteral("Media information of the source file");
    case BatchRowControl::InfoOutput: return QStringLiteral("Media information of the converted file");
    case BatchRowControl::Terminal: return QStringLiteral("FFmpeg's console output for this file");
    case BatchRowControl::PresetSelector: return QStringLiteral("Choose a preset for this file");
    case BatchRowControl::Preview: return QStringLiteral("Preview the conversion of this file");
    case BatchRowControl::StatusButton:
        switch (item.Status()) {
        case BatchItemStatus::Queued: return QStringLiteral("Take this file out of the queue");
        case BatchItemStatus::Encoding: return QStringLiteral("Stop converting this file");
        case BatchItemStatus::CancelRequested: return QStringLiteral("The conversion is stopping");
        case BatchItemStatus::Idle: break;
        }
        // Reached for an idle item only; one converted before is offered another conversion.
        return item.IsConverted.load() ? QStringLiteral("Convert this file again") : QStringLiteral("Convert this file");
    }
    return {};
}

SaveAsProposal SaveAsProposalFor(const batchObject &item, bool outputFolderSameAsSource)
{
    SaveAsProposal p;
    // An output name that is already set wins over a generated one, so opening the dialog again
    // proposes the earlier choice.
    const QString suggested = !item.outputFile.isEmpty()
                                  ? item.outputFile
                                  : GetOutputFileName(item.sourcePath, item, outputFolderSameAsSource);
    // completeBaseName cuts only the last suffix: "clip.v2.mkv" is proposed as "clip.v2".
    p.name = QFileInfo(suggested).completeBaseName();
    // The source's folder comes first when the preference asks for it, even if outputFile lies
    // elsewhere; otherwise the folder of the present output file is kept.
    if (outputFolderSameAsSource && !item.sourcePath.isEmpty())
        p.folder = QFileInfo(item.sourcePath).absolutePath();
    else if (!item.outputFile.isEmpty())
        p.folder = QFileInfo(item.outputFile).absolutePath();
    // An empty path has to be caught here, as does a folder that has been deleted or whose drive
    // is gone. Both fall back to the general output folder.
    if (p.folder.isEmpty() || !QFileInfo(p.folder).isDir())
        p.folder = OutputFolder;
    return p;
}

// The guards of BatchRowCommandFor are mostly not repeated here, so callers should pass a command
// that it has just returned for the same row.
void RunBatchRowCommand(BatchRowCommand command, int row, bool altHeld, QPoint presetMenuAt)
{
    // Holding the shared pointer keeps the item alive through the whole command, even if the list
    // drops it while a dialog is open.
    const auto item = BatchItemAt(row);
    if (!item)
        return;
    switch (command) {
    case BatchRowCommand::None:
    // Remove does nothing here, as the selection is not known at this point.
    case BatchRowCommand::Remove:
        return;
    case BatchRowCommand::RevealOutput:
        RevealInExplorer(item->outputFile);
        return;
    case BatchRowCommand::RevealSource:
        RevealInExplorer(item->sourcePath);
        return;
    case BatchRowCommand::Wizard:
        OpenFor(EditorKind::StreamWizard, item);
        Notifier().NotifySettingsChanged();
        return;
    case BatchRowCommand::QualityWindow:
        // The refusal text doubles as the test: an empty one means the item can be measured, any
        // other is shown to the user instead of the window.
        if (const QString refusal = QualityItemRefusal(item.get()); !refusal.isEmpty()) {
            ShowMessage(QStringLiteral("The quality of this file cannot be measured."), refusal);
            return;
        }
        OpenFor(EditorKind::QualityMetrics, item);
        return;
    case BatchRowCommand::SaveAs: {
        const SaveAsProposal p = SaveAsProposalFor(*item, Prefs().PrefOutputFolderSameAsSource);
        const QString chosen = AskSaveFile(QStringLiteral("Save As"), QDir(p.folder).filePath(p.name));
        // The item may have gone, or started, while the dialog was open.
        if (!chosen.isEmpty() && BatchItems.contains(item) && !item->IsConverting.load()) {
            // The path is stored with forward slashes, the form Qt's file classes use; texts for
            // display convert it back.
            item->outputFile = QDir::fromNativeSeparators(chosen);
            Notifier().NotifyItemChanged(item.get());
        }
        return;
    }
    case BatchRowCommand::InfoSource:
        OpenFor(EditorKind::MediaInfo, item, MediaInfoOfSource);
        return;
    case BatchRowCommand::InfoOutput:
        OpenFor(EditorKind::MediaInfo, item, MediaInfoOfOutput);
        return;
    case BatchRowCommand::Terminal:
        OpenFor(EditorKind::Terminal, item);
        return;
    case BatchRowCommand::PresetMenu:
        // ShowPresetMenu receives just a position, so the row must be made current before the menu
        // opens.
        CurrentBatchIndex = row;
        ShowPresetMenu(presetMenuAt);
        return;
    case BatchRowCommand::Preview:
        OpenFor(EditorKind::Preview, item);
        // Images built earlier are kept, so opening the preview again does not start that work a
        // second time.
        if (item->sliderImages.isNull())
            BuildSliderImages(item);
        return;
    case BatchRowCommand::Dequeue:
        CurrentBatchIndex = row;
        DequeueItem(*item);
        Notifier().NotifyRowChanged(row);
        UpdateBatchStatusLabel();
        return;
    case BatchRowCommand::Cancel:
        CurrentBatchIndex = row;
        // The expected status is passed along with the new one, since the job may have ended
        // between the click and this call. The result is not needed: the row is redrawn with
        // whatever status it now has.
        item->TrySetStatus(BatchItemStatus::Encoding, BatchItemStatus::CancelRequested);
        Notifier().NotifyRowChanged(row);
        UpdateBatchStatusLabel();
        return;
    case BatchRowCommand::Start:
        // Written at every start, so an Alt click does not carry over to the next start made
        // without Alt.
        SaveAsRequested = altHeld;
        CurrentBatchIndex = row;
        return;
    }
}
