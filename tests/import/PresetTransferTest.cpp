// A user preset saved from one imported item and applied to another item of
// the same kind of source gives the second item the records of the first,
// field by field, except for the fields a preset does not hold.
#include "ImportTestSupport.h"

#include "import/ImportFiles.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FieldCodec.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/PresetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <functional>

namespace {

// Every name must be a field of the record, so that a list cannot go stale
// when a field is renamed.
template <class R>
QSet<QString> Fields(std::initializer_list<const char *> names)
{
    QSet<QString> set;
    for (const char *name : names) {
        EXPECT_NE(FindField<R>(QString::fromLatin1(name)), nullptr) << name;
        set << QString::fromLatin1(name);
    }
    return set;
}

// A preset has keys for the general options it names; the others belong to
// the container's own options and to the item's chapters.
QSet<QString> GeneralNotKept()
{
    return Fields<GeneralObject>({"EncodeOption_NotCopyChapters", "EncodeOption_CustomFilteroptions",
                                  "EncodeOption_writegama", "EncodeOption_write_colr", "EncodeOption_empty_moov",
                                  "EncodeOption_frag_keyframe", "EncodeOption_frag_every_frame",
                                  "Convert_omit_tfhd_offset", "Convert_default_base_moof", "Convert_mov_gamma",
                                  "Convert_delay_moov", "Convert_global_sidx", "Convert_skip_sidx",
                                  "Convert_empty_hdlr_name"});
}

// The source stream a video record encodes, and the value of the chosen
// bitrate row, are the item's own: the preset has no key for them.
QSet<QString> VideoNotKept()
{
    return Fields<VideoObject>({"bitrate", "streamID", "SelectedstreamID"});
}

// Audio records are made anew from the preset; the separate-file mapping, the
// external file's streams and ffmpeg text, the channel mapping and the
// metadata name are not carried and start empty.
QSet<QString> AudioNotKept()
{
    return Fields<AudioObject>({"EncodeAudioSaveSeperateMapping", "ExternalaudioStreams",
                                "AudioExternalFileFFmpegOutput", "ChannelMapping", "MetadataName"});
}

// A preset stores and restores every advanced option; only the DASH outputs,
// filled while a job runs, are not kept.
QSet<QString> AdvancedNotKept()
{
    return Fields<AdvancedObject>({"EncodeOption_DashOutputFiles"});
}

// The fields whose values differ between the two records, as
// "name: source value / target value", leaving out the fields in skip.
template <class R>
QStringList DifferingFields(const R &from, const R &to, const QSet<QString> &skip)
{
    QStringList differences;
    for (const FieldInfo<R> &field : R::Fields()) {
        const QString name = QString::fromLatin1(field.name);
        if (skip.contains(name))
            continue;
        const QString a = FieldText(from, field);
        const QString b = FieldText(to, field);
        if (a != b)
            differences << name + QStringLiteral(": ") + a + QStringLiteral(" / ") + b;
    }
    return differences;
}

template <class R>
QStringList DifferingLists(const QList<std::shared_ptr<R>> &from, const QList<std::shared_ptr<R>> &to,
                           const QSet<QString> &skip)
{
    if (from.size() != to.size())
        return {QStringLiteral("records: %1 / %2").arg(from.size()).arg(to.size())};
    QStringList differences;
    for (qsizetype i = 0; i < from.size(); ++i)
        for (const QString &d : DifferingFields(*from.at(i), *to.at(i), skip))
            differences << QStringLiteral("[%1] ").arg(i) + d;
    return differences;
}

// Gives every field of the record a value unlike its import value: flags
// flipped, numbers 1, reals 0.25, texts an absolute path (which the path
// fields need to be kept).
template <class R>
void ChangeEveryField(R &record)
{
    for (const FieldInfo<R> &field : R::Fields()) {
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, bool>)
                    record.*member = !(record.*member);
                else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
                    record.*member = 1;
                else if constexpr (std::is_same_v<T, double>)
                    record.*member = 0.25;
                else if constexpr (std::is_same_v<T, QString>)
                    record.*member = QStringLiteral("/set/") + QLatin1String(field.name) + QStringLiteral(" &amp; \"x\" |y\r\nz");
            },
            field.member);
    }
}

