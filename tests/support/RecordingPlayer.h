#pragma once
// A preview player for tests: a script that writes its process id and its
// arguments to a log and then sleeps without reading its input, so a preview
// fed to it runs until it is ended; or, when it keeps its input, writes what
// it is fed into a file until the feed ends (the picture the player would
// show). Install() makes it PreviewPlayerExecutable (after the process state
// was reset); it is taken away with the fixture.

#include "model/BatchGlobals.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

class RecordingPlayer
{
public:
    enum class Feed { Unread, Kept };
    explicit RecordingPlayer(Feed feed = Feed::Unread)
    {
        m_log = m_folder.path() + QStringLiteral("/player.log");
        m_input = m_folder.path() + QStringLiteral("/player input");
        const QString script = m_folder.path() + QStringLiteral("/player");
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return;
        const QString end = feed == Feed::Kept ? QStringLiteral("exec cat > '%1'").arg(m_input)
                                               : QStringLiteral("exec sleep 60");
        file.write(QStringLiteral("#!/bin/sh\necho \"$$ $*\" >> '%1'\n%2\n").arg(m_log, end).toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_script = script;
    }
    ~RecordingPlayer() { PreviewPlayerExecutable.clear(); }
    RecordingPlayer(const RecordingPlayer &) = delete;
    RecordingPlayer &operator=(const RecordingPlayer &) = delete;

    bool Install()
    {
        PreviewPlayerExecutable = m_script;
        return m_folder.isValid() && !m_script.isEmpty();
    }
    // The runs started so far: "<process id> <arguments>".
    QStringList Runs() const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The file a player that keeps its input writes it into.
    QString Input() const { return m_input; }
    // The run's process still exists.
    static bool Alive(const QString &run)
    {
        const pid_t pid = pid_t(run.section(u' ', 0, 0).toLongLong());
        return pid > 0 && ::kill(pid, 0) == 0;
    }

private:
    QTemporaryDir m_folder;
    QString m_log;
    QString m_input;
    QString m_script;
};
