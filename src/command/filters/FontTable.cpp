#include "command/filters/FontTable.h"

#include "model/TextRules.h"

namespace {

struct FontRow {
    const char *displayName;
    const char *family;
};

// Compared top to bottom; the first row is also the family of any other name.
constexpr FontRow kFonts[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "DejaVu Sans:width=condensed"},
    {"Bell MT", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman Italic", "Liberation Serif:style=Italic"},
    {"Verdana", "DejaVu Sans"},
    {"Verdana Italic", "DejaVu Sans:style=Oblique"},
    {"Calibri", "Liberation Sans"},
    {"Calibri Light", "DejaVu Sans:style=ExtraLight"},
    {"Rockwell", "DejaVu Serif"},
    {"Segoeui UI", "DejaVu Sans"},
    {"Segoeui UI Light", "DejaVu Sans:style=ExtraLight"},
    {"Tahoma", "DejaVu Sans"},
    {"Trebuchet MS", "DejaVu Sans"},
    {"Bodoni MS", "DejaVu Serif"},
    {"Showcard Gothic", "DejaVu Sans:style=Bold"},
};

} // namespace

bool IsFontFamilyName(const QString &name)
{
    if (name.isEmpty() || !name.front().isLetter() || name.back().isSpace())
        return false;
    QChar previous;
    for (const QChar c : name) {
        if (c == u' ' ? previous == u' ' : !c.isLetterOrNumber())
            return false;
        previous = c;
    }
    return true;
}

QString FontFamilyOf(const QString &fontName)
{
    for (const FontRow &row : kFonts) {
        if (SameText(fontName, QLatin1String(row.displayName)))
            return QLatin1String(row.family);
    }
    return IsFontFamilyName(fontName) ? fontName : QLatin1String(kFonts[0].family);
}

QString DrawTextFontValue(const QString &fontName)
{
    // The pattern's own ":" must not end the option.
    QString family = FontFamilyOf(fontName);
    family.replace(u':', QStringLiteral("\\:"));
    return u'\'' + family + u'\'';
}
