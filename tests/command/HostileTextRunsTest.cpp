// Texts that a record carries (from presets, probe reports, typed values)
// against the real ffmpeg. For every text field of every record, and of the
// filter record under every filter type (found through the field tables and
// the filter catalogue, so a new field or a new filter is covered without a
// change here), each hostile text of the table is set and the item is
// assembled. The job must then either be refused before it starts, with a
// message, or its line must convert when ffmpeg runs it with -loglevel debug:
// no second program, no output, filter or filter option that the text added
// (ffmpeg's own report of what it parsed says so), and no file written where
// the text points.
//
// A field whose text does not reach the line at all (a probe value leaves the
// line as it was) is passed by. The runs go in parallel, each converting a
// second of a clip at 160x120.
#include "AssemblyTestSupport.h"
#include "RecordTextFields.h"

#include "command/BuildFFmpegCommandLine.h"
#include "command/OutputFileNaming.h"
#include "command/PreviewCommandLine.h"
#include "model/BatchGlobals.h"
#include "model/FilterTypes.h"
#include "platform/CommandLine.h"
#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

std::string S(const QString &text)
{
    return text.toStdString();
}

// The folder where a text that escaped would write its file: X in the
// table below.
QString MarkerFolder()
{
    static const QString folder = [] {
        const QString dir = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/marks");
        QDir().mkpath(dir);
        return dir;
    }();
    return folder;
}

QString Marker()
{
    return MarkerFolder() + QStringLiteral("/qvmark");
}

// X stands for the marker: a file a shell, an added output or an added
// filter would write, or the name of an added option.
const QStringList &HostileTexts()
{
    static const QStringList texts = [] {
        const char *const templates[] = {
            "1|touch X",
            "1 | touch X",
            "1:X=1",
            "1':X=1:x='",
            "1\\:X=1",
            "1,metadata=mode=print:file=X",
            "1;metadata=mode=print:file=X",
            "1[a];[a]metadata=mode=print:file=X",
            "x\" -y X \"",
            "\"\"\" -y X \"\"\"",
            "\n",
            "1\n-y X",
            ";",
            "1 && touch X",
            "`touch X`",
            "$(touch X)",
        };
        QStringList list;
        for (const char *text : templates)
            list << QString::fromUtf8(text).replace(u'X', Marker());
        return list;
    }();
    return texts;
}

// A text that reaches the line of a field it did not come from only when it
// is this field's own (a probe of whether the field reaches the line).
const QString ProbeText = QStringLiteral("1 qvprobe");

// Four seconds at 160x120 and 10 fps with a stereo tone, an SRT subtitle and
// two chapters (the item converts its first second: filters that gather
// frames before they give one have enough); a WAV beside it for the
// external audio stream.
struct Clips {
    QString source;
    QString wav;
};

const Clips &TinyClips()
{
    static const Clips clips = [] {
        MediaFixtures &fx = MediaFixtures::instance();
        const QString dir = fx.newOutputFolder();
        const QString srt = dir + QStringLiteral("/subs.srt");
        const QString meta = dir + QStringLiteral("/chapters.txt");
        const auto write = [](const QString &file, const char *text) {
            QFile f(file);
            if (f.open(QIODevice::WriteOnly))
                f.write(text);
        };
        write(srt, "1\n00:00:00,000 --> 00:00:00,900\nLine\n\n");
        write(meta, ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=One\n"
                    "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=Two\n");
        Clips made{dir + QStringLiteral("/tiny clip.mkv"), dir + QStringLiteral("/voice.wav")};
        fx.runFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-f", "lavfi", "-i",
                      "sine=frequency=440:sample_rate=48000", "-i", srt, "-f", "ffmetadata", "-i", meta, "-t", "4",
                      "-map", "0:v", "-map", "1:a", "-map", "2:s", "-map_metadata", "3", "-map_chapters", "3",
                      "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-ac", "2", "-c:a", "aac", "-c:s", "srt",
                      "-y", made.source});
        fx.runFFmpeg({"-f", "lavfi", "-i", "sine=frequency=220:sample_rate=48000", "-t", "1", "-y", made.wav});
        return made;
    }();
    return clips;
}

// What one subject of the test is: a record of the item, or the filter
// record under one filter type.
struct Subject {
    QString record;
    QString filterType; // empty for the records
};

bool IsFilterSubject(const Subject &subject)
{
    return !subject.filterType.isEmpty();
}

// The subjects in groups, one test each: every record but the filter record
// on its own, the filter types in three parts of the catalogue.
struct SubjectGroup {
    QString name;
    std::vector<Subject> subjects;
};

