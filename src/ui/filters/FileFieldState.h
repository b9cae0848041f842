#pragma once
// A field of a filter page that shows a file the record names (by its path or
// its name) tells whether the file is there: a file that is missing keeps its
// name in the field, in red, with the reason in its tooltip, so a record is
// never shown with another file or none. User-interface thread only.

#include <QString>

class QLineEdit;

// Marks the field for the file at path: missing (red, tooltip "The file is
// missing: ..."), present (the path as tooltip), or none (empty path).
void ShowFileState(QLineEdit &field, const QString &path);
// Whether the field is marked as showing a missing file.
bool ShowsMissingFile(const QLineEdit &field);
