// The wizard's stream copies on the real road: for every container preset,
// each video and each audio codec the wizard copies into that container is
// generated (a few frames, with a language tag on every stream), imported
// under the preset, continued in the wizard with the copies it offers, and
// the program's own line is run by ffmpeg. The line must run (exit 0), the
// streams must come out as the same codecs, and every stream keeps its
// language where the container holds one.
#include "WizardTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "options/containers/StreamCopyTable.h"
#include "platform/ShellRunner.h"
#include "settings_files/BuiltInPresetTable.h"
#include "support/CodecClips.h"
#include "support/StreamRecordsText.h"

#include <QMutex>
#include <QThreadPool>
#include <QtConcurrent>

#include <iostream>

namespace {

// The containers whose files keep a stream's language (the others have no
// place for it: AVI, the MPEG program streams, MXF, FLV and RealMedia); the
// transport streams keep it for audio only.
const QStringList LanguageContainers{"MP4", "MOV", "MKV", "WEBM", "MPEG TS", "AVCHD", "OGG", "3GP", "ASF"};
const QStringList AudioLanguageOnly{"MPEG TS", "AVCHD"};
// Containers that take one audio stream beside the video.
const QStringList OneAudioContainers{"FLV", "RealMedia"};

struct CopyCase {
    QString preset;
    QString container;
    CodecClip clip;
    // filled by the run
    QString source = {};
    QString line = {};
    QString output = {};
    int exitCode = -1;
    QString log = {};
    QString probe = {};
    QString sourceProbe = {};
};

QString Describe(const CopyCase &c)
{
    return QStringLiteral("%1: %2 + %3 x%4").arg(c.preset, c.clip.videoCodec, c.clip.audioCodec)
        .arg(c.clip.audioStreams);
}

// "codec/language" of every stream of a kind, in stream order.
QStringList StreamsOf(const QString &probe, const QString &kind)
{
    QStringList streams;
    QString type, codec, language;
    for (const QString &raw : probe.split(u'\n')) {
        const QString l = raw.trimmed();
        if (l.startsWith(QLatin1String("codec_type=")))
            type = l.mid(11);
        else if (l.startsWith(QLatin1String("codec_name=")))
            codec = l.mid(11);
        else if (l.startsWith(QLatin1String("TAG:language=")))
            language = l.mid(13);
        else if (l == QLatin1String("[/STREAM]")) {
            if (type == kind)
                streams << codec + u'/' + language;
            type.clear(), codec.clear(), language.clear();
        }
    }
    return streams;
}

QStringList Codecs(const QStringList &streams)
{
    QStringList out;
    for (const QString &s : streams)
        out << s.section(u'/', 0, 0);
    return out;
}

QStringList Languages(const QStringList &streams)
{
    QStringList out;
    for (const QString &s : streams)
        out << s.section(u'/', 1);
    return out;
}

bool EncoderMissing(const CodecClip &clip)
{
    static const QString encoders = [] {
        return ShellRunner::Run(MediaFixtures::ffmpeg(), {"-hide_banner", "-encoders"}, 30000).output;
    }();
    const QStringList makers[] = {VideoCodecMakers().value(clip.videoCodec).args,
                                  AudioCodecMakers().value(clip.audioCodec).args};
    for (const QStringList &args : makers) {
        const qsizetype at = std::max(args.indexOf(QStringLiteral("-c:v")), args.indexOf(QStringLiteral("-c:a")));
        if (at >= 0 && at + 1 < args.size() && !encoders.contains(u' ' + args.at(at + 1) + u' '))
            return true;
    }
    return false;
}

// Every copy the wizard offers: for each container preset, every video
// codec of its row beside every audio codec (the shorter list repeated).
QList<CopyCase> OfferedCopies()
{
    QList<CopyCase> cases;
    for (const BuiltInPresetRow *preset : PresetMenuRows(PresetMenuCategory::Containers)) {
        const StreamCopyRow *row = StreamCopyRowFor(preset->containerKey);
        if (!row || row->videoCopy.isEmpty() || row->audioCopy.isEmpty())
            continue;
        const qsizetype n = std::max(row->videoCopy.size(), row->audioCopy.size());
        for (qsizetype i = 0; i < n; ++i) {
            CopyCase c{preset->menuText, row->container, {}};
            c.clip.videoCodec = row->videoCopy.at(i % row->videoCopy.size());
            c.clip.audioCodec = row->audioCopy.at(i % row->audioCopy.size());
            c.clip.audioStreams = OneAudioContainers.contains(row->container) ? 1 : 2;
            c.clip.seconds = QStringLiteral("0.4");
            c.clip.videoLanguage = QStringLiteral("jpn");
            c.clip.audioLanguages = QStringList{"eng", "ger"}.mid(0, c.clip.audioStreams);
            cases << c;
        }
    }
    return cases;
}

} // namespace

