// The tool windows of the program, each registered once through the one
// frame (ToolWindowRegistry.h): one line a window, in the order of the
// editor kinds.
#include "ui/main/ToolWindowRegistry.h"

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
    // RegisterToolWindow<...>(EditorKind::..., ToolItem::...); for each tool
    // window as it lands.
}
