/*
 * Turns a strip position into seconds of the source, held back from the end by LastFrameMargin
 * when the duration is known.
 */
#include "engine/CropFrameGrab.h"

#include "engine/TrimFrames.h"
#include "model/StripTime.h"
#include "model/TimeText.h"
#include "model/batchObject.h"

#include <algorithm>

double CropFrameSeconds(const batchObject &item, double stripPosition)
{
    const double seconds = StripMarkerSeconds(item.PlayTime, stripPosition);
    const double duration = TimeTextToSeconds(item.PlayTime);
    // A duration of 0 leaves the time as it is; a source shorter than the margin gives 0.
    if (duration > 0 && seconds > duration - LastFrameMargin)
        return std::max(0.0, duration - LastFrameMargin);
    return seconds;
}
