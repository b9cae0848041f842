#pragma once
// The size of the picture a conversion writes, as its settings give it
// before ffmpeg runs: what a "Cropping" record keeps of the frame and the
// size of its picture, and the first output video stream's size. The crop
// window's size label and the batch row show these, so that they say what
// the file gets. Pure functions over the records.

#include "command/filters/CropPassPlan.h" // CropPassOutcome

#include <QSize>

#include <optional>

class batchObject;
struct FilterObject;

// What the record's crop keeps of the item's frame (in the pixels its
// margins count: square ones when it makes the pixels square) and the size
// of the cropped picture, as ffmpeg crops it (sizes and places on the
// source's chroma grid). Manual margins as stored; the fixed shapes as the
// centred area of that shape; the automatic modes as the conversion crops
// the rectangle the item's detection found (nullopt while the item's crop
// is not known: the detection has not run since the crop settings
// changed). nullopt also when the frame size is unknown or the margins make
// no crop (the conversion refuses them).
std::optional<CropPassOutcome> CropOutcomeOf(const batchObject &item, const FilterObject &record);

// The first output video stream's picture size: the size chosen in the
// video settings, the picture fitted into it; else what the item's crop
// leaves of the source (scaled back to the chosen or the source's size when
// the record rescales after cropping); else the source's size. nullopt when
// it is not known (no video stream, an unknown source size, a crop not yet
// known, more than one crop). Other filters that change the size are not
// counted.
std::optional<QSize> OutputPictureSize(const batchObject &item);
