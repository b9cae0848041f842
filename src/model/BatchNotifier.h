#pragma once
// The one seam through which core code tells the windows that something they
// show has changed: a batch row, the whole batch, the status text, the
// settings of the current item, the start and the end of a job. Windows connect to the
// signals with function-pointer connects and disconnect (or are destroyed)
// on their own; nothing here knows a window, and no window's connections
// touch the engine's start path. Headless runs simply have no receivers.
// User-interface thread only.

#include <QObject>
#include <QString>
#include <QStringList>

class batchObject;

class BatchNotifier final : public QObject
{
    Q_OBJECT

public:
    // The rows the batch list shows: the count of the last rebuild (data,
    // so that the status text is made without asking a window).
    int RowCount() const { return m_rows; }
    void SetRowCount(int rows) { m_rows = rows < 0 ? 0 : rows; }
    // The status text last sent.
    QString StatusText() const { return m_text; }

    // Rebuild the batch list with rowCount rows (each paints itself from the
    // item of its index).
    void NotifyBatchChanged(int rowCount);
    void NotifyRowChanged(int row) { emit RowChanged(row); }
    // The row of the item (nothing when it is no longer in the batch).
    void NotifyItemChanged(const batchObject *item);
    void NotifyStatusText(const QString &text);
    void NotifySettingsChanged() { emit SettingsChanged(); }
    // A job controller has started the item's job.
    void NotifyJobStarted(const batchObject *item);
    // The item's job has ended (row -1 when the item has left the batch).
    void NotifyJobEnded(const batchObject *item);
    // A choice (a codec, a preset) left streams of the current item with
    // values the output's lists do not hold: one line per value ("Audio
    // stream 2: the codec "DTS" is not offered by MKV."). Nothing for none.
    void NotifyStreamsMisfit(const QStringList &lines);

signals:
    void BatchChanged(int rowCount);
    void RowChanged(int row);
    void StatusTextChanged(const QString &text);
    // The settings list of the current item needs a redraw.
    void SettingsChanged();
    void JobStarted(int row);
    void JobEnded(int row);
    void StreamsMisfit(const QStringList &lines);

private:
    int m_rows = 0;
    QString m_text;
};

BatchNotifier &Notifier();
