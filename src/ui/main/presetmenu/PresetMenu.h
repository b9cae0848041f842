#pragma once
// The preset menu: the five submenus of built-in presets and the user
// presets listed afresh from the application-data folder at every pop-up.
// Every entry carries the file it applies (QAction data); a built-in entry
// whose preset needs an encoder the ffmpeg in use lacks is shown disabled
// with the reason. User-interface thread only.

#include "ui/main/presetmenu/PresetMenuApply.h"

#include <QPoint>

#include <optional>

class QAction;
class QMenu;

// Fills an empty menu with the preset entries.
void BuildPresetMenu(QMenu &menu);
// The choice an action of that menu stands for; nothing for a title, a
// separator or an action of another menu.
std::optional<PresetMenuChoice> PresetChoiceOf(const QAction *action);

// How the menu is popped up and a choice waited for (tests choose for the
// user): the action chosen, null when the menu was dismissed.
class PresetMenuHandler
{
public:
    virtual ~PresetMenuHandler() = default;
    virtual QAction *PopUp(QMenu &menu, QPoint at) = 0;
};
// Installs the handler (not owned; nullptr: the menu runs at the point) and
// returns the one before.
PresetMenuHandler *SetPresetMenuHandler(PresetMenuHandler *handler);

// Builds the menu and pops it up at the screen point; the chosen entry, or
// nothing when the menu was dismissed or a title was chosen.
std::optional<PresetMenuChoice> PopUpPresetMenu(QPoint at);
// Pops the menu up and applies the chosen preset to the current batch item,
// telling the user when it cannot be applied.
void ShowPresetMenu(QPoint at);
// The merge tool's call: the preset goes to the first batch item, refused
// (and told) for an empty batch or an item that is queued or converting.
void ShowPresetMenuForFirstItem(QPoint at);
