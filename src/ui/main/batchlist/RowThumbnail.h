#pragma once
// The thumbnail a batch row shows: the item's thumbnail controller in core
// (MainEngineThumbnail), given the shape of the picture the row paints.
// User-interface thread only.

#include <QImage>

#include <memory>

class batchObject;

// The picture an item keeps: the grab scaled once, smoothly, to the size
// its row paints it (the row geometry's thumbnail size) at the device-pixel
// ratio dpr, two bytes a pixel (16-bit colour, dithered). A null grab gives
// a null picture.
QImage RowThumbnail(const QImage &grab, qreal dpr);

// Starts the item's thumbnail for its row, at the screen's pixel ratio.
// Does nothing when the item has a thumbnail controller already.
void MakeRowThumbnail(const std::shared_ptr<batchObject> &item);
