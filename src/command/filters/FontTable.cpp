/*
 * Finds a drawable fontconfig family for a font name and writes it as a drawtext option value. The
 * installed families are asked for once and searched first, then a fixed table is tried, and its
 * first row answers for names found in neither. Only installed names of harmless characters are
 * used, so just the table can bring in a pattern with ":".
 */
#include "command/filters/FontTable.h"

#include "model/TextRules.h"
#include "platform/ShellRunner.h"

#include <mutex>

namespace {

// The family is a fontconfig pattern and may carry a style or width after ":", which
// DrawTextFontValue escapes.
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
    // The empty test must come first, because front and back need at least one character.
    if (name.isEmpty() || !name.front().isLetter() || name.back().isSpace())
        return false;
    QChar previous;
    for (const QChar c : name) {
        // A blank is refused only after another blank: "DejaVu Sans" passes, the same name with
        // two blanks does not.
        if (c == u' ' ? previous == u' ' : !c.isLetterOrNumber())
            return false;
        previous = c;
    }
    return true;
}

QStringList InstalledFontFamilies()
{
    // A failed listing also uses up the one call, so the list then stays empty until the program
    // ends and names are looked up in the table alone.
    static std::once_flag once;
    static QStringList families;
    std::call_once(once, [] {
        const ShellResult listing =
            ShellRunner::Run(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")}, 15000);
        if (!listing.started || listing.timedOut || listing.exitCode != 0)
            return;
        // A font with several family names lists them joined by ",".
        for (const QString &line : SplitLines(listing.output))
            for (const QString &family : line.split(u','))
                if (!family.trimmed().isEmpty() && !families.contains(family.trimmed()))
                    families << family.trimmed();
    });
    return families;
}

namespace {

// A family name that no option level, graph level or subtitle style reads.
bool PlainFamilyName(const QString &name)
{
    // "-" is not in the list: in a fontconfig pattern it separates the family from a size.
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && !QStringLiteral(" _.&+()").contains(c))
            return false;
    }
    return !name.trimmed().isEmpty();
}

} // namespace

QString FontFamilyOf(const QString &fontName, const QStringList &installed)
{
    const QString name = fontName.trimmed();
    if (PlainFamilyName(name)) {
        // Both names are tested, and the spelling of the list is returned.
        for (const QString &family : installed)
            if (SameText(name, family) && PlainFamilyName(family))
                return family;
    }
    for (const FontRow &row : kFonts) {
        if (SameText(fontName, QLatin1String(row.displayName)))
            return QLatin1String(row.family);
    }
    return QLatin1String(kFonts[0].family);
}

QString DrawTextFontValue(const QString &fontName)
{
    // The pattern's own ":" must not end the option.
    QString family = FontFamilyOf(fontName);
    // "Liberation Serif:style=Italic" becomes "Liberation Serif\:style=Italic". The quotes around
    // it need no escaping inside, as no family from FontFamilyOf holds a "'".
    family.replace(u':', QStringLiteral("\\:"));
    return u'\'' + family + u'\'';
}
