#pragma once
// The processes whose parent is this test program (Linux /proc): what a
// test left running, or that a refused tool never started. Each entry is
// the process id and its command line, so that a failure names the program.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <unistd.h>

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
        if (after.size() > 1 && after.at(1) == self && after.at(0) != QLatin1String("Z")) {
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(entry));
            const QByteArray line = command.open(QIODevice::ReadOnly) ? command.readAll().replace('\0', ' ') : QByteArray();
            children << entry + u' ' + QString::fromLocal8Bit(line).trimmed();
        }
    }
    return children;
}
