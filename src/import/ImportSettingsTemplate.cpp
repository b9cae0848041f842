#include "import/ImportSettingsTemplate.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "import/PasteBatchItemSettings.h"
#include "model/MetadataObject.h"
#include "model/RecordCopies.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/FillAudioOnlyOptions.h"

std::shared_ptr<batchObject> ImportSettingsTemplate;

namespace {

// Each record of from replaces the record of the same index in to, or is
// appended; records of to beyond from's count stay.
template <class R>
void OverlayList(const QList<std::shared_ptr<R>> &from, QList<std::shared_ptr<R>> &to)
{
    for (qsizetype i = 0; i < from.size(); ++i) {
        if (!from[i])
            continue;
        auto copy = CopyRecordOf(*from[i]);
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
        to << CopyRecordOf(*from.first());
    else
        to[0] = CopyRecordOf(*from.first());
}

} // namespace

void CopyItemSettings(const batchObject &from, batchObject &to)
{
    if (&from == &to)
        return;
    CopyFields(from, to);
    to.EncodeGeneralObject = CopyRecordList(from.EncodeGeneralObject);
    to.EncodeAdvancedObject = CopyRecordList(from.EncodeAdvancedObject);
    to.EncodeVideoStreamsObjects = CopyRecordList(from.EncodeVideoStreamsObjects);
    to.EncodeAudioStreamsObjects = CopyRecordList(from.EncodeAudioStreamsObjects);
    to.EncodeSubtitleObjects = CopyRecordList(from.EncodeSubtitleObjects);
    to.EncodeFilterObjects = CopyRecordList(from.EncodeFilterObjects);
    to.EncodeMetadataObjects = CopyRecordList(from.EncodeMetadataObjects);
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
    // The trimming range belongs to the template's file: the new item keeps
    // what its preset gave it.
    batchObject preset;
    CopyTrimmingRange(item, preset);
    CopyFields(t, item);
    CopyTrimmingRange(preset, item);
    if (!t.EncodeVideoStreamsObjects.isEmpty() && !item.EncodeVideoStreamsObjects.isEmpty()
        && t.EncodeVideoStreamsObjects.first())
        item.EncodeVideoStreamsObjects[0] = CopyRecordOf(*t.EncodeVideoStreamsObjects.first());
    // An audio-only choice takes the video out, as choosing that preset does:
    // the container cannot hold the video the current preset gave the item.
    if (t.EncodeVideoStreamsObjects.isEmpty() && IsAudioOnlyContainerKey(t.EncodeContainer))
        item.EncodeVideoStreamsObjects.clear();
    ReplaceFirst(t.EncodeGeneralObject, item.EncodeGeneralObject);
    ReplaceFirst(t.EncodeAdvancedObject, item.EncodeAdvancedObject);
    ReplaceFirst(t.EncodeMetadataObjects, item.EncodeMetadataObjects);
    OverlayList(t.EncodeAudioStreamsObjects, item.EncodeAudioStreamsObjects);
    OverlayList(t.EncodeFilterObjects, item.EncodeFilterObjects);
    OverlayList(t.EncodeSubtitleObjects, item.EncodeSubtitleObjects);
    // External files and stream rows of the template's file do not belong to
    // the new one; the row says what was moved or left out.
    const QStringList notices = ResetForeignSourceSettings(item);
    if (!notices.isEmpty())
        item.StatusText = notices.join(u' ');
    return true;
}
