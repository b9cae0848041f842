/*
 * Adapter that lets code knowing only the EditorWindow interface drive the filters window. The
 * class keeps no state: its window methods fetch WindowFiltersInstance() on each call and pass the
 * request on, so the shown item, page, title and size live in that window. Registration under
 * EditorKind::Filters has to happen before a lookup by that kind can reach this editor.
 */
#include "ui/main/VideoFiltersEditor.h"

#include "ui/filters/WindowFilters.h"
#include "ui/main/EditorAccessors.h"

namespace {

class VideoFiltersEditor : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::Filters; }
    QWidget *WindowWidget() override { return &WindowFiltersInstance(); }
    // The filter record at record, and the item's metadata page.
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        WindowFilters &w = WindowFiltersInstance();
        w.Load(item, record);
        w.LoadMetadata(item);
    }
    std::shared_ptr<batchObject> LoadedItem() const override { return WindowFiltersInstance().EditedItem(); }
    bool IsVisible() const override { return WindowFiltersInstance().isVisible(); }
    void ShowWindow() override
    {
        WindowFilters &w = WindowFiltersInstance();
        // All of these calls are needed: show() alone neither lifts an already visible window
        // above others nor gives it the keyboard focus.
        w.show();
        w.raise();
        w.activateWindow();
    }
    void CloseWindow() override { WindowFiltersInstance().close(); }
    // The window is not resizable: a size is its fixed size.
    void SetWindowSize(int width, int height) override
    {
        WindowFiltersInstance().setFixedSize(width, height);
    }
    QSize WindowSize() const override { return WindowFiltersInstance().size(); }
    void SetTitle(const QString &title) override { WindowFiltersInstance().setWindowTitle(title); }
    QString Title() const override { return WindowFiltersInstance().windowTitle(); }
    void SetPage(int page) override { WindowFiltersInstance().SetPage(page); }
    int Page() const override { return WindowFiltersInstance().Page(); }
};

} // namespace

void InstallVideoFiltersWindow()
{
    // Static storage keeps the registered address valid after this function returns.
    static VideoFiltersEditor editor;
    SetEditorWindow(EditorKind::Filters, &editor);
}
