/*
 * Matches file names against named groups of extensions. A filter text is first resolved to its
 * types by FileTypesOfFilter, and both the acceptance test and the dialog patterns build on that
 * result and on the same dotted extensions, so the two agree on which extensions count.
 */
#include "import/FileTypeSet.h"

#include "model/TextRules.h"

#include <QFileInfo>

namespace {

QStringList DottedExtensions(const FileType &type)
{
    QStringList result;
    // A lone "." is dropped too: it would stand for no extension at all.
    for (const QString &ext : type.Extensions.split(u';', Qt::SkipEmptyParts))
        if (ext.size() > 1 && ext.startsWith(u'.'))
            result << ext;
    return result;
}

} // namespace

QList<FileType> FileTypesOfFilter(const QList<FileType> &set, const QString &filter)
{
    QList<FileType> result;
    for (const QString &name : filter.split(u';', Qt::SkipEmptyParts)) {
        for (const FileType &type : set) {
            // Names are compared exactly, including letter case and blanks. The first type with
            // the name wins, and a name given twice in the filter yields its type twice.
            if (type.Name == name) {
                result << type;
                break;
            }
        }
    }
    return result;
}

bool FilterAcceptsFile(const QList<FileType> &set, const QString &filter, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Refuses names without a dot and names that end in one, such as "clip.".
    if (dot < 0 || dot + 1 >= name.size())
        return false;
    // The dot is kept, because the candidates carry theirs: "clip.tar.gz" is compared as ".gz".
    const QString ext = name.mid(dot);
    for (const FileType &type : FileTypesOfFilter(set, filter))
        for (const QString &candidate : DottedExtensions(type))
            if (SameText(candidate, ext))
                return true;
    return false;
}

QStringList FileDialogNameFilters(const QList<FileType> &set, const QString &filter)
{
    QStringList filters;
    for (const FileType &type : FileTypesOfFilter(set, filter)) {
        QStringList patterns;
        for (const QString &ext : DottedExtensions(type)) {
            patterns << u'*' + ext.toLower();
            // An extension without letters, such as ".264", is the same in both cases and is
            // listed once.
            if (ext.toUpper() != ext.toLower())
                patterns << u'*' + ext.toUpper();
        }
        if (!patterns.isEmpty())
            filters << type.Name + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}
