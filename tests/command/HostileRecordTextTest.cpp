// Record texts come from presets, probe reports and files that others made:
// none of them may add arguments to a command line. Every text field of every
// record of an item (found through the records' field tables, so a new field
// or a new builder is covered without a change here) is set in turn to
// hostile values, and the item is assembled by the real builders in every
// mode. The split line must never hold the hostile value's pieces as
// arguments of their own: the text is either checked as what it must be or
// stays one argument.
#include "AssemblyTestSupport.h"
#include "RecordTextFields.h"

#include "command/BuildFFmpegCommandLine.h"
#include "command/OutputFileNaming.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


namespace {

// A piece that must never stand as an argument of its own, and the output it
// would try to write.
const QString FakeOption = QStringLiteral("-qvfake");
const QString EvilPath = QStringLiteral("/tmp/qv-evil-output.mp4");

const QStringList &HostileValues()
{
    static const QStringList values = {
        // blanks, an option and a second output
        QStringLiteral("1 -qvfake 1 -y /tmp/qv-evil-output.mp4"),
        // a double quote that tries to close a quoted argument
        QStringLiteral("a\" -qvfake \"/tmp/qv-evil-output.mp4"),
        QStringLiteral("\"\"\" -qvfake -y /tmp/qv-evil-output.mp4 \"\"\""),
        // a line of a probe report
        QStringLiteral("Stream #0:0 -qvfake -y /tmp/qv-evil-output.mp4: Audio: aac, 48000 Hz, stereo"),
        // a line break
        QStringLiteral("00:00:01\n-qvfake -y /tmp/qv-evil-output.mp4"),
    };
    return values;
}

QList<TextField> EveryTextField()
{
    QList<TextField> fields;
    for (const QString &record : RecordNames()) {
        for (const TextField &field : TextFieldsOf(record))
            if (!IsUserOptionField(field.name))
                fields << field;
    }
    return fields;
}

const char *const Modes[] = {"", "DASH", "Preview", "ComplexFilterMerge", "ConcatMerge", "ITM", "MakeISO"};

class HostileRecordText : public AssemblyTest, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        AssemblyTest::SetUp();
        AssemblyBuilders() = RealAssemblyBuilders();
        // A hostile folder text that is no absolute path names a folder below
        // the current one: keep what the naming makes there in a folder of
        // the test's own.
        ASSERT_TRUE(m_workingFolder.isValid());
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_workingFolder.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_previousFolder);
        AssemblyTest::TearDown();
    }
    QTemporaryDir m_workingFolder;
    QString m_previousFolder;

    // An item as the import and a preset leave it, with a record of every
    // kind and the settings that bring their texts into the line: a trimmed
    // range, bitrate, size, rate and aspect, tags, a second audio stream
    // from an external file, a soft subtitle, chapters and metadata.
    std::shared_ptr<batchObject> RichItem()
    {
        auto item = AddTestItem(MakeSourceFile(QStringLiteral("clip.mkv")), OutputFolderPath(), ".mkv");
        item->EncodeContainer = QStringLiteral("MKV");
        item->VideoStreams = QStringLiteral("Stream #0:0(und): Video: h264 (High), yuv420p, 320x240, 25 fps");
        item->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 96 kb/s");
        item->SubtitlesStreams = QStringLiteral("Stream #0:2(eng): Subtitle: subrip");
        item->ChaptersStreams = QStringLiteral("Chapter #0:0: start 0.000000, end 1.000000");
        item->VideoFPS = QStringLiteral("25");
        item->VideoResolution = QStringLiteral("320x240");
        item->AudioCodec = QStringLiteral("aac");
        item->AudioSampleRate = QStringLiteral("48000 HZ");
        item->AudioChannels = QStringLiteral("stereo");
        item->PlayTime = QStringLiteral("0:00:02.00");
        item->EncodeTrimming = true;
        item->EncodeTrimmingStart = QStringLiteral("00:00:00");
        item->EncodeTrimmingStop = QStringLiteral("00:00:01");
        item->EncodeAudioSyncType = 3;

        GeneralObject &general = *item->EncodeGeneralObject[0];
        general.EncodeOptionMaxMuxingQueueSize = QStringLiteral("1024");
        general.EncodeOption_FOURCC = QStringLiteral("avc1");
        general.EncodeOption_Brand = QStringLiteral("mp42");
        general.EncodeOption_AlwaysSetEncodeandTagDate = 2;
        item->OriginalCreationDate = QStringLiteral("2020-01-01T00:00:00");

        VideoObject &video = *item->EncodeVideoStreamsObjects[0];
        video.videomode = 3;
        video.bitrateManual = QStringLiteral("1000");
        video.Maxrate = QStringLiteral("2000");
        video.bufsize = QStringLiteral("2000");
        video.fps = QStringLiteral("25");
        video.resolution = QStringLiteral("Custom");
        video.resolutionX = QStringLiteral("320");
        video.resolutionY = QStringLiteral("240");
        video.PixelFormat = QStringLiteral("YUV420p");

        AudioObject &audio = *item->EncodeAudioStreamsObjects[0];
        audio.codec = QStringLiteral("AAC");
        audio.bitrate = QStringLiteral("128");
        audio.sampelrate = QStringLiteral("48000Hz");
        audio.channels = QStringLiteral("Stereo");
        audio.language = QStringLiteral("English [eng]");
        audio.MetadataName = QStringLiteral("Main");

        AddRecordOfEveryKind(*item, MakeSourceFile(QStringLiteral("voice.wav")),
                             QStringLiteral("Stream #0:0: Audio: pcm_s16le, 48000 Hz, stereo"),
                             std::make_shared<FilterObject>());
        return item;
    }

    // The split line of the item in a mode; empty when the assembly refused.
    static QStringList Assemble(const std::shared_ptr<batchObject> &item, const char *mode, QString *line)
    {
        AssemblyRequest request;
        request.workFolder = QDir::temp().filePath(QStringLiteral("qv-hostile-work"));
        request.merge.concatListPath = QDir::temp().filePath(QStringLiteral("qv-hostile-concat.txt"));
        std::optional<Refusal> refusal;
        try {
            refusal = AssembleFFmpegCommandLine(0, QLatin1String(mode), request);
        } catch (const std::exception &) {
            refusal = Refusal{QStringLiteral("exception"), QString()};
        }
        ReleaseOutputReservation(item->outputFile);
        item->outputFile.clear();
        if (refusal)
            return {};
        *line = item->encode_FFmpegCommandLine + u' ' + item->encode_FFmpegCommandLinePass1;
        return SplitCommandLine(*line);
    }
};

} // namespace

