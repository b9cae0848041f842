#include "import/PasteBatchItemSettings.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/RecordCopies.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "probe/ChannelLayoutRows.h"

namespace {

bool IsPassThru(const QString &codec)
{
    return SameText(codec, QStringLiteral("PassThru"));
}

// A row (from 0) that is not one of rows lines.
bool OutsideRows(int row, int rows)
{
    return row < 0 || row >= rows;
}

// What a record names on the item's source: nothing, one of its stream rows,
// or something the source lacks (a row beyond its streams, a file that
// belongs to another source). For the last, why: the first half of the
// record's notice.
struct StreamClaim {
    enum Kind { Nothing, Row, Foreign } kind = Nothing;
    int row = -1;
    QString why;
};

StreamClaim ClaimedRow(int row, int rows, const QString &why)
{
    if (OutsideRows(row, rows))
        return {StreamClaim::Foreign, -1, why};
    return {StreamClaim::Row, row, {}};
}

// The names a kind's notices use: "Audio stream 2", "audio stream".
struct StreamKindTexts {
    const char *record;
    const char *stream;
};

constexpr StreamKindTexts kAudioTexts{"Audio stream %1", "audio stream"};
constexpr StreamKindTexts kSubtitleTexts{"Subtitle %1", "subtitle stream"};

QString RecordName(const StreamKindTexts &texts, qsizetype index)
{
    return QString::fromLatin1(texts.record).arg(int(index) + 1);
}

// The one rule for the records of a stream kind against the item's source
// (rows streams of the kind): a record on a row the source has keeps it,
// several on one row too (one track encoded twice is the user's choice); a
// record whose stream the source lacks takes, in record order, the first row
// that no other record names, and is left out (its place emptied) when every
// row is taken. point(record, row) puts a record on a row. One notice for each
// record that moved or was left out, which says so first (a row shows its
// beginning).
template <class R, class ClaimOf, class PointAt>
QStringList FitRecordsToSource(QList<std::shared_ptr<R>> &records, int rows, const StreamKindTexts &texts,
                               ClaimOf claimOf, PointAt point)
{
    QList<StreamClaim> claims;
    QList<bool> taken(qMax(rows, 0), false);
    for (const auto &record : records) {
        claims << (record ? claimOf(*record) : StreamClaim{});
        if (claims.last().kind == StreamClaim::Row)
            taken[claims.last().row] = true;
    }
    QStringList notices;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (claims[i].kind != StreamClaim::Foreign)
            continue;
        const QString name = RecordName(texts, i);
        const qsizetype free = taken.indexOf(false);
        if (free < 0) {
            notices << QStringLiteral("%1 is left out: %2, and every other %3 of it is taken.")
                           .arg(name, claims[i].why, QLatin1String(texts.stream));
            records[i].reset();
            continue;
        }
        taken[free] = true;
        point(*records[i], int(free));
        notices << QStringLiteral("%1 takes this file's %2 %3: %4.")
                       .arg(name, QLatin1String(texts.stream))
                       .arg(int(free) + 1)
                       .arg(claims[i].why);
    }
    return notices;
}

template <class R>
void RemoveEmptyPlaces(QList<std::shared_ptr<R>> &records)
{
    records.removeIf([](const std::shared_ptr<R> &record) { return !record; });
}

QString NoStreamText(const StreamKindTexts &texts, int row)
{
    return QStringLiteral("this file has no %1 %2").arg(QLatin1String(texts.stream)).arg(row + 1);
}

QString FileOfOtherSourceText(const char *what, const QString &file)
{
    return QStringLiteral("the %1 \"%2\" belongs to the file the settings come from").arg(QLatin1String(what), file);
}

