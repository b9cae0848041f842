#pragma once
// The media file-type set: the 73 kinds of media file that the main window,
// its batch list and the media information window accept as drops and that
// the single-file media pickers offer. Windows use it through its filter
// text; the drop targets and pickers test files with the helpers below.

#include "import/FileTypeSet.h"

#include <QList>
#include <QString>
#include <QStringList>

// Builds the set once (later calls do nothing). The accessors below build it
// on first use, so calling this at start-up is an optimisation only.
void BuildMediaFileTypes();

// The set in table order.
const QList<FileType> &MediaFileTypeSet();

// The filter text: the 73 type names in table order joined by ";"
// ("video;video/x-ms-wmv;video/avi;audio;..." to "...;audio/wma;Misc").
QString MediaFileTypes();

// Whether a drop target or picker that uses the media set accepts the file
// (its whole extension, ignoring case, is named by one of the types).
bool IsMediaFileTypeFile(const QString &path);

// The name filters for a media picker's file dialog.
QStringList MediaFileDialogFilters();
