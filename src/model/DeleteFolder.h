#pragma once
// Deletes a folder with everything in it: its files first, then its
// subfolders, then the folder itself. A symbolic link is removed as a link and
// never followed, so nothing outside the folder is touched.
//
// Returns 0 when everything was deleted or the folder does not exist, else the
// first error met (a system error number, such as EACCES or EPERM). With
// continueOnError false the call stops at the first failure; with it true
// every deletable entry is deleted and only the folders on the path to a
// failing entry remain. Safe to call from a worker thread.

#include <QString>

int DeleteFolder(const QString &folder, bool continueOnError);
