// The codes of the job kinds: one pass, several passes, ITM, the DASH
// manifest, the preview and the DVD image.
#include "engine/FFmpegEngine.h"

#include "command/DashCommandLines.h"
#include "command/MultiPassCommandLines.h"
#include "command/PreviewCommandLine.h"
#include "command/SubtitleBurnArguments.h"
#include "command/filters/FilterText.h"
#include "command/filters/StabilisationFilters.h"
#include "engine/AnalysisResults.h"
#include "engine/DvdCommands.h"
#include "engine/ProgressLine.h"
#include "engine/WorkerUtilities.h"
#include "model/AdvancedObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "probe/StreamMapID.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

// Runs the final command line as the only conversion of the job, with the black frame trim in
// front of it. The outcome goes to SetPending together with its explanation.
bool FFmpegEngine::OnePassCode()
{
    // A status that speaks of cropping is left standing; another one gives way to the name of the
    // preset.
    if (!ContainsText(m_item->StatusText, QStringLiteral("Cropping")))
        m_item->StatusText = QStringLiteral("Processing to ") + m_item->EncodePresetName;
    m_item->Encoding_Progress.store(0);
    progressvalue = 0;
    QString line = m_item->encode_FFmpegCommandLine;
    // Both trims end up ahead of the whole line, the -t part first, so ffmpeg reads them as
    // options of the first input. Nothing is inserted between the parts, so each trim text has to
    // bring its own closing space.
    if (!blackDetectionSS.isEmpty())
        line = blackDetectionSS + line;
    if (!blackDetectionT.isEmpty())
        line = blackDetectionT + line;
    // The item keeps the line as it is run, trims included, so that it agrees with the console
    // text below.
    m_item->encode_FFmpegCommandLine = line;
    m_item->EncodeTerminalOutput = QuotePath(FFmpegProgram) + QLatin1Char(' ') + line + CrLf + CrLf;
    const PassResult result = RunConversionLine(
        line, [this](const QString &text) { TimeProgress(ReadProgressLine(text), SinglePassSizeSeparator); });
    const QString why = JobOutcomeText(result.outcome, result.facts);
    // An abort is the user's own wish and gets no error text, while other failures are explained
    // at the end of the console text.
    if (result.outcome != JobOutcome::Success && result.outcome != JobOutcome::Aborted)
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
    // The last time ffmpeg prints may fall short of the full length, so success sets the bar to
    // its end. A preview keeps the value it reached.
    if (result.outcome == JobOutcome::Success && !m_job->preview)
        m_item->Encoding_Progress.store(100);
    SetPending(result.outcome, why);
    return result.outcome == JobOutcome::Success;
}

// Runs two or three command lines one after the other and stops at the first that fails. The
// outcome of the last line that ran is the outcome of the job.
bool FFmpegEngine::MultiPassCode()
{
    QStringList lines;
    // The order of the list is the order of the runs. Despite its name the Pass3 line runs second,
    // between the first pass and the final line; when it is empty the final line is the second
    // pass and is announced as such.
    lines << m_item->encode_FFmpegCommandLinePass1.get();
    if (!m_item->encode_FFmpegCommandLinePass3.isEmpty())
        lines << m_item->encode_FFmpegCommandLinePass3.get();
    lines << m_item->encode_FFmpegCommandLine.get();
    static const char *const names[] = {"Encoding Pass one..", "Encoding Pass two..", "Encoding Pass three.."};
    PassResult result;
    for (int i = 0; i < lines.size(); ++i) {
        m_item->StatusText = QLatin1String(names[qMin(i, 2)]);
        m_item->Encoding_Progress.store(0);
        // Each pass reads the source from its beginning, so its times start at 0 again and the
        // mark has to follow.
        progressvalue = 0;
        // Every line gets the same treatment, because a later pass has to find the statistics that
        // an earlier one wrote.
        const QString line = WithJobPassLog(lines.at(i));
        // Each preparatory pass starts the console text afresh; the final
        // pass follows the last of them.
        const QString commandText = QuotePath(FFmpegProgram) + QLatin1Char(' ') + line + CrLf + CrLf;
        if (i + 1 < lines.size())
            m_item->EncodeTerminalOutput = commandText;
        else
            m_item->EncodeTerminalOutput.append(commandText);
        result = RunConversionLine(
            line, [this](const QString &text) { TimeProgress(ReadProgressLine(text), WideSizeSeparator); });
        // A later pass depends on the statistics of the one before, so going on after a failure
        // would be pointless.
        if (result.outcome != JobOutcome::Success)
            break;
    }
    // The list holds at least two lines, so result has been set by a real run here.
    const QString why = JobOutcomeText(result.outcome, result.facts);
    if (result.outcome != JobOutcome::Success && result.outcome != JobOutcome::Aborted)
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
    if (result.outcome == JobOutcome::Success)
        m_item->Encoding_Progress.store(100);
    SetPending(result.outcome, why);
    return result.outcome == JobOutcome::Success;
}

