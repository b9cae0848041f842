/*
 * Builds the preset menu, shows it and hands the chosen entry on to be applied. Each preset entry
 * carries its path as data and a property telling user presets from built-in ones; PresetChoiceOf
 * reads these back, so building and reading must agree on them. A replaceable handler can stand in
 * for the menu's own popup. Refusals from applying a choice are shown to the user, while a
 * dismissed menu does nothing.
 */
#include "ui/main/presetmenu/PresetMenu.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "settings_files/BuiltInPresetTable.h"
#include "settings_files/PresetFile.h"
#include "settings_files/UserPresetList.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace {

const char *const kUserPresetProperty = "quorvaneUserPreset";

// What an entry's name alone does not say about the file it writes.
QString EntryNote(const BuiltInPresetRow &row)
{
    if (SameText(row.containerKey, QStringLiteral("AVCHD")))
        return QStringLiteral("Writes a plain M2TS transport stream (.m2ts or .mts), "
                              "not the folder structure of an AVCHD disc.");
    return QString();
}

QAction *AddEntry(QMenu &menu, const QString &text, const QString &path, bool user)
{
    QAction *action = menu.addAction(text);
    action->setData(path);
    // Set for built-in entries too, with false: that the property exists marks a preset entry, and
    // its value tells the kind.
    action->setProperty(kUserPresetProperty, user);
    return action;
}

} // namespace

void BuildPresetMenu(QMenu &menu)
{
    menu.setToolTipsVisible(true);
    bool first = true;
    for (PresetMenuCategory category : PresetMenuCategories()) {
        QMenu *sub = menu.addMenu(PresetMenuTitle(category));
        sub->setToolTipsVisible(true);
        for (const BuiltInPresetRow *row : PresetMenuRows(category)) {
            QAction *action = AddEntry(*sub, row->menuText, BuiltInPresetPath(row->fileName), false);
            const QString unavailable = PresetUnavailableReason(*row);
            // The reason for being unavailable takes the tooltip first; the note is shown for
            // usable entries alone.
            if (!unavailable.isEmpty()) {
                action->setEnabled(false);
                action->setToolTip(unavailable);
            } else if (const QString note = EntryNote(*row); !note.isEmpty()) {
                action->setToolTip(note);
            }
        }
        // Sets the first category apart from the rest; the loop adds no other separators.
        if (first)
            menu.addSeparator();
        first = false;
    }
    menu.addSeparator();
    QMenu *user = menu.addMenu(UserPresetsMenuTitle());
    for (const UserPresetEntry &entry : ListUserPresets())
        AddEntry(*user, entry.displayName, entry.path, true);
}

std::optional<PresetMenuChoice> PresetChoiceOf(const QAction *action)
{
    // A dismissed menu yields a null action. Separators, submenu titles and actions without the
    // property are no presets either.
    if (!action || action->isSeparator() || action->menu() || !action->property(kUserPresetProperty).isValid())
        return std::nullopt;
    PresetMenuChoice choice;
    choice.text = action->text();
    // For a built-in preset the path stays unset, so the entry's text is what identifies it.
    if (action->property(kUserPresetProperty).toBool())
        choice.userPresetPath = action->data().toString();
    return choice;
}

namespace {

PresetMenuHandler *&MenuHandler()
{
    static PresetMenuHandler *handler = nullptr;
    return handler;
}

} // namespace

PresetMenuHandler *SetPresetMenuHandler(PresetMenuHandler *handler)
{
    // Returns the previous handler, so a caller can put it back afterwards; null restores the
    // normal popup.
    return std::exchange(MenuHandler(), handler);
}

std::optional<PresetMenuChoice> PopUpPresetMenu(QPoint at)
{
    QMenu menu;
    BuildPresetMenu(menu);
    // The choice is copied out of the action while the menu, which owns its actions, still exists.
    return PresetChoiceOf(MenuHandler() ? MenuHandler()->PopUp(menu, at) : menu.exec(at));
}

void ShowPresetMenu(QPoint at)
{
    if (!CurrentBatchItem())
        return;
    const std::optional<PresetMenuChoice> choice = PopUpPresetMenu(at);
    if (!choice)
        return;
    if (const std::optional<Refusal> refusal = ApplyPresetChoice(*choice))
        ShowRefusal(*refusal);
}

void ShowPresetMenuForFirstItem(QPoint at)
{
    // Checked before the current index changes, so a refusal leaves the user's current item as it
    // was. The index must then be set before ShowPresetMenu, which returns at once without a
    // current item.
    if (const std::optional<Refusal> refusal = PresetTargetRefusal(0)) {
        ShowRefusal(*refusal);
        return;
    }
    CurrentBatchIndex = 0;
    ShowPresetMenu(at);
}