// The top level of a preset: the item's own state (its source, what the
// probe found, the job's progress) has no key; the preset menu's numbers are
// stored as the constants of "no menu entry" (-1, -1, -1, 0); how the preset
// was loaded and the two crop and font switches are the item's, not the
// preset's.
QSet<QString> ItemNotKept()
{
    QSet<QString> set = Fields<batchObject>({"EncodePresetMenuCheckedNumber", "EncodePresetSubCheckedNumber1",
                                             "EncodePresetSubCheckedNumber2", "EncodePresetSubCheckedNumber3",
                                             "EncodePresetLoadMethode", "checkCropDetectSize",
                                             "EncodeNeedsFONTCONFIGPATH"});
    for (const FieldInfo<batchObject> &field : batchObject::Fields())
        if (!field.hasPresetKey() && (field.flags & QV_NOCOPY))
            set << QString::fromLatin1(field.name);
    return set;
}

struct Differences {
    QStringList item, general, video, audio, advanced;
};

} // namespace

class PresetTransfer : public ImportTest
{
protected:
    // Imports the fixture and a copy of it, changes the first item, saves it as
    // a user preset, applies that to the second item and compares the records.
    void Transfer(QString (MediaFixtures::*make)(), const std::function<void(batchObject &)> &change)
    {
        const QString first = (MediaFixtures::instance().*make)();
        ASSERT_FALSE(first.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
        const QString second = Folder(QStringLiteral("other")) + QStringLiteral("/second ") + QFileInfo(first).fileName();
        ASSERT_TRUE(QFile::copy(first, second));

        ImportFiles({first, second});
        ASSERT_EQ(BatchItems.size(), 2);
        batchObject &source = *BatchItems.at(0);
        batchObject &target = *BatchItems.at(1);
        change(source);

        ASSERT_TRUE(SavePreset(QStringLiteral("Transfer"), 0));
        CurrentBatchIndex = 1;
        ASSERT_TRUE(LoadPreset(QStringLiteral("Transfer"), PresetFromUserFolder));
        EXPECT_EQ(dialogs->Count(), 0);

        differences.item = DifferingFields(source, target, ItemNotKept());
        differences.general = DifferingLists(source.EncodeGeneralObject, target.EncodeGeneralObject, GeneralNotKept());
        differences.video = DifferingLists(source.EncodeVideoStreamsObjects, target.EncodeVideoStreamsObjects, VideoNotKept());
        differences.audio = DifferingLists(source.EncodeAudioStreamsObjects, target.EncodeAudioStreamsObjects, AudioNotKept());
        differences.advanced = DifferingLists(source.EncodeAdvancedObject, target.EncodeAdvancedObject, AdvancedNotKept());
    }

    Differences differences;
};

TEST_F(PresetTransfer, ChosenSettingsReachAnotherItem)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    Transfer(&MediaFixtures::mp4, [](batchObject &item) {
        item.EncodePreset = QStringLiteral("Transfer");
        item.EncodePresetName = QStringLiteral("Transfer");
        item.EncodeContainer = QStringLiteral("MKV");
        item.EncodeFileExtension = QStringLiteral(".mkv");
        item.EncodeAudioNormalisation = true;
        item.EncodeAudioNormalisationTreshold = -23;
        item.EncodeTrimming = true;
        item.EncodeTrimmingStart = QStringLiteral("00:00:00.500");
        item.EncodeTrimmingStop = QStringLiteral("00:00:01.500");
        item.EncodeTrimmingLength = QStringLiteral("00:00:01.000");
        GeneralObject &general = *item.EncodeGeneralObject.first();
        general.EncodeOption_FinishShortestStream = true;
        general.EncodeOption_XPassEncoding = 2;
        general.EncodeOption_CustomEncodeoptions = QStringLiteral("-tune film");

        VideoObject &video = *item.EncodeVideoStreamsObjects.first();
        video.codec = QStringLiteral("libx265");
        video.resolution = QStringLiteral("1280x720");
        video.resolutionX = QStringLiteral("1280");
        video.resolutionY = QStringLiteral("720");
        video.fps = QStringLiteral("30");
        video.videomode = 3;
        video.CRF = -1;
        video.bitrateManual = QStringLiteral("2500");
        video.Maxrate = QStringLiteral("3000");
        video.bufsize = QStringLiteral("6000");
        video.CBRMode = true;
        video.VideoRotation = 2;

        AudioObject &audio = *item.EncodeAudioStreamsObjects.first();
        audio.codec = QStringLiteral("libopus");
        audio.bitrate = QStringLiteral("160");
        audio.sampelrate = QStringLiteral("44100");
        audio.channels = QStringLiteral("1");
        audio.language = QStringLiteral("fra");
        audio.AudioItOffset = QStringLiteral("0.5");
        audio.EncodeAudioSetAsDefault = true;

        AdvancedObject &advanced = *item.EncodeAdvancedObject.first();
        advanced.EncodeOption_GOPSize = QStringLiteral("120");
        advanced.EncodeOption_TimecodeType = 1;
        advanced.EncodeOption_TimeCodeStart = QStringLiteral("10:00:00;00");
        advanced.EncodeOption_Trellis = 2;
        advanced.EncodeOption_ClosedGOP = true;
        advanced.EncodeOption_RCLookAhead = QStringLiteral("40");
        advanced.EncodeOption_264Partitions = QStringLiteral("p8x8,b8x8");
        advanced.EncodeOption_ColorUseSource = false;
        advanced.EncodeOption_ColorPrimaries = 2;
        advanced.EncodeOption_Qcompress = 0.75;
        advanced.EncodeOption_UnlVector = true;
    });
    EXPECT_EQ(differences.item, QStringList());
    EXPECT_EQ(differences.general, QStringList());
    EXPECT_EQ(differences.video, QStringList());
    EXPECT_EQ(differences.audio, QStringList());
    EXPECT_EQ(differences.advanced, QStringList());
    const batchObject &target = *BatchItems.at(1);
    EXPECT_EQ(target.EncodeAudioStreamsObjects.first()->codec, QStringLiteral("libopus"));
    EXPECT_EQ(target.EncodeAudioStreamsObjects.first()->bitrate, QStringLiteral("160"));
    // A preset keeps every advanced option, the one a settings copy leaves behind too.
    EXPECT_TRUE(target.EncodeAdvancedObject.first()->EncodeOption_UnlVector);
}

