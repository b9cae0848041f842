#pragma once

#include <QString>

// Shows the file in the system's file manager (through the platform's
// system actions). A file that is not there, or a desktop without a file
// manager, is told to the user with the path; an empty path does nothing.
void RevealInExplorer(const QString &path);
