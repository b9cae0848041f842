// A batch as large as a season's recordings or a camera card, in the running
// program (offscreen, a temporary home): N rows made by the real import from
// hard links of four generated one-second clips, then each operation against
// its floor:
//  1. the import against the same ffmpeg probes and MediaInfo runs started
//     directly, as wide as the machine (target: ratio <= 1.2), once at each
//     size (the small batch's import is measured the same way and thrown away);
//  2. the memory per row with every row's thumbnail (those of the rows shown
//     made by the real thumbnail maker, the others copies of them at their
//     real size; target <= 40 KB);
//  3. the main window's batch list: a repaint, scrolling a page and selecting
//     all (Ctrl+A), at N rows and at the small batch's rows (target: <= 16 ms
//     at N, and N's time within 2x the small batch's: the visible rows alone
//     may cost);
//  4. applying a built-in preset to every row (each row current in turn, as
//     the preset menu applies it), pasting the first row's settings onto every
//     row (Ctrl+C on it, then Ctrl+A) and removing every row (Ctrl+A, Delete)
//     (target: <= 1 s at N, and linear: N's time within 12x the small
//     batch's for ten times the rows);
//  5. Start All at eight jobs at a time: from the press to the first and to
//     the eighth job started, how long the press holds the window, the
//     longest the window is held (the press, or one step of the event loop,
//     told by the gaps of a 0 ms timer) until every row is queued, and how
//     long the Stop press holds it (targets: the first job within 100 ms, no
//     hold over 50 ms);
//  6. the watch folders' queue saved and loaded with N and with the small
//     batch's rows, and the preferences with as many registered ffmpeg
//     executables (linear: within 12x).
// The sizes take turns in pairs (the first of each pair alternating); each
// figure is the median with the lowest and highest of its pairs.
//
//   QT_QPA_PLATFORM=offscreen bench_large_batch [rows] [small rows] [pairs] [import yardstick: 1 or 0]
#include "BenchSupport.h"
#include "engine/QueueCommands.h"
#include "engine/ThumbnailMaker.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetFileCache.h"
#include "tools/watch/WatchFolders.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchSettingsClipboard.h"
#include "ui/main/EventCanvas.h"
#include "engine/MainEngineThumbnail.h"
#include "ui/main/batchlist/RowThumbnail.h"
#include "ui/main/MainWindow.h"
#include "ui/main/presetmenu/PresetMenuApply.h"
#include "ui/main/Quorvane.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMutex>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kFrameMs = 16.0;
constexpr int kClips = 4;

MainWindow *g_window = nullptr;
QList<std::shared_ptr<batchObject>> g_all; // every row the import made

BatchListBox *List()
{
    return g_window->BatchListBox;
}

long SettledResidentKB()
{
    FlushEvents();
    malloc_trim(0);
    return ResidentKB();
}

// The batch holds the first rows of the import's rows, the last one current
// and selected, as after an import.
void UseRows(int rows)
{
    ForgetCopiedSettings();
    BatchItems = g_all.mid(0, rows);
    CurrentBatchIndex = int(BatchItems.size()) - 1;
    RefreshBatchList();
    Notifier().NotifyCurrentItemChanged();
    Notifier().NotifyBatchListWanted();
    FlushEvents();
}

void Key(QWidget *to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(to, &release);
}

double MsSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// ---------------------------------------------------------------- the measurements, each at the batch in use

double Repaint()
{
    std::vector<double> times;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        List()->viewport()->repaint();
        times.push_back(MsSince(t));
    }
    return MedianOf(times);
}

// A page down or up (from the middle of the list) and the repaint it asks for.
double ScrollPage()
{
    List()->scrollTo(List()->model()->index(int(BatchItems.size()) / 2, 0), QAbstractItemView::PositionAtCenter);
    FlushEvents();
    std::vector<double> times;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        List()->verticalScrollBar()->triggerAction(i % 2 ? QAbstractSlider::SliderPageStepAdd
                                                         : QAbstractSlider::SliderPageStepSub);
        FlushEvents();
        times.push_back(MsSince(t));
    }
    return MedianOf(times);
}

