#include "options/containers/ApplyContainerOptions.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ConformStoredValues.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/FillContainerTables.h"
#include "options/containers/FillAudioOnlyOptions.h"
#include "options/containers/StreamChoices.h"

#include <QScopedValueRollback>

namespace {

using C = ContainerControl;
using VideoTable = void (*)(const QString &codec, bool refill);
using AudioTable = void (*)(const QString &videoCodec);

// A container table not built yet: the dispatch skips it.
constexpr VideoTable VideoTableNotBuiltYet = nullptr;
constexpr AudioTable AudioTableNotBuiltYet = nullptr;

constexpr bool ItemCodec = true;
constexpr bool FixedCodec = false;

struct VideoRowData {
    const char *key;
    bool videoGetsItemCodec;
    const char *videoCodec; // nullptr with the item codec
    bool hasAudio;
    const char *audioCodec;
    bool audioAlwaysFixed;
    VideoTable fillVideo;
    AudioTable fillAudio;
};

constexpr VideoRowData VideoRowTable[] = {
    {"MOV", ItemCodec, nullptr, true, "H264", false, FillVideoOptionsMOV, FillAudioOptionsMOV},
    {"MP4", FixedCodec, "H264", true, "H264", false, FillVideoOptionsMP4, FillAudioOptionsMP4},
    {"MKV", FixedCodec, "H264", true, "H264", false, FillVideoOptionsMKV, FillAudioOptionsMKV},
    // MPEG and MPEG TS show the item's codec where they have a block for it,
    // else MPEG-2 (their tables know which).
    {"MPEG", ItemCodec, nullptr, true, "MPEG2VIDEO", false, FillVideoOptionsMPEG, FillAudioOptionsMPEG},
    {"AVI", ItemCodec, nullptr, true, "MSMPEG4", false, FillVideoOptionsAVI, FillAudioOptionsAVI},
    {"MPEG TS", ItemCodec, nullptr, true, "MPEG2VIDEO", false, FillVideoOptionsMPEGTS, FillAudioOptionsMPEGTS},
    {"MPEG PS", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, FillVideoOptionsMPEGPS, FillAudioOptionsMPEGPS},
    {"AVCHD", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, FillVideoOptionsAVCHD, FillAudioOptionsAVCHD},
    {"VOB", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, FillVideoOptionsVOB, FillAudioOptionsVOB},
    {"MXF", ItemCodec, nullptr, true, "MPEG2VIDEO", false, FillVideoOptionsMXF, FillAudioOptionsMXF},
    {"WEBM", FixedCodec, "VP8", true, "VP8", false, FillVideoOptionsWEBM, FillAudioOptionsWEBM},
    {"WEBP", FixedCodec, "WEBP", false, nullptr, false, FillVideoOptionsWEBP, AudioTableNotBuiltYet},
    {"GXF", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, FillVideoOptionsGXF, FillAudioOptionsGXF},
    {"OGG", FixedCodec, "THEORA", true, "THEORA", true, FillVideoOptionsOGG, FillAudioOptionsOGG},
    {"FLV", FixedCodec, "SORENSON", true, "SORENSON", false, FillVideoOptionsFLV, FillAudioOptionsFLV},
    {"3GP", FixedCodec, "H264", true, "H264", false, FillVideoOptions3GP, FillAudioOptions3GP},
    {"ASF", FixedCodec, "WMV2", true, "WMV2", false, FillVideoOptionsASF, FillAudioOptionsASF},
    {"RealMedia", FixedCodec, "RV20", true, "RV20", false, FillVideoOptionsRealMedia, FillAudioOptionsRealMedia},
    {"AVS", FixedCodec, "AVS", true, "AVS", false, FillVideoOptionsAVS, FillAudioOptionsAVS},
    {"GIF", FixedCodec, "GIF", false, nullptr, false, FillVideoOptionsGIF, AudioTableNotBuiltYet},
};

QList<VideoContainerRow> BuiltRows()
{
    QList<VideoContainerRow> rows;
    for (const VideoRowData &d : VideoRowTable) {
        VideoContainerRow row;
        row.key = QLatin1String(d.key);
        row.videoTableGetsItemCodec = d.videoGetsItemCodec;
        row.videoCodec = d.videoCodec ? QLatin1String(d.videoCodec) : QLatin1String();
        row.hasAudioTable = d.hasAudio;
        row.audioCodec = d.audioCodec ? QLatin1String(d.audioCodec) : QLatin1String();
        row.audioCodecAlwaysFixed = d.audioAlwaysFixed;
        if (d.fillVideo)
            row.FillVideoOptions = d.fillVideo;
        if (d.fillAudio)
            row.FillAudioOptions = d.fillAudio;
        rows << row;
    }
    return rows;
}

const VideoContainerRow *VideoRowOf(const QString &key)
{
    for (const VideoContainerRow &row : VideoContainerRows())
        if (SameText(key, row.key))
            return &row;
    return nullptr;
}

QString FirstVideoCodec()
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    return item && !item->EncodeVideoStreamsObjects.isEmpty() ? item->EncodeVideoStreamsObjects.first()->codec
                                                              : QString();
}