using WizardCopies = WizardTest;

TEST_F(WizardCopies, EveryOfferedCopyRunsAndKeepsItsLanguages)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    QList<CopyCase> cases = OfferedCopies();
    ASSERT_FALSE(cases.isEmpty());

    // The sources, each made once, side by side.
    const QString sources = MediaFixtures::instance().newOutputFolder();
    {
        QHash<QString, QString> made;
        QStringList keys;
        for (const CopyCase &c : cases) {
            const QString key = c.clip.videoCodec + u'_' + c.clip.audioCodec + u'_' + QString::number(c.clip.audioStreams);
            if (!keys.contains(key))
                keys << key;
        }
        QMutex mutex;
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        QtConcurrent::blockingMap(&pool, keys, [&](const QString &key) {
            const CopyCase *c = nullptr;
            for (const CopyCase &k : std::as_const(cases))
                if (k.clip.videoCodec + u'_' + k.clip.audioCodec + u'_' + QString::number(k.clip.audioStreams) == key)
                    c = &k;
            QString error;
            const QString file = MakeCodecClip(c->clip, sources, key, &error);
            QMutexLocker lock(&mutex);
            made.insert(key, file);
        });
        for (CopyCase &c : cases)
            c.source = made.value(c.clip.videoCodec + u'_' + c.clip.audioCodec + u'_'
                                  + QString::number(c.clip.audioStreams));
    }
    QStringList missing;
    for (const CopyCase &c : std::as_const(cases)) {
        if (!c.source.isEmpty())
            continue;
        ASSERT_TRUE(EncoderMissing(c.clip)) << "the source could not be made: " << Describe(c).toStdString();
        missing << c.clip.videoCodec + u'+' + c.clip.audioCodec;
    }
    if (!missing.isEmpty())
        std::cout << "[ skipped  ] no encoder on this machine for: " << missing.join(u' ').toStdString() << "\n";

    // Each container's sources imported under its preset and continued in
    // the wizard with the copies it offers; then the program's lines.
    QStringList presets;
    for (const CopyCase &c : std::as_const(cases))
        if (!presets.contains(c.preset))
            presets << c.preset;
    for (const QString &preset : std::as_const(presets)) {
        QList<CopyCase *> group;
        QStringList files;
        for (CopyCase &c : cases)
            if (c.preset == preset && !c.source.isEmpty())
                group << &c, files << c.source;
        if (group.isEmpty())
            continue;
        UsePreset(preset, group.first()->container);
        Prefs().PrefShowPassthruWizard = false;
        BatchItems.clear();
        CurrentBatchIndex = -1;
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        ImportFiles(files);
        ASSERT_EQ(BatchItems.size(), group.size()) << preset.toStdString();
        for (int row = 0; row < int(group.size()); ++row) {
            CopyCase &c = *group.at(row);
            SCOPED_TRACE(Describe(c).toStdString());
            const auto item = BatchItems.at(row);
            ASSERT_EQ(item->sourcePath, c.source);
            answerWizard = [&](WindowWizzard &w) {
                if (c.clip.audioStreams > 1)
                    Choose(w.PopupMenuSelectAudioStream, AllAudioRow());
                EXPECT_TRUE(w.RadioButtonVideoPassthru->isChecked()) << "the video copy is offered and ticked";
                EXPECT_TRUE(w.RadioButtonAudioPassthru->isChecked()) << "the audio copy is offered and ticked";
                Click(w.PushButton1);
            };
            OpenWizard(item);
            EXPECT_EQ(VideoRecords(*item), QStringList{"PassThru@0"});
            QStringList audio;
            for (int i = 0; i < c.clip.audioStreams; ++i)
                audio << QStringLiteral("PassThru@%1").arg(i);
            EXPECT_EQ(AudioRecords(*item), audio);
            ASSERT_TRUE(BuildFFmpegCommandLine(row, QString())) << dialogs->Last().texts.join(u' ').toStdString();
            c.line = item->encode_FFmpegCommandLine;
            c.output = item->outputFile;
        }
    }

    // The lines, side by side.
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    QtConcurrent::blockingMap(&pool, cases, [](CopyCase &c) {
        if (c.line.isEmpty())
            return;
        const ShellResult run =
            ShellRunner::RunCommandLine(MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + c.line,
                                        60000);
        c.exitCode = run.exitCode;
        c.log = run.output.right(1200);
        if (c.exitCode == 0)
            c.probe = MediaFixtures::instance().probe(c.output);
        c.sourceProbe = MediaFixtures::instance().probe(c.source);
    });

    for (const CopyCase &c : std::as_const(cases)) {
        if (c.source.isEmpty())
            continue;
        SCOPED_TRACE(Describe(c).toStdString() + "\n" + c.line.toStdString());
        EXPECT_EQ(c.exitCode, 0) << c.log.toStdString();
        if (c.exitCode != 0)
            continue;
        EXPECT_FALSE(c.log.contains(QLatin1String("Unrecognized option"))) << c.log.toStdString();
        EXPECT_FALSE(c.log.contains(QLatin1String("Error setting option"))) << c.log.toStdString();
        const QStringList video = StreamsOf(c.probe, QStringLiteral("video"));
        const QStringList audio = StreamsOf(c.probe, QStringLiteral("audio"));
        EXPECT_EQ(Codecs(video), QStringList{c.clip.videoCodec});
        EXPECT_EQ(Codecs(audio), QStringList(c.clip.audioStreams, c.clip.audioCodec));
        if (LanguageContainers.contains(c.container)) {
            // Where the source's format kept the tags, the output keeps them.
            const QStringList sourceVideo = StreamsOf(c.sourceProbe, QStringLiteral("video"));
            const QStringList sourceAudio = StreamsOf(c.sourceProbe, QStringLiteral("audio"));
            if (!AudioLanguageOnly.contains(c.container))
                EXPECT_EQ(Languages(video), Languages(sourceVideo));
            EXPECT_EQ(Languages(audio), Languages(sourceAudio));
        }
    }
}

