// The frame of the video filter chain. The sections are entered in
// FilterSections; the frame's start text, status label and overlay graph
// come with the sections that need them.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/filters/FilterSections.h"

QString BuildVideoFilterChain(AssemblyContext &ctx)
{
    // The chain always starts by forgetting any aspect argument of its own.
    ctx.FilterAspectArgument.clear();
    FilterChainRun run{ctx, ctx.item(), QString(), QString(), QString()};
    RunFilterSections(run, "Video");
    if (!run.graph.isEmpty())
        return run.graph;
    return run.chain.isEmpty() ? QString() : QStringLiteral(" -vf ") + run.chain;
}
