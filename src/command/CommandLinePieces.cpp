/*
 * Joins the pieces in the order ffmpeg needs: options before an input apply to that input, those
 * after it to the output that follows. The line functions share JoinLineBody and differ in the
 * input they give it and in what they put after it.
 */
#include "command/CommandLinePieces.h"

#include "command/AssemblyContext.h"

QString JoinLineBody(const AssemblyContext &ctx, const CommandLinePieces &p, const QString &input,
                     const QString &passArgument, bool withAudioCodec)
{
    return p.decodeOptions + ctx.InputOptionsString + ctx.TrimStartArgument + input + ctx.ExtraInputArgs
           + passArgument + p.streamMaps + ctx.TargetPresetArgument + (withAudioCodec ? p.audioCodec : QString()) + ctx.VideoFilterString
           + p.subtitles + p.general + p.advanced + p.container + p.audioFilter + p.chain + p.metadata
           + p.encodeOptions + ctx.TrimDurationArgument;
}

QString JoinOnePassLine(const AssemblyContext &ctx, const CommandLinePieces &p, const QString &passArgument)
{
    return JoinLineBody(ctx, p, p.sourceInput, passArgument, true) + QStringLiteral(" -y ") + p.outputPart
           + p.trailingOutputs;
}

QString JoinImagesToMovieLine(const AssemblyContext &ctx, const CommandLinePieces &p)
{
    return JoinLineBody(ctx, p, p.sourceInput, QString(), true) + QStringLiteral(" -y ") + p.outputPart;
}

// The marker takes the place of the whole source input, " -i " included, so the text put in for it
// has to bring that as well.
QString JoinMakeISOTemplate(const AssemblyContext &ctx, const CommandLinePieces &p)
{
    return JoinLineBody(ctx, p, QStringLiteral("***inputfileString***"), QString(), true) + QStringLiteral(" -y ");
}
