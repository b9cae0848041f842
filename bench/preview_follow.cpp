// How fast a preview follows the hand: from a setting change (a request to
// the frame renderer, as the crop, colour and overlay windows make one) to
// the new picture, against the same ffmpeg render run by hand on the same
// frame. Target: the renderer's time within its debounce plus 1.2x the bare
// render. The two sides take turns to go first; medians of the rounds.
//
//   bench_preview_follow [rounds] [frame size, e.g. 1920x1080]
#include "engine/ColourPreview.h"
#include "engine/CropPreviewRenderer.h"
#include "engine/FrameRenderer.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

struct PreviewCase {
    const char *name;
    FrameRequest request;
};

// One request through the renderer as a window makes it: wall time from the
// request to the picture, in ms; -1 when no picture came.
double ThroughRenderer(const FrameRequest &request, int debounceMs)
{
    FrameRenderer renderer;
    renderer.debounceMs = debounceMs;
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&renderer, &FrameRenderer::Finished, &loop, [&](const FrameResult &r) {
        ok = r.Succeeded();
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    renderer.Request(request);
    loop.exec();
    return ok ? double(t.nsecsElapsed()) / 1e6 : -1;
}

// The same arguments run by hand, the picture written into folder.
double ByHand(const FrameRequest &request, const QString &ffmpeg, const QString &folder)
{
    QStringList args = request.args;
    if (request.output == FrameOutput::File)
        args << folder + QStringLiteral("/hand.") + request.fileSuffix;
    QElapsedTimer t;
    t.start();
    const ShellResult r = ShellRunner::Run(ffmpeg, args, 60000);
    return r.exitCode == 0 ? double(t.nsecsElapsed()) / 1e6 : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 9;
    const QString size = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1920x1080");
    const QString ffmpeg = FindFFmpeg();
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "ffmpeg is not installed\n");
        return 1;
    }
    FFmpegExecutable = ffmpeg;
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    if (!MakeBenchClip(ffmpeg, clip, size, 4)) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }

    CropPreviewSettings crop;
    crop.cropModeRow = 4;
    crop.top = crop.bottom = QStringLiteral("140");
    crop.left = crop.right = QStringLiteral("0");
    crop.videoResolution = size;
    crop.videoSARDAR = QStringLiteral("SAR 1:1 DAR 16:9");
    std::vector<PreviewCase> cases = {
        {"crop preview", CropPreviewRequest(clip, crop)},
    };

    // The colour window's render: its base frame (grabbed once, as the
    // window holds it) through the record's colour chain.
    const FrameRequest base = ColourBaseFrameRequest(clip, QStringLiteral("Progressive"), QStringLiteral("1"), 713);
    const FrameResult baseFrame = RenderFrame(base);
    const QString baseFile = dir.filePath(QStringLiteral("base.png"));
    const auto colour = CreateFilter(QStringLiteral("ImageFX"));
    if (!baseFrame.Succeeded() || !baseFrame.picture.save(baseFile) || !colour) {
        std::fprintf(stderr, "could not make the colour window's base frame\n");
        return 1;
    }
    colour->ImageFXContrast = 130;
    colour->ImageFXSaturation = 150;
    colour->ImageFXTemperatur = 9000;
    cases.push_back({"colour preview", ColourRenderRequest(baseFile, baseFrame.picture.size(), *colour)});

    const int debounceMs = 250;
    std::printf("preview follows the hand: %d rounds on a %s clip, debounce %d ms\n", rounds, qPrintable(size),
                debounceMs);
    std::printf("%-16s %12s %12s %12s %8s %8s\n", "case", "renderer ms", "by hand ms", "less debounce", "ratio",
                "target");
    bool allMet = true;
    for (const PreviewCase &c : cases) {
        std::vector<double> renderer, hand;
        for (int round = 0; round < rounds; ++round) {
            const bool rendererFirst = round % 2 == 0;
            double a = -1, b = -1;
            if (rendererFirst) {
                a = ThroughRenderer(c.request, debounceMs);
                b = ByHand(c.request, ffmpeg, dir.path());
            } else {
                b = ByHand(c.request, ffmpeg, dir.path());
                a = ThroughRenderer(c.request, debounceMs);
            }
            if (a < 0 || b < 0) {
                std::fprintf(stderr, "%s: a render failed\n", c.name);
                return 1;
            }
            renderer.push_back(a);
            hand.push_back(b);
        }
        const double r = MedianOf(renderer);
        const double h = MedianOf(hand);
        const double ratio = (r - debounceMs) / h;
        const bool met = ratio <= 1.2;
        allMet = allMet && met;
        std::printf("%-16s %12.1f %12.1f %12.1f %8.3f %8s %s\n", c.name, r, h, r - debounceMs, ratio, "<= 1.2",
                    met ? "met" : "MISSED");
    }
    return allMet ? 0 : 2;
}
