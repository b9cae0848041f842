/*
 * Puts the advanced settings window behind the general EditorWindow interface, so that callers can
 * reach it through its editor kind. The adapter keeps no state: its calls go straight to the one
 * window instance, and what is loaded, shown or selected is read back from there.
 * InstallAdvancedSettingsWindow registers the adapter and has to run before anything looks the
 * kind up.
 */
#include "ui/main/AdvancedSettingsEditor.h"

#include "ui/editors/advanced/WindowAdvancedSettings.h"
#include "ui/main/EditorAccessors.h"

namespace {

class AdvancedSettingsEditor : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::AdvancedSettings; }
    QWidget *WindowWidget() override { return &WindowAdvancedSettingsInstance(); }
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        WindowAdvancedSettingsInstance().Load(item, record);
    }
    std::shared_ptr<batchObject> LoadedItem() const override { return WindowAdvancedSettingsInstance().LoadedItem(); }
    bool IsVisible() const override { return WindowAdvancedSettingsInstance().isVisible(); }
    void ShowWindow() override
    {
        // The window is shown first, since a hidden window can be neither raised nor activated.
        WindowAdvancedSettings &w = WindowAdvancedSettingsInstance();
        w.show();
        w.raise();
        w.activateWindow();
    }
    void CloseWindow() override { WindowAdvancedSettingsInstance().close(); }
    // The window is not resizable: a size is its fixed size.
    void SetWindowSize(int width, int height) override
    {
        WindowAdvancedSettingsInstance().setFixedSize(width, height);
    }
    QSize WindowSize() const override { return WindowAdvancedSettingsInstance().size(); }
    void SetTitle(const QString &title) override { WindowAdvancedSettingsInstance().setWindowTitle(title); }
    QString Title() const override { return WindowAdvancedSettingsInstance().windowTitle(); }
    // A page selector row: the row's page, title and width.
    void SetPage(int row) override { WindowAdvancedSettingsInstance().SelectRow(row); }
    int Page() const override { return WindowAdvancedSettingsInstance().SelectedRow(); }
    void SetCategory(int category) override { WindowAdvancedSettingsInstance().SetCurrentButton(category); }
};

} // namespace

void InstallAdvancedSettingsWindow()
{
    // The registry is given the address of this object, so it is static and outlives the call.
    static AdvancedSettingsEditor editor;
    SetEditorWindow(EditorKind::AdvancedSettings, &editor);
}
