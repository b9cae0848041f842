/*
 * Builds the add-filter menu from the filter catalogue and carries out the choice made in it. Each
 * entry's action holds its filter type as a number, which is read back and checked after the menu
 * closes, so the entry texts play no part in the choice. Adding is left to AddFilterToCurrentItem;
 * its outcome then decides on messages, a list rebuild and the editor, in that order.
 */
#include "ui/main/settingslist/AddFilterMenu.h"

#include "import/AddFilterAction.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "ui/main/settingslist/FilterEditorOpener.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

QString MenuText(const FilterTypeInfo &info)
{
    return QLatin1String(info.menuLabel ? info.menuLabel : info.filterType);
}

// The type is stored as a plain int, the form AddFilterMenuChoice reads back.
void AddEntry(QMenu &menu, const FilterTypeInfo &info)
{
    QAction *action = menu.addAction(MenuText(info));
    action->setData(int(info.type));
}

} // namespace

void BuildAddFilterMenu(QMenu &root)
{
    QMenu *video = root.addMenu(QStringLiteral("Add Video Filter"));
    root.addSeparator();
    QMenu *audio = root.addMenu(QStringLiteral("Add Audio Filter"));

    // The categories open in the order of their first filter; the filters
    // of no category follow them.
    std::vector<std::pair<QString, QMenu *>> categories;
    std::vector<const FilterTypeInfo *> direct;
    for (const FilterTypeInfo &info : FilterTypes()) {
        if (!info.menu)
            continue; // added by a button of its own
        const QString category = QLatin1String(info.menu);
        // Audio is tested before the category, so an audio filter lands directly under the audio
        // title even when its category is not empty.
        if (QLatin1String(info.filterKind) == QLatin1String("Audio")) {
            AddEntry(*audio, info);
        } else if (category.isEmpty()) {
            direct.push_back(&info);
        } else {
            // A linear search over a vector keeps the categories in the order first met; a sorted
            // map would reorder them by name.
            auto found = std::find_if(categories.begin(), categories.end(),
                                      [&category](const auto &c) { return c.first == category; });
            QMenu *submenu = found != categories.end() ? found->second : video->addMenu(category);
            if (found == categories.end())
                categories.emplace_back(category, submenu);
            AddEntry(*submenu, info);
        }
    }
    for (const FilterTypeInfo *info : direct)
        AddEntry(*video, *info);
}

std::optional<FilterType> AddFilterMenuChoice(const QAction *action)
{
    // A dismissed menu gives a null action, and titles and categories are actions that own a
    // submenu.
    if (!action || action->menu() || !action->data().isValid())
        return std::nullopt;
    bool ok = false;
    const int value = action->data().toInt(&ok);
    // Checked before the cast, since FilterTypeCount itself is already one past the last valid
    // type.
    if (!ok || value < 0 || value >= FilterTypeCount)
        return std::nullopt;
    return FilterType(value);
}

void RunAddFilterEntry(FilterType type)
{
    const AddFilterOutcome outcome = AddFilterToCurrentItem(type, AddFilterBuildInUse());
    for (const SettingsRefusal &told : outcome.told)
        ShowMessage(told.message, told.explanation);
    // Independent of the status: a rebuild asked for is done even when nothing was added.
    if (outcome.rebuildList)
        UpdateSettingsListbox();
    if (outcome.status != AddFilterStatus::Added || !outcome.openEditor)
        return;
    const auto item = CurrentBatchItem();
    // The index is checked against the item as it is now, after the messages and the rebuild.
    if (!item || outcome.index < 0 || outcome.index >= item->EncodeFilterObjects.size())
        return;
    // The editor of the last record added, titled as its settings row.
    const QString title = u' ' + item->EncodeFilterObjects.at(outcome.index)->filterType;
    OpenFilterEditor(outcome.index, title, FilterEditorCaller::AddFilterMenu);
}

void ShowAddFilterMenu(QWidget *button)
{
    if (!CurrentBatchItem() || !button)
        return;
    QMenu menu;
    BuildAddFilterMenu(menu);
    const std::optional<FilterType> choice = AddFilterMenuChoice(menu.exec(button->mapToGlobal(QPoint(-5, 2))));
    if (choice)
        RunAddFilterEntry(*choice);
}
