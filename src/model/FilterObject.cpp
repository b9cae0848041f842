/*
 * Defines the filter field table and copies records through it.
 */
#include "model/FilterObject.h"

QV_DEFINE_FIELD_TABLE(FilterObject)

std::shared_ptr<FilterObject> CopyFilter(const FilterObject &from)
{
    auto copy = std::make_shared<FilterObject>();
    CopyFields(from, *copy);
    // The table lacks this picture, so CopyFields misses it.
    copy->WatermarkOverlayPicture = from.WatermarkOverlayPicture;
    return copy;
}
