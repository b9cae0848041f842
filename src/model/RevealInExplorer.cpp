/*
 * Asks the platform to show a file and turns each failure into a message for the user.
 */
#include "model/RevealInExplorer.h"

#include "platform/Dialogs.h"
#include "platform/SystemActions.h"

#include <QDir>
#include <QFileInfo>

void RevealInExplorer(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    // Tested before RevealFile, so that a missing file is not reported as a missing file manager.
    if (!QFileInfo::exists(path)) {
        ShowMessage(QStringLiteral("The file is not there any more."),
                    QStringLiteral("%1 was moved, renamed or deleted.").arg(shown));
        return;
    }
    // One arg call fills both places, so a "%2" within the file name stays as it is.
    if (!RevealFile(path))
        ShowMessage(QStringLiteral("No file manager could show the file."),
                    QStringLiteral("It is %1 in the folder %2.")
                        .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
}
