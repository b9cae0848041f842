// Every audio filter type assembled into a whole line for an imported clip
// (a 2 s stereo tone, a 5.1 tone with one frequency per channel, a clip
// with video, two audio streams, a subtitle and chapters) and run by the
// real ffmpeg, the way the worker runs a stored line; ffprobe and astats
// show the effect where one can be measured.
#include "ArgumentsTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/TextRules.h"
#include "platform/ShellRunner.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using Setter = std::function<void(FilterObject &)>;

std::string S(const QString &text)
{
    return text.toStdString();
}

class AudioFilterRuns : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
        ResetBatchGlobals();
        ResetCurrentPresetToDefault();
        Prefs() = Preferences();
        dialogs = std::make_unique<DialogRecorder>();
    }
    void TearDown() override
    {
        dialogs.reset();
        ResetBatchGlobals();
        ArgumentsTest::TearDown();
    }

    // The source imported as the user adds it, written as FLAC in MKV (video,
    // when the source has some, as H.264).
    batchObject &Import(const QString &source)
    {
        ResetBatchGlobals();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        ImportFiles({source});
        EXPECT_EQ(BatchItems.size(), 1);
        batchObject &item = *BatchItems.first();
        item.EncodeContainer = QStringLiteral("MKV");
        item.EncodeFileExtension = QStringLiteral(".mkv");
        for (const auto &audio : std::as_const(item.EncodeAudioStreamsObjects)) {
            audio->codec = QStringLiteral("FLAC");
            audio->channels = QStringLiteral("Original");
            audio->sampelrate = QStringLiteral("Original");
        }
        if (item.VideoStreams.isEmpty())
            item.EncodeVideoStreamsObjects.clear();
        for (const auto &video : std::as_const(item.EncodeVideoStreamsObjects))
            video->codec = QStringLiteral("H264");
        return item;
    }
    static FilterObject &AddFilter(batchObject &item, const QString &type, const Setter &set = {})
    {
        auto filter = CreateFilter(type);
        EXPECT_TRUE(filter) << S(type);
        if (set)
            set(*filter);
        item.EncodeFilterObjects << filter;
        return *filter;
    }
    // Builds the item's line and runs it; the probe of the output, empty on a
    // failure (reported).
    QString BuildAndRun(batchObject &item)
    {
        item.outputFile.clear();
        if (!BuildFFmpegCommandLine(0, QString())) {
            ADD_FAILURE() << S(dialogs->Last().texts.join(u'\n'));
            return QString();
        }
        line = item.encode_FFmpegCommandLine;
        const ShellResult run =
            ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
        const bool clean = run.exitCode == 0 && !run.output.contains(QStringLiteral("Error setting option"))
                           && QFileInfo(item.outputFile).size() > 0;
        EXPECT_TRUE(clean) << S(line) << "\n" << S(run.output.right(1500));
        return clean ? MediaFixtures::instance().probe(item.outputFile) : QString();
    }
    static double Duration(const QString &probe)
    {
        return ProbeFormatValue(probe, QStringLiteral("duration")).toDouble();
    }

    TempHome home;
    std::unique_ptr<DialogRecorder> dialogs;
    QString line;
};

} // namespace

