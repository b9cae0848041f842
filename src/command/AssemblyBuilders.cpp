/*
 * Fills the table of functions that build the argument groups of a command line. Callers share one
 * set by reference, so a replaced entry stays in force for later calls.
 */
#include "command/AssemblyBuilders.h"

#include "command/ArgumentBuilders.h"

// Makes a fresh set on each call, so assigning the result to AssemblyBuilders() undoes
// replacements.
AssemblyBuilderSet RealAssemblyBuilders()
{
    AssemblyBuilderSet set;
    set.VideoCodec = &BuildVideoCodecArguments;
    set.StreamMap = &BuildStreamMapArguments;
    set.AudioCodec = &BuildAudioCodecArguments;
    set.General = &BuildGeneralArguments;
    set.Advanced = &BuildAdvancedArguments;
    set.Metadata = &BuildMetadataArguments;
    set.Container = &BuildContainerArguments;
    set.Subtitle = &BuildSubtitleArguments;
    set.AudioFilterChain = &BuildAudioFilterChain;
    set.VideoFilterChain = &BuildVideoFilterChain;
    set.Chapter = &BuildChapterArguments;
    set.Trim = &BuildTrimArguments;
    set.AudioSplit = &BuildAudioSplitArguments;
    return set;
}

AssemblyBuilderSet &AssemblyBuilders()
{
    static AssemblyBuilderSet set = RealAssemblyBuilders();
    return set;
}
