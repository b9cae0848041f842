// Start All over a batch whose rows wait for the one job slot, and then a
// Stop, a failed job, the removal of waiting rows or the quit command: the
// output folder holds exactly the files that jobs wrote and the file that was
// there before (with one row's output name, empty, untouched). Each start
// takes its row's output name by an empty file; every one of them that no job
// wrote into is gone. Real ffmpeg on short audio clips.
#include "AppSession.h"

#include "engine/EngineUi.h"
#include "engine/FFmpegEngine.h"
#include "engine/QueueCommands.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "support/MediaFixtures.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Quorvane.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QItemSelectionModel>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

constexpr int kRows = 6;
constexpr int kCollidingRow = 3; // its output name is taken by a file of the user's

enum class When {
    AtThePress,       // in the same turn of the event loop as the press
    WhileAJobConverts // once every row is queued and the first job runs
};

struct Road {
    const char *name;
    // Row 0's line holds an option ffmpeg refuses: its job fails.
    bool firstFails = false;
    // Row 0's source is a pipe that no one writes into: its ffmpeg waits
    // for its input and opens no output until it is ended.
    bool firstWaits = false;
    When when = When::WhileAJobConverts;
    std::function<void(AppSession &)> act;
    // The quit command is given: the folder is read when the program is
    // asked to end (the event loop would end there).
    bool quits = false;
    // How long each slice of Start All's starts may run: long enough for
    // the press to queue every row, or so short that the press starts only
    // the first one and the others still wait for their slices.
    int sliceMs = 60000;
};

// The files of the folder with their sizes.
QHash<QString, qint64> FilesIn(const QString &folder)
{
    QHash<QString, qint64> files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(info.absoluteFilePath(), info.size());
    return files;
}

void SelectAndDelete(AppSession &app, const QList<int> &rows)
{
    BatchListBox *list = app.Window()->BatchListBox;
    list->SelectRow(rows.first());
    for (int row : rows.mid(1))
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    QTest::keyClick(list, Qt::Key_Delete);
}

QString Listing(const QSet<QString> &files)
{
    QStringList names(files.cbegin(), files.cend());
    names.sort();
    return names.join(QStringLiteral(" | "));
}

} // namespace