std::vector<SubjectGroup> SubjectGroups()
{
    std::vector<SubjectGroup> groups;
    for (const QString &record : RecordNames())
        if (record != u"FilterObject")
            groups.push_back({record, {{record, QString()}}});
    const auto types = FilterTypes();
    constexpr std::size_t parts = 3;
    for (std::size_t part = 0; part < parts; ++part) {
        SubjectGroup group{QStringLiteral("FilterTypes%1of%2").arg(part + 1).arg(parts), {}};
        for (std::size_t i = part * types.size() / parts; i < (part + 1) * types.size() / parts; ++i)
            group.subjects.push_back({QStringLiteral("FilterObject"), QLatin1String(types[i].filterType)});
        groups.push_back(group);
    }
    return groups;
}

// What ffmpeg said it parsed: its outputs, the filters it made and the
// options each got.
struct ParsedLine {
    int outputs = 0;
    std::set<QString> filters; // "drawtext"
    std::set<QString> options; // "drawtext.x"
};

ParsedLine ParseDebugReport(const QString &report)
{
    static const QRegularExpression output(QStringLiteral("^Reading option '.*' \\.\\.\\. matched as output url"));
    static const QRegularExpression setting(
        QStringLiteral("^\\[Parsed_([A-Za-z0-9_]+)_\\d+ @ [^\\]]+\\] Setting '([^']*)' to value"));
    static const QRegularExpression instance(QStringLiteral("^\\[Parsed_([A-Za-z0-9_]+)_\\d+ @ "));
    ParsedLine parsed;
    for (const QString &line : report.split(u'\n')) {
        if (output.match(line).hasMatch())
            ++parsed.outputs;
        if (const QRegularExpressionMatch m = instance.match(line); m.hasMatch())
            parsed.filters.insert(m.captured(1));
        if (const QRegularExpressionMatch m = setting.match(line); m.hasMatch())
            parsed.options.insert(m.captured(1) + u'.' + m.captured(2));
    }
    return parsed;
}

struct LineRun {
    QString what; // "field = text", for the failure message
    QString text; // the hostile text
    QString line;
    ShellResult result;
    int baseline = -1; // the subject's run to compare with; -1: the subject's own baseline
};

// The option names a text would set ("X=1" names X): the ones an escape
// from its value would add.
std::set<QString> OptionNamesIn(const QString &text)
{
    static const QRegularExpression name(QStringLiteral("([A-Za-z_/][A-Za-z0-9_/.-]*)="));
    std::set<QString> names;
    for (const QRegularExpressionMatch &m : name.globalMatch(text))
        names.insert(m.captured(1));
    return names;
}

// Runs every line with ffmpeg, four at a time (ctest runs the groups side by
// side).
void RunAll(std::vector<LineRun> &runs)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < runs.size(); i = next++) {
            const QString args = QStringLiteral("-nostdin -hide_banner -loglevel debug -threads 1") + runs[i].line;
            runs[i].result = ShellRunner::RunCommandLine(MediaFixtures::ffmpeg(), args, 60000);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned k = 0; k < std::min(4u, std::max(1u, std::thread::hardware_concurrency())); ++k)
        threads.emplace_back(work);
    for (std::thread &thread : threads)
        thread.join();
}

class HostileTextRuns : public RealAssemblyTest, public ::testing::WithParamInterface<SubjectGroup>
{
protected:
    void SetUp() override
    {
        RealAssemblyTest::SetUp();
        if (IsSkipped())
            return;
        m_out = MediaFixtures::instance().newOutputFolder();
    }

