// Forced output formats, tags, brand and the creation time of items without
// a metadata record.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/BuildContainerArguments.h"
#include "command/BuildFFmpegCommandLine.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "support/MediaFixtures.h"

namespace {

// Pins down the text BuildContainerArguments returns, compared as exact strings including the
// leading space and the order of options, and the check that turns down clashing transport stream
// PIDs. The fixture's tests put an item into the shared BatchItems, set its records and build from
// ctx and the current row; the tables run many cases in one test, so BatchItems is cleared before
// each. The PID test stands apart, handing a local item straight to CheckTransportStreamPids. Two
// tests also run ffmpeg itself, which holds the format options and the PID counting against real
// muxers.
class ContainerArgs : public ArgumentsTest
{
protected:
    QString Build() { return BuildContainerArguments(AtRow(ctx, Row())); }
    AssemblyContext ctx;
};

} // namespace

TEST_F(ContainerArgs, OutputFormat)
{
    // Container and extension decide together: ASF gets no -f with .wmv but does with .asf, and
    // .m4r gives ipod under both MP4 and MOV. The asf/.WMV row shows that letter case plays no
    // part.
    const struct {
        const char *container;
        const char *extension;
        // With segments on, the MPEG TS and AVCHD rows expect no format at all, where the same
        // container otherwise forces mpegts.
        bool segments;
        // An OP-Atom file holds a single track, so mxf_opatom is expected only while the item has
        // no audio record. With audio the text is empty, or plain mxf if nitris is set too.
        bool opAtom;
        bool nitris;
        bool audio;
        const char *piece;
    } cases[] = {
        {"ASF", ".wmv", false, false, false, false, ""},
        {"ASF", ".asf", false, false, false, false, " -f asf"},
        {"asf", ".WMV", false, false, false, false, ""},
        {"MPEG TS", ".ts", false, false, false, false, " -f mpegts"},
        {"MPEG TS", ".ts", true, false, false, false, ""},
        {"AVCHD", ".m2ts", false, false, false, false, " -f mpegts -mpegts_m2ts_mode 1"},
        {"AVCHD", ".mts", false, false, false, false, " -f mpegts -mpegts_m2ts_mode 1"},
        {"AVCHD", ".m2ts", true, false, false, false, ""},
        {"MPEG PS", ".mpg", false, false, false, false, " -f vob"},
        {"MXF", ".mxf", false, true, false, false, " -f mxf_opatom"},
        {"MXF", ".mxf", false, true, false, true, ""},
        {"MXF", ".mxf", false, true, true, true, " -f mxf"},
        {"MXF", ".mxf", false, false, false, false, ""},
        {"OGG", ".ogv", false, false, false, false, " -f ogg"},
        {"MP4", ".mp4", false, false, false, false, ""},
        {"MP4", ".m4v", false, false, false, false, " -f mp4"},
        {"MP4", ".m4r", false, false, false, false, " -f ipod"},
        {"MOV", ".m4r", false, false, false, false, " -f ipod"},
        {"MKV", ".mkv", false, false, false, false, ""},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = NewItem();
        // A metadata record keeps creation_time out of the text, so the expected piece is the
        // format alone.
        AddMetadata(item);
        item.EncodeContainer = QString::fromUtf8(c.container);
        item.EncodeFileExtension = QString::fromUtf8(c.extension);
        Advanced(item).EncodeOption_SegmentsUse = c.segments;
        Advanced(item).EncodeOption_DNXHDOPAtom = c.opAtom;
        Advanced(item).EncodeOption_DNXHDNitrisCompatibility = c.nitris;
        if (c.audio)
            AddAudio(item);
        EXPECT_EQ(Build(), QString::fromUtf8(c.piece)) << c.container << " " << c.extension;
    }
}