// Converts an image sequence. Progress is counted in frames against the range of image numbers, so
// the handler fills in progress, rate and size itself instead of calling TimeProgress.
bool FFmpegEngine::ITMCode()
{
    m_item->StatusText = QStringLiteral("Processing to ") + m_item->EncodePresetName;
    m_item->Encoding_Progress.store(0);
    const QString line = m_item->encode_FFmpegCommandLine;
    m_item->EncodeTerminalOutput = QuotePath(FFmpegProgram) + QLatin1Char(' ') + line + CrLf + CrLf;
    const qint64 first = qint64(Val(m_item->ITMImportFirstImageNumber));
    const qint64 last = qint64(Val(m_item->ITMImportLastImageNumber));
    // Both ends count: images 10 to 109 are 100 frames. A reversed range gives 0, which switches
    // the percentage off and so avoids dividing by zero.
    const qint64 frames = last >= first ? last - first + 1 : 0;
    const PassResult result = RunConversionLine(line, [this, frames](const QString &text) {
        const ProgressFields fields = ReadProgressLine(text);
        if (fields.hasFrame && frames > 0)
            m_item->Encoding_Progress.store(qMin(100.0, fields.frame * 100.0 / frames));
        if (fields.hasFps)
            m_item->Encoding_FPS = fields.fpsText;
        // A negative size has to become 0 before the cast, since as an unsigned number it would
        // turn into an enormous one.
        if (fields.hasSize)
            m_item->EncodedFileSize = ConvertToMB(quint64(qMax<qint64>(0, fields.sizeKB)) * 1000);
    });
    const QString why = JobOutcomeText(result.outcome, result.facts);
    if (result.outcome != JobOutcome::Success && result.outcome != JobOutcome::Aborted)
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
    if (result.outcome == JobOutcome::Success)
        m_item->Encoding_Progress.store(100);
    Publish(result.outcome, why, result.outcome != JobOutcome::Aborted);
    return result.outcome == JobOutcome::Success;
}

// Writes the manifest over the DASH outputs of the conversion and then, if asked to, deletes those
// outputs. The console text is extended rather than replaced, so what the conversion wrote stays
// readable.
bool FFmpegEngine::createDashManifest()
{
    m_item->StatusText = QStringLiteral("Creating DASH Manifest file..");
    const QStringList args = DashManifestArguments(*m_item);
    const QString manifest = DashManifestFile(*m_item);
    if (args.isEmpty()) {
        const QString why = QStringLiteral("No DASH outputs to write a manifest for.");
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
        SetPending(JobOutcome::ExitCode, why);
        return false;
    }
    // The joined text is for display. The program receives the arguments as a list, so a path with
    // spaces needs no quoting there.
    m_item->EncodeTerminalOutput.append(CrLf + QuotePath(FFmpegProgram) + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + CrLf);
    const PassResult result = RunProgram(FFmpegProgram, args, true, {});
    JobOutcome outcome = result.outcome;
    QString why = JobOutcomeText(outcome, result.facts);
    // The run's own success is not enough: a missing or empty manifest has size 0 and turns the
    // outcome into a failure, which also keeps the renditions from being deleted below.
    if (outcome == JobOutcome::Success && QFileInfo(manifest).size() <= 0) {
        outcome = JobOutcome::ExitCode;
        why = QStringLiteral("The DASH manifest %1 was not written.").arg(manifest);
    }
    if (outcome == JobOutcome::Success) {
        // The renditions go only once the manifest exists, and never for WebM
        // or a single-file manifest.
        const auto advanced = m_item->EncodeAdvancedObject.at(0);
        if (advanced->EncodeOption_DashRemoveFiles && !advanced->EncodeOption_DashOneFile
            && !ContainsText(m_item->EncodeContainer, QStringLiteral("WEBM"))) {
            // The names are stored as one text with *** between them, as in "a.mp4***b.mp4". Empty
            // parts, such as one behind a trailing separator, are dropped.
            const QStringList outputs = advanced->EncodeOption_DashOutputFiles.split(QStringLiteral("***"), Qt::SkipEmptyParts);
            const QString source = QFileInfo(m_item->sourcePath).absoluteFilePath();
            for (const QString &output : outputs) {
                // Absolute paths are compared so that the source is recognised, and kept, even
                // when the two are written differently, one relative and one absolute.
                if (QFileInfo(output).absoluteFilePath() != source)
                    QFile::remove(output);
            }
        }
    } else if (outcome != JobOutcome::Aborted) {
        m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
    }
    SetPending(outcome, why);
    return outcome == JobOutcome::Success;
}

