/*
 * Fills one shared list of lookup-table file types on first use and passes it, with a matching
 * filter text, to the general file-type helpers for testing paths and building dialog filters.
 */
#include "import/LUTFileTypes.h"

namespace {

QList<FileType> &Set()
{
    static QList<FileType> set;
    return set;
}

} // namespace

void BuildLUTFileTypes()
{
    QList<FileType> &set = Set();
    // A filled list marks the set as built; filling it again would double the rows.
    if (!set.isEmpty())
        return;
    const struct {
        const char *name;
        const char *extension;
        const char *macCreator;
    } rows[] = {
        {"Video/Cube", ".cube", "TVOD"},
        {"Video/dat", ".dat", ""},
        {"Video/3dl", ".3dl", ""},
        {"Video/m3d", ".m3d", ""},
    };
    for (const auto &row : rows) {
        FileType type;
        type.Name = QString::fromLatin1(row.name);
        type.Extensions = QString::fromLatin1(row.extension);
        type.MacCreator = QString::fromLatin1(row.macCreator);
        set << type;
    }
}

const QList<FileType> &LUTFileTypeSet()
{
    BuildLUTFileTypes();
    return Set();
}

QString LUTFileTypes()
{
    // Written out by hand: a row added to or renamed in the table must be changed here as well.
    return QStringLiteral("Video/Cube;Video/dat;Video/3dl;Video/m3d");
}

bool IsLUTFile(const QString &path)
{
    return FilterAcceptsFile(LUTFileTypeSet(), LUTFileTypes(), path);
}

QStringList LUTFileDialogFilters()
{
    return FileDialogNameFilters(LUTFileTypeSet(), LUTFileTypes());
}
