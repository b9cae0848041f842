#pragma once
// What the command-line editor accepts as a job's line. A stored line holds
// ffmpeg's arguments only (the program is never part of it) and is one line:
// it is split into arguments and run without a shell.

#include <QString>

// Empty when the text may be stored as the item's command line; otherwise
// the message that tells why not: a line break, a double-quoted group left
// open, or a first argument that names a program (ffmpeg itself, or any
// executable file) instead of an option or a file.
QString CommandLineEditRefusal(const QString &text);
