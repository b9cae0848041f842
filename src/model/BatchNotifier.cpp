#include "model/BatchNotifier.h"

#include "model/BatchGlobals.h"

namespace {

int RowOf(const batchObject *item)
{
    for (int i = 0; i < BatchItems.size(); ++i) {
        if (item && BatchItems.at(i).get() == item)
            return i;
    }
    return -1;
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

void BatchNotifier::NotifyItemChanged(const batchObject *item)
{
    const int row = RowOf(item);
    if (row >= 0)
        emit RowChanged(row);
}

void BatchNotifier::NotifyStatusText(const QString &text)
{
    m_text = text;
    emit StatusTextChanged(text);
}

void BatchNotifier::NotifyJobStarted(const batchObject *item)
{
    emit JobStarted(RowOf(item));
}

void BatchNotifier::NotifyJobEnded(const batchObject *item)
{
    emit JobEnded(RowOf(item));
}

void BatchNotifier::NotifyStreamsMisfit(const QStringList &lines)
{
    if (!lines.isEmpty())
        emit StreamsMisfit(lines);
}
