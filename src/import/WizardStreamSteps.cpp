/*
 * Turns a wizard choice into the subtitle, video and audio records of one batch item. The check
 * functions read the item and fill the choice with default codecs and copy flags, and the add
 * functions then rewrite the item's record lists from it. A copy flag is only a wish: the video
 * and audio steps ask the container table again for the stream at hand and re-encode what it
 * cannot hold. A line's index in the item's stream text is what ties a choice to its stream.
 */
#include "import/WizardStreamSteps.h"

#include "import/AddMatchedSubtitleRecord.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/LanguageList.h"
#include "model/LoadingControlsGuard.h"
#include "model/RecordCopies.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/FillAudioOnlyOptions.h"
#include "settings_files/BuiltInPresetTable.h"
#include "settings_files/PresetGlobals.h"

namespace {

const QString PassThru = QStringLiteral("PassThru");

bool IsPassThru(const QString &codec)
{
    return SameText(codec, PassThru);
}

// The codec of a stream that is not copied: a copy setting (or none)
// becomes the default codec; a codec of the user's stays.
QString ReencodedCodec(const QString &codec, const QString &defaultCodec)
{
    return IsPassThru(codec) || codec.isEmpty() ? defaultCodec : codec;
}

bool IsExternalSubtitle(const SubtitleObject &record)
{
    // A flag or a path is enough, so a record whose flags are off but which still names a file
    // counts as the user's and outlives a new soft choice.
    return record.SoftUseExternalFile || record.HardburningUseExternalFile
           || !record.ExternalSoftSubtitleFile.isEmpty() || !record.ExternalHardburningSubtitleFile.isEmpty();
}

bool IsSoftOrHard(const SubtitleObject &record)
{
    return SameText(record.Type, QStringLiteral("Soft")) || SameText(record.Type, QStringLiteral("Hard"));
}

// The language entry of subtitle stream number k (from 1): "(ger)" gives
// "German [ger]", "(und)" "Default"; empty when the stream has no tag.
QString LanguageOfStream(const batchObject &item, int k)
{
    // Tags pair with streams by order, and skipping empty parts keeps a double space from shifting
    // them: in "(eng) (ger)" number 2 finds "(ger)", which is looked up as "[ger]".
    const QStringList tags = item.SubtitlesStreamsLanguages.split(u' ', Qt::SkipEmptyParts);
    if (k < 1 || k > tags.size())
        return QString();
    QString tag = tags.at(k - 1);
    tag.replace(u'(', u'[').replace(u')', u']');
    return LanguageEntryForCode(tag);
}

std::shared_ptr<SubtitleObject> SoftRecord(const batchObject &item, int k)
{
    auto record = std::make_shared<SubtitleObject>();
    record->Type = QStringLiteral("Soft");
    record->SoftUseExternalFile = false;
    record->ExternalSubtitleCharEncoding = PreferredSubtitleCharset();
    record->SoftCopyEmbededSubtitleStream = true;
    const QString language = LanguageOfStream(item, k);
    if (!language.isEmpty())
        record->StreamLangauge = language;
    record->StreamCopy = k;
    return record;
}

std::shared_ptr<SubtitleObject> HardRecord(int k)
{
    auto record = std::make_shared<SubtitleObject>();
    record->Type = QStringLiteral("Hard");
    record->CharsetEncoding = PreferredSubtitleCharset();
    record->HardburningUseEmbededStream = true;
    // This id counts from 0 while StreamCopy of a soft record counts from 1: stream number 3 is
    // stored as 2 here and as 3 there.
    record->StreamHardBurnStreamID = k - 1;
    return record;
}

// The lines of a stream text (trimmed), as the wizard lists them.
QStringList StreamLines(const QString &text)
{
    QStringList lines = SplitLines(text);
    // Lines are trimmed but none is removed here, since callers use the index as the stream
    // position.
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

bool IsContainerPresetName(const QString &presetName)
{
    const BuiltInPresetRow *row = FindBuiltInPresetRow(presetName);
    return row && row->category == PresetMenuCategory::Containers && row->offered();
}

bool IsAudioOnlyOutput(const batchObject &item)
{
    // The first name found in the preset table decides, even when the answer is no; the container
    // is asked only when neither name has a row.
    for (const QString &name : {item.EncodePresetName, item.EncodePreset}) {
        const BuiltInPresetRow *row = FindBuiltInPresetRow(name);
        if (row)
            return row->category == PresetMenuCategory::AudioOnly;
    }
    const StreamCopyRow *row = StreamCopyRowFor(item.EncodeContainer);
    return row && row->audioOnly;
}

WizardDecision checkPassThru(const batchObject &item, WizardChoice &choice)
{
    WizardDecision decision;
    if (item.EncodePresetLoadMethode == PresetFromUserFolder)
        return decision;
    decision.show = true;
    const QStringList videoLines = StreamLines(item.VideoStreams);
    const QStringList audioLines = StreamLines(item.AudioStreams);
    const QString videoText =
        !choice.videoStreams.isEmpty() ? videoLines.value(choice.videoStreams.first()) : item.VideoCodec;
    const PassThruProposal proposal = ProposePassThru(item.EncodeContainer, videoText, item.AudioCodec);
    choice.WizardVideoCodec = proposal.videoCodec;
    choice.WizardAudioCodec = proposal.audioCodec;
    bool audioCopy = false;
    // One copyable stream is enough. If the container takes the first of two streams but not the
    // second, audioCopy is true, and with the flag on addAudioStreams copies the first and
    // re-encodes the second.
    for (int position : choice.audioStreams)
        audioCopy = audioCopy || CanCopyAudio(item.EncodeContainer, audioLines.value(position));
    if (choice.audioStreams.isEmpty())
        audioCopy = proposal.audioCopy;

    decision.containerPreset = IsContainerPresetName(item.EncodePresetName);
    if (!decision.containerPreset) {
        choice.videoPassthru = false;
        choice.audioPassthru = false;
        decision.videoBoxEnabled = true;
        decision.audioBoxEnabled = true;
        return decision;
    }
    // The flag asks for more than the box: burned-in subtitles need a re-encoded picture, so the
    // box can be enabled while the copy is off.
    choice.videoPassthru = proposal.videoCopy && !choice.videoStreams.isEmpty() && !choice.subtitleHard;
    choice.audioPassthru = audioCopy && !choice.audioStreams.isEmpty();
    decision.videoBoxEnabled = proposal.videoCopy;
    decision.audioBoxEnabled = audioCopy;
    return decision;
}

bool checkAudioPassThru(const batchObject &item, const QString &streamLine, WizardChoice &choice)
{
    if (item.EncodePresetLoadMethode == PresetFromUserFolder)
        return false;
    const StreamCopyRow *row = StreamCopyRowFor(item.EncodeContainer);
    // A container without a row borrows the audio codec of the table's first row, so that table
    // must not be empty.
    choice.WizardAudioCodec = row ? row->audioCodec : StreamCopyRows().first().audioCodec;
    const bool copy = CanCopyAudio(item.EncodeContainer, streamLine);
    choice.audioPassthru = copy && IsContainerPresetName(item.EncodePresetName);
    return copy;
}

bool checkSubtitlesCompatibility(const batchObject &item, const QString &streamLine, QString *refusal)
{
    if (FitSubtitle(item.EncodeContainer, streamLine) != SubtitleFit::Refuse)
        return true;
    if (refusal)
        *refusal = QStringLiteral("The subtitle stream \"%1\" cannot be used in %2 containers. It is left out.")
                       .arg(CutForMessage(streamLine), item.EncodeContainer);
    return false;
}

void addSubtiles(batchObject &item, WizardChoice &choice, QStringList *messages)
{
    QList<int> chosen;
    for (int k : choice.subtitleStreams)
        if (k >= 1)
            chosen << k;
    // Unlike the video and audio steps, an empty choice leaves the existing records alone.
    if (chosen.isEmpty() || (!choice.subtitleSoft && !choice.subtitleHard))
        return;
    const QStringList lines = StreamLines(item.SubtitlesStreams);
    auto &records = item.EncodeSubtitleObjects;
    // The wizard's records replace the source-stream subtitles; the files
    // the user added stay (a burned-in file gives way to a burned-in stream:
    // a picture takes one).
    const auto clear = [&](bool hardToo) {
        // Runs from the end so that removing an entry does not shift those still to be visited.
        for (qsizetype i = records.size() - 1; i >= 0; --i) {
            const SubtitleObject *record = records.at(i).get();
            if (!record)
                continue;
            const bool hard = SameText(record->Type, QStringLiteral("Hard"));
            if (IsSoftOrHard(*record) && (!IsExternalSubtitle(*record) || (hardToo && hard)))
                records.removeAt(i);
        }
    };
    if (choice.subtitleHard) {
        // Checked before clear, so a refused choice leaves the old records in place.
        if (chosen.size() > 1) {
            if (messages)
                *messages << QStringLiteral("Only one subtitle stream can be burned into the picture.\r\n\r\n"
                                            "Choose one subtitle stream, or Soft Subtitles for all of them.");
            return;
        }
        clear(true);
        records.append(HardRecord(chosen.first()));
        choice.videoPassthru = false;
        return;
    }
    // Streams are tested before anything is removed: if two of three fit, those two replace the
    // old source records, and if none fits the old ones stay.
    QList<int> accepted;
    for (int k : chosen) {
        QString refusal;
        if (checkSubtitlesCompatibility(item, lines.value(k - 1), &refusal))
            accepted << k;
        else if (messages)
            *messages << refusal;
    }
    if (accepted.isEmpty())
        return;
    clear(false);
    for (int k : accepted)
        records.append(SoftRecord(item, k));
}

void addVideoStreams(batchObject &item, const WizardChoice &choice)
{
    const StreamCopyRow *row = StreamCopyRowFor(item.EncodeContainer);
    if (row && row->audioOnly)
        return;
    auto &records = item.EncodeVideoStreamsObjects;
    const QStringList lines = StreamLines(item.VideoStreams);
    if (choice.videoStreams.isEmpty() || lines.isEmpty()) {
        records.clear();
        return;
    }
    const int position = choice.videoStreams.first();
    const bool copy = choice.videoPassthru && !choice.subtitleHard
                      && CanCopyVideo(item.EncodeContainer, lines.value(position));
    std::shared_ptr<VideoObject> record;
    for (const auto &existing : records)
        if (existing && !record)
            record = CopyVideoObject(*existing);
    if (!record)
        record = std::make_shared<VideoObject>();
    record->SelectedstreamID = position;
    // checkPassThru must have filled the default codec, or a former copy setting would turn into
    // an empty codec here. With the copy off, a codec such as libx265 already in the record stays.
    record->codec = copy ? PassThru : ReencodedCodec(record->codec, choice.WizardVideoCodec);
    records = {record};
}

void addAudioStreams(batchObject &item, const WizardChoice &choice)
{
    const StreamCopyRow *row = StreamCopyRowFor(item.EncodeContainer);
    if (row && !row->takesAudio)
        return;
    auto &records = item.EncodeAudioStreamsObjects;
    const QStringList lines = StreamLines(item.AudioStreams);
    // Positions outside the list are dropped, since lines.at below needs a valid index.
    QList<int> chosen;
    for (int position : choice.audioStreams)
        if (position >= 0 && position < lines.size())
            chosen << position;
    // Streams beyond what the container's muxer takes would fail the job.
    if (row && row->audioStreamLimit > 0 && chosen.size() > row->audioStreamLimit)
        chosen.resize(row->audioStreamLimit);
    QList<std::shared_ptr<AudioObject>> sourceRecords, fileRecords;
    for (const auto &record : records)
        if (record)
            (record->ExternalFile.isEmpty() ? sourceRecords : fileRecords) << record;
    // Also reached when every position was out of range; records of external files go as well.
    if (chosen.isEmpty()) {
        records.clear();
        return;
    }
    QList<std::shared_ptr<AudioObject>> rebuilt;
    for (int i = 0; i < chosen.size(); ++i) {
        std::shared_ptr<AudioObject> record;
        // With two source records for streams 0 and 1 and the choice 0, 2, 3, the first two
        // results take their settings from those records and the third from the second result.
        // Stream 0 keeps its language, while the other two lose theirs because their numbers
        // change.
        if (i < sourceRecords.size()) {
            record = CopyAudioObject(*sourceRecords.at(i));
        } else if (!rebuilt.isEmpty()) {
            record = CopyAudioObject(*rebuilt.last());
            record->EncodeAudioSetAsDefault = false;
        } else {
            record = std::make_shared<AudioObject>();
        }
        record->ExternalFile.clear();
        record->AudioExternalFileDisplay.clear();
        // A language set for another stream is not this one's: the stream
        // keeps the language of its source.
        if (record->streamID != chosen.at(i))
            record->language.clear();
        // Set only after the comparison above, which needs the record's old number.
        record->streamID = chosen.at(i);
        const bool copy = choice.audioPassthru && CanCopyAudio(item.EncodeContainer, lines.at(chosen.at(i)));
        record->codec = copy ? PassThru : ReencodedCodec(record->codec, choice.WizardAudioCodec);
        rebuilt << record;
    }
    records = rebuilt + fileRecords;
    // Runs after the records are replaced, because the extension follows their codecs.
    const QString moved = FitAudioFileExtension(item);
    if (!moved.isEmpty())
        Notifier().NotifyStatusText(moved);

    // A single re-encoded stream of the current item: the audio lists of
    // its container follow, with the editors storing what they select.
    const bool current = BatchItemAt(CurrentBatchIndex).get() == &item;
    if (current && records.size() == 1 && !IsPassThru(records.first()->codec)) {
        const LoadingControlsGuard guard(false);
        // Selects the only record first, so the values the editors store land in it.
        CurrentAudioIndex = 0;
        ApplyAudioOptionsForContainer(item.EncodeContainer, false);
    }
}

void ApplyWizardChoice(batchObject &item, WizardChoice choice, QStringList *messages)
{
    // The choice is this call's own copy, so a video copy switched off by a burned-in subtitle
    // reaches the next step but not the caller.
    addSubtiles(item, choice, messages);
    addVideoStreams(item, choice);
    addAudioStreams(item, choice);
}
