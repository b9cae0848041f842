#pragma once
// The moment a tool window's time strip chooses: the marker's position over
// the strip's drawn width of 700 pixels, as a share of the item's duration
// in whole seconds. The frame a window shows and the preview it starts take
// their time from here, so that both show the same moment.

#include <QString>

inline constexpr double kStripDrawnWidth = 700.0;

// Seconds into the source for a marker at position (pixels from the strip's
// left edge) on an item of the given duration text: 350 on "00:01:40.5" is
// 50 (the duration counts 100 whole seconds). Never below 0.
double StripMarkerSeconds(const QString &playTime, double position);
