#include "command/filters/VideoChainSteps.h"

#include "command/AssemblyContext.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"

void AddStatusLabel(FilterChainRun &run, const QString &label)
{
    if (!run.item.StatusFilterText.isEmpty())
        run.item.StatusFilterText += u',';
    run.item.StatusFilterText += label;
}

void SizeRelease(FilterChainRun &run)
{
    const QString &size = run.ctx.VideoSizeArgument;
    if (size.size() >= 2)
        run.ctx.VideoFilterString = ReplaceText(run.ctx.VideoFilterString, size, QString());
}

void AspectRelease(FilterChainRun &run)
{
    const auto &streams = run.item.EncodeVideoStreamsObjects;
    if (streams.isEmpty() || !streams.first() || streams.first()->aspectratio != 1)
        return;
    const QString &aspect = run.ctx.VideoAspectArgument;
    if (!aspect.isEmpty())
        run.ctx.VideoFilterString = ReplaceText(run.ctx.VideoFilterString, aspect, QString());
}

void SizeAndAspectRelease(FilterChainRun &run)
{
    SizeRelease(run);
    AspectRelease(run);
}

QString CodeText(std::span<const char *const> table, int code)
{
    if (code < 0 || std::size_t(code) >= table.size() || !table[std::size_t(code)])
        return QString();
    return QString::fromUtf8(table[std::size_t(code)]);
}

QString Scaled(int value, double divisor)
{
    return FormatReal(double(value) / divisor);
}

QString FilterPathText(const QString &path)
{
    QString escaped;
    escaped.reserve(path.size() + 8);
    for (const QChar c : path) {
        if (c == u'\\' || c == u':' || c == u' ' || c == u'\'')
            escaped += u'\\';
        escaped += c;
    }
    // Inside the graph's single quotes a single quote cannot stand: close the
    // quotes, give it escaped, and open them again.
    escaped.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
    return QStringLiteral("'\"") + escaped + QStringLiteral("'\"");
}

QString OneArgumentText(const QString &text)
{
    bool plain = !text.contains(u'"');
    for (const QChar c : text)
        plain = plain && !c.isSpace();
    return plain ? text : QuotePath(text);
}
