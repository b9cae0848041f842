#pragma once
// A copy of a batch item's settings, taken before a tool prepares the item
// for a job of its own (the merge gives it a container preset, the DVD tool
// the VOB container, its preset, a target size and a border filter), and put
// back when the tool is left without a job. It keeps every plain field of the
// item and every option record by identity and by value: after Restore the
// item holds the same record objects as before, each with the values it had.
// User-interface thread only.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

class batchObject;
struct AdvancedObject;
struct AudioObject;
struct ChaptersObject;
struct FilterObject;
struct GeneralObject;
struct MetadataObject;
struct SubtitleObject;
struct VideoObject;

class ItemSnapshot
{
public:
    ItemSnapshot() = default;
    explicit ItemSnapshot(const std::shared_ptr<batchObject> &item);
    ~ItemSnapshot();
    ItemSnapshot(const ItemSnapshot &) = delete;
    ItemSnapshot &operator=(const ItemSnapshot &) = delete;
    ItemSnapshot(ItemSnapshot &&) noexcept;
    ItemSnapshot &operator=(ItemSnapshot &&) noexcept;

    // The item it was taken of (null when none, or when it has gone).
    std::shared_ptr<batchObject> Item() const { return m_item.lock(); }
    // Puts the fields and records back; false when the item has gone.
    bool Restore() const;
    // Where the item differs from the snapshot now, one name each: a plain
    // field ("EncodeContainer"), a record list that holds other records
    // ("EncodeFilterObjects"), a field of a record ("EncodeAudioStreamsObjects[0].codec").
    // Empty when the item is as it was (or has gone).
    QStringList Differences() const;

    using FieldValue =
        std::variant<int, qint64, double, bool, QString, QStringList, QList<int>, QList<double>, QColor>;

    template <class R>
    struct Records {
        QList<std::shared_ptr<R>> pointers;
        std::vector<R> values; // one per non-null pointer, in order
    };

private:
    std::weak_ptr<batchObject> m_item;
    std::vector<FieldValue> m_fields; // in the order of batchObject::Fields()
    Records<AdvancedObject> m_advanced;
    Records<AudioObject> m_audio;
    Records<FilterObject> m_filters;
    Records<GeneralObject> m_general;
    Records<MetadataObject> m_metadata;
    Records<SubtitleObject> m_subtitles;
    Records<VideoObject> m_video;
    Records<ChaptersObject> m_chapters;
};
