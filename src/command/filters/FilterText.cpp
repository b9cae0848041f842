/*
 * Prepares typed texts and file paths for the parsers they pass through one after another, and
 * joins status labels. Each escaping layer is added in the reverse of the order in which the
 * layers are read. The command line is split first, so its quote tripling is added last.
 */
#include "command/filters/FilterText.h"

#include "command/filters/FilterChainRun.h"
#include "model/batchObject.h"

namespace {

// Puts a backslash before each of the given characters.
QString BackslashBefore(const QString &text, const QString &characters)
{
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (characters.contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

void AppendStatusLabel(FilterChainRun &run, const QString &label)
{
    QString &status = run.item.StatusFilterText;
    if (!status.isEmpty())
        status += u',';
    status += label;
}

QString CommandLineQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\"\""));
    return quoted;
}

QString CommandLinePiece(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSpace() || c == u'"')
            return u'"' + CommandLineQuoted(text) + u'"';
    }
    return text;
}

// With "it's" the option level gives "it\'s", and the graph level then turns the quote into
// "'\''", so the result is "it\'\''s".
QString FilterOptionPath(const QString &path)
{
    // Option level first; inside the graph level's quotes only "'" needs
    // closing, escaping and reopening.
    QString escaped = BackslashBefore(path, QStringLiteral("\\: '"));
    escaped.replace(u'\'', QStringLiteral("'\\''"));
    return escaped;
}

QString EscapeFilterPath(const QString &path)
{
    return CommandLineQuoted(FilterOptionPath(path));
}

// "50%" becomes "50\%" for the expansion, "50\\%" for the option and "50\\\\%" for the graph;
// swapping the passes would leave a wrong number of backslashes.
QString EscapeDrawTextText(const QString &text)
{
    const QString expansion = BackslashBefore(text, QStringLiteral("\\%"));
    const QString option = BackslashBefore(expansion, QStringLiteral("\\':"));
    const QString graph = BackslashBefore(option, QStringLiteral("\\'[],;"));
    return CommandLineQuoted(graph);
}
