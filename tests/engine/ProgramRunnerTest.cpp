// The program runner on its own, and the job's own work folder.
#include "EngineTestSupport.h"

#include "engine/JobStarters.h"
#include "command/MultiPassCommandLines.h"
#include "engine/ProgramRunner.h"

#include <QElapsedTimer>

namespace {

using ProgramRunnerTest = EngineRunTest;

TEST_F(ProgramRunnerTest, LinesSinkOutcomeAndStops)
{
    std::atomic<bool> cancel{false};
    std::atomic<bool> stop{false};
    ProgramRunner runner([&] { return cancel.load(); }, [&] { return stop.load(); });
    runner.graceMs = 400;

    // Every line reaches the callback, the sink gets the whole text, and an
    // error phrase that only echoes an argument does not fail the run.
    ProgramRun version;
    version.program = FFmpegExecutable;
    version.args = {QStringLiteral("-hide_banner"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=d=0.2"), QStringLiteral("-metadata"),
                    QStringLiteral("title=Invalid data found when processing input"), QStringLiteral("-f"),
                    QStringLiteral("null"), QStringLiteral("-")};
    QStringList lines;
    QString sunk;
    ProgramResult result = runner.Run(version, [&](const QString &chunk) { sunk += chunk; },
                                      [&](const QString &line) { lines << line; });
    EXPECT_EQ(result.outcome, JobOutcome::Success) << qPrintable(result.facts.ownOutput);
    EXPECT_EQ(sunk, result.facts.ownOutput);
    EXPECT_FALSE(lines.isEmpty());
    EXPECT_TRUE(result.facts.ownOutput.contains(lines.last().trimmed()));

    // The same phrase in ffmpeg's own words fails it.
    ProgramRun broken = version;
    broken.args = {QStringLiteral("-i"), fx().corruptMp4(), QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
    EXPECT_NE(runner.Run(broken).outcome, JobOutcome::Success);

    // A program that is not there, a run after the cancel flag, a stop.
    ProgramRun missing;
    missing.program = out + QStringLiteral("/no such program");
    result = runner.Run(missing);
    EXPECT_EQ(result.outcome, JobOutcome::NotStarted);
    EXPECT_FALSE(result.facts.started);

    ProgramRun endless = version;
    endless.args = {QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=d=60"), QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
    QElapsedTimer clock;
    clock.start();
    result = runner.Run(endless, {}, [&](const QString &) { stop.store(true); });
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(result.facts.cancelled);
    EXPECT_EQ(result.outcome, JobOutcome::Aborted);

    cancel.store(true);
    result = runner.Run(version);
    EXPECT_TRUE(result.skipped);
    EXPECT_EQ(result.outcome, JobOutcome::Aborted);
}

TEST_F(ProgramRunnerTest, PassLogsLiveInTheJobsOwnFolderWhichItsEndRemoves)
{
    const QString source = fx().mp4();
    const QString output = out + QStringLiteral("/own folder.mp4");
    const QString prefix = PassLogPrefix(output);
    const QString video = QStringLiteral("-c:v libx264 -preset ultrafast -b:v 300k");
    const auto item = NewItem(source, output, Line(source, video + PassArgument(2, prefix) + QStringLiteral(" -c:a aac"), output));
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 1;
    item->encode_FFmpegCommandLinePass1 = QStringLiteral(" -i ") + QuotePath(source) + QLatin1Char(' ') + video
                                          + PassArgument(1, prefix) + QStringLiteral(" -f null -");
    const QString storedPass1 = item->encode_FFmpegCommandLinePass1;
    const auto engine = Start(item);
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->Job().WorkFolder);
    const QString folder = engine->Job().WorkFolder->path();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(WaitForEnd(engine), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    EXPECT_GT(SizeOf(output), 0);
    // Both passes used the job's own pass log; the stored lines keep the
    // assembly's name, so the item can run again.
    EXPECT_EQ(ui.consoleText.count(QuotePath(folder + QStringLiteral("/passlog"))), 2) << qPrintable(ui.consoleText);
    EXPECT_EQ(item->encode_FFmpegCommandLinePass1.get(), storedPass1);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(PassLogFiles(output).isEmpty());
}

TEST_F(ProgramRunnerTest, ConcatMergeListLivesInTheJobsFolder)
{
    NewItem(fx().mp4(), QString(), QString());
    NewItem(fx().mp4(), QString(), QString());
    ASSERT_TRUE(StartConcatMerge(0, MergeRequest()));
    // The starter started the merge's controller itself.
    std::shared_ptr<MainEngine> engine = BatchItems[0]->Engine;
    ASSERT_TRUE(engine);
    const EngineJob &job = engine->Job();
    ASSERT_TRUE(job.WorkFolder);
    const QString folder = job.WorkFolder->path();
    EXPECT_TRUE(job.WorkFiles.value(0).startsWith(folder + QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo::exists(job.WorkFiles.value(0)));
    // The last holder of the job lets the folder go.
    WaitForEnd(engine);
    engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(RunningJobCount.load(), 0);
}

} // namespace
