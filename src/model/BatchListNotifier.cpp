#include "model/BatchListNotifier.h"

namespace {

// Stands in for the main window until it installs itself: remembers the row
// count and the status text, so that headless code sees a consistent list.
class RememberingNotifier final : public BatchListNotifier
{
public:
    void RebuildBatchRows(int rowCount) override { m_rows = rowCount < 0 ? 0 : rowCount; }
    int BatchRowCount() const override { return m_rows; }
    void RedrawSettingsList() override {}
    void SetBatchStatusText(const QString &text) override { m_text = text; }

private:
    int m_rows = 0;
    QString m_text;
};

RememberingNotifier &BuiltIn()
{
    static RememberingNotifier notifier;
    return notifier;
}

BatchListNotifier *g_notifier = nullptr;

} // namespace

BatchListNotifier &CurrentBatchListNotifier()
{
    return g_notifier ? *g_notifier : BuiltIn();
}

BatchListNotifier *SetBatchListNotifier(BatchListNotifier *notifier)
{
    BatchListNotifier *previous = g_notifier ? g_notifier : &BuiltIn();
    g_notifier = notifier;
    return previous;
}
