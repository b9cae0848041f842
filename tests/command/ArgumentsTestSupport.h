#pragma once
// Shared pieces of the argument-builder tests: batch items made in
// BatchItems for one test, and runs of the real ffmpeg on command lines that
// the builders wrote.

#include "command/AssemblyContext.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "support/MediaFixtures.h"
#include "support/state/ProcessState.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// Fills the context's input from the item at row, as an assembly start does,
// and keeps its scratch values; returns the context for a builder call.
inline AssemblyContext &AtRow(AssemblyContext &ctx, int row)
{
    ctx.input = AssemblyInputAt(row, AssemblyRequest());
    return ctx;
}

// Every test starts and ends with an empty batch and the start state.
class ArgumentsTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // A new item at the end of BatchItems with its general and advanced
    // records, as the import sets an item up.
    batchObject &NewItem()
    {
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        BatchItems << item;
        return *item;
    }
    int Row() const { return int(BatchItems.size()) - 1; }

    static VideoObject &AddVideo(batchObject &item, const QString &codec = QStringLiteral("H264"))
    {
        auto video = std::make_shared<VideoObject>();
        video->codec = codec;
        item.EncodeVideoStreamsObjects << video;
        return *video;
    }
    static AudioObject &AddAudio(batchObject &item)
    {
        auto audio = std::make_shared<AudioObject>();
        item.EncodeAudioStreamsObjects << audio;
        return *audio;
    }
    static SubtitleObject &AddSubtitle(batchObject &item, const QString &type)
    {
        auto subtitle = std::make_shared<SubtitleObject>();
        subtitle->Type = type;
        item.EncodeSubtitleObjects << subtitle;
        return *subtitle;
    }
    static ChaptersObject &AddChapters(batchObject &item)
    {
        auto chapters = std::make_shared<ChaptersObject>();
        item.EncodeChaptersObjects << chapters;
        return *chapters;
    }
    static MetadataObject &AddMetadata(batchObject &item)
    {
        auto metadata = std::make_shared<MetadataObject>();
        item.EncodeMetadataObjects << metadata;
        return *metadata;
    }
    static GeneralObject &General(batchObject &item) { return *item.EncodeGeneralObject[0]; }
    static AdvancedObject &Advanced(batchObject &item) { return *item.EncodeAdvancedObject[0]; }
};

// The outcome of one real ffmpeg run.
struct FFmpegRun {
    int exitCode = -1;
    QString output;

    // Exit 0 and none of the phrases that tell a wrong option.
    bool clean() const
    {
        return exitCode == 0 && !output.contains(QStringLiteral("Unrecognized option"))
               && !output.contains(QStringLiteral("Error setting option"));
    }
};

// Runs ffmpeg on a stored-line fragment, split as the program splits its
// lines, between fixed leading and trailing arguments.
inline FFmpegRun RunFFmpegLine(const QStringList &before, const QString &line,
                               const QStringList &after)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Each encoder on one thread (given before the output, the last
    // argument): the tests run many lines, side by side with other tests,
    // and a thread a core for each costs more than their few frames.
    p.start(MediaFixtures::ffmpeg(),
            QStringList{"-hide_banner", "-nostdin", "-y"} + before
                + MediaFixtures::OneEncoderThread(SplitCommandLine(line) + after));
    FFmpegRun run;
    if (!p.waitForStarted(10000)) {
        run.output = QStringLiteral("ffmpeg did not start");
        return run;
    }
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished(5000);
        run.output = QStringLiteral("ffmpeg did not finish");
        return run;
    }
    run.output = QString::fromUtf8(p.readAll());
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

// The value of "key=" in the block of the first stream of a kind in an
// ffprobe -show_streams text ("video", "audio", "subtitle"); "" when absent.
inline QString ProbeStreamValue(const QString &probe, const QString &kind, const QString &key,
                                int nth = 0)
{
    const QStringList blocks = probe.split(QStringLiteral("[STREAM]"));
    int seen = 0;
    for (const QString &block : blocks) {
        if (!block.contains(QStringLiteral("\ncodec_type=") + kind + u'\n'))
            continue;
        if (seen++ != nth)
            continue;
        for (const QString &line : block.split(u'\n'))
            if (line.startsWith(key + u'='))
                return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

// The value of "key=" in the [FORMAT] block.
inline QString ProbeFormatValue(const QString &probe, const QString &key)
{
    const qsizetype at = probe.indexOf(QStringLiteral("[FORMAT]"));
    if (at < 0)
        return QString();
    for (const QString &line : probe.mid(at).split(u'\n'))
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1).trimmed();
    return QString();
}
