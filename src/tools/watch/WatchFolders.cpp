/*
 * Joins the watched folders, their shared queue and log, and the import into one cycle. Folder
 * items add rows to the queue; a timer tick drops rows that lie in no watched folder, lets the
 * queue choose what is ready, and sends those files to the import grouped by preset. The import
 * answers later through a callback, which settles each row, logs the files that made no item and
 * saves queue and log. Folders should be loaded before the queue, because loading the queue
 * discards waiting rows that no current folder covers.
 */
#include "tools/watch/WatchFolders.h"

#include "import/ImportFiles.h"
#include "model/TextRules.h"
#include "platform/Dialogs.h"
#include "tools/watch/WatchPresetTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QSet>

#include <utility>

namespace {

// Used both when the saved list is loaded and when a tick drops rows, so both cases read the same
// in the log.
const QString NotInAFolder = QStringLiteral(" - Left out of the pick-up list: the file lies in no watched folder.");

// Whether path lies under folder (both clean).
bool IsWithin(const QString &path, const QString &folder)
{
    // The added slash keeps /media/in2 from counting as inside /media/in. The root needs its own
    // case, since "/" plus a slash would match no clean path. A folder is not within itself.
    return path.startsWith(folder + u'/') || (folder == QLatin1String("/") && path != folder);
}

// The resolved paths of the folders asked for in one pass (many rows share a folder).
class ResolvedFolders
{
public:
    const QString &Of(const QString &folder)
    {
        // An answer is kept as long as this object lives, so a link changed meanwhile goes
        // unnoticed. Callers therefore make a new object for each pass.
        auto found = m_paths.find(folder);
        if (found == m_paths.end())
            found = m_paths.insert(folder, ResolvedFolder(folder));
        return *found;
    }

private:
    QHash<QString, QString> m_paths;
};

// The watched folder a file lies in: its path is clean and lies under the
// folder's, and its own folder, with links resolved, lies in the folder's
// resolved path (a link inside a watched folder leads nowhere else). Null
// when none.
const WatchFolderItem *FolderOf(const std::vector<std::unique_ptr<WatchFolderItem>> &folders, const QString &path,
                                ResolvedFolders &resolved)
{
    // A path such as /in/../other/a.mp4 would pass the prefix test for /in although it lies
    // elsewhere, so paths that are not clean are turned away first.
    if (path != QDir::cleanPath(path) || !QDir::isAbsolutePath(path))
        return nullptr;
    const QString &parent = resolved.Of(QFileInfo(path).path());
    for (const auto &item : folders) {
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(item->volumetoWatch));
        if (!IsWithin(path, folder))
            continue;
        const QString &real = resolved.Of(folder);
        // With /in watched and /in/link leading to /other, the file /in/link/a.mp4 passes the text
        // test above. Its folder resolves to /other, however, so this test refuses it.
        if (parent == real || IsWithin(parent, real))
            return item.get();
    }
    return nullptr;
}

} // namespace

QString ResolvedFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Qt returns an empty string here for a path that does not exist.
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : canonical;
}

WatchFolders::WatchFolders(QObject *parent)
    : QObject(parent)
{
    // Each shot is armed by hand at the end of the tick before it, so a slow tick cannot have
    // another one queued up behind it.
    m_pickUp.setSingleShot(true);
    connect(&m_pickUp, &QTimer::timeout, this, &WatchFolders::TimerCheckFilesToSend_Action);
}

WatchFolders::~WatchFolders()
{
    *m_alive = false;
    // The flag is cleared first, so an import that ends while the folders are being taken down no
    // longer calls into this object.
    RemoveAllFolders();
}

WatchFolders &WatchFolders::Instance()
{
    // The application object owns the instance and deletes it with its other children. The
    // QPointer then turns null instead of dangling.
    static QPointer<WatchFolders> instance;
    if (!instance)
        instance = new WatchFolders(QCoreApplication::instance());
    return *instance;
}

QString WatchFolders::Stamp() const
{
    // Date and time come from one reading, so a stamp taken at midnight cannot pair the old date
    // with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    return locale.toString(now.date(), QLocale::ShortFormat) + u' ' + locale.toString(now.time(), QLocale::ShortFormat);
}

void WatchFolders::SetLog(const QString &text)
{
    m_log = text;
    ++m_logGeneration;
    emit LogChanged();
}

void WatchFolders::AppendLog(const QString &text)
{
    // The generation stays as it is, because the text before the addition has not changed.
    m_log += text;
    emit LogChanged();
}

