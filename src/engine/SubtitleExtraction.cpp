/*
 * Turns a chosen stream row and format row into an ffmpeg run that writes one subtitle file, and
 * judges what came of it. SubtitleExtractionArguments first asks for a refusal and builds the list
 * only when there is none. SubtitleExtractionRun::Start notes the state of the output file and
 * starts the job. When the job ends, JobEnded compares the file with that note, lets
 * SubtitleExtractionVerdict word the outcome, removes what a failed run wrote and emits Ended. The
 * verdict opens no file: whether the output was written is told to it.
 */
#include "engine/SubtitleExtraction.h"

#include "command/filters/FilterText.h"
#include "engine/QueueCommands.h"
#include "engine/ToolSession.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A row number is an index into this table, also the saved one, so reordering the rows changes
// what a saved number means. Both SRT rows write the same file format and differ in the encoder
// alone.
const SubtitleFormat Formats[] = {
    {"ASS", "ass", "ass", "ass", true},
    {"SRT", "srt", "srt", "srt", true},
    {"SRT Without Styling Info", "srt", "text", "srt", true},
    {"DVD_SUBTITLE", "sub", "dvd_subtitle", "vob", false},
};
// Must stay the index of the DVD_SUBTITLE row in Formats.
constexpr int PictureFormatRow = 3;

const QString ClosedCaptionRow = QStringLiteral("Embeded Closed Captions");

// What ffmpeg says when a stream cannot become the chosen kind of
// subtitles (pictures into text, or text into pictures).
const char *const OtherKindPhrase = "only possible from text to text or bitmap to bitmap";

} // namespace

// The one range check for row numbers: the other functions take a null result as "no such format".
const SubtitleFormat *SubtitleFormatOfRow(int row)
{
    if (row < 0 || row >= int(std::size(Formats)))
        return nullptr;
    return &Formats[row];
}

QStringList SubtitleFormatRows()
{
    QStringList rows;
    for (const SubtitleFormat &f : Formats)
        rows << QLatin1String(f.row);
    return rows;
}

bool IsPictureSubtitleRow(const QString &streamRow)
{
    return ContainsText(streamRow, QStringLiteral("dvd_subtitle")) || ContainsText(streamRow, QStringLiteral("pgs"));
}

// Only the first stream decides. With text subtitles a saved row 2 stays 2, while a saved row
// outside the table, such as 7, becomes 0 (ASS). An empty list is treated like text.
int SubtitleFormatRowFor(const QStringList &streamRows, int savedRow)
{
    if (!streamRows.isEmpty() && IsPictureSubtitleRow(streamRows.first()))
        return PictureFormatRow;
    return SubtitleFormatOfRow(savedRow) ? savedRow : 0;
}

bool IsClosedCaptionRow(const QString &row)
{
    return SameText(row.trimmed(), ClosedCaptionRow);
}

// For "Stream #0:12(eng)" the "0:" is found at index 8, the digits run from 10 up to the bracket
// at 12, and the result is 12. Without a digit after "0:" the conversion fails and gives -1.
int SubtitleStreamNumber(const QString &streamRow)
{
    const int at = streamRow.indexOf(QLatin1String("0:"));
    if (at < 0)
        return -1;
    int end = at + 2;
    // The bound counts the two characters of "0:", so at most nine digits are taken, and nine
    // digits always fit an int.
    while (end < streamRow.size() && streamRow.at(end).isDigit() && end - at < 11)
        ++end;
    bool ok = false;
    const int number = streamRow.mid(at + 2, end - at - 2).toInt(&ok);
    return ok ? number : -1;
}

QString SubtitleExtractionRefusal(const QString &streamRow, int formatRow)
{
    const SubtitleFormat *format = SubtitleFormatOfRow(formatRow);
    if (!format)
        return QStringLiteral("Choose the subtitle format first.");
    // The caption row is tested before the stream number, since it is a fixed text without one and
    // would otherwise be refused.
    if (IsClosedCaptionRow(streamRow)) {
        if (!format->forCaptions)
            return QStringLiteral("Closed captions can be written as ASS or SRT only.");
        return {};
    }
    if (SubtitleStreamNumber(streamRow) < 0)
        return QStringLiteral("This subtitle stream cannot be extracted: FFmpeg gave it no stream number.");
    return {};
}

