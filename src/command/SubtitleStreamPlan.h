#pragma once
// The soft subtitle streams of an item's output: one walk over its subtitle
// records that decides, for each record, whether an output stream exists
// and gives that stream's -map, its extra input (a subtitle file) and its
// per-stream arguments. The stream selection and the subtitle arguments both
// read this walk, so an output stream's number in " -c:s:N" is always the
// number its -map gives it, whatever records are passed by.
#include <QList>
#include <QString>
#include <QStringList>

class batchObject;
struct SubtitleObject;

// One soft subtitle stream of the output.
struct SoftSubtitleStream {
    int record = -1;       // index in EncodeSubtitleObjects
    int number = 0;        // its number among the output's subtitle streams
    QString map;           // " -map 0:3" (a source stream) or " -map 2:0" (a file)
    QString extraInput;    // the file's input options and " -i " input; empty for a source stream
    QString streamArgs;    // codec, metadata, disposition and tag arguments
    QString inputOptions;  // options for the source input (DVD palette)
    QString status;        // "Soft Subtitles film.srt" or "Copy Subtitles"
    QString codec;         // the codec chosen
};

struct SubtitleStreamPlan {
    QList<SoftSubtitleStream> streams;
    // Why records that ask for a stream got none, one text each.
    QStringList notices;
    // The inputs the subtitle files take.
    int inputsUsed = 0;
};

// The walk for the item; subtitle files are numbered from firstInput. A
// preview item has no soft subtitle streams.
SubtitleStreamPlan PlanSoftSubtitleStreams(const batchObject &item, int firstInput);

// The input number of the first subtitle file: the source is input 0, every
// audio stream record with an external file takes the next number.
int FirstSubtitleInput(const batchObject &item);

// The codec of a subtitle file for a container; empty with refusal filled
// when the file cannot go into it.
QString ChooseExternalSubtitleCodec(const QString &fileName, const QString &container, QString *refusal);
// The codec of a source subtitle stream for a container. further: the stream
// is not the first soft stream of the output.
QString ChooseEmbeddedSubtitleCodec(const QString &container, const QString &sourceLine, bool further);

// The disposition index of the item's records: the first record marked
// default or forced, else 0 with two or more records, else -1.
int SubtitleDispositionIndex(const batchObject &item);
