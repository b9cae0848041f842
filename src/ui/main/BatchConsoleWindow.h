#pragma once
// The console of a batch item: FFmpeg's own output of the item's job, as it
// runs and after it has ended (the job hands its last text over at its end,
// and the window keeps it for the item). One window, showing the item it was
// loaded for; the registry's window of the console kind, opened from the
// row's console button. User-interface thread only.

#include <QHash>
#include <QWidget>

#include <memory>

class QLabel;
class QPlainTextEdit;
class batchObject;

class BatchConsoleWindow : public QWidget
{
    Q_OBJECT

public:
    BatchConsoleWindow();

    // Fills the window with the item's console, what its job wrote so far
    // (a null item keeps what is shown); shows nothing. The record is unused.
    void Load(const std::shared_ptr<batchObject> &item, int record = 0);
    std::shared_ptr<batchObject> LoadedItem() const { return m_shown.lock(); }
    // Loads the item and shows the window in front.
    void ShowItem(const std::shared_ptr<batchObject> &item);
    // The item's console text (kept for the item even while another is shown).
    void SetText(const batchObject &item, const QString &text);
    bool ShowsItem(const batchObject &item) const;
    const batchObject *ShownItem() const { return m_shown.lock().get(); }
    QString ShownText() const;

private:
    void Fill();

    QLabel *m_source;
    QPlainTextEdit *m_text;
    std::weak_ptr<batchObject> m_shown;
    struct Kept {
        std::weak_ptr<batchObject> item;
        QString text;
    };
    QHash<const batchObject *, Kept> m_kept;
};

// The console window, made (hidden) on first use; null until then.
BatchConsoleWindow &BatchConsoleWindowInstance();
BatchConsoleWindow *ExistingBatchConsoleWindow();