QString WatchFolders::LogBlock(const QString &what, const QString &path) const
{
    return Stamp() + what + u'\n' + QStringLiteral("File: \"") + path + QStringLiteral("\"\n\n");
}

void WatchFolders::AppendLogBlock(const QString &what, const QString &path)
{
    // Callers log right after they have changed the queue, so this one call also tells the views
    // to show the rows again.
    AppendLog(LogBlock(what, path));
    emit QueueChanged();
}

std::optional<WatchFolders::Refusal> WatchFolders::FolderConflict(const QString &folder) const
{
    // Made absolute first, so a relative path is compared in the same form as the watched ones.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString native = QDir::toNativeSeparators(clean);
    if (const QString problem = WatchPathProblem(clean); !problem.isEmpty())
        return Refusal {QStringLiteral("This folder cannot be watched."), problem};
    // A link to a watched folder (or to a folder in it) is that folder.
    const QString real = ResolvedFolder(clean);
    for (const auto &item : WatchFolder) {
        const QString watched = QDir::cleanPath(QDir::fromNativeSeparators(item->volumetoWatch));
        const QString watchedReal = ResolvedFolder(watched);
        if (watched == clean || watchedReal == real)
            return Refusal {native + QStringLiteral(" is already being watched."), {}};
        // Compared as written and as resolved, because either may reveal the overlap. With
        // /media/in watched, /media/in/day is refused here and /media by the next test, while
        // /media/in2 passes both.
        if (IsWithin(clean, watched) || IsWithin(real, watchedReal))
            return Refusal {QStringLiteral("This folder lies inside the watched folder %1.")
                                .arg(QDir::toNativeSeparators(watched)),
                            QStringLiteral("Its files are found there already.")};
        if (IsWithin(watched, clean) || IsWithin(watchedReal, real))
            return Refusal {QStringLiteral("This folder holds the watched folder %1.")
                                .arg(QDir::toNativeSeparators(watched)),
                            QStringLiteral("A file there would be found twice.")};
    }
    return std::nullopt;
}

WatchFolderItem *WatchFolders::AddFolder(const QString &folder, const QString &preset)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (const std::optional<Refusal> refusal = FolderConflict(clean)) {
        ShowMessage(refusal->text, refusal->explanation);
        return nullptr;
    }
    WatchFolder.push_back(std::make_unique<WatchFolderItem>(*this));
    WatchFolderItem *item = WatchFolder.back().get();
    // The result is not needed here: a folder that cannot be read stays in the list, switched off,
    // and the caller still gets its item. Null means the folder was refused.
    item->watchFolderSetup(clean, preset);
    emit FoldersChanged();
    return item;
}

void WatchFolders::RemoveFolder(int index)
{
    if (index < 0 || index >= int(WatchFolder.size()))
        return;
    // The folder's waiting rows stay in the queue for now; the next tick drops them and logs each
    // one.
    WatchFolder[size_t(index)]->removeWatchFolder();
    WatchFolder.erase(WatchFolder.begin() + index);
    emit FoldersChanged();
}

void WatchFolders::RemoveAllFolders()
{
    // Sends no FoldersChanged: loading emits it once after the new list is built, and the
    // destructor has no need of it.
    while (!WatchFolder.empty()) {
        WatchFolder.back()->removeWatchFolder();
        WatchFolder.pop_back();
    }
}

bool WatchFolders::saveWatchFolder1()
{
    QVector<WatchFolderRecord> records;
    for (const auto &item : WatchFolder)
        records.push_back({item->volumetoWatch, item->WatchFolderPreset});
    // A failed save is reported in the log; the return value is true either way.
    if (const QString error = SaveWatchFolders(records); !error.isEmpty())
        AppendLog(Stamp() + QStringLiteral(" - ") + error + QStringLiteral("\n\n"));
    return true;
}

bool WatchFolders::loadWatchFolder1()
{
    QStringList problems;
    const QVector<WatchFolderRecord> records = LoadWatchFolders(&problems);
    // The list has to be empty before the loop, since FolderConflict compares with what is in it.
    // Otherwise a saved folder that is already open would be refused as its own duplicate.
    RemoveAllFolders();
    for (const WatchFolderRecord &record : records) {
        const QString folder = QDir::fromNativeSeparators(record.folder);
        if (!QFileInfo(folder).isDir())
            continue; // a folder deleted meanwhile is left out
        // One that the list holds twice (perhaps through a link) would find every file twice.
        if (const std::optional<Refusal> refusal = FolderConflict(folder)) {
            problems << QStringLiteral("The saved watch folder %1 was left out: %2 %3")
                            .arg(QDir::toNativeSeparators(folder), refusal->text, refusal->explanation)
                            .trimmed();
            continue;
        }
        WatchFolder.push_back(std::make_unique<WatchFolderItem>(*this));
        WatchFolder.back()->watchFolderSetup(folder, record.preset);
    }
    for (const QString &problem : problems)
        AppendLog(Stamp() + QStringLiteral(" - ") + problem + QStringLiteral("\n\n"));
    emit FoldersChanged();
    return true;
}

