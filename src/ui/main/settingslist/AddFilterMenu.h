#pragma once
// The menu of the settings pane's add-filter button: every filter of the
// catalogue that the menu offers, under "Add Video Filter" (the categories in
// catalogue order, then the filters of no category) and "Add Audio Filter".
// A choice adds the filter to the current item (import/AddFilterAction),
// tells what the add said, rebuilds the settings list and, when the
// preference asks for it, opens the new filter's editor through the editor
// registry. User-interface thread only.

#include "model/FilterTypes.h"

#include <optional>

class QAction;
class QMenu;
class QWidget;

// Fills the empty root with the two titles and their submenus. Every entry's
// action carries its filter type.
void BuildAddFilterMenu(QMenu &root);
// The filter type of an entry of that menu; nullopt for any other action (a
// title, a category) or none.
std::optional<FilterType> AddFilterMenuChoice(const QAction *action);

// What a choice of the menu does, once it is made.
void RunAddFilterEntry(FilterType type);

// The menu for the current item, five pixels left of and two below the
// button's top-left corner; nothing without a current item. A dismissed
// menu changes nothing.
void ShowAddFilterMenu(QWidget *button);
