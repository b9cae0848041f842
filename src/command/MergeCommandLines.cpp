#include "command/MergeCommandLines.h"

#include "command/AssemblyContext.h"
#include "command/AssemblyRequest.h"
#include "command/CommandLinePieces.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/ReplacingFile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// The number of inputs an input text names (each begins with " -i ").
int CountInputs(const QString &inputs)
{
    return SplitCommandLine(inputs).count(QStringLiteral("-i"));
}

} // namespace

QString StreamLabelOfLine(const QString &line)
{
    if (line.isEmpty())
        return QString();
    // The part before the first ": " holds "#file:stream" and perhaps an id
    // in brackets or a language in parentheses; a bracket in the codec
    // description after it plays no part.
    const int colon = InStr(line, QStringLiteral(": "));
    QString head = colon > 0 ? Left(line, colon - 1) : line;
    const int hash = InStr(head, QStringLiteral("#"));
    QString pair = Mid(head, hash + 1);
    int end = InStr(pair, QStringLiteral("["));
    if (end == 0)
        end = InStr(pair, QStringLiteral("("));
    if (end > 0)
        pair = Left(pair, end - 1);
    const QStringList fields = pair.trimmed().split(u':');
    return fields.size() >= 2 ? fields[1].trimmed() : QString();
}

namespace {

// What every input's picture is made to before the concat filter joins them:
// the first input's size (each scaled to fit and padded) and rate. Empty
// when the first input's size or rate is not known.
QString FitToFirst(const batchObject &first)
{
    static const QRegularExpression size(QStringLiteral("(\\d+)\\s*[xX]\\s*(\\d+)"));
    const QRegularExpressionMatch m = size.match(first.VideoResolution);
    const double rate = Val(first.VideoFPS);
    if (!m.hasMatch() || !(rate > 0))
        return {};
    const QString w = m.captured(1);
    const QString h = m.captured(2);
    return QStringLiteral("scale=%1:%2:force_original_aspect_ratio=decrease,pad=%1:%2:(ow-iw)/2:(oh-ih)/2,"
                          "setsar=1,fps=%3,format=yuv420p")
        .arg(w, h, FormatReal(rate));
}

} // namespace

void ApplyComplexFilterMerge(AssemblyContext &ctx, CommandLinePieces &p)
{
    const batchObject *first = &ctx.item();
    // A batch of differing sizes or rates fits only when every picture is
    // made to the first one's; joined as they are (unsafe), ffmpeg would
    // write a broken file.
    ctx.AllStreamsMapped = true;
    const bool readVideo = !first->EncodeVideoStreamsObjects.isEmpty();
    const QString fit = readVideo ? FitToFirst(*first) : QString();
    QString fitted;
    const bool readAudio = !first->EncodeAudioStreamsObjects.isEmpty();
    const int count = BatchItems.size();
    // Input 0 is the first item's source, then whatever its own groups added.
    int nextInput = 1 + CountInputs(ctx.ExtraInputArgs);
    QString pads;
    QString graph;
    for (int i = 0; i < count; ++i) {
        const auto item = BatchItems[i];
        int input = 0;
        if (i >= 1) {
            ctx.ExtraInputArgs += QStringLiteral(" -i ") + QuotePath(item->sourcePath);
            input = nextInput++;
        }
        QString videoLabel;
        QString audioLabel;
        if (readVideo) {
            const auto video = item->EncodeVideoStreamsObjects.value(0);
            if (video)
                videoLabel = StreamLabelOfLine(NthLine(item->VideoStreams, video->SelectedstreamID));
        }
        if (readAudio) {
            const auto audio = item->EncodeAudioStreamsObjects.value(0);
            if (audio)
                audioLabel = StreamLabelOfLine(NthLine(item->AudioStreams, audio->streamID));
        }
        const QString n = QString::number(count);
        const QString in = QString::number(input);
        // The picture of this input, made to the first one's where that is known.
        QString videoPad = u'[' + in + u':' + videoLabel + u']';
        if (!fit.isEmpty()) {
            fitted += videoPad + fit + QStringLiteral("[fit") + in + QStringLiteral("];");
            videoPad = QStringLiteral("[fit") + in + u']';
        }
        const QString safety = fit.isEmpty() ? QStringLiteral(":unsafe=1") : QString();
        if (audioLabel.isEmpty()) {
            pads += videoPad + u' ';
            graph = QStringLiteral(" -filter_complex \"") + fitted + pads + QStringLiteral(" concat=n=") + n
                    + QStringLiteral(":v=1:a=0") + safety + QStringLiteral(" [v]\" -map [v]");
        } else {
            pads += videoPad + QStringLiteral(" [") + in + u':' + audioLabel + QStringLiteral("] ");
            graph = QStringLiteral(" -filter_complex \"") + fitted + pads + QStringLiteral(" concat=n=") + n
                    + QStringLiteral(":v=1:a=1") + safety + QStringLiteral(" [v] [a]\" -map [v] -map [a]");
        }
    }
    p.chain = graph;
    if (SameText(first->EncodeContainer, QStringLiteral("MP4"))
        && SameText(QFileInfo(first->sourcePath).suffix(), QStringLiteral("VOB")))
        p.decodeOptions = QStringLiteral(" -fflags +genpts");
}

