#pragma once
// Helpers of the tool dialog tests: the children this test program has
// running, a signal waited for with a time-out, ffprobe's view of a file.

#include "support/RunningChildren.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

inline QString ReadTextFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