bool HasVideo(const batchObject &item)
{
    return !item.EncodeVideoStreamsObjects.isEmpty();
}

// "OGG" names the audio-only container for an item without output video.
bool IsAudioOnlyChoice(const QString &key, const batchObject &item)
{
    if (!IsAudioOnlyContainerKey(key))
        return false;
    return !SameText(key, QStringLiteral("OGG")) || !HasVideo(item);
}

// The item's first records become the current ones, as the windows will
// show them. An item without filter or subtitle records leaves no index of
// another item's record current.
void SelectFirstRecords(const batchObject &item)
{
    if (!item.EncodeAudioStreamsObjects.isEmpty())
        CurrentAudioIndex = 0;
    CurrentSubtitleIndex = item.EncodeSubtitleObjects.isEmpty() ? -1 : 0;
    for (int i = 0; i < item.EncodeSubtitleObjects.size(); ++i) {
        const auto &subtitle = item.EncodeSubtitleObjects.at(i);
        if (subtitle && SameText(subtitle->Type, QStringLiteral("Hard"))) {
            CurrentSubtitleIndex = i;
            break;
        }
    }
    CurrentFilterIndex = item.EncodeFilterObjects.isEmpty() ? -1 : 0;
}

// Steps after the tables: the settings list, then every editor window on
// the item's first records, with the flag set.
void ReloadEditors(const batchObject &item)
{
    Notifier().NotifySettingsChanged();
    LoadingControls = true;
    SelectFirstRecords(item);
    Notifier().NotifyContainerApplied();
}

// The codec the audio table of the row gets; an item without an output
// video stream gets the lists of the container's own codec.
QString AudioTableCodec(const VideoContainerRow &row, bool useItemCodec)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    const bool itemCodec = useItemCodec && !row.audioCodecAlwaysFixed && item && HasVideo(*item);
    return itemCodec ? FirstVideoCodec() : row.audioCodec;
}

// The audio table runs for an item with a video stream (the lists beside its
// codec) and for one with audio alone (its stream needs the container's
// lists all the same).
bool RunsAudioTable(const VideoContainerRow &row, const batchObject &item)
{
    return row.hasAudioTable && row.FillAudioOptions
           && (HasVideo(item) || !item.EncodeAudioStreamsObjects.isEmpty());
}

// A container without audio (GIF, WebP) offers no audio rows, and one
// without video (the audio-only containers) no video rows: no list of the
// container chosen before stays in the windows.
void OfferNone(std::initializer_list<ContainerControl> lists)
{
    ContainerOptionTarget &target = CurrentContainerOptionTarget();
    for (const ContainerControl list : lists)
        target.RemoveRows(list);
}
void OfferNoAudio()
{
    OfferNone({C::Convert_AudioCodec, C::Convert_AudioSampleRate, C::Convert_AudioBitrate, C::Convert_AudioChannels});
}
void OfferNoVideo()
{
    OfferNone({C::Convert_VideoCodec, C::VideoResolution, C::VideoBitrateManual, C::VideoFPS});
}

