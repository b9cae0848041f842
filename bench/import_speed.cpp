// The import of many one-second clips (headless, the real import with its
// preset, template and MediaInfo) against the same ffmpeg probes and
// MediaInfo runs started directly, as many at a time as the import runs (as
// wide as the machine), in alternating rounds. Prints both times and the
// median, lowest and highest ratio of the rounds (target: median <= 1.2 for
// 1,000 clips), and the time of the same import with one run at a time.
//
//   bench_import_speed [clips] [rounds]
#include "BenchSupport.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "platform/CommandLine.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/ProbeMediaFile.h"
#include "settings_files/PresetGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double TimeImport(const QStringList &files, bool *ok)
{
    BatchItems.clear();
    CurrentBatchIndex = -1;
    QElapsedTimer clock;
    clock.start();
    ImportFiles(files);
    const double s = clock.nsecsElapsed() / 1e9;
    *ok = BatchItems.size() == files.size() && *ok;
    BatchItems.clear();
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    UseTemporaryHome(home.path());
    QCoreApplication app(argc, argv);
    const int clips = argc > 1 ? qMax(1, atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 5;
    const QString ffmpeg = FindFFmpeg();
    const QString mediainfo = FindMediaInfo();
    if (ffmpeg.isEmpty() || mediainfo.isEmpty()) {
        std::fprintf(stderr, "ffmpeg and mediainfo must be installed\n");
        return 1;
    }
    const QString clip = home.filePath(QStringLiteral("clip.mp4"));
    if (!MakeBenchClip(ffmpeg, clip, QStringLiteral("320x240"))) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }
    // One clip under many names: every file is probed and described on its own.
    const QString folder = home.filePath(QStringLiteral("clips"));
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < clips; ++i) {
        const QString file = folder + QStringLiteral("/clip %1.mp4").arg(i, 4, 10, QLatin1Char('0'));
        if (!QFile::copy(clip, file)) {
            std::fprintf(stderr, "could not place %s\n", qPrintable(file));
            return 1;
        }
        files << file;
    }
    const std::vector<BenchRun> runs = ImportRunsOf(files, ffmpeg, mediainfo);

    FFmpegExecutable = ffmpeg;
    OutputFolder = home.filePath(QStringLiteral("out"));
    QDir().mkpath(OutputFolder);
    ResetCurrentPresetToDefault();
    EnsureFFmpegCapabilities(); // as after the start-up
    // As wide as the machine: the width the import itself runs at.
    const int width = ImportWidth();
    bool ok = true;
    RunSideBySide(runs, width, &ok); // warm-up
    TimeImport(files, &ok);

    std::vector<double> ratios;
    double directSum = 0, importSum = 0;
    for (int round = 0; round < rounds; ++round) {
        double d = 0, i = 0;
        if (round % 2 == 0) {
            d = RunSideBySide(runs, width, &ok);
            i = TimeImport(files, &ok);
        } else {
            i = TimeImport(files, &ok);
            d = RunSideBySide(runs, width, &ok);
        }
        directSum += d;
        importSum += i;
        ratios.push_back(i / d);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("%d clips: probe + mediainfo runs %d at a time %.3f s, import %.3f s (%d at a time)%s\n", clips,
                width, directSum / rounds, importSum / rounds, width, ok ? "" : " (SOME RUNS OR ITEMS FAILED)");
    std::printf("ratio median %.3f (%.3f-%.3f) over %d rounds (target <= 1.2)\n", ratios[ratios.size() / 2],
                ratios.front(), ratios.back(), rounds);
    SetImportProbesAtOnce(1);
    bool serialOk = true;
    const double serial = TimeImport(files, &serialOk);
    std::printf("the same import one run at a time: %.3f s\n", serial);
    return 0;
}
