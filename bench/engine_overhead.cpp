// Whole-process comparison of the job controller and worker against ffmpeg
// run directly: N conversions of the same generated clips, once through
// MainEngine/FFmpegEngine and once as the same stored lines started directly.
// Prints the wall-time ratio (target <= 1.01) and the controller's own CPU
// time per job as a share of the job's wall time (target <= 1 %).
//
//   bench_engine_overhead [clips] [seconds per clip]
#include "engine/MainEngine.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/ShellRunner.h"
#include "platform/SystemActions.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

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
    return 0;
}
