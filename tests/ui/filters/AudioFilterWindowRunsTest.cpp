// From the audio filters window to the converted file: a stereo and a 5.1
// clip are imported, a filter added as the add-filter menu adds it, the
// user moves every slider of its page to one end (or sets up the channel
// pages), the item's whole line is assembled and the real ffmpeg runs it:
// every run is clean and the output has the channels and layout it should.
// Then the channel map's slots, set by the user, each carry the source
// channel chosen (astats), and two files chosen on the merge page merge
// into the one audio stream beside the source's other streams (ffprobe).
#include "AudioFilterWindowTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "model/SubtitleObject.h"
#include "platform/ShellRunner.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"

#include <QtConcurrent>

#include <QPushButton>

#include <functional>

namespace {

using C = AudioFilterControl;

// Every slider of the page moved to its left or its right end.
std::function<void(WindowAudioFilters &)> SlidersAt(bool right)
{
    return [right](WindowAudioFilters &w) {
        const int page = w.Page();
        for (const AudioFilterPageRow &row : w.Rows()) {
            if (row.panel != page)
                continue;
            if (auto *slider = w.Get<SliderHUDBase>(row.id))
                slider->setValue(right ? slider->Maximum() : slider->Minimum());
        }
    };
}

// The source imported as the user adds it, written as FLAC in MKV; null
// when the import failed.
std::shared_ptr<batchObject> ImportedAudio(const QString &source)
{
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    ImportFiles({source});
    if (BatchItems.size() != 1)
        return nullptr;
    CurrentBatchIndex = 0;
    const auto item = BatchItems.first();
    item->EncodeContainer = QStringLiteral("MKV");
    item->EncodeFileExtension = QStringLiteral(".mkv");
    item->EncodeVideoStreamsObjects.clear();
    for (const auto &audio : std::as_const(item->EncodeAudioStreamsObjects)) {
        audio->codec = QStringLiteral("FLAC");
        audio->channels = QStringLiteral("Original");
        audio->sampelrate = QStringLiteral("Original");
    }
    return item;
}

TEST(AudioFilterWindowRuns, EachPagesSliderEndsAndChannelChoicesRunOnStereoAndSurround)
{
    QV_REQUIRE_FFMPEG();
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    TempHome home;
    const QString sources[] = {MediaFixtures::instance().wav(), MediaFixtures::instance().surroundWav()};
    ASSERT_FALSE(sources[0].isEmpty() || sources[1].isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    const char *const sourceLayouts[] = {"stereo", "5.1"};
    const char *const sourceChannels[] = {"2", "6"};

    struct Case {
        const char *type;
        std::function<void(WindowAudioFilters &)> edit;
        const char *fragment; // what the line then holds
        // The output's channels and layout; nullptr: the source's (a layout
        // of "" is not checked).
        const char *channels = nullptr;
        const char *layout = nullptr;
    };
    const auto userCrossfeed = [](bool right) {
        return [right](WindowAudioFilters &w) {
            PerformAudioEdit(w, C::bs2bProfile, Choose("User Defined"));
            SlidersAt(right)(w);
        };
    };
    const Case cases[] = {
        {"Audio Tempo", SlidersAt(false), "atempo=0.5"},
        {"Audio Tempo", SlidersAt(true), "atempo=3"},
        {"Adjust Volume", SlidersAt(false), "volume=-100dB"},
        {"Adjust Volume", SlidersAt(true), "volume=100dB"},
        {"Loudness Normalization", SlidersAt(false), "loudnorm=I=-5:"},
        {"Loudness Normalization", SlidersAt(true), "loudnorm=I=-70:TP=-9:LRA=20"},
        {"Exciter", SlidersAt(false), "drive=0.1:blend=-10:freq=2500:ceil=10000"},
        {"Exciter", SlidersAt(true), "drive=10:blend=10:freq=12000:ceil=20000"},
        {"Declick", SlidersAt(false), "window=10:overlap=50:arorder=0:threshold=1:burst=1"},
        {"Declick", SlidersAt(true), "window=100:overlap=95:arorder=25:threshold=100:burst=10"},
        {"Resample", SlidersAt(false), "phase_shift=0:cutoff=0"},
        {"Resample", SlidersAt(true), "filter_size=1024"},
        {"Dynamic Normalizer", SlidersAt(false), "dynaudnorm=f=10:g=3:p=0.01:m=1"},
        {"Dynamic Normalizer", SlidersAt(true), "dynaudnorm=f=8000:g=301:p=1:m=100:r=1"},
        // The crossfeed makes stereo of any source.
        {"Bauer stereo to binaural", userCrossfeed(false), "fcut=0:feed=0", "2", "stereo"},
        {"Bauer stereo to binaural", userCrossfeed(true), "fcut=2000:feed=150", "2", "stereo"},
        {"Channel Mapping", [](WindowAudioFilters &w) { PerformAudioEdit(w, C::ChannelMapLayout, Choose("5.1")); },
         ":5.1", "6", "5.1"},
        {"Channel Mapping",
         [](WindowAudioFilters &w) {
             PerformAudioEdit(w, C::ChannelMapLayout, Choose("Mono"));
             PerformAudioEdit(w, C::ChannelMapFrontCenter, Choose(1));
         },
         "channelmap=1:mono", "1", "mono"},
        {"Channel Mapping",
         [](WindowAudioFilters &w) { PerformAudioEdit(w, C::ChannelMapLayout, Choose("Down Mix")); }, ":downmix",
         "2", ""},
        {"Audio Merge",
         [](WindowAudioFilters &w) {
             PerformAudioEdit(w, C::AMerge0, Choose(1));
             PerformAudioEdit(w, C::AMerge1, Choose(1));
         },
         "amerge=inputs=2", "2", ""},
    };

    struct Run {
        std::string name;
        QString line, output, channels, layout;
    };
    QList<Run> runs;
    WindowAudioFilters window;
    for (int s = 0; s < 2; ++s) {
        const auto item = ImportedAudio(sources[s]);
        ASSERT_TRUE(item);
        for (const Case &c : cases) {
            const std::string name = std::string(c.type) + (s ? " on 5.1" : " on stereo");
            SCOPED_TRACE(name);
            // Each line writes a file of its own.
            OutputFolder = MediaFixtures::instance().newOutputFolder();
            item->outputFile.clear();
            item->EncodeFilterObjects = {CreateFilter(QLatin1String(c.type))};
            window.Load(item, 0);
            ASSERT_TRUE(window.EditedFilter());
            c.edit(window);
            ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
            const QString line = item->encode_FFmpegCommandLine;
            EXPECT_TRUE(line.contains(QLatin1String(c.fragment))) << line.toStdString();
            runs << Run{name, line, item->outputFile,
                QLatin1String(c.channels ? c.channels : sourceChannels[s]),
                QLatin1String(c.layout ? c.layout : sourceLayouts[s])};
        }
    }
    ResetProcessState();

    // The conversions run side by side, as the batch runs them.
    const QStringList failures = QtConcurrent::blockingMapped(runs, [](const Run &run) {
        const ShellResult result = ShellRunner::RunCommandLine(
            MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + run.line, 120000);
        const QString what = QString::fromStdString(run.name) + QStringLiteral(": ") + run.line;
        if (result.exitCode != 0 || result.output.contains(QStringLiteral("Error setting option")))
            return what + u'\n' + result.output.right(1500);
        const QString probe = MediaFixtures::instance().probe(run.output);
        const QString channels = MediaFixtures::ProbeValue(probe, QStringLiteral("audio"), QStringLiteral("channels"));
        const QString layout =
            MediaFixtures::ProbeValue(probe, QStringLiteral("audio"), QStringLiteral("channel_layout"));
        if (channels != run.channels || (!run.layout.isEmpty() && layout != run.layout))
            return what + QStringLiteral("\ngives ") + channels + QStringLiteral(" channels, ") + layout;
        return QString();
    });
    for (const QString &failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

// Runs the item's line as the worker runs it; the ffmpeg output when it
// failed, else empty.
QString RunLine(const batchObject &item)
{
    const QString line = item.encode_FFmpegCommandLine;
    const ShellResult result =
        ShellRunner::RunCommandLine(MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + line, 120000);
    if (result.exitCode == 0 && !result.output.contains(QStringLiteral("Error setting option")))
        return QString();
    return line + u'\n' + result.output.right(1500);
}

TEST(AudioFilterWindowRuns, ReversedSlotsOnASurroundSourceCarryTheirSourceChannels)
{
    QV_REQUIRE_FFMPEG();
    TempHome home;
    const QString surround = MediaFixtures::instance().surroundWav();
    ASSERT_FALSE(surround.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    const auto item = ImportedAudio(surround);
    ASSERT_TRUE(item);
    item->EncodeFilterObjects = {CreateFilter(QStringLiteral("Channel Mapping"))};
    WindowAudioFilters window;
    window.Load(item, 0);
    // Source channels FL FR FC LFE BL BR carry 200 ... 700 Hz; the user sets
    // 5.1 and gives each output the source channel opposite its own.
    PerformAudioEdit(window, C::ChannelMapLayout, Choose("5.1"));
    const std::pair<C, const char *> picks[] = {
        {C::ChannelMapFrontLeft, "Back Right"}, {C::ChannelMapFrontRight, "Back Left"},
        {C::ChannelMapFrontCenter, "Center Sub"}, {C::ChannelMapMidCenter, "Front Center"}, // the LFE output
        {C::ChannelMapMidLeft, "Front Right"}, {C::ChannelMapMidRight, "Front Left"},     // the backs
    };
    for (const auto &[slot, source] : picks)
        PerformAudioEdit(window, slot, Choose(source));
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_TRUE(line.contains(QStringLiteral("channelmap=5|4|3|2|1|0:5.1"))) << line.toStdString();
    const QString failure = RunLine(*item);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // A tone of f Hz crosses zero 2 f times a second.
    const QStringList rates =
        MediaFixtures::instance().astatsPerChannel(item->outputFile, QStringLiteral("Zero crossings rate"));
    ASSERT_EQ(rates.size(), 6) << rates.join(u' ').toStdString();
    const int expectedHz[] = {700, 600, 500, 400, 300, 200}; // output FL FR FC LFE BL BR
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(rates[k].toDouble() * 48000 / 2, expectedHz[k], 5) << "output channel " << k;
    ResetProcessState();
}

TEST(AudioFilterWindowRuns, TwoFilesChosenOnTheMergePageMergeAndTheSourcesOtherStreamsStay)
{
    QV_REQUIRE_FFMPEG();
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    TempHome home;
    DialogRecorder dialogs;
    // Video, stereo "eng", 5.1 "ger", an SRT subtitle and three chapters.
    const QString mkv = MediaFixtures::instance().mkv();
    const QString stereo = MediaFixtures::instance().wav();
    const QString surround = MediaFixtures::instance().surroundWav();
    ASSERT_FALSE(mkv.isEmpty() || stereo.isEmpty() || surround.isEmpty())
        << MediaFixtures::instance().lastError().toStdString();
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    ImportFiles({mkv});
    ASSERT_EQ(BatchItems.size(), 1);
    CurrentBatchIndex = 0;
    const auto item = BatchItems.first();
    item->EncodeContainer = QStringLiteral("MKV");
    item->EncodeFileExtension = QStringLiteral(".mkv");
    for (const auto &video : std::as_const(item->EncodeVideoStreamsObjects))
        video->codec = QStringLiteral("H264");
    for (const auto &audio : std::as_const(item->EncodeAudioStreamsObjects))
        audio->codec = QStringLiteral("FLAC");
    // The source's subtitle, copied.
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QStringLiteral("soft");
    subtitle->StreamCopy = 1;
    item->EncodeSubtitleObjects << subtitle;
    item->EncodeFilterObjects = {CreateFilter(QStringLiteral("Audio Merge"))};

    WindowAudioFilters window;
    window.Load(item, 0);
    PerformAudioEdit(window, C::AMergeMode, Choose("External Files"));
    PerformAudioEdit(window, C::AMergeLayout2, Choose("Stereo"));
    dialogs.AnswerNext(stereo);
    qobject_cast<QPushButton *>(window.Control(C::AMergeExtAudio0))->click();
    dialogs.AnswerNext(surround);
    qobject_cast<QPushButton *>(window.Control(C::AMergeExtAudio1))->click();
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString())) << dialogs.Last().texts.join(u'\n').toStdString();
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_TRUE(line.contains(QStringLiteral("amerge=inputs=2"))) << line.toStdString();
    const QString failure = RunLine(*item);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    const QString probe = MediaFixtures::instance().probe(item->outputFile);
    // The two files' two and six channels in one stream; the video, the
    // subtitle and the chapters of the source kept.
    EXPECT_EQ(MediaFixtures::ProbeValue(probe, QStringLiteral("audio"), QStringLiteral("channels")),
              QStringLiteral("8")) << line.toStdString();
    EXPECT_FALSE(MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("codec_name")).isEmpty())
        << line.toStdString();
    EXPECT_FALSE(MediaFixtures::ProbeValue(probe, QStringLiteral("subtitle"), QStringLiteral("codec_name")).isEmpty())
        << line.toStdString();
    EXPECT_EQ(probe.count(QStringLiteral("[CHAPTER]")), 3) << line.toStdString();
    EXPECT_EQ(probe.count(QStringLiteral("codec_type=audio")), 1) << line.toStdString();
    ResetProcessState();
}

} // namespace
