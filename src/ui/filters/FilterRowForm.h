#pragma once
// The design rows of the filter windows' pages, shared by the video and the
// audio filters window: the page-row form (PageRowForm.h) over the filter
// record, with the filter windows' looks.

#include "model/FilterObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/PageRowForm.h"

#include <array>
#include <vector>

// Looks and input rules of a row, besides what the control table gives.
// Labels stand right-aligned against the control they name, text fields
// show their text centred; the traits name the exceptions.
enum FilterRowTrait : unsigned {
    NoTrait = 0,
    AlignLeft = 1u << 0, // a heading or a label read from its left edge; a text field's text from its left
    AlignCentre = 1u << 1, // a label between two fields ("X"), or under the control it names
    ReadOnly = 1u << 2, // a file name that the page's button fills
    Arial = 1u << 3, // the rows are shown in Arial
    SmallText = 1u << 4, // the smaller system font
    PixelCount = 1u << 5, // a text field that takes a whole number from 0 up
    WholeNumber = 1u << 6, // a text field that takes a whole number, a sign allowed
    AllEdges = 1u << 7, // locked to all four edges
    FontFamilies = 1u << 8, // the rows are the installed font families
    Disabled = 1u << 9, // shown, but the user cannot change it
};

// One row of a filter window's pages (PageRowForm.h).
template <class Window, class Id>
using FilterPageRowOf = PageRowOf<FilterObject, Window, Id>;

// The short names the page tables are written with.
namespace FilterRowKinds {
using namespace PageRowKinds;
inline constexpr auto Combo = ControlKind::ComboBox;
} // namespace FilterRowKinds

// Gives a created control the looks and input rules of its row's traits
// (alignment, read-only, digits only, font); FontFamilies is the video
// window's own.
void ApplyFilterRowLooks(unsigned traits, QWidget *control);

// Creates the rows' controls in the table, in row order, gives each the
// looks of its traits and keeps each control that has an id at its id.
template <class Window, class Id, size_t Count>
void CreateFilterRows(ControlTable<FilterObject> &table, const std::vector<FilterPageRowOf<Window, Id>> &rows,
                      std::array<QWidget *, Count> &byId)
{
    CreatePageRows(
        table, rows, byId, [](const auto &row, QWidget *control) { ApplyFilterRowLooks(row.traits, control); },
        AllEdges);
}
