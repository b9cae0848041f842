// From the audio filters window to the converted file: a stereo and a 5.1
// clip are imported, a filter added as the add-filter menu adds it, the
// user moves every slider of its page to one end (or sets up the channel
// pages), the item's whole line is assembled and the real ffmpeg runs it:
// every run is clean and the output has the channels and layout it should.
#include "AudioFilterWindowTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "platform/ShellRunner.h"
#include "support/TempHome.h"

#include <QtConcurrent>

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

} // namespace
