#include "model/AdvancedObject.h"

const char *TimecodeStartFor(const AdvancedObject &record)
{
    return record.EncodeOption_TimecodeType == 0 ? "09:57:00:00" : "09:57:00;00";
}

QV_DEFINE_FIELD_TABLE(AdvancedObject)
