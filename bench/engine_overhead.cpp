// Whole-process comparisons of what users see against the same tools run
// directly:
//  1. N conversions one after another, through MainEngine/FFmpegEngine and
//     as the same stored lines started directly (ratio, target <= 1.01, and
//     the controller's own CPU time per job, target <= 1 % of its wall time);
//  2. the main window's dispatcher path (the one-second dispatcher tick, the
//     10 ms kick after a job's start or end, the controller's refill at a
//     job's end, the job limit) at 1, 2, 4 and 8 parallel jobs against the
//     same lines run that many at a time directly (as "xargs -P"), for short
//     and longer clips; exit codes and output sizes are checked on both
//     sides (target at 8 jobs <= 1.05). Beside the wall times it prints how
//     busy each side kept its slots, which the machine's speed swings touch
//     far less than the wall times;
//  3. the import of one and of N clips against the same probe and mediainfo
//     runs (target for one file <= 1.2).
//
// Each parallel case is measured in several rounds, the two sides taking
// turns to go first; the median of the rounds' ratios is printed with the
// lowest and highest, as the machine's own noise is often larger than the
// difference being measured.
//
//   bench_engine_overhead [clips] [seconds per clip] [rounds] [sections, e.g. "23"]
#include "engine/BatchDispatcher.h"
#include "engine/MainEngine.h"
#include "import/ImportFiles.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/ProbeMediaFile.h"
#include "settings_files/PresetGlobals.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/ShellRunner.h"
#include "platform/SystemActions.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class NoActions : public SystemActionHandler
{
public:
    bool RevealFile(const QString &) override { return true; }
    void OpenFile(const QString &) override {}
    void OpenUrl(const QString &) override {}
    void ShutDown() override {}
};

double OwnCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

QString Line(const QString &source, const QString &output)
{
    return QStringLiteral(" -i ") + QuotePath(source) + QStringLiteral(" -c:v libx264 -preset veryfast -c:a aac -y ")
           + QuotePath(output);
}

QString MakeClip(const QString &ffmpeg, const QString &file, int seconds, const QString &size, int tone)
{
    const ShellResult made = ShellRunner::Run(
        ffmpeg,
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc2=s=%1:r=25:d=%2").arg(size).arg(seconds), QStringLiteral("-f"), QStringLiteral("lavfi"),
         QStringLiteral("-i"), QStringLiteral("sine=f=%1:d=%2").arg(tone).arg(seconds), QStringLiteral("-c:v"),
         QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-c:a"),
         QStringLiteral("aac"), QStringLiteral("-shortest"), QStringLiteral("-y"), file},
        120000);
    return made.exitCode == 0 ? file : QString();
}

// A batch item as the import leaves it, with the stored line to run.
std::shared_ptr<batchObject> BenchItem(const QString &source, const QString &output, const QString &line, int seconds)
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    item->sourcePath = source;
    item->outputFile = output;
    item->PlayTime = QStringLiteral("00:00:%1.00").arg(seconds, 2, 10, QLatin1Char('0'));
    item->encode_FFmpegCommandLine = line;
    return item;
}

// What one side of a parallel case did: whether every run succeeded and
// wrote its output, and how long the slots were busy. "busy" adds up each
// job's own time (process start to end directly; the controller's job start
// to its end in the window path, so the engine's own work counts as busy
// time of ours); "occupancy" is that sum over width x span, the share of
// the slots the dispatcher kept filled.
struct PoolRun {
    bool ok = true;
    double wall = 0;
    double busy = 0;
    double span = 0;
    double ownCpu = 0; // this process's CPU seconds, worker threads included
};

double Occupancy(const PoolRun &run, int width)
{
    return run.span > 0 ? run.busy / (width * run.span) : 0;
}

// Runs the two sides "rounds" times, taking turns to go first, and gives
// each round's pair of results to "take".
template <class Theirs, class Ours, class Take>
void TakeTurns(int rounds, Theirs theirs, Ours ours, Take take)
{
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            const auto t = theirs();
            take(t, ours());
        } else {
            const auto o = ours();
            take(theirs(), o);
        }
    }
}

// The median, lowest and highest of the rounds' ratios.
struct RatioSpread {
    double median = 0, lowest = 0, highest = 0;
};

RatioSpread SpreadOf(std::vector<double> ratios)
{
    std::sort(ratios.begin(), ratios.end());
    return ratios.empty() ? RatioSpread{} : RatioSpread{ratios.at(ratios.size() / 2), ratios.front(), ratios.back()};
}

