// The settings of one item given to a file with fewer streams, by the two
// roads that do it: the import's template (a new file takes the current
// item's settings) and the settings paste. For every pair of a record layout
// and a target file: records on streams the file has stay where they are,
// a record whose stream the file lacks moves to a stream no other record
// names or is left out, no record is moved onto a stream another one takes,
// the trimming range stays the new item's own (its preset's), and the real
// ffmpeg runs the line and writes one stream for each record.
#include "ImportTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "import/ImportSettingsTemplate.h"
#include "import/PasteBatchItemSettings.h"
#include "model/AudioObject.h"
#include "model/RecordCopies.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/ShellRunner.h"
#include "probe/StreamMapID.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A layout of the current (or copied) item's records: the audio stream row
// of each audio record and the subtitle stream row (from 0) of each soft
// subtitle record, on a source with three of each.
struct RecordLayout {
    const char *name;
    QList<int> audio;
    QList<int> subtitles;
};

// A target file: how many audio and subtitle streams it has, and its form.
struct TargetFile {
    int audio;
    int subtitles;
    const char *extension; // ".mkv" (SRT) or ".mp4" (mov_text)
};

struct Road {
    const char *name;
    bool paste;
};

// One case's line and what the output must hold.
struct CaseRun {
    std::string name;
    QString line, output;
    int audioStreams = 0, subtitleStreams = 0;
    ShellResult run;
    QString probe;
};

// The rows the rule gives: records on rows below count stay; the others, in
// order, take the lowest rows that no record holds, and are left out (-1)
// when none is free.
QList<int> FittedRows(const QList<int> &rows, int count)
{
    QList<int> fitted = rows;
    QList<bool> taken(count, false);
    for (int row : rows)
        if (row < count)
            taken[row] = true;
    for (int &row : fitted) {
        if (row < count)
            continue;
        row = int(taken.indexOf(false));
        if (row >= 0)
            taken[row] = true;
    }
    fitted.removeAll(-1);
    return fitted;
}

QList<int> AudioRows(const batchObject &item)
{
    QList<int> rows;
    for (const auto &audio : item.EncodeAudioStreamsObjects)
        rows << audio->streamID;
    return rows;
}

QList<int> SubtitleRows(const batchObject &item)
{
    QList<int> rows;
    for (const auto &subtitle : item.EncodeSubtitleObjects)
        rows << (SameText(subtitle->Type, QStringLiteral("Soft")) ? subtitle->StreamCopy - 1 : -2);
    return rows;
}

QStringList TrimmingFields(const batchObject &item)
{
    return {item.EncodeTrimming ? QStringLiteral("on") : QStringLiteral("off"), item.EncodeTrimmingStart,
            item.EncodeTrimmingStop, item.EncodeTrimmingLength, item.EncodeTrimmingStartFrame,
            item.EncodeTrimmingStopFrame};
}

// Rows as a standard vector (an empty QList<int> compares through a null
// pointer, which the sanitizer refuses).
std::vector<int> Std(const QList<int> &rows)
{
    return {rows.cbegin(), rows.cend()};
}

std::string S(const QString &text)
{
    return text.toStdString();
}

int Count(const QString &probe, const QString &type)
{
    return int(probe.count(QStringLiteral("codec_type=") + type + u'\n'));
}

class TemplateFitsTheFile : public ImportTest
{
protected:
    // A clip of the test sources: a few frames of picture, audio tones and
    // SRT subtitles, each stream its own.
    QString MakeClip(const QString &name, int audio, int subtitles)
    {
        const QString dir = Folder(QStringLiteral("clips"));
        const QString srt = dir + QStringLiteral("/lines.srt");
        if (!QFileInfo::exists(srt)
            && !WriteFile(srt, "1\n00:00:00,000 --> 00:00:00,200\nFirst line\n\n"
                               "2\n00:00:00,200 --> 00:00:00,400\nSecond line\n"))
            return {};
        QStringList args{"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                         "testsrc2=size=64x48:rate=10:duration=0.4"};
        for (int i = 0; i < audio; ++i)
            args << "-f" << "lavfi" << "-i" << QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=0.4").arg(300 + 200 * i);
        for (int i = 0; i < subtitles; ++i)
            args << "-i" << srt;
        for (int i = 0; i <= audio + subtitles; ++i)
            args << "-map" << QString::number(i);
        const bool mp4 = name.endsWith(QStringLiteral(".mp4"));
        args << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-c:a" << "aac" << "-c:s"
             << (mp4 ? "mov_text" : "srt") << dir + u'/' + name;
        return ShellRunner::Run(MediaFixtures::ffmpeg(), args, 60000).exitCode == 0 ? dir + u'/' + name : QString();
    }

    // A copy of the target clip under a name of its own, imported; its row,
    // or -1. With a current row the import takes its settings as template.
    int ImportCopy(const QString &clip, const QString &name, int currentRow)
    {
        const QString copy = Folder(QStringLiteral("targets")) + u'/' + name + u'.' + QFileInfo(clip).suffix();
        if (!CopyTo(clip, copy))
            return -1;
        CurrentBatchIndex = currentRow;
        const qsizetype before = BatchItems.size();
        ImportFiles({copy});
        return BatchItems.size() == before + 1 ? int(before) : -1;
    }
};

} // namespace