bool IsTransportStreamFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return SameText(suffix, QStringLiteral("ts")) || SameText(suffix, QStringLiteral("mts"))
           || SameText(suffix, QStringLiteral("m2ts"));
}

bool JoinsByConcatProtocol()
{
    if (BatchItems.isEmpty())
        return false;
    for (const auto &item : BatchItems)
        if (!item || !IsTransportStreamFile(item->sourcePath) || item->sourcePath.contains(u'|'))
            return false;
    return true;
}

void ApplyConcatMerge(AssemblyContext &ctx, CommandLinePieces &p, const MergeRequest &merge)
{
    const batchObject *first = &ctx.item();
    p.sourceInput.clear();
    p.streamMaps.clear();
    p.audioCodec.clear();
    p.subtitles.clear();
    p.general.clear();
    p.advanced.clear();
    p.audioFilter.clear();
    p.chain.clear();
    p.encodeOptions.clear();
    ctx.TrimDurationArgument.clear();

    if (JoinsByConcatProtocol()) {
        QStringList paths;
        for (const auto &item : BatchItems)
            paths << item->sourcePath;
        ctx.ExtraInputArgs = QStringLiteral(" -i ") + QuotePath(QStringLiteral("concat:") + paths.join(u'|'));
    } else {
        ctx.ExtraInputArgs = QStringLiteral(" -auto_convert 1 -safe 0 -f concat -i ") + QuotePath(merge.concatListPath);
    }

    QString strict = QStringLiteral(" -strict -2");
    if (ContainsText(first->EncodeContainer, QStringLiteral("MP4")) && ContainsText(first->AudioCodec, QStringLiteral("AAC")))
        strict += QStringLiteral(" -bsf:a aac_adtstoasc");
    QString copy;
    if (!merge.copySubtitles && !merge.copyAllStreams)
        copy = QStringLiteral(" -c copy");
    else if (!merge.copySubtitles)
        copy = QStringLiteral(" -c copy -ignore_unknown -map 0 ");
    else if (!merge.copyAllStreams)
        copy = QStringLiteral(" -c copy -c:s copy ");
    else
        copy = QStringLiteral(" -c copy -c:s copy -ignore_unknown -map 0 ");
    ctx.VideoFilterString = copy + strict;
}

QString ConcatListText(const QStringList &files)
{
    QString text;
    for (const QString &file : files) {
        QString escaped = file;
        escaped.replace(u'\'', QStringLiteral("'\\''"));
        text += QStringLiteral("file '") + escaped + QStringLiteral("'\r\n");
    }
    return text + QStringLiteral("\r\n");
}

bool WriteConcatList(const QString &path, QString *errorText)
{
    QStringList files;
    for (const auto &item : BatchItems)
        files << item->sourcePath;
    // A work file: a link in its place is replaced, never written through.
    return WriteReplacingFile(path, ConcatListText(files).toUtf8(), errorText);
}
