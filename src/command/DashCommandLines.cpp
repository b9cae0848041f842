/*
 * Builds the DASH line as a chain of segments, one for each rendition's video and a last one for
 * the audio, each with its own input and output file. Later the manifest arguments are built from
 * the stored list of those files, which are copied into the manifest run without another encode.
 * The list links the two stages: EncodeOption_DashOutputFiles has to hold the outputs in the order
 * BuildDashLine returned them, because the manifest takes the last one as the audio. A rebuilt
 * line reads the same list to give back its earlier names.
 */
#include "command/DashCommandLines.h"

#include "command/AssemblyContext.h"
#include "command/CommandLinePieces.h"
#include "command/OutputFileNaming.h"
#include "model/AdvancedObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "settings_files/Preferences.h"

#include <QFileInfo>

#include <stdexcept>

namespace {

// The test for a final slash keeps a root folder from giving "//name".
QString JoinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The segment of one output. withHead: the first video segment, which alone
// carries the user's decoding options and the input options.
QString DashSegment(const AssemblyContext &ctx, const CommandLinePieces &p, bool video, bool withHead,
                    const QString &representation, const QString &output)
{
    QString s;
    if (withHead)
        s += p.decodeOptions + ctx.InputOptionsString;
    // The input and the trim start are repeated in each segment, since the trim start has to stand
    // before the input it applies to.
    s += ctx.TrimStartArgument + p.sourceInput + ctx.ExtraInputArgs + p.streamMaps;
    if (video) {
        // "-map_metadata -1" drops the source's own tags, and p.metadata is added after it for
        // both kinds of segment. The video filters and the subtitle, general, advanced and
        // container pieces go to the video segments only.
        s += QStringLiteral(" -map_metadata -1 -an") + ctx.VideoFilterString + representation + p.subtitles
             + p.general + p.advanced + p.container + p.chain;
    } else {
        s += p.audioCodec + QStringLiteral(" -map_metadata -1 -vn ") + representation + p.audioFilter;
    }
    s += p.metadata + p.encodeOptions + ctx.TrimDurationArgument + QStringLiteral(" -y ") + QuotePath(output);
    return s;
}

} // namespace

QString GetStreamOutputFile(const QString &file, const batchObject &item, const QString &suffix,
                            const Preferences &prefs)
{
    const QFileInfo given(file);
    QString base = item.outputFile.isEmpty() ? given.fileName() + suffix
                                              : QFileInfo(item.outputFile).completeBaseName() + suffix;
    // Without an output name the extension is still inside the text: "clip.mp4" with "640x360"
    // makes "clip.mp4640x360", and this leaves "clip640x360".
    if (!given.suffix().isEmpty())
        base = ReplaceText(base, u'.' + given.suffix(), QString());
    QString folder;
    // The preference wins over the folder of the output file; the destination folder counts only
    // when neither of the two applies.
    if (prefs.PrefOutputFolderSameAsSource)
        folder = QFileInfo(item.sourcePath).absolutePath();
    else if (!item.outputFile.isEmpty())
        folder = QFileInfo(item.outputFile).absolutePath();
    else
        folder = item.destinationPath;
    return JoinPath(folder, base + CompletedOutputExtension(item.EncodeFileExtension));
}

