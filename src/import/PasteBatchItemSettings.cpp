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

QStringList ResetAudio(AudioObject &audio, int number, const QString &sourceStreams)
{
    QStringList notices;
    const QString stream = QStringLiteral("Audio stream %1").arg(number);
    if (!audio.ExternalFile.isEmpty()) {
        notices << QStringLiteral("%1: the external audio file \"%2\" belongs to the copied file and is not "
                                  "pasted; the stream uses this file's own audio.")
                       .arg(stream, audio.AudioExternalFileDisplay.isEmpty() ? audio.ExternalFile
                                                                             : audio.AudioExternalFileDisplay);
        audio.ExternalFile.clear();
        audio.AudioExternalFileDisplay.clear();
        audio.ExternalaudioStreams.clear();
        audio.AudioExternalFileFFmpegOutput.clear();
        audio.streamID = 0;
        audio.ChannelMapping = 0;
    }
    const int rows = int(SplitLines(sourceStreams).size());
    if (rows > 0 && OutsideRows(audio.streamID, rows)) {
        notices << QStringLiteral("%1: this file has no audio stream %2; the first audio stream is used.")
                       .arg(stream)
                       .arg(audio.streamID + 1);
        audio.streamID = 0;
    }
    const QString line = NthLine(sourceStreams, audio.streamID);
    if (audio.ChannelMapping != 0 && !line.isEmpty()
        && OutsideRows(audio.ChannelMapping, int(ChannelMappingRows(line).rows.size()))) {
        notices << QStringLiteral("%1: the chosen channel is not in this file's audio stream; all channels "
                                  "are kept.")
                       .arg(stream);
        audio.ChannelMapping = 0;
    }
    return notices;
}

QStringList ResetSubtitle(SubtitleObject &subtitle, int number, const QString &sourceStreams)
{
    QStringList notices;
    const QString name = QStringLiteral("Subtitle %1").arg(number);
    for (QString *file : {&subtitle.ExternalSoftSubtitleFile, &subtitle.ExternalHardburningSubtitleFile}) {
        if (file->isEmpty())
            continue;
        notices << QStringLiteral("%1: the subtitle file \"%2\" belongs to the copied file and is not pasted; "
                                  "choose this file's subtitle in its settings.")
                       .arg(name, *file);
        file->clear();
    }
    const int rows = int(SplitLines(sourceStreams).size());
    if (subtitle.StreamCopy >= 1 && subtitle.StreamCopy > rows) {
        notices << QStringLiteral("%1: this file has no subtitle stream %2; choose one in its settings.")
                       .arg(name)
                       .arg(subtitle.StreamCopy);
        subtitle.StreamCopy = 0;
    }
    if (subtitle.HardburningUseEmbededStream && OutsideRows(subtitle.StreamHardBurnStreamID, rows)) {
        notices << QStringLiteral("%1: this file has no subtitle stream %2 to burn in; the first one is used.")
                       .arg(name)
                       .arg(subtitle.StreamHardBurnStreamID + 1);
        subtitle.StreamHardBurnStreamID = 0;
    }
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
    for (int i = 0; i < item.EncodeAudioStreamsObjects.size(); ++i)
        if (AudioObject *audio = item.EncodeAudioStreamsObjects[i].get())
            notices << ResetAudio(*audio, i + 1, item.AudioStreams);
    for (int i = 0; i < item.EncodeSubtitleObjects.size(); ++i)
        if (SubtitleObject *subtitle = item.EncodeSubtitleObjects[i].get())
            notices << ResetSubtitle(*subtitle, i + 1, item.SubtitlesStreams);
    return notices;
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
    trial.EncodeTrimming = to.EncodeTrimming;
    trial.EncodeTrimmingStart = to.EncodeTrimmingStart;
    trial.EncodeTrimmingStop = to.EncodeTrimmingStop;
    trial.EncodeTrimmingLength = to.EncodeTrimmingLength;
    trial.EncodeTrimmingStartFrame = to.EncodeTrimmingStartFrame;
    trial.EncodeTrimmingStopFrame = to.EncodeTrimmingStopFrame;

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
    outcome.pasted = true;
    return outcome;
}