TEST_F(TemplateFitsTheFile, EveryLayoutOnEveryFileWithFewerStreams)
{
    if (!UseRealFFmpeg() || MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    OutputFolder = Folder(QStringLiteral("out"));

    const QString sourceClip = MakeClip(QStringLiteral("source.mkv"), 3, 3);
    ASSERT_FALSE(sourceClip.isEmpty());
    const TargetFile targets[] = {{0, 0, ".mkv"}, {1, 0, ".mp4"}, {2, 0, ".mkv"},
                                  {0, 1, ".mp4"}, {1, 1, ".mkv"}, {2, 1, ".mp4"}};
    QStringList targetClips;
    for (const TargetFile &t : targets) {
        targetClips << MakeClip(QStringLiteral("a%1 s%2%3").arg(t.audio).arg(t.subtitles).arg(t.extension),
                                t.audio, t.subtitles);
        ASSERT_FALSE(targetClips.last().isEmpty());
    }
    const RecordLayout layouts[] = {
        {"1 audio, 1 subtitle", {0}, {0}},
        {"1 audio, 2 subtitles", {0}, {0, 1}},
        {"1 audio, 3 subtitles", {0}, {0, 1, 2}},
        {"2 audio, 1 subtitle", {0, 1}, {0}},
        {"2 audio, 2 subtitles", {0, 1}, {0, 1}},
        {"2 audio, 3 subtitles", {0, 1}, {0, 1, 2}},
        {"3 audio, 1 subtitle", {0, 1, 2}, {0}},
        {"3 audio, 2 subtitles", {0, 1, 2}, {0, 1}},
        {"3 audio, 3 subtitles", {0, 1, 2}, {0, 1, 2}},
        // One track encoded twice is the user's choice, and stays.
        {"audio 1 twice, subtitle 1 twice", {0, 0}, {0, 0}},
        // A record on a missing stream takes a free one, not the first.
        {"audio 3 then 1, subtitles 3 then 1", {2, 0}, {2, 0}},
    };
    const Road roads[] = {{"template", false}, {"paste", true}};

    ImportFiles({sourceClip});
    ASSERT_EQ(BatchItems.size(), 1);
    const std::shared_ptr<batchObject> source = BatchItems.first();
    ASSERT_EQ(SplitLines(source->AudioStreams).size(), 3);
    ASSERT_EQ(SplitLines(source->SubtitlesStreams).size(), 3);
    ASSERT_FALSE(source->EncodeAudioStreamsObjects.isEmpty());
    const auto audioTemplate = source->EncodeAudioStreamsObjects.first();
    // Trimming that would cut every frame of the targets if it travelled.
    source->EncodeTrimming = true;
    source->EncodeTrimmingStart = QStringLiteral("00:00:30");
    source->EncodeTrimmingStop = QStringLiteral("00:00:31");
    source->EncodeTrimmingLength = QStringLiteral("00:00:01");
    source->EncodeTrimmingStartFrame = QStringLiteral("750");
    source->EncodeTrimmingStopFrame = QStringLiteral("775");

    // The preset's trimming: what a file imported without a template gets.
    const int plain = ImportCopy(targetClips.first(), QStringLiteral("plain"), -1);
    ASSERT_GE(plain, 0);
    const QStringList presetTrimming = TrimmingFields(*BatchItems[plain]);

    QList<CaseRun> runs;
    int number = 0;
    for (const Road &road : roads) {
        for (const RecordLayout &layout : layouts) {
            // The source item's records as the layout says.
            source->EncodeAudioStreamsObjects.clear();
            for (int row : layout.audio) {
                source->EncodeAudioStreamsObjects << CopyAudioObject(*audioTemplate);
                source->EncodeAudioStreamsObjects.last()->streamID = row;
            }
            source->EncodeSubtitleObjects.clear();
            for (int row : layout.subtitles) {
                auto subtitle = std::make_shared<SubtitleObject>();
                subtitle->Type = QStringLiteral("Soft");
                subtitle->SoftCopyEmbededSubtitleStream = true;
                subtitle->StreamCopy = row + 1;
                source->EncodeSubtitleObjects << subtitle;
            }
            for (int t = 0; t < int(std::size(targets)); ++t) {
                const TargetFile &target = targets[t];
                CaseRun run;
                run.name = std::string(road.name) + ", " + layout.name + " onto "
                           + QFileInfo(targetClips[t]).fileName().toStdString();
                SCOPED_TRACE(run.name);
                const QString name = QStringLiteral("case %1").arg(++number);
                const int row = ImportCopy(targetClips[t], name, road.paste ? -1 : 0);
                ASSERT_GE(row, 0);
                batchObject &item = *BatchItems[row];
                if (road.paste) {
                    const QStringList ownTrimming = TrimmingFields(item);
                    const PasteSettingsOutcome outcome = PasteBatchItemSettings(*source, item);
                    ASSERT_TRUE(outcome.pasted) << S(outcome.refusal.message) << S(outcome.refusal.explanation);
                    EXPECT_EQ(TrimmingFields(item), ownTrimming);
                } else {
                    EXPECT_EQ(TrimmingFields(item), presetTrimming) << "the trimming fields are the preset's";
                }

                const QList<int> audio = AudioRows(item);
                const QList<int> subtitles = SubtitleRows(item);
                EXPECT_EQ(Std(audio), Std(FittedRows(layout.audio, target.audio)));
                EXPECT_EQ(Std(subtitles), Std(FittedRows(layout.subtitles, target.subtitles)));
                // Kept where they were, and nothing moved onto a taken stream.
                const std::tuple<QList<int>, QList<int>, int> kinds[] = {{layout.audio, audio, target.audio},
                                                                         {layout.subtitles, subtitles, target.subtitles}};
                for (const auto &[had, got, count] : kinds) {
                    for (int row : had)
                        if (row < count)
                            EXPECT_TRUE(got.contains(row)) << "a record on stream " << row << " was moved";
                    for (int row : got)
                        if (!had.contains(row) || had.count(row) < got.count(row))
                            EXPECT_EQ(got.count(row), 1) << "a record was moved onto stream " << row
                                                         << ", which another record takes";
                }
                // The row says what was left out (a paste onto a file without
                // audio does not paste the audio settings at all).
                const QString status = item.StatusText;
                if (audio.size() < layout.audio.size() || subtitles.size() < layout.subtitles.size())
                    EXPECT_TRUE(status.contains(QStringLiteral("left out"))
                                || status.contains(QStringLiteral("the audio settings are not pasted")))
                        << S(status);
                else
                    EXPECT_FALSE(status.contains(QStringLiteral("left out"))) << S(status);

                ASSERT_TRUE(BuildFFmpegCommandLine(row, QString())) << S(dialogs->Last().texts.join(u' '));
                run.line = item.encode_FFmpegCommandLine;
                run.output = item.outputFile;
                // Each source stream mapped once for every record on it.
                for (int k = 0; k < target.audio; ++k) {
                    const QString map = QStringLiteral(" -map ") + GetStreamMapID(NthLine(item.AudioStreams, k)) + u' ';
                    EXPECT_EQ(int((run.line + u' ').count(map)), int(audio.count(k))) << S(run.line);
                }
                run.audioStreams = int(audio.size());
                run.subtitleStreams = int(subtitles.size());
                runs << run;
            }
        }
    }

    // The lines run side by side, a few at a time.
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i = next++; i < runs.size(); i = next++) {
                CaseRun &run = runs[i];
                const QStringList args = SplitCommandLine(QStringLiteral("-nostdin -hide_banner") + run.line);
                run.run = ShellRunner::Run(MediaFixtures::ffmpeg(), MediaFixtures::OneEncoderThread(args), 120000);
                if (run.run.exitCode == 0)
                    run.probe = MediaFixtures::instance().probe(run.output);
            }
        });
    for (std::thread &worker : workers)
        worker.join();
    for (const CaseRun &run : runs) {
        SCOPED_TRACE(run.name);
        ASSERT_EQ(run.run.exitCode, 0) << S(run.line) << "\n" << S(run.run.output.right(800));
        EXPECT_EQ(Count(run.probe, QStringLiteral("video")), 1) << S(run.line);
        EXPECT_EQ(Count(run.probe, QStringLiteral("audio")), run.audioStreams) << S(run.line);
        EXPECT_EQ(Count(run.probe, QStringLiteral("subtitle")), run.subtitleStreams) << S(run.line);
        EXPECT_GT(MediaFixtures::ProbeValue(run.probe, QStringLiteral("video"), QStringLiteral("nb_frames")).toInt()
                      + MediaFixtures::ProbeValue(run.probe, QStringLiteral("format"), QStringLiteral("duration"))
                            .toDouble(),
                  0)
            << "frames were written: no trimming of the other file cut them";
    }
}