bool WatchFolders::saveWatchFolder()
{
    if (const QString error = SaveWatchData(m_queue.Rows(), m_log); !error.isEmpty()) {
        // Added after the attempt to write, so this note is held in memory until a later save
        // succeeds.
        m_log += Stamp() + QStringLiteral(" - ") + error + QStringLiteral("\n\n");
        emit LogChanged();
    }
    return true;
}

bool WatchFolders::loadWatchFolder()
{
    QStringList problems;
    QVector<WatchQueueRow> rows = LoadWatchData(&problems);
    // A waiting row of a file in no watched folder (a folder removed, a
    // list edited by hand) is never taken; one of an older file without
    // preset takes its folder's.
    ResolvedFolders resolved;
    QStringList outside;
    QVector<WatchQueueRow> kept;
    kept.reserve(rows.size());
    for (WatchQueueRow &row : rows) {
        // Rows with any other status are kept without looking for their folder, so the history of
        // a removed folder survives a load.
        if (row.status == WatchAdded || row.status == WatchUploaded) {
            const WatchFolderItem *folder = FolderOf(WatchFolder, row.path, resolved);
            if (!folder) {
                outside << row.path;
                continue;
            }
            if (row.preset.isEmpty())
                row.preset = folder->WatchFolderPreset;
        }
        kept.push_back(std::move(row));
    }
    m_queue.RestoreSaved(kept);
    // Pruned after the restore, so that rows just read from the file are covered too.
    m_queue.PruneFinished(WatchQueue::KeepFinishedMs);
    // The flag is set on the first call even when no log can be read. Reading again later would
    // put text in front of a log that already holds it.
    if (!std::exchange(m_logRead, true)) {
        if (const std::optional<QString> log = LoadWatchLog(&problems)) {
            m_log = *log + m_log;
            // The saved text goes in front, so a viewer that only appends what is new would show
            // it wrongly. The raised count makes it start afresh.
            ++m_logGeneration;
        }
    }
    // Added after the saved log was put in front, so these lines stand at the end. They go
    // straight into m_log, which leaves one LogChanged for the whole load.
    for (const QString &path : std::as_const(outside))
        m_log += LogBlock(NotInAFolder, path);
    for (const QString &problem : problems)
        m_log += Stamp() + QStringLiteral(" - ") + problem + QStringLiteral("\n\n");
    emit LogChanged();
    emit QueueChanged();
    return true;
}

void WatchFolders::DropRowsOutsideFolders()
{
    ResolvedFolders resolved;
    // The function answers true for a row that stays; the queue hands back those it dropped, so
    // that each can be logged.
    const QVector<WatchQueueRow> dropped =
        m_queue.DropWaiting([&](const QString &path) { return FolderOf(WatchFolder, path, resolved) != nullptr; });
    for (const WatchQueueRow &row : dropped)
        AppendLogBlock(NotInAFolder, row.path);
}

void WatchFolders::SetTickMs(int ms)
{
    // At least 1 ms. The settle time follows the period, and a timer already running keeps its old
    // interval until it is next started.
    m_tickMs = qMax(1, ms);
    m_queue.settleMs = m_tickMs;
}

void WatchFolders::StartPickUp()
{
    // During a tick just the flag is set, and the end of the tick arms the timer. Outside one, a
    // repeated call starts the wait over.
    m_pickUpOn = true;
    if (!m_inTick)
        m_pickUp.start(m_tickMs);
}

void WatchFolders::StopPickUp()
{
    // A stop during a tick works through this flag: the running tick finishes but does not arm the
    // next one.
    m_pickUpOn = false;
    m_pickUp.stop();
}

void WatchFolders::TimerCheckFilesToSend_Action()
{
    // Work done inside a tick may lead back here; a second pass would then handle the queue while
    // the first is still using it.
    if (m_inTick)
        return;
    m_inTick = true;
    // A direct call can come while a shot is pending. Stopping it keeps the next tick a full
    // period away.
    m_pickUp.stop();
    // The rows of a folder removed meanwhile.
    DropRowsOutsideFolders();
    m_queue.Tick([this](const std::vector<WatchQueueRow> &rows) { return SendRows(rows); });
    emit QueueChanged();
    m_inTick = false;
    // The next tick comes a whole period after this one ended.
    if (m_pickUpOn)
        m_pickUp.start(m_tickMs);
}

