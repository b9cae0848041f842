#pragma once
// The moment of the crop window's frame and rendered crop: the time strip's
// marker as seconds into the source (StripMarkerSeconds, the same moment a
// preview started from the window begins at), kept a little before the end
// of the source so that a frame is found there.

class batchObject;

double CropFrameSeconds(const batchObject &item, double stripPosition);
