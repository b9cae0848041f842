#pragma once
// The set of argument-group builders that BuildFFmpegCommandLine runs: the
// real builders of ArgumentBuilders.h, unless a test has put stand-ins in
// their place to look at how the assembler fits the groups together.
#include <QString>

#include <functional>

struct AssemblyContext;

struct AssemblyBuilderSet {
    using TextBuilder = std::function<QString(AssemblyContext &)>;
    TextBuilder VideoCodec;
    TextBuilder StreamMap;
    TextBuilder AudioCodec;
    TextBuilder General;
    TextBuilder Advanced;
    TextBuilder Metadata;
    TextBuilder Container;
    TextBuilder Subtitle;
    TextBuilder AudioFilterChain;
    TextBuilder VideoFilterChain;
    TextBuilder Chapter;
    std::function<bool(AssemblyContext &)> Trim;
    std::function<QString(AssemblyContext &, const QString &)> AudioSplit;
};

// The set in use (user-interface thread only).
AssemblyBuilderSet &AssemblyBuilders();
// The real builders.
AssemblyBuilderSet RealAssemblyBuilders();