// The lines run "width" at a time, directly: a new one starts as soon as one
// ends (polled every 2 ms).
PoolRun RunDirectPool(const QString &ffmpeg, const QStringList &lines, const QStringList &outputs, int width)
{
    struct Running {
        std::unique_ptr<ShellRunner> runner;
        qint64 startedNs;
    };
    PoolRun run;
    const double cpuBefore = OwnCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    qint64 firstStart = -1, lastEnd = 0;
    std::vector<Running> running;
    int next = 0;
    while (next < lines.size() || !running.empty()) {
        while (next < lines.size() && int(running.size()) < width) {
            auto runner = std::make_unique<ShellRunner>();
            run.ok = runner->StartCommandLine(ffmpeg, lines.at(next)) && run.ok;
            const qint64 now = clock.nsecsElapsed();
            if (firstStart < 0)
                firstStart = now;
            running.push_back({std::move(runner), now});
            ++next;
        }
        for (auto it = running.begin(); it != running.end();) {
            it->runner->ReadAll();
            if (it->runner->WaitForFinished(0)) {
                lastEnd = clock.nsecsElapsed();
                run.busy += (lastEnd - it->startedNs) / 1e9;
                it->runner->ReadAll();
                run.ok = it->runner->ExitCode() == 0 && run.ok;
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        QThread::msleep(2);
    }
    // From the first start asked for to the last end seen.
    run.wall = lastEnd / 1e9;
    run.span = (lastEnd - qMax<qint64>(firstStart, 0)) / 1e9;
    run.ownCpu = OwnCpuSeconds() - cpuBefore;
    for (const QString &output : outputs)
        run.ok = QFileInfo(output).size() > 0 && run.ok;
    return run;
}

// The same lines queued as batch items and run by the main window's
// dispatcher path: the start command's own dispatch, a one-second tick,
// brought forward to 10 ms by a job's start or end, and the controller's
// own refill when a job ends.
PoolRun RunWindowPath(const QStringList &sources, const QStringList &lines, const QStringList &outputs, int width,
                      int seconds)
{
    Prefs().PrefMaxBatchThreads = width - 1;
    BatchItems.clear();
    for (int i = 0; i < lines.size(); ++i) {
        auto item = BenchItem(sources.at(i), outputs.at(i), lines.at(i), seconds);
        item->SetStatus(BatchItemStatus::Queued);
        BatchItems << item;
    }
    PoolRun run;
    QElapsedTimer clock;
    qint64 firstStart = -1, lastEnd = 0;
    QHash<int, qint64> startedNs;
    QEventLoop loop;
    QObject context;
    QTimer tick;
    bool done = false;
    QObject::connect(&tick, &QTimer::timeout, &context, [&] {
        tick.setInterval(1000);
        if (DispatchQueuedJobs().workCount == 0) {
            done = true;
            loop.quit();
        }
    });
    // A job's start or end brings the tick forward, as in the window.
    QObject::connect(&Notifier(), &BatchNotifier::JobStarted, &context, [&](int row) {
        const qint64 now = clock.nsecsElapsed();
        if (firstStart < 0)
            firstStart = now;
        startedNs.insert(row, now);
        tick.start(10);
    });
    QObject::connect(&Notifier(), &BatchNotifier::JobEnded, &context, [&](int row) {
        lastEnd = clock.nsecsElapsed();
        if (startedNs.contains(row))
            run.busy += (lastEnd - startedNs.take(row)) / 1e9;
        tick.start(10);
    });
    // As the start command does once the items are queued.
    tick.start(1000);
    const double cpuBefore = OwnCpuSeconds();
    clock.start();
    DispatchQueuedJobs();
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    // The loop ends once nothing is left.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &context, [&] {
        if (std::none_of(BatchItems.begin(), BatchItems.end(), [](const auto &item) {
                return item->Engine || item->Status() != BatchItemStatus::Idle;
            })) {
            done = true;
            loop.quit();
        }
    });
    watch.start(5);
    loop.exec();
    // From the first start asked for to the last end seen, as directly.
    run.wall = lastEnd / 1e9;
    run.span = (lastEnd - qMax<qint64>(firstStart, 0)) / 1e9;
    run.ownCpu = OwnCpuSeconds() - cpuBefore;
    run.ok = done;
    for (const auto &item : std::as_const(BatchItems))
        run.ok = item->IsConverted.load() && run.ok;
    for (const QString &output : outputs)
        run.ok = QFileInfo(output).size() > 0 && run.ok;
    BatchItems.clear();
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int clips = argc > 1 ? qMax(1, atoi(argv[1])) : 4;
    const int seconds = argc > 2 ? qMax(1, atoi(argv[2])) : 10;
    const int rounds = argc > 3 ? qMax(1, atoi(argv[3])) : 5;
    const QString sections = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("123");
    const QString ffmpeg = FindFFmpeg();
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "ffmpeg is not installed\n");
        return 1;
    }
    NoActions noActions;
    SetSystemActionHandler(&noActions);
    Prefs().PrefAfterFinished = 0;
    FFmpegExecutable = ffmpeg;
    QTemporaryDir dir;
    QStringList sources;
    for (int i = 0; i < clips; ++i) {
        const QString source = dir.filePath(QStringLiteral("clip%1.mp4").arg(i));
        const ShellResult made = ShellRunner::Run(
            ffmpeg,
            {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc2=s=640x360:r=25:d=%1").arg(seconds), QStringLiteral("-f"), QStringLiteral("lavfi"),
             QStringLiteral("-i"), QStringLiteral("sine=f=%1:d=%2").arg(300 + 50 * i).arg(seconds), QStringLiteral("-c:v"),
             QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-c:a"),
             QStringLiteral("aac"), QStringLiteral("-shortest"), QStringLiteral("-y"), source},
            120000);
        if (made.exitCode != 0) {
            std::fprintf(stderr, "could not make the clips\n");
            return 1;
        }
        sources << source;
    }

    auto direct = [&] {
        QElapsedTimer wall;
        wall.start();
        for (int i = 0; i < clips; ++i)
            ShellRunner::RunCommandLine(ffmpeg, Line(sources.at(i), dir.filePath(QStringLiteral("direct%1.mp4").arg(i))), 600000);
        return wall.nsecsElapsed() / 1e9;
    };
    double controllerCpu = 0;
    auto engine = [&] {
        QElapsedTimer wall;
        wall.start();
        for (int i = 0; i < clips; ++i) {
            const QString output = dir.filePath(QStringLiteral("engine%1.mp4").arg(i));
            auto item = BenchItem(sources.at(i), output, Line(sources.at(i), output), seconds);
            BatchItems = {item};
            EngineJob job;
            job.item = item;
            const double cpuBefore = OwnCpuSeconds();
            QEventLoop loop;
            const auto controller = MainEngine::Start(job);
            QObject::connect(controller.get(), &MainEngine::JobEnded, &loop, &QEventLoop::quit);
            QTimer::singleShot(600000, &loop, &QEventLoop::quit);
            if (controller->End() == MainEngine::EndKind::None)
                loop.exec();
            controllerCpu += OwnCpuSeconds() - cpuBefore;
            if (controller->End() != MainEngine::EndKind::Succeeded)
                std::fprintf(stderr, "job %d did not succeed\n", i);
        }
        BatchItems.clear();
        return wall.nsecsElapsed() / 1e9;
    };

    if (sections.contains(u'1')) {
        direct(); // warm-up: caches and the encoder's first start
        double directSum = 0, engineSum = 0;
        std::vector<double> ratios;
        TakeTurns(rounds, direct, engine, [&](double d, double e) {
            directSum += d;
            engineSum += e;
            ratios.push_back(e / d);
        });
        const RatioSpread spread = SpreadOf(ratios);
        const double directWall = directSum / rounds;
        const double engineWall = engineSum / rounds;
        const double cpuPerJob = controllerCpu / (double(rounds) * clips);
        const double wallPerJob = engineWall / clips;
        std::printf("clips %d x %d s\n", clips, seconds);
        std::printf("direct ffmpeg      %.3f s\n", directWall);
        std::printf("through the engine %.3f s\n", engineWall);
        std::printf("ratio              %.4f of the sums, median %.4f (%.4f-%.4f) over %d rounds (target <= 1.01)\n",
                    engineWall / directWall, spread.median, spread.lowest, spread.highest, rounds);
        std::printf("controller CPU     %.4f s per job = %.3f %% of the job's wall time (target <= 1 %%)\n",
                    cpuPerJob, 100.0 * cpuPerJob / wallPerJob);
    }

    // 2. The window's dispatcher path against the same lines run in parallel.
    if (sections.contains(u'2'))
        std::printf("\nparallel jobs: window dispatcher path against the lines run N-wide directly (%d rounds)\n",
                    rounds);
    struct Size {
        int seconds;
        const char *frame;
    };
    for (const Size size : {Size{1, "320x240"}, Size{4, "640x360"}, Size{10, "640x360"}}) {
        if (!sections.contains(u'2'))
            break;
        QStringList parallelSources;
        for (int i = 0; i < 8; ++i) {
            const QString clip = MakeClip(ffmpeg, dir.filePath(QStringLiteral("p%1_%2.mp4").arg(size.seconds).arg(i)),
                                          size.seconds, QLatin1String(size.frame), 300 + 40 * i);
            if (clip.isEmpty()) {
                std::fprintf(stderr, "could not make the clips\n");
                return 1;
            }
            parallelSources << clip;
        }
        for (const int width : {1, 2, 4, 8}) {
            // As many jobs as slots, twice over: the slots refill as jobs end.
            const int jobs = 2 * width;
            QStringList lines, directOutputs, windowOutputs, sourcesUsed;
            for (int i = 0; i < jobs; ++i) {
                const QString source = parallelSources.at(i % parallelSources.size());
                sourcesUsed << source;
                directOutputs << dir.filePath(QStringLiteral("pd%1.mp4").arg(i));
                windowOutputs << dir.filePath(QStringLiteral("pw%1.mp4").arg(i));
                lines << Line(source, directOutputs.last());
            }
            QStringList windowLines;
            for (int i = 0; i < jobs; ++i)
                windowLines << Line(sourcesUsed.at(i), windowOutputs.at(i));
            auto timeDirect = [&] {
                for (const QString &o : directOutputs)
                    QFile::remove(o);
                return RunDirectPool(ffmpeg, lines, directOutputs, width);
            };
            auto timeWindow = [&] {
                for (const QString &o : windowOutputs)
                    QFile::remove(o);
                return RunWindowPath(sourcesUsed, windowLines, windowOutputs, width, size.seconds);
            };
            timeDirect(); // warm-up
            std::vector<double> ratios;
            double directSum = 0, windowSum = 0, directOccupancy = 0, windowOccupancy = 0, directCpu = 0,
                   windowCpu = 0;
            bool directOk = true, windowOk = true;
            TakeTurns(rounds, timeDirect, timeWindow, [&](const PoolRun &d, const PoolRun &w) {
                directOk = directOk && d.ok;
                windowOk = windowOk && w.ok;
                directSum += d.wall;
                windowSum += w.wall;
                directOccupancy += Occupancy(d, width);
                windowOccupancy += Occupancy(w, width);
                directCpu += d.ownCpu;
                windowCpu += w.ownCpu;
                ratios.push_back(w.wall / d.wall);
            });
            const RatioSpread spread = SpreadOf(ratios);
            std::printf("%d s %s clips, %2d jobs %d-wide: direct %.3f s%s, window path %.3f s%s, ratio of sums %.3f, "
                        "median %.3f (%.3f-%.3f)%s; slots busy %.1f %% direct, %.1f %% window; own CPU per job %.1f ms "
                        "direct, %.1f ms window\n",
                        size.seconds, size.frame, jobs, width, directSum / rounds, directOk ? "" : " (FAILED)",
                        windowSum / rounds, windowOk ? "" : " (FAILED)", windowSum / directSum, spread.median,
                        spread.lowest, spread.highest,
                        width == 8 ? " (target <= 1.05)" : "", 100 * directOccupancy / rounds,
                        100 * windowOccupancy / rounds, 1000 * directCpu / (rounds * jobs),
                        1000 * windowCpu / (rounds * jobs));
            std::fflush(stdout);
        }
    }

    if (!sections.contains(u'3'))
        return 0;
    std::printf("\nimport against its own probe and mediainfo runs\n");
    ResetCurrentPresetToDefault();
    OutputFolder = dir.path();
    EnsureFFmpegCapabilities(); // as at start-up
    const QString mediainfo = FindMediaInfo();
    for (const int count : {1, 8}) {
        QStringList files;
        for (int i = 0; i < count; ++i)
            files << sources.at(i % sources.size());
        auto tools = [&] {
            QElapsedTimer t;
            t.start();
            for (const QString &file : files) {
                ShellRunner::RunCommandLine(ffmpeg, BuildProbeArguments(file, QString(), QString()), 60000);
                if (!mediainfo.isEmpty())
                    ShellRunner::Run(mediainfo, {file}, 60000);
            }
            return t.nsecsElapsed() / 1e9;
        };
        auto import = [&] {
            BatchItems.clear();
            QElapsedTimer t;
            t.start();
            ImportFiles(files);
            const double s = t.nsecsElapsed() / 1e9;
            if (BatchItems.size() != files.size())
                std::fprintf(stderr, "the import added %d of %d files\n", int(BatchItems.size()), int(files.size()));
            BatchItems.clear();
            return s;
        };
        tools(); // warm-up
        double toolsSum = 0, importSum = 0;
        std::vector<double> ratios;
        TakeTurns(rounds, tools, import, [&](double t, double i) {
            toolsSum += t;
            importSum += i;
            ratios.push_back(i / t);
        });
        const RatioSpread spread = SpreadOf(ratios);
        std::printf("%d file(s): probe%s runs %.4f s, import %.4f s, ratio of sums %.3f, median %.3f (%.3f-%.3f)%s\n",
                    count, mediainfo.isEmpty() ? "" : " + mediainfo", toolsSum / rounds, importSum / rounds,
                    importSum / toolsSum, spread.median, spread.lowest, spread.highest,
                    count == 1 ? " (target <= 1.2)" : "");
        std::fflush(stdout);
    }
    std::printf("capability checks run: %d\n", FFmpegCapabilityCheckCount());
    return 0;
}
