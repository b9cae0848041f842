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
    if (const std::optional<QString> log = LoadWatchLog(&problems))
        m_log = *log;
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
    m_queue.Tick([this](const WatchQueueRow &row) { return WatchFoldersendToApp2(row.path, row.preset, row.id); });
    emit QueueChanged();
    m_inTick = false;
    // The next tick comes a whole period after this one ended.
    if (m_pickUpOn)
        m_pickUp.start(m_tickMs);
}

bool WatchFolders::WatchFoldersendToApp2(const QString &path, const QString &preset, quint64 rowId)
{
    AppendLog(Stamp() + QStringLiteral("  -  ") + path + u'\n' + QStringLiteral("Sent to Quorvane for encoding to ")
              + preset + QStringLiteral("\n\n"));
    const std::optional<ImportPreset> resolved = ResolveWatchFolderPreset(preset, false);
    if (!resolved) {
        AppendLog(QStringLiteral("The preset \"%1\" was not found; the file waits.\n\n").arg(CutForMessage(preset)));
        return false;
    }
    const std::weak_ptr<bool> alive = m_alive;
    ImportWatchFolderFile(path, *resolved, [this, alive, rowId, path](const WatchFolderImportEnd &end) {
        if (alive.lock() && *alive.lock())
            ImportEnded(rowId, path, end.itemsAdded, end.problems);
    });
    return true;
}

void WatchFolders::ImportEnded(quint64 rowId, const QString &path, int itemsAdded, const QStringList &problems)
{
    const QString status = m_queue.SendEnded(rowId, itemsAdded > 0);
    if (itemsAdded <= 0) {
        QString text = Stamp() + QStringLiteral(" - The file was not added to the batch.\nFile: \"") + path
            + QStringLiteral("\"\n");
        for (const QString &problem : problems)
            text += problem + u'\n';
        if (status == WatchFailed)
            text += QStringLiteral("It is not tried again.\n");
        AppendLog(text + u'\n');
    }
    saveWatchFolder();
    emit QueueChanged();
}
