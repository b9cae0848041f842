// Options set in the advanced settings window on an imported clip, run by
// the real ffmpeg: the arguments the builders make of them are taken, and
// the output shows them where ffmpeg reports them. Texts stored in the
// record (as a preset may hold them) stay inside their one argument.
#include "AdvancedWindowTestSupport.h"

#include "command/advanced/GenericFieldScope.h"
#include "platform/CommandLine.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "ui/controls/SliderHUDBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QtConcurrent>

#include <functional>

namespace {

using C = AdvancedControl;

class AdvancedWindowConversion : public ::testing::Test
{
public:
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        item = ImportedFixtureClip();
        ASSERT_TRUE(item);
        window.Load(item);
        window.show();
    }
    void TearDown() override
    {
        window.hide();
        ResetProcessState();
    }

    // The arguments of the item for one short output file of the extension.
    QStringList Arguments(const QString &output)
    {
        AssemblyContext ctx;
        ctx.input = AssemblyInputAt(0, AssemblyRequest());
        const QString video = BuildVideoCodecArguments(ctx);
        const QString advanced = BuildAdvancedArguments(ctx);
        const QString container = BuildContainerArguments(ctx);
        return SplitCommandLine(ctx.InputOptionsString) + QStringList{"-i", item->sourcePath, "-t", "0.4", "-an"} +
               SplitCommandLine(video + advanced + container) + QStringList{"-y", output};
    }

    void Type(C id, const QString &text)
    {
        auto *field = window.Get<QLineEdit>(id);
        field->clear();
        QTest::keyClicks(field, text);
    }

    TempHome home;
    DialogRecorder dialogs;
    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
    std::shared_ptr<batchObject> item;
};

TEST_F(AdvancedWindowConversion, OptionsSetInTheWindowRunAndShowInTheOutput)
{
    struct Case {
        const char *codec;
        const char *container;
        const char *extension;
        std::function<void(AdvancedWindowConversion &)> edit;
        const char *key;      // a value ffprobe reports of the video stream
        const char *expected; // null: the run alone
    };
    const Case cases[] = {
        {"H264", "MPEG TS", "ts",
         [](AdvancedWindowConversion &t) {
             t.Type(C::VideoMpegTSPMTStart, QStringLiteral("1000"));
             t.Type(C::VideoMpegTSStart_pid, QStringLiteral("200"));
         },
         "id", "0x200"},
        {"VP9", "WEBM", "webm",
         [](AdvancedWindowConversion &t) {
             t.window.Get<SliderHUDBase>(C::VideoVP8CPUUsed)->setValue(16 + 5);
             t.window.Get<QComboBox>(C::VideoVP8Quality)->setCurrentIndex(3); // realtime
         },
         "codec_name", "vp9"},
        {"VP8", "WEBM", "webm",
         [](AdvancedWindowConversion &t) { t.window.Get<SliderHUDBase>(C::VideoVP8CPUUsed)->setValue(1); },
         "codec_name", "vp8"},
        {"Prores", "MOV", "mov",
         [](AdvancedWindowConversion &t) {
             t.window.Get<QComboBox>(C::VideoProresProfile)->setCurrentIndex(5);
             t.Type(C::VideoProresVendor, QStringLiteral("ap 1"));
         },
         "profile", "4444"},
        {"MPEG4", "MP4", "mp4",
         [](AdvancedWindowConversion &t) {
             t.window.Get<SliderHUDBase>(C::Convert_AdvancedQmin)->setValue(3);
             t.window.Get<SliderHUDBase>(C::Convert_AdvancedQmax)->setValue(12);
             t.window.Get<QComboBox>(C::VideoBFrames)->setCurrentIndex(5); // 2 frames
             t.Type(C::VideoGOPSize, QStringLiteral("12"));
         },
         "has_b_frames", "1"},
    };
    struct Run {
        QString output;
        QStringList arguments;
    };
    QList<Run> runs;
    for (const Case &c : cases) {
        item->EncodeVideoStreamsObjects.first()->codec = QString::fromLatin1(c.codec);
        item->EncodeContainer = QString::fromLatin1(c.container);
        *item->EncodeAdvancedObject.first() = AdvancedObject();
        window.Load(item);
        c.edit(*this);
        window.setFocus(); // leaving the last field
        const QString output = OutputFolder + QStringLiteral("/out %1.%2").arg(runs.size()).arg(c.extension);
        runs << Run{output, Arguments(output)};
    }
    // The runs side by side.
    const QList<QString> logs = QtConcurrent::blockingMapped(runs, [](const Run &run) {
        QString log;
        return MediaFixtures::instance().runFFmpeg(run.arguments, &log) ? QString() : log.right(1500);
    });
    for (int i = 0; i < runs.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.codec);
        ASSERT_TRUE(logs[i].isEmpty()) << runs[i].arguments.join(u' ').toStdString() << "\n" << logs[i].toStdString();
        const QString probe = MediaFixtures::instance().probe(runs[i].output);
        if (c.expected)
            EXPECT_EQ(MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QLatin1String(c.key)).toStdString(),
                      c.expected)
                << runs[i].arguments.join(u' ').toStdString();
    }
}

