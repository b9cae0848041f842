#include "platform/CommandLine.h"

namespace {

// Walks a line by the splitting rule. Stops at the first unquoted "|" when
// stopAtBar is set and returns its index; returns -1 when the line was used up.
qsizetype SplitInto(const QString &line, qsizetype from, bool stopAtBar, QStringList &args)
{
    QString current;
    int quoteRun = 0;
    bool inQuote = false;
    for (qsizetype i = from; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            ++quoteRun;
            if (quoteRun == 3) {
                quoteRun = 0;
                current += c;
            }
            continue;
        }
        // A run of one quote (or four, seven, ...) opens or closes a group;
        // a run of two is an empty group and changes nothing.
        if (quoteRun == 1)
            inQuote = !inQuote;
        quoteRun = 0;
        if (!inQuote && c.isSpace()) {
            if (!current.isEmpty()) {
                args += current;
                current.clear();
            }
        } else if (!inQuote && stopAtBar && c == u'|') {
            if (!current.isEmpty())
                args += current;
            return i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        args += current;
    return -1;
}

} // namespace

QStringList SplitCommandLine(const QString &line)
{
    QStringList args;
    SplitInto(line, 0, false, args);
    return args;
}

QString QuotePath(const QString &path)
{
    QString quoted = path;
    quoted.replace(u'"', QStringLiteral("\"\"\""));
    return u'"' + quoted + u'"';
}

QString ShellPath(const QString &path)
{
    bool plain = !path.isEmpty();
    for (const QChar c : path) {
        if (c.isSpace() || c == u'"' || c == u'|') {
            plain = false;
            break;
        }
    }
    return plain ? path : QuotePath(path);
}

PipedCommand SplitPipedCommandLine(const QString &line)
{
    PipedCommand command;
    const qsizetype bar = SplitInto(line, 0, true, command.first);
    if (bar >= 0) {
        command.piped = true;
        SplitInto(line, bar + 1, false, command.second);
    }
    return command;
}
