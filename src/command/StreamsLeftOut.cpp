/*
 * Lists the source's audio and subtitle streams that no record uses. For each kind it collects the
 * used positions, counted from 0, and names the positions that remain, counted from 1. Video
 * streams are not listed.
 */
#include "command/StreamsLeftOut.h"

#include "model/AudioObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"

#include <QSet>

namespace {

// The source's stream descriptions of one kind, one a line.
int StreamCount(const QString &streams)
{
    int count = 0;
    for (const QString &line : SplitLines(streams))
        if (line.contains(QLatin1String("Stream #"), Qt::CaseInsensitive))
            ++count;
    return count;
}

} // namespace

QStringList StreamsLeftOut(const batchObject &item)
{
    QStringList left;
    // Subtitle records alone do not count as a conversion.
    if (item.EncodeVideoStreamsObjects.isEmpty() && item.EncodeAudioStreamsObjects.isEmpty())
        return left;
    QSet<int> audioUsed;
    // A record with an external file takes nothing from the source, so its streamID must not mark
    // a stream as used.
    for (const auto &audio : item.EncodeAudioStreamsObjects)
        if (audio && audio->ExternalFile.isEmpty())
            audioUsed.insert(audio->streamID);
    const int audioCount = StreamCount(item.AudioStreams);
    for (int i = 0; i < audioCount; ++i)
        if (!audioUsed.contains(i))
            left << QStringLiteral("Audio %1").arg(i + 1);
    QSet<int> subtitlesUsed;
    for (const auto &subtitle : item.EncodeSubtitleObjects) {
        if (!subtitle)
            continue;
        // StreamCopy counts from 1: 2 marks position 1, "Subtitle 2". The hard-burn ID below
        // counts from 0, and one record can mark both.
        if (subtitle->StreamCopy >= 1)
            subtitlesUsed.insert(subtitle->StreamCopy - 1);
        if (ContainsText(subtitle->Type, QStringLiteral("Hard")) && !subtitle->HardburningUseExternalFile)
            subtitlesUsed.insert(subtitle->StreamHardBurnStreamID);
    }
    const int subtitleCount = StreamCount(item.SubtitlesStreams);
    for (int i = 0; i < subtitleCount; ++i)
        if (!subtitlesUsed.contains(i))
            left << QStringLiteral("Subtitle %1").arg(i + 1);
    return left;
}
