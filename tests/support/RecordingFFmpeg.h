#pragma once
// A stand-in for ffmpeg that writes the arguments of every run it is started
// with into a log of its folder (one argument a line after a ">", an empty
// line after each run) and then runs the real ffmpeg with them: a test sees the runs a
// job or a worker really started, not what a builder would give.

#include "support/MediaFixtures.h"

#include <QFile>
#include <QList>
#include <QStringList>

class RecordingFFmpeg
{
public:
    // The stand-in and its log in folder; Path() is empty when it could
    // not be written or ffmpeg is missing.
    explicit RecordingFFmpeg(const QString &folder)
        : m_log(folder + QStringLiteral("/ffmpeg-runs.log"))
    {
        if (MediaFixtures::ffmpeg().isEmpty())
            return;
        const QString path = folder + QStringLiteral("/recording-ffmpeg");
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write("#!/bin/sh\n{ for a; do printf '>%s\\n' \"$a\"; done; echo; } >> \"" + m_log.toUtf8()
                     + "\"\nexec \"" + MediaFixtures::ffmpeg().toUtf8() + "\" \"$@\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = path;
    }

    QString Path() const { return m_path; }

    // The runs started so far, each its argument list.
    QList<QStringList> Runs() const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QStringList> runs;
        QStringList run;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(u'>')) {
                run << line.mid(1);
            } else if (line.isEmpty() && !run.isEmpty()) {
                runs << run;
                run.clear();
            }
        }
        return runs;
    }
    // The runs of which an argument contains the text.
    QList<QStringList> RunsWith(const QString &text) const
    {
        QList<QStringList> found;
        for (const QStringList &run : Runs())
            for (const QString &arg : run)
                if (arg.contains(text)) {
                    found << run;
                    break;
                }
        return found;
    }

private:
    QString m_log;
    QString m_path;
};