DashLine BuildDashLine(const AssemblyContext &ctx, const CommandLinePieces &p,
                       const QList<DashRepresentation> &renditions)
{
    // A missing item and bad renditions are errors of the caller, so they throw instead of
    // returning a message for the user.
    const auto &item = ctx.input.item;
    if (!item)
        throw std::runtime_error("The assembly has no batch item");
    if (CheckDashRenditions(renditions))
        throw std::runtime_error("The DASH renditions of the item are not valid");
    QList<DashRepresentation> rows;
    // Takes the normalized texts, so " 0640x360" becomes "640x360" both in the -s argument and in
    // the file name. The check above ensures that neither text is empty.
    for (const DashRepresentation &r : renditions)
        rows.append({DashFrameSize(r.size), DashBitrate(r.bitrate)});
    const QString extension = CompletedOutputExtension(item->EncodeFileExtension);
    // Proposes a name and has it made unique. The bare name is cut by the length of the extension,
    // so "clip640x360.mp4" gives "clip640x360"; this holds because GetStreamOutputFile appends the
    // very same extension.
    const auto uniqueOutput = [&](const QString &suffix) {
        const QString proposed = GetStreamOutputFile(item->sourcePath, *item, suffix, ctx.prefs());
        const QString name = QFileInfo(proposed).fileName().chopped(extension.size());
        return MakeUniqueOutputFile(proposed, item, name);
    };

    // Outputs an earlier assembly of the item reserved and nothing wrote are
    // given back first, so that a rebuilt line takes the same names again.
    if (const auto advanced = item->EncodeAdvancedObject.value(0)) {
        for (const QString &earlier : advanced->EncodeOption_DashOutputFiles.split(QStringLiteral("***"), Qt::SkipEmptyParts))
            ReleaseOutputReservation(earlier);
    }

    DashLine result;
    for (int r = 0; r < rows.size(); ++r) {
        const QString representation = QStringLiteral(" -s ") + rows[r].size + QStringLiteral(" -b:v ")
                                       + rows[r].bitrate + QStringLiteral(" -dash 1");
        const QString output = uniqueOutput(rows[r].size);
        result.outputs << output;
        result.line += DashSegment(ctx, p, true, r == 0, representation, output);
    }
    // Has to come after the renditions: DashManifestArguments takes the last output as the audio
    // stream.
    const QString audio = uniqueOutput(QStringLiteral("audio"));
    result.outputs << audio;
    result.line += DashSegment(ctx, p, false, false, QStringLiteral(" -dash 1"), audio);
    return result;
}

// Only the last extension of the source is dropped: "trip.day1.mov" gives
// "trip.day1_manifest.mpd".
QString DashManifestFile(const batchObject &item)
{
    const QString folder = item.destinationPath.isEmpty() ? QFileInfo(item.sourcePath).absolutePath()
                                                          : item.destinationPath;
    return JoinPath(folder, QFileInfo(item.sourcePath).completeBaseName() + QStringLiteral("_manifest.mpd"));
}

QStringList DashManifestArguments(const batchObject &item)
{
    const auto advanced = item.EncodeAdvancedObject.value(0);
    if (!advanced)
        return {};
    // The position of a file in this list becomes its ffmpeg input number, counted from 0.
    const QStringList outputs = advanced->EncodeOption_DashOutputFiles.split(QStringLiteral("***"), Qt::SkipEmptyParts);
    if (outputs.isEmpty())
        return {};
    const bool webm = ContainsText(item.EncodeContainer, QStringLiteral("WEBM"));
    QStringList args;
    for (const QString &output : outputs) {
        // The WebM manifest reads the cues of its inputs through its own demuxer.
        if (webm)
            args << QStringLiteral("-f") << QStringLiteral("webm_dash_manifest");
        args << QStringLiteral("-i") << output;
    }
    // Maps the inputs in order, so that the output stream numbers equal the input numbers. The
    // adaptation sets below count on this, which holds as long as each file carries one stream.
    for (int i = 0; i < outputs.size(); ++i)
        args << QStringLiteral("-map") << QString::number(i);
    args << QStringLiteral("-c") << QStringLiteral("copy");
    args << QStringLiteral("-f") << (webm ? QStringLiteral("webm_dash_manifest") : QStringLiteral("dash"));
    QStringList videoStreams;
    for (int i = 0; i + 1 < outputs.size(); ++i)
        videoStreams << QString::number(i);
    // One set for the video and one for the audio, so that a player switches between renditions
    // within the first. Three outputs give "id=0,streams=0,1 id=1,streams=2".
    args << QStringLiteral("-adaptation_sets")
         << QStringLiteral("id=0,streams=%1 id=1,streams=%2").arg(videoStreams.join(u','), QString::number(outputs.size() - 1));
    // These options belong to ffmpeg's dash muxer and are left out for the WebM one. A stored time
    // of 5000000 gives segments of 5 seconds; "Default" or a value not above 0 leaves the length
    // to ffmpeg.
    if (!webm) {
        // The minimum segment duration is kept in microseconds (the unit of
        // the option older builds had); ffmpeg now takes seconds.
        if (!SameText(advanced->EncodeOption_DashMinTime, QStringLiteral("Default"))
            && Val(advanced->EncodeOption_DashMinTime) > 0)
            args << QStringLiteral("-seg_duration") << FormatReal(Val(advanced->EncodeOption_DashMinTime) / 1e6);
        if (!advanced->EncodeOption_DashOneFile)
            args << QStringLiteral("-single_file") << QStringLiteral("1");
    }
    // The manifest's name is fixed and not reserved, so "-y" lets a new run replace the manifest
    // of an earlier one.
    args << QStringLiteral("-y") << DashManifestFile(item);
    return args;
}
