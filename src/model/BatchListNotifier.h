#pragma once
// How the batch model reaches the main window without knowing it: the window
// installs a BatchListNotifier; until it does (and in headless runs) a
// built-in notifier only remembers what it was told.

#include <QString>

class BatchListNotifier
{
public:
    virtual ~BatchListNotifier() = default;
    // Rebuild the batch list's rows: remove all, then add rowCount rows
    // without cell text (each row paints itself from the item of its index).
    virtual void RebuildBatchRows(int rowCount) = 0;
    // The number of rows the batch list shows now.
    virtual int BatchRowCount() const = 0;
    // Redraw the settings list (its first cell, then the whole list, without
    // erasing the background).
    virtual void RedrawSettingsList() = 0;
    // The text of the status label under the batch list.
    virtual void SetBatchStatusText(const QString &text) = 0;
};

// The notifier in force (never null: the built-in one when none is set).
BatchListNotifier &CurrentBatchListNotifier();
// Installs a notifier (not owned; nullptr restores the built-in one) and
// returns the one it replaces (the built-in one when none was installed).
BatchListNotifier *SetBatchListNotifier(BatchListNotifier *notifier);
