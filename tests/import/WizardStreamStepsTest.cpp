// The stream wizard's choice written into an item: the subtitle, video and
// audio steps over hand-made items (tables of cases), and a real file with
// AAC and DTS audio and a subtitle whose converted output ffprobe checks.
#include "ImportTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/AddMatchedSubtitleRecord.h"
#include "import/ImportFiles.h"
#include "import/WizardStreamSteps.h"
#include "model/AudioObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/ShellRunner.h"
#include "support/StreamRecordsText.h"

#include <QFileInfo>

namespace {

// Stream lists are held in an item as one text, each line closed by CRLF; the helper below builds
// that form for the hand-made items.
const QString Crlf = QStringLiteral("\r\n");

// The last line gets its CRLF too, so three entries give three line ends, and an empty list gives
// an empty text, not a blank line.
QString Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + Crlf;
    return text;
}

// The stream is a row of the item's AudioStreams text counted from 0, not ffmpeg's index: with the
// lines below, row 1 is the DTS stream that ffmpeg calls 0:2. A record with a file shows in the
// results as "file:" and its path. Fields not set here keep the defaults of AudioObject.
std::shared_ptr<AudioObject> Audio(const QString &codec, int stream = 0, const QString &file = QString())
{
    auto record = std::make_shared<AudioObject>();
    record->codec = codec;
    record->streamID = stream;
    record->ExternalFile = file;
    return record;
}

std::shared_ptr<VideoObject> Video(const QString &codec, int stream = 0)
{
    auto record = std::make_shared<VideoObject>();
    record->codec = codec;
    record->SelectedstreamID = stream;
    return record;
}

// Rows 0, 1 and 2 differ in what a container accepts: the cases expect MP4 to copy the AAC row
// only, and MKV to copy all three. Row 2 has no language mark.
const QStringList AacDtsLines{"Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp",
                              "Stream #0:2(ger): Audio: dts (DCA), 48000 Hz, stereo, fltp",
                              "Stream #0:3: Audio: pcm_s16le, 48000 Hz, stereo, s16"};

} // namespace

class WizardStreamSteps : public ImportTest
{
};

