#pragma once
// The argument-group builders that BuildFFmpegCommandLine runs, in this
// order: BuildVideoCodecArguments, BuildStreamMapArguments,
// BuildAudioCodecArguments, BuildGeneralArguments, BuildAdvancedArguments,
// BuildMetadataArguments, BuildContainerArguments, BuildSubtitleArguments,
// BuildAudioFilterChain, BuildVideoFilterChain, BuildChapterArguments,
// BuildTrimArguments, and BuildAudioSplitArguments for the channel split.
//
// Each takes the context of the assembly in progress only: the item, the
// preferences and the request come from its input (ctx.item(), ctx.prefs(),
// ctx.request()), never from BatchItems. A builder returns its piece
// (beginning with a blank when not empty) and may read or write the scratch
// values of the context as its comment says. A missing item or record is an
// exception that ends the assembly.
#include <QString>

struct AssemblyContext;

// Video codec arguments of every output video stream (encoder, rate control,
// frame rate, size, aspect, pixel format); " -vn" for an item without video.
// Sets VideoPassthru, VideoQScaleSet, VideoSizeArgument, VideoAspectArgument
// and AspectRatioValue. The assembler stores the result in VideoFilterString.
QString BuildVideoCodecArguments(AssemblyContext &ctx);

// Stream selection (" -map " per chosen stream, channel maps).
QString BuildStreamMapArguments(AssemblyContext &ctx);

// Audio codec arguments of every output audio stream. May append external
// audio inputs to ExtraInputArgs and separate outputs to AudioExtraOutputArgs;
// may carry the placeholder " ***detectedaudionormalisation***".
QString BuildAudioCodecArguments(AssemblyContext &ctx);

// General and muxer flags. May append to InputOptionsString; writes
// " -map 0 -c:s copy" and sets AllStreamsMapped when every stream is mapped.
QString BuildGeneralArguments(AssemblyContext &ctx);

// Advanced per-codec, decoder and muxer options. May append to
// InputOptionsString; reads VideoPassthru and VideoQScaleSet.
QString BuildAdvancedArguments(AssemblyContext &ctx);

// Metadata tags and creation time.
QString BuildMetadataArguments(AssemblyContext &ctx);

// Container format, tags and muxing queue; reads VideoPassthru.
QString BuildContainerArguments(AssemblyContext &ctx);

// Soft-subtitle arguments. May append to InputOptionsString and
// ExtraInputArgs; sets SubtitleBurnFilter or SubtitleOverlayArgument for a
// burned-in subtitle. Leaves the soft part out while the item's isPreview is set.
QString BuildSubtitleArguments(AssemblyContext &ctx);

// Audio filter chain: " -af " and the chain as one argument, or, when an
// Audio Merge record merges audio, " -filter_complex " and the quoted graph
// (the merge, then the item's other audio filters, ending in "[aout]"); sets
// AudioMergeActive then. May carry "***LUFS***" and "***LOUDNORM***".
QString BuildAudioFilterChain(AssemblyContext &ctx);

// Video filter chain (" -vf " and the list, or a " -filter_complex " graph).
// Empties and may set FilterAspectArgument; removes VideoSizeArgument and
// VideoAspectArgument from VideoFilterString when a filter takes their place;
// may set FilterExtraInput, TrimStartArgument and TrimDurationArgument; sets
// the item's checkCropDetectSize when it places "***detectedcropsize***".
QString BuildVideoFilterChain(AssemblyContext &ctx);

// The chapter metadata input (" -i " and the chapter file) when the item's
// chapter record asks for one; the assembler appends it to ExtraInputArgs.
QString BuildChapterArguments(AssemblyContext &ctx);

// Sets TrimStartArgument and TrimDurationArgument from the item's trimming
// settings. The result is not used by the assembler.
bool BuildTrimArguments(AssemblyContext &ctx);

// One extra output per audio channel, placed after the main output of the
// line; outputFile is the path of the main output file.
QString BuildAudioSplitArguments(AssemblyContext &ctx, const QString &outputFile);
