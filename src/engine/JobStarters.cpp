#include "engine/JobStarters.h"

#include "command/AssemblyContext.h"
#include "command/BuildFFmpegCommandLine.h"
#include "command/FilteredVideoCopy.h"
#include "options/containers/ConformStoredValues.h"
#include "engine/BatchDispatcher.h"
#include "engine/CommandLineEdit.h"
#include "engine/MainEngine.h"
#include "command/MergeCommandLines.h"
#include "command/OutputFileNaming.h"
#include "command/PreviewCommandLine.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/OutputFileName.h"
#include "model/batchObject.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/Preferences.h"

#include <QFileInfo>

#include <exception>

namespace {

// Gives back the output names that a line which will not run reserved (the
// main output, DASH's and the channel split's).
void ReleaseLineOutputs(const batchObject &item)
{
    ReleaseOutputReservationsOf({&item});
}

// The first argument of the item's lines that only a shell gives a meaning
// ("|", ";", "&&", ">" ...: custom options written for a shell); empty when
// none. The preview's own pipe into its player is not one of them.
QString ShellOperatorArgument(const batchObject &item, const QString &mode)
{
    static const QStringList operators = {QStringLiteral("|"),  QStringLiteral("||"), QStringLiteral("&"),
                                          QStringLiteral("&&"), QStringLiteral(";"),  QStringLiteral(">"),
                                          QStringLiteral(">>"), QStringLiteral("<"),  QStringLiteral("2>")};
    const bool pipePreview = SameText(mode, QStringLiteral("Preview"))
                             && PreviewPlayerForRow(Prefs().PrefPreviewPlayer) == QStringLiteral("FFmpeg-Pipe");
    const QString player = pipePreview ? PreviewPlayerProgram() : QString();
    for (const QString &line : {item.encode_FFmpegCommandLine.get(), item.encode_FFmpegCommandLinePass1.get(),
                                item.encode_FFmpegCommandLinePass3.get()}) {
        for (const QString &argument : SplitPipedCommandLine(line, player).first) {
            if (operators.contains(argument))
                return argument;
        }
    }
    return QString();
}

// What a line may ask of the ffmpeg in use that it lacks, and how the
// refusal is told ("%1": the names it lacks).
struct LackCheck {
    QStringList (*missing)(const QString &line);
    const char *text;
    const char *explanation;
};
const LackCheck LackChecks[] = {
    {[](const QString &line) { return FiltersMissingFrom(line, FFmpegFilterNames()); },
     "The FFmpeg in use lacks a filter this job needs: %1.",
     "Remove the filter from the item's settings or choose another FFmpeg in the preferences."},
    // A pixel format the ffmpeg in use does not know cannot be written.
    {[](const QString &line) { return PixelFormatsMissingFrom(line, FFmpegPixelFormatNames()); },
     "The FFmpeg in use does not know the pixel format %1 this job asks for.",
     "Choose another pixel format in the item's video settings or its Pixel Format filter."},
    // A codec a stored item or preset names (such as AVS in a build
    // without an AVS encoder).
    {[](const QString &line) { return EncodersMissingFrom(line, FFmpegEncoderNamesInUse()); },
     "The FFmpeg in use has no encoder %1, which this job needs.",
     "Choose another codec in the item's video or audio settings, or another FFmpeg in the preferences."},
};

// Assembles the line; a failure is told to the user and ends the start.
bool Assemble(int row, const QString &mode, const AssemblyRequest &request, AssemblyContext *finalContext = nullptr)
{
    try {
        if (!BuildFFmpegCommandLine(row, mode, request, finalContext))
            return false;
        const auto item = BatchItemAt(row);
        // A conversion runs ffmpeg alone, never through a shell: a shell's
        // operator would only reach ffmpeg as a file name.
        const QString shellOperator = item ? ShellOperatorArgument(*item, mode) : QString();
        if (!shellOperator.isEmpty()) {
            ReleaseLineOutputs(*item);
            ShowMessage(QStringLiteral("The command line of this job holds \"%1\" between its arguments.")
                            .arg(shellOperator),
                        QStringLiteral("A conversion runs FFmpeg alone and never passes its output to another "
                                       "program or a shell. Remove \"%1\" and what follows it from the custom "
                                       "options of the item's settings (or of the preset they came from).")
                            .arg(shellOperator));
            return false;
        }
        // A line that asks for a filter, pixel format or encoder the ffmpeg
        // in use lacks cannot run.
        for (const LackCheck &check : LackChecks) {
            const QStringList missing = item ? check.missing(item->encode_FFmpegCommandLine) : QStringList();
            if (missing.isEmpty())
                continue;
            ReleaseLineOutputs(*item);
            ShowMessage(QLatin1String(check.text).arg(CutForMessage(missing.join(QStringLiteral(", ")))),
                        QLatin1String(check.explanation));
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        if (const auto item = BatchItemAt(row))
            ReleaseLineOutputs(*item);
        ShowMessage(QStringLiteral("The command line could not be built."), QString::fromStdString(e.what()));
        return false;
    }
}

// Offers the row's line for editing; false when the user quit the editor.
bool OfferLineForEditing(int row)
{
    CommandLineEditQuit = false;
    if (!EditCommandLine(row))
        CommandLineEditQuit = true;
    return !CommandLineEditQuit;
}

bool ItemIsBusy(const batchObject &item)
{
    const BatchItemStatus status = item.Status();
    return item.Engine || status == BatchItemStatus::Queued || status == BatchItemStatus::Encoding
           || status == BatchItemStatus::CancelRequested;
}

bool StartMerge(int row, const MergeRequest &mergeRequest, bool concat)
{
    const auto item = BatchItemAt(row);
    if (!item || BatchItems.isEmpty())
        return false;
    if (ItemIsBusy(*item)) {
        ShowMessage(QStringLiteral("The first batch file is busy."),
                    QStringLiteral("Wait until its job has ended, then start the merge again."));
        return false;
    }
    const auto cancelMerge = [&] {
        ReleaseLineOutputs(*item);
        Notifier().NotifyToolDialogEnded(ToolDialog::Merge);
        ToolDialogOpen = false;
        return false;
    };

    CloseVisibleEditors();
    AssemblyRequest request = WindowJobState();
    request.merge = mergeRequest;
    EngineJob job;
    if (concat) {
        // The list lives in the job's own folder, which the job's end removes.
        job.WorkFolder = NewJobWorkFolder();
        if (!job.WorkFolder) {
            ShowMessage(QStringLiteral("The list of files to merge could not be written."),
                        QStringLiteral("No work folder could be made in the temporary folder."));
            return cancelMerge();
        }
        request.workFolder = job.WorkFolder->path();
        request.merge.concatListPath = job.WorkFolder->filePath(QStringLiteral("concat.txt"));
    }
    if (!Assemble(row, concat ? QStringLiteral("ConcatMerge") : QStringLiteral("ComplexFilterMerge"), request))
        return cancelMerge();
    if (Prefs().PrefEditCommandLine && !OfferLineForEditing(row))
        return cancelMerge();

    if (concat) {
        QString error;
        if (!WriteConcatList(request.merge.concatListPath, &error)) {
            ShowMessage(QStringLiteral("The list of files to merge could not be written."), error);
            return cancelMerge();
        }
        job.WorkFiles << request.merge.concatListPath;
    }

    // The merge runs under its own controller; marking the item as running
    // keeps the batch dispatcher from starting a second job for it.
    item->SetStatus(BatchItemStatus::Encoding);
    item->EncodeTerminalOutput.clear();
    Notifier().NotifyRowChanged(row);
    job.item = item;
    job.batchNumber = row;
    job.Merging = true;
    job.countedAsRunningJob = true;
    ++RunningJobCount;
    MainEngine::Start(job);
    return true;
}

} // namespace

bool SaveAsRequested = false;
bool CommandLineEditQuit = false;
bool ToolDialogOpen = false;

void CloseVisibleEditors()
{
    Notifier().NotifyEditorsCloseWanted();
}

bool EditCommandLine(int row)
{
    const auto item = BatchItemAt(row);
    if (!item)
        return false;
    // The editor edits this item, whatever happens to the rows meanwhile: an
    // item that has left the batch gets nothing stored and its job does not
    // start.
    const bool used = AskEditCommandLine(item->encode_FFmpegCommandLine.get(), [item](const QString &text) {
        if (!BatchItems.contains(item))
            return QString();
        const QString refusal = CommandLineEditRefusal(text);
        if (refusal.isEmpty())
            item->encode_FFmpegCommandLine = text;
        return refusal;
    });
    return used && BatchItems.contains(item);
}

void AskSaveAsOutputFile(int row)
{
    const auto item = BatchItemAt(row);
    if (!item)
        return;
    const QString proposed = !item->outputFile.isEmpty()
                                 ? item->outputFile
                                 : GetOutputFileName(item->sourcePath, row, Prefs().PrefOutputFolderSameAsSource);
    const QString folder = !item->outputFile.isEmpty() ? QFileInfo(item->outputFile).absolutePath() : DesktopFolder();
    const QString suggested = folder + u'/' + QFileInfo(proposed).completeBaseName();
    const QString chosen = AskSaveFile(QStringLiteral("Save As"), suggested);
    if (!chosen.isEmpty())
        item->outputFile = chosen;
}

bool StartBatchItemConversion(int row)
{
    const auto item = BatchItemAt(row);
    if (!item)
        return false;
    // A pair of codec and container that no list offers fails in ffmpeg:
    // it is refused before any output name is taken.
    if (const QStringList unoffered = UnofferedCodecs(row); !unoffered.isEmpty()) {
        SaveAsRequested = false;
        ShowMessage(QStringLiteral("This item cannot be converted with its settings."),
                    unoffered.join(u'\n')
                        + QStringLiteral("\n\nChoose a codec that the container offers in the item's settings, or "
                                         "another container."));
        return false;
    }
    // So does a copied video stream that a filter would work on.
    if (const QStringList filters = FiltersOnCopiedVideo(*item); !filters.isEmpty()) {
        SaveAsRequested = false;
        ShowMessage(QStringLiteral("This item cannot be converted with its settings."),
                    FilteredVideoCopyReason(filters)
                        + QStringLiteral("\n\nRemove the video filters in the right pane, or choose a video codec "
                                         "in the item's settings."));
        return false;
    }
    // The modifier-key request holds for this start only.
    const bool editRequested = SaveAsRequested;
    SaveAsRequested = false;

    CloseVisibleEditors();
    if (Prefs().PrefAskForFileName)
        AskSaveAsOutputFile(row);

    const auto advanced = item->EncodeAdvancedObject.value(0);
    if (!advanced) {
        ShowMessage(QStringLiteral("The command line could not be built."),
                    QStringLiteral("The batch file has no advanced settings."));
        return false;
    }
    const QString mode = advanced->EncodeOption_CreateDash ? QStringLiteral("DASH") : QString();
    if (!Assemble(row, mode, WindowJobState()))
        return false;

    if ((Prefs().PrefEditCommandLine || editRequested) && !OfferLineForEditing(row)) {
        ReleaseLineOutputs(*item);
        return false;
    }

    item->SetStatus(BatchItemStatus::Queued);
    item->EncodeTerminalOutput.clear();
    item->StatusText = QString(); // the last job's end no longer applies
    UpdateBatchStatusLabel();
    Notifier().NotifyRowChanged(row);
    FillFreeJobSlots();
    Notifier().NotifySettingsPageWanted(2);
    return true;
}

bool StartPreview(int row, const PreviewRequest &preview)
{
    const auto item = BatchItemAt(row);
    if (!item || ItemIsBusy(*item))
        return false;
    AssemblyRequest request = WindowJobState();
    request.preview = preview;
    // The preview's output is a work file of the job's own folder.
    EngineJob job;
    job.WorkFolder = NewJobWorkFolder();
    if (!job.WorkFolder) {
        ShowMessage(QStringLiteral("The preview cannot be made."),
                    QStringLiteral("No work folder could be made in the temporary folder."));
        return false;
    }
    request.workFolder = job.WorkFolder->path();
    if (!Assemble(row, QStringLiteral("Preview"), request))
        return false;

    // Started here, not by the dispatcher: the item is marked as running at
    // once so that the dispatcher never starts it a second time.
    item->SetStatus(BatchItemStatus::Encoding);
    Notifier().NotifyRowChanged(row);
    job.item = item;
    job.batchNumber = row;
    job.preview = true;
    job.previewPlayer = PreviewPlayerForRow(Prefs().PrefPreviewPlayer);
    MainEngine::Start(job);
    return true;
}

bool StartComplexFilterMerge(int row, const MergeRequest &merge)
{
    return StartMerge(row, merge, false);
}

bool StartConcatMerge(int row, const MergeRequest &merge)
{
    return StartMerge(row, merge, true);
}

bool StartImagesToMovie(int row, const ImagesToMovieRequest &itm)
{
    const auto item = BatchItemAt(row);
    if (!item)
        return false;
    CloseVisibleEditors();
    AssemblyRequest request = WindowJobState();
    request.imagesToMovie = itm;
    if (!Assemble(row, QStringLiteral("ITM"), request))
        return false;
    if (Prefs().PrefEditCommandLine && !OfferLineForEditing(row)) {
        ReleaseLineOutputs(*item);
        return false;
    }
    item->SetStatus(BatchItemStatus::Queued);
    item->EncodeTerminalOutput.clear();
    item->StatusText = QString(); // the last job's end no longer applies
    UpdateBatchStatusLabel();
    FillFreeJobSlots();
    Notifier().NotifyToolDialogEnded(ToolDialog::ImagesToMovie);
    return true;
}

QString DVDStandardForRow(int row)
{
    switch (row) {
    case 0:
        return QStringLiteral("pal");
    case 1:
    case 2:
        return QStringLiteral("ntsc");
    default:
        return QString();
    }
}

QString DVDAspectForRow(int row)
{
    static const QStringList values{QStringLiteral("16:9"), QStringLiteral("4:3"),
                                    QStringLiteral("Full Resolution"), QStringLiteral("2.35:1")};
    return row >= 0 && row < values.size() ? values[row] : QString();
}

QString DVDChaptersForRow(int row)
{
    switch (row) {
    case 1:
        return QStringLiteral("1");
    case 2:
        return QStringLiteral("2");
    case 3:
        return QStringLiteral("3");
    default:
        return QString();
    }
}

bool StartMakeISO(int row, const MakeISORequest &dvd)
{
    const auto item = BatchItemAt(row);
    const auto first = BatchItemAt(0);
    if (!item || !first)
        return false;
    for (const auto &other : BatchItems) {
        if (ItemIsBusy(*other)) {
            ShowMessage(QStringLiteral("A DVD cannot be made while batch files are converting."),
                        QStringLiteral("Wait until every job has ended, then start the DVD again."));
            return false;
        }
    }
    CloseVisibleEditors();
    AssemblyContext finalContext;
    if (!Assemble(row, QStringLiteral("MakeISO"), WindowJobState(), &finalContext)) {
        Notifier().NotifyToolDialogEnded(ToolDialog::MakeISO);
        ToolDialogOpen = false;
        return false;
    }
    if (Prefs().PrefEditCommandLine && !OfferLineForEditing(row)) {
        Notifier().NotifyToolDialogEnded(ToolDialog::MakeISO);
        ToolDialogOpen = false;
        return false;
    }

    EngineJob job;
    job.item = first;
    job.batchNumber = 0;
    job.makeISO = true;
    job.dvdisoFileName = dvd.isoFile;
    job.DVDRemoveVOBFiles = dvd.removeVOBFiles;
    job.BurnISO = dvd.burnISO;
    job.DVDPALNTSC = DVDStandardForRow(dvd.standardRow);
    job.DVDSARForce = DVDAspectForRow(dvd.aspectRow);
    job.DVDChapters = DVDChaptersForRow(dvd.chaptersRow);
    job.AspectRatioValue = finalContext.AspectRatioValue;
    job.WorkFolder = NewJobWorkFolder();
    if (!job.WorkFolder) {
        ShowMessage(QStringLiteral("The DVD cannot be made."),
                    QStringLiteral("No work folder could be made in the temporary folder."));
        Notifier().NotifyToolDialogEnded(ToolDialog::MakeISO);
        ToolDialogOpen = false;
        return false;
    }
    job.DVDWorkFolder = job.WorkFolder->filePath(QStringLiteral("dvd"));
    for (const auto &source : BatchItems)
        job.AllSourceFiles << source->sourcePath;
    job.countedAsRunningJob = true;
    ++RunningJobCount;
    MainEngine::Start(job);
    return true;
}
