#pragma once
// The contact sheet's settings, checked before anything divides by them or
// loops over them: a canvas is "<width>x<height>" with each side 16 to 8192
// ("3830x2160", the list's old 4K row, is read as "3840x2160"), a thumbnail
// width a whole number of 16 to 8192, a height empty (automatic) or the same.
// Loaded values that fail are put back to their defaults.

#include <QSize>
#include <QString>

#include <optional>

struct Preferences;

constexpr int SheetSideMinimum = 16;
constexpr int SheetSideMaximum = 8192;

// The canvas size of a size text; none when it is not a usable size.
std::optional<QSize> SheetCanvasSize(const QString &text);
// The canvas text as stored: "3830x2160" becomes "3840x2160"; others as given.
QString SheetCanvasText(const QString &text);
bool ValidSheetThumbnailWidth(const QString &text);
bool ValidSheetThumbnailHeight(const QString &text);
// Puts every sheet setting of the record within its bounds.
void ClampSheetPreferences(Preferences &prefs);