// Shows the finished preview, or signals that it can be shown. The result is true on each path,
// even when no player was found.
bool FFmpegEngine::PreviewCode()
{
    if (SameText(m_job->previewPlayer, QStringLiteral("VLC"))) {
        const QString vlc = FindTool({QStringLiteral("vlc")}, ResourcesFolder());
        // RunProgram comes back when the player has ended, so the lines below run after the user
        // has closed it. Without VLC, or after a cancel, they run at once.
        if (!vlc.isEmpty() && !Cancelled()) {
            RunProgram(vlc, {QStringLiteral("--repeat"), QStringLiteral("--video-on-top"), m_item->outputPreviewFile},
                       false, {}, false);
        }
        m_item->SetStatus(BatchItemStatus::Idle);
        m_item->IsConverting.store(false);
        // Set after the item has been put back to idle, so that whoever waits for this flag finds
        // the item's state already settled.
        PreviewIsStopped.store(true);
    } else if (SameText(m_job->previewPlayer, QStringLiteral("WM"))) {
        // The controller opens the preview in the desktop's player.
        PreviewIsEncoded.store(true);
    } else {
        // For another player nothing is opened here, and the preview counts as stopped right away.
        PreviewIsStopped.store(true);
    }
    return true;
}

// Makes a DVD image in stages: each source becomes a VOB file, dvdauthor builds the DVD folder
// from these, and mkisofs packs the folder into the image. A stage that does not succeed ends the
// job through the fail lambda, which cleans up and publishes the outcome.
bool FFmpegEngine::MakeISOCode()
{
    const QString folder = m_job->DVDWorkFolder.isEmpty() ? WorkFile(QStringLiteral("dvd")) : m_job->DVDWorkFolder;
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        const QString why = QStringLiteral("No work folder for the DVD could be made in the temporary folder.");
        m_item->EncodeTerminalOutput = why + CrLf;
        Publish(JobOutcome::NotStarted, why, true);
        return false;
    }
    // The line is a template with a marker for the input. Each title gets its own copy, so the
    // item's line stays as it was.
    const QString lineTemplate = m_item->encode_FFmpegCommandLine;
    m_item->EncodeTerminalOutput.clear();
    m_item->Encoding_Progress.store(0);
    // This has to be asked before mkisofs runs; afterwards an image that was there before could
    // not be told from a new one.
    const bool isoExisted = QFileInfo::exists(m_job->dvdisoFileName);
    bool isoWritten = false;
    // Returns false so that a failing step can clean up, publish and leave in a single return
    // statement.
    auto fail = [&](JobOutcome outcome, const QString &why) {
        // Only what this job wrote goes: its own work folder and its image.
        QDir(folder).removeRecursively();
        if (isoWritten && !isoExisted)
            QFile::remove(m_job->dvdisoFileName);
        if (outcome != JobOutcome::Aborted)
            m_item->EncodeTerminalOutput.append(CrLf + why + CrLf);
        Publish(outcome, why, outcome != JobOutcome::Aborted);
        return false;
    };

    const int titles = m_job->AllSourceFiles.size();
    // A title without a known length, or with a negative one, adds 0 to the sum.
    int total = 0;
    for (int i = 0; i < titles; ++i)
        total += qMax(0, TitleSeconds.value(i));
    // The progress and the projected size are those of the whole job.
    progressmax = total;
    int offset = 0;
    for (int i = 0; i < titles; ++i) {
        m_item->StatusText = QStringLiteral("Encoding DVD title %1 of %2..").arg(i + 1).arg(titles);
        const QString vob = folder + QStringLiteral("/makeisotemp%1.vob").arg(i);
        // The marker gives way to the input option with the quoted source, and the VOB path is
        // appended directly, so the template has to end in a space.
        const QString line = ReplaceText(lineTemplate, QStringLiteral("***inputfileString***"),
                                         QStringLiteral(" -i ") + QuotePath(m_job->AllSourceFiles.at(i)))
                             + QuotePath(vob);
        // The order of this list is the order of the titles on the DVD.
        VOBFiles << vob;
        progressvalue = 0;
        m_item->EncodeTerminalOutput.append(QuotePath(FFmpegProgram) + QLatin1Char(' ') + line + CrLf + CrLf);
        // The times of each title start at 0, so the offset moves them behind the titles already
        // done. The lambda copies it, and the new value below counts from the next title on.
        const PassResult result = RunConversionLine(line, [this, offset](const QString &text) {
            TimeProgress(ReadProgressLine(text), WideSizeSeparator, offset);
        });
        if (result.outcome != JobOutcome::Success)
            return fail(result.outcome, JobOutcomeText(result.outcome, result.facts));
        // Taken from the progress actually reached rather than from the planned lengths, so the
        // bar goes on where the last title left it.
        offset = DvdOffsetAfterTitle(m_item->Encoding_Progress.load());
    }

    m_item->StatusText = QStringLiteral("Authoring DVD..");
    const QString dvdFolder = folder + QStringLiteral("/dvdfolder");
    const QString program = DvdauthorProgram.isEmpty() ? FindDvdauthor() : DvdauthorProgram;
    // The two calls cannot change places: the titles must be in the folder before dvdauthor can
    // write the table of contents over them.
    const QStringList steps[] = {DvdauthorTitleArguments(VOBFiles, dvdFolder, m_job->DVDPALNTSC, m_job->DVDSARForce, m_job->DVDChapters),
                                 DvdauthorTableArguments(dvdFolder)};
    const QProcessEnvironment env = DvdauthorEnvironment(m_job->DVDPALNTSC);
    for (const QStringList &args : steps) {
        m_item->EncodeTerminalOutput.append(QuotePath(program) + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + CrLf);
        ProgramRun run;
        run.program = program;
        run.args = args;
        run.environment = env;
        run.scanPhrases = false;
        const PassResult result = RunProgram(run, true);
        if (result.outcome != JobOutcome::Success)
            return fail(result.outcome, JobOutcomeText(result.outcome, result.facts));
    }
    m_item->StatusText = QStringLiteral("Writing ISO image..");
    const QString mkisofs = MkisofsProgram.isEmpty() ? FindMkisofs() : MkisofsProgram;
    const QStringList isoArgs = MkisofsArguments(m_job->dvdisoFileName, dvdFolder);
    m_item->EncodeTerminalOutput.append(QuotePath(mkisofs) + QLatin1Char(' ') + isoArgs.join(QLatin1Char(' ')) + CrLf);
    // Set before the run, so that fail also removes a partial image left by a failed or cancelled
    // mkisofs.
    isoWritten = true;
    const PassResult result = RunProgram(mkisofs, isoArgs, true, {}, false);
    if (result.outcome != JobOutcome::Success)
        return fail(result.outcome, JobOutcomeText(result.outcome, result.facts));
    // A missing image and an empty one both have size 0 and count as failed despite a successful
    // run.
    if (QFileInfo(m_job->dvdisoFileName).size() <= 0)
        return fail(JobOutcome::ExitCode, QStringLiteral("The ISO image %1 was not written.").arg(m_job->dvdisoFileName));

    QDir(dvdFolder).removeRecursively();
    if (m_job->DVDRemoveVOBFiles) {
        for (const QString &vob : std::as_const(VOBFiles))
            QFile::remove(vob);
        // A plain rmdir removes only an empty folder, so other files in a folder chosen by the
        // user stay where they are.
        QDir().rmdir(folder);
    } else if (m_job->WorkFolder && folder.startsWith(m_job->WorkFolder->path() + QLatin1Char('/'))) {
        // The VOB files the user keeps must outlive the job's work folder:
        // they move to a folder of their own in the temporary folder.
        QTemporaryDir kept(TemporaryFolder() + QStringLiteral("/quorvane-dvd-XXXXXX"));
        if (kept.isValid()) {
            // Otherwise the folder and the files moved into it would be deleted when kept goes out
            // of scope.
            kept.setAutoRemove(false);
            for (const QString &vob : std::as_const(VOBFiles))
                QFile::rename(vob, kept.filePath(QFileInfo(vob).fileName()));
        }
    }
    m_item->Encoding_Progress.store(100);
    // Comes after the cleanup, so that the job is not reported as done while its files are still
    // being moved or deleted.
    Publish(JobOutcome::Success, QString(), true);
    return true;
}
