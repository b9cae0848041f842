/*
 * Opens a separate window for each media file and fills its two-column list once the report is
 * ready. OpenMediaInfoWindow creates the window and calls Report, which runs ShowMediaInfo on a
 * pool thread; the watcher then brings the result back to Fill on the window's own thread. Files
 * dropped on a window go through OpenMediaInfoWindow again.
 */
#include "tools/dialogs/WindowMediaInfo.h"

#include "import/MediaFileTypes.h"
#include "ui/controls/MiniMenuBar.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QMimeData>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

QPointer<WindowMediaInfo> &Last()
{
    static QPointer<WindowMediaInfo> window;
    return window;
}

// Keeps local files of a media type only. An empty list, also the answer to null data, makes both
// drag handlers leave the event unaccepted.
QStringList DroppedMediaFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && IsMediaFileTypeFile(url.toLocalFile()))
            files << url.toLocalFile();
    return files;
}

} // namespace

WindowMediaInfo::WindowMediaInfo(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Info"));
    resize(794, 458);
    setMinimumSize(400, 200);
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MenuBar = new MiniMenuBar(this);
    layout->setMenuBar(MenuBar);
    dtListBox1 = new QTreeWidget(this);
    dtListBox1->setObjectName(QStringLiteral("dtListBox1"));
    dtListBox1->setColumnCount(2);
    dtListBox1->setHeaderHidden(true);
    dtListBox1->setRootIsDecorated(false);
    dtListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dtListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dtListBox1->setUniformRowHeights(true);
    dtListBox1->header()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(dtListBox1);
}

WindowMediaInfo::~WindowMediaInfo()
{
    // The report's run has its own time-out; the window waits for it rather
    // than leave a thread that reports into nothing.
    if (m_watcher)
        m_watcher->waitForFinished();
}

void WindowMediaInfo::Report(const QString &path)
{
    m_path = path;
    setWindowTitle(QDir::toNativeSeparators(path));
    dtListBox1->clear();
    // Replacing the watcher drops the earlier one with its connection, so a late result of an
    // earlier report cannot fill the list.
    m_watcher = std::make_unique<QFutureWatcher<MediaInfoReport>>();
    // Connected before setFuture, so that even a very quick run cannot finish unnoticed.
    connect(m_watcher.get(), &QFutureWatcher<MediaInfoReport>::finished, this,
            [this] { Fill(m_watcher->result()); });
    // The path is captured by copy; the thread touches nothing of the window.
    m_watcher->setFuture(QtConcurrent::run([path] { return ShowMediaInfo(path); }));
}

bool WindowMediaInfo::Reporting() const
{
    return m_watcher && !m_watcher->isFinished();
}

void WindowMediaInfo::Fill(const MediaInfoReport &report)
{
    setWindowTitle(QDir::toNativeSeparators(report.title.isEmpty() ? m_path : report.title));
    dtListBox1->clear();
    QList<QTreeWidgetItem *> rows;
    for (const MediaInfoRow &row : report.rows)
        rows << new QTreeWidgetItem(QStringList{row.name, row.value});
    // The error text is shown only in place of missing rows; a report that has rows shows them
    // without it.
    if (rows.isEmpty() && !report.errorText.isEmpty())
        rows << new QTreeWidgetItem(QStringList{report.errorText, QString()});
    dtListBox1->addTopLevelItems(rows);
    emit Filled();
}

void WindowMediaInfo::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedMediaFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void WindowMediaInfo::dropEvent(QDropEvent *event)
{
    const QStringList files = DroppedMediaFiles(event->mimeData());
    for (const QString &file : files)
        OpenMediaInfoWindow(file);
    if (!files.isEmpty())
        event->acceptProposedAction();
}

WindowMediaInfo *OpenMediaInfoWindow(const QString &path)
{
    auto *window = new WindowMediaInfo;
    // A visible previous window at (100, 80) puts the new one at (124, 104); otherwise the system
    // chooses the place.
    if (WindowMediaInfo *previous = Last(); previous && previous->isVisible())
        window->move(previous->pos() + QPoint(24, 24));
    Last() = window;
    window->Report(path);
    window->show();
    window->raise();
    return window;
}

// Once the newest window is closed this gives null, even if older ones are still open.
WindowMediaInfo *LastMediaInfoWindow()
{
    return Last();
}
