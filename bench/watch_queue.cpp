// The watch folders' saved pick-up list at scale, headless: a list of many
// rows, as a busy folder leaves it after thirty days (mostly sent rows with
// their stamps, some removed and waiting rows, a tenth in the older
// three-field form, and some rows saved twice), read into the queue of a
// watch folder (loadWatchFolder: the de-duplication against what is queued
// already included) and written back (saveWatchFolder). Each round reads
// into an empty queue. Printed: the rows kept, and the load and save times
// (target: 100,000 rows load in under a second; both linear in the rows).
//
//   bench_watch_queue [rows] [rounds]
#include "BenchSupport.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "tools/watch/WatchDataFiles.h"
#include "tools/watch/WatchFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// The saved list's text: rows for files of the watched folder that are not
// there (so that nothing is read but the list).
QByteArray SavedList(const QString &watched, int rows)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 day = 24LL * 3600 * 1000;
    QString text;
    text.reserve(qsizetype(rows) * 110);
    for (int i = 0; i < rows; ++i) {
        // Every fiftieth row is the row before it saved again.
        const int n = i % 50 == 49 ? i - 1 : i;
        const QString path = watched + QStringLiteral("/day %1/clip %2.mp4").arg(n % 30).arg(n, 6, 10, QLatin1Char('0'));
        const QString status = n % 20 == 0 ? QStringLiteral("Removed")
                               : n % 97 == 0 ? QStringLiteral("Added")
                                             : QStringLiteral("Sent to Quorvane");
        const QString size = status == QStringLiteral("Removed") ? QStringLiteral("-1") : QString::number(1000 + n);
        text += status + QStringLiteral("+++") + path + QStringLiteral("+++") + size + QStringLiteral("+++");
        if (n % 10 != 3) {
            const qint64 changed = now - (n % 29) * day - n;
            text += QStringLiteral("MP4 Container [.mp4]+++%1,%2,%3+++").arg(1000 + n).arg(changed - 60000).arg(changed);
        }
        text += u'\r';
    }
    text += QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    UseTemporaryHome(home.path());
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? qMax(1, atoi(argv[1])) : 100000;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 5;
    SilentDialogs dialogs;
    SetDialogHandler(&dialogs);
    QDir().mkpath(ApplicationDataFolder());
    const QString watched = home.filePath(QStringLiteral("watched"));
    QDir().mkpath(watched);
    const QByteArray saved = SavedList(watched, rows);

    std::vector<double> loads, saves;
    qsizetype kept = -1;
    bool same = true;
    for (int round = 0; round < rounds; ++round) {
        {
            QFile file(WatchDataFilePath());
            if (!file.open(QIODevice::WriteOnly) || file.write(saved) != saved.size()) {
                std::fprintf(stderr, "could not write the list\n");
                return 1;
            }
        }
        WatchFolders folders;
        folders.useSystemWatcher = false;
        if (!folders.AddFolder(watched, QStringLiteral("MP4 Container [.mp4]"))) {
            std::fprintf(stderr, "could not watch the folder\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        folders.loadWatchFolder();
        loads.push_back(clock.nsecsElapsed() / 1e9);
        same = same && (kept < 0 || kept == folders.Queue().Rows().size());
        kept = folders.Queue().Rows().size();
        clock.restart();
        folders.saveWatchFolder();
        saves.push_back(clock.nsecsElapsed() / 1e9);
    }
    const Spread load = SpreadOf(loads), save = SpreadOf(saves);
    std::printf("a saved pick-up list of %d rows, %d rounds: %lld rows kept%s\n", rows, rounds,
                static_cast<long long>(kept), same ? "" : " (NOT THE SAME IN EVERY ROUND)");
    std::printf("  load median %8.3f s (%.3f-%.3f) (target < 1 s for 100,000 rows)\n", load.median, load.lowest,
                load.highest);
    std::printf("  save median %8.3f s (%.3f-%.3f)\n", save.median, save.lowest, save.highest);
    SetDialogHandler(nullptr);
    return 0;
}
