// The tool windows of the program, each registered once through the one
// frame (ToolWindowRegistry.h): one line a window, in the order of the
// editor kinds.
#include "ui/main/ToolWindowRegistry.h"

#include "tools/watch/WindowWatchFolderNew.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PresetMenu.h"

namespace {

QList<EditorKind> &Kinds()
{
    static QList<EditorKind> kinds;
    return kinds;
}

} // namespace

void NoteToolWindowKind(EditorKind kind)
{
    if (!Kinds().contains(kind))
        Kinds().append(kind);
}

QList<EditorKind> ToolWindowKinds()
{
    return Kinds();
}

void InstallToolWindows()
{
    // The watch folders hide and show the main window and choose their
    // presets from the program's preset menu.
    WindowWatchFolderNew::SetProgramHooks(ExistingMainWindow(), [](QPoint at) -> std::optional<QString> {
        const std::optional<PresetMenuChoice> choice = PopUpPresetMenu(at);
        return choice ? std::optional<QString>(choice->text) : std::nullopt;
    });
    RegisterToolWindow<WindowWatchFolderNew>(EditorKind::WatchFolders, ToolItem::None);
}