// The fixtures' clip (H.264, AAC "eng" and AAC "ger") into each container
// that holds languages, every stream converted: each keeps its language.
TEST_F(WizardCopies, EveryConvertedStreamKeepsItsLanguage)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    for (const BuiltInPresetRow *preset : PresetMenuRows(PresetMenuCategory::Containers)) {
        if (!LanguageContainers.contains(preset->containerKey))
            continue;
        SCOPED_TRACE(preset->menuText.toStdString());
        UsePreset(preset->menuText, preset->containerKey);
        const auto items = ImportClips(1);
        ASSERT_EQ(items.size(), 1);
        answerWizard = [&](WindowWizzard &w) {
            Choose(w.PopupMenuSelectAudioStream, AllAudioRow());
            w.RadioButtonVideoPassthru->setChecked(false);
            w.RadioButtonAudioPassthru->setChecked(false);
            Click(w.PushButton1);
        };
        OpenWizard(items.first());
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString())) << dialogs->Last().texts.join(u' ').toStdString();
        const QString line = items.first()->encode_FFmpegCommandLine;
        const ShellResult run =
            ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
        ASSERT_EQ(run.exitCode, 0) << line.toStdString() << "\n" << run.output.right(1200).toStdString();
        const QStringList audio = StreamsOf(MediaFixtures::instance().probe(items.first()->outputFile), "audio");
        EXPECT_EQ(Languages(audio), (QStringList{"eng", "ger"})) << line.toStdString();
    }
}