double SelectAll()
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        List()->SelectRow(int(BatchItems.size()) - 1);
        FlushEvents();
        QElapsedTimer t;
        t.start();
        Key(List(), Qt::Key_A, Qt::ControlModifier);
        FlushEvents();
        times.push_back(MsSince(t));
        if (List()->SelectedRows().size() != BatchItems.size())
            std::fprintf(stderr, "select all: %lld of %lld rows selected\n",
                         qlonglong(List()->SelectedRows().size()), qlonglong(BatchItems.size()));
    }
    return MedianOf(times);
}

const PresetMenuChoice kPresets[] = {{QStringLiteral("MP4 Container [.mp4]"), {}},
                                     {QStringLiteral("MATROSKA Container [.mkv]"), {}}};
int g_presetTurn = 0;

double ApplyPresetToEveryRow()
{
    const PresetMenuChoice &choice = kPresets[g_presetTurn++ % 2];
    QElapsedTimer t;
    t.start();
    int refused = 0;
    for (int i = 0; i < BatchItems.size(); ++i) {
        CurrentBatchIndex = i;
        refused += ApplyPresetChoice(choice).has_value();
    }
    FlushEvents();
    const double ms = MsSince(t);
    if (refused)
        std::fprintf(stderr, "preset: %d rows refused it\n", refused);
    return ms;
}

double PasteOnEveryRow()
{
    List()->SelectRow(0);
    CurrentBatchIndex = 0;
    FlushEvents();
    Key(List(), Qt::Key_C, Qt::ControlModifier);
    if (!CopiedSettingsItem())
        std::fprintf(stderr, "paste: nothing was copied\n");
    QElapsedTimer t;
    t.start();
    Key(List(), Qt::Key_A, Qt::ControlModifier);
    FlushEvents();
    const double ms = MsSince(t);
    ForgetCopiedSettings();
    return ms;
}

double RemoveEveryRow()
{
    List()->SelectRow(0);
    Key(List(), Qt::Key_A, Qt::ControlModifier);
    FlushEvents();
    QElapsedTimer t;
    t.start();
    Key(List(), Qt::Key_Delete);
    FlushEvents();
    const double ms = MsSince(t);
    if (!BatchItems.isEmpty())
        std::fprintf(stderr, "remove: %lld rows stayed\n", qlonglong(BatchItems.size()));
    return ms;
}

// ---------------------------------------------------------------- Start All

QMutex g_startsLock;
std::vector<qint64> g_ffmpegStarts; // when each conversion's ffmpeg started (ns of the clock below)
QElapsedTimer g_pressClock;

// The conversions' runs (those with an input; the listings a check asks for have none).
void ObserveStart(const QString &program, const QStringList &args)
{
    if (!program.contains(QStringLiteral("ffmpeg")) || !args.contains(QStringLiteral("-i")))
        return;
    const QMutexLocker lock(&g_startsLock);
    g_ffmpegStarts.push_back(g_pressClock.nsecsElapsed());
}

void PressStartStop()
{
    EventCanvas *pane = g_window->CanvasLeftPane;
    emit pane->MouseMove(40, 125);
    emit pane->MouseDown(40, 125);
    emit pane->MouseUp(40, 125);
}

struct DispatchTimes {
    double held = -1, firstJob = -1, eighthJob = -1, firstFFmpeg = -1;
    double longestHold = -1; // the press or one step of the event loop while Start All queues the rows
    double queued = -1;      // from the press until every row is queued
    double stopHeld = -1;    // the Stop press
};