QStringList FitAudioRecords(batchObject &item)
{
    auto &records = item.EncodeAudioStreamsObjects;
    const int rows = int(SplitLines(item.AudioStreams).size());
    const auto claimOf = [rows](const AudioObject &audio) {
        if (!audio.ExternalFile.isEmpty())
            return StreamClaim{StreamClaim::Foreign, -1,
                               FileOfOtherSourceText("external audio file",
                                                     audio.AudioExternalFileDisplay.isEmpty()
                                                         ? audio.ExternalFile
                                                         : audio.AudioExternalFileDisplay)};
        return ClaimedRow(audio.streamID, rows, NoStreamText(kAudioTexts, audio.streamID));
    };
    const auto point = [](AudioObject &audio, int row) {
        if (!audio.ExternalFile.isEmpty()) {
            audio.ExternalFile.clear();
            audio.AudioExternalFileDisplay.clear();
            audio.ExternalaudioStreams.clear();
            audio.AudioExternalFileFFmpegOutput.clear();
            audio.ChannelMapping = 0; // a channel of the file's stream
        }
        audio.streamID = row;
    };
    QStringList notices = FitRecordsToSource(records, rows, kAudioTexts, claimOf, point);
    for (qsizetype i = 0; i < records.size(); ++i) {
        AudioObject *audio = records[i].get();
        if (!audio || audio->ChannelMapping == 0)
            continue;
        const QString line = NthLine(item.AudioStreams, audio->streamID);
        if (!line.isEmpty() && OutsideRows(audio->ChannelMapping, int(ChannelMappingRows(line).rows.size()))) {
            notices << QStringLiteral("%1: the chosen channel is not in this file's audio stream; all channels "
                                      "are kept.")
                           .arg(RecordName(kAudioTexts, i));
            audio->ChannelMapping = 0;
        }
    }
    RemoveEmptyPlaces(records);
    return notices;
}

bool IsHard(const SubtitleObject &subtitle)
{
    return SameText(subtitle.Type, QStringLiteral("Hard"));
}

// The subtitle file a record takes its stream from; none when it takes a
// stream of the source or nothing (the assembly reads the records so).
const QString *UsedSubtitleFile(const SubtitleObject &subtitle)
{
    if (IsHard(subtitle))
        return subtitle.HardburningUseExternalFile ? &subtitle.ExternalHardburningSubtitleFile : nullptr;
    if (SameText(subtitle.Type, QStringLiteral("Soft")) && subtitle.StreamCopy < 1 && subtitle.SoftUseExternalFile)
        return &subtitle.ExternalSoftSubtitleFile;
    return nullptr;
}

QStringList FitSubtitleRecords(batchObject &item)
{
    auto &records = item.EncodeSubtitleObjects;
    const int rows = int(SplitLines(item.SubtitlesStreams).size());
    QStringList notices;
    // A file the record does not take its stream from changes nothing in the
    // output; it is cleared all the same, as it names another source's file.
    for (qsizetype i = 0; i < records.size(); ++i) {
        SubtitleObject *subtitle = records[i].get();
        if (!subtitle)
            continue;
        const QString *used = UsedSubtitleFile(*subtitle);
        for (QString *file : {&subtitle->ExternalSoftSubtitleFile, &subtitle->ExternalHardburningSubtitleFile}) {
            if (file->isEmpty() || file == used)
                continue;
            notices << QStringLiteral("%1: the subtitle file \"%2\" is cleared: it belongs to the file the settings "
                                      "come from.")
                           .arg(RecordName(kSubtitleTexts, i), *file);
            file->clear();
        }
    }
    const auto claimOf = [rows](const SubtitleObject &subtitle) {
        if (const QString *file = UsedSubtitleFile(subtitle))
            return file->isEmpty() ? StreamClaim{}
                                   : StreamClaim{StreamClaim::Foreign, -1, FileOfOtherSourceText("subtitle file", *file)};
        if (IsHard(subtitle))
            return ClaimedRow(subtitle.StreamHardBurnStreamID, rows,
                              NoStreamText(kSubtitleTexts, subtitle.StreamHardBurnStreamID));
        if (subtitle.StreamCopy >= 1 && SameText(subtitle.Type, QStringLiteral("Soft")))
            return ClaimedRow(subtitle.StreamCopy - 1, rows, NoStreamText(kSubtitleTexts, subtitle.StreamCopy - 1));
        return StreamClaim{};
    };
    const auto point = [](SubtitleObject &subtitle, int row) {
        if (IsHard(subtitle)) {
            subtitle.HardburningUseExternalFile = false;
            subtitle.ExternalHardburningSubtitleFile.clear();
            subtitle.HardburningUseEmbededStream = true;
            subtitle.StreamHardBurnStreamID = row;
            return;
        }
        subtitle.SoftUseExternalFile = false;
        subtitle.ExternalSoftSubtitleFile.clear();
        subtitle.SoftCopyEmbededSubtitleStream = true;
        subtitle.StreamCopy = row + 1;
    };
    notices << FitRecordsToSource(records, rows, kSubtitleTexts, claimOf, point);
    RemoveEmptyPlaces(records);
    return notices;
}

