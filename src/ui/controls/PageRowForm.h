#pragma once
// The form of a design row of a window's pages, shared by the advanced
// settings window and both filter windows: one row per control, with its id
// (of the window's own control enum), name, kind, page, design rectangle
// (window coordinates, locked to the left and top edges), caption or popup
// rows, tooltip, the record field it edits and its stored form, a few looks
// (the window's own trait bits), and the window's handlers where a control
// does more than store its field. The pieces below turn rows into
// control-table rows, create them with their looks, name the controls by id
// and connect the handlers.

#include "ui/controls/ControlTable.h"

#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <vector>

template <class Record, class Window, class Id>
struct PageRowOf
{
    Id id = Id::None;
    const char *name = nullptr;
    ControlKind kind = ControlKind::Label;
    int panel = 0; // the page of the window's page panel that holds the control
    QRect at;
    const char *caption = nullptr; // caption, placeholder, popup rows or a slider's range (one per line)
    const char *tooltip = nullptr;
    FieldRef<Record> field = {};
    unsigned traits = 0; // the window's looks and input rules
    int digits = 0;      // a text field typed as digits only, at most this many
    // A slider shows its value divided by this: the number the option is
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
namespace PageRowKinds {
inline constexpr auto Label = ControlKind::Label;
inline constexpr auto Edit = ControlKind::LineEdit;
inline constexpr auto Check = ControlKind::CheckBox;
inline constexpr auto Popup = ControlKind::PopupMenu;
inline constexpr auto Slider = ControlKind::Slider;
inline constexpr auto Centre = ControlKind::CentreSlider;
inline constexpr auto Swatch = ControlKind::Swatch;
inline constexpr auto Button = ControlKind::PushButton;
inline constexpr auto Custom = ControlKind::Custom;
} // namespace PageRowKinds

// The control-table row of a page row: page 0 is the window itself, the page
// panel's pages follow it. A row whose traits hold allEdgesTrait is locked
// to all four edges.
template <class Record, class Window, class Id>
ControlRow<Record> PageTableRow(const PageRowOf<Record, Window, Id> &row, unsigned allEdgesTrait = 0)
{
    const bool all = allEdgesTrait && (row.traits & allEdgesTrait);
    const ControlName name = row.id != Id::None ? ControlName(row.id) : ControlName(row.name);
    return {.name = name, .kind = row.kind, .page = row.panel + 1, .at = row.at,
            .anchor = all ? Anchor::AllEdges : Anchor::TopLeft, .caption = row.caption,
            .tooltip = row.tooltip, .field = row.field, .make = row.make, .pages = row.pages};
}

// The object name of a window's control id, as its page rows give it
// (empty for None); the rows are read once, on the first call.
template <class Id, class Rows>
QString PageRowControlName(Id control, Rows (*allRows)(), int idCount)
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

// Creates the rows' controls in the table, in row order, keeps each control
// that has an id at its id and gives it its looks (looks(row, control)).
template <class Record, class Window, class Id, size_t Count, class Looks>
void CreatePageRows(ControlTable<Record> &table, const std::vector<PageRowOf<Record, Window, Id>> &rows,
                    std::array<QWidget *, Count> &byId, Looks &&looks, unsigned allEdgesTrait = 0)
{
    std::vector<ControlRow<Record>> tableRows;
    tableRows.reserve(rows.size());
    for (const auto &row : rows)
        tableRows.push_back(PageTableRow(row, allEdgesTrait));
    table.Create(tableRows);
    for (const auto &row : rows) {
        QWidget *control = table.Control(QString::fromLatin1(row.name));
        if (row.id != Id::None)
            byId[size_t(row.id)] = control;
        looks(row, control);
    }
}

// Connects a row's handlers: its change rule (after the plain store) and its
// click (a push button's, a colour swatch's).
void ConnectPageRowClick(QWidget *control, QObject *context, std::function<void()> handler);
template <class Record, class Window, class Id>
void ConnectPageRowHandlers(Window *window, const PageRowOf<Record, Window, Id> &row, QWidget *control)
{
    if (!control)
        return;
    if (const auto handler = row.onChange)
        ConnectControlChange(control, row.kind, window, [window, handler] { (window->*handler)(); });
    if (const auto handler = row.onClick)
        ConnectPageRowClick(control, window, [window, handler] { (window->*handler)(); });
}
