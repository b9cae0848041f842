/*
 * Answers which argument groups to drop, always through ExcludedGroups: a stored choice of 3 drops
 * both groups once either option text is filled, and neither while both are empty.
 */
#include "command/UserOptionsExclusion.h"

#include "model/GeneralObject.h"

bool HasUserOptions(const GeneralObject &general)
{
    return !general.EncodeOption_CustomEncodeoptions.isEmpty() || !general.EncodeOption_Customdecodeoptions.isEmpty();
}

int ExcludedGroups(const GeneralObject &general)
{
    return HasUserOptions(general) ? general.EncodeOption_ExcludeOptions : 0;
}

bool ExcludesVideoOptions(const GeneralObject &general)
{
    const int exclude = ExcludedGroups(general);
    return exclude == 1 || exclude == 3;
}

bool ExcludesAudioOptions(const GeneralObject &general)
{
    const int exclude = ExcludedGroups(general);
    return exclude == 2 || exclude == 3;
}
