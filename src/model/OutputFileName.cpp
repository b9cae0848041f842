#include "model/OutputFileName.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An entry of that name exists (a file, a folder, or a link, even a dangling one).
bool Taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The name without its last "." and what follows; a name without "." whole.
QString Stem(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

} // namespace

QString GetOutputFileName(const QString &source, const batchObject &item,
                          bool outputFolderSameAsSource)
{
    if (source.isEmpty())
        return {};
    const QFileInfo sourceInfo(source);
    QString folder = outputFolderSameAsSource ? QFileInfo(item.sourcePath).absolutePath()
                                              : item.destinationPath;
    // An item without an output folder (or without a source path of its own)
    // gets its proposal beside the source.
    if (folder.isEmpty() || (outputFolderSameAsSource && item.sourcePath.isEmpty()))
        folder = sourceInfo.absolutePath();

    const QDir dir(folder);
    const QString stem = Stem(sourceInfo.fileName());
    const QString extension = item.EncodeFileExtension;

    const QString plain = dir.filePath(stem + extension);
    if (!Taken(plain))
        return plain;
    // Numbered names from 0; past 100 the count goes on, so that the proposal
    // never names an existing file.
    for (int n = 0; n < 1000000; ++n) {
        const QString candidate = dir.filePath(stem + QLatin1Char('_') + QString::number(n) + extension);
        if (!Taken(candidate))
            return candidate;
    }
    return plain;
}

QString GetOutputFileName(const QString &source, int row, bool outputFolderSameAsSource)
{
    const auto item = BatchItemAt(row);
    if (!item)
        return {};
    return GetOutputFileName(source, *item, outputFolderSameAsSource);
}
