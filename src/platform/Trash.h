#pragma once
// Moving files to the desktop's trash (recycle bin).

#include <QString>

// Moves a file or folder to the trash. On failure the file stays where it is
// and error (when given) says why; nothing is ever deleted instead.
bool MoveToTrash(const QString &path, QString *error = nullptr);
