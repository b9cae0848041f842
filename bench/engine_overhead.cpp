// Whole-process comparisons of what users see against the same tools run
// directly:
//  1. N conversions one after another, through MainEngine/FFmpegEngine and
//     as the same stored lines started directly (ratio, target <= 1.01, and
//     the controller's own CPU time per job, target <= 1 % of its wall time);
//  2. the main window's dispatcher path (the one-second dispatcher tick, the
//     10 ms kick after a job's end, the job limit) at 1, 2, 4 and 8 parallel
//     jobs against the same lines run that many at a time directly (as
//     "xargs -P"), for short and longer clips; exit codes and output sizes
//     are checked on both sides (target at 8 jobs <= 1.05);
//  3. the import of one and of N clips against the same probe and mediainfo
//     runs (target for one file <= 1.2).
//
//   bench_engine_overhead [clips] [seconds per clip]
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
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

class NoActions : public SystemActionHandler
{
public:
    void RevealFile(const QString &) override {}
    void OpenFile(const QString &) override {}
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

// The lines run "width" at a time, directly: a new one starts as soon as one
// ends (polled every 2 ms). False when a run failed or wrote nothing.
bool RunDirectPool(const QString &ffmpeg, const QStringList &lines, const QStringList &outputs, int width)
{
    std::vector<std::unique_ptr<ShellRunner>> running;
    int next = 0;
    bool ok = true;
    while (next < lines.size() || !running.empty()) {
        while (next < lines.size() && int(running.size()) < width) {
            auto runner = std::make_unique<ShellRunner>();
            ok = runner->StartCommandLine(ffmpeg, lines.at(next)) && ok;
            running.push_back(std::move(runner));
            ++next;
        }
        for (auto it = running.begin(); it != running.end();) {
            (*it)->ReadAll();
            if ((*it)->WaitForFinished(0)) {
                (*it)->ReadAll();
                ok = (*it)->ExitCode() == 0 && ok;
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        QThread::msleep(2);
    }
    for (const QString &output : outputs)
        ok = QFileInfo(output).size() > 0 && ok;
    return ok;
}

// The same lines queued as batch items and run by the main window's
// dispatcher path: a one-second tick, kicked 10 ms after each job's end.
bool RunWindowPath(const QStringList &sources, const QStringList &lines, const QStringList &outputs, int width,
                   int seconds)
{
    Prefs().PrefMaxBatchThreads = width - 1;
    BatchItems.clear();
    for (int i = 0; i < lines.size(); ++i) {
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        item->sourcePath = sources.at(i);
        item->outputFile = outputs.at(i);
        item->PlayTime = QStringLiteral("00:00:%1.00").arg(seconds, 2, 10, QLatin1Char('0'));
        item->encode_FFmpegCommandLine = lines.at(i);
        item->SetStatus(BatchItemStatus::Queued);
        BatchItems << item;
    }
    QEventLoop loop;
    QTimer tick;
    bool done = false;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        tick.setInterval(1000);
        if (DispatchQueuedJobs().workCount == 0) {
            done = true;
            loop.quit();
        }
    });
    // A job's start or end brings the tick forward, as in the window.
    QObject::connect(&Notifier(), &BatchNotifier::JobStarted, &tick, [&](int) { tick.start(10); });
    QObject::connect(&Notifier(), &BatchNotifier::JobEnded, &tick, [&](int) { tick.start(10); });
    tick.start(10);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    // A job's end fires the dispatcher; the loop ends once nothing is left.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (std::none_of(BatchItems.begin(), BatchItems.end(), [](const auto &item) {
                return item->Engine || item->Status() != BatchItemStatus::Idle;
            })) {
            done = true;
            loop.quit();
        }
    });
    watch.start(5);
    loop.exec();
    bool ok = done;
    for (const auto &item : std::as_const(BatchItems))
        ok = item->IsConverted.load() && ok;
    for (const QString &output : outputs)
        ok = QFileInfo(output).size() > 0 && ok;
    BatchItems.clear();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int clips = argc > 1 ? qMax(1, atoi(argv[1])) : 4;
    const int seconds = argc > 2 ? qMax(1, atoi(argv[2])) : 10;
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
            auto item = std::make_shared<batchObject>();
            item->EncodeGeneralObject << std::make_shared<GeneralObject>();
            item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
            item->sourcePath = sources.at(i);
            item->outputFile = dir.filePath(QStringLiteral("engine%1.mp4").arg(i));
            item->PlayTime = QStringLiteral("00:00:%1.00").arg(seconds, 2, 10, QLatin1Char('0'));
            item->encode_FFmpegCommandLine = Line(item->sourcePath, item->outputFile);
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

    direct(); // warm-up: caches and the encoder's first start
    const double d1 = direct();
    const double e1 = engine();
    const double e2 = engine();
    const double d2 = direct();
    const double directWall = (d1 + d2) / 2;
    const double engineWall = (e1 + e2) / 2;
    const double cpuPerJob = controllerCpu / (2.0 * clips);
    const double wallPerJob = engineWall / clips;
    std::printf("clips %d x %d s\n", clips, seconds);
    std::printf("direct ffmpeg      %.3f s\n", directWall);
    std::printf("through the engine %.3f s\n", engineWall);
    std::printf("ratio              %.4f (target <= 1.01)\n", engineWall / directWall);
    std::printf("controller CPU     %.4f s per job = %.3f %% of the job's wall time (target <= 1 %%)\n", cpuPerJob,
                100.0 * cpuPerJob / wallPerJob);

    // 2. The window's dispatcher path against the same lines run in parallel.
    std::printf("\nparallel jobs: window dispatcher path against the lines run N-wide directly\n");
    struct Size {
        int seconds;
        const char *frame;
    };
    for (const Size size : {Size{1, "320x240"}, Size{4, "640x360"}, Size{10, "640x360"}}) {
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
                QElapsedTimer t;
                t.start();
                const bool ok = RunDirectPool(ffmpeg, lines, directOutputs, width);
                return std::pair{t.nsecsElapsed() / 1e9, ok};
            };
            auto timeWindow = [&] {
                for (const QString &o : windowOutputs)
                    QFile::remove(o);
                QElapsedTimer t;
                t.start();
                const bool ok = RunWindowPath(sourcesUsed, windowLines, windowOutputs, width, size.seconds);
                return std::pair{t.nsecsElapsed() / 1e9, ok};
            };
            timeDirect(); // warm-up
            const auto [d1, dok1] = timeDirect();
            const auto [w1, wok1] = timeWindow();
            const auto [w2, wok2] = timeWindow();
            const auto [d2, dok2] = timeDirect();
            const double dw = (d1 + d2) / 2;
            const double ww = (w1 + w2) / 2;
            std::printf("%d s %s clips, %2d jobs %d-wide: direct %.3f s%s, window path %.3f s%s, ratio %.3f%s\n",
                        size.seconds, size.frame, jobs, width, dw, dok1 && dok2 ? "" : " (FAILED)", ww,
                        wok1 && wok2 ? "" : " (FAILED)", ww / dw, width == 8 ? " (target <= 1.05)" : "");
        }
    }

    // 3. The import against the same probe and mediainfo runs.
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
        const double t1 = tools();
        const double i1 = import();
        const double i2 = import();
        const double t2 = tools();
        const double tw = (t1 + t2) / 2;
        const double iw = (i1 + i2) / 2;
        std::printf("%d file(s): probe%s runs %.4f s, import %.4f s, ratio %.3f%s\n", count,
                    mediainfo.isEmpty() ? "" : " + mediainfo", tw, iw, iw / tw, count == 1 ? " (target <= 1.2)" : "");
    }
    std::printf("capability checks run: %d\n", FFmpegCapabilityCheckCount());
    return 0;
}
