#include "ui/main/VideoFiltersEditor.h"

#include "model/BatchGlobals.h"
#include "ui/filters/WindowFilters.h"
#include "ui/main/EditorAccessors.h"

namespace {

class VideoFiltersEditor : public EditorWindow
{
public:
    bool IsVisible() const override { return WindowFiltersInstance().isVisible(); }
    void ShowWindow() override
    {
        WindowFilters &w = WindowFiltersInstance();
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
    static VideoFiltersEditor editor;
    WindowFilters &window = WindowFiltersInstance();
    window.move(FiltersWindowLeft, FiltersWindowTop);
    SetEditorWindow(EditorKind::Filters, &editor);
    EditorActions &e = EditorAction();
    e.LoadFilterEditor = [](int item, int filter) {
        return WindowFiltersInstance().Load(BatchItemAt(item), filter);
    };
    e.LoadMetadataPage = [](int item) { WindowFiltersInstance().LoadMetadata(BatchItemAt(item)); };
}
