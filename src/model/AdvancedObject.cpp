#include "model/AdvancedObject.h"

const char *TimecodeStartFor(const AdvancedObject &record)
{
    return record.EncodeOption_TimecodeType == 0 ? "09:57:00:00" : "09:57:00;00";
}

const AdvancedObject &NewAdvancedObject()
{
    static const AdvancedObject fresh;
    return fresh;
}

AdvancedObject X264ShownValues(const AdvancedObject &record)
{
    struct Shown {
        qint64 AdvancedObject::*field;
        qint64 value;
    };
    static constexpr Shown kX264Own[] = {
        {&AdvancedObject::EncodeOption_264AQStrength, X264AQStrengthDefault},
        {&AdvancedObject::EncodeOption_264DeadzoneInter, X264DeadzoneInterDefault},
        {&AdvancedObject::EncodeOption_264DeadzoneIntra, X264DeadzoneIntraDefault},
        {&AdvancedObject::EncodeOption_264DeblockAlpha, DeblockZeroRow},
        {&AdvancedObject::EncodeOption_264DeblockBeta, DeblockZeroRow},
    };
    AdvancedObject shown = record;
    // Tests the original record, not the copy being filled. An AQ strength of 0 becomes 100 when
    // unmarked, but stays 0 when the user chose it.
    for (const Shown &s : kX264Own)
        if (IsUntouched(record, s.field))
            shown.*s.field = s.value;
    if (IsUntouched(record, &AdvancedObject::EncodeOption_264FastFirstPass))
        shown.EncodeOption_264FastFirstPass = true;
    return shown;
}

QV_DEFINE_FIELD_TABLE(AdvancedObject)
