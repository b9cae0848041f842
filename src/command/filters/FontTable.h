#pragma once
// The fonts that text burned into a picture can be drawn in: the display
// names of the editors, each with the fontconfig family (a fontconfig
// pattern, possibly with a style) that ffmpeg's drawtext finds through its
// "font" option. The families are the metric-compatible Liberation fonts and
// DejaVu, which the program's dependencies install.
#include <QString>

// A name that goes to fontconfig as it stands, as an installed family's
// name does: letters, digits and single blanks between them, beginning with
// a letter. No character of it means anything to a filter's option, a
// fontconfig pattern or a subtitle style.
bool IsFontFamilyName(const QString &name);

// The fontconfig pattern of a display name, compared whole and without
// regard to letter case ("Arial" gives "Liberation Sans", "Times New Roman
// Italic" "Liberation Serif:style=Italic"). Any other family name
// (IsFontFamilyName: an installed family the editor offers) is its own
// pattern; every other name, the empty one included, gives the family of
// "Arial".
QString FontFamilyOf(const QString &fontName);

// The value of drawtext's "font" option for a display name: the family
// escaped for the filter's option level between single quotes. Its blanks
// must stand inside a double-quoted group of the command line.
QString DrawTextFontValue(const QString &fontName);
