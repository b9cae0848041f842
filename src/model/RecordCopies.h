#pragma once
// One copy routine per option record: a new record holding the settings of
// the given one, field by field from the record's field table. Texts and
// numbers are independent in the two records; file references (paths) and
// the watermark picture are the same values (implicitly shared). Chapter
// records have no copy.
//
// CopyAdvancedObject carries EncodeOption_UnlVector and the marks of the
// fields set by hand (chosenFields) as well, and the five colour values only
// while EncodeOption_ColorUseSource is off (with it on the values come from
// each item's own source).

#include <QList>

#include <memory>

class AdvancedObject;
class AudioObject;
class FilterObject;
class GeneralObject;
class MetadataObject;
class SubtitleObject;
class VideoObject;

std::shared_ptr<AdvancedObject> CopyAdvancedObject(const AdvancedObject &from);
std::shared_ptr<AudioObject> CopyAudioObject(const AudioObject &from);
std::shared_ptr<FilterObject> CopyFilterObject(const FilterObject &from);
std::shared_ptr<GeneralObject> CopyGeneralObject(const GeneralObject &from);
std::shared_ptr<MetadataObject> CopyMetadataObject(const MetadataObject &from);
std::shared_ptr<SubtitleObject> CopySubtitleObject(const SubtitleObject &from);
std::shared_ptr<VideoObject> CopyVideoObject(const VideoObject &from);

// The copy routine of a record type, for code that copies lists of records.
inline std::shared_ptr<AdvancedObject> CopyRecordOf(const AdvancedObject &from) { return CopyAdvancedObject(from); }
inline std::shared_ptr<AudioObject> CopyRecordOf(const AudioObject &from) { return CopyAudioObject(from); }
inline std::shared_ptr<FilterObject> CopyRecordOf(const FilterObject &from) { return CopyFilterObject(from); }
inline std::shared_ptr<GeneralObject> CopyRecordOf(const GeneralObject &from) { return CopyGeneralObject(from); }
inline std::shared_ptr<MetadataObject> CopyRecordOf(const MetadataObject &from) { return CopyMetadataObject(from); }
inline std::shared_ptr<SubtitleObject> CopyRecordOf(const SubtitleObject &from) { return CopySubtitleObject(from); }
inline std::shared_ptr<VideoObject> CopyRecordOf(const VideoObject &from) { return CopyVideoObject(from); }

// Copies of every record of a list, in order; empty places are left out.
template <class R>
QList<std::shared_ptr<R>> CopyRecordList(const QList<std::shared_ptr<R>> &from)
{
    QList<std::shared_ptr<R>> copies;
    copies.reserve(from.size());
    for (const auto &record : from)
        if (record)
            copies << CopyRecordOf(*record);
    return copies;
}
