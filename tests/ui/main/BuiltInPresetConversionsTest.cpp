// Every built-in preset, chosen for an item imported from a generated 2 s
// clip with video and audio, is applied the way the preset menu applies it;
// the real assembler builds the line and the real ffmpeg runs it (several
// at once); ffprobe shows the container, the codecs, the frame size and the
// pixel format the preset's contents promise. A preset whose encoder the
// ffmpeg in use lacks is marked unavailable and checked as text.
#include "BuiltInPresetContents.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "options/containers/FFmpegEncoderList.h"
#include "platform/ShellRunner.h"
#include "settings_files/BuiltInPresetTable.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"
#include "ui/main/presetmenu/PresetMenuApply.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent>

#include <gtest/gtest.h>

namespace {

struct Job {
    QString name, line, output;
    const BuiltInPresetContent *content = nullptr;
    ShellResult run;
};

} // namespace

TEST(BuiltInPresetConversions, EveryPresetConvertsAClipToWhatItsNamePromises)
{
    if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    ResetProcessState();
    TempHome home;
    DialogRecorder dialogs;
    Prefs().PrefShowPassthruWizard = false;
    const QString clip = QDir(MediaFixtures::instance().newOutputFolder()).filePath("clip.mp4");
    ASSERT_EQ(ShellRunner::Run(MediaFixtures::ffmpeg(),
                               {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                "testsrc2=size=320x240:rate=10:duration=2", "-f", "lavfi", "-i",
                                "sine=frequency=440:sample_rate=48000:duration=2", "-ac", "2", "-c:v", "libx264",
                                "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", "-y", clip},
                               60000)
                  .exitCode,
              0);
    ResetFFmpegEncoderNames(); // the real ffmpeg's encoders

    QList<Job> jobs;
    int unavailable = 0;
    for (const BuiltInPresetRow &row : BuiltInPresetRows()) {
        SCOPED_TRACE(row.menuText.toStdString());
        const BuiltInPresetContent *content = BuiltInPresetContentOf(row.fileName);
        ASSERT_NE(content, nullptr);
        BatchItems.clear();
        CurrentBatchIndex = -1;
        FFmpegExecutable = MediaFixtures::ffmpeg();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        ImportFiles({clip});
        ASSERT_EQ(BatchItems.size(), 1);
        CurrentBatchIndex = 0;
        const std::optional<Refusal> refusal = ApplyPresetChoice({row.menuText, QString()});
        ASSERT_FALSE(refusal.has_value()) << refusal->text.toStdString() << refusal->explanation.toStdString();
        batchObject &item = *BatchItems.first();
        EXPECT_EQ(item.EncodePresetName, row.menuText);
        EXPECT_EQ(item.EncodeContainer, content->container);
        EXPECT_EQ(item.EncodeVideoStreamsObjects.isEmpty(), content->videoCodec.isEmpty());
        item.outputFile.clear();
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        EXPECT_EQ(u'.' + QFileInfo(item.outputFile).suffix(), content->extension);

        const QString line = item.encode_FFmpegCommandLine;
        const QString missing = PresetUnavailableReason(row);
        if (!missing.isEmpty()) {
            // The AVS rows: Debian's ffmpeg has no AVS encoder.
            ++unavailable;
            EXPECT_TRUE(line.contains(QStringLiteral(" -c:v libxavs"))) << line.toStdString();
            EXPECT_TRUE(missing.contains(QStringLiteral("libxavs"))) << missing.toStdString();
            continue;
        }
        jobs << Job{row.menuText, line, item.outputFile, content, {}};
    }
    EXPECT_LE(unavailable, 2);
    EXPECT_GE(jobs.size(), BuiltInPresetRows().size() - 2);

    const QString ffmpeg = MediaFixtures::ffmpeg();
    // Half a second of the clip is enough to show container, codecs, size and
    // pixel format; the 4K presets at full length outran the time-out on a
    // busy machine. The jobs run side by side, each encoder on one thread
    // (given before the output): a thread a core for each costs more than
    // their few frames.
    QtConcurrent::blockingMap(jobs, [&ffmpeg](Job &job) {
        const QStringList args = SplitCommandLine(QStringLiteral("-nostdin -hide_banner -t 0.5") + job.line);
        job.run = ShellRunner::Run(ffmpeg, MediaFixtures::OneEncoderThread(args), 300000);
    });
    for (const Job &job : jobs) {
        SCOPED_TRACE(job.name.toStdString());
        const BuiltInPresetContent &c = *job.content;
        EXPECT_EQ(job.run.exitCode, 0) << job.line.toStdString() << "\n" << job.run.output.right(800).toStdString();
        if (job.run.exitCode != 0)
            continue;
        const QString probe = MediaFixtures::instance().probe(job.output);
        EXPECT_TRUE(MediaFixtures::ProbeValue(probe, "format", "format_name").contains(c.probedFormat))
            << MediaFixtures::ProbeValue(probe, "format", "format_name").toStdString();
        EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "codec_name"), c.probedVideo) << job.line.toStdString();
        EXPECT_EQ(MediaFixtures::ProbeValue(probe, "audio", "codec_name"), c.probedAudio) << job.line.toStdString();
        // ffmpeg 5.1 cannot decode animated WebP: its probe shows no size.
        const bool sizeShown = c.probedFormat != QLatin1String("webp");
        if (sizeShown && c.width > 0) {
            EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "width"), QString::number(c.width));
            EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "height"), QString::number(c.height));
        } else if (sizeShown && !c.probedVideo.isEmpty()) {
            EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "width"), QStringLiteral("320"));
        }
        if (!c.probedPixelFormat.isEmpty())
            EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "pix_fmt"), c.probedPixelFormat) << job.line.toStdString();
    }
    ResetProcessState();
}