// Every field of the generic page set by hand, for each encoder: it reaches
// the line, and the real ffmpeg runs it; or the page says that it does not
// apply to the codec (the control disabled, its tooltip saying why) and the
// line holds none of it (ffmpeg would drop it without a word).
TEST_F(AdvancedWindowConversion, EveryGenericFieldReachesItsEncoderOrThePageSaysWhyNot)
{
    struct Field {
        C control;
        std::function<void(AdvancedWindowConversion &)> edit;
        const char *written;    // what the line then holds
        const char *writtenX265; // the same in x265's own list
    };
    const auto row = [](C id, int n) {
        return [id, n](AdvancedWindowConversion &t) { t.window.Get<QComboBox>(id)->setCurrentIndex(n); };
    };
    const auto slide = [](C id, int n) {
        return [id, n](AdvancedWindowConversion &t) { t.window.Get<SliderHUDBase>(id)->setValue(n); };
    };
    const Field fields[] = {
        {C::VideoBFrames, row(C::VideoBFrames, 4), " -bf 2", "bframes=2"},
        {C::VideoPIQFactor, slide(C::VideoPIQFactor, 70), " -i_qfactor 0.7", nullptr},
        {C::VideoPIQOffset, slide(C::VideoPIQOffset, 50), " -i_qoffset 0.5", nullptr},
        {C::VideoStrategy, row(C::VideoStrategy, 2), " -b_strategy 1", nullptr},
        {C::VideoRefs, row(C::VideoRefs, 4), " -refs 3", nullptr}, // three, the row a preset's count hid
        {C::VideoSCThresholdSlider, slide(C::VideoSCThresholdSlider, 40), " -sc_threshold 40", "scenecut=40"},
        {C::VideoMBD, row(C::VideoMBD, 2), " -mbd rd", nullptr},
    };
    struct Encoder {
        const char *codec;
        const char *takes; // the fields taken, as the first letters of B P O S R T M
    };
    const Encoder encoders[] = {
        {"H264", "BPSRT"}, {"H265", "BT"}, {"MPEG4", "BPOSTM"}, {"MPEG2VIDEO", "BPOSTM"},
        {"MJPEG", "POTM"}, {"VP9", ""},    {"AV1", ""},          {"FFV1", ""},
    };
    const char letters[] = "BPOSRTM";
    struct Run {
        QString codec;
        QString output;
        QStringList arguments;
    };
    QList<Run> runs;
    item->EncodeContainer = QStringLiteral("MKV");
    for (const Encoder &e : encoders) {
        SCOPED_TRACE(e.codec);
        item->EncodeVideoStreamsObjects.first()->codec = QString::fromLatin1(e.codec);
        const bool x265 = QByteArray(e.codec) == "H265";
        *item->EncodeAdvancedObject.first() = AdvancedObject();
        window.Load(item);
        for (size_t i = 0; i < std::size(fields); ++i) {
            const Field &f = fields[i];
            SCOPED_TRACE(ControlIdName(f.control).toStdString());
            const bool takes = QByteArray(e.takes).contains(letters[i]);
            QWidget *control = window.Control(f.control);
            EXPECT_EQ(control->isEnabled(), takes);
            EXPECT_EQ(control->toolTip().startsWith(QStringLiteral("Does not apply")), !takes)
                << control->toolTip().toStdString();
            const char *written = x265 && f.writtenX265 ? f.writtenX265 : f.written;
            if (takes) {
                f.edit(*this);
                EXPECT_TRUE(AdvancedTextOf().contains(QLatin1String(written))) << AdvancedTextOf().toStdString();
                continue;
            }
            // A preset may hold the field all the same: it stays out of the line.
            AdvancedObject &a = AdvancedOf(*item);
            const GenericFieldRow *scope = nullptr;
            for (const GenericFieldRow &r : GenericFieldRows())
                if (QLatin1String(r.option) == QString::fromLatin1(f.written).trimmed().section(u' ', 0, 0))
                    scope = &r;
            ASSERT_TRUE(scope);
            a.*scope->member = 3;
            EXPECT_FALSE(AdvancedTextOf().contains(QLatin1String(scope->option))) << AdvancedTextOf().toStdString();
            a.*scope->member = 0;
        }
        window.setFocus();
        if (*e.takes) {
            const QString output = OutputFolder + QStringLiteral("/generic %1.mkv").arg(runs.size());
            runs << Run{QString::fromLatin1(e.codec), output, Arguments(output)};
        }
    }
    const QList<QString> logs = QtConcurrent::blockingMapped(runs, [](const Run &run) {
        QString log;
        return MediaFixtures::instance().runFFmpeg(run.arguments, &log) ? QString() : log.right(1500);
    });
    for (int i = 0; i < runs.size(); ++i)
        EXPECT_TRUE(logs[i].isEmpty()) << runs[i].codec.toStdString() << ": "
                                       << runs[i].arguments.join(u' ').toStdString() << "\n"
                                       << logs[i].toStdString();
}

