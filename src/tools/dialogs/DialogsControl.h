#pragma once
// The ids of the tool dialogs' controls that have a change handler; their
// object names are the names below.

#include <QString>

enum class DialogsControl {
    ListSubtitlesStreams,
    ExtractToFormat,
    PopupMenuLogType,
    ImageSourceFPS,
    imageResolution,
    MergingSameFormatAsSource,
};

QString ControlIdName(DialogsControl control);
