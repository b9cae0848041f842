#pragma once
// Where the external programs are: the resources folder beside the
// executable first, then the PATH. Empty when a program is not found.

#include <QString>
#include <QStringList>

QString FindFFmpeg();
// The pipe-fed preview player (ffplay).
QString FindPreviewPlayer();
QString FindMediaInfo();
QString FindDvdauthor();
// mkisofs, else genisoimage (which takes the same options).
QString FindMkisofs();

// The first of names found as an executable in resourcesFolder, else the
// first found on the PATH.
QString FindTool(const QStringList &names, const QString &resourcesFolder);