// A result whose line would carry no stream at all (ffmpeg is told -an -vn
// -sn): no record of a stream kind its source has, and no soft subtitle.
SettingsRefusal FindEmptyResult(const batchObject &item)
{
    const auto general = item.EncodeGeneralObject.value(0);
    if (general && general->EncodeOption_AllwayAllStream)
        return {};
    if (!item.VideoStreams.isEmpty() && !item.EncodeVideoStreamsObjects.isEmpty())
        return {};
    for (const auto &audio : item.EncodeAudioStreamsObjects)
        if (audio && (!item.AudioStreams.isEmpty() || !audio->ExternalFile.isEmpty()))
            return {};
    for (const auto &subtitle : item.EncodeSubtitleObjects)
        if (subtitle && SameText(subtitle->Type, QStringLiteral("Soft")) && !item.SubtitlesStreams.isEmpty())
            return {};
    QStringList kinds;
    if (!item.VideoStreams.isEmpty())
        kinds << QStringLiteral("video");
    if (!item.AudioStreams.isEmpty())
        kinds << QStringLiteral("audio");
    return {true, QStringLiteral("The copied settings would leave this file without any stream to convert."),
            kinds.isEmpty() ? QStringLiteral("This file has no video or audio stream.")
                            : QStringLiteral("This file has %1, and the copied settings have no %1 stream settings.")
                                  .arg(kinds.join(QStringLiteral(" and ")))};
}

// The checks of the editors and add-setting menus, over the whole result.
SettingsRefusal FindPasteConflict(const batchObject &item)
{
    if (const SettingsRefusal empty = FindEmptyResult(item); empty.refused)
        return empty;
    const auto &video = item.EncodeVideoStreamsObjects;
    if (!video.isEmpty() && video.first() && IsPassThru(video.first()->codec)) {
        for (const QString &kind : {QStringLiteral("Video"), QStringLiteral("HardburnSubtitles")}) {
            const SettingsRefusal r = FindPassThruConflict(item, kind);
            if (r.refused)
                return r;
        }
    }
    for (const auto &audio : item.EncodeAudioStreamsObjects) {
        if (audio && IsPassThru(audio->codec)) {
            const SettingsRefusal r = FindPassThruConflict(item, QStringLiteral("Audio"));
            if (r.refused)
                return r;
            break;
        }
    }
    for (const auto &filter : item.EncodeFilterObjects) {
        if (filter && SameText(filter->filterKind, QStringLiteral("Video"))) {
            const SettingsRefusal r = FindVideoFilterBlock(item);
            if (r.refused)
                return r;
            break;
        }
    }
    int hard = 0;
    for (const auto &subtitle : item.EncodeSubtitleObjects)
        if (subtitle && SameText(subtitle->Type, QStringLiteral("Hard")))
            ++hard;
    if (hard > 1)
        return {true, QStringLiteral("There is already a hardburning subtitle."),
                QStringLiteral("The copied settings burn in more than one subtitle.")};
    return {};
}

// Streams of one kind travel unless the target's source has none of that
// kind and the target holds no record of it.
template <class R>
bool TakesStreams(const QString &targetStreams, const QList<std::shared_ptr<R>> &targetRecords)
{
    return !targetStreams.isEmpty() || !targetRecords.isEmpty();
}

} // namespace

bool AcceptsPastedSettings(const batchObject &item)
{
    return !item.IsConverting.load() && item.Status() == BatchItemStatus::Idle;
}

QStringList ResetForeignSourceSettings(batchObject &item)
{
    QStringList notices;
    const int videoRows = int(SplitLines(item.VideoStreams).size());
    for (int i = 0; i < item.EncodeVideoStreamsObjects.size(); ++i) {
        VideoObject *video = item.EncodeVideoStreamsObjects[i].get();
        if (video && videoRows > 0 && OutsideRows(video->SelectedstreamID, videoRows)) {
            notices << QStringLiteral("Video stream %1: this file has no video stream %2; the first video "
                                      "stream is used.")
                           .arg(i + 1)
                           .arg(video->SelectedstreamID + 1);
            video->SelectedstreamID = 0;
        }
    }
    notices << FitAudioRecords(item);
    notices << FitSubtitleRecords(item);
    return notices;
}

