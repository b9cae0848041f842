#pragma once
// The arguments of the DVD authoring steps: dvdauthor writes the titles and
// then the table of contents into the job's own DVD folder, mkisofs writes
// the ISO image of that folder.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The chapter marks of one file for a chapter choice: "1" (every 5 minutes)
// and "2" (every 10 minutes) up to 18 hours, "0,0:05:00,0:10:00,..."; "3"
// (every file) one mark at the file's start, "0". Empty for "" (no marks):
// the title then has its one mark at the start of the first file.
QString DvdChapterList(const QString &chapters);
// The -v option: "pal+16:9", "ntsc+4:3"; "2.35:1" is authored as 16:9.
// "Full Resolution" gives the standard alone ("pal"): dvdauthor takes the
// full 720-pixel frame and the aspect from the VOB files (it refuses a
// frame size among its -v options).
QString DvdVideoOption(const QString &standard, const QString &aspect);
// One title of every VOB file, in order. Each file gets the chapter marks of
// the choice; with no marks ("") only the first file starts a chapter (left
// to itself, dvdauthor would start one at every file).
QStringList DvdauthorTitleArguments(const QStringList &vobFiles, const QString &dvdFolder, const QString &standard,
                                    const QString &aspect, const QString &chapters);
QStringList DvdauthorTableArguments(const QString &dvdFolder);
// The environment of the dvdauthor runs: the table-of-contents run takes the
// video format ("PAL" or "NTSC") from VIDEO_FORMAT and fails without it.
QProcessEnvironment DvdauthorEnvironment(const QString &standard);
QStringList MkisofsArguments(const QString &isoFile, const QString &dvdFolder);
