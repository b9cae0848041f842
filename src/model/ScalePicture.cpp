/*
 * Scales a picture by the smaller of the two side ratios, so neither side exceeds the box: 400x200
 * in 100x100 takes 0.25 and becomes 100x50.
 */
#include "model/ScalePicture.h"

#include "model/TextRules.h"

#include <algorithm>

QImage ScalePicture(const QImage &picture, int maxWidth, int maxHeight)
{
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1 || maxWidth < 1
        || maxHeight < 1)
        return {};
    const double k = std::min(double(maxHeight) / picture.height(), double(maxWidth) / picture.width());
    // A very flat picture keeps at least one pixel: 1000x1 in 100x100 would otherwise get height
    // 0.
    const int width = std::max(1, CutToInt(picture.width() * k));
    const int height = std::max(1, CutToInt(picture.height() * k));
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
