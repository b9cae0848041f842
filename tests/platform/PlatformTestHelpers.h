#pragma once
// Small helpers shared by the platform tests.

#include "platform/ShellRunner.h"

#include <QDeadlineTimer>
#include <QString>

#include <functional>

inline QString StandinPath()
{
    return QStringLiteral(QV_STANDIN_PATH);
}

// Reads a running program's text until done(text) holds, the program ends or
// the (generous) deadline passes. Returns everything read.
inline QString ReadUntil(ShellRunner &runner, const std::function<bool(const QString &)> &done,
                         int deadlineMs = 20000)
{
    QString text;
    const QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired()) {
        text += runner.ReadAll();
        if (done(text))
            break;
        if (runner.WaitForFinished(50)) {
            text += runner.ReadAll();
            break;
        }
    }
    return text;
}
