// The draw-text page (26): where the text comes from, its font, size,
// colour and transparency, a shadow, a box behind it, its place and
// scrolling. The font popup offers the installed font families; a stored
// name that is none of them (the names older presets keep, such as
// "Arial") is shown as a row of its own.
#include "command/filters/FontTable.h"
#include "ui/filters/FilterPageRows.h"
#include "ui/filters/WindowFilters.h"

#include <QFontDatabase>

#include <algorithm>

namespace {

using namespace FilterPageKinds;

// Turns a row number into pixels from the top of the page, 28 pixels a row: Top(0) is 12, Top(1)
// is 40 and Top(17) is 488. The small additions in the table open gaps around taller items. The
// first separator sits at Top(7) + 6 = 214 and is 18 high, so it ends at 232, just above Top(8) =
// 236.
constexpr int Top(int row) { return 12 + 28 * row; }
// Takes a pixel position, not a row number, so callers wrap the row in Top first. Top(5) + 4 is
// 156, which puts the text colour swatch at y 157. The left edge, 235, is also that of the size
// popup and the position edits.
constexpr QRect SwatchAt(int top) { return {235, top + 1, 59, 20}; }

// Designated initialisers must follow the member order of FilterPageRow, and members left out take
// their defaults, which is how labels go without an id and a kind. A popup's caption holds its
// choices, one to a line; a slider's holds its lowest and highest value. RowField keeps a row's
// place, so reordering the position choices changes what a stored number means, while the size,
// kept as text, survives reordering. With a shownDivisor of 10, the scroll slider's 1 to 200 reads
// as 0.1 to 20. The font row has no caption because its choices are gathered at run time.
const FilterPageRow kRows[] = {
    {.id = C::DrawTextSetText, .name = "Convert_FilterDrawTextSetText", .kind = Popup, .panel = 26,
     .at = {21, Top(0), 444, 22},
     .caption = "Custom\nFilename\nCurrent Date\nFrame number\nTimestamps as a decimal number with microsecond "
                "accuracy\nTimestamps formatted HH:MM:SS.mmm",
     .field = RowField(&F::DrawTextsetText), .onChange = &WindowFilters::Convert_FilterDrawTextSetText_Change},
    {.id = C::DrawTextText, .name = "Convert_FilterDrawTextText", .kind = Edit, .panel = 26, .at = {21, Top(1), 444, 24},
     .field = TextField(&F::DrawTextText)},
    {.name = "Label82", .panel = 26, .at = LabelAt(Top(2) + 4), .caption = "Transparency"},
    {.id = C::DrawTextAlpha, .name = "Convert_FilterDrawTextAlpha", .kind = Slider, .panel = 26,
     .at = ControlAt(Top(2) + 4), .caption = "0\n100", .field = NumberField(&F::DrawTextAlpha), .shownDivisor = 100},
    {.name = "Label77", .panel = 26, .at = LabelAt(Top(3) + 4), .caption = "Font"},
    {.id = C::DrawTextFont, .name = "Convert_FilterDrawTextFont", .kind = Popup, .panel = 26,
     .at = ControlAt(Top(3) + 4), .field = TextField(&F::DrawTextFont), .traits = FontFamilies},
    {.name = "Label78", .panel = 26, .at = LabelAt(Top(4) + 4), .caption = "Size"},
    // The size is kept as the text of its row.
    {.id = C::DrawTextSize, .name = "Convert_FilterDrawTextSize", .kind = Popup, .panel = 26,
     .at = {235, Top(4) + 4, 80, 22},
     .caption = "4\n6\n8\n10\n12\n14\n16\n18\n20\n22\n24\n26\n28\n30\n32\n34\n36\n38\n40\n42\n44\n46\n48\n50\n52\n54\n56\n"
                "58\n60\n62\n64\n66\n68\n70\n72\n74\n76\n78\n80\n82\n84\n86\n88\n90\n92\n94\n96\n98\n100",
     .field = TextField(&F::DrawTextSize)},
    {.name = "Label79", .panel = 26, .at = LabelAt(Top(5) + 4), .caption = "Color"},
    {.id = C::DrawTextColor, .name = "Convert_FilterDrawTextColor", .kind = Swatch, .panel = 26,
     .at = SwatchAt(Top(5) + 4), .field = ColourField(&F::DrawTextColor),
     .onClick = &WindowFilters::Convert_FilterDrawTextColor_MouseUp},
    {.name = "Label87", .panel = 26, .at = LabelAt(Top(6) + 4), .caption = "Border Width"},
    {.id = C::DrawTextBoxBorderW, .name = "Convert_FilterDrawTextBoxBorderW", .kind = Slider, .panel = 26,
     .at = ControlAt(Top(6) + 4), .caption = "0\n10", .field = NumberField(&F::DrawTextBoxBorderW)},
    {.name = "Separator19", .kind = Custom, .panel = 26, .at = {21, Top(7) + 6, 444, 18}, .make = &MakeSeparator},
    {.name = "Label83", .panel = 26, .at = LabelAt(Top(8)), .caption = "Shadow Position X"},
    {.id = C::DrawTextShadowX, .name = "Convert_FilterDrawTextShadowX", .kind = Slider, .panel = 26,
     .at = ControlAt(Top(8)), .caption = "0\n10", .field = NumberField(&F::DrawTextShadowX)},
    {.name = "Label84", .panel = 26, .at = LabelAt(Top(9)), .caption = "Shadow Position Y"},
    {.id = C::DrawTextShadowY, .name = "Convert_FilterDrawTextShadowY", .kind = Slider, .panel = 26,
     .at = ControlAt(Top(9)), .caption = "0\n10", .field = NumberField(&F::DrawTextShadowY)},
    {.name = "Label85", .panel = 26, .at = LabelAt(Top(10)), .caption = "Shadow Color"},
    {.id = C::DrawTextShadowColor, .name = "Convert_FilterDrawTextShadowColor", .kind = Swatch, .panel = 26,
     .at = SwatchAt(Top(10)), .field = ColourField(&F::DrawTextShadowColor),
     .onClick = &WindowFilters::Convert_FilterDrawTextShadowColor_MouseUp},
    {.id = C::DrawTextBox, .name = "Convert_FilterDrawTextBox", .kind = Check, .panel = 26, .at = {235, Top(11), 230, 20},
     .caption = "Draw a box around text", .field = FlagField(&F::DrawTextBox)},
    {.name = "Label86", .panel = 26, .at = LabelAt(Top(12)), .caption = "Box Color"},
    {.id = C::DrawTextBoxColor, .name = "Convert_FilterDrawTextBoxColor", .kind = Swatch, .panel = 26,
     .at = SwatchAt(Top(12)), .field = ColourField(&F::DrawTextBoxColor),
     .onClick = &WindowFilters::Convert_FilterDrawTextBoxColor_MouseUp},
    {.name = "Separator18", .kind = Custom, .panel = 26, .at = {21, Top(13) + 2, 444, 18}, .make = &MakeSeparator},
    {.name = "Label80", .panel = 26, .at = LabelAt(Top(14)), .caption = "Position X"},
    {.id = C::DrawTextPosX, .name = "Convert_FilterDrawTextPosX", .kind = Edit, .panel = 26, .at = {235, Top(14), 90, 24},
     .field = TextField(&F::DrawTextPosX)},
    {.id = C::DrawTextPosXSet, .name = "Convert_FilterDrawTextPosXSet", .kind = Popup, .panel = 26,
     .at = {335, Top(14), 130, 22}, .caption = "Custom\nLeft\nCenter\nRight", .field = RowField(&F::DrawTextPosXSet)},
    {.name = "Label81", .panel = 26, .at = LabelAt(Top(15) + 2), .caption = "Position Y"},
    {.id = C::DrawTextPosY, .name = "Convert_FilterDrawTextPosY", .kind = Edit, .panel = 26,
     .at = {235, Top(15) + 2, 90, 24}, .field = TextField(&F::DrawTextPosY)},
    {.id = C::DrawTextPosYSet, .name = "Convert_FilterDrawTextPosYSet", .kind = Popup, .panel = 26,
     .at = {335, Top(15) + 2, 130, 22}, .caption = "Custom\nTop\nCenter\nBottom", .field = RowField(&F::DrawTextPosYSet)},
    {.id = C::DrawTextScroll, .name = "Convert_FilterDrawTextScroll", .kind = Check, .panel = 26,
     .at = {235, Top(16) + 6, 230, 20}, .caption = "Scrolling Text", .field = FlagField(&F::DrawTextScrolling)},
    {.name = "Label145", .panel = 26, .at = LabelAt(Top(17) + 6), .caption = "Scrolling Speed"},
    {.id = C::DrawTextScrollSpeed, .name = "Convert_FilterDrawTextBoxScrollSpeed", .kind = Slider, .panel = 26,
     .at = ControlAt(Top(17) + 6), .caption = "1\n200", .field = NumberField(&F::DrawTextScrollSpeed), .shownDivisor = 10},
};

} // namespace