// The top-level boxes of an MP4 file in their order ("ftyp", "moov", ...).
QStringList TopLevelBoxes(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList boxes;
    qint64 at = 0;
    while (at + 8 <= in.size() && boxes.size() < 64) {
        in.seek(at);
        const QByteArray head = in.read(16);
        quint64 size = (quint64(quint8(head[0])) << 24) | (quint64(quint8(head[1])) << 16) |
                       (quint64(quint8(head[2])) << 8) | quint64(quint8(head[3]));
        if (size == 1 && head.size() == 16) {
            size = 0;
            for (int i = 8; i < 16; ++i)
                size = (size << 8) | quint8(head[i]);
        }
        boxes << QString::fromLatin1(head.mid(4, 4));
        if (size < 8)
            break;
        at += qint64(size);
    }
    return boxes;
}

TEST_F(AdvancedWindowConversion, TheMovFlagsTickedInTheWindowShapeTheFile)
{
    // "Write Moov Atom at start" puts the index before the media data;
    // without it ffmpeg writes the index last. Fragmenting at key frames
    // writes an empty index first and the fragments after it.
    struct Case {
        const char *what;
        C box; // ticked, or None
        bool moovFirst;
        bool fragments;
    };
    const Case cases[] = {
        {"nothing ticked", C::None, false, false},
        {"faststart", C::Convert_WriteMoovAtom, true, false},
        {"fragments", C::Convert_frag_keyframe, true, true},
    };
    struct Run {
        QString output;
        QStringList arguments;
    };
    QList<Run> runs;
    item->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("H264");
    for (const Case &c : cases) {
        *item->EncodeGeneralObject.first() = GeneralObject();
        window.Load(item);
        window.SelectRow(3);
        if (c.box != C::None)
            QTest::mouseClick(window.Get<QCheckBox>(c.box), Qt::LeftButton, {}, QPoint(6, 10));
        const QString output = OutputFolder + QStringLiteral("/mov %1.mp4").arg(runs.size());
        AssemblyContext ctx;
        ctx.input = AssemblyInputAt(0, AssemblyRequest());
        const QString general = BuildGeneralArguments(ctx);
        runs << Run{output, QStringList{"-i", item->sourcePath, "-t", "0.5", "-c:v", "libx264", "-preset",
                                        "ultrafast", "-an"} +
                                SplitCommandLine(general) + QStringList{"-y", output}};
    }
    const QList<QString> logs = QtConcurrent::blockingMapped(runs, [](const Run &run) {
        QString log;
        return MediaFixtures::instance().runFFmpeg(run.arguments, &log) ? QString() : log.right(1500);
    });
    for (int i = 0; i < runs.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(logs[i].isEmpty()) << runs[i].arguments.join(u' ').toStdString() << "\n" << logs[i].toStdString();
        const QStringList boxes = TopLevelBoxes(runs[i].output);
        ASSERT_TRUE(boxes.contains(QStringLiteral("moov")) && boxes.contains(QStringLiteral("mdat")))
            << boxes.join(u',').toStdString();
        EXPECT_EQ(boxes.indexOf(QStringLiteral("moov")) < boxes.indexOf(QStringLiteral("mdat")), c.moovFirst)
            << boxes.join(u',').toStdString() << " " << runs[i].arguments.join(u' ').toStdString();
        // A fragmented file ends in the fragments' random-access index.
        EXPECT_EQ(boxes.contains(QStringLiteral("mfra")), c.fragments) << boxes.join(u',').toStdString();
    }
}