bool Offers(const QStringList &rows, const QString &value)
{
    return ListHolds(rows, value);
}

// The codec a container writes when the item's is not among its rows.
QString ContainerCodec(const VideoContainerRow &row)
{
    return row.videoCodec.isEmpty() ? row.audioCodec : row.videoCodec;
}

// The audio table of the row for each stream of the item in turn, so that
// every stream keeps only values the container's lists hold.
QStringList ConformAudioToRow(const VideoContainerRow &row, const QString &containerName, const QString &codec)
{
    return ConformAudioStreams(containerName, [&row, &codec](ContainerOptionTarget &) { row.FillAudioOptions(codec); });
}

} // namespace

QList<VideoContainerRow> &VideoContainerRows()
{
    static QList<VideoContainerRow> rows = BuiltRows();
    return rows;
}

void ResetVideoContainerRows()
{
    VideoContainerRows() = BuiltRows();
}

QStringList AudioStreamMisfits(const QString &containerName)
{
    QStringList misfits;
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return misfits;
    const ContainerOptionTarget &target = CurrentContainerOptionTarget();
    struct Check {
        ContainerControl control;
        QString AudioObject::*field;
        const char *what;
    };
    const Check checks[] = {
        {C::Convert_AudioCodec, &AudioObject::codec, "codec"},
        {C::Convert_AudioSampleRate, &AudioObject::sampelrate, "sample rate"},
        {C::Convert_AudioChannels, &AudioObject::channels, "channel layout"},
    };
    for (int i = 0; i < item->EncodeAudioStreamsObjects.size(); ++i) {
        const AudioObject &stream = *item->EncodeAudioStreamsObjects[i];
        for (const Check &check : checks) {
            const QString value = stream.*check.field;
            if (!Offers(target.Rows(check.control), value))
                misfits << QStringLiteral("Audio stream %1: the %2 \"%3\" is not offered by %4.")
                               .arg(i + 1)
                               .arg(QLatin1String(check.what), value, containerName);
        }
    }
    return misfits;
}

ContainerApplyResult ApplyAudioOnlyContainer(const QString &containerName, StoredValues stored)
{
    ContainerApplyResult result;
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return result;
    const QScopedValueRollback<bool> loading(LoadingControls);
    const bool ran = FillAudioOnlyOptions(containerName, CurrentContainerOptionTarget());
    if (ran) {
        OfferNoVideo();
        if (stored == StoredValues::Conform)
            TellConformed(ConformAudioStreams(containerName, [&containerName](ContainerOptionTarget &lists) {
            FillAudioOnlyOptions(containerName, lists);
        }));
        result.misfits = AudioStreamMisfits(containerName);
    }
    ReloadEditors(*item);
    return result;
}

ContainerApplyResult ApplyContainerOptions(const QString &containerName, bool useItemCodec, StoredValues stored)
{
    const bool conform = stored == StoredValues::Conform;
    ContainerApplyResult result;
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return result;
    const QScopedValueRollback<bool> loading(LoadingControls);
    if (IsAudioOnlyChoice(containerName, *item)) {
        if (!item->EncodeAudioStreamsObjects.isEmpty())
            result = ApplyAudioOnlyContainer(containerName, stored);
    } else if (const VideoContainerRow *row = VideoRowOf(containerName)) {
        QStringList notes;
        if (row->FillVideoOptions && HasVideo(*item)) {
            const QString codec = row->videoTableGetsItemCodec ? FirstVideoCodec() : row->videoCodec;
            // A table without a block for a codec it does not write fills
            // the lists of its own codec, which the record then gets.
            row->FillVideoOptions(codec, true);
            if (conform)
                notes << ConformVideoRecord(containerName, ContainerCodec(*row));
        }
        if (RunsAudioTable(*row, *item)) {
            // The item codec is read again: the video table may have changed it.
            const QString audioCodec = AudioTableCodec(*row, useItemCodec);
            row->FillAudioOptions(audioCodec);
            if (conform)
                notes << ConformAudioToRow(*row, containerName, audioCodec);
            result.misfits = AudioStreamMisfits(containerName);
        } else if (!row->hasAudioTable) {
            OfferNoAudio();
        }
        TellConformed(notes);
    }
    ReloadEditors(*item);
    return result;
}

