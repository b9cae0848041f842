#pragma once
// The arguments of the DVD authoring steps: dvdauthor writes the titles and
// then the table of contents into the job's own DVD folder, mkisofs writes
// the ISO image of that folder.

#include <QString>
#include <QStringList>

// The chapter marks of "1" (every 5 minutes) and "2" (every 10 minutes), up
// to 18 hours: "0,0:05:00,0:10:00,...". Empty for any other choice.
QString DvdChapterList(const QString &chapters);
// The -v option: "pal+16:9", "ntsc+4:3", "pal+720xfull" ("Full
// Resolution"); "2.35:1" is authored as 16:9.
QString DvdVideoOption(const QString &standard, const QString &aspect);
QStringList DvdauthorTitleArguments(const QStringList &vobFiles, const QString &dvdFolder, const QString &standard,
                                    const QString &aspect, const QString &chapters);
QStringList DvdauthorTableArguments(const QString &dvdFolder);
QStringList MkisofsArguments(const QString &isoFile, const QString &dvdFolder);
