/*
 * Creates and releases an item and handles its stop request; ItemId comes from an atomic counter,
 * starting at 1.
 */
#include "model/batchObject.h"

// The option records are complete here, so that the item's destructor can
// release them.
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

QV_DEFINE_FIELD_TABLE(batchObject)

namespace {
std::atomic<quint64> NextItemId{1};
} // namespace

batchObject::batchObject()
    : ItemId(NextItemId.fetch_add(1))
{
}
batchObject::~batchObject() = default;

BatchItemStatus batchObject::RequestStop()
{
    BatchItemStatus current = status.load();
    for (;;) {
        BatchItemStatus next = current;
        if (current == BatchItemStatus::Queued)
            next = BatchItemStatus::Idle;
        else if (current == BatchItemStatus::Encoding)
            next = BatchItemStatus::CancelRequested;
        else
            return current;
        // A failed exchange loads the present status into current and the loop decides again: if a
        // Queued item has become Encoding meanwhile, it gets CancelRequested, not Idle.
        if (status.compare_exchange_weak(current, next))
            return next;
    }
}