void ApplyItemContainer()
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return;
    // An item without video under a video container gets that container's
    // audio lists.
    if (HasVideo(*item) || !IsAudioOnlyContainerKey(item->EncodeContainer))
        ApplyContainerOptions(item->EncodeContainer, true);
    else
        ApplyAudioOnlyContainer(item->EncodeContainer);
}

ContainerApplyResult ApplyAudioOptionsForContainer(const QString &containerName, bool useItemCodec)
{
    ContainerApplyResult result;
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return result;
    const QScopedValueRollback<bool> loading(LoadingControls);
    const VideoContainerRow *row = VideoRowOf(containerName);
    if (row && RunsAudioTable(*row, *item)) {
        const QString audioCodec = AudioTableCodec(*row, useItemCodec);
        row->FillAudioOptions(audioCodec);
        TellConformed(ConformAudioToRow(*row, containerName, audioCodec));
        result.misfits = AudioStreamMisfits(containerName);
    } else if (row && !row->hasAudioTable) {
        OfferNoAudio();
    }
    Notifier().NotifySettingsChanged();
    LoadingControls = true;
    if (!item->EncodeAudioStreamsObjects.isEmpty())
        CurrentAudioIndex = 0;
    Notifier().NotifyContainerApplied();
    return result;
}

CodecChoice ChooseVideoCodec(const QString &codec)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item || LoadingControls || item->EncodeVideoStreamsObjects.isEmpty())
        return CodecChoice::Ignored;
    if (SameText(codec, QStringLiteral("PassThru")) && RefuseVideoPassThru())
        return CodecChoice::Refused;
    if (!CodecKeepsHardware(codec) && !item->EncodeAdvancedObject.isEmpty())
        SetHardwareChoice(*item->EncodeAdvancedObject.first(), std::nullopt);
    CurrentAudioIndex = 0;
    Notifier().NotifyAudioStreamChosen();
    const QStringList misfits = RunVideoAndAudioTables(item->EncodeContainer, codec).misfits;
    VideoObject &video = *item->EncodeVideoStreamsObjects.first();
    const QString previous = video.codec;
    video.codec = codec;
    // The tag that one codec choice set does not stay on another codec.
    ContainerOptionTarget &target = CurrentContainerOptionTarget();
    const QString xvid = QStringLiteral("XVID");
    if (SameText(codec, xvid))
        target.SetText(ContainerControl::VideoFOURCC, xvid);
    else if (SameText(previous, xvid) && !item->EncodeGeneralObject.isEmpty()
             && SameText(item->EncodeGeneralObject.first()->EncodeOption_FOURCC, xvid))
        target.SetText(ContainerControl::VideoFOURCC, QString());
    Notifier().NotifySettingsChanged();
    Notifier().NotifyRecordsChanged(item.get());
    Notifier().NotifyStreamsMisfit(misfits);
    return CodecChoice::Stored;
}

ContainerApplyResult RunVideoAndAudioTables(const QString &containerName, const QString &codec)
{
    ContainerApplyResult result;
    const VideoContainerRow *row = VideoRowOf(containerName);
    if (!row || !row->FillVideoOptions)
        return result;
    row->FillVideoOptions(codec, false);
    if (row->hasAudioTable && row->FillAudioOptions) {
        row->FillAudioOptions(codec);
        TellConformed(ConformAudioToRow(*row, containerName, codec));
        // The codec's audio lists may not hold what the streams have.
        result.misfits = AudioStreamMisfits(containerName);
    }
    return result;
}
