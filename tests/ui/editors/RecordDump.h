#pragma once
// Records as text, for tests that check that nothing of an item changed.

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QDebug>
#include <QString>

#include <variant>

// Every field of a record, by its field table.
template <class R>
QString Dump(const R &record)
{
    QString text;
    QDebug out(&text);
    for (const auto &f : R::Fields())
        std::visit([&](auto member) { out << f.name << record.*member; }, f.member);
    return text;
}

// The item's own fields and every record it holds.
inline QString DumpItem(const batchObject &item)
{
    QString text = Dump(item);
    const auto add = [&text](const auto &records) {
        for (const auto &r : records)
            text += Dump(*r);
    };
    add(item.EncodeGeneralObject);
    add(item.EncodeChaptersObjects);
    add(item.EncodeSubtitleObjects);
    add(item.EncodeMetadataObjects);
    add(item.EncodeVideoStreamsObjects);
    add(item.EncodeAudioStreamsObjects);
    add(item.EncodeAdvancedObject);
    return text;
}
