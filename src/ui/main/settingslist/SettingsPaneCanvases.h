#pragma once
// The two pages of the settings pane that are pictures rather than the list:
// the empty state shown while no batch item is selected, and the busy
// animation shown while the selected item is queued or converting. Both draw
// a separator line along their left edge; in the dark appearance they are
// drawn partly transparent (the empty state at 30 %, the animation at 70 %).

#include <QImage>
#include <QSize>

class QPainter;

// The empty state's picture (240 x 110): the asset "EditBatchx1" when the
// program carries it, else a drawn stand-in of the same size.
QImage SettingsEmptyStatePicture();

// The empty state for a canvas of the given size: the picture scaled to
// 330 x 152 at (56, H/2 - 146), "Select Batch File to Edit" centred on the
// baseline H/2 + 14, the separator.
void PaintSettingsEmptyState(QPainter &g, QSize canvas, bool dark);

// One frame of the busy animation at (40, H/3), then the separator.
void PaintSettingsBusyAnimation(QPainter &g, QSize canvas, const QImage &frame, bool dark);
