#pragma once

#include <QString>

// Shows the file in the system's file manager, when the path is set and the
// file exists (through the platform's system actions); otherwise does nothing.
void RevealInExplorer(const QString &path);
