/*
 * Builds batch items in memory: NewItem makes one with a general and an advanced record, the Add
 * functions append further records, and MakeCurrent puts the item into the batch globals. Items
 * are shared pointers, so a test that keeps its own sees what the tested code changes.
 */
#pragma once
// Batch items for the settings pane tests, built record by record.

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QString>

#include <memory>

namespace settings_test {

inline std::shared_ptr<batchObject> NewItem()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
    return item;
}

inline void AddVideo(batchObject &item, const QString &codec)
{
    auto v = std::make_shared<VideoObject>();
    v->codec = codec;
    item.EncodeVideoStreamsObjects.append(v);
}

inline void AddAudio(batchObject &item, const QString &codec)
{
    auto a = std::make_shared<AudioObject>();
    a->codec = codec;
    item.EncodeAudioStreamsObjects.append(a);
}

inline void AddSubtitle(batchObject &item, const QString &type)
{
    auto s = std::make_shared<SubtitleObject>();
    // Stored as given, so tests can use casings and kinds the menu itself would not write, such as
    // "HARD" or "Teletext".
    s->Type = type;
    item.EncodeSubtitleObjects.append(s);
}

inline void AddFilter(batchObject &item, const QString &type, const QString &kind)
{
    auto f = std::make_shared<FilterObject>();
    f->filterType = type;
    f->filterKind = kind;
    item.EncodeFilterObjects.append(f);
}

// Makes item the only, current batch item.
inline void MakeCurrent(const std::shared_ptr<batchObject> &item)
{
    // Cleared first so that index 0 is this item and not one left from an earlier case.
    BatchItems.clear();
    BatchItems.append(item);
    CurrentBatchIndex = 0;
}

} // namespace settings_test
