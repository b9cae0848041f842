#pragma once
// The file type of the dialogs in which the user picks an ffmpeg executable.
// Programs here carry no extension, so the type names no extension: the
// dialogs offer every file and accept only executable ones.

#include "import/FileTypeSet.h"

#include <QString>

// The same object on every call: name "Untitled", no extensions, no Mac data.
const FileType &ExecutableFileType();
// The file dialog filter of the choosers: "All files (*)".
QString ExecutableFileFilter();
// Whether path names an existing file that may be executed.
bool IsExecutableFile(const QString &path);
