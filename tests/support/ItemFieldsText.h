#pragma once
// A batch item written out field by field, its option records included
// ("Video 0 codec=H.264"), through the records' own field tables, so that
// two items can be compared whole and a difference names its field.

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FieldCodec.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace item_fields_detail {

template <class R>
void AddRecord(QStringList &lines, const QString &prefix, const R &record)
{
    for (const auto &field : R::Fields())
        lines << prefix + QString::fromLatin1(field.name) + u'=' + FieldText(record, field);
}

template <class R>
void AddRecords(QStringList &lines, const char *kind, const QList<std::shared_ptr<R>> &records)
{
    lines << QString::fromLatin1(kind) + QStringLiteral(" count=") + QString::number(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records.at(i))
            AddRecord(lines, QString::fromLatin1(kind) + u' ' + QString::number(i) + u' ', *records.at(i));
}

} // namespace item_fields_detail

inline QStringList ItemFieldsText(const batchObject &item)
{
    using namespace item_fields_detail;
    QStringList lines;
    AddRecord(lines, QStringLiteral("Item "), item);
    AddRecords(lines, "General", item.EncodeGeneralObject);
    AddRecords(lines, "Advanced", item.EncodeAdvancedObject);
    AddRecords(lines, "Video", item.EncodeVideoStreamsObjects);
    AddRecords(lines, "Audio", item.EncodeAudioStreamsObjects);
    AddRecords(lines, "Subtitle", item.EncodeSubtitleObjects);
    AddRecords(lines, "Filter", item.EncodeFilterObjects);
    AddRecords(lines, "Metadata", item.EncodeMetadataObjects);
    AddRecords(lines, "Chapters", item.EncodeChaptersObjects);
    return lines;
}
