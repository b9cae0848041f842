#pragma once
// One command-line assembly: what it works on (the input, filled once where
// the assembly starts) and the scratch values that its builders exchange.
// BuildFFmpegCommandLine creates one context per assembly and passes it to
// every argument-group builder; the builders exchange their pieces through it
// by these names. Nothing survives from one assembly to the next: a value a
// builder reads was written earlier in the same assembly, or it holds its
// start value below.
//
// Every text piece begins with a blank when it is not empty, and pieces are
// joined with nothing between them.
#include "command/AssemblyRequest.h"
#include "command/Refusal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class batchObject;
struct Preferences;

// What one assembly works on. Only the start of an assembly fills it
// (AssemblyInputAt: BuildFFmpegCommandLine, the job starters, tests); a
// builder reads it through the context and never looks at BatchItems.
struct AssemblyInput {
    // The item whose line is assembled. Held for the whole assembly, so the
    // item stays alive even when its row leaves the batch meanwhile.
    std::shared_ptr<batchObject> item;
    // The item's index in BatchItems when the assembly started. Only for the
    // few routines whose result names the row; builders use item.
    int row = -1;
    // The preferences record in force (the program's one record, Prefs()).
    // Not owned; it outlives every assembly.
    const Preferences *prefs = nullptr;
    // What the window that starts the job asks for (preview range, merge
    // boxes, images-to-movie boxes, DASH list); a copy, so a context kept
    // after the assembly never points at a gone request.
    AssemblyRequest request;
};

// The input for the item at row: BatchItems is read here, once. Throws
// std::runtime_error when there is no item at row.
AssemblyInput AssemblyInputAt(int row, const AssemblyRequest &request);

struct AssemblyContext;

// The separate audio outputs of the context, each with the length given
// (" -t ..." or "") before " -y " and its quoted file.
QString JoinSeparateAudioOutputs(const AssemblyContext &ctx, const QString &duration);

struct AssemblyContext
{
    // --- what the assembly works on ---------------------------------------
    AssemblyInput input;

    // The item of the input. Throws std::runtime_error when the context has
    // none (a context that no assembly start has filled).
    batchObject &item() const;
    // The preferences of the input; throws the same way when unset.
    const Preferences &prefs() const;
    // The request of the input.
    const AssemblyRequest &request() const { return input.request; }
    // The batch row of the input (see AssemblyInput::row).
    int row() const { return input.row; }

    // --- scratch values of the builders -----------------------------------
    // Options that stand before the source input (decoder, probing and
    // palette options, " -apply_trc iec61966_2_1" for EXR sources). Builders
    // only append to it.
    QString InputOptionsString;

    // Further inputs after the source input (input 0), in this order: one per
    // audio stream record with an external file, one per soft subtitle taken
    // from an external file, then the chapter metadata input.
    QString ExtraInputArgs;

    // The video part of the line: the result of BuildVideoCodecArguments.
    // Later builders remove VideoSizeArgument or VideoAspectArgument from it
    // by value when a filter takes their place.
    QString VideoFilterString;

    // The video is copied unchanged (a stream's codec choice is "Passthru").
    bool VideoPassthru = false;

    // " -target ..." of the item's target type, set by the video builder.
    // The line holds it before every codec option: a target sets the codecs
    // of its standard, and the streams' own codec choices must win.
    QString TargetPresetArgument;

    // Set by the quality-scale / constant-quality steps of the video builder;
    // read by the advanced arguments.
    bool VideoQScaleSet = false;

    // The size piece (" -s WxH") and the aspect piece (" -aspect R") exactly
    // as the video builder placed them in VideoFilterString.
    QString VideoSizeArgument;
    QString VideoAspectArgument;
    // Whether VideoSizeArgument is a size the record chose (a size row or a
    // custom size) rather than the source's own.
    bool VideoSizeChosen = false;

    // The ratio text of the "Auto" and "Original" aspect choices; the DVD
    // authoring step reads it for its "Full Resolution" choice.
    QString AspectRatioValue;

    // Start (" -ss " and a time, before the source input) and length (" -t "
    // and a length, after every output option) of the time range.
    QString TrimStartArgument;
    QString TrimDurationArgument;

    // Display-aspect arguments that filters ask for (" -aspect 16:9").
    QString FilterAspectArgument;

    // Additional outputs for audio streams also saved on their own; when not
    // empty they follow the main output of the line. The text as the audio
    // builder wrote it; the line takes SeparateAudioOutputs when set, so that
    // each output carries the time range, which is known only later.
    QString AudioExtraOutputArgs;
    // The same outputs one by one: each output's options (mapping, codec
    // arguments, " -vn") and its file.
    struct SeparateAudioOutput {
        QString options;
        QString path;
    };
    QList<SeparateAudioOutput> SeparateAudioOutputs;

    // The second input of the frame-packing filter, as stored in its record.
    QString FilterExtraInput;

    // Every stream is already mapped by another group (" -map 0 -c:s copy" of
    // the general arguments, the merge graph, the subtitle overlay graph), so
    // the per-stream maps of BuildStreamMapArguments are left out.
    bool AllStreamsMapped = false;

    // The audio filter chain merges source streams in a graph of its own
    // (mono inputs joined with amerge), so the stream maps are left out.
    bool AudioFilterUsesComplex = false;

    // The audio filter chain merges audio in a graph of its own whose output
    // is labelled "[aout]" (set by BuildAudioFilterChain). The line then maps
    // StreamMapsBesideAudioMerge in place of the stream maps.
    bool AudioMergeActive = false;

    // The stream maps for a line whose audio comes from the merge graph, made
    // by BuildStreamMapArguments beside its own result: the same maps without
    // those of the source's own audio streams, with " -map [aout]" after the
    // video maps in their place (external audio files, subtitles and chapters
    // keep their maps).
    QString StreamMapsBesideAudioMerge;

    // A text subtitle burned in by the subtitles filter: a double quote and
    // "subtitles='" first, then the file, ":charenc=" and ":force_style="
    // parts. Joined into the video filter chain.
    QString SubtitleBurnFilter;

    // A picture subtitle burned in by an overlay graph (" -filter_complex ",
    // the quoted graph ending in overlay[out], " -map [out] "). It takes the
    // place of the video filter chain.
    QString SubtitleOverlayArgument;

    // The number of soft subtitle streams the output carries (set by
    // BuildSubtitleArguments).
    int SoftSubtitleStreamCount = 0;

    // The video maps at the head of both forms of the stream maps (set by
    // BuildStreamMapArguments): the overlay graph's output takes their place.
    QString VideoStreamMaps;

    // What the builders tell the user about settings they passed by (a
    // subtitle without a file, one the container cannot carry), one text
    // each; the window that started the assembly shows them.
    QStringList Notices;

    // Why no line may be built from the item although every builder ran (a
    // typed filter value that is not what it must be): the first refusal a
    // builder gave. The assembly is then refused with it.
    std::optional<Refusal> Refused;
    void Refuse(const Refusal &refusal)
    {
        if (!Refused)
            Refused = refusal;
    }
};
