/*
 * Gives the editor accessors their way to the one WindowSettings, to which nearly every method
 * here forwards. The object holds no state of its own: the item comes from the current batch item
 * and the page from the window. ShowWindow, SetPage and OpenSettingsEditor go through
 * FillFromCurrentItem, whereas Load passes on the item its caller names.
 */
#include "ui/main/SettingsEditorWindow.h"

#include "model/BatchGlobals.h"
#include "ui/editors/SettingsPageLoaders.h"
#include "ui/editors/WindowSettings.h"

namespace {

// Fills the panel from the current item; the subtitle pages take the
// subtitle at CurrentSubtitleIndex (the burned-in page the item's burned-in one).
void FillFromCurrentItem(int panel)
{
    WindowSettings &window = WindowSettingsInstance();
    // Returns before the loaders, which work from CurrentBatchIndex; the window is handed a null
    // item before the page is cleared.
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
    // A panel with no loader here is left as it stands, though without a current item it is still
    // cleared above.
    default:
        break;
    }
}

void ShowIfHidden(WindowSettings &window)
{
    if (!window.isVisible())
        window.show();
    // Raised even when already visible, so that a window lying behind others comes to the front.
    window.raise();
}

} // namespace

bool SettingsEditorWindow::IsVisible() const
{
    return WindowSettingsInstance().isVisible();
}

void SettingsEditorWindow::ShowWindow()
{
    WindowSettings &window = WindowSettingsInstance();
    // Filled before showing, so that the window does not come up with the values of an earlier
    // item.
    FillFromCurrentItem(window.CurrentPanel());
    ShowIfHidden(window);
}

void SettingsEditorWindow::CloseWindow()
{
    WindowSettingsInstance().RequestClose();
}

void SettingsEditorWindow::SetWindowSize(int width, int height)
{
    // A fixed size sets both the minimum and the maximum, so the user cannot resize the window
    // afterwards.
    WindowSettingsInstance().setFixedSize(width, height);
}

QSize SettingsEditorWindow::WindowSize() const
{
    return WindowSettingsInstance().size();
}

void SettingsEditorWindow::SetTitle(const QString &title)
{
    WindowSettingsInstance().setWindowTitle(title);
}

QString SettingsEditorWindow::Title() const
{
    return WindowSettingsInstance().windowTitle();
}

void SettingsEditorWindow::SetPage(int page)
{
    WindowSettingsInstance().SetPanel(page);
    FillFromCurrentItem(page);
}

int SettingsEditorWindow::Page() const
{
    return WindowSettingsInstance().CurrentPanel();
}

QWidget *SettingsEditorWindow::WindowWidget()
{
    return &WindowSettingsInstance();
}

void SettingsEditorWindow::Load(const std::shared_ptr<batchObject> &item, int record)
{
    WindowSettingsInstance().Load(item, record);
}

std::shared_ptr<batchObject> SettingsEditorWindow::LoadedItem() const
{
    // Asks for an existing window only, and answers null when there is none.
    const WindowSettings *window = ExistingWindowSettings();
    return window ? window->LoadedItem() : nullptr;
}

SettingsEditorWindow &SettingsEditor()
{
    static SettingsEditorWindow editor;
    return editor;
}

void OpenSettingsEditor(int panel, const QString &title)
{
    // The panel is filled before OpenPanel, whereas SetPage switches first and fills afterwards.
    FillFromCurrentItem(panel);
    WindowSettingsInstance().OpenPanel(panel, title);
}