void CopyTrimmingRange(const batchObject &from, batchObject &to)
{
    to.EncodeTrimming = from.EncodeTrimming;
    to.EncodeTrimmingStart = from.EncodeTrimmingStart;
    to.EncodeTrimmingStop = from.EncodeTrimmingStop;
    to.EncodeTrimmingLength = from.EncodeTrimmingLength;
    to.EncodeTrimmingStartFrame = from.EncodeTrimmingStartFrame;
    to.EncodeTrimmingStopFrame = from.EncodeTrimmingStopFrame;
}

PasteSettingsOutcome PasteBatchItemSettings(const batchObject &from, batchObject &to)
{
    PasteSettingsOutcome outcome;
    if (&from == &to)
        return outcome;
    if (!AcceptsPastedSettings(to)) {
        outcome.refusal = {true, QStringLiteral("The settings of a file that is queued or converting cannot be "
                                                "changed."),
                           QStringLiteral("Paste again once its conversion has finished or been stopped.")};
        return outcome;
    }

    // The trial: the target's own source description with the source's settings.
    batchObject trial;
    CopyFields(from, trial);
    // The paste carries the normalisation threshold with its switch (the
    // import's template does not: the new item keeps its preset's).
    trial.EncodeAudioNormalisationTreshold = from.EncodeAudioNormalisationTreshold;
    trial.VideoStreams = to.VideoStreams;
    trial.AudioStreams = to.AudioStreams;
    trial.SubtitlesStreams = to.SubtitlesStreams;
    trial.EncodeGeneralObject = CopyRecordList(from.EncodeGeneralObject);
    trial.EncodeAdvancedObject = CopyRecordList(from.EncodeAdvancedObject);
    trial.EncodeMetadataObjects = CopyRecordList(from.EncodeMetadataObjects);
    trial.EncodeFilterObjects = CopyRecordList(from.EncodeFilterObjects);
    trial.EncodeSubtitleObjects = CopyRecordList(from.EncodeSubtitleObjects);
    if (TakesStreams(to.VideoStreams, to.EncodeVideoStreamsObjects))
        trial.EncodeVideoStreamsObjects = CopyRecordList(from.EncodeVideoStreamsObjects);
    else if (!from.EncodeVideoStreamsObjects.isEmpty())
        outcome.notices << QStringLiteral("This file has no video: the video settings are not pasted.");
    if (TakesStreams(to.AudioStreams, to.EncodeAudioStreamsObjects))
        trial.EncodeAudioStreamsObjects = CopyRecordList(from.EncodeAudioStreamsObjects);
    else if (!from.EncodeAudioStreamsObjects.isEmpty())
        outcome.notices << QStringLiteral("This file has no audio: the audio settings are not pasted.");

    // The trimming range belongs to the copied file: the target keeps its own.
    if (from.EncodeTrimming)
        outcome.notices << QStringLiteral("The trimming range belongs to the copied file and is not pasted; "
                                          "this file keeps its own.");
    CopyTrimmingRange(to, trial);

    outcome.notices << ResetForeignSourceSettings(trial);

    outcome.refusal = FindPasteConflict(trial);
    if (outcome.refusal.refused) {
        outcome.notices.clear();
        return outcome;
    }

    CopyFields(trial, to);
    to.EncodeAudioNormalisationTreshold = trial.EncodeAudioNormalisationTreshold;
    to.EncodeGeneralObject = std::move(trial.EncodeGeneralObject);
    to.EncodeAdvancedObject = std::move(trial.EncodeAdvancedObject);
    to.EncodeMetadataObjects = std::move(trial.EncodeMetadataObjects);
    to.EncodeFilterObjects = std::move(trial.EncodeFilterObjects);
    to.EncodeSubtitleObjects = std::move(trial.EncodeSubtitleObjects);
    to.EncodeVideoStreamsObjects = std::move(trial.EncodeVideoStreamsObjects);
    to.EncodeAudioStreamsObjects = std::move(trial.EncodeAudioStreamsObjects);
    // The row says what did not travel until its next start.
    if (!outcome.notices.isEmpty())
        to.StatusText = outcome.notices.join(u' ');
    outcome.pasted = true;
    return outcome;
}
