#include "engine/QueueCommands.h"

#include "engine/JobStarters.h"
#include "engine/BatchDispatcher.h"
#include "engine/EngineJob.h"
#include "engine/MainEngine.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "command/OutputFileNaming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

int RemovalRefusalBound()
{
    int bound = -1;
    for (int i = 0; i < BatchItems.size(); ++i) {
        const auto &item = BatchItems.at(i);
        if (!item)
            continue;
        // A merge or a DVD reads every item of the batch: none may go while it runs.
        if (item->Engine && (item->Engine->Job().Merging || item->Engine->Job().makeISO))
            return int(BatchItems.size()) - 1;
        if (item->IsConverting.load())
            bound = i;
    }
    return bound;
}

int StartAllSliceMs = 12;

namespace {

// Start All's rows still to be handed to the conversion starter.
struct StartAllRun {
    QList<std::weak_ptr<batchObject>> rows;
    qsizetype next = 0;
    bool active = false;
    quint64 generation = 0; // raised by every end: a slice sees that its run ended during a start
};

StartAllRun &TheStartAllRun()
{
    static StartAllRun run;
    return run;
}

void EndStartAllQueueing()
{
    StartAllRun &run = TheStartAllRun();
    run.active = false;
    run.rows.clear();
    run.next = 0;
    ++run.generation;
}

// Items whose starts reserved output names and that will not run now: the
// names no job wrote into are given back. An item with a job under way
// keeps them; its job's end gives them back.
void ReleaseOutputsOf(const QList<std::shared_ptr<batchObject>> &items)
{
    QList<const batchObject *> idle;
    for (const auto &item : items) {
        if (item && !ItemJobRunning(*item))
            idle.append(item.get());
    }
    ReleaseOutputReservationsOf(idle);
}

bool StartableByStartAll(const batchObject &item)
{
    const BatchItemStatus status = item.Status();
    return status == BatchItemStatus::Idle || status == BatchItemStatus::CancelRequested;
}

// The part of Start All that acts at the press: queued items back to Idle,
// encoding ones asked to cancel. Returns the items to start, in batch order.
QList<std::weak_ptr<batchObject>> TakeBackForStartAll()
{
    QList<std::weak_ptr<batchObject>> toStart;
    QList<std::shared_ptr<batchObject>> takenBack;
    for (const auto &item : std::as_const(BatchItems)) {
        if (!item)
            continue;
        switch (item->Status()) {
        case BatchItemStatus::Queued:
            if (item->RequestStop() == BatchItemStatus::Idle)
                takenBack.append(item);
            break;
        case BatchItemStatus::Encoding:
            item->RequestStop();
            break;
        case BatchItemStatus::Idle:
        case BatchItemStatus::CancelRequested:
            toStart.append(item);
            break;
        }
    }
    ReleaseOutputsOf(takenBack);
    return toStart;
}

// Hands the run's rows from its next one on to start (each that is still in
// the batch and still startable, with its index now) while goOn() holds.
template<typename Start, typename GoOn>
void StartRows(StartAllRun &run, const Start &start, const GoOn &goOn)
{
    while (run.next < run.rows.size() && goOn()) {
        const auto item = run.rows.at(run.next++).lock();
        const int index = item ? BatchIndexOf(item.get()) : -1;
        if (index >= 0 && StartableByStartAll(*item))
            start(index);
    }
}

void StartAllSlice();

// The next slice comes after a whole turn of the event loop (input, timers,
// repaints): a timer of 0 ms fires once the events waiting before it were
// handled, where a posted call could run right after this slice.
void ScheduleStartAllSlice()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (TheStartAllRun().active)
                StartAllSlice();
        });
    }
    timer->start();
}

// One slice: starts until StartAllSliceMs have passed. A start may open a
// dialog, during which a Stop (or a Stop and a new Start All) ends this run;
// the slice then stops at once.
void StartAllSlice()
{
    StartAllRun &run = TheStartAllRun();
    const quint64 generation = run.generation;
    QElapsedTimer clock;
    clock.start();
    bool first = true;
    {
        const RowChangeGroup rows;
        const StatusLineGroup status;
        StartRows(run, [](int index) { StartBatchItemConversion(index); }, [&] {
            const bool goOn = run.active && run.generation == generation
                              && (first || clock.elapsed() < StartAllSliceMs);
            first = false;
            return goOn;
        });
    }
    if (!run.active || run.generation != generation)
        return;
    if (run.next < run.rows.size())
        ScheduleStartAllSlice();
    else
        EndStartAllQueueing();
}

} // namespace

