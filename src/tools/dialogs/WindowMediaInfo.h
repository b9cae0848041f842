#pragma once
// The MediaInfo report of one file in two columns: the field names, and
// their values from the colon on; a heading or a blank line has a row of its
// own. One window per report, gone when it is closed (WA_DeleteOnClose);
// the report is made off the user-interface thread (MediaInfo's run has its
// time-out) and filled in when it arrives. The shared Edit menu copies the
// selected rows; a media file dropped on the window opens its own report.
// User-interface thread only.

#include "probe/MediaInfo.h"

#include <QWidget>

#include <memory>

class QTreeWidget;
template <class T>
class QFutureWatcher;
class MiniMenuBar;

class WindowMediaInfo : public QWidget
{
    Q_OBJECT

public:
    explicit WindowMediaInfo(QWidget *parent = nullptr);
    ~WindowMediaInfo() override;

    // Starts the report of the file; the rows follow when it is made.
    void Report(const QString &path);
    // Fills the list from a report (the window's title is its path).
    void Fill(const MediaInfoReport &report);
    bool Reporting() const;
    QString ReportedFile() const { return m_path; }

    QTreeWidget *dtListBox1 = nullptr;
    MiniMenuBar *MenuBar = nullptr;

signals:
    void Filled();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::unique_ptr<QFutureWatcher<MediaInfoReport>> m_watcher;
    QString m_path;
};

// A new report window for the file, placed a step from the one made before
// it; shown at once, filled when the report arrives.
WindowMediaInfo *OpenMediaInfoWindow(const QString &path);
// The report window made last (null when it has been closed).
WindowMediaInfo *LastMediaInfoWindow();
