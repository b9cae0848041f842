#pragma once

#include <QImage>

// A new picture: picture scaled by one factor to fit inside maxWidth x
// maxHeight (small pictures are enlarged); the source is unchanged. A null or
// empty picture, or a box without area, gives a null picture.
QImage ScalePicture(const QImage &picture, int maxWidth, int maxHeight);
