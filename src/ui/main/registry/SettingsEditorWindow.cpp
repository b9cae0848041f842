/*
 * Fills a page of the general settings window from the current batch item whenever the window is
 * shown, switched to a panel or opened on one. The three entry points share FillFromCurrentItem,
 * which picks the loader by panel and hands it the global item and subtitle indexes.
 */
#include "ui/main/registry/SettingsEditorWindow.h"

#include "model/BatchGlobals.h"
#include "ui/editors/SettingsPageLoaders.h"
#include "ui/editors/WindowSettings.h"
#include "ui/main/registry/EditorAccessors.h"

namespace {

// Fills the panel from the current item; the subtitle pages take the
// subtitle at CurrentSubtitleIndex (the burned-in page the item's burned-in one).
void FillFromCurrentItem(int panel)
{
    WindowSettings &window = WindowSettingsInstance();
    // The early return keeps the page loaders from running with an index that names no item.
    if (!CurrentBatchItem()) {
        window.Load(nullptr);
        window.ClearPage(panel);
        return;
    }
    switch (panel) {
    case WindowSettings::GeneralPanel:
        LoadGeneralSettingsPage(CurrentBatchIndex);
        break;
    case WindowSettings::ChaptersPanel:
        LoadChaptersPage(CurrentBatchIndex);
        break;
    case WindowSettings::SoftSubtitlePanel:
        LoadSubtitlePage(CurrentBatchIndex, CurrentSubtitleIndex);
        break;
    case WindowSettings::HardSubtitlePanel:
        LoadHardburnSubtitlePage(CurrentBatchIndex, CurrentSubtitleIndex);
        break;
    default:
        break;
    }
}

void ShowIfHidden(WindowSettings &window)
{
    if (!window.isVisible())
        window.show();
    // Also done for a visible window, which may lie behind another.
    window.raise();
}

} // namespace

void ShowSettingsWindow(WindowSettings &window)
{
    FillFromCurrentItem(window.CurrentPanel());
    ShowIfHidden(window);
}

void SetSettingsPanel(WindowSettings &window, int panel)
{
    window.SetPanel(panel);
    FillFromCurrentItem(panel);
}

void OpenSettingsEditor(int panel, const QString &title)
{
    // Filled first, so the panel opens with the current item's values.
    FillFromCurrentItem(panel);
    WindowSettingsInstance().OpenPanel(panel, title);
}