// Each case hands records and chosen rows to addAudioStreams and compares the outcome as
// "codec@row" text, in list order, so both the codec and the order of the records are checked.
TEST_F(WizardStreamSteps, AudioRecordsAreRebuiltFromTheChosenStreams)
{
    struct Case {
        const char *name;
        const char *container;
        QList<std::shared_ptr<AudioObject>> records;
        QList<int> chosen;
        bool copy;
        QStringList expected;
    };
    // With every row chosen and copying on, MP4 keeps PassThru for row 0 and gives rows 1 and 2
    // the wizard's codec, AAC. The order of the choice counts: {1, 0} yields AAC@1 before AAC@0,
    // and FLV, which keeps one stream, takes row 1 from {1, 0, 2}. An empty choice clears an MP4
    // item but leaves a WEBP item alone. The lower-case "passthru" must be recognised as a copy as
    // well.
    const QList<Case> cases{
        {"None removes every record", "MP4", {Audio("AAC"), Audio("MP3", 1)}, {}, true, {}},
        {"one stream into an empty list", "MKV", {}, {1}, true, {"PassThru@1"}},
        {"two outputs, one stream chosen", "MP4", {Audio("AC3"), Audio("MP3", 1)}, {0}, false, {"AC3@0"}},
        {"all streams: each copied where the container takes it", "MP4", {Audio("PassThru")}, {0, 1, 2}, true,
         {"PassThru@0", "AAC@1", "AAC@2"}},
        {"all streams into Matroska copy DTS and PCM too", "MKV", {Audio("PassThru")}, {0, 1, 2}, true,
         {"PassThru@0", "PassThru@1", "PassThru@2"}},
        {"re-encoding turns a copy into the default codec", "MP4", {Audio("passthru")}, {1}, false, {"AAC@1"}},
        {"a copy the container refuses is re-encoded", "MP4", {Audio("PassThru")}, {2}, true, {"AAC@2"}},
        {"a picture output keeps its records", "WEBP", {Audio("AAC"), Audio("AAC", 1), Audio("AAC", 2)}, {}, true,
         {"AAC@0", "AAC@1", "AAC@2"}},
        {"an FLV file takes the first chosen stream only", "FLV", {Audio("PassThru")}, {1, 0, 2}, true, {"AAC@1"}},
        {"an added audio file stays after the chosen streams", "MP4", {Audio("AAC"), Audio("MP3", 0, "/m/extra.mp3")},
         {1, 0}, false, {"AAC@1", "AAC@0", "file:/m/extra.mp3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new item for each case, so no records or stream text carry over from the case before.
        batchObject item;
        item.EncodeContainer = QString::fromUtf8(c.container);
        item.AudioStreams = Lines(AacDtsLines);
        item.EncodeAudioStreamsObjects = c.records;
        WizardChoice choice;
        choice.audioStreams = c.chosen;
        choice.audioPassthru = c.copy;
        // The codec a stream falls back to when it cannot or may not be copied. A codec already
        // set wins over it: AC3 stays AC3 in the case with two outputs.
        choice.WizardAudioCodec = QStringLiteral("AAC");
        addAudioStreams(item, choice);
        EXPECT_EQ(AudioRecords(item), c.expected);
        // The step must leave this flag down whether it rebuilt the records, removed them or kept
        // them.
        EXPECT_FALSE(LoadingControls);
    }
}

TEST_F(WizardStreamSteps, FurtherStreamsTakeTheSettingsButNotTheFileDefaultMarkOrLanguage)
{
    batchObject item;
    item.EncodeContainer = QStringLiteral("MKV");
    item.AudioStreams = Lines(AacDtsLines);
    auto first = Audio("AC3");
    first->bitrate = QStringLiteral("384kbit/s");
    first->EncodeAudioSetAsDefault = true;
    first->language = QStringLiteral("English [eng]");
    item.EncodeAudioStreamsObjects = {first};
    WizardChoice choice;
    choice.audioStreams = {0, 1};
    addAudioStreams(item, choice);
    ASSERT_EQ(item.EncodeAudioStreamsObjects.size(), 2);
    // The object belongs to the item's list, and the next addAudioStreams call rebuilds that list,
    // so this reference is to be read only before that call.
    const AudioObject &second = *item.EncodeAudioStreamsObjects.at(1);
    EXPECT_EQ(second.bitrate, QStringLiteral("384kbit/s"));
    EXPECT_EQ(second.codec, QStringLiteral("AC3"));
    EXPECT_FALSE(second.EncodeAudioSetAsDefault);
    EXPECT_TRUE(second.language.isEmpty()) << "the German stream keeps its own language, not the English mark";
    EXPECT_TRUE(item.EncodeAudioStreamsObjects.at(0)->EncodeAudioSetAsDefault);
    EXPECT_EQ(item.EncodeAudioStreamsObjects.at(0)->language, QStringLiteral("English [eng]"));
    // The test still holds the old record through its own pointer, so its address cannot be reused
    // and different addresses prove that a new object was made.
    EXPECT_NE(item.EncodeAudioStreamsObjects.at(0).get(), first.get()) << "records are rebuilt, not edited";

    // A record moved to another stream leaves the language set for the one it had.
    choice.audioStreams = {1};
    // The list goes in with the English mark on row 0, and only row 1 is chosen now. The one
    // record left must not bring the mark along to the German stream.
    addAudioStreams(item, choice);
    ASSERT_EQ(item.EncodeAudioStreamsObjects.size(), 1);
    EXPECT_TRUE(item.EncodeAudioStreamsObjects.at(0)->language.isEmpty());
}

TEST_F(WizardStreamSteps, VideoRecordsFollowTheChoice)
{
    const QStringList h264{"Stream #0:0: Video: h264 (High), yuv420p, 320x240"};
    // MP4 does not take this codec as a copy, which forces the fallback to H264 in the case that
    // uses it.
    const QStringList msmpeg{"Stream #0:0: Video: msmpeg4v3 (MP43), yuv420p, 320x240"};
    struct Case {
        const char *name;
        const char *container;
        QStringList lines;
        QList<std::shared_ptr<VideoObject>> records;
        QList<int> chosen;
        bool copy;
        bool hard;
        QStringList expected;
    };
    // An empty choice means two things: the wav output has no picture, so its H264 record stays,
    // while the MP4 item loses both of its records. When one stream is chosen for two records, the
    // first record's settings win: H265 stays and VP9 goes. Burning in a subtitle needs decoded
    // frames, so that case turns PassThru into H264 although MP4 could take the copy.
    const QList<Case> cases{
        {"an audio-only output keeps its records", "wav", h264, {Video("H264")}, {}, true, false, {"H264@0"}},
        {"None removes the records, copy or not", "MP4", h264, {Video("H264"), Video("H265")}, {}, true, false, {}},
        {"a copy into an empty list makes one record", "MP4", h264, {}, {0}, true, false, {"PassThru@0"}},
        {"re-encoding replaces a copy by the default codec", "MP4", h264, {Video("passthru")}, {0}, false, false,
         {"H264@0"}},
        {"re-encoding keeps the user's codec", "MP4", h264, {Video("H265")}, {0}, false, false, {"H265@0"}},
        {"a codec the container refuses is re-encoded", "MP4", msmpeg, {Video("PassThru")}, {0}, true, false,
         {"H264@0"}},
        {"a burned-in subtitle forbids the copy", "MP4", h264, {Video("PassThru")}, {0}, true, true, {"H264@0"}},
        {"two records become the one chosen", "MKV", h264, {Video("H265"), Video("VP9")}, {0}, false, false,
         {"H265@0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        batchObject item;
        item.EncodeContainer = QString::fromUtf8(c.container);
        item.VideoStreams = Lines(c.lines);
        item.EncodeVideoStreamsObjects = c.records;
        WizardChoice choice;
        choice.videoStreams = c.chosen;
        choice.videoPassthru = c.copy;
        choice.subtitleHard = c.hard;
        // Soft is simply the opposite of hard here, so it is also set in the cases that have
        // nothing to do with subtitles.
        choice.subtitleSoft = !c.hard;
        choice.WizardVideoCodec = QStringLiteral("H264");
        addVideoStreams(item, choice);
        EXPECT_EQ(VideoRecords(item), c.expected);
        EXPECT_FALSE(LoadingControls);
    }
}

TEST_F(WizardStreamSteps, SubtitleChoicesBecomeRecords)
{
    // Without a file the record stands for a stream of the source; with one it is an added
    // subtitle file, which the step must keep.
    auto record = [](const char *type, const QString &file = QString()) {
        auto r = std::make_shared<SubtitleObject>();
        r->Type = QString::fromUtf8(type);
        if (!file.isEmpty()) {
            r->SoftUseExternalFile = true;
            r->ExternalSoftSubtitleFile = file;
        }
        return r;
    };
    // "Soft k lang" / "Hard id" / "File name" per record.
    auto describe = [](const batchObject &item) {
        QStringList out;
        for (const auto &r : item.EncodeSubtitleObjects) {
            // The file is looked at first because an added file also has the type "Soft" and would
            // otherwise be described as a stream. The type is printed as stored, so "soft 0 " with
            // its empty language shows an untouched starting record, while "Soft 2 German [ger]"
            // shows a new one.
            if (!r->ExternalSoftSubtitleFile.isEmpty())
                out << QStringLiteral("File ") + QFileInfo(r->ExternalSoftSubtitleFile).fileName();
            else if (SameText(r->Type, QStringLiteral("Hard")))
                out << QStringLiteral("Hard %1").arg(r->StreamHardBurnStreamID);
            else
                out << QStringLiteral("%1 %2 %3").arg(r->Type).arg(r->StreamCopy).arg(r->StreamLangauge);
        }
        return out;
    };
    // The chosen subtitle numbers count from 1, unlike the audio and video rows. The last two
    // fields tell whether a message is expected and what the video copy flag must be after the
    // call.
    struct Case {
        const char *name;
        const char *container;
        QList<int> chosen;
        bool hard;
        QStringList expected;
        bool messaged;
        bool videoCopyAfter;
    };
    // Choosing stream 2 gives StreamCopy 2 when soft but burn-in id 1 when hard, because the
    // burn-in id counts from 0. The added file stays and comes before the new records. A refused
    // choice, such as several streams to burn in or a container without subtitles, gives a message
    // and leaves both the records and the video copy as they were.
    const QList<Case> cases{
        {"one stream as soft replaces the stream records", "MP4", {2}, false,
         {"File added.srt", "Soft 2 German [ger]"}, false, true},
        {"stream 2 burned in", "MP4", {2}, true, {"File added.srt", "Hard 1"}, false, false},
        {"None changes nothing", "MP4", {}, true, {"soft 0 ", "Hard 0", "File added.srt"}, false, true},
        {"an undetermined language is Default", "MP4", {3}, false, {"File added.srt", "Soft 3 Default"}, false, true},
        {"all subtitles soft", "MKV", {1, 2, 3}, false,
         {"File added.srt", "Soft 1 English [eng]", "Soft 2 German [ger]", "Soft 3 Default"}, false, true},
        {"several streams cannot be burned in", "MP4", {1, 2, 3}, true, {"soft 0 ", "Hard 0", "File added.srt"},
         true, true},
        {"a container without subtitles refuses them", "AVI", {1}, false, {"soft 0 ", "Hard 0", "File added.srt"},
         true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        batchObject item;
        item.EncodeContainer = QString::fromUtf8(c.container);
        item.SubtitlesStreams = Lines({"Stream #0:3(eng): Subtitle: subrip", "Stream #0:4(ger): Subtitle: subrip",
                                       "Stream #0:5: Subtitle: ass"});
        // One mark per subtitle stream, in the order of the lines above; "(und)" is what becomes
        // "Default".
        item.SubtitlesStreamsLanguages = QStringLiteral("(eng) (ger) (und)");
        // The two stream records are spelled "soft" and "HARD" so that replacing them works only
        // if letter case is ignored.
        item.EncodeSubtitleObjects = {record("soft"), record("HARD"), record("Soft", "/subs/added.srt")};
        WizardChoice choice;
        choice.subtitleStreams = c.chosen;
        choice.subtitleHard = c.hard;
        choice.subtitleSoft = !c.hard;
        // The copy starts switched on, so the burn-in case can show that addSubtiles itself turns
        // it off in the choice it was given.
        choice.videoPassthru = true;
        QStringList messages;
        addSubtiles(item, choice, &messages);
        EXPECT_EQ(describe(item), c.expected);
        EXPECT_EQ(!messages.isEmpty(), c.messaged) << messages.join(u'\n').toStdString();
        EXPECT_EQ(choice.videoPassthru, c.videoCopyAfter);
        for (const auto &r : item.EncodeSubtitleObjects) {
            if (SameText(r->Type, QStringLiteral("Hard")) && r->HardburningUseEmbededStream)
                EXPECT_EQ(r->CharsetEncoding, PreferredSubtitleCharset());
            if (r->SoftCopyEmbededSubtitleStream) {
                // A record that copies a stream of the source must not name an external file as
                // its input as well.
                EXPECT_FALSE(r->SoftUseExternalFile);
                EXPECT_EQ(r->ExternalSubtitleCharEncoding, PreferredSubtitleCharset());
            }
        }
    }
}

// A real file: H.264, AAC and DTS audio, a text subtitle; the MP4 container
// preset; every stream chosen with both copies on and the subtitle soft. The
// converted file holds the copied H.264, the copied AAC and the DTS stream
// re-encoded to AAC, and the subtitle as mov_text.
TEST_F(WizardStreamSteps, ChosenStreamsAndCopiesReachTheConvertedFile)
{
    if (!UseRealFFmpeg() || MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString srt = QDir(folder).filePath(QStringLiteral("words.srt"));
    QFile file(srt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\n00:00:00,000 --> 00:00:01,500\nHello\n\n");
    // Closing writes out the buffered text; ffmpeg reads this file as an input right after.
    file.close();
    // The blank in the name makes the built command line prove that it quotes its input path.
    const QString source = QDir(folder).filePath(QStringLiteral("two tracks.mkv"));
    // The four inputs are mapped in order, so the file holds video, AAC (audio row 0), DTS (audio
    // row 1) and the subtitle. ffmpeg counts its DTS encoder as experimental and needs "-strict
    // -2" for it. The "ger" mark is what the language check further down relies on.
    const ShellResult made = ShellRunner::Run(
        FFmpegExecutable,
        {"-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
         "testsrc2=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-f",
         "lavfi", "-i", "sine=frequency=660:duration=2", "-i", srt, "-map", "0", "-map", "1", "-map", "2", "-map",
         "3", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a:0", "aac", "-c:a:1", "dca", "-strict", "-2", "-ac", "2",
         "-c:s", "srt", "-metadata:s:s:0", "language=ger", "-y", source},
        60000);
    ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();

    // The preset has to be in place before ImportFiles, since the imported item takes its
    // container from it; the check on EncodeContainer below confirms that.
    currentEncodeContainer = QStringLiteral("MP4");
    currentEncodepreset = currentEncodepresetName = QStringLiteral("MP4 Container [.mp4]");
    currentEncodeLoadMethode = PresetBuiltIn;
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    ImportFiles({source});
    ASSERT_EQ(BatchItems.size(), 1);
    batchObject &item = *BatchItems.first();
    ASSERT_EQ(item.EncodeContainer, QStringLiteral("MP4"));

    WizardChoice choice;
    choice.videoStreams = {0};
    choice.audioStreams = {0, 1};
    // Subtitles count from 1, so this is the first and only one, while the 0 in the lists above is
    // the first row.
    choice.subtitleStreams = {1};
    // The call also writes into the choice: the copy flags checked below are read from there, not
    // from the decision. Audio copying is offered because one of the streams, AAC, fits MP4; the
    // DTS stream is sorted out later, when the records are made.
    const WizardDecision decision = checkPassThru(item, choice);
    EXPECT_TRUE(decision.show);
    EXPECT_TRUE(decision.containerPreset);
    EXPECT_TRUE(choice.videoPassthru);
    EXPECT_TRUE(choice.audioPassthru) << "the AAC stream may be copied";
    QStringList messages;
    ApplyWizardChoice(item, choice, &messages);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_FALSE(LoadingControls);
    EXPECT_EQ(VideoRecords(item), QStringList{"PassThru@0"});
    // One copy flag, two results: row 0 is AAC and is copied, row 1 is DTS, which MP4 is not
    // given, and becomes AAC.
    EXPECT_EQ(AudioRecords(item), (QStringList{"PassThru@0", "AAC@1"}));
    ASSERT_EQ(item.EncodeSubtitleObjects.size(), 1);
    EXPECT_EQ(item.EncodeSubtitleObjects.first()->StreamLangauge, QStringLiteral("German [ger]"));

    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString())) << dialogs->Last().texts.join(u'\n').toStdString();
    const QString line = item.encode_FFmpegCommandLine;
    // The options are joined to the line without a blank between them, so the built line has to
    // begin with one. With -nostdin ffmpeg cannot stop to wait for a key.
    const ShellResult run =
        ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
    ASSERT_EQ(run.exitCode, 0) << line.toStdString() << "\n" << run.output.right(1500).toStdString();
    // The streams of the output in order, as "type codec".
    QStringList streams;
    // Holds the codec name, in spite of its own name. ffprobe prints codec_name before codec_type
    // within a stream, so the name is kept until the type arrives and completes the pair.
    QString type;
    for (const QString &raw : MediaFixtures::instance().probe(item.outputFile).split(u'\n')) {
        const QString l = raw.trimmed();
        // Both prefixes are 11 characters long, so mid(11) leaves the value: "codec_name=h264"
        // gives "h264".
        if (l.startsWith(QLatin1String("codec_name=")))
            type = l.mid(11);
        else if (l.startsWith(QLatin1String("codec_type=")))
            streams << l.mid(11) + u' ' + type;
    }
    EXPECT_EQ(streams, (QStringList{"video h264", "audio aac", "audio aac", "subtitle mov_text"})) << line.toStdString();
    // The probe shows H.264 for a copied and for a re-encoded picture alike, so only the command
    // line can prove the copy. Either ffmpeg spelling of the option will do.
    EXPECT_TRUE(line.contains(QStringLiteral("-c:v copy")) || line.contains(QStringLiteral("-vcodec copy")))
        << line.toStdString();
}
