#pragma once
// Writing one subtitle stream of an item's source, or the closed captions
// embedded in its video, to a file the user named: the format rows, the
// stream number of a row, the argument list (never a shell line), and the
// run with its verdict. A run succeeds when ffmpeg ended with exit code 0,
// reported no error, and left a file at the output path that this run wrote
// (a file that was there before and was not rewritten never counts). A run
// that only lost material of a damaged or cut-off source is incomplete: the
// file keeps what was read, and the user is told so with ffmpeg's line.

#include "engine/ToolProgramJob.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class batchObject;

// The rows of the format popup, in their order.
struct SubtitleFormat {
    const char *row;     // "ASS"
    const char *suffix;  // the output file's suffix, without its dot
    const char *encoder; // ffmpeg's subtitle encoder
    const char *muxer;   // ffmpeg's output format
    bool forCaptions;    // closed captions can be written so
};
const SubtitleFormat *SubtitleFormatOfRow(int row); // nullptr outside the rows
QStringList SubtitleFormatRows();
// The format a stream list opens with: picture subtitles (the first row a
// DVD or PGS stream) get "DVD_SUBTITLE", any other the saved row.
int SubtitleFormatRowFor(const QStringList &streamRows, int savedRow);
// Whether the opener chose that row for picture subtitles rather than
// taking the saved text format.
bool IsPictureSubtitleRow(const QString &streamRow);

// The row that stands for the captions embedded in the video.
bool IsClosedCaptionRow(const QString &row);
// The stream number of a stream row ("Stream #0:12(eng): Subtitle: ass"
// gives 12): every digit after the first "0:"; -1 when there is none.
int SubtitleStreamNumber(const QString &streamRow);

struct SubtitleExtractionRequest {
    QString source;
    QString streamRow;  // a row of the stream list
    int formatRow = 0;  // a row of SubtitleFormatRows
    QString outputFile; // the final path, suffix included
};

struct SubtitleCommand {
    QStringList args;
    QString refusal; // why there is none (then args is empty)
};
// The arguments of ffmpeg for the request.
SubtitleCommand SubtitleExtractionArguments(const SubtitleExtractionRequest &request);
// What the request cannot be (a message for the user), checked before the
// output is asked for; empty when it can run.
QString SubtitleExtractionRefusal(const QString &streamRow, int formatRow);
// Why the item gives no subtitles (empty when it does): no current item, a
// source that is not there, or neither a subtitle stream nor closed
// captions ("No subtitles found.").
QString SubtitleItemRefusal(const batchObject *item);

// The output file as it was before a run, to tell a file written by the run
// from an older one.
struct OutputFileBefore {
    bool existed = false;
    QDateTime modified;
    qint64 size = -1;
};
OutputFileBefore NoteOutputFile(const QString &path);
// The file exists, holds two bytes or more, and was (re)written since.
bool WrittenSince(const QString &path, const OutputFileBefore &before);

struct SubtitleExtractionOutcome {
    bool succeeded = false;
    bool incomplete = false; // the file holds what was read before the source ended
    bool cancelled = false;
    // What was written where ("1 subtitle file was written to <folder>.",
    // the file's name), or why nothing was; empty after a cancel.
    QString message;
    QString explanation; // with ffmpeg's own line where it gave one
    QString outputFile;  // the file written (on success and when incomplete)
};

// The verdict on a run of the request: written tells whether the output is
// a file this run wrote. A failure says why in ffmpeg's words; the advice
// about picture subtitles comes only when ffmpeg said it cannot turn one
// kind of subtitles into the other.
SubtitleExtractionOutcome SubtitleExtractionVerdict(const ToolProgramResult &result,
                                                    const SubtitleExtractionRequest &request, bool written);

// The run of one request in the background.
class SubtitleExtractionRun : public QObject
{
    Q_OBJECT

public:
    explicit SubtitleExtractionRun(QObject *parent = nullptr);

    // False (a refusal message, nothing run) when the request has no
    // command or a run is going on.
    bool Start(const SubtitleExtractionRequest &request, double playSeconds);
    void Cancel();
    bool IsRunning() const;
    QString Refusal() const { return m_refusal; }
    ToolProgramJob &Job() { return m_job; }

signals:
    void Ended(const SubtitleExtractionOutcome &outcome);

private:
    void JobEnded(const ToolProgramResult &result);

    ToolProgramJob m_job;
    SubtitleExtractionRequest m_request;
    OutputFileBefore m_before;
    QString m_refusal;
};

Q_DECLARE_METATYPE(SubtitleExtractionOutcome)
