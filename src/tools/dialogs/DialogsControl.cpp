/*
 * Maps a control id to the text spelled like its enumerator, so that a table row or a handler can
 * name a control by its enum value.
 */
#include "tools/dialogs/DialogsControl.h"

QString ControlIdName(DialogsControl control)
{
    switch (control) {
    case DialogsControl::ListSubtitlesStreams: return QStringLiteral("ListSubtitlesStreams");
    case DialogsControl::ExtractToFormat: return QStringLiteral("ExtractToFormat");
    case DialogsControl::PopupMenuLogType: return QStringLiteral("PopupMenuLogType");
    case DialogsControl::ImageSourceFPS: return QStringLiteral("ImageSourceFPS");
    case DialogsControl::imageResolution: return QStringLiteral("imageResolution");
    case DialogsControl::MergingSameFormatAsSource: return QStringLiteral("MergingSameFormatAsSource");
    }
    // A value outside the listed enumerators ends here and gives a null string.
    return {};
}