TEST_F(AdvancedWindowConversion, StoredTextsStayInsideTheirArgument)
{
    // What a preset file may hold in the text fields of the window: no
    // part of it may become an argument, an option or a file of its own.
    const QString hostile = QStringLiteral("25 -y -f null \"/tmp/owned file\" | rm");
    const std::pair<C, QString AdvancedObject::*> fields[] = {
        {C::VideoGOPSize, &AdvancedObject::EncodeOption_GOPSize},
        {C::VideoRCLookAhead, &AdvancedObject::EncodeOption_RCLookAhead},
        {C::VideoTimeScale, &AdvancedObject::EncodeOption_VideoTrackTimescale},
        {C::VideoInputTSScale, &AdvancedObject::EncodeOption_InputTSScale},
        {C::VideoTimeCodeStart, &AdvancedObject::EncodeOption_TimeCodeStart},
        {C::VideoProresVendor, &AdvancedObject::EncodeOption_ProresVendor},
        {C::VideoMpegTSPMTStart, &AdvancedObject::EncodeOption_MpegTSPMTStart},
        {C::VideoMpegTSStart_pid, &AdvancedObject::EncodeOption_MpegTSStart_pid},
        {C::VideoMpegTSPayloadSize, &AdvancedObject::EncodeOption_MpegTSPayloadSize},
        {C::VideoMpegTSResendHeaders, &AdvancedObject::EncodeOption_MpegTSResendHeaders},
        {C::Videompegtsmuxrate, &AdvancedObject::EncodeOption_MpegTSMuxrate},
    };
    for (const char *codec : {"H264", "Prores", "MPEG4"}) {
        for (const char *container : {"MPEG TS", "MOV"}) {
            item->EncodeVideoStreamsObjects.first()->codec = QString::fromLatin1(codec);
            item->EncodeContainer = QString::fromLatin1(container);
            AdvancedObject &a = AdvancedOf(*item);
            a = AdvancedObject();
            a.EncodeOption_WriteTimeCode = true;
            for (const auto &[id, member] : fields)
                a.*member = hostile;
            window.Load(item); // shown as it is, and nothing changes
            for (const auto &[id, member] : fields)
                EXPECT_EQ(window.Get<QLineEdit>(id)->text(), hostile) << ControlIdName(id).toStdString();
            const QStringList arguments = Arguments(QStringLiteral("/tmp/out.ts"));
            SCOPED_TRACE(arguments.join(u' ').toStdString());
            EXPECT_EQ(arguments.count(QStringLiteral("-y")), 1); // the test's own
            for (const QString &argument : arguments) {
                EXPECT_NE(argument, QStringLiteral("/tmp/owned file"));
                EXPECT_NE(argument, QStringLiteral("null"));
                EXPECT_NE(argument, QStringLiteral("|"));
                EXPECT_NE(argument, QStringLiteral("rm"));
            }
            // The vendor, the one text written as typed, is one argument whole.
            if (SameText(QLatin1String(codec), "Prores"))
                EXPECT_TRUE(arguments.contains(hostile));
        }
    }
}

} // namespace
