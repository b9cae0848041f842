#pragma once
// A stand-in for ffmpeg, written into the folder: it writes a few bytes into
// its last argument (the job's output) when that matches outputPattern (a
// shell case pattern, "*" for any), then ends as asked: for the tests of what
// the end of a job does with its output, without a real conversion.

#include <QFile>
#include <QString>

enum class StandInEnd {
    Succeeds,   // exit 0
    Fails,      // "Conversion failed!" and exit 1
    RunsOn,     // until it is stopped (or for 60 seconds)
};

inline QString StandInFFmpeg(const QString &folder, StandInEnd end, const QByteArray &outputPattern = "*")
{
    const QString path = folder
                         + (end == StandInEnd::Succeeds ? QStringLiteral("/quick-ffmpeg")
                            : end == StandInEnd::Fails  ? QStringLiteral("/failing-ffmpeg")
                                                        : QStringLiteral("/endless-ffmpeg"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/bin/sh\nfor a; do last=\"$a\"; done\ncase \"$last\" in " + outputPattern
                 + ") echo partial > \"$last\";; esac\n");
    script.write(end == StandInEnd::Succeeds ? "exit 0\n"
                 : end == StandInEnd::Fails  ? "echo 'Conversion failed!' >&2\nexit 1\n"
                                             : "exec sleep 60\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
