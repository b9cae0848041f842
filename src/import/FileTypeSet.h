#pragma once
// A named kind of file that dialogs offer and drop targets accept, told by
// the end of its name. The media and LUT sets are tables of these; windows use
// a set only through its filter text (the type names joined by ";").

#include <QList>
#include <QString>
#include <QStringList>

struct FileType {
    QString Name;
    QString Extensions; // each with its leading dot, separated by ";"
    QString MacType;    // kept as data; no meaning on this platform
    QString MacCreator;
    QString ConformsTo;
    QString UTI;
};

// The types that a filter text names, in the order of the text; names that
// no type of the set carries are left out.
QList<FileType> FileTypesOfFilter(const QList<FileType> &set, const QString &filter);

// Whether the file's extension (the text after the last dot) is one of the
// extensions of the named types, ignoring letter case and compared whole.
// An extension written without a dot ("FFMPEG") and an empty extension text
// match nothing.
bool FilterAcceptsFile(const QList<FileType> &set, const QString &filter, const QString &path);

// Name filters for a file dialog: one entry per named type with extensions,
// "video (*.flv *.FLV *.mov *.MOV ...)", each extension in lower and upper
// case since the dialog compares names case-sensitively here.
QStringList FileDialogNameFilters(const QList<FileType> &set, const QString &filter);
