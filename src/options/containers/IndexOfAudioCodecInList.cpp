/*
 * Finds the row of a stream's codec in a list of names, checking the list before the item and the
 * stream.
 */
#include "options/containers/IndexOfAudioCodecInList.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/batchObject.h"

#include <algorithm>

int IndexOfAudioCodecInList(const QStringList &codecNames, int itemIndex, int audioIndex, int defaultIndex)
{
    if (codecNames.isEmpty())
        return -1;
    // The empty check must come first, since size 0 would give std::clamp an upper bound of -1,
    // below its lower bound.
    const int fallback = std::clamp(defaultIndex, 0, int(codecNames.size()) - 1);
    const std::shared_ptr<batchObject> item = BatchItemAt(itemIndex);
    if (!item || audioIndex < 0 || audioIndex >= item->EncodeAudioStreamsObjects.size())
        return fallback;
    const QString &codec = item->EncodeAudioStreamsObjects[audioIndex]->codec;
    for (int i = 0; i < codecNames.size(); ++i)
        if (SameText(codecNames[i], codec))
            return i;
    return fallback;
}
