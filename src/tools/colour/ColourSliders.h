#pragma once
// The sixteen adjustment sliders of the colour adjustments window as one
// table: where each stands, its kind, range and neutral value, the divisor
// of its painted number, its caption and the record field it edits (which
// holds the slider's position; the chain applies scale and sign).

#include "tools/colour/ColourControl.h"

#include <QtGlobal>

#include <span>

struct FilterObject;

enum class ColourSliderKind {
    Centre, // the centre-zero slider, its number counted from the middle
    Plain, // the plain slider, its number the value
    Temperature, // the plain slider showing the kelvin ffmpeg is given
};

struct ColourSliderRow
{
    ColourControl id;
    const char *caption;
    int top, width, height;
    ColourSliderKind kind;
    int minimum, maximum, neutral;
    // The painted number's divisor, set when the slider opens.
    int divisor;
    // The field; ImageFXContrast alone is a real (realField).
    int FilterObject::*field = nullptr;
    double FilterObject::*realField = nullptr;
};

std::span<const ColourSliderRow> ColourSliderRows();
const ColourSliderRow *ColourSliderRowOf(ColourControl id);

// The slider's position the record holds (a real cut toward zero, kept in
// the slider's range), and the store of a position.
qint64 ColourSliderValue(const FilterObject &filter, const ColourSliderRow &row);
void StoreColourSlider(FilterObject &filter, const ColourSliderRow &row, qint64 value);
