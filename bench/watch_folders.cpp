// The watch folders at scale, headless, with the real watcher, queue and
// import:
//  1. many one-second clips copied into a watched folder at once: every one
//     must come into the batch, each once. Printed: the wait of the pick-up
//     (from the end of the copy to the hand-over: the rule that a file is
//     complete when two readings a tick apart agree), and the import from
//     the hand-over until the last item is in the batch against the import
//     of the same files by the open dialog's road, in alternating rounds
//     (target: median ratio <= 1.2);
//  2. a quiet watched tree of many files (folders of a thousand files), as a
//     user's watch folder stands at a start of the program after its files
//     were converted: the pick-up queue the program saved knows every file
//     as sent with the stamp it has, and the folder is watched through
//     WatchFolders::AddFolder, whose first reading reports every file there
//     (none is taken again). From the end of that reading (a full check of
//     the tree) to the end of the following full checks (the slower check
//     of the whole tree, whose period grows with the time a reading takes),
//     whole check periods: the CPU time of this process as a share of one
//     core (target < 1 %), and the memory the watch holds (target < 50 MB).
//
//   bench_watch_folders [clips] [rounds] [tree files] [quiet check periods] [tick ms]
#include "BenchSupport.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/FolderWatch.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/PresetGlobals.h"
#include "tools/watch/WatchFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double OwnCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}


// The open dialog's road for the files, in seconds; false in ok when not every file became an item.
double DialogImport(const QStringList &files, bool *ok)
{
    BatchItems.clear();
    QElapsedTimer clock;
    clock.start();
    ImportFiles(files);
    const double s = clock.nsecsElapsed() / 1e9;
    *ok = *ok && BatchItems.size() == files.size();
    BatchItems.clear();
    return s;
}

struct WatchRun {
    double wait = -1;   // end of the copy to the hand-over
    double import = -1; // hand-over to the last item in the batch
    bool eachOnce = false;
};

// The clips copied into a new watched folder at once, until every one is in
// the batch (or two minutes have passed).
WatchRun WatchImport(const QString &clip, const QString &folder, int clips, int tickMs)
{
    BatchItems.clear();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    WatchRun run;
    WatchFolders folders;
    folders.SetTickMs(tickMs);
    if (!folders.AddFolder(folder, QStringLiteral("MATROSKA Container [.mkv]")))
        return run;
    folders.StartPickUp();
    // The hand-over: the first row whose import is under way.
    QElapsedTimer clock;
    qint64 copied = -1, handedOver = -1, last = -1;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (handedOver < 0)
            for (const WatchQueueRow &row : folders.Queue().Rows())
                if (row.sending || row.status == WatchSent) {
                    handedOver = clock.nsecsElapsed();
                    break;
                }
        if (last < 0 && BatchItems.size() >= clips)
            last = clock.nsecsElapsed();
    });
    watch.start();
    clock.start();
    QStringList names;
    for (int i = 0; i < clips; ++i) {
        names << folder + QStringLiteral("/clip %1.mp4").arg(i, 4, 10, QLatin1Char('0'));
        QFile::copy(clip, names.last());
    }
    copied = clock.nsecsElapsed();
    WaitUntil([&] { return last >= 0; }, 120000);
    folders.StopPickUp();
    WaitUntil([] { return false; }, tickMs + 200); // nothing more may come
    QSet<QString> sources;
    for (const auto &item : std::as_const(BatchItems))
        sources.insert(item->sourcePath);
    run.eachOnce = BatchItems.size() == clips && sources.size() == clips;
    if (handedOver >= 0 && last >= 0) {
        run.wait = (handedOver - copied) / 1e9;
        run.import = (last - handedOver) / 1e9;
    }
    BatchItems.clear();
    return run;
}