std::vector<bool> WatchFolders::SendRows(const std::vector<WatchQueueRow> &rows)
{
    // One import a preset, its files in queue order: their probes run side
    // by side, and each file's row learns whether it made an item.
    std::vector<bool> started(rows.size(), false);
    // Presets in the order they first appear. Rows A, B, C with presets X, Y, X give two requests,
    // A with C and then B.
    QStringList presets;
    for (const WatchQueueRow &row : rows)
        if (!presets.contains(row.preset))
            presets << row.preset;
    for (const QString &preset : presets) {
        QStringList paths;
        std::vector<quint64> ids;
        std::vector<size_t> indexes;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].preset == preset) {
                paths << rows[i].path;
                ids.push_back(rows[i].id);
                // The answer must line up with rows, so each file's original position is kept: in
                // that example, X covers positions 0 and 2.
                indexes.push_back(i);
            }
        }
        // A request starts for all files of a preset or for none. One unknown preset leaves its
        // own rows false without holding up the others.
        if (SendToApp(paths, preset, ids))
            for (size_t i : indexes)
                started[i] = true;
    }
    return started;
}

bool WatchFolders::WatchFoldersendToApp2(const QString &path, const QString &preset, quint64 rowId)
{
    return SendToApp({path}, preset, {rowId});
}

bool WatchFolders::SendToApp(const QStringList &paths, const QString &preset, const std::vector<quint64> &rowIds)
{
    // The log takes the hand-over's lines at once (a window shows it anew at each change).
    QString lines;
    for (const QString &path : paths)
        lines += Stamp() + QStringLiteral("  -  ") + path + u'\n' + QStringLiteral("Sent to Quorvane for encoding to ")
                 + preset + QStringLiteral("\n\n");
    // False also admits the table rows that are not offered for choice, so a folder already set to
    // one of them still works.
    const std::optional<ImportPreset> resolved = ResolveWatchFolderPreset(preset, false);
    if (!resolved) {
        // The arg call applies to this literal alone, so a file name in lines that contains "%1"
        // is left as it is.
        AppendLog(lines + QStringLiteral("The preset \"%1\" was not found; the file waits.\n\n").arg(CutForMessage(preset)));
        return false;
    }
    AppendLog(lines);
    // The callback may run long after this call returns, so it carries its own ids and paths and
    // checks this flag before it uses the object.
    const std::weak_ptr<bool> alive = m_alive;
    ImportWatchFolderFiles(paths, *resolved, [this, alive, rowIds, paths](const WatchFolderImportEnd &end) {
        if (alive.lock() && *alive.lock())
            ImportEnded(rowIds, paths, end);
    });
    // True says that the request was made, not that any file was added; that is known in
    // ImportEnded.
    return true;
}

void WatchFolders::ImportEnded(const std::vector<quint64> &rowIds, const QStringList &paths,
                               const WatchFolderImportEnd &end)
{
    // Matched by exact text, so the import has to report a path just as it was given.
    const QSet<QString> made(end.filesAdded.cbegin(), end.filesAdded.cend());
    QString text;
    for (size_t i = 0; i < rowIds.size() && i < size_t(paths.size()); ++i) {
        const bool madeItem = made.contains(paths.at(qsizetype(i)));
        // Called for added files as well, before the loop skips them, because their rows have to
        // be settled too.
        const QString status = m_queue.SendEnded(rowIds[i], madeItem);
        if (madeItem)
            continue;
        text += Stamp() + QStringLiteral(" - The file was not added to the batch.\nFile: \"") + paths.at(qsizetype(i))
                + QStringLiteral("\"\n");
        // What the import said belongs to its files; with one file it is that file's.
        if (paths.size() == 1)
            for (const QString &problem : end.problems)
                text += problem + u'\n';
        if (status == WatchFailed)
            text += QStringLiteral("It is not tried again.\n");
        text += u'\n';
    }
    // With several files it is unknown which one a problem belongs to, so the problems follow once
    // after all the file entries. If every file made an item, they are not logged.
    if (paths.size() > 1 && !text.isEmpty())
        for (const QString &problem : end.problems)
            text += problem + QStringLiteral("\n\n");
    if (!text.isEmpty())
        AppendLog(text);
    // Saved after the log was extended, so the new row states and the lines that explain them
    // reach the disk together.
    saveWatchFolder();
    emit QueueChanged();
}
