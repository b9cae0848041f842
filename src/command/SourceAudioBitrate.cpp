/*
 * Reads an audio stream's bitrate in steps: pick the line by position, check that it is audio,
 * then parse and format the figure. An empty line stops the work early, which keeps "" (no such
 * stream) apart from "0".
 */
#include "command/SourceAudioBitrate.h"

#include "model/TextRules.h"
#include "model/batchObject.h"
#include "probe/ProbeParsers.h"

QString AudioStreamLine(const QString &description, int streamIndex)
{
    if (streamIndex < 0)
        return QString();
    const QString line = NthLine(description, streamIndex);
    return ContainsText(line, QStringLiteral("audio:")) ? line : QString();
}

QString StreamDescriptionBitrate(const QString &description, int streamIndex)
{
    const QString line = AudioStreamLine(description, streamIndex);
    if (line.isEmpty())
        return QString();
    return FormatReal(Val(GetAudioBitrate(GetStreamText(line))));
}

QString GetSourceAudioBitrate(const batchObject &item, int streamIndex)
{
    return StreamDescriptionBitrate(item.AudioStreams, streamIndex);
}
