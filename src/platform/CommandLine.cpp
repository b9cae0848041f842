#include "platform/CommandLine.h"

namespace {

// Walks a line by the splitting rule, visiting every character but the
// double quotes with whether it stands inside a quoted group; adds the
// arguments to args when given.
template <class Visit>
void WalkLine(const QString &line, QStringList *args, Visit visit)
{
    QString current;
    // Whether an argument has begun: a character or a double quote since the
    // last separator, so that an empty group ("") is an argument of its own.
    bool begun = false;
    int quoteRun = 0;
    bool inQuote = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            begun = true;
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
        visit(i, c, inQuote);
        if (!inQuote && c.isSpace()) {
            if (args && begun)
                *args += current;
            current.clear();
            begun = false;
        } else {
            current += c;
            begun = true;
        }
    }
    if (args && begun)
        *args += current;
}

} // namespace

QStringList SplitCommandLine(const QString &line)
{
    QStringList args;
    WalkLine(line, &args, [](qsizetype, QChar, bool) {});
    return args;
}

bool QuotesBalanced(const QString &line)
{
    // The walk sees the state before each character; a quote that ends the
    // line is judged here.
    bool inQuote = false;
    WalkLine(line, nullptr, [&inQuote](qsizetype, QChar, bool quoted) { inQuote = quoted; });
    qsizetype run = 0;
    for (qsizetype i = line.size() - 1; i >= 0 && line.at(i) == u'"'; --i)
        ++run;
    if (run % 3 == 1)
        inQuote = !inQuote;
    return !inQuote;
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

PipedCommand SplitPipedCommandLine(const QString &line, const QString &player)
{
    PipedCommand command;
    qsizetype bar = -1;
    if (!player.isEmpty()) {
        WalkLine(line, nullptr, [&bar](qsizetype i, QChar c, bool inQuote) {
            if (!inQuote && c == u'|')
                bar = i;
        });
    }
    if (bar >= 0) {
        const QStringList tail = SplitCommandLine(line.mid(bar + 1));
        if (!tail.isEmpty() && tail.constFirst() == player) {
            command.piped = true;
            command.first = SplitCommandLine(line.left(bar));
            command.second = tail;
            return command;
        }
    }
    command.first = SplitCommandLine(line);
    return command;
}
