#include "options/containers/ApplyContainerOptions.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/FillContainerTables.h"
#include "options/containers/FillAudioOnlyOptions.h"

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
    {"MPEG", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"AVI", ItemCodec, nullptr, true, "MSMPEG4", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"MPEG TS", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"MPEG PS", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"AVCHD", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"VOB", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"MXF", ItemCodec, nullptr, true, "MPEG2VIDEO", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"WEBM", FixedCodec, "VP8", true, "VP8", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"WEBP", FixedCodec, "WEBP", false, nullptr, false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"GXF", FixedCodec, "MPEG2VIDEO", true, "MPEG2VIDEO", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"OGG", FixedCodec, "THEORA", true, "THEORA", true, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"FLV", FixedCodec, "SORENSON", true, "SORENSON", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"3GP", FixedCodec, "H264", true, "H264", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"ASF", FixedCodec, "WMV2", true, "WMV2", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"RealMedia", FixedCodec, "RV20", true, "RV20", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"AVS", FixedCodec, "AVS", true, "AVS", false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
    {"GIF", FixedCodec, "GIF", false, nullptr, false, VideoTableNotBuiltYet, AudioTableNotBuiltYet},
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

ContainerDispatchHooks DefaultHooks()
{
    ContainerDispatchHooks h;
    h.UpdateSettingsListbox = [] {};
    h.LoadGeneralSettingsPage = [](int) {};
    h.LoadAdvancedSettingsWindow = [](int) {};
    h.LoadMetadataPage = [](int) {};
    h.LoadVideoSettingsWindow = [](int) {};
    h.LoadAudioSettingsWindow = [](int item, int audio) {
        const std::shared_ptr<batchObject> it = BatchItemAt(item);
        if (it && !it->EncodeAudioStreamsObjects.isEmpty())
            CurrentAudioIndex = audio;
    };
    h.LoadSubtitlePage = [](int, int) {};
    h.LoadHardburnSubtitlePage = [](int, int) {};
    h.LoadFilterEditor = [](int, int) {};
    h.LoadChapterMetadataFile = [](int) {};
    return h;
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

// Steps after the tables: the settings list, then every loader with the
// flag set and record index 0.
void ReloadEditors()
{
    ContainerDispatchHooks &h = ContainerDispatchHook();
    h.UpdateSettingsListbox();
    LoadingControls = true;
    const int i = CurrentBatchIndex;
    h.LoadGeneralSettingsPage(i);
    h.LoadAdvancedSettingsWindow(i);
    h.LoadMetadataPage(i);
    h.LoadVideoSettingsWindow(i);
    h.LoadAudioSettingsWindow(i, 0);
    h.LoadSubtitlePage(i, 0);
    h.LoadHardburnSubtitlePage(i, 0);
    h.LoadFilterEditor(i, 0);
    h.LoadChapterMetadataFile(i);
}

// The codec the audio table of the row gets.
QString AudioTableCodec(const VideoContainerRow &row, bool useItemCodec)
{
    return useItemCodec && !row.audioCodecAlwaysFixed ? FirstVideoCodec() : row.audioCodec;
}

bool Offers(const QStringList &rows, const QString &value)
{
    if (rows.isEmpty() || value.isEmpty())
        return true;
    for (const QString &row : rows)
        if (SameText(row, value))
            return true;
    return false;
}

} // namespace

ContainerDispatchHooks &ContainerDispatchHook()
{
    static ContainerDispatchHooks hooks = DefaultHooks();
    return hooks;
}

void ResetContainerDispatchHooks()
{
    ContainerDispatchHook() = DefaultHooks();
}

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

ContainerApplyResult ApplyAudioOnlyContainer(const QString &containerName)
{
    ContainerApplyResult result;
    if (!CurrentBatchItem())
        return result;
    const QScopedValueRollback<bool> loading(LoadingControls);
    const bool ran = FillAudioOnlyOptions(containerName, CurrentContainerOptionTarget());
    if (ran)
        result.misfits = AudioStreamMisfits(containerName);
    ReloadEditors();
    return result;
}

ContainerApplyResult ApplyContainerOptions(const QString &containerName, bool useItemCodec)
{
    ContainerApplyResult result;
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return result;
    const QScopedValueRollback<bool> loading(LoadingControls);
    if (IsAudioOnlyChoice(containerName, *item)) {
        if (!item->EncodeAudioStreamsObjects.isEmpty())
            result = ApplyAudioOnlyContainer(containerName);
    } else if (const VideoContainerRow *row = VideoRowOf(containerName); row && HasVideo(*item)) {
        if (row->FillVideoOptions)
            row->FillVideoOptions(row->videoTableGetsItemCodec ? FirstVideoCodec() : row->videoCodec, true);
        if (row->hasAudioTable && row->FillAudioOptions) {
            // The item codec is read again: the video table may have changed it.
            row->FillAudioOptions(AudioTableCodec(*row, useItemCodec));
            result.misfits = AudioStreamMisfits(containerName);
        }
    }
    ReloadEditors();
    return result;
}

ContainerApplyResult ApplyAudioOptionsForContainer(const QString &containerName, bool useItemCodec)
{
    ContainerApplyResult result;
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return result;
    const QScopedValueRollback<bool> loading(LoadingControls);
    const VideoContainerRow *row = VideoRowOf(containerName);
    if (row && row->hasAudioTable && HasVideo(*item) && row->FillAudioOptions) {
        row->FillAudioOptions(AudioTableCodec(*row, useItemCodec));
        result.misfits = AudioStreamMisfits(containerName);
    }
    ContainerDispatchHook().UpdateSettingsListbox();
    LoadingControls = true;
    ContainerDispatchHook().LoadAudioSettingsWindow(CurrentBatchIndex, 0);
    return result;
}

void ChooseVideoCodec(const QString &codec)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item || LoadingControls || item->EncodeVideoStreamsObjects.isEmpty())
        return;
    CurrentAudioIndex = 0;
    RunVideoAndAudioTables(item->EncodeContainer, codec);
    item->EncodeVideoStreamsObjects.first()->codec = codec;
    if (SameText(codec, QStringLiteral("XVID")))
        CurrentContainerOptionTarget().SetText(ContainerControl::VideoFOURCC, QStringLiteral("XVID"));
    ContainerDispatchHook().UpdateSettingsListbox();
}

bool RunVideoAndAudioTables(const QString &containerName, const QString &codec)
{
    const VideoContainerRow *row = VideoRowOf(containerName);
    if (!row || !row->FillVideoOptions)
        return false;
    row->FillVideoOptions(codec, false);
    if (row->hasAudioTable && row->FillAudioOptions) {
        row->FillAudioOptions(codec);
        // The codec's audio lists may not hold what the streams have.
        Notifier().NotifyStreamsMisfit(AudioStreamMisfits(containerName));
    }
    return true;
}
