#pragma once
// The four crop margins of a "Cropping" record (pixels removed at each edge
// of the source frame) and the rules every editor of them follows: what a
// typed margin may be, and when four margins leave a frame to crop.
//
// The crop window and the filters window's crop page store their margin
// fields through CropMarginFromText alone; the conversion's start refuses a
// record that CropMarginsProblem finds fault with.

#include <QSize>
#include <QString>

#include <optional>

struct CropMargins
{
    int left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const CropMargins &, const CropMargins &) = default;
};

// The smallest width and height a crop may keep of the frame, in source
// pixels.
inline constexpr int kCropMinimumKept = 2;

enum class CropMarginCheck {
    Valid, // the value is stored
    NotANumber, // empty, no leading number, or a negative number
    TooLarge, // with the opposite margin it leaves less than the minimum of the frame
};

struct CropMarginValue
{
    CropMarginCheck check = CropMarginCheck::NotANumber;
    int value = 0; // the number to store, fraction dropped; 0 unless Valid
    bool Valid() const { return check == CropMarginCheck::Valid; }
};

// A margin field's text: a number of pixels from 0 up, a fraction dropped
// ("131.5" stores 131). frameSide is the frame's width (left and right) or
// height (top and bottom); with the opposite margin the value must leave
// kCropMinimumKept of it. A frameSide of 0 (size unknown) checks the number
// alone.
CropMarginValue CropMarginFromText(const QString &text, int frameSide = 0, int oppositeMargin = 0);

// Why four margins make no crop of a frame of this size: a negative margin,
// or nothing (less than the minimum) left across or down. Empty when they
// are sound, or when the frame size is unknown (only the signs are checked
// then).
QString CropMarginsProblem(const CropMargins &margins, QSize frame);
