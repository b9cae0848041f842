// Argument groups whose builders are not written yet: the video and audio
// filter chains, the subtitle arguments, the advanced codec and muxer options
// and the audio channel split. Until they are, each contributes nothing to a
// line and leaves the context as it found it.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"

QString BuildAdvancedArguments(AssemblyContext &)
{
    return QString();
}

QString BuildSubtitleArguments(AssemblyContext &)
{
    return QString();
}

QString BuildAudioFilterChain(AssemblyContext &)
{
    return QString();
}

QString BuildVideoFilterChain(AssemblyContext &ctx)
{
    // The chain always starts by forgetting any aspect argument of its own.
    ctx.FilterAspectArgument.clear();
    return QString();
}

QString BuildAudioSplitArguments(AssemblyContext &, const QString &)
{
    return QString();
}
