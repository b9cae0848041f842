// The frame of the video filter chain. The sections are entered in
// FilterSections; the frame's start text, status label and overlay graph
// come with the sections that need them.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/filters/FilterSections.h"
#include "command/filters/StereoFilters.h"
#include "model/batchObject.h"

QString BuildVideoFilterChain(AssemblyContext &ctx)
{
    // The chain always starts by forgetting any aspect argument of its own.
    ctx.FilterAspectArgument.clear();
    ctx.item().StatusFilterText.clear();
    FilterChainRun run{ctx, ctx.item(), QString(), QString(), QString()};
    RunFilterSections(run, "Video");
    if (!run.graph.isEmpty())
        return FilterGraphWithChain(run);
    if (!run.overlayGraph.isEmpty())
        run.chain = u'"' + run.overlayGraph + u'"' + (run.chain.isEmpty() ? QString() : u',' + run.chain);
    return run.chain.isEmpty() ? QString() : QStringLiteral(" -vf ") + run.chain;
}
