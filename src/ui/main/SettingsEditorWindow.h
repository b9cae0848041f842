#pragma once
// The general settings window as the editor accessors reach it: every way of
// showing it or switching its page fills that page from the current batch
// item first, and with no current item the page is emptied and disabled, so
// that no edit can land in another item's records. User-interface thread only.

#include "ui/main/EditorAccessors.h"

class SettingsEditorWindow : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::Settings; }
    bool IsVisible() const override;
    void ShowWindow() override;
    // The close request of the window: on the chapters page it writes the
    // chapter file first and stays open when that fails.
    void CloseWindow() override;
    void SetWindowSize(int width, int height) override;
    QSize WindowSize() const override;
    void SetTitle(const QString &title) override;
    QString Title() const override;
    void SetPage(int page) override;
    int Page() const override;
    QWidget *WindowWidget() override;
    // The page shown, from the item (record: the subtitle of a subtitle page).
    void Load(const std::shared_ptr<batchObject> &item, int record) override;
    using EditorWindow::Load;
    std::shared_ptr<batchObject> LoadedItem() const override;
};

// The one accessor of the window.
SettingsEditorWindow &SettingsEditor();