QString SubtitleItemRefusal(const batchObject *item)
{
    // This test has to come first: the item is dereferenced below, which needs one that passed it.
    if (const QString refusal = ToolItemRefusal(item); !refusal.isEmpty())
        return refusal;
    if (SubtitleStreamRows(*item).isEmpty())
        return QStringLiteral("No subtitles found.");
    return {};
}

SubtitleCommand SubtitleExtractionArguments(const SubtitleExtractionRequest &request)
{
    SubtitleCommand command;
    command.refusal = SubtitleExtractionRefusal(request.streamRow, request.formatRow);
    if (!command.refusal.isEmpty())
        return command;
    // The dereference relies on the refusal above, which covers every row outside the table.
    const SubtitleFormat &format = *SubtitleFormatOfRow(request.formatRow);
    QStringList &a = command.args;
    a << QStringLiteral("-hide_banner") << QStringLiteral("-nostats");
    if (IsClosedCaptionRow(request.streamRow)) {
        // The movie source yields the video as stream 0 and the captions it
        // finds in it as stream 1; the path is escaped for the option and
        // the graph level, so that no name can end its option or its filter.
        a << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
          << QStringLiteral("movie='%1'[out+subcc]").arg(FilterOptionPath(request.source))
          << QStringLiteral("-map") << QStringLiteral("0:1");
    } else {
        // The number is the one within the input file, counted over all its streams, so it goes
        // into the map without a subtitle specifier.
        a << QStringLiteral("-i") << request.source << QStringLiteral("-map")
          << QStringLiteral("0:%1").arg(SubtitleStreamNumber(request.streamRow));
    }
    // The output format is named, so that a name of any suffix gets the format chosen.
    a << QStringLiteral("-vn") << QStringLiteral("-an") << QStringLiteral("-c:s") << QLatin1String(format.encoder)
      << QStringLiteral("-f") << QLatin1String(format.muxer) << QStringLiteral("-y") << request.outputFile;
    return command;
}

// Has to be called before the run starts, because ffmpeg is told to overwrite (-y) and the old
// time and size are then lost. For a file that is not there the size stays -1.
OutputFileBefore NoteOutputFile(const QString &path)
{
    OutputFileBefore before;
    const QFileInfo info(path);
    before.existed = info.exists();
    if (before.existed) {
        before.modified = info.lastModified();
        before.size = info.size();
    }
    return before;
}

// Any one difference is enough: a file that was not there before, another time or another size. If
// a run fails before it opens an older file of 900 bytes, time and size are unchanged and the
// answer is false. A file of 0 or 1 byte counts as not written.
bool WrittenSince(const QString &path, const OutputFileBefore &before)
{
    QFileInfo info(path);
    info.setCaching(false);
    if (!info.exists() || !info.isFile() || info.size() < 2)
        return false;
    return !before.existed || info.lastModified() != before.modified || info.size() != before.size;
}

SubtitleExtractionRun::SubtitleExtractionRun(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<SubtitleExtractionOutcome>();
    connect(&m_job, &ToolProgramJob::Ended, this, &SubtitleExtractionRun::JobEnded);
}

// Every refusal comes before m_request and m_before are set, as JobEnded still needs the values of
// a run that is going on. Refusal() then holds the reason, and it is empty after a start that
// worked.
bool SubtitleExtractionRun::Start(const SubtitleExtractionRequest &request, double playSeconds)
{
    m_refusal.clear();
    if (m_job.IsRunning()) {
        m_refusal = QStringLiteral("An extraction is running already.");
        return false;
    }
    const SubtitleCommand command = SubtitleExtractionArguments(request);
    if (!command.refusal.isEmpty()) {
        m_refusal = command.refusal;
        return false;
    }
    // ffmpeg would refuse to write over its own input; a batch file is never a target.
    if (IsBatchSourceFile(request.outputFile) || QFileInfo(request.outputFile) == QFileInfo(request.source)) {
        m_refusal = QStringLiteral("The subtitles cannot be written over a source file of the batch. Choose "
                                   "another name.");
        return false;
    }
    m_request = request;
    // Noted before the job starts, so that whatever the run does to the file shows as a
    // difference.
    m_before = NoteOutputFile(request.outputFile);
    ProgramRun run;
    run.program = FFmpegExecutable;
    run.args = command.args;
    return m_job.Start(run, WholeFileRunTimeoutMs(playSeconds));
}

