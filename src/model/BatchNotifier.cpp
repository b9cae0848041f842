/*
 * Turns item pointers and the current index into batch rows and emits the matching signals. Row
 * redraws pass through NotifyRowChanged, which emits at once or, while a group is open, widens one
 * span that EndGroup announces. The other signals go out immediately, even inside a group.
 */
#include "model/BatchNotifier.h"

#include "model/BatchGlobals.h"

#include <utility>

namespace {

int RowOf(const batchObject *item)
{
    return BatchIndexOf(item);
}

int CurrentRow()
{
    return CurrentBatchItem() ? CurrentBatchIndex : -1;
}

} // namespace

BatchNotifier &Notifier()
{
    static BatchNotifier notifier;
    return notifier;
}

void BatchNotifier::NotifyBatchChanged(int rowCount)
{
    SetRowCount(rowCount);
    emit BatchChanged(m_rows);
}

void BatchNotifier::NotifyRowChanged(int row)
{
    if (m_groups == 0) {
        emit RowChanged(row);
        return;
    }
    // Rows 5, 2 and 9 leave the span 2 to 9, which also covers rows that did not change.
    m_first = m_first < 0 ? row : qMin(m_first, row);
    m_last = qMax(m_last, row);
}

void BatchNotifier::NotifyItemChanged(const batchObject *item)
{
    const int row = RowOf(item);
    if (row >= 0)
        NotifyRowChanged(row);
}

void BatchNotifier::EndGroup()
{
    if (--m_groups > 0 || m_first < 0)
        return;
    // The span is emptied before the signal goes out, so a receiver that opens a group of its own
    // starts with none.
    const int first = std::exchange(m_first, -1);
    const int last = std::exchange(m_last, -1);
    if (first == last)
        emit RowChanged(first);
    else
        emit RowsChanged(first, last);
}

void BatchNotifier::NotifyStatusText(const QString &text)
{
    m_text = text;
    emit StatusTextChanged(text);
}

void BatchNotifier::NotifyCurrentItemChanged()
{
    emit CurrentItemChanged(CurrentRow());
}

void BatchNotifier::NotifyContainerApplied()
{
    const int row = CurrentRow();
    if (row >= 0)
        emit ContainerApplied(row);
}

void BatchNotifier::NotifyRecordsChanged(const batchObject *item)
{
    const int row = RowOf(item);
    if (row < 0)
        return;
    emit RecordsChanged(row);
    NotifyRowChanged(row);
}

void BatchNotifier::NotifyAudioStreamChosen()
{
    const int row = CurrentRow();
    if (row >= 0)
        emit AudioStreamChosen(row, CurrentAudioIndex);
}

void BatchNotifier::NotifyStreamWizardWanted()
{
    const int row = CurrentRow();
    if (row >= 0)
        emit StreamWizardWanted(row);
}

void BatchNotifier::NotifyJobStarted(const batchObject *item)
{
    emit JobStarted(RowOf(item));
}

void BatchNotifier::NotifyJobEnded(const batchObject *item)
{
    // Sent even with row -1, unlike the item changes above, so the end is announced for an item
    // that has left the batch.
    emit JobEnded(RowOf(item));
}

void BatchNotifier::NotifyStreamsMisfit(const QStringList &lines)
{
    if (!lines.isEmpty())
        emit StreamsMisfit(lines);
}