TEST_F(ContainerArgs, TagsQueueAndBrand)
{
    const struct {
        const char *fourcc;
        bool passthru;
        // Matters for copies: "hevc (Main)" and "HEVC" both count as HEVC, so neither case nor a
        // trailing profile may defeat the match.
        const char *sourceCodec;
        const char *queue;
        const char *brand;
        // Order counts in these strings: the typed tag of an encoded stream stands before the
        // queue size, while the tag given to the copied HEVC stream in the 1024 row follows it.
        const char *piece;
    } cases[] = {
        {"XVID", false, "h264", "", "", " -tag:v XVID"},
        {"hvc1", true, "hevc (Main)", "", "", " -tag:v hvc1"},
        {"hvc1", true, "h264", "", "", ""},
        // A copied stream carries no encoder's tag; HEVC copies get their own.
        {"DIVX", true, "HEVC", "", "", " -tag:v hvc1"},
        {"XVID", true, "mjpeg", "", "", ""},
        {"hvc1", false, "hevc", "", "", " -tag:v hvc1"},
        {"", true, "hevc", "1024", "mp42", " -max_muxing_queue_size 1024 -tag:v hvc1 -brand mp42"},
        // A typed value stays one argument: it cannot add options of its own.
        {"av c1", false, "h264", "9999 -y", "isom\"x", " -tag:v \"av c1\" -max_muxing_queue_size \"9999 -y\""
                                                        " -brand \"isom\"\"\"x\""},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        // The fixture's ctx outlives a round of the loop, so it is reset here; VideoPassthru has
        // to be set after this, or the reset would wipe it.
        ctx = AssemblyContext();
        batchObject &item = NewItem();
        AddMetadata(item);
        item.VideoCodec = QString::fromUtf8(c.sourceCodec);
        ctx.VideoPassthru = c.passthru;
        General(item).EncodeOption_FOURCC = QString::fromUtf8(c.fourcc);
        General(item).EncodeOptionMaxMuxingQueueSize = QString::fromUtf8(c.queue);
        General(item).EncodeOption_Brand = QString::fromUtf8(c.brand);
        EXPECT_EQ(Build(), QString::fromUtf8(c.piece)) << c.fourcc;
    }
    // The last row's item and ctx are still in place, so this splits that row's text again. Six
    // arguments come back: "9999 -y" stays whole, and the tripled quote in the brand returns as a
    // single one.
    const QStringList args = SplitCommandLine(Build());
    EXPECT_EQ(args, QStringList({"-tag:v", "av c1", "-max_muxing_queue_size", "9999 -y", "-brand",
                                 "isom\"x"}));
}

TEST_F(ContainerArgs, CreationTimeOnlyWithoutMetadataRecord)
{
    batchObject &item = NewItem();
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".mp4");
    General(item).EncodeOption_AlwaysSetEncodeandTagDate = 1;
    EXPECT_EQ(Build(), " -metadata creation_time=now");
    item.EncodeFileExtension = QStringLiteral(".m4v");
    EXPECT_EQ(Build(), " -f mp4 -metadata creation_time=now");
    // The date option is still 1, so the record alone makes creation_time go; the forced format
    // stays.
    AddMetadata(item);
    EXPECT_EQ(Build(), " -f mp4");
}