DispatchTimes StartAll()
{
    DispatchTimes times;
    std::vector<qint64> jobs;
    const QMetaObject::Connection started =
        QObject::connect(&Notifier(), &BatchNotifier::JobStarted, [&](int) { jobs.push_back(g_pressClock.nsecsElapsed()); });
    {
        const QMutexLocker lock(&g_startsLock);
        g_ffmpegStarts.clear();
    }
    // The event loop's latency while the rows are queued: a 0 ms timer fires
    // at every turn of the loop (which then never sleeps), so the gap between
    // two of its firings is how long one step held the window.
    QTimer probe;
    probe.setInterval(0);
    qint64 lastTurn = 0;
    qint64 longestGap = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = g_pressClock.nsecsElapsed();
        longestGap = qMax(longestGap, now - lastTurn);
        lastTurn = now;
    });
    g_pressClock.start();
    PressStartStop();
    times.held = MsSince(g_pressClock);
    lastTurn = g_pressClock.nsecsElapsed();
    probe.start();
    WaitUntil([] { return !StartAllQueueing(); }, 3600 * 1000);
    probe.stop();
    times.queued = MsSince(g_pressClock);
    times.longestHold = qMax(times.held, longestGap / 1e6);
    WaitUntil([&] { return jobs.size() >= 8; }, 60000);
    QObject::disconnect(started);
    if (!jobs.empty())
        times.firstJob = jobs.front() / 1e6;
    if (jobs.size() >= 8)
        times.eighthJob = jobs[7] / 1e6;
    {
        const QMutexLocker lock(&g_startsLock);
        if (!g_ffmpegStarts.empty())
            times.firstFFmpeg = g_ffmpegStarts.front() / 1e6;
    }
    // Stop, and every job's end waited for.
    QElapsedTimer stop;
    stop.start();
    PressStartStop();
    times.stopHeld = MsSince(stop);
    WaitUntil([] { return !AnyItemBusy() && RunningJobCount.load() == 0; }, 60000);
    FlushEvents();
    return times;
}

// ---------------------------------------------------------------- the files of the watch folders and the preferences

QString g_clipFolder;

double SaveWatchQueue(int rows)
{
    WatchFolders folders;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < rows; ++i) {
        WatchQueueRow row;
        row.status = WatchSent;
        row.path = g_all.at(i)->sourcePath;
        const QFileInfo info(row.path);
        row.size = QString::number(info.size());
        row.preset = QStringLiteral("MATROSKA Container [.mkv]");
        row.stamp = {info.size(), info.lastModified().toMSecsSinceEpoch()};
        row.changedMs = now;
        folders.Queue().Restore(row);
    }
    QElapsedTimer t;
    t.start();
    folders.saveWatchFolder();
    return MsSince(t);
}

double LoadWatchQueue(int rows)
{
    SaveWatchQueue(rows);
    WatchFolders folders;
    QElapsedTimer t;
    t.start();
    folders.loadWatchFolder();
    const double ms = MsSince(t);
    if (folders.Queue().Rows().size() != rows)
        std::fprintf(stderr, "watch queue: %lld of %d rows loaded\n", qlonglong(folders.Queue().Rows().size()), rows);
    return ms;
}

// rows registered ffmpeg executables (links to the installed one, each its own name).
void RegisterFFmpegs(int rows)
{
    const QString folder = QDir(g_clipFolder).filePath(QStringLiteral("../ffmpegs"));
    QDir().mkpath(folder);
    Preferences &prefs = Prefs();
    prefs.FFmpegBinaryNames.clear();
    prefs.FFmpegBinaryPaths.clear();
    for (int i = 0; i < rows; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("ffmpeg-%1").arg(i, 5, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(path))
            QFile::link(FFmpegExecutable, path);
        prefs.FFmpegBinaryNames << QStringLiteral("FFmpeg %1").arg(i);
        prefs.FFmpegBinaryPaths << QDir::cleanPath(path);
    }
    prefs.FFmpegSelectedRow = 0;
}

double SavePreferencesWith(int rows)
{
    RegisterFFmpegs(rows);
    QElapsedTimer t;
    t.start();
    SavePreferences();
    return MsSince(t);
}

double LoadPreferencesWith(int rows)
{
    SavePreferencesWith(rows);
    QElapsedTimer t;
    t.start();
    LoadPreferences(QSize(1920, 1080));
    return MsSince(t);
}

// ---------------------------------------------------------------- pairs

struct Sizes {
    int small = 1000, large = 10000;
};

struct PairedFigures {
    std::vector<double> small, large, ratios;
};

// The measurement at both sizes in pairs, the first of each pair
// alternating; prepare(rows) runs before each, untimed.
PairedFigures Paired(int pairs, Sizes sizes, const std::function<void(int)> &prepare,
                     const std::function<double(int)> &measure)
{
    PairedFigures f;
    for (int i = 0; i < pairs; ++i) {
        double s = 0, l = 0;
        for (const bool smallFirst : {i % 2 == 0, i % 2 != 0}) {
            const int rows = smallFirst ? sizes.small : sizes.large;
            prepare(rows);
            (smallFirst ? s : l) = measure(rows);
        }
        f.small.push_back(s);
        f.large.push_back(l);
        f.ratios.push_back(s > 0 ? l / s : 0);
    }
    return f;
}

