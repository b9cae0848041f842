#include "tools/watch/WatchFolders.h"

#include "import/ImportFiles.h"
#include "model/TextRules.h"
#include "platform/Dialogs.h"
#include "tools/watch/WatchPresetTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSet>

WatchFolders::WatchFolders(QObject *parent)
    : QObject(parent)
{
    m_pickUp.setSingleShot(true);
    connect(&m_pickUp, &QTimer::timeout, this, &WatchFolders::TimerCheckFilesToSend_Action);
}

WatchFolders::~WatchFolders()
{
    *m_alive = false;
    RemoveAllFolders();
}

WatchFolders &WatchFolders::Instance()
{
    static QPointer<WatchFolders> instance;
    if (!instance)
        instance = new WatchFolders(QCoreApplication::instance());
    return *instance;
}

QString WatchFolders::Stamp() const
{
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
    m_log += text;
    emit LogChanged();
}

void WatchFolders::AppendLogBlock(const QString &what, const QString &path)
{
    AppendLog(Stamp() + what + u'\n' + QStringLiteral("File: \"") + path + QStringLiteral("\"\n\n"));
    emit QueueChanged();
}

std::optional<WatchFolders::Refusal> WatchFolders::FolderConflict(const QString &folder) const
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString native = QDir::toNativeSeparators(clean);
    if (const QString problem = WatchPathProblem(clean); !problem.isEmpty())
        return Refusal {QStringLiteral("This folder cannot be watched."), problem};
    const auto within = [](const QString &path, const QString &folder) {
        return path.startsWith(folder + u'/') || folder == QLatin1String("/");
    };
    for (const auto &item : WatchFolder) {
        const QString watched = QDir::cleanPath(QDir::fromNativeSeparators(item->volumetoWatch));
        if (watched == clean)
            return Refusal {native + QStringLiteral(" is already being watched."), {}};
        if (within(clean, watched))
            return Refusal {QStringLiteral("This folder lies inside the watched folder %1.")
                                .arg(QDir::toNativeSeparators(watched)),
                            QStringLiteral("Its files are found there already.")};
        if (within(watched, clean))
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
    item->watchFolderSetup(clean, preset);
    emit FoldersChanged();
    return item;
}

void WatchFolders::RemoveFolder(int index)
{
    if (index < 0 || index >= int(WatchFolder.size()))
        return;
    WatchFolder[size_t(index)]->removeWatchFolder();
    WatchFolder.erase(WatchFolder.begin() + index);
    emit FoldersChanged();
}

void WatchFolders::RemoveAllFolders()
{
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
    if (const QString error = SaveWatchFolders(records); !error.isEmpty())
        AppendLog(Stamp() + QStringLiteral(" - ") + error + QStringLiteral("\n\n"));
    return true;
}

bool WatchFolders::loadWatchFolder1()
{
    QStringList problems;
    const QVector<WatchFolderRecord> records = LoadWatchFolders(&problems);
    RemoveAllFolders();
    for (const WatchFolderRecord &record : records) {
        const QString folder = QDir::fromNativeSeparators(record.folder);
        if (!QFileInfo(folder).isDir())
            continue; // a folder deleted meanwhile is left out
        if (!WatchPathProblem(folder).isEmpty())
            continue;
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
        m_log += Stamp() + QStringLiteral(" - ") + error + QStringLiteral("\n\n");
        emit LogChanged();
    }
    return true;
}

bool WatchFolders::loadWatchFolder()
{
    QStringList problems;
    const QVector<WatchQueueRow> rows = LoadWatchData(&problems);
    for (WatchQueueRow row : rows) {
        // A row that waited is checked again from the start; a row of an
        // older file without preset takes its folder's.
        if (row.status == WatchUploaded)
            row.status = WatchAdded;
        if (row.preset.isEmpty() && (row.status == WatchAdded)) {
            for (const auto &item : WatchFolder) {
                const QString folder = QDir::fromNativeSeparators(item->volumetoWatch) + u'/';
                if (row.path.startsWith(folder))
                    row.preset = item->WatchFolderPreset;
            }
        }
        // The folders' first scans may have queued the same files already:
        // a file that was sent (or failed) with the stamp it has now is not
        // queued again, and a path waits in one row only.
        QVector<WatchQueueRow> &rows = m_queue.Rows();
        const bool finished = row.status == WatchSent || row.status == WatchFailed;
        if (finished) {
            const std::optional<FolderFileStamp> now = m_queue.stampOf(row.path);
            if (now && *now == row.stamp)
                rows.removeIf([&](const WatchQueueRow &other) {
                    return other.path == row.path && other.status == WatchAdded && !other.sending;
                });
        }
        const bool waitsAlready = std::any_of(rows.cbegin(), rows.cend(), [&](const WatchQueueRow &other) {
            return other.path == row.path && (other.status == WatchAdded || other.status == WatchUploaded);
        });
        const bool known = std::any_of(rows.cbegin(), rows.cend(), [&](const WatchQueueRow &other) {
            return other.path == row.path && other.status == row.status && other.stamp == row.stamp;
        });
        if (known || (waitsAlready && row.status == WatchAdded))
            continue;
        m_queue.Restore(row);
    }
    m_queue.PruneFinished(WatchQueue::KeepFinishedMs);
    if (const std::optional<QString> log = LoadWatchLog(&problems)) {
        m_log = *log;
        ++m_logGeneration;
    }
    for (const QString &problem : problems)
        m_log += Stamp() + QStringLiteral(" - ") + problem + QStringLiteral("\n\n");
    emit LogChanged();
    emit QueueChanged();
    return true;
}

void WatchFolders::SetTickMs(int ms)
{
    m_tickMs = qMax(1, ms);
    m_queue.settleMs = m_tickMs;
}

void WatchFolders::StartPickUp()
{
    m_pickUpOn = true;
    if (!m_inTick)
        m_pickUp.start(m_tickMs);
}

void WatchFolders::StopPickUp()
{
    m_pickUpOn = false;
    m_pickUp.stop();
}

void WatchFolders::TimerCheckFilesToSend_Action()
{
    if (m_inTick)
        return;
    m_inTick = true;
    m_pickUp.stop();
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
                indexes.push_back(i);
            }
        }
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
    const std::optional<ImportPreset> resolved = ResolveWatchFolderPreset(preset, false);
    if (!resolved) {
        AppendLog(lines + QStringLiteral("The preset \"%1\" was not found; the file waits.\n\n").arg(CutForMessage(preset)));
        return false;
    }
    AppendLog(lines);
    const std::weak_ptr<bool> alive = m_alive;
    ImportWatchFolderFiles(paths, *resolved, [this, alive, rowIds, paths](const WatchFolderImportEnd &end) {
        if (alive.lock() && *alive.lock())
            ImportEnded(rowIds, paths, end);
    });
    return true;
}

void WatchFolders::ImportEnded(const std::vector<quint64> &rowIds, const QStringList &paths,
                               const WatchFolderImportEnd &end)
{
    const QSet<QString> made(end.filesAdded.cbegin(), end.filesAdded.cend());
    QString text;
    for (size_t i = 0; i < rowIds.size() && i < size_t(paths.size()); ++i) {
        const bool madeItem = made.contains(paths.at(qsizetype(i)));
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
    if (paths.size() > 1 && !text.isEmpty())
        for (const QString &problem : end.problems)
            text += problem + QStringLiteral("\n\n");
    if (!text.isEmpty())
        AppendLog(text);
    saveWatchFolder();
    emit QueueChanged();
}
