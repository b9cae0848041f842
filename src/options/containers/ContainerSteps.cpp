#include "options/containers/ContainerSteps.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "options/containers/CodecRowAvailability.h"
#include "options/containers/ContainerFieldBindings.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/IndexOfAudioCodecInList.h"

#include <QMap>

namespace {

int IndexOfText(const QStringList &rows, const QString &text)
{
    for (int i = 0; i < rows.size(); ++i)
        if (SameText(rows[i], text))
            return i;
    return -1;
}

// The row showing the value: its own text first, else its number.
int IndexOfValue(const QStringList &rows, const QString &value)
{
    const int same = IndexOfText(rows, value);
    if (same >= 0 || value.isEmpty())
        return same;
    for (int i = 0; i < rows.size(); ++i)
        if (SameListValue(rows[i], value))
            return i;
    return -1;
}

// The rows of each control as its table gave them, before the filter: a row
// number of the table names a row of this list, which the offered list may
// hold at another position or not at all.
class BlockRun
{
public:
    BlockRun(ContainerOptionTarget &target, const StepContext &context)
        : m_target(target)
        , m_context(context)
        , m_serving(target, context)
    {
    }

    void Run(ContainerBlock block)
    {
        for (const ContainerStep &step : block)
            RunStep(step);
    }

private:
    void RunStep(const ContainerStep &step)
    {
        const ContainerControl c = step.control;
        switch (step.op) {
        case StepOp::ReplaceRows: {
            QStringList tableRows;
            for (const char *row : step.rows)
                tableRows << QString::fromUtf8(row);
            m_tableRows.insert(c, tableRows);
            m_target.ReplaceRows(c, OfferedRows(m_target, step, m_context));
            break;
        }
        case StepOp::RemoveRows:
            m_tableRows.remove(c);
            m_target.RemoveRows(c);
            break;
        case StepOp::SelectRow:
            m_target.SelectRow(c, OfferedRow(c, step.number));
            break;
        case StepOp::SelectText: {
            const int row = IndexOfText(m_target.Rows(c), QString::fromUtf8(step.text));
            if (row >= 0)
                m_target.SelectRow(c, row);
            break;
        }
        case StepOp::SelectKept: {
            const int fallback = OfferedRow(c, step.number);
            const std::shared_ptr<batchObject> item = CurrentBatchItem();
            const int kept = item ? IndexOfValue(m_target.Rows(c), BoundRecordText(*item, c)) : -1;
            m_target.SelectRow(c, kept >= 0 ? kept : fallback);
            break;
        }
        case StepOp::SelectAudioCodec: {
            const QStringList rows = m_target.Rows(c);
            const int row = IndexOfAudioCodecInList(rows, CurrentBatchIndex, CurrentAudioIndex, OfferedRow(c, step.number));
            m_target.SelectRow(c, row);
            break;
        }
        case StepOp::SetValue:
            m_target.SetValue(c, step.number);
            break;
        case StepOp::SetText:
            m_target.SetText(c, QString::fromUtf8(step.text));
            break;
        case StepOp::Enable:
        case StepOp::Disable:
            m_target.SetEnabled(c, step.op == StepOp::Enable);
            break;
        case StepOp::Include:
            if (step.fragment)
                Run(step.fragment->steps);
            break;
        }
    }

    // The offered row for a row number of the table: the same text where the
    // filter kept it, else the next kept row after it, else the last row.
    int OfferedRow(ContainerControl c, int tableRow) const
    {
        const QStringList offered = m_target.Rows(c);
        const auto table = m_tableRows.constFind(c);
        if (table == m_tableRows.constEnd() || tableRow < 0 || tableRow >= table->size())
            return tableRow;
        for (int i = tableRow; i < table->size(); ++i) {
            const int at = IndexOfText(offered, table->at(i));
            if (at >= 0)
                return at;
        }
        return int(offered.size()) - 1;
    }

    ContainerOptionTarget &m_target;
    const StepContext &m_context;
    StepRunScope m_serving;
    QMap<ContainerControl, QStringList> m_tableRows;
};

} // namespace

bool SameListValue(const QString &row, const QString &value)
{
    if (SameText(row, value))
        return true;
    const bool numbers =
        !row.isEmpty() && !value.isEmpty() && row.front().isDigit() && value.front().isDigit();
    return numbers && Val(row) == Val(value);
}

QStringList OfferedRows(ContainerOptionTarget &target, const ContainerStep &step, const StepContext &context)
{
    QStringList rows;
    const std::shared_ptr<batchObject> item =
        step.filter != RowFilter::None ? CurrentBatchItem() : std::shared_ptr<batchObject>();
    // The extension chosen in the list, else (a list just filled selects no
    // row) the one the loader will choose: the item's own where the list
    // holds it, else the first.
    QString extension = step.filter == RowFilter::Encoders
                            ? target.SelectedText(ContainerControl::Convert_FileExtension)
                            : QString();
    if (step.filter == RowFilter::Encoders && extension.isEmpty() && item) {
        const QStringList offered = target.Rows(ContainerControl::Convert_FileExtension);
        extension = offered.isEmpty() || offered.contains(item->EncodeFileExtension, Qt::CaseInsensitive)
                        ? item->EncodeFileExtension
                        : offered.first();
    }
    const bool hasAudio = item && !item->EncodeAudioStreamsObjects.isEmpty();
    for (const char *raw : step.rows) {
        const QString row = QString::fromUtf8(raw);
        if (step.filter == RowFilter::Encoders && (!CodecRowHasEncoder(row) || !ExtensionHoldsCodec(extension, row)))
            continue;
        if (step.filter == RowFilter::StreamExtensions && !ExtensionHoldsStreams(row, context.videoCodec, hasAudio))
            continue;
        rows << row;
    }
    return rows;
}

void RunContainerBlock(ContainerOptionTarget &target, ContainerBlock block, const StepContext &context)
{
    BlockRun(target, context).Run(block);
}

void RunContainerBlock(ContainerOptionTarget &target, ContainerBlock block)
{
    const StepContext *serving = target.StepRun();
    // A copy: the outer run's context stays whole whatever the inner run does.
    const StepContext context = serving ? *serving : StepContext();
    RunContainerBlock(target, block, context);
}