void PrintPaired(const char *name, Sizes sizes, const PairedFigures &f, double limitMs, double ratioLimit)
{
    const Spread s = SpreadOf(f.small), l = SpreadOf(f.large), r = SpreadOf(f.ratios);
    std::printf("%s\n", name);
    std::printf("  %6d rows median %9.3f ms (%.3f-%.3f)\n", sizes.small, s.median, s.lowest, s.highest);
    std::printf("  %6d rows median %9.3f ms (%.3f-%.3f)", sizes.large, l.median, l.lowest, l.highest);
    if (limitMs > 0)
        std::printf(" (target <= %.0f ms)", limitMs);
    std::printf("\n  ratio       median %9.2f    (%.2f-%.2f) (target <= %.0f)\n", r.median, r.lowest, r.highest,
                ratioLimit);
    std::fflush(stdout);
}

void PrintDispatch(int rows, const std::vector<DispatchTimes> &runs)
{
    std::vector<double> held, first, eighth, ffmpeg, longest, queued, stopped;
    for (const DispatchTimes &d : runs) {
        held.push_back(d.held);
        first.push_back(d.firstJob);
        eighth.push_back(d.eighthJob);
        ffmpeg.push_back(d.firstFFmpeg);
        longest.push_back(d.longestHold);
        queued.push_back(d.queued);
        stopped.push_back(d.stopHeld);
    }
    const Spread h = SpreadOf(held), f = SpreadOf(first), e = SpreadOf(eighth), g = SpreadOf(ffmpeg);
    const Spread l = SpreadOf(longest), q = SpreadOf(queued), s = SpreadOf(stopped);
    std::printf("  %6d rows: first job %.1f ms (%.1f-%.1f) (target <= 100 ms), its ffmpeg %.1f ms, eighth job %.1f "
                "ms (%.1f-%.1f); the press holds the window %.1f ms (%.1f-%.1f), the longest hold until every row "
                "is queued %.1f ms (%.1f-%.1f) (target <= 50 ms), every row queued after %.0f ms (%.0f-%.0f); the "
                "Stop press holds it %.1f ms (%.1f-%.1f)\n",
                rows, f.median, f.lowest, f.highest, g.median, e.median, e.lowest, e.highest, h.median, h.lowest,
                h.highest, l.median, l.lowest, l.highest, q.median, q.lowest, q.highest, s.median, s.lowest,
                s.highest);
    std::fflush(stdout);
}

// ---------------------------------------------------------------- the batch

// files hard links (copies where the file system has none) of the clips,
// in turn.
QStringList PlaceFiles(const QStringList &clips, const QString &folder, int files, const QString &prefix)
{
    QDir().mkpath(folder);
    QStringList placed;
    for (int i = 0; i < files; ++i) {
        const QString file = folder + QStringLiteral("/%1 %2.mp4").arg(prefix).arg(i, 5, 10, QLatin1Char('0'));
        const QString &clip = clips.at(i % clips.size());
        if (::link(QFile::encodeName(clip).constData(), QFile::encodeName(file).constData()) != 0
            && !QFile::copy(clip, file))
            return {};
        placed << file;
    }
    return placed;
}

double Import(const QStringList &files)
{
    QElapsedTimer t;
    t.start();
    ImportFiles(files);
    WaitUntil([] { return !ImportBusy(); }, 3600 * 1000);
    return t.nsecsElapsed() / 1e9;
}

// The import against its runs made directly, once; the batch is emptied
// afterwards unless keep.
void MeasureImport(const QStringList &files, bool yardstick, bool keep, double *importSeconds)
{
    BatchItems.clear();
    CurrentBatchIndex = -1;
    RefreshBatchList();
    double direct = 0;
    bool ok = true;
    if (yardstick)
        direct = RunSideBySide(ImportRunsOf(files, FFmpegExecutable, FindMediaInfo()), ImportWidth(), &ok);
    const double import = Import(files);
    *importSeconds = import;
    std::printf("import of %lld files: %.1f s, %lld rows made", qlonglong(files.size()), import,
                qlonglong(BatchItems.size()));
    if (yardstick)
        std::printf("; the same runs %d at a time %.1f s%s; ratio %.3f (target <= 1.2)", ImportWidth(), direct,
                    ok ? "" : " (SOME RUNS FAILED)", import / direct);
    std::printf("\n");
    std::fflush(stdout);
    if (!keep) {
        BatchItems.clear();
        CurrentBatchIndex = -1;
        RefreshBatchList();
        FlushEvents();
    }
}