TEST_F(ContainerArgs, RealFFmpegAcceptsTheFormats)
{
    QV_REQUIRE_FFMPEG();
    const QString source = MediaFixtures::instance().mp4();
    ASSERT_FALSE(source.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    const struct {
        const char *container;
        const char *extension;
        // Files from the mp4 and ipod muxers are read by the same demuxer and share this name, so
        // those rows show that ffmpeg takes the options, not which of the two muxers wrote the
        // file.
        const char *formatName; // as ffprobe names the written file
    } cases[] = {
        {"ASF", ".asf", "asf"},     {"MPEG TS", ".ts", "mpegts"}, {"MPEG PS", ".mpg", "mpeg"},
        {"MP4", ".m4v", "mov,mp4,m4a,3gp,3g2,mj2"}, {"MP4", ".m4r", "mov,mp4,m4a,3gp,3g2,mj2"},
    };
    const QString dir = MediaFixtures::instance().newOutputFolder();
    for (const auto &c : cases) {
        BatchItems.clear();
        batchObject &item = NewItem();
        item.EncodeContainer = QString::fromUtf8(c.container);
        item.EncodeFileExtension = QString::fromUtf8(c.extension);
        // These items have no metadata record, so creation_time is in the line and ffmpeg has to
        // accept it as well.
        General(item).EncodeOption_AlwaysSetEncodeandTagDate = 1;
        // -brand is an option of the MP4 family of muxers, so the other containers go without it.
        if (SameText(item.EncodeContainer, QStringLiteral("MP4")))
            General(item).EncodeOption_Brand = QStringLiteral("mp42");
        const QString out = dir + QStringLiteral("/out") + QString::fromUtf8(c.extension);
        // The ipod muxer behind .m4r takes neither MPEG-2 video nor MP2 audio, hence AAC alone for
        // that row.
        const QStringList codecs = SameText(item.EncodeFileExtension, QStringLiteral(".m4r"))
                                       ? QStringList{"-vn", "-c:a", "aac"}
                                       : QStringList{"-c:v", "mpeg2video", "-c:a", "mp2"};
        // ffmpeg applies options to the next file named, so the built text belongs between the
        // input and the output path.
        const FFmpegRun run =
            RunFFmpegLine({"-i", source}, Build(), codecs + QStringList{"-t", "1", out});
        ASSERT_TRUE(run.clean()) << c.container << "\n" << run.output.toStdString();
        EXPECT_EQ(ProbeFormatValue(MediaFixtures::instance().probe(out), QStringLiteral("format_name")),
                  QString::fromUtf8(c.formatName))
            << c.container;
    }
}

// ffmpeg refuses a PMT PID that is also a stream's ("PID 256 cannot be both
// elementary and PMT PID"): such an item is refused before its line, with
// the PIDs named in hexadecimal as they are typed.
TEST(TransportStreamPids, APmtPidAmongTheStreamsPidsIsRefused)
{
    const struct {
        // Hexadecimal digits without a prefix. Streams count up from the first PID, 100 if none is
        // typed: with 1FF the video takes 1FF and the audio 200, so a PMT of 0200 clashes, and the
        // message drops its leading zero. An untyped PMT PID is 1000, which clashes with a video
        // starting there.
        const char *container, *pmt, *first;
        int audioStreams;
        const char *refused; // nullptr: accepted
        // With one audio record the records take 100 and 101 and the mapped source streams 102 and
        // 103, so a PMT PID of 102 is refused and 104 is accepted.
        bool allStreams = false; // "all streams": the source's video and audio mapped besides
        bool burnedSubtitle = false;
    } cases[] = {
        {"MPEG TS", "100", "", 1, "The first PMT PID 100 is also the PID of a stream."},
        {"MPEG TS", "101", "-", 1, "The first PMT PID 101 is also the PID of a stream."},
        {"MPEG TS", "102", "-", 1, nullptr}, // video 100, audio 101
        {"AVCHD", "0200", "1FF", 1, "The first PMT PID 200 is also the PID of a stream."},
        {"MPEG TS", "-", "1000", 0, "The first PMT PID 1000 is also the PID of a stream."},
        {"MPEG TS", "20", "", 2, nullptr},
        {"MPEG TS", "", "", 2, nullptr},
        {"MP4", "100", "", 1, nullptr},
        // The source streams that "all streams" maps take the PIDs after the records'.
        {"MPEG TS", "102", "", 1, "The first PMT PID 102 is also the PID of a stream.", true},
        {"MPEG TS", "104", "", 1, nullptr, true},
        // A burned-in subtitle is no stream of its own.
        {"MPEG TS", "102", "", 1, nullptr, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " " + c.pmt + " " + c.first);
        batchObject item;
        item.EncodeContainer = QLatin1String(c.container);
        item.EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        item.EncodeAdvancedObject[0]->EncodeOption_MpegTSPMTStart = QLatin1String(c.pmt);
        item.EncodeAdvancedObject[0]->EncodeOption_MpegTSStart_pid = QLatin1String(c.first);
        item.EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
        for (int i = 0; i < c.audioStreams; ++i)
            item.EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
        // One video and one audio stream in the source; they take PIDs only in the rows with
        // allStreams.
        item.VideoStreams = QStringLiteral("Stream #0:0: Video: mpeg2video\r\n");
        item.AudioStreams = QStringLiteral("Stream #1:0: Audio: mp2\r\n");
        item.EncodeGeneralObject << std::make_shared<GeneralObject>();
        item.EncodeGeneralObject[0]->EncodeOption_AllwayAllStream = c.allStreams;
        if (c.burnedSubtitle) {
            item.EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
            item.EncodeSubtitleObjects[0]->Type = QStringLiteral("Hard");
        }
        const std::optional<Refusal> refusal = CheckTransportStreamPids(item);
        ASSERT_EQ(refusal.has_value(), c.refused != nullptr);
        if (refusal) {
            EXPECT_EQ(refusal->text, QLatin1String(c.refused));
        }
        // The muxer agrees, the PIDs the line leaves to it included: a
        // transport stream of the same streams with the same typed PIDs.
        if (MediaFixtures::ffmpeg().isEmpty() || SameText(item.EncodeContainer, QStringLiteral("MP4")))
            continue;
        const QString folder = MediaFixtures::instance().newOutputFolder();
        // Input 0 is the generated picture and input 1 the tone, matching the item's stream lists;
        // the video is mapped first, as it takes the first PID.
        QStringList args{"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=0.2", "-f", "lavfi", "-i",
                         "sine=duration=0.2", "-map", "0:v"};
        // Mapping the same tone again makes a further output stream with its own PID, just as each
        // audio record does.
        for (int i = 0; i < c.audioStreams; ++i)
            args << QStringList{"-map", "1:a"};
        // These maps come after the records' own, so their streams get the later PIDs.
        if (c.allStreams)
            args << QStringList{"-map", "0", "-map", "1"};
        args << QStringList{"-c:v", "mpeg2video", "-c:a", "mp2"};
        // An empty text or a lone "-" counts as not typed and is left out, so the muxer uses its
        // defaults. The 0x prefix is needed because ffmpeg would read bare digits as decimal: 100
        // has to mean 256.
        for (const auto &[option, text] : {std::pair{"-mpegts_pmt_start_pid", c.pmt},
                                           std::pair{"-mpegts_start_pid", c.first}})
            if (qstrlen(text) >= 2)
                args << QLatin1String(option) << QStringLiteral("0x") + QLatin1String(text);
        args << QStringList{"-f", "mpegts", folder + QStringLiteral("/pids.ts")};
        // ffmpeg must succeed exactly where the check found nothing to refuse, so a check that is
        // too strict fails here just as one that is too lax.
        EXPECT_EQ(MediaFixtures::instance().runFFmpeg(args), c.refused == nullptr)
            << MediaFixtures::instance().lastError().right(400).toStdString();
    }
}
