#pragma once
// A stand-in for ffmpeg that runs until it is ended (or for 30 seconds),
// written into the folder: for the tests of time-outs, cancels and quits.

#include <QFile>
#include <QString>

inline QString HangingProgram(const QString &folder)
{
    const QString path = folder + QStringLiteral("/hanging-ffmpeg");
    QFile script(path);
    if (script.open(QIODevice::WriteOnly)) {
        script.write("#!/bin/sh\nexec sleep 30\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}
