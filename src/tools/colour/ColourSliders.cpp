/*
 * Describes the adjustment sliders in one constant table and moves their values to and from a
 * filter record. Each row points at the record field it edits through a member pointer, so reading
 * and storing need no code per slider. Callers walk the rows or look one up by id, then pass the
 * row on with the record.
 */
#include "tools/colour/ColourSliders.h"

#include "model/FilterObject.h"
#include "model/TextRules.h"

#include <algorithm>

namespace {

using C = ColourControl;
using K = ColourSliderKind;
using F = FilterObject;

// In the order the window creates them (top to bottom, rotation last).
const ColourSliderRow kRows[] = {
    {C::ImageBrightness, "Exposure", 22, 205, 23, K::Centre, 0, 200, 100, 1, &F::ImageFXBrightness},
    {C::ImageContrast, "Contrast", 50, 205, 24, K::Centre, 0, 200, 100, 1, nullptr, &F::ImageFXContrast},
    {C::ImageSaturation, "Saturation", 80, 205, 24, K::Centre, 0, 200, 100, 1, &F::ImageFXSaturation},
    {C::ImageGamma, "Gamma", 110, 205, 24, K::Centre, 0, 200, 100, 1, &F::ImageFXGamma},
    {C::ImageVibrance, "Vibrance", 140, 205, 24, K::Centre, 0, 400, 200, 100, &F::ImageFXVibrance},
    {C::ImageShadows, "Shadows", 169, 205, 24, K::Centre, 0, 200, 100, 1, &F::ImageFXShadows},
    {C::ImageBlack, "Black Balance", 198, 205, 24, K::Centre, 0, 200, 100, 1, &F::ImageFXBlack},
    {C::ImageWhite, "White Balance", 227, 204, 24, K::Centre, 0, 200, 100, 1, &F::ImageFXWhite},
    {C::ImageTemperature, "Temperature", 256, 204, 24, K::Temperature, 1000, 13000, 6500, 1,
        &F::ImageFXTemperatur},
    {C::ImageColorLevelR, "Color Balance Red", 285, 204, 25, K::Centre, 0, 200, 100, 100,
        &F::ImageFXColorLevelR},
    {C::ImageColorLevelG, "Color Balance Green", 315, 204, 24, K::Centre, 0, 200, 100, 100,
        &F::ImageFXColorLevelG},
    {C::ImageColorLevelB, "Color Balance Blue", 344, 204, 24, K::Centre, 0, 200, 100, 100,
        &F::ImageFXColorLevelB},
    {C::ImageVignette, "Vignette", 373, 204, 24, K::Centre, 0, 200, 100, 1, &F::ImageFXVignette},
    {C::ImageUnsharp, "Blur/Sharpen", 420, 204, 24, K::Centre, 0, 300, 150, 100, &F::ImageFXUnsharp},
    {C::ImageNoise, "Noise", 448, 204, 24, K::Plain, 0, 100, 0, 1, &F::ImageFXNoise},
    {C::ImageRotate, "Rotate", 476, 204, 24, K::Centre, 0, 200, 100, 1, &F::ImageFXRotate},
};

} // namespace

// The span and the pointers from ColourSliderRowOf refer to a static table, so they stay valid
// while the program runs.
std::span<const ColourSliderRow> ColourSliderRows()
{
    return kRows;
}

const ColourSliderRow *ColourSliderRowOf(ColourControl id)
{
    for (const ColourSliderRow &row : kRows)
        if (row.id == id)
            return &row;
    // Ids of controls that are not sliders, such as Label2, end here; the caller has to expect
    // null.
    return nullptr;
}

qint64 ColourSliderValue(const FilterObject &filter, const ColourSliderRow &row)
{
    // A row sets one of its two member pointers and leaves the other null; Contrast is the row
    // with realField. A new row with neither would read through a null member pointer.
    const qint64 value = row.realField ? CutToInt64(filter.*row.realField) : qint64(filter.*row.field);
    // The record itself is not corrected: a stored temperature of 0 is returned as 1000 but stays
    // 0 until a store.
    return std::clamp<qint64>(value, row.minimum, row.maximum);
}

// Stores the value as given, without the range limit that ColourSliderValue applies on reading.
void StoreColourSlider(FilterObject &filter, const ColourSliderRow &row, qint64 value)
{
    if (row.realField)
        filter.*row.realField = double(value);
    else
        filter.*row.field = int(value);
}
