// Stream selection: " -map " per output stream, single-channel picks and the
// chapter mapping (the builder is declared in command/ArgumentBuilders.h).
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/SubtitleStreamPlan.h"
#include "command/filters/AudioFilterSections.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "probe/StreamMapID.h"

namespace {

QString AfterFirstColon(const QString &id)
{
    const qsizetype colon = id.indexOf(u':');
    return colon < 0 ? id : id.mid(colon + 1);
}

QString Dotted(QString id)
{
    return id.replace(u':', u'.');
}

} // namespace

QString BuildStreamMapArguments(AssemblyContext &ctx)
{
    batchObject &item = ctx.item();
    const bool mapChannel = FFmpegSupportsMapChannel.load();
    QString piece;
    // The same maps for a line whose audio comes from the merge graph: the
    // source's own audio streams give way to the graph's output.
    QString besideMerge;
    int nextInput = 1;

    // Output stream numbers as the main output really gets them: the video
    // streams mapped here, then the audio streams in the order mapped (a
    // stream saved to a file of its own takes no number in the main output).
    int mappedVideo = 0;
    int mappedAudio = 0;
    int mergedAudio = 1; // the graph's output comes first

    if (!item.VideoStreams.isEmpty()) {
        for (const auto &video : item.EncodeVideoStreamsObjects) {
            const QString id = GetStreamMapID(NthLine(item.VideoStreams, video->SelectedstreamID));
            if (id.isEmpty())
                continue;
            piece += QStringLiteral(" -map ") + id;
            ++mappedVideo;
        }
    }
    ctx.VideoStreamMaps = piece;
    besideMerge = piece + QStringLiteral(" -map ") + QLatin1String(kAudioMergeOutputLabel);

    for (const auto &audio : item.EncodeAudioStreamsObjects) {
        // The stream as this line names it: its input (the source is input
        // 0, every external file takes the next number whether or not it
        // names a stream) and its place in that input.
        QString streamId;
        const bool external = !audio->ExternalFile.isEmpty();
        if (external) {
            const QString id =
                GetStreamMapID(NthLine(audio->ExternalaudioStreams, audio->streamID));
            const int input = nextInput++;
            if (!id.isEmpty())
                streamId = QString::number(input) + u':' + AfterFirstColon(id);
        } else {
            streamId = GetStreamMapID(NthLine(item.AudioStreams, audio->streamID));
        }
        audio->EncodeAudioSaveSeperateMapping.clear();
        if (streamId.isEmpty())
            continue;
        // A stream saved to a file of its own is mapped only there.
        if (audio->EncodeAudioSaveSeperate) {
            QString mapping = QStringLiteral(" -map ") + streamId;
            if (mapChannel && audio->ChannelMapping >= 1)
                mapping += Dotted(QStringLiteral(" -map_channel ") + streamId + u'.'
                                  + QString::number(audio->ChannelMapping - 1));
            audio->EncodeAudioSaveSeperateMapping = mapping;
            continue;
        }
        piece += QStringLiteral(" -map ") + streamId;
        // External streams stay beside the merge graph's output.
        if (external)
            besideMerge += QStringLiteral(" -map ") + streamId;
        const QString channelSource = Dotted(streamId);
        if (audio->ChannelMapping >= 1) {
            const int channel = audio->ChannelMapping - 1;
            const auto channelPick = [&](int outputAudio) {
                if (mapChannel)
                    return QStringLiteral(" -map_channel ") + channelSource + u'.' + QString::number(channel)
                           + QStringLiteral(":0.") + QString::number(mappedVideo + outputAudio);
                return QStringLiteral(" -filter:a:") + QString::number(outputAudio) + QStringLiteral(" \"pan=1c|c0=c")
                       + QString::number(channel) + u'"';
            };
            piece += channelPick(mappedAudio);
            if (external)
                besideMerge += channelPick(mergedAudio);
        }
        ++mappedAudio;
        if (external)
            ++mergedAudio;
    }

    // Subtitle and chapter maps stand in both forms.
    QString rest;
    const SubtitleStreamPlan subtitles = PlanSoftSubtitleStreams(item, nextInput);
    for (const SoftSubtitleStream &stream : subtitles.streams)
        rest += stream.map;
    nextInput += subtitles.inputsUsed;

    for (const auto &chapters : item.EncodeChaptersObjects) {
        if (chapters->ChaptersNotCopyChapters) {
            rest += QStringLiteral(" -map_chapters -1");
            break;
        }
        if (chapters->ChaptersCreateChapterMarkers)
            rest += QStringLiteral(" -map_chapters ") + QString::number(nextInput);
    }
    ctx.StreamMapsBesideAudioMerge = besideMerge + rest;
    return piece + rest;
}