TEST_F(AudioFilterRuns, EveryAudioFilterTypeRunsAsAddedAndWithOtherValues)
{
    const QString stereo = MediaFixtures::instance().wav();
    const QString surround = MediaFixtures::instance().surroundWav();
    ASSERT_FALSE(stereo.isEmpty() || surround.isEmpty()) << S(MediaFixtures::instance().lastError());
    struct Case {
        const char *type;
        Setter set;            // empty: the record as the menu adds it
        bool fiveOne;          // run on the 5.1 tone instead of the stereo one
        std::function<void(const QString &probe)> check;
    };
    const auto channels = [](const char *count, const char *layout) {
        return [=](const QString &probe) {
            EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels"), count);
            // A layout the container has no mask for ("downmix") reads back by count only.
            if (layout)
                EXPECT_EQ(ProbeStreamValue(probe, "audio", "channel_layout"), layout);
        };
    };
    const auto duration = [this](double low, double high) {
        return [=, this](const QString &probe) {
            EXPECT_GT(Duration(probe), low) << S(line);
            EXPECT_LT(Duration(probe), high) << S(line);
        };
    };
    const std::function<void(const QString &)> runs = [](const QString &) {};
    const Case cases[] = {
        {"Audio Tempo", {}, false, duration(1.9, 2.1)},
        {"Audio Tempo", [](FilterObject &f) { f.Atempo = 200; }, false, duration(0.9, 1.1)},
        {"Earwax", {}, false, channels("2", "stereo")},
        {"Audio Fade-In Fade-Out", [](FilterObject &f) { f.AudioFadeIn = 0.5; f.AudioFadeOut = 1.5; }, false, runs},
        {"Adjust Volume", {}, false, runs},
        {"Adjust Volume", [](FilterObject &f) { f.Volume = -6; f.VolumeClipping = false; }, true, runs},
        {"Bauer stereo to binaural", {}, false, runs},
        {"Bauer stereo to binaural", [](FilterObject &f) { f.bs2bProfile = 3; f.bs2bFcut = 800; f.bs2bFeed = 70; },
         false, runs},
        {"Dynamic Normalizer", {}, false, runs},
        {"Dynamic Normalizer", [](FilterObject &f) { f.DynaudnormR = 50; f.DynaudnormN = false; f.DynaudnormB = true; },
         true, channels("6", "5.1")},
        {"Audio Reverse", {}, false, duration(1.9, 2.1)},
        {"Audio Delay", [](FilterObject &f) { f.ADelayCh1 = "500"; f.ADelayAll = true; }, false, duration(2.4, 2.6)},
        {"Audio Delay", [](FilterObject &f) { f.ADelayCh1 = "250"; f.ADelayCh3 = "500"; }, true, runs},
        {"Set Audio PTS", [](FilterObject &f) { f.aSetPTSValue = "PTS-STARTPTS "; }, false, runs},
        {"Set Audio PTS", [](FilterObject &f) { f.aSetPTSValue = "if(gte(N,0),PTS,PTS)  [typed]"; }, false, runs},
        {"Loudness Normalization", [](FilterObject &f) { f.LoudNormLinear = false; f.LoudNormI = 235; }, false, runs},
        {"Declick", {}, false, runs},
        {"Declick", [](FilterObject &f) { f.ADeclickWindow = 20; f.ADeclickBurst = 0; }, false, runs},
        {"Exciter", {}, false, runs},
        // The editor's lowest drive and upper limit, beyond what ffmpeg takes.
        {"Exciter", [](FilterObject &f) { f.aExciterDrive = 0; f.aExciterCeil = 999; f.aExciterFreq = 250; }, false, runs},
        {"Resample", {}, false, runs},
        {"Resample",
         [](FilterObject &f) {
             f.AResampleDitherMethod = 2; f.AResampleDitherScale = 50; f.AResampleFilterType = 3;
             f.AResampleDitherSamples = 2; f.AResampleCutoff = 90; f.AResampleAsync = "1 (enable filling and trimming)";
             f.AResampleLinInterpolation = true; f.AResamplerRematrixMaxval = true;
         },
         false, runs},
        {"Resample", [](FilterObject &f) { f.AResampleDitherMethod = 99; }, false, runs},
        {"Channel Mapping", {}, true, channels("2", "stereo")},
        {"Channel Mapping", [](FilterObject &f) { f.ChannelMappingLayout = 0; f.ChannelMappingFC = 2; }, true,
         channels("1", "mono")},
        {"Channel Mapping", [](FilterObject &f) { f.ChannelMappingLayout = 23; }, false, channels("2", nullptr)},
        {"Channel Mapping",
         [](FilterObject &f) {
             f.ChannelMappingLayout = 20; f.ChannelMappingFL = 0; f.ChannelMappingFR = 1; f.ChannelMappingFC = 2;
             f.ChannelMappingMC = 3; f.ChannelMappingBL = 4; f.ChannelMappingBR = 5; f.ChannelMappingML = 4;
             f.ChannelMappingMR = 5;
         },
         true, channels("8", "7.1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        batchObject &item = Import(c.fiveOne ? surround : stereo);
        AddFilter(item, QString::fromLatin1(c.type), c.set);
        const QString probe = BuildAndRun(item);
        if (!probe.isEmpty())
            c.check(probe);
    }
}

TEST_F(AudioFilterRuns, EachSourceChannelLandsWhereItsPickerSays)
{
    const QString surround = MediaFixtures::instance().surroundWav();
    ASSERT_FALSE(surround.isEmpty()) << S(MediaFixtures::instance().lastError());
    batchObject &item = Import(surround);
    // Source channels FL FR FC LFE BL BR carry 200 ... 700 Hz. The pickers
    // take them in reverse: the front-left picker the back-right tone, and so on.
    AddFilter(item, QStringLiteral("Channel Mapping"), [](FilterObject &f) {
        f.ChannelMappingLayout = 12; // 5.1
        f.ChannelMappingFL = 5; f.ChannelMappingFR = 4; f.ChannelMappingFC = 3;
        f.ChannelMappingMC = 2; // the LFE ("Center Sub") picker
        f.ChannelMappingML = 1; // back left
        f.ChannelMappingMR = 0; // back right
    });
    const QString probe = BuildAndRun(item);
    ASSERT_FALSE(probe.isEmpty());
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "channel_layout"), "5.1");
    // A tone of f Hz crosses zero 2 f times a second: the rate per sample is
    // 2 f / 48000.
    const QStringList rates = MediaFixtures::instance().astatsPerChannel(item.outputFile, QStringLiteral("Zero crossings rate"));
    ASSERT_EQ(rates.size(), 6) << S(rates.join(u' '));
    const int expectedHz[] = {700, 600, 500, 400, 300, 200}; // output FL FR FC LFE BL BR
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(rates[k].toDouble() * 48000 / 2, expectedHz[k], 5) << "output channel " << k;
}