struct SourceKind {
    const char *name;
    QString (MediaFixtures::*make)();
};

class PresetTransferKinds : public PresetTransfer, public ::testing::WithParamInterface<SourceKind>
{
};

// A video with one audio stream, a video with two audio streams and
// subtitles, and an audio-only file.
INSTANTIATE_TEST_SUITE_P(Sources, PresetTransferKinds,
                         ::testing::Values(SourceKind{"mp4", &MediaFixtures::mp4},
                                           SourceKind{"mkv", &MediaFixtures::mkv},
                                           SourceKind{"wav", &MediaFixtures::wav}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(PresetTransferKinds, EveryFieldWithAKeyReachesAnotherItem)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    Transfer(GetParam().make, [](batchObject &item) {
        ChangeEveryField(*item.EncodeGeneralObject.first());
        for (const auto &video : item.EncodeVideoStreamsObjects)
            ChangeEveryField(*video);
        for (const auto &audio : item.EncodeAudioStreamsObjects)
            ChangeEveryField(*audio);
        AdvancedObject &advanced = *item.EncodeAdvancedObject.first();
        ChangeEveryField(advanced);
        // The preset's colours count only where the source's are not used.
        advanced.EncodeOption_ColorUseSource = false;
    });
    // CopyMOVtags is stored with the metadata texts, which a preset holds only
    // for an item with exactly one metadata record (this one has none); the
    // reader reads it in any case, so it comes back off. Without a metadata
    // record it changes no argument.
    ASSERT_NE(BatchItems.at(0)->EncodeMetadataObjects.size(), 1);
    EXPECT_EQ(differences.general, QStringList{QStringLiteral("[0] CopyMOVtags: 1 / 0")});
    EXPECT_EQ(differences.video, QStringList());
    EXPECT_EQ(differences.audio, QStringList());
    EXPECT_EQ(differences.advanced, QStringList());
}

// An imported item already holds what a preset read gives for texts left
// empty (GOP size "Auto", the timecode type's start, a rate-control mode), so
// an item left as imported passes on exactly its records. Items made by hand
// without those values, or without a probed audio stream (whose audio records
// a preset leaves alone), do not: those are the readers' rules.
TEST_F(PresetTransfer, ImportSettingsComeBackByTheReadersRules)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    Transfer(&MediaFixtures::mp4, [](batchObject &) {});
    EXPECT_EQ(differences.item, QStringList());
    EXPECT_EQ(differences.general, QStringList());
    EXPECT_EQ(differences.video, QStringList());
    EXPECT_EQ(differences.audio, QStringList());
    EXPECT_EQ(differences.advanced, QStringList());
}
