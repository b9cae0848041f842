/*
 * Copies an item's plain fields into variants and its option records into value lists, then writes
 * them back or compares them with the item's present state. Plain fields are matched by their
 * position in batchObject::Fields(), records by their position among the non-null pointers of
 * their list. The item is held weakly, so a snapshot does not keep it alive, and both Restore and
 * Differences first check that it still exists. A new record list on the item has to be added to
 * the constructor, Restore and Differences alike.
 */
#include "model/ItemSnapshot.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <type_traits>

namespace {

// Null pointers stay in the pointer list but get no value: [A, null, B] gives three pointers and
// two values.
template <class R>
ItemSnapshot::Records<R> Keep(const QList<std::shared_ptr<R>> &list)
{
    ItemSnapshot::Records<R> records;
    records.pointers = list;
    for (const auto &record : list)
        if (record)
            records.values.push_back(*record);
    return records;
}

// Writes into the existing record objects rather than replacing them, so whoever else holds one
// sees the old values again. Records added since the snapshot drop out of the list.
template <class R>
void PutBack(const ItemSnapshot::Records<R> &records, QList<std::shared_ptr<R>> &list)
{
    list = records.pointers;
    // Advances only on non-null pointers, matching how Keep stored the values; B in [A, null, B]
    // takes value 1.
    std::size_t next = 0;
    for (const auto &record : list)
        if (record)
            *record = records.values.at(next++);
}

// What a record holds beside its field table.
bool SameExtras(const AdvancedObject &a, const AdvancedObject &b)
{
    return a.chosenFields == b.chosenFields;
}
bool SameExtras(const FilterObject &a, const FilterObject &b)
{
    return a.WatermarkOverlayPicture == b.WatermarkOverlayPicture;
}
// Fallback for records whose field table covers everything. A record type that gains data outside
// its table needs an overload of its own above, or changes to that data go unreported.
template <class R>
bool SameExtras(const R &, const R &)
{
    return true;
}

template <class R>
void Compare(const char *listName, const ItemSnapshot::Records<R> &records, const QList<std::shared_ptr<R>> &now,
             QStringList &differences)
{
    const QString list = QLatin1String(listName);
    // Compares pointers, not contents. Once the lists differ, positions no longer pair up with the
    // saved values, so only the list's name is reported.
    if (now != records.pointers) {
        differences << list;
        return;
    }
    std::size_t next = 0;
    for (int i = 0; i < now.size(); ++i) {
        if (!now.at(i))
            continue;
        // Equal pointer lists have their nulls in the same places, which keeps this counter in
        // step; the reported index i still counts the nulls.
        const R &was = records.values.at(next++);
        const R &is = *now.at(i);
        for (const auto &f : R::Fields())
            std::visit(
                [&](auto member) {
                    if (!(was.*member == is.*member))
                        differences << QStringLiteral("%1[%2].%3").arg(list).arg(i).arg(QLatin1String(f.name));
                },
                f.member);
        // Such data has no field name, so the entry is just the record, such as
        // "EncodeFilterObjects[0]".
        if (!SameExtras(was, is))
            differences << QStringLiteral("%1[%2]").arg(list).arg(i);
    }
}

} // namespace

ItemSnapshot::ItemSnapshot(const std::shared_ptr<batchObject> &item)
    : m_item(item)
{
    // Leaves the weak pointer empty, so Restore returns false and Differences returns an empty
    // list.
    if (!item)
        return;
    for (const auto &f : batchObject::Fields())
        std::visit(
            [&](auto member) {
                using T = std::remove_cv_t<std::remove_reference_t<decltype((*item).*member)>>;
                // Names the variant alternative outright, so no conversion can pick another one
                // and std::get with the same type succeeds later. A field type absent from
                // FieldValue fails to compile here.
                m_fields.emplace_back(std::in_place_type<T>, (*item).*member);
            },
            f.member);
    m_advanced = Keep(item->EncodeAdvancedObject);
    m_audio = Keep(item->EncodeAudioStreamsObjects);
    m_filters = Keep(item->EncodeFilterObjects);
    m_general = Keep(item->EncodeGeneralObject);
    m_metadata = Keep(item->EncodeMetadataObjects);
    m_subtitles = Keep(item->EncodeSubtitleObjects);
    m_video = Keep(item->EncodeVideoStreamsObjects);
    m_chapters = Keep(item->EncodeChaptersObjects);
}

// Defined here because the header only forward-declares the record types, and destroying or moving
// the value vectors needs them complete.
ItemSnapshot::~ItemSnapshot() = default;
ItemSnapshot::ItemSnapshot(ItemSnapshot &&) noexcept = default;
ItemSnapshot &ItemSnapshot::operator=(ItemSnapshot &&) noexcept = default;

// Leaves the snapshot itself unchanged, so it can be applied more than once.
bool ItemSnapshot::Restore() const
{
    const std::shared_ptr<batchObject> item = m_item.lock();
    if (!item)
        return false;
    const auto fields = batchObject::Fields();
    for (std::size_t i = 0; i < fields.size() && i < m_fields.size(); ++i)
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype((*item).*member)>;
                (*item).*member = std::get<T>(m_fields[i]);
            },
            fields[i].member);
    PutBack(m_advanced, item->EncodeAdvancedObject);
    PutBack(m_audio, item->EncodeAudioStreamsObjects);
    PutBack(m_filters, item->EncodeFilterObjects);
    PutBack(m_general, item->EncodeGeneralObject);
    PutBack(m_metadata, item->EncodeMetadataObjects);
    PutBack(m_subtitles, item->EncodeSubtitleObjects);
    PutBack(m_video, item->EncodeVideoStreamsObjects);
    PutBack(m_chapters, item->EncodeChaptersObjects);
    return true;
}

// Plain fields come first, then the record lists. An empty result alone does not tell an unchanged
// item from one that is gone; Item() does.
QStringList ItemSnapshot::Differences() const
{
    QStringList differences;
    const std::shared_ptr<batchObject> item = m_item.lock();
    if (!item)
        return differences;
    const auto fields = batchObject::Fields();
    for (std::size_t i = 0; i < fields.size() && i < m_fields.size(); ++i)
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype((*item).*member)>;
                if (!(std::get<T>(m_fields[i]) == (*item).*member))
                    differences << QLatin1String(fields[i].name);
            },
            fields[i].member);
    Compare("EncodeAdvancedObject", m_advanced, item->EncodeAdvancedObject, differences);
    Compare("EncodeAudioStreamsObjects", m_audio, item->EncodeAudioStreamsObjects, differences);
    Compare("EncodeFilterObjects", m_filters, item->EncodeFilterObjects, differences);
    Compare("EncodeGeneralObject", m_general, item->EncodeGeneralObject, differences);
    Compare("EncodeMetadataObjects", m_metadata, item->EncodeMetadataObjects, differences);
    Compare("EncodeSubtitleObjects", m_subtitles, item->EncodeSubtitleObjects, differences);
    Compare("EncodeVideoStreamsObjects", m_video, item->EncodeVideoStreamsObjects, differences);
    Compare("EncodeChaptersObjects", m_chapters, item->EncodeChaptersObjects, differences);
    return differences;
}
