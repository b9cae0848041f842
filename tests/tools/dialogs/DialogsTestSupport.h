#pragma once
// Helpers of the tool dialog tests: the children this test program has
// running, a signal waited for with a time-out, ffprobe's view of a file.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <unistd.h>

// The ids of the processes whose parent is this program (Linux /proc).
inline QStringList RunningChildren()
{
    QStringList children;
    const QString self = QString::number(getpid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(stat.readAll());
        // pid (name) state ppid ...: the name may hold blanks and parentheses.
        const QStringList after = text.mid(text.lastIndexOf(u')') + 2).split(u' ');
        if (after.size() > 1 && after.at(1) == self && after.at(0) != QLatin1String("Z"))
            children << entry;
    }
    return children;
}

inline QString ReadTextFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
