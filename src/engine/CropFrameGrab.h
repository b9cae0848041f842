#pragma once
// The crop window's frame, as a request to the frame renderer built from the
// item alone: one frame of the source at full size, at the moment the
// window's time strip chooses (StripMarkerSeconds, the same moment a preview
// started from the window begins at), without audio, as a PNG file in the
// renderer's own folder.

#include "engine/FrameRenderer.h"

#include <QString>
#include <QStringList>

class batchObject;

// The seek text of the strip's marker at position: plain decimal seconds
// ("50" for 350 on 100 s), kept a little before the end of the source so
// that a frame is found there.
QString CropFrameSeekText(const batchObject &item, double stripPosition);
QStringList CropFrameArguments(const batchObject &item, double stripPosition);
FrameRequest CropFrameRequest(const batchObject &item, double stripPosition);
