// The frame of the audio filter chain and its tempo section. The sections
// are entered in FilterSections.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/filters/AudioFilterSections.h"
#include "command/filters/FilterSections.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"

bool AudioFilterOptionNeedsEscape(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSpace())
            return true;
        switch (c.unicode()) {
        case '\\': case '\'': case '"': case ':': case ',': case ';': case '[': case ']': case '=':
            return true;
        default:
            break;
        }
    }
    return false;
}

QString AudioFilterOptionValue(const QString &text)
{
    if (!AudioFilterOptionNeedsEscape(text))
        return text;
    // First the option's own escapes, then the quotes of the graph around them.
    QString option;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'' || c == u':')
            option += u'\\';
        option += c;
    }
    QString quoted = QStringLiteral("'");
    for (const QChar c : option) {
        if (c == u'\'')
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    return quoted + u'\'';
}

void BuildAudioTempoFilter(FilterChainRun &run, const FilterObject &filter)
{
    AppendFilter(run, QStringLiteral("atempo=") + FormatReal(filter.Atempo / 100.0));
}

QString BuildAudioFilterChain(AssemblyContext &ctx)
{
    FilterChainRun run{ctx, ctx.item(), QString(), QString(), QString()};
    RunFilterSections(run, "Audio");
    if (!run.graph.isEmpty()) {
        // The merged audio goes on through the item's other audio filters;
        // the graph's output is labelled so the line maps it by name.
        ctx.AudioMergeActive = true;
        QString graph = run.graph;
        if (!run.chain.isEmpty())
            graph += u',' + run.chain;
        graph += QLatin1String(kAudioMergeOutputLabel);
        return QStringLiteral(" -filter_complex ") + QuotePath(graph);
    }
    if (run.chain.isEmpty())
        return QString();
    // One argument whatever the typed texts in it hold; "|" and blanks never
    // reach the split of the line.
    return QStringLiteral(" -af ") + ShellPath(run.chain);
}
