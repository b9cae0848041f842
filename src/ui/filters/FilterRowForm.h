#pragma once
// The form of a design row of the filter windows' pages, shared by the video
// and the audio filters window: one row per control, with its id (of the
// window's own control enum), name, kind, page, design rectangle (window
// coordinates, locked to the left and top edges), caption or popup rows,
// tooltip, the filter record field it edits and its stored form, a few
// looks, and the window's handler where a control does more than store its
// field. The pieces below turn a row into its control-table row, give the
// control its looks and connect its handlers.

#include "model/FilterObject.h"
#include "ui/controls/ControlTable.h"

#include <QRect>
#include <QString>

#include <array>
#include <functional>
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

template <class Window, class Id>
struct FilterPageRowOf
{
    Id id = Id::None;
    const char *name = nullptr;
    ControlKind kind = ControlKind::Label;
    int panel = 0; // the page of the window's page panel that holds the control
    QRect at;
    const char *caption = nullptr; // caption, placeholder, popup rows or a slider's range (one per line)
    const char *tooltip = nullptr;
    FieldRef<FilterObject> field = {};
    unsigned traits = NoTrait;
    // A slider shows its value divided by this: the number the filter is
    // given when the field is kept in hundredths or thousandths.
    int shownDivisor = 1;
    // A rule beyond the plain store: runs after every change of the
    // control, also while a loader fills the page (it tests LoadingControls
    // itself before it stores).
    void (Window::*onChange)() = nullptr;
    // A push button's or a colour swatch's click.
    void (Window::*onClick)() = nullptr;
    QWidget *(*make)(QWidget *parent) = nullptr; // Custom kinds
    int pages = 0; // a page panel's pages, numbered after every page made before them
};

// The short names the page tables are written with.
namespace FilterRowKinds {
inline constexpr auto Label = ControlKind::Label;
inline constexpr auto Edit = ControlKind::LineEdit;
inline constexpr auto Check = ControlKind::CheckBox;
inline constexpr auto Popup = ControlKind::PopupMenu;
inline constexpr auto Combo = ControlKind::ComboBox;
inline constexpr auto Slider = ControlKind::Slider;
inline constexpr auto Centre = ControlKind::CentreSlider;
inline constexpr auto Swatch = ControlKind::Swatch;
inline constexpr auto Button = ControlKind::PushButton;
inline constexpr auto Custom = ControlKind::Custom;
} // namespace FilterRowKinds

// The control-table row of a page row: page 0 is the window itself, the page
// panel's pages follow it.
template <class Window, class Id>
ControlRow<FilterObject> FilterTableRow(const FilterPageRowOf<Window, Id> &row)
{
    const bool all = row.traits & AllEdges;
    const ControlName name = row.id != Id::None ? ControlName(row.id) : ControlName(row.name);
    return {name, row.kind, row.panel + 1, row.at.left(), row.at.top(), row.at.width(), row.at.height(),
        true, true, all, all, row.caption, row.tooltip, row.field, row.make, nullptr, row.pages};
}

// The object name of a window's control id, as its page rows give it
// (empty for None); the rows are read once, on the first call.
template <class Id, class Rows>
QString FilterRowControlName(Id control, Rows (*allRows)(), int idCount)
{
    static const std::vector<QString> names = [&] {
        std::vector<QString> byId(static_cast<size_t>(idCount));
        for (const auto &row : allRows())
            if (row.id != Id::None)
                byId[size_t(row.id)] = QString::fromLatin1(row.name);
        return byId;
    }();
    const auto index = size_t(control);
    return index < names.size() ? names[index] : QString();
}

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
    std::vector<ControlRow<FilterObject>> tableRows;
    tableRows.reserve(rows.size());
    for (const auto &row : rows)
        tableRows.push_back(FilterTableRow(row));
    table.Create(tableRows);
    for (const auto &row : rows) {
        QWidget *control = table.Control(QString::fromLatin1(row.name));
        if (row.id != Id::None)
            byId[size_t(row.id)] = control;
        ApplyFilterRowLooks(row.traits, control);
    }
}

// Connects a row's handlers: its change rule (after the plain store) and its
// click (a push button's, a colour swatch's).
void ConnectFilterRowClick(QWidget *control, QObject *context, std::function<void()> handler);
template <class Window, class Id>
void ConnectFilterRowHandlers(Window *window, const FilterPageRowOf<Window, Id> &row, QWidget *control)
{
    if (!control)
        return;
    if (const auto handler = row.onChange)
        ConnectControlChange(control, row.kind, window, [window, handler] { (window->*handler)(); });
    if (const auto handler = row.onClick)
        ConnectFilterRowClick(control, window, [window, handler] { (window->*handler)(); });
}