// One mode per test, so that the modes run side by side.
TEST_P(HostileRecordText, NoRecordTextAddsArguments)
{
    const char *mode = GetParam();
    const QList<TextField> fields = EveryTextField();
    ASSERT_GT(fields.size(), 150);

    // What the mode writes for the item as it stands.
    qsizetype baselineOutputs = 0;
    {
        BatchItems.clear();
        auto item = RichItem();
        QString line;
        const QStringList args = Assemble(item, mode, &line);
        baselineOutputs = args.count(QStringLiteral("-y"));
        EXPECT_FALSE(args.contains(FakeOption)) << mode;
    }

    QStringList faults;
    for (const TextField &field : fields) {
        for (const QString &value : HostileValues()) {
            BatchItems.clear();
            auto item = RichItem();
            field.text(*item) = value;
            QString line;
            const QStringList args = Assemble(item, mode, &line);
            const bool added = args.contains(FakeOption) || args.contains(EvilPath)
                               || args.count(QStringLiteral("-y")) > baselineOutputs;
            if (added)
                faults << field.name + QStringLiteral(" [") + QLatin1String(mode) + QStringLiteral("]: ") + line;
        }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " lines gained arguments:\n"
                                  << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryMode, HostileRecordText, ::testing::ValuesIn(Modes),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(*info.param ? info.param : "Convert");
                         });
