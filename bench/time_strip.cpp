// The time bar's strip of ten frames (the build every time bar asks for)
// against the slowest of the same ten grabs, each run directly on its own:
// the strip's grabs go side by side, so the strip should cost about one
// grab, not ten. The two sides take turns to go first. Prints the median,
// lowest and highest of each side and of the rounds' ratios (target: median
// ratio <= 1.5).
//
//   bench_time_strip [rounds] [clip size] [seconds]
#include "BenchSupport.h"
#include "engine/SliderImages.h"
#include "engine/TrimFrames.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The item's strip as a window asks for it, until it is stored; -1 when it
// was not.
double TimeStrip(const std::shared_ptr<batchObject> &item)
{
    item->sliderImages = QImage();
    bool stored = false;
    QEventLoop loop;
    const QMetaObject::Connection ended = QObject::connect(
        &SliderImages::Instance(), &SliderImages::BuildEnded, &loop, [&](const batchObject *built, bool ok) {
            if (built == item.get()) {
                stored = ok;
                loop.quit();
            }
        });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    if (!BuildSliderImages(item))
        return -1;
    loop.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(ended);
    return stored ? ms : -1;
}

// Each of the strip's grabs alone, one after another: the slowest; -1 when one failed.
double SlowestSingleGrab(const batchObject &item)
{
    double slowest = 0;
    for (const FrameRequest &request : SliderImageRequests(item)) {
        QElapsedTimer clock;
        clock.start();
        const ShellResult grab = ShellRunner::Run(FFmpegExecutable, request.args, request.timeoutMs);
        const double ms = clock.nsecsElapsed() / 1e6;
        if (grab.exitCode != 0)
            return -1;
        slowest = std::max(slowest, ms);
    }
    return slowest;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    UseTemporaryHome(home.path());
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    const QString size = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1280x720");
    const int seconds = argc > 3 ? qMax(1, atoi(argv[3])) : 60;
    FFmpegExecutable = FindFFmpeg();
    if (FFmpegExecutable.isEmpty()) {
        std::fprintf(stderr, "ffmpeg must be installed\n");
        return 1;
    }
    const QString clip = home.filePath(QStringLiteral("clip.mp4"));
    if (!MakeBenchClip(FFmpegExecutable, clip, size, seconds)) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }
    auto item = std::make_shared<batchObject>();
    item->sourcePath = clip;
    item->PlayTime = QStringLiteral("00:%1:%2.00")
                         .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                         .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    BatchItems << item;

    // Warm-up of both sides (the file in the page cache, ffmpeg's libraries loaded).
    if (TimeStrip(item) < 0 || SlowestSingleGrab(*item) < 0) {
        std::fprintf(stderr, "the strip or a grab failed\n");
        return 1;
    }
    std::vector<double> strips, grabs, ratios;
    for (int round = 0; round < rounds; ++round) {
        double s = 0, g = 0;
        if (round % 2 == 0) {
            g = SlowestSingleGrab(*item);
            s = TimeStrip(item);
        } else {
            s = TimeStrip(item);
            g = SlowestSingleGrab(*item);
        }
        if (s < 0 || g < 0) {
            std::fprintf(stderr, "round %d: the strip or a grab failed\n", round);
            continue;
        }
        strips.push_back(s);
        grabs.push_back(g);
        ratios.push_back(s / g);
    }
    const Spread s = SpreadOf(strips), g = SpreadOf(grabs), r = SpreadOf(ratios);
    std::printf("time strip of %s, %d s, %d rounds\n", qPrintable(size), seconds, rounds);
    std::printf("  strip of ten frames      median %8.1f ms (%.1f-%.1f)\n", s.median, s.lowest, s.highest);
    std::printf("  slowest single grab      median %8.1f ms (%.1f-%.1f)\n", g.median, g.lowest, g.highest);
    std::printf("  ratio                    median %8.2f    (%.2f-%.2f) (target <= 1.5)\n", r.median, r.lowest,
                r.highest);
    BatchItems.clear();
    return 0;
}
