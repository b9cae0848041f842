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
        {"Audio Tempo", SlidersAt(false)},
        {"Audio Tempo", SlidersAt(true)},
        {"Adjust Volume", SlidersAt(false)},
        {"Adjust Volume", SlidersAt(true)},
        {"Loudness Normalization", SlidersAt(false)},
        {"Loudness Normalization", SlidersAt(true)},
        {"Exciter", SlidersAt(false)},
        {"Exciter", SlidersAt(true)},
        {"Declick", SlidersAt(false)},
        {"Declick", SlidersAt(true)},
        {"Resample", SlidersAt(false)},
        {"Resample", SlidersAt(true)},
        {"Dynamic Normalizer", SlidersAt(false)},
        {"Dynamic Normalizer", SlidersAt(true)},
        // The crossfeed makes stereo of any source.
        {"Bauer stereo to binaural", userCrossfeed(false), "2", "stereo"},
        {"Bauer stereo to binaural", userCrossfeed(true), "2", "stereo"},
        {"Channel Mapping", [](WindowAudioFilters &w) { PerformAudioEdit(w, C::ChannelMapLayout, Choose("5.1")); },
         "6", "5.1"},
        {"Channel Mapping",
         [](WindowAudioFilters &w) {
             PerformAudioEdit(w, C::ChannelMapLayout, Choose("Mono"));
             PerformAudioEdit(w, C::ChannelMapFrontCenter, Choose(1));
         },
         "1", "mono"},
        {"Channel Mapping",
         [](WindowAudioFilters &w) { PerformAudioEdit(w, C::ChannelMapLayout, Choose("Down Mix")); }, "2", ""},
        {"Audio Merge",
         [](WindowAudioFilters &w) {
             PerformAudioEdit(w, C::AMerge0, Choose(1));
             PerformAudioEdit(w, C::AMerge1, Choose(1));
         },
         "2", ""},
    };

    struct Run {
        std::string name;
        QString line, output, channels, layout;
    };
    QList<Run> runs;
    WindowAudioFilters window;
    for (const Case &c : cases) {
        for (int s = 0; s < 2; ++s) {
            const std::string name = std::string(c.type) + (s ? " on 5.1" : " on stereo");
            SCOPED_TRACE(name);
            const auto item = ImportedAudio(sources[s]);
            ASSERT_TRUE(item);
            item->EncodeFilterObjects << CreateFilter(QLatin1String(c.type));
            window.Load(item, 0);
            ASSERT_TRUE(window.EditedFilter());
            c.edit(window);
            ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
            runs << Run{name, item->encode_FFmpegCommandLine, item->outputFile,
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
