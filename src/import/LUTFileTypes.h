#pragma once
// The LUT file-type set: the four kinds of 3D lookup-table file that the LUT
// picker of the video filters window offers.

#include "import/FileTypeSet.h"

#include <QList>
#include <QString>
#include <QStringList>

// Builds the set once (later calls do nothing); the accessors build it on first use.
void BuildLUTFileTypes();
const QList<FileType> &LUTFileTypeSet();
// "Video/Cube;Video/dat;Video/3dl;Video/m3d"
QString LUTFileTypes();
bool IsLUTFile(const QString &path);
QStringList LUTFileDialogFilters();