TEST_F(AudioFilterRuns, MergedStreamsWithTheOtherFiltersAndEveryOtherStreamKept)
{
    // Video, stereo "eng", 5.1 "ger", an SRT subtitle and three chapters.
    const QString mkv = MediaFixtures::instance().mkv();
    const QString tone = MediaFixtures::instance().wav();
    ASSERT_FALSE(mkv.isEmpty() || tone.isEmpty()) << S(MediaFixtures::instance().lastError());
    batchObject &item = Import(mkv);
    ASSERT_FALSE(item.EncodeAudioStreamsObjects.isEmpty());
    // An external audio file as a further output stream.
    AudioObject &external = AddAudio(item);
    external = *item.EncodeAudioStreamsObjects.first();
    external.ExternalFile = tone;
    external.ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: pcm_s16le, 48000 Hz, stereo, s16, 1536 kb/s\n");
    external.streamID = 0;
    // The source's subtitle, copied, and its chapters.
    SubtitleObject &subtitle = AddSubtitle(item, QStringLiteral("soft"));
    subtitle.StreamCopy = 1;
    AddChapters(item);
    // Both source audio streams merged, then slowed down and made quieter.
    AddFilter(item, QStringLiteral("Audio Merge"), [&](FilterObject &f) {
        f.AMerge0 = 1;
        f.AmergeStr0 = NthLine(item.AudioStreams, 0);
        f.AMerge1 = 2;
        f.AmergeStr1 = NthLine(item.AudioStreams, 1);
    });
    AddFilter(item, QStringLiteral("Audio Tempo"), [](FilterObject &f) { f.Atempo = 200; });
    AddFilter(item, QStringLiteral("Adjust Volume"), [](FilterObject &f) { f.Volume = -3; });
    const QString probe = BuildAndRun(item);
    ASSERT_FALSE(probe.isEmpty());
    EXPECT_TRUE(line.contains(QStringLiteral("amerge=inputs=2,atempo=2,volume=-3dB[aout]"))) << S(line);
    EXPECT_FALSE(line.contains(QStringLiteral(" -af "))) << S(line);
    EXPECT_FALSE(ProbeStreamValue(probe, "video", "codec_name").isEmpty()) << S(probe);
    // The merge of two mono downmixes, then the external file.
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels", 0), "2") << S(line);
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels", 1), "2") << S(line);
    EXPECT_TRUE(ProbeStreamValue(probe, "audio", "codec_name", 2).isEmpty()) << S(line);
    EXPECT_FALSE(ProbeStreamValue(probe, "subtitle", "codec_name").isEmpty()) << S(line);
    EXPECT_EQ(probe.count(QStringLiteral("[CHAPTER]")), 3) << S(line);
}

TEST_F(AudioFilterRuns, ExternalFilesMergeIntoOneStream)
{
    const QString tone = MediaFixtures::instance().wav();
    ASSERT_FALSE(tone.isEmpty());
    // A folder name that a filter graph and a command line find hard.
    const QString folder = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/it's, [a];b c");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString hard = folder + QStringLiteral("/x:y.wav");
    ASSERT_TRUE(QFile::copy(tone, hard));
    batchObject &item = Import(tone);
    AddFilter(item, QStringLiteral("Audio Merge"), [&](FilterObject &f) {
        f.AmergeMode = 1;
        f.AmergeLayOut2 = 1; // 2.1: three files
        f.AMergeExtFile0 = hard;
        f.AMergeExtFile1 = tone;
        f.AMergeExtFile2 = tone;
    });
    const QString probe = BuildAndRun(item);
    ASSERT_FALSE(probe.isEmpty());
    // Three stereo files, and nothing else.
    EXPECT_EQ(ProbeStreamValue(probe, "audio", "channels"), "6") << S(line);
    EXPECT_TRUE(ProbeStreamValue(probe, "audio", "codec_name", 1).isEmpty()) << S(line);
}

TEST_F(AudioFilterRuns, LoudnessPlaceholdersStayForTheWorker)
{
    batchObject &item = Import(MediaFixtures::instance().wav());
    AddFilter(item, QStringLiteral("EBU R128"));
    AddFilter(item, QStringLiteral("Loudness Normalization"), [](FilterObject &f) { f.LoudNormMode = 1; });
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const QString stored = item.encode_FFmpegCommandLine;
    EXPECT_TRUE(stored.contains(QStringLiteral(" -af ***LUFS***,loudnorm=I=-16:TP=-1.5:LRA=11***LOUDNORM*** ")))
        << S(stored);
}
