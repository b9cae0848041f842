#pragma once
// The text fields of every record of a batch item, found through the
// records' field tables (a new field is covered without a change here), each
// as a name ("Record.field") and a way to reach it in an item: the item
// itself, or the first record of its list.
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QList>
#include <QString>

#include <functional>
#include <set>

struct TextField {
    QString name; // "Record.field"
    std::function<QString &(batchObject &)> text;
};

// The fields whose text is, by design, options the user typed for ffmpeg.
inline bool IsUserOptionField(const QString &name)
{
    static const std::set<QString> fields = {
        QStringLiteral("GeneralObject.EncodeOption_Customdecodeoptions"),
        QStringLiteral("GeneralObject.EncodeOption_CustomEncodeoptions"),
        QStringLiteral("GeneralObject.EncodeOption_CustomFilteroptions"),
    };
    return fields.count(name) > 0;
}

template <class R>
void AddTextFields(QList<TextField> &fields, const char *record, std::function<R &(batchObject &)> get)
{
    for (const FieldInfo<R> &field : R::Fields()) {
        if (const auto *member = std::get_if<QString R::*>(&field.member)) {
            QString R::*m = *member;
            fields << TextField{QLatin1String(record) + u'.' + QLatin1String(field.name),
                                [get, m](batchObject &item) -> QString & { return get(item).*m; }};
        }
    }
}

template <class R>
std::function<R &(batchObject &)> FirstRecord(QList<std::shared_ptr<R>> batchObject::*list)
{
    return [list](batchObject &item) -> R & { return *(item.*list).at(0); };
}

// The records of an item by name, "batchObject" for the item's own fields.
inline const QStringList &RecordNames()
{
    static const QStringList names = {"batchObject",   "GeneralObject",  "AdvancedObject",
                                      "VideoObject",   "AudioObject",    "SubtitleObject",
                                      "ChaptersObject", "MetadataObject", "FilterObject"};
    return names;
}

// Gives an item with its first audio record a record of every other kind
// whose texts reach the line: a second audio stream from an external file
// (its stream line given), a soft subtitle, chapters, metadata and the
// filter record.
inline void AddRecordOfEveryKind(batchObject &item, const QString &externalFile, const QString &externalStreams,
                                 std::shared_ptr<FilterObject> filter)
{
    auto external = std::make_shared<AudioObject>(*item.EncodeAudioStreamsObjects.at(0));
    external->ExternalFile = externalFile;
    external->ExternalaudioStreams = externalStreams;
    external->AudioItOffset = QStringLiteral("250");
    item.EncodeAudioStreamsObjects << external;

    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->Type = QStringLiteral("soft");
    subtitle->StreamCopy = 1;
    subtitle->StreamLangauge = QStringLiteral("eng");
    item.EncodeSubtitleObjects << subtitle;
    item.EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    auto metadata = std::make_shared<MetadataObject>();
    metadata->Title = QStringLiteral("A title");
    item.EncodeMetadataObjects << metadata;
    item.EncodeFilterObjects << std::move(filter);
}

// The text fields of one record (a name of RecordNames()), user option
// fields included.
inline QList<TextField> TextFieldsOf(const QString &record)
{
    QList<TextField> fields;
    const QByteArray name = record.toLatin1();
    if (record == u"batchObject")
        AddTextFields<batchObject>(fields, name, [](batchObject &item) -> batchObject & { return item; });
    else if (record == u"GeneralObject")
        AddTextFields<GeneralObject>(fields, name, FirstRecord(&batchObject::EncodeGeneralObject));
    else if (record == u"AdvancedObject")
        AddTextFields<AdvancedObject>(fields, name, FirstRecord(&batchObject::EncodeAdvancedObject));
    else if (record == u"VideoObject")
        AddTextFields<VideoObject>(fields, name, FirstRecord(&batchObject::EncodeVideoStreamsObjects));
    else if (record == u"AudioObject")
        AddTextFields<AudioObject>(fields, name, FirstRecord(&batchObject::EncodeAudioStreamsObjects));
    else if (record == u"SubtitleObject")
        AddTextFields<SubtitleObject>(fields, name, FirstRecord(&batchObject::EncodeSubtitleObjects));
    else if (record == u"ChaptersObject")
        AddTextFields<ChaptersObject>(fields, name, FirstRecord(&batchObject::EncodeChaptersObjects));
    else if (record == u"MetadataObject")
        AddTextFields<MetadataObject>(fields, name, FirstRecord(&batchObject::EncodeMetadataObjects));
    else if (record == u"FilterObject")
        AddTextFields<FilterObject>(fields, name, FirstRecord(&batchObject::EncodeFilterObjects));
    return fields;
}
