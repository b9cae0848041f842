#include "import/ImportSettingsTemplate.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

std::shared_ptr<batchObject> ImportSettingsTemplate;

namespace {

template <class R>
std::shared_ptr<R> CopyRecord(const R &from)
{
    auto copy = std::make_shared<R>();
    CopyFields(from, *copy);
    return copy;
}

std::shared_ptr<FilterObject> CopyRecord(const FilterObject &from)
{
    return CopyFilter(from);
}

template <class R>
QList<std::shared_ptr<R>> CopyList(const QList<std::shared_ptr<R>> &from)
{
    QList<std::shared_ptr<R>> copies;
    for (const auto &record : from)
        if (record)
            copies << CopyRecord(*record);
    return copies;
}

// Each record of from replaces the record of the same index in to, or is
// appended; records of to beyond from's count stay.
template <class R>
void OverlayList(const QList<std::shared_ptr<R>> &from, QList<std::shared_ptr<R>> &to)
{
    for (qsizetype i = 0; i < from.size(); ++i) {
        if (!from[i])
            continue;
        auto copy = CopyRecord(*from[i]);
        if (i < to.size())
            to[i] = copy;
        else
            to << copy;
    }
}

template <class R>
void ReplaceFirst(const QList<std::shared_ptr<R>> &from, QList<std::shared_ptr<R>> &to)
{
    if (from.isEmpty() || !from.first())
        return;
    if (to.isEmpty())
        to << CopyRecord(*from.first());
    else
        to[0] = CopyRecord(*from.first());
}

} // namespace

void CopyItemSettings(const batchObject &from, batchObject &to)
{
    if (&from == &to)
        return;
    CopyFields(from, to);
    to.EncodeGeneralObject = CopyList(from.EncodeGeneralObject);
    to.EncodeAdvancedObject = CopyList(from.EncodeAdvancedObject);
    to.EncodeVideoStreamsObjects = CopyList(from.EncodeVideoStreamsObjects);
    to.EncodeAudioStreamsObjects = CopyList(from.EncodeAudioStreamsObjects);
    to.EncodeSubtitleObjects = CopyList(from.EncodeSubtitleObjects);
    to.EncodeFilterObjects = CopyList(from.EncodeFilterObjects);
    to.EncodeMetadataObjects = CopyList(from.EncodeMetadataObjects);
}

bool CopyBatchItem(const batchObject &item)
{
    auto copy = std::make_shared<batchObject>();
    CopyItemSettings(item, *copy);
    ImportSettingsTemplate = copy;
    return true;
}

bool CloneBatchItem(batchObject &item)
{
    const std::shared_ptr<batchObject> source = ImportSettingsTemplate;
    if (!source)
        return false;
    const batchObject &t = *source;
    CopyFields(t, item);
    if (!t.EncodeVideoStreamsObjects.isEmpty() && !item.EncodeVideoStreamsObjects.isEmpty()
        && t.EncodeVideoStreamsObjects.first())
        item.EncodeVideoStreamsObjects[0] = CopyRecord(*t.EncodeVideoStreamsObjects.first());
    ReplaceFirst(t.EncodeGeneralObject, item.EncodeGeneralObject);
    ReplaceFirst(t.EncodeAdvancedObject, item.EncodeAdvancedObject);
    ReplaceFirst(t.EncodeMetadataObjects, item.EncodeMetadataObjects);
    OverlayList(t.EncodeAudioStreamsObjects, item.EncodeAudioStreamsObjects);
    OverlayList(t.EncodeFilterObjects, item.EncodeFilterObjects);
    OverlayList(t.EncodeSubtitleObjects, item.EncodeSubtitleObjects);
    return true;
}
