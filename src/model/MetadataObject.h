#pragma once
// The metadata tags a batch item writes, and whether the source's metadata is
// copied or discarded. An item holds none or one.

#include "model/FieldTable.h"

// Columns: type, name, default, flags, preset key. Presets keep every field
// under "Metadata" + the field's name, without an index.
#define QV_FIELDS_MetadataObject(F)                                          \
    F(QString, Album, QString(), QV_NONE, "MetadataAlbum")                   \
    F(QString, Author, QString(), QV_NONE, "MetadataAuthor")                 \
    F(QString, Comment, QString(), QV_NONE, "MetadataComment")               \
    F(QString, Composer, QString(), QV_NONE, "MetadataComposer")             \
    F(bool, Copy, false, QV_NONE, "MetadataCopy")                            \
    F(QString, Copyright, QString(), QV_NONE, "MetadataCopyright")           \
    F(QString, Date, QString(), QV_NONE, "MetadataDate")                     \
    F(QString, Description, QString(), QV_NONE, "MetadataDescription")       \
    F(QString, EpisodeID, QString(), QV_NONE, "MetadataEpisodeID")           \
    F(QString, Genre, QString(), QV_NONE, "MetadataGenre")                   \
    F(QString, Language, QString(), QV_NONE, "MetadataLanguage")             \
    F(bool, Remove, false, QV_NONE, "MetadataRemove")                        \
    F(QString, ServiceName, QString(), QV_NONE, "MetadataServiceName")       \
    F(QString, ServiceProvider, QString(), QV_NONE, "MetadataServiceProvider") \
    F(QString, Show, QString(), QV_NONE, "MetadataShow")                     \
    F(QString, Title, QString(), QV_NONE, "MetadataTitle")                   \
    F(QString, Tracknumber, QString(), QV_NONE, "MetadataTracknumber")

// Tags written (when not empty): Album album, Comment comment, Composer
// composer, Copyright copyright, Date date, Description description, EpisodeID
// episode_id, Genre genre, Language language, ServiceName service_name,
// ServiceProvider service_provider, Show show, Title title, Tracknumber track.
// Author is kept but writes no tag.
struct MetadataObject {
    QV_FIELDS_MetadataObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(MetadataObject)
};