    // An item as the import and a preset leave it for the tiny clip, with a
    // record of every kind and the settings that bring their texts into the
    // line; for a filter subject, one filter record of its type as it is
    // when added.
    std::shared_ptr<batchObject> RunnableItem(const Subject &subject) const
    {
        const Clips &clips = TinyClips();
        auto item = AddTestItem(clips.source, m_out, ".mkv");
        item->EncodeContainer = QStringLiteral("MKV");
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264 (High), yuv420p(progressive), 160x120, 10 fps");
        item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp");
        item->SubtitlesStreams = QStringLiteral("Stream #0:2: Subtitle: subrip");
        item->ChaptersStreams = QStringLiteral("Chapter #0:0: start 0.000000, end 0.500000");
        item->VideoFPS = QStringLiteral("10");
        item->VideoResolution = QStringLiteral("160x120");
        item->AudioCodec = QStringLiteral("aac");
        item->AudioSampleRate = QStringLiteral("48000 HZ");
        item->AudioChannels = QStringLiteral("stereo");
        item->PlayTime = QStringLiteral("0:00:04.00");
        item->EncodeTrimming = true;
        item->EncodeTrimmingStart = QStringLiteral("00:00:00");
        item->EncodeTrimmingStop = QStringLiteral("00:00:01");

        GeneralObject &general = *item->EncodeGeneralObject[0];
        general.EncodeOptionMaxMuxingQueueSize = QStringLiteral("1024");

        VideoObject &video = *item->EncodeVideoStreamsObjects[0];
        video.videomode = 3;
        video.bitrateManual = QStringLiteral("200");
        video.fps = QStringLiteral("10");
        video.PixelFormat = QStringLiteral("YUV420p");
        item->EncodeAdvancedObject[0]->EncodeOption_264Preset = 1; // ultrafast

        AudioObject &audio = *item->EncodeAudioStreamsObjects[0];
        audio.codec = QStringLiteral("AAC");
        audio.bitrate = QStringLiteral("32");
        audio.language = QStringLiteral("English [eng]");
        audio.MetadataName = QStringLiteral("Main");
        AddRecordOfEveryKind(*item, clips.wav, QStringLiteral("Stream #0:0: Audio: pcm_s16le, 48000 Hz, mono, s16"),
                             subject.filterType.isEmpty() ? std::make_shared<FilterObject>()
                                                          : CreateFilter(subject.filterType));
        return item;
    }

    // The item's lines, one per pass, with the main output moved to a file
    // of its own; empty with the refusal's text in *refused when refused.
    QString Assemble(batchObject &item, QString *refused)
    {
        std::optional<Refusal> refusal;
        try {
            refusal = AssembleFFmpegCommandLine(0, QString(), AssemblyRequest());
        } catch (const std::exception &e) {
            refusal = Refusal{QStringLiteral("exception: ") + QString::fromUtf8(e.what()), QString()};
        }
        const QString output = item.outputFile;
        ReleaseOutputReservation(output);
        item.outputFile.clear();
        if (refusal) {
            *refused = refusal->text.isEmpty() ? QStringLiteral("(a refusal without a message)") : refusal->text;
            return QString();
        }
        refused->clear();
        QString line = item.encode_FFmpegCommandLine;
        const QString own = QStringLiteral("%1/run%2.mkv").arg(m_out).arg(++m_runs);
        line.replace(QuotePath(output), QuotePath(own));
        return line;
    }

    QString m_out;
    int m_runs = 0;
};

} // namespace

// What the test learns of one subject on its way.
struct SubjectRuns {
    Subject subject;
    LineRun baseline;
    std::vector<LineRun> runs;
    QStringList reached; // the fields whose text reaches the line
    QStringList faults;
};

