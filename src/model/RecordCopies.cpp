/*
 * Makes the copies of option records. Most go through CopyByTable, which creates a default record
 * and has CopyFields fill it from the given one. Filters use their own CopyFilter, and the
 * advanced record needs further steps after the table copy.
 */
#include "model/RecordCopies.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

namespace {

template <class R>
std::shared_ptr<R> CopyByTable(const R &from)
{
    auto copy = std::make_shared<R>();
    CopyFields(from, *copy);
    return copy;
}

} // namespace

std::shared_ptr<AdvancedObject> CopyAdvancedObject(const AdvancedObject &from)
{
    auto copy = CopyByTable(from);
    // These two are assigned by hand, in addition to the fields CopyFields carries over.
    copy->EncodeOption_UnlVector = from.EncodeOption_UnlVector;
    copy->chosenFields = from.chosenFields;
    // The reset has to follow the table copy, which would otherwise put the source record's colour
    // values back.
    if (from.EncodeOption_ColorUseSource) {
        copy->EncodeOption_ColorPrimaries = 0;
        copy->EncodeOption_ColorTransfert = 0;
        copy->EncodeOption_ColorSpace = 0;
        copy->EncodeOption_ColorRange = 0;
        copy->EncodeOption_chromasamplelocation = 0;
    }
    return copy;
}

std::shared_ptr<AudioObject> CopyAudioObject(const AudioObject &from)
{
    return CopyByTable(from);
}

std::shared_ptr<FilterObject> CopyFilterObject(const FilterObject &from)
{
    return CopyFilter(from);
}

std::shared_ptr<GeneralObject> CopyGeneralObject(const GeneralObject &from)
{
    return CopyByTable(from);
}

std::shared_ptr<MetadataObject> CopyMetadataObject(const MetadataObject &from)
{
    return CopyByTable(from);
}

std::shared_ptr<SubtitleObject> CopySubtitleObject(const SubtitleObject &from)
{
    return CopyByTable(from);
}

std::shared_ptr<VideoObject> CopyVideoObject(const VideoObject &from)
{
    return CopyByTable(from);
}
