#include "ui/controls/ItemEditor.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"

void ItemEditor::Load(const std::shared_ptr<batchObject> &item, int sub)
{
    Remember(item, sub);
    if (item)
        Fill(*item, sub);
    else
        Empty();
}

std::shared_ptr<batchObject> ItemEditor::EditedItem() const
{
    // An item that has left the batch (before the notifier said so) is
    // edited no more.
    std::shared_ptr<batchObject> item = CurrentBatchItem() ? m_item.lock() : nullptr;
    return InBatch(item) ? item : nullptr;
}

void ItemEditor::FollowBatch(QObject *context)
{
    BatchNotifier *core = &Notifier();
    QObject::connect(core, &BatchNotifier::CurrentItemChanged, context, [this](int row) {
        const std::shared_ptr<batchObject> item = BatchItemAt(row);
        if (!item || item != LoadedItem())
            Load(item, 0);
    });
    QObject::connect(core, &BatchNotifier::ContainerApplied, context,
                     [this](int row) { Load(BatchItemAt(row), 0); });
    QObject::connect(core, &BatchNotifier::RecordsChanged, context, [this](int row) {
        const std::shared_ptr<batchObject> item = BatchItemAt(row);
        if (item && item == LoadedItem())
            Load(item, ShownRecord());
    });
}