// A tree of files in folders of a thousand each (empty files: their stamps are what is read).
bool MakeTree(const QString &root, int files)
{
    for (int i = 0; i < files; ++i) {
        const QString sub = root + QStringLiteral("/folder %1").arg(i / 1000, 3, 10, QLatin1Char('0'));
        if (i % 1000 == 0 && !QDir().mkpath(sub))
            return false;
        QFile file(sub + QStringLiteral("/file %1.mp4").arg(i, 6, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    UseTemporaryHome(home.path());
    QCoreApplication app(argc, argv);
    const int clips = argc > 1 ? qMax(1, atoi(argv[1])) : 1000;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 3;
    const int treeFiles = argc > 3 ? qMax(1, atoi(argv[3])) : 100000;
    const int quietPeriods = argc > 4 ? qMax(1, atoi(argv[4])) : 2;
    const int tickMs = argc > 5 ? qMax(1, atoi(argv[5])) : WatchQueue::TickMs;
    if (!UseInstalledTools())
        return 1;
    SilentDialogs dialogs;
    SetDialogHandler(&dialogs);
    OutputFolder = home.filePath(QStringLiteral("out"));
    QDir().mkpath(OutputFolder);
    QDir().mkpath(ApplicationDataFolder());
    ResetCurrentPresetToDefault();
    EnsureFFmpegCapabilities();
    const QString clip = home.filePath(QStringLiteral("clip.mp4"));
    if (!MakeBenchClip(FFmpegExecutable, clip, QStringLiteral("320x240"))) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }

    // 1. The copy of many clips at once.
    const QString dialogFolder = home.filePath(QStringLiteral("chosen"));
    QDir().mkpath(dialogFolder);
    QStringList chosen;
    for (int i = 0; i < clips; ++i) {
        chosen << dialogFolder + QStringLiteral("/clip %1.mp4").arg(i, 4, 10, QLatin1Char('0'));
        QFile::copy(clip, chosen.last());
    }
    const QString watched = home.filePath(QStringLiteral("watched"));
    bool ok = true;
    DialogImport(chosen, &ok); // warm-up
    std::vector<double> waits, imports, dialogImports, ratios;
    bool eachOnce = true;
    for (int round = 0; round < rounds; ++round) {
        WatchRun w;
        double d = 0;
        if (round % 2 == 0) {
            d = DialogImport(chosen, &ok);
            w = WatchImport(clip, watched, clips, tickMs);
        } else {
            w = WatchImport(clip, watched, clips, tickMs);
            d = DialogImport(chosen, &ok);
        }
        eachOnce = eachOnce && w.eachOnce;
        if (w.import < 0) {
            std::printf("round %d: not every clip came into the batch\n", round);
            continue;
        }
        waits.push_back(w.wait);
        imports.push_back(w.import);
        dialogImports.push_back(d);
        ratios.push_back(w.import / d);
    }
    const Spread wt = SpreadOf(waits), im = SpreadOf(imports), di = SpreadOf(dialogImports), r = SpreadOf(ratios);
    std::printf("%d clips copied into a watched folder at once (tick %d ms), %d rounds: %s\n", clips, tickMs, rounds,
                eachOnce && ok ? "every clip in the batch, each once" : "SOME CLIPS MISSING OR TWICE");
    std::printf("  pick-up wait (copy end to hand-over) median %7.2f s (%.2f-%.2f)\n", wt.median, wt.lowest,
                wt.highest);
    std::printf("  watch import (hand-over to last item) median %7.2f s (%.2f-%.2f)\n", im.median, im.lowest,
                im.highest);
    std::printf("  open dialog's import                  median %7.2f s (%.2f-%.2f)\n", di.median, di.lowest,
                di.highest);
    std::printf("  ratio                                 median %7.3f   (%.3f-%.3f) (target <= 1.2)\n", r.median,
                r.lowest, r.highest);
    std::fflush(stdout);
    QDir(watched).removeRecursively();
    QDir(dialogFolder).removeRecursively();

    // 2. A quiet tree, watched as the user's folder is at a start of the
    // program: its queue, saved by an earlier run, knows every file as sent.
    const QString tree = home.filePath(QStringLiteral("tree"));
    if (!MakeTree(tree, treeFiles)) {
        std::fprintf(stderr, "could not make the tree\n");
        return 1;
    }
    const QString preset = QStringLiteral("MATROSKA Container [.mkv]");
    {
        WatchFolders earlier;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QDirIterator files(tree, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo info(files.next());
            WatchQueueRow row;
            row.status = WatchSent;
            row.path = info.filePath();
            row.size = QString::number(info.size());
            row.preset = preset;
            row.stamp = {info.size(), info.lastModified().toMSecsSinceEpoch()};
            row.changedMs = now;
            earlier.Queue().Restore(row);
        }
        earlier.saveWatchFolder();
    }
    ProcessEventsFor(500);
    // What the memory holds, without what was freed and not given back yet.
    const auto settled = [] {
        malloc_trim(0);
        return ResidentKB();
    };
    const long before = settled();
    WatchFolders folders;
    QElapsedTimer startClock;
    startClock.start();
    folders.loadWatchFolder();
    const double loadSeconds = startClock.nsecsElapsed() / 1e9;
    WatchFolderItem *item = folders.AddFolder(tree, preset);
    if (!item || !item->IsWatched()) {
        std::fprintf(stderr, "could not watch the tree\n");
        return 1;
    }
    FolderWatch &watch = item->Watch();
    // The first reading reports every file there; it is a full check.
    WaitUntil([&] { return watch.FullScans() > 0; }, 3600 * 1000);
    const double startSeconds = startClock.nsecsElapsed() / 1e9;
    folders.StartPickUp();
    const long held = settled() - before;
    const int periodMs = watch.ScanPeriodMs();
    const int queued = int(std::count_if(folders.Queue().Rows().cbegin(), folders.Queue().Rows().cend(),
                                         [](const WatchQueueRow &row) { return row.status != WatchSent; }));
    std::printf("quiet tree of %d files in %d folders (system watcher: %s), its queue of sent files loaded in %.2f s\n",
                treeFiles, (treeFiles + 999) / 1000, watch.UsesSystemWatcher() ? "yes" : "NO", loadSeconds);
    std::printf("  first reading (through AddFolder, every file reported) done %.2f s after the start; %d files "
                "taken again; the full check every %d s\n",
                startSeconds, queued, periodMs / 1000);
    std::fflush(stdout);
    const int scansBefore = watch.FullScans();
    const double cpuBefore = OwnCpuSeconds();
    QElapsedTimer quiet;
    quiet.start();
    // An idle event loop (a look at the count four times a second) until the
    // full checks have run: the bench itself costs next to nothing meanwhile.
    WaitUntil([&] { return watch.FullScans() >= scansBefore + quietPeriods; },
              quietPeriods * (periodMs + 60000), 250);
    const double quietSeconds = quiet.nsecsElapsed() / 1e9;
    const double share = (OwnCpuSeconds() - cpuBefore) / quietSeconds;
    std::printf("  %.0f s quiet, %d full checks%s\n", quietSeconds, watch.FullScans() - scansBefore,
                watch.FullScans() - scansBefore < quietPeriods ? " (FEWER THAN ASKED)" : "");
    std::printf("  CPU while quiet %.3f %% of one core (target < 1 %%)\n", share * 100);
    std::printf("  memory held by the watch and its queue %.1f MB (target < 50 MB)\n", held / 1024.0);
    SetDialogHandler(nullptr);
    return 0;
}