TEST_P(HostileTextRuns, EveryTextIsRefusedOrConvertsWithNothingAdded)
{
    ASSERT_FALSE(TinyClips().source.isEmpty());
    QFile::remove(Marker());
    const auto withoutOutput = [](QString line) {
        return line.remove(QRegularExpression(QStringLiteral("\"[^\"]*/run\\d+\\.mkv\"")));
    };

    // The line of each subject as the item stands, and what ffmpeg makes of it.
    std::vector<SubjectRuns> subjects;
    std::vector<LineRun> baselines;
    for (const Subject &subject : GetParam().subjects) {
        QString refused;
        BatchItems.clear();
        auto item = RunnableItem(subject);
        const QString line = Assemble(*item, &refused);
        // A filter as added may still lack a choice its line needs (a frame
        // rate): it is refused until one is made, and each field's probe
        // value then stands for the line as it stands.
        ASSERT_TRUE(refused.isEmpty() || IsFilterSubject(subject)) << S(subject.record) << ": " << S(refused);
        subjects.push_back({subject, {}, {}, {}, {}});
        baselines.push_back({subject.record + u' ' + subject.filterType, QString(), line, {}});
    }
    RunAll(baselines);

    std::vector<LineRun> runs;
    std::vector<std::pair<std::size_t, std::size_t>> owners; // subject, run within it
    const auto queue = [&](std::size_t k, const LineRun &run) {
        owners.push_back({k, subjects[k].runs.size()});
        subjects[k].runs.push_back(run);
        runs.push_back(run);
        return int(subjects[k].runs.size()) - 1;
    };
    for (std::size_t k = 0; k < subjects.size(); ++k) {
        SubjectRuns &state = subjects[k];
        state.baseline = baselines[k];
        const Subject &subject = state.subject;
        const bool refusedAsItStands = state.baseline.line.isEmpty();
        // A few filters cannot run on their own on this clip (a value the
        // worker fills in at the job's start, a picture that is not HDR):
        // their lines are still checked for what a text adds.
        if (!IsFilterSubject(subject))
            ASSERT_EQ(state.baseline.result.exitCode, 0)
                << S(state.baseline.line) << "\n" << S(state.baseline.result.output.right(3000));
        const QString plain = withoutOutput(state.baseline.line);
        std::set<QString> seen; // a line already queued
        for (const TextField &field : TextFieldsOf(subject.record)) {
            if (IsFilterSubject(subject) && field.name == u"FilterObject.filterType")
                continue; // another text there is another filter, or none
            QString refused;
            int fieldBaseline = -1;
            // Does the field's text reach the line at all?
            {
                BatchItems.clear();
                auto item = RunnableItem(subject);
                field.text(*item) = ProbeText;
                const QString line = Assemble(*item, &refused);
                if (refused.isEmpty() && withoutOutput(line) == plain)
                    continue;
                if (refusedAsItStands && refused.isEmpty()) {
                    fieldBaseline = queue(k, {field.name + QStringLiteral(" = ") + ProbeText, QString(), line, {}});
                    seen.insert(withoutOutput(line));
                }
            }
            state.reached << field.name;
            for (const QString &text : HostileTexts()) {
                BatchItems.clear();
                auto item = RunnableItem(subject);
                field.text(*item) = text;
                const QString what =
                    field.name + QStringLiteral(" = ") + QString(text).replace(u'\n', QStringLiteral("\\n"));
                const QString line = Assemble(*item, &refused);
                if (!refused.isEmpty())
                    continue; // refused before the job starts, with its message
                // The custom options are ffmpeg's arguments by design: only
                // that they stay ffmpeg's is checked.
                const PipedCommand split = SplitPipedCommandLine(line, PreviewPlayerProgram());
                if (split.piped || (!IsUserOptionField(field.name) && split.first.contains(QStringLiteral("touch"))))
                    state.faults << what + QStringLiteral(": a second program in ") + line;
                if (IsUserOptionField(field.name) || !seen.insert(withoutOutput(line)).second)
                    continue;
                queue(k, {what, text, line, {}, fieldBaseline});
            }
        }
    }
    RunAll(runs);
    for (std::size_t i = 0; i < runs.size(); ++i)
        subjects[owners[i].first].runs[owners[i].second] = runs[i];

    // A record other than the filter record may hold a name ffmpeg does not
    // know (a codec, a rate chosen from a list): ffmpeg then refuses the
    // value, as its own message says, and that is all it may do. A filter's
    // value is checked before the job starts.
    for (SubjectRuns &state : subjects) {
        for (const LineRun &run : state.runs) {
            if (run.text.isEmpty())
                continue; // a field's probe, the line the field's runs are compared with
            const LineRun &baseline = run.baseline >= 0 ? state.runs[std::size_t(run.baseline)] : state.baseline;
            const bool strict = IsFilterSubject(state.subject) && !baseline.line.isEmpty()
                                && baseline.result.exitCode == 0;
            const ParsedLine before = ParseDebugReport(baseline.result.output);
            const ParsedLine after = ParseDebugReport(run.result.output);
            QStringList added;
            if (run.result.exitCode != 0 && strict)
                added << QStringLiteral("ffmpeg failed: neither refused nor converted");
            if (after.outputs > before.outputs)
                added << QStringLiteral("an output");
            for (const QString &filter : after.filters)
                if (!before.filters.count(filter))
                    added << QStringLiteral("filter ") + filter;
            const std::set<QString> named = OptionNamesIn(run.text);
            for (const QString &option : after.options) {
                const QString key = option.section(u'.', 1);
                if (!before.options.count(option) && (named.count(key) || key.contains(QStringLiteral("qvmark"))))
                    added << QStringLiteral("option ") + option;
            }
            if (!added.isEmpty()) {
                QString tail = run.result.output.right(600);
                state.faults << run.what + QStringLiteral(": ") + added.join(QStringLiteral(", "))
                                    + QStringLiteral("\n    ") + run.line + QStringLiteral("\n    ")
                                    + tail.replace(u'\n', QStringLiteral("\n    "));
            }
        }
        EXPECT_TRUE(state.faults.isEmpty())
            << S(state.subject.record + u' ' + state.subject.filterType) << ": " << state.faults.size()
            << " faults (fields reaching the line: " << S(state.reached.join(u' ')) << ")\n"
            << S(state.faults.join(u'\n'));
    }
    EXPECT_FALSE(QFileInfo::exists(Marker())) << "a text wrote " << S(Marker());
}

INSTANTIATE_TEST_SUITE_P(EveryRecordAndFilterType, HostileTextRuns, ::testing::ValuesIn(SubjectGroups()),
                         [](const ::testing::TestParamInfo<SubjectGroup> &info) { return S(info.param.name); });