TEST(StartAllOutputs, TheFolderHoldsOnlyWhatJobsWroteAndWhatWasThere)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &media = MediaFixtures::instance();
    const QString clip = media.wav();
    ASSERT_FALSE(clip.isEmpty()) << media.lastError().toStdString();

    const auto quit = [](AppSession &) { EngineUi().QuitApplication(); };
    const Road roads[] = {
        {.name = "Stop", .act = [](AppSession &app) { app.ClickLeftPaneRow(2); }},
        {.name = "a failed job", .firstFails = true, .act = [](AppSession &) {}},
        {.name = "waiting rows removed", .act = [](AppSession &app) { SelectAndDelete(app, {kCollidingRow, 4}); }},
        {.name = "the quit command while a job converts", .act = quit, .quits = true},
        // The running job's output is still the empty file its start made.
        {.name = "the quit command before the job wrote", .firstWaits = true, .act = quit, .quits = true},
        {.name = "the quit command at the press", .when = When::AtThePress, .act = quit, .quits = true},
        {.name = "the quit command between the slices of the press",
         .when = When::AtThePress,
         .act = quit,
         .quits = true,
         .sliceMs = 0},
    };
    // A stopped job's program gets its end signal soon.
    struct ShortGrace {
        int kept = std::exchange(FFmpegEngine::GraceMs, 400);
        ~ShortGrace() { FFmpegEngine::GraceMs = kept; }
    } grace;
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        struct Slices {
            int kept;
            ~Slices() { StartAllSliceMs = kept; }
        } slices{std::exchange(StartAllSliceMs, road.sliceMs)};
        const QString sources = media.newOutputFolder();
        const QString out = media.newOutputFolder();
        QStringList files;
        for (int i = 1; i <= kRows; ++i) {
            files << sources + QStringLiteral("/take %1.wav").arg(i);
            ASSERT_TRUE(QFile::copy(clip, files.last()));
        }

        AppSession app;
        ASSERT_TRUE(app.Start());
        Prefs().PrefMaxBatchThreads = 0; // one job at a time: the other rows wait
        Prefs().PrefAfterFinished = 0;
        // Nothing but the release of the names removes a file here.
        Prefs().PrefDeleteTargetFile = false;
        Prefs().PrefDeleteTargetFileafterError = false;
        OutputFolder = out;
        app.Drop(files);
        ASSERT_TRUE(app.WaitForItems(kRows));
        ASSERT_TRUE(app.WaitForThumbnails());
        if (road.firstWaits) {
            const QString pipe = sources + QStringLiteral("/waiting take.wav");
            ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            BatchItems.first()->sourcePath = pipe;
        }

        // A file of the user's, empty, with the name the colliding row would take.
        const auto colliding = BatchItems.at(kCollidingRow);
        const QString theirs = out + u'/' + QFileInfo(colliding->sourcePath).completeBaseName()
                               + colliding->EncodeFileExtension;
        {
            QFile file(theirs);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QDateTime theirsTime = QFileInfo(theirs).lastModified();
        if (road.firstFails)
            BatchItems.first()->EncodeGeneralObject.first()->EncodeOption_CustomEncodeoptions =
                QStringLiteral("-qv_no_such_option 1");

        // The outputs of the jobs that ran; the road's step once the first has started.
        QSet<QString> ran;
        int waitingAtStep = -1;
        bool acted = false;
        QObject receiver;
        // The rows from the given one on that wait in the queue.
        const auto waiting = [](int from = 0) {
            return int(std::count_if(BatchItems.cbegin() + from, BatchItems.cend(),
                                     [](const auto &item) { return item->Status() == BatchItemStatus::Queued; }));
        };
        // Right after the press has queued every row.
        std::function<void()> step = [&] {
            if (StartAllQueueing()) {
                QTimer::singleShot(0, &receiver, step);
                return;
            }
            waitingAtStep = waiting();
            road.act(app);
        };
        QObject::connect(&Notifier(), &BatchNotifier::JobStarted, &receiver, [&](int row) {
            ran.insert(BatchItems.at(row)->outputFile);
            if (road.when == When::WhileAJobConverts && !std::exchange(acted, true))
                QTimer::singleShot(0, &receiver, step);
        });
        QHash<QString, qint64> atQuit;
        QObject::connect(app.App(), &Quorvane::QuitRequested, &receiver, [&] { atQuit = FilesIn(out); });

        app.ClickLeftPaneRow(2); // "Start All"
        if (road.when == When::AtThePress) {
            // The rows after the first, whose job has started (its worker may
            // not yet have taken it from the queue).
            waitingAtStep = waiting(1);
            ASSERT_FALSE(ran.isEmpty());
            ASSERT_EQ(QFileInfo(*ran.cbegin()).size(), 0);
            const bool slicesLeft = StartAllQueueing();
            road.act(app);
            if (road.sliceMs == 0) {
                EXPECT_TRUE(slicesLeft);
                EXPECT_EQ(waitingAtStep, 0);
            } else {
                EXPECT_FALSE(slicesLeft);
                EXPECT_EQ(waitingAtStep, kRows - 1);
            }
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return waitingAtStep >= 0; }, 30000));
            EXPECT_GE(waitingAtStep, kRows - 2);
        }
        if (road.quits)
            ASSERT_TRUE(QTest::qWaitFor([&] { return app.QuitRequests() == 1; }, 30000));
        ASSERT_TRUE(QTest::qWaitFor([] { return !AnyItemBusy() && RunningJobCount.load() == 0; }, 120000));
        QObject::disconnect(&Notifier(), nullptr, &receiver, nullptr);
        if (road.when == When::WhileAJobConverts)
            EXPECT_EQ(colliding->outputFile.section(u'/', -1),
                      QFileInfo(theirs).completeBaseName() + QStringLiteral("-0") + colliding->EncodeFileExtension);

        // Every file is the user's, or one a job wrote into.
        const QHash<QString, qint64> found = road.quits ? atQuit : FilesIn(out);
        const QList<QString> names = found.keys();
        const QSet<QString> listed(names.cbegin(), names.cend());
        for (auto file = found.cbegin(); file != found.cend(); ++file) {
            if (file.key() == theirs)
                continue;
            EXPECT_TRUE(ran.contains(file.key())) << file.key().toStdString() << ": no job wrote it";
            EXPECT_GT(file.value(), 0) << file.key().toStdString();
        }
        // Every job that ended well wrote its file; the user's file is as it was.
        QSet<QString> expected{theirs};
        for (const auto &item : std::as_const(BatchItems))
            if (item->IsConverted.load())
                expected.insert(item->outputFile);
        for (const QString &file : std::as_const(listed))
            if (ran.contains(file))
                expected.insert(file);
        EXPECT_EQ(Listing(listed), Listing(expected));
        EXPECT_TRUE(QFileInfo::exists(theirs));
        EXPECT_EQ(found.value(theirs, -1), 0);
        EXPECT_EQ(QFileInfo(theirs).size(), 0);
        EXPECT_EQ(QFileInfo(theirs).lastModified(), theirsTime);
        if (road.firstWaits)
            EXPECT_FALSE(found.contains(BatchItems.first()->outputFile));
        if (road.firstFails) {
            EXPECT_TRUE(BatchItems.first()->StatusText.get().startsWith(QStringLiteral("Failed")))
                << BatchItems.first()->StatusText.get().toStdString();
            EXPECT_FALSE(listed.contains(BatchItems.first()->outputFile));
            EXPECT_EQ(listed.size(), kRows); // the five others and the user's file
        }
    }
}