// Every row its thumbnail: the rows without one take a copy of the real
// maker's picture of the same clip (the picture at its real size, and a
// finished controller beside it).
bool GiveEveryRowAThumbnail()
{
    for (int c = 0; c < kClips && c < g_all.size(); ++c)
        MakeRowThumbnail(g_all.at(c));
    const auto made = [] {
        for (int c = 0; c < kClips && c < g_all.size(); ++c)
            if (!g_all.at(c)->ThumbnailCreator || !g_all.at(c)->ThumbnailCreator->Finished())
                return false;
        return true;
    };
    if (!WaitUntil(made, 120000))
        return false;
    for (int i = 0; i < g_all.size(); ++i) {
        const std::shared_ptr<batchObject> &item = g_all.at(i);
        if (!item->screenshot.isNull())
            continue;
        const QImage &picture = g_all.at(i % kClips)->screenshot;
        if (picture.isNull())
            return false;
        item->screenshot = picture.copy();
        if (!item->ThumbnailCreator)
            item->ThumbnailCreator = std::shared_ptr<MainEngineThumbnail>(new MainEngineThumbnail(item),
                                                                          [](MainEngineThumbnail *t) { t->deleteLater(); });
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    UseTemporaryHomeOffscreen(home.path());
    QApplication app(argc, argv);
    NameApplicationAsTheProgram();
    Sizes sizes;
    sizes.large = argc > 1 ? qMax(2, atoi(argv[1])) : 10000;
    sizes.small = argc > 2 ? qBound(1, atoi(argv[2]), sizes.large) : qMax(1, sizes.large / 10);
    const int pairs = argc > 3 ? qMax(1, atoi(argv[3])) : 5;
    const bool yardstick = argc > 4 ? atoi(argv[4]) != 0 : true;
    if (!UseInstalledTools())
        return 1;
    SilentDialogs dialogs;
    SetDialogHandler(&dialogs);
    const QString sourceFolder = home.filePath(QStringLiteral("sources"));
    QDir().mkpath(sourceFolder);
    QStringList clips;
    for (int c = 0; c < kClips; ++c) {
        clips << sourceFolder + QStringLiteral("/clip%1.mp4").arg(c);
        if (!MakeBenchClip(FFmpegExecutable, clips.last(), QStringLiteral("320x240"), 1, 440 + 110 * c)) {
            std::fprintf(stderr, "could not make the clips\n");
            return 1;
        }
    }
    g_clipFolder = home.filePath(QStringLiteral("clips"));
    const QStringList files = PlaceFiles(clips, g_clipFolder, sizes.large, QStringLiteral("clip"));
    const QStringList smallFiles =
        PlaceFiles(clips, home.filePath(QStringLiteral("small")), sizes.small, QStringLiteral("take"));
    if (files.isEmpty() || smallFiles.isEmpty()) {
        std::fprintf(stderr, "could not place the files\n");
        return 1;
    }

    Quorvane::CheckForUpdatesAtStart = false;
    Quorvane quorvane(false);
    if (!quorvane.Event_Open())
        return 1;
    g_window = ExistingMainWindow();
    g_window->resize(1600, 1000);
    WaitForFFmpegCapabilityCheck(60000);
    WaitForPresetPreload(60000);
    // A batch of thousands is converted as it stands, eight at a time.
    Prefs().PrefShowPassthruWizard = false;
    Prefs().PrefMaxBatchThreads = 7;
    Prefs().PrefAfterFinished = 0;
    OutputFolder = home.filePath(QStringLiteral("out"));
    QDir().mkpath(OutputFolder);
    ProcessEventsFor(300);
    std::printf("%d rows against %d, %d pairs, %d cores\n", sizes.large, sizes.small, pairs,
                QThread::idealThreadCount());

    // 1. The import, and 2. the memory per row.
    double seconds = 0;
    MeasureImport(smallFiles, yardstick, false, &seconds);
    const long before = SettledResidentKB();
    double largeSeconds = 0;
    MeasureImport(files, yardstick, true, &largeSeconds);
    std::printf("import per file: %.2f ms at %d files, %.2f ms at %d files\n", seconds * 1e3 / sizes.small,
                sizes.small, largeSeconds * 1e3 / sizes.large, sizes.large);
    g_all = BatchItems;
    if (g_all.size() != sizes.large) {
        std::fprintf(stderr, "the import made %lld rows of %d\n", qlonglong(g_all.size()), sizes.large);
        return 1;
    }
    const long imported = SettledResidentKB();
    if (!GiveEveryRowAThumbnail()) {
        std::fprintf(stderr, "the thumbnails could not be made\n");
        return 1;
    }
    const long withThumbnails = SettledResidentKB();
    const QSize picture = g_all.first()->screenshot.size();
    std::printf("memory per row: %.1f KB without thumbnails, %.1f KB with them (%dx%d, %d bytes a pixel) "
                "(target <= 40 KB)\n",
                double(imported - before) / sizes.large, double(withThumbnails - before) / sizes.large,
                picture.width(), picture.height(), g_all.first()->screenshot.depth() / 8);
    std::fflush(stdout);

    // 3. The batch list.
    const auto use = [](int rows) { UseRows(rows); };
    PrintPaired("batch list repaint", sizes, Paired(pairs, sizes, use, [](int) { return Repaint(); }), kFrameMs, 2);
    PrintPaired("batch list, a page scrolled", sizes, Paired(pairs, sizes, use, [](int) { return ScrollPage(); }),
                kFrameMs, 2);
    PrintPaired("batch list, Ctrl+A selects every row", sizes,
                Paired(pairs, sizes, use, [](int) { return SelectAll(); }), kFrameMs, 2);

    // 4. The operations on every row.
    const double linear = 12;
    PrintPaired("a built-in preset applied to every row, one after another", sizes,
                Paired(pairs, sizes, use, [](int) { return ApplyPresetToEveryRow(); }), 1000, linear);
    PrintPaired("the first row's settings pasted onto every row (Ctrl+C, Ctrl+A)", sizes,
                Paired(pairs, sizes, use, [](int) { return PasteOnEveryRow(); }), 1000, linear);
    PrintPaired("every row removed (Ctrl+A, Delete)", sizes,
                Paired(pairs, sizes, use, [](int) { return RemoveEveryRow(); }), 1000, linear);

    // 5. Start All.
    std::printf("Start All, eight jobs at a time\n");
    ShellRunner::ObserveStarts(&ObserveStart);
    std::vector<DispatchTimes> smallStarts, largeStarts;
    Paired(qMin(pairs, 3), sizes, use, [&](int rows) {
        (rows == sizes.small ? smallStarts : largeStarts).push_back(StartAll());
        return 1.0;
    });
    ShellRunner::ObserveStarts(nullptr);
    PrintDispatch(sizes.small, smallStarts);
    PrintDispatch(sizes.large, largeStarts);

    // 6. The files.
    const auto none = [](int) {};
    PrintPaired("the watch folders' queue saved", sizes, Paired(pairs, sizes, none, SaveWatchQueue), 0, linear);
    PrintPaired("the watch folders' queue loaded", sizes, Paired(pairs, sizes, none, LoadWatchQueue), 0, linear);
    const Preferences kept = Prefs();
    const QString ffmpeg = FFmpegExecutable, output = OutputFolder;
    PrintPaired("the preferences saved, with as many ffmpeg executables", sizes,
                Paired(pairs, sizes, none, SavePreferencesWith), 0, linear);
    PrintPaired("the preferences loaded (the first 1,000 executables are kept)", sizes,
                Paired(pairs, sizes, none, LoadPreferencesWith), 0, linear);
    Prefs() = kept;
    FFmpegExecutable = ffmpeg;
    OutputFolder = output;

    // The rows removed once more, the items going with them.
    UseRows(sizes.large);
    g_all.clear();
    std::printf("every row removed, the items freed with them: %.1f ms at %d rows\n", RemoveEveryRow(), sizes.large);
    SetDialogHandler(nullptr);
    delete g_window;
    return 0;
}
