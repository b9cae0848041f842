// Memory of a batch and the repaint time of its list: N copies of a
// generated one-second clip are imported headless through the real import,
// then every row gets its thumbnail through the real workers. Prints the
// resident memory per item without and with thumbnails (target: at most
// 40 KB per item with thumbnails for 1,000 items, for 16:9 and 4:3 sources
// alike) and the median time of 100 repaints of the batch list (offscreen,
// large and compact rows).
//
//   QT_QPA_PLATFORM=offscreen bench_batch_memory [items] [clip size, 1280x720 or 640x480]
#include "BenchSupport.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/RowThumbnail.h"
#include "engine/MainEngineThumbnail.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long SettledResidentKB()
{
    QCoreApplication::processEvents();
    malloc_trim(0);
    return ResidentKB();
}

double MedianRepaintMs(BatchListBox &list, int rowHeight)
{
    BatchRowHeight = rowHeight;
    list.ApplyRowHeight();
    list.viewport()->repaint(); // first paint: layout and caches
    std::vector<double> times;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer t;
        t.start();
        list.viewport()->repaint();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return (times[49] + times[50]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    UseTemporaryHomeOffscreen(home.path());
    QApplication app(argc, argv);
    const int items = argc > 1 ? qMax(1, atoi(argv[1])) : 1000;
    const QString frame = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1280x720");
    const QString ffmpeg = FindFFmpeg();
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "ffmpeg is not installed\n");
        return 1;
    }
    FFmpegExecutable = ffmpeg;
    Prefs() = Preferences();
    ResetCurrentPresetToDefault();
    LoadThemeAssets(false);

    const QString clip = home.filePath(QStringLiteral("clip.mp4"));
    if (!MakeBenchClip(ffmpeg, clip, frame)) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }
    // One clip under many names: the import and the workers treat each as
    // its own file.
    const QString folder = home.filePath(QStringLiteral("clips"));
    QDir().mkpath(folder);
    QStringList sources;
    for (int i = 0; i < items; ++i) {
        const QString source = folder + QStringLiteral("/clip %1.mp4").arg(i, 5, 10, QLatin1Char('0'));
        if (!QFile::link(clip, source) && !QFile::copy(clip, source)) {
            std::fprintf(stderr, "could not place %s\n", qPrintable(source));
            return 1;
        }
        sources << source;
    }
    OutputFolder = home.filePath(QStringLiteral("out"));
    QDir().mkpath(OutputFolder);

    BatchListBox list;
    list.resize(1000, 800);
    list.show();
    ProcessEventsFor(200);
    Prefs().PrefHideVideoThumbnail = true; // no thumbnail before they are measured
    const long before = SettledResidentKB();

    QElapsedTimer importTime;
    importTime.start();
    ImportFiles(sources);
    while (ImportBusy())
        ProcessEventsFor(50);
    const double importSeconds = importTime.nsecsElapsed() / 1e9;
    list.Rebuild(int(BatchItems.size()));
    const long imported = SettledResidentKB();
    const double hiddenLarge = MedianRepaintMs(list, 180);

    QElapsedTimer thumbTime;
    thumbTime.start();
    Prefs().PrefHideVideoThumbnail = false;
    for (const auto &item : BatchItems)
        MakeRowThumbnail(item);
    const auto allDone = [] {
        return std::all_of(BatchItems.cbegin(), BatchItems.cend(), [](const auto &item) {
            return item->ThumbnailCreator && item->ThumbnailCreator->Finished();
        });
    };
    while (!allDone())
        ProcessEventsFor(50);
    const double thumbSeconds = thumbTime.nsecsElapsed() / 1e9;
    int withPicture = 0;
    QSize size;
    for (const auto &item : BatchItems) {
        if (!item->screenshot.isNull()) {
            ++withPicture;
            size = item->screenshot.size();
        }
    }
    const long thumbnails = SettledResidentKB();
    const double large = MedianRepaintMs(list, 180);
    const double compact = MedianRepaintMs(list, 68);

    const int n = int(BatchItems.size());
    std::printf("items imported            %d of %d (%s clips) in %.1f s\n", n, items, qPrintable(frame),
                importSeconds);
    std::printf("thumbnails                %d in %.1f s, %dx%d pixels each\n", withPicture, thumbSeconds,
                size.width(), size.height());
    std::printf("RSS before import         %ld KB\n", before);
    std::printf("per item, no thumbnails   %.1f KB\n", double(imported - before) / qMax(1, n));
    std::printf("per item, thumbnails      %.1f KB (target <= 40 KB at 1,000 items)\n",
                double(thumbnails - before) / qMax(1, n));
    std::printf("repaint, large rows       %.3f ms median of 100 (thumbnails hidden: %.3f ms)\n", large,
                hiddenLarge);
    std::printf("repaint, compact rows     %.3f ms median of 100\n", compact);
    return 0;
}