void SubtitleExtractionRun::Cancel()
{
    m_job.Stop();
}

bool SubtitleExtractionRun::IsRunning() const
{
    return m_job.IsRunning();
}

// The cases are taken in order: cancelled (no texts), succeeded, incomplete, failed. Exit code and
// messages are not enough for success, the file must have been written too; a run that ended well
// but wrote nothing comes out as a failure.
SubtitleExtractionOutcome SubtitleExtractionVerdict(const ToolProgramResult &result,
                                                    const SubtitleExtractionRequest &request, bool written)
{
    SubtitleExtractionOutcome outcome;
    outcome.cancelled = result.stopped;
    outcome.succeeded = result.Succeeded() && written;
    if (outcome.cancelled)
        return outcome;
    if (outcome.succeeded) {
        outcome.outputFile = request.outputFile;
        outcome.message = FilesWrittenText(1, QLatin1String("subtitle file"), QLatin1String("subtitle files"),
                                           QFileInfo(request.outputFile).absolutePath());
        outcome.explanation = QFileInfo(request.outputFile).fileName();
        return outcome;
    }
    const bool captions = IsClosedCaptionRow(request.streamRow);
    // An incomplete run without a written file has nothing to keep and goes on to the failure
    // texts.
    if (result.Incomplete() && written) {
        outcome.incomplete = true;
        outcome.outputFile = request.outputFile;
        outcome.message = captions ? QStringLiteral("The closed captions were extracted incompletely.")
                                   : QStringLiteral("The subtitles were extracted incompletely.");
        outcome.explanation = QStringLiteral("FFmpeg could not read all of the source; %1 holds what it read "
                                             "before that.\n\nFFmpeg: %2")
                                  .arg(QDir::toNativeSeparators(request.outputFile),
                                       FFmpegMessageText(result.phrases.line));
        return outcome;
    }
    outcome.message = captions ? QStringLiteral("Error extracting Closed Capsion.")
                               : QStringLiteral("Error extracting subtitles.");
    QStringList explanation;
    // Empty when the program itself reported no failure; the missing file is then the reason to
    // explain.
    const QString failure = ToolFailureText(result);
    if (!failure.isEmpty())
        explanation << failure;
    else if (captions)
        explanation << QStringLiteral("The video holds no closed captions FFmpeg can read.");
    else
        explanation << QStringLiteral("FFmpeg wrote no subtitles.");
    if (ContainsText(result.run.facts.ownOutput, QLatin1String(OtherKindPhrase))) {
        const SubtitleFormat *format = SubtitleFormatOfRow(request.formatRow);
        // Here forCaptions tells text formats from the picture format. With row 3 chosen the
        // stream must be text, so the advice is ASS or SRT; with rows 0 to 2 it must be pictures,
        // so the advice is DVD_SUBTITLE.
        const bool toPictures = format && !format->forCaptions;
        explanation << (toPictures ? QStringLiteral("The stream holds text subtitles, which cannot be written as "
                                                    "DVD_SUBTITLE: choose ASS or SRT.")
                                   : QStringLiteral("Extracting the embedded subtitle format (probably image "
                                                    "subtitles) is not supported by the FFmpeg in use: choose "
                                                    "DVD_SUBTITLE."));
    }
    outcome.explanation = explanation.join(QStringLiteral("\n\n"));
    return outcome;
}

// The file is judged before anything is removed, since the verdict depends on its state. Ended
// comes last, so that a receiver finds the folder already tidied. After a cancel the removal
// applies as well, also to an older file that the run had begun to rewrite.
void SubtitleExtractionRun::JobEnded(const ToolProgramResult &result)
{
    const bool written = WrittenSince(m_request.outputFile, m_before);
    const SubtitleExtractionOutcome outcome = SubtitleExtractionVerdict(result, m_request, written);
    if (!outcome.succeeded && !outcome.incomplete) {
        // What this run left (a partial or empty file) goes; an older file
        // that it did not touch stays.
        const QFileInfo info(m_request.outputFile);
        if (info.exists() && (!m_before.existed || info.lastModified() != m_before.modified))
            QFile::remove(m_request.outputFile);
    }
    emit Ended(outcome);
}
