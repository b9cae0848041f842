/*
 * Turns the pieces of an assembled command line into those of a preview by changing the context
 * and the pieces in place. ApplyPreviewTimeRange writes the start and the length;
 * ApplyPreviewPipeTail replaces the output with a pipe into the player. Both write
 * TrimDurationArgument, so the tail has to run after the time range if its clearing is to last.
 * The other two functions settle which player is meant and which program runs it.
 */
#include "command/PreviewCommandLine.h"

#include "command/AssemblyContext.h"
#include "command/AssemblyRequest.h"
#include "command/CommandLinePieces.h"
#include "model/BatchGlobals.h"
#include "model/StripTime.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Tools.h"
#include "settings_files/PreferenceChecks.h"
#include "settings_files/PreferencesRows.h"

namespace {

QString TwoDigits(int value)
{
    // The width is a minimum: 7 becomes "07", while 123 stays "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString PreviewPlayerForRow(int row)
{
    const QStringList rows = PrefPreviewPlayerRows();
    if (row < 0 || row >= rows.size())
        return QString();
    const QString text = rows[row];
    if (SameText(text, QStringLiteral("FFmpeg-Pipe")))
        return QStringLiteral("FFmpeg-Pipe");
    // This system has no Windows Media Player: its row, kept so that stored
    // rows keep their meaning, shows the preview in the pipe player.
    if (SameText(text, QStringLiteral("WM Player")))
        return QStringLiteral("FFmpeg-Pipe");
    if (SameText(text, QStringLiteral("VLC Player")))
        return QStringLiteral("VLC");
    return QString();
}

void ApplyPreviewTimeRange(AssemblyContext &ctx, CommandLinePieces &p, const batchObject &item,
                           const PreviewRequest &preview)
{
    // 0 hours, 1 minute and 5 seconds give " -ss 00:01:05".
    ctx.TrimStartArgument = QStringLiteral(" -ss ") + TwoDigits(preview.startHours) + u':'
                            + TwoDigits(preview.startMinutes) + u':' + TwoDigits(preview.startSeconds);
    // The order of this list is the precedence, since each running tool overwrites the start set
    // before it.
    for (const ToolPreviewState *tool : {&preview.colorAdjustments, &preview.cropping, &preview.overlay}) {
        if (tool->running)
            ctx.TrimStartArgument =
                QStringLiteral(" -ss ") + FormatReal(StripMarkerSeconds(item.PlayTime, tool->handlePosition));
    }
    ctx.TrimDurationArgument = QStringLiteral(" -t ") + FormatReal(Val(preview.lengthText));
    // With -copyts the output would keep the source's time stamps instead of starting near zero
    // after the seek.
    p.advanced = ReplaceText(p.advanced, QStringLiteral(" -copyts"), QString());
}

void ApplyPreviewPipeTail(AssemblyContext &ctx, CommandLinePieces &p,
                          const PreviewRequest &preview, const QString &playerPath)
{
    p.metadata.clear();
    ctx.TrimDurationArgument.clear();
    p.trailingOutputs.clear();

    // "Custom.." holds the player's window to the width chosen (its height
    // follows the picture's shape), whatever the material; a width that is
    // no window size falls back to the usual 800.
    const bool customSize = preview.playerSizeRow == 1;
    const int width = preview.playerWidth >= 1 && preview.playerWidth <= kMaxPlayerWidth ? preview.playerWidth : 800;
    const QString size = customSize ? QStringLiteral(" -x ") + QString::number(width) : QString();
    QString container = QStringLiteral("nut");
    // The codec is looked for in the video filter string, so that string must already hold its
    // "-c:v" part when this is called.
    const QString &video = ctx.VideoFilterString;
    for (const char *codec : {"-c:v avrp", "-c:v qtrle", "-c:v dnxhd", "-c:v avui", "-c:v hap"})
        if (ContainsText(video, QLatin1String(codec)))
            container = QStringLiteral("matroska");

    // The hvc1 tag belongs to MP4 and MOV files, not to the streaming containers used here.
    p.container = ReplaceText(p.container, QStringLiteral("-tag:v hvc1"), QString());

    const QString playerOptions = preview.hidePlayerBorder
                                      ? QStringLiteral(" -exitonmousedown -exitonkeydown -noborder -autoexit -window_title   ")
                                      : QStringLiteral(" -autoexit -window_title ");
    // pipe:1 is ffmpeg's standard output and pipe:0 the player's standard input.
    p.outputPart = QStringLiteral(" -f ") + container + QStringLiteral(" pipe:1 | ") + QuotePath(playerPath)
                   + QStringLiteral(" -top 0 -left 0 -i pipe:0") + size + playerOptions
                   + QStringLiteral("\"Preview\"");
}

QString PreviewPlayerProgram()
{
    // A configured program is taken without looking whether it exists. The bare name at the end
    // keeps the result from being empty.
    if (!PreviewPlayerExecutable.isEmpty())
        return PreviewPlayerExecutable;
    const QString found = FindPreviewPlayer();
    return found.isEmpty() ? QStringLiteral("ffplay") : found;
}
