#pragma once
// The one seam through which core code tells the windows that something they
// show has changed or is wanted: a batch row, the whole batch, the status
// text, the current item and its settings, a container applied, the start
// and the end of a job, a tool dialog's end, the import's start and end.
// Windows connect to the signals with function-pointer connects and
// disconnect (or are destroyed) on their own; nothing here knows a window,
// and no window's connections touch the engine's start path. Headless runs
// simply have no receivers: every step a headless run needs is done by the
// core code before it announces. User-interface thread only.
//
// Rows are batch rows at the time of the signal (-1: no such item).

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class batchObject;

// The tool dialogs whose job the engine starts and ends.
enum class ToolDialog { Merge, MakeISO, ImagesToMovie };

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
    // Whether anything listens to the signal (a running program connects
    // every one; headless runs none).
    bool HasReceivers(const QMetaMethod &signal) const { return isSignalConnected(signal); }

    // Rebuild the batch list with rowCount rows (each paints itself from the
    // item of its index).
    void NotifyBatchChanged(int rowCount);
    // While a RowChangeGroup lives the row changes are gathered, and
    // announced once when the outermost group ends: RowChanged for a single
    // row, RowsChanged with the span of several.
    void NotifyRowChanged(int row);
    // The row of the item (nothing when it is no longer in the batch).
    void NotifyItemChanged(const batchObject *item);
    void NotifyStatusText(const QString &text);
    void NotifySettingsChanged() { emit SettingsChanged(); }
    // A preference of the record was changed by the user.
    void NotifyPreferencesChanged() { emit PreferencesChanged(); }
    // The item at CurrentBatchIndex is the current one now (row -1 when the
    // index names no item).
    void NotifyCurrentItemChanged();
    // The container's lists were applied to the current item.
    void NotifyContainerApplied();
    // The item's records were changed by a step other than the window that
    // shows them (nothing when it is no longer in the batch); its row's
    // redraw is gathered like NotifyRowChanged's.
    void NotifyRecordsChanged(const batchObject *item);
    // CurrentAudioIndex names the current item's audio stream to edit now.
    void NotifyAudioStreamChosen();
    void NotifyBatchListWanted() { emit BatchListWanted(); }
    void NotifySettingsPageWanted(int page) { emit SettingsPageWanted(page); }
    void NotifyEditorsCloseWanted() { emit EditorsCloseWanted(); }
    void NotifyToolDialogEnded(ToolDialog dialog) { emit ToolDialogEnded(dialog); }
    void NotifyStreamWizardWanted();
    void NotifyConversionWanted(int row) { emit ConversionWanted(row); }
    void NotifyPresetMenuWanted(QPoint at) { emit PresetMenuWanted(at); }
    void NotifyImportStarted() { emit ImportStarted(); }
    void NotifyImportEnded() { emit ImportEnded(); }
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
    // The row needs a redraw.
    void RowChanged(int row);
    // The rows from first to last (some of them) have changed.
    void RowsChanged(int first, int last);
    // The status line's text; the settings list is redrawn with it (its
    // looks follow the items' states).
    void StatusTextChanged(const QString &text);
    // The current item's settings changed: the settings list is rebuilt from
    // them.
    void SettingsChanged();
    // The user changed a preference (Prefs()): what applies it at once (the
    // progress refresh period, the batch list's thumbnail margin) reads the
    // record again.
    void PreferencesChanged();
    // The current item is the one at row now (-1: none). The batch list
    // selects that row; every open editor window that was loaded for another
    // item shows this one (its first stream, subtitle and filter), or nothing
    // when there is none, and then ignores edits.
    void CurrentItemChanged(int row);
    // The container's lists were applied to the current item at row: every
    // editor window shows that item again (its first stream, subtitle and
    // filter). LoadingControls is set while the windows fill.
    void ContainerApplied(int row);
    // The records of the item at row were changed by something other than
    // the window that shows them (a codec choice that ran the container's
    // tables, a preset): the windows loaded for the item show them again, on
    // the stream, subtitle or filter they show; the row is redrawn.
    void RecordsChanged(int row);
    // The audio stream audio of the current item at row is the one edited
    // now (a video codec choice makes it the first): the audio window,
    // loaded for the item, shows that stream before anything else runs.
    void AudioStreamChosen(int row, int audio);
    // The main window shows the batch list (its main panel's first page).
    void BatchListWanted();
    // The main window shows the settings pane on page (0 the settings list,
    // 1 nothing chosen, 2 busy, 3 no ffmpeg).
    void SettingsPageWanted(int page);
    // A conversion starts: the editor windows close.
    void EditorsCloseWanted();
    // The tool dialog's job was started, refused, quit or has ended: the
    // dialog goes back to its first page and hides (the images-to-movie
    // dialog closes).
    void ToolDialogEnded(ToolDialog dialog);
    // The passthru and stream wizard for the current item at row (it may set
    // the item's output stream records before the import goes on).
    void StreamWizardWanted(int row);
    // The conversion of the item at row is wanted now (the import's start
    // after adding files).
    void ConversionWanted(int row);
    // The program's preset menu for the first item, popped up at the global
    // position at (the merge tool's "Choose Format").
    void PresetMenuWanted(QPoint at);
    // An import of files begins: the main window comes to the front with the
    // please-wait window over it. ImportEnded closes the please-wait window.
    void ImportStarted();
    void ImportEnded();
    void JobStarted(int row);
    void JobEnded(int row);
    void StreamsMisfit(const QStringList &lines);

private:
    friend class RowChangeGroup;
    void EndGroup();

    int m_rows = 0;
    QString m_text;
    int m_groups = 0;                  // open RowChangeGroups
    int m_first = -1, m_last = -1;     // the gathered span; -1: none
};

BatchNotifier &Notifier();

// Gathers the notifier's row changes while it lives (a paste, an import or
// a start of many rows), so that the batch list repaints once. Nests.
class RowChangeGroup
{
public:
    RowChangeGroup() { ++Notifier().m_groups; }
    ~RowChangeGroup() { Notifier().EndGroup(); }
    RowChangeGroup(const RowChangeGroup &) = delete;
    RowChangeGroup &operator=(const RowChangeGroup &) = delete;
};