void StopAllItems()
{
    EndStartAllQueueing();
    QList<std::shared_ptr<batchObject>> takenBack;
    for (int i = 0; i < BatchItems.size(); ++i) {
        const auto item = BatchItems.at(i);
        if (!item)
            continue;
        // A dispatched item stays Queued until its worker's first step: taking
        // it back to Idle would let the worker run anyway, so its job is asked
        // to cancel instead.
        if (ItemJobRunning(*item) && item->TrySetStatus(BatchItemStatus::Queued, BatchItemStatus::CancelRequested))
            continue;
        if (item->TrySetStatus(BatchItemStatus::Queued, BatchItemStatus::Idle)) {
            takenBack.append(item);
            continue;
        }
        item->RequestStop();
    }
    ReleaseOutputsOf(takenBack);
}

bool DequeueItem(batchObject &item)
{
    if (!item.TrySetStatus(BatchItemStatus::Queued, BatchItemStatus::Idle))
        return false;
    if (!ItemJobRunning(item))
        ReleaseOutputReservationsOf({&item});
    return true;
}

QList<int> StartAllItems(const std::function<void(int index)> &start)
{
    StartAllRun run;
    run.rows = TakeBackForStartAll();
    QList<int> started;
    StartRows(run, [&](int index) {
        started.append(index);
        start(index);
    }, [] { return true; });
    return started;
}

bool StartAllQueueing()
{
    return TheStartAllRun().active;
}

QStringList SubtitleStreamRows(const batchObject &item)
{
    QStringList rows;
    const QString lineEnd = QStringLiteral("\r\n");
    const QString text = item.SubtitlesStreams;
    int from = 0;
    for (;;) {
        const int end = text.indexOf(lineEnd, from);
        if (end < 0)
            break;
        rows.append(text.mid(from, end - from).trimmed());
        from = end + int(lineEnd.size());
    }
    if (ContainsText(item.VideoStreams, QStringLiteral("Closed Captions")))
        rows.append(QStringLiteral("Embeded Closed Captions"));
    return rows;
}

QueueRefusal RemoveAllRefusal()
{
    if (!AnyItemConverting())
        return {};
    return {QStringLiteral("Encoding is in progress."),
            QStringLiteral("You cannot remove batchfiles when encoding is in progress.\r\n"
                           "Please wait until encoding is finished or cancel converting first.")};
}

QueueRefusal RemoveAllItems()
{
    QueueRefusal refusal = RemoveAllRefusal();
    if (!refusal.IsEmpty())
        return refusal;
    ReleaseOutputsOf(BatchItems);
    while (!BatchItems.isEmpty())
        BatchItems.removeLast();
    return {};
}

QueueRefusal RemovalResult::Refusal()
{
    return {QStringLiteral("It is not possible to remove this batchfile."),
            QStringLiteral("Please wait until encoding is finished.")};
}

RemovalResult RemoveSelectedItems(const QList<int> &selectedRows)
{
    const int bound = RemovalRefusalBound();
    QList<int> rows = selectedRows;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    RemovalResult result;
    QList<std::shared_ptr<batchObject>> leaving;
    for (int row : rows) {
        if (row < 0)
            continue;
        if (row > bound) {
            if (row < BatchItems.size())
                leaving.append(BatchItems.takeAt(row));
            result.removed = true;
        } else {
            ++result.refused;
        }
    }
    ReleaseOutputsOf(leaving);
    return result;
}

void StartOrStopAll()
{
    // Every row it stops, or that the first slice starts, repaints once, and
    // the status line is counted once, at the end.
    const RowChangeGroup rows;
    const StatusLineGroup status;
    if (AnyItemConverting() || StartAllQueueing()) {
        StopAllItems();
        return;
    }
    EndStartAllQueueing();
    StartAllRun &run = TheStartAllRun();
    run.rows = TakeBackForStartAll();
    run.active = true;
    StartAllSlice();
}
