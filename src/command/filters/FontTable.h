#pragma once
// The fonts that text burned into a picture can be drawn in. A family that
// is installed (fontconfig lists it) is drawn as named; any other name of
// the editors maps to a fontconfig family (a pattern, possibly with a style)
// of the metric-compatible Liberation fonts and DejaVu, which the program's
// dependencies install.
#include <QString>
#include <QStringList>

// A name that goes to fontconfig as it stands, as an installed family's
// name does: letters, digits and single blanks between them, beginning with
// a letter. No character of it means anything to a filter's option, a
// fontconfig pattern or a subtitle style.
bool IsFontFamilyName(const QString &name);

// The families fontconfig lists ("fc-list : family"), asked once per run of
// the program; empty when fc-list is not there or lists none.
QStringList InstalledFontFamilies();

// The fontconfig family of a name, compared whole and without regard to
// letter case: an installed family as the list spells it ("dejavu sans"
// gives "DejaVu Sans"), when its name holds nothing a filter option or a
// subtitle style would read (only letters, digits, blanks and "_", ".",
// "&", "+", "(", ")"); otherwise the family of the name's row ("Arial" gives
// "Liberation Sans", "Times New Roman Italic" "Liberation Serif:style=Italic");
// a name of neither, the empty one included, gives the family of "Arial".
QString FontFamilyOf(const QString &fontName, const QStringList &installed = InstalledFontFamilies());

// The value of drawtext's "font" option for a display name: the family
// escaped for the filter's option level between single quotes. Its blanks
// must stand inside a double-quoted group of the command line.
QString DrawTextFontValue(const QString &fontName);
