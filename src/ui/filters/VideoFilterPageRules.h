#pragma once
// Rules of single controls of the video filters window's pages, kept apart
// from the widgets so that they are tested on their own.

#include <QString>

#include <optional>

struct SizeTexts
{
    QString width;
    QString height;
};

// The width and height texts a row of the scale page's preset popup puts
// into its fields: row 0 ("Original") the parts of the item's "WxH" around
// its first "x", a size row ("1280x720 (HD720)") its own two numbers, row 1
// ("Manual") and a text without a size nothing.
std::optional<SizeTexts> ScalePresetSize(int row, const QString &rowText, const QString &videoResolution);

// The height the scale page's "Keep Aspect Ratio" box writes: ffmpeg then
// follows the width and rounds the height to an even number, which every
// encoder of subsampled pictures needs (a bare -1 may give an odd height).
inline constexpr int KeepAspectHeight = -2;

// The start timecode a row of the timecode page's rate popup writes into the
// start field, a drop-frame rate with a semicolon before the frames; nothing
// when the field holds a start the user typed (anything but empty or one of
// these defaults) or the row is none of the five.
std::optional<QString> TimecodeStartFor(int row, const QString &shownStart);
