#pragma once
// Where the pointer is over a row of the settings list: the row under it and
// whether it is on the row's "Edit" button, "Advanced" button or codec box.
// The zones are the buttons the row painter draws, so the same test serves
// the hover outlines and the click.

#include <QString>

// The controls of a settings row that a pointer can be on.
enum class SettingsRowControl { None, Remove, Codec, Advanced, Edit };

struct SettingsListHover {
    int mouserow2 = 0; // the row under the pointer, -1 below the last row
    bool mouseOverEditButton = false;
    bool mouseOverAdvancedButton = false;
    bool mouseOverCodecButton = false;

    bool operator==(const SettingsListHover &) const = default;
};

// The height of a settings row in pixels.
constexpr int SettingsRowHeight = 56;

// The hover state for a pointer at x (from the list's left edge) and
// yInRow (from the top of row) over a row of the given kind key. Every flag
// is decided on every move: a flag the kind has no zone for is false, so no
// earlier row's zone can survive into this one. Row -1 (no row) clears all.
SettingsListHover SettingsHoverAt(int row, const QString &kind, int x, int yInRow);

// The state after the pointer left the list: row 0, no zone.
SettingsListHover SettingsHoverAfterExit();

// The control under a click at the same coordinates: the remove cross of
// rows 2 and later (x above 232, y 5 to 19) first, then the codec box, the
// "Advanced" button and the "Edit" button by the zones above.
SettingsRowControl SettingsRowControlAt(int row, const QString &kind, int x, int yInRow);
