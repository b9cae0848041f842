// The frame of the audio filter chain. The sections are entered in
// FilterSections.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/filters/FilterSections.h"

QString BuildAudioFilterChain(AssemblyContext &ctx)
{
    FilterChainRun run{ctx, ctx.item(), QString(), QString(), QString()};
    RunFilterSections(run, "Audio");
    if (!run.graph.isEmpty())
        return QStringLiteral(" -filter_complex \"") + run.graph + u'"';
    return run.chain.isEmpty() ? QString() : QStringLiteral(" -af ") + run.chain;
}
