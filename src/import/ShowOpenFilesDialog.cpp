/*
 * Asks the user for files, skips empty entries and remembers the last file's folder, and announces
 * and runs the import only when something was chosen, so cancelling triggers neither.
 */
#include "import/ShowOpenFilesDialog.h"

#include "import/ImportFiles.h"
#include "model/BatchNotifier.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

QString LastOpenFolder = QDir::homePath();

int ShowOpenFilesDialog()
{
    const QStringList chosen = AskOpenFiles(QString(), QString(), LastOpenFolder);
    QStringList files;
    for (const QString &file : chosen) {
        if (file.isEmpty())
            continue;
        files << file;
        LastOpenFolder = QFileInfo(file).absolutePath();
    }
    if (files.isEmpty())
        return 0;
    Notifier().NotifyImportStarted();
    ImportFiles(files);
    return int(files.size());
}
