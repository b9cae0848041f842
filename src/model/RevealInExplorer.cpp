#include "model/RevealInExplorer.h"

#include "platform/SystemActions.h"

#include <QFileInfo>

void RevealInExplorer(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    RevealFile(path);
}