// Hands out a view of the table, not a copy. The array has static storage, so the span stays valid
// until the program ends, and its const elements keep callers from changing a row.
std::span<const FilterPageRow> DrawTextPage()
{
    return kRows;
}

// Builds the list afresh at each call, so it follows the fonts installed at that moment. The
// result is the default family, then the other accepted families in alphabetical order.
QStringList DrawTextFontRows()
{
    QStringList families;
    // Qt needs a QGuiApplication before its font database is read, so this function can't run
    // during static initialisation.
    for (const QString &family : QFontDatabase::families()) {
        // Names that differ only in letter case count as one family, and the spelling met first is
        // the one kept. The name test comes first, which spares rejected names the search through
        // the list.
        if (IsFontFamilyName(family) && !families.contains(family, Qt::CaseInsensitive))
            families << family;
    }
    // Ignoring case keeps lower-case names among the others; a plain comparison would put "Zapf"
    // before "arial". The comparison must be strictly less than zero, as std::sort requires. No
    // two entries tie, because names equal apart from case were dropped above.
    std::sort(families.begin(), families.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // An empty name is drawn in the default family: it stands first, so that
    // a record without a font shows what it gets.
    const QString fallback = FontFamilyOf(QString());
    // Done after the sort, which would otherwise move the default family away from the top. Taking
    // it out first avoids showing it twice: with B as the default, A, B, C becomes A, C and then
    // B, A, C.
    families.removeAll(fallback);
    // Runs even when the default was not among the collected names, so the list has at least one
    // row on a system that reports no usable family.
    families.prepend(fallback);
    return families;
}
