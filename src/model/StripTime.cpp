/*
 * Cuts the duration to whole seconds before taking the marker's share of it.
 */
#include "model/StripTime.h"

#include "model/TextRules.h"
#include "model/TimeText.h"

#include <algorithm>

double StripMarkerSeconds(const QString &playTime, double position)
{
    const int seconds = CutToInt(TimeTextToSeconds(playTime));
    return std::max(0.0, seconds * (position / kStripDrawnWidth));
}
