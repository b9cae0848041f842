#include "ui/main/AudioFiltersEditor.h"

#include "ui/filters/WindowAudioFilters.h"
#include "ui/main/EditorAccessors.h"
#include "ui/main/MainWindow.h"

#include <QWindow>

namespace {

class AudioFiltersEditor : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::AudioFilters; }
    QWidget *WindowWidget() override { return &WindowAudioFiltersInstance(); }
    // The filter record at record (the item's first audio filter when that
    // is none).
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        WindowAudioFiltersInstance().Load(item, record);
    }
    // Asking about a window that was never made makes none.
    std::shared_ptr<batchObject> LoadedItem() const override
    {
        const WindowAudioFilters *w = ExistingWindowAudioFilters();
        return w ? w->EditedItem() : nullptr;
    }
    bool IsVisible() const override
    {
        const WindowAudioFilters *w = ExistingWindowAudioFilters();
        return w && w->isVisible();
    }
    void ShowWindow() override
    {
        WindowAudioFilters &w = WindowAudioFiltersInstance();
        // A tool window of the main window: in front of it, not of every
        // other program's windows.
        if (MainWindow *main = ExistingMainWindow(); main && main->windowHandle()) {
            w.winId();
            w.windowHandle()->setTransientParent(main->windowHandle());
        }
        w.Present();
        w.activateWindow();
    }
    void CloseWindow() override { WindowAudioFiltersInstance().close(); }
    // The window is not resizable: a size is its fixed size.
    void SetWindowSize(int width, int height) override
    {
        WindowAudioFiltersInstance().setFixedSize(width, height);
    }
    QSize WindowSize() const override { return WindowAudioFiltersInstance().size(); }
    void SetTitle(const QString &title) override { WindowAudioFiltersInstance().setWindowTitle(title); }
    QString Title() const override { return WindowAudioFiltersInstance().windowTitle(); }
    void SetPage(int page) override { WindowAudioFiltersInstance().SetPage(page); }
    int Page() const override { return WindowAudioFiltersInstance().Page(); }
};

} // namespace

void InstallAudioFiltersWindow()
{
    static AudioFiltersEditor editor;
    SetEditorWindow(EditorKind::AudioFilters, &editor);
}
