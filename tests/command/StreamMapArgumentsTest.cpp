// Stream selection: -map per stream, channel picks, chapter mapping.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "probe/StreamMapID.h"

// Each row pairs a probe line with the index read out of it. The index ends at the first character
// that is no digit, be it "(", "[" or ":", so "#0:12:" gives the two-digit "0:12" and
// "#0:1[0x2](eng)" gives "0:1". Leading blanks do no harm, and a line without a stream gives an
// empty text, which callers can take as "nothing to map".
TEST(GetStreamMapIDTest, Table)
{
    const struct {
        const char *line;
        const char *id;
    } cases[] = {
        {"Stream #0:0[0x1e0]: Video: mpeg2video (Main)", "0:0"},
        {"Stream #0:1(eng): Audio: aac (LC)", "0:1"},
        {"Stream #0:2: Subtitle: subrip", "0:2"},
        {"Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D)", "0:1"},
        {"Stream #0:12: Audio: ac3, 48000 Hz", "0:12"},
        {"Stream #1:0: Video: h264 (High) ([27][0][0][0] / 0x001B)", "1:0"},
        {"  Stream #0:3(ger): Audio: aac", "0:3"},
        {"", ""},
        {"Duration: 00:00:02.00", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetStreamMapID(QString::fromUtf8(c.line)), QString::fromUtf8(c.id)) << c.line;
}

namespace {

// Items with known stream lines are built and the map text is read back through Build().
// FFmpegSupportsMapChannel outlives a test, so SetUp() saves it and turns it on, and TearDown()
// puts it back. Without that, a test that turns it off would change the channel arguments of tests
// run later.
class StreamMap : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        savedMapChannel = FFmpegSupportsMapChannel.load();
        FFmpegSupportsMapChannel = true;
    }
    void TearDown() override
    {
        FFmpegSupportsMapChannel = savedMapChannel;
        ArgumentsTest::TearDown();
    }
    // Records pick a line by its place in the list, while the map takes the index written in that
    // line: audio streamID 1 is the second audio line and maps 0:3. The audio list breaks its
    // lines with CR LF and the others with LF, so both breaks have to work.
    batchObject &Source()
    {
        batchObject &item = NewItem();
        item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264\nStream #0:1: Video: mjpeg");
        item.AudioStreams = QStringLiteral("Stream #0:2(eng): Audio: aac\r\nStream #0:3(ger): Audio: ac3");
        item.SubtitlesStreams = QStringLiteral("Stream #0:4(eng): Subtitle: subrip\nStream #0:5: Subtitle: ass");
        return item;
    }
    // streamID picks a line of the external file's own list. The file index in that line is
    // replaced by the number of the extra input: streamID 1 on the second extra input gives 2:1,
    // although the line says 0:1.
    static AudioObject &External(batchObject &item, int streamID = 0)
    {
        AudioObject &a = AddAudio(item);
        a.ExternalFile = QStringLiteral("/music/extra.m4a");
        a.ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: aac\nStream #0:1: Audio: mp3");
        a.streamID = streamID;
        return a;
    }
    // A soft subtitle from a file (a record without a file has no stream).
    static SubtitleObject &ExternalSubtitle(batchObject &item, const QString &type)
    {
        SubtitleObject &s = AddSubtitle(item, type);
        s.SoftUseExternalFile = true;
        s.ExternalSoftSubtitleFile = QStringLiteral("/subs/film.srt");
        return s;
    }
    // Runs on the same ctx each time. Tests that call it twice expect the full map again, not the
    // old text with the new one behind it.
    QString Build() { return BuildStreamMapArguments(AtRow(ctx, Row())); }

    AssemblyContext ctx;
    bool savedMapChannel = false;
};

} // namespace

TEST_F(StreamMap, FullMixNumbersTheExtraInputsInOrder)
{
    batchObject &item = Source();
    // One audio line at 0:1 replaces the two of Source(). The source is input 0, then the audio
    // file, the subtitle file and the chapters take 1, 2 and 3 in that order; a change of the
    // order would make the maps name the wrong inputs.
    item.AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac");
    AddVideo(item);
    AddAudio(item);
    External(item);
    ExternalSubtitle(item, QStringLiteral("Soft"));
    AddChapters(item).ChaptersCreateChapterMarkers = true;
    EXPECT_EQ(Build(), " -map 0:0 -map 0:1 -map 1:0 -map 2:0 -map_chapters 3");
}

TEST_F(StreamMap, Video)
{
    batchObject &item = Source();
    AddVideo(item).SelectedstreamID = 0;
    AddVideo(item).SelectedstreamID = 1;
    EXPECT_EQ(Build(), " -map 0:0 -map 0:1");

    AddVideo(item).SelectedstreamID = 5; // beyond the last line
    EXPECT_EQ(Build(), " -map 0:0 -map 0:1");

    // The three video records are still there, but with no lines to pick from none of them adds a
    // map.
    item.VideoStreams.clear();
    EXPECT_EQ(Build(), "");
}

TEST_F(StreamMap, ChannelPicks)
{
    // Channel 0 means no pick. Others count from 1, while ffmpeg counts from 0: channel 2 becomes
    // 0.2.1 (input 0, stream 2, channel 1) and goes to 0.1, the stream after the video. Without
    // -map_channel the same pick is a pan filter on c1.
    const struct {
        bool mapChannel;
        int channel;
        const char *piece;
    } cases[] = {
        {true, 0, " -map 0:0 -map 0:2"},
        {true, 2, " -map 0:0 -map 0:2 -map_channel 0.2.1:0.1"},
        {false, 2, " -map 0:0 -map 0:2 -filter:a:0 \"pan=1c|c0=c1\""},
    };
    for (const auto &c : cases) {
        BatchItems.clear();
        FFmpegSupportsMapChannel = c.mapChannel;
        batchObject &item = Source();
        AddVideo(item);
        AddAudio(item).ChannelMapping = c.channel;
        EXPECT_EQ(Build(), QString::fromUtf8(c.piece)) << c.mapChannel << " " << c.channel;
    }

    BatchItems.clear();
    FFmpegSupportsMapChannel = true;
    batchObject &item = Source();
    AddVideo(item);
    External(item).ChannelMapping = 1;
    EXPECT_EQ(Build(), " -map 0:0 -map 1:0 -map_channel 1.0.0:0.1");
}

TEST_F(StreamMap, LaterChannelPicksNameTheirOwnOutputStream)
{
    // A separate-file stream first, then two mapped streams with a channel
    // each: they are output streams 1 and 2 (audio 0 and 1).
    for (bool mapChannel : {true, false}) {
        BatchItems.clear();
        FFmpegSupportsMapChannel = mapChannel;
        batchObject &item = Source();
        AddVideo(item);
        AudioObject &separate = AddAudio(item);
        // The separate record stands first on purpose: if it were counted, the picks behind it
        // would name output streams 2 and 3.
        separate.EncodeAudioSaveSeperate = true;
        AudioObject &a = AddAudio(item);
        a.streamID = 0;
        a.ChannelMapping = 1;
        AudioObject &b = AddAudio(item);
        b.streamID = 1;
        b.ChannelMapping = 2;
        if (mapChannel)
            EXPECT_EQ(Build(), " -map 0:0 -map 0:2 -map_channel 0.2.0:0.1"
                               " -map 0:3 -map_channel 0.3.1:0.2");
        else
            EXPECT_EQ(Build(), " -map 0:0 -map 0:2 -filter:a:0 \"pan=1c|c0=c0\""
                               " -map 0:3 -filter:a:1 \"pan=1c|c0=c1\"");
    }
}

TEST_F(StreamMap, SeparateFileMapping)
{
    for (bool mapChannel : {true, false}) {
        BatchItems.clear();
        FFmpegSupportsMapChannel = mapChannel;
        batchObject &item = Source();
        AudioObject &a = AddAudio(item);
        a.EncodeAudioSaveSeperate = true;
        a.ChannelMapping = 1;
        // Old text in the field must be replaced, not added to.
        a.EncodeAudioSaveSeperateMapping = QStringLiteral("stale");
        AudioObject &ext = External(item);
        ext.EncodeAudioSaveSeperate = true; // mapped into its own file, input 1
        ext.EncodeAudioSaveSeperateMapping = QStringLiteral("stale");
        // With no video record and both audio records going to files of their own, the main output
        // has nothing to map.
        EXPECT_EQ(Build(), "");
        EXPECT_EQ(a.EncodeAudioSaveSeperateMapping,
                  mapChannel ? " -map 0:2 -map_channel 0.2.0" : " -map 0:2");
        EXPECT_EQ(ext.EncodeAudioSaveSeperateMapping, " -map 1:0");
    }

    // The mapping is emptied on every call for source streams.
    BatchItems.clear();
    batchObject &item = Source();
    AudioObject &a = AddAudio(item);
    a.EncodeAudioSaveSeperateMapping = QStringLiteral("stale");
    Build();
    EXPECT_EQ(a.EncodeAudioSaveSeperateMapping, "");
}

TEST_F(StreamMap, ExternalStreamWithoutIdStillTakesItsInput)
{
    batchObject &item = Source();
    // The record still uses up input 1, so the next file is input 2 and its second line maps 2:1;
    // the subtitle follows as input 3.
    External(item, 7); // no such line
    External(item, 1);
    ExternalSubtitle(item, QStringLiteral("soft"));
    EXPECT_EQ(Build(), " -map 2:1 -map 3:0");
}

TEST_F(StreamMap, Subtitles)
{
    batchObject &item = Source();
    // StreamCopy counts from 1, unlike streamID: 2 maps 0:5 and 1 maps 0:4. A hard record is no
    // stream of the output, so its StreamCopy is passed over. The type is matched without regard
    // to case, as "SOFT" shows.
    AddSubtitle(item, QStringLiteral("Hard")).StreamCopy = 1;
    AddSubtitle(item, QStringLiteral("Soft")).StreamCopy = 2;
    SubtitleObject &both = AddSubtitle(item, QStringLiteral("Soft"));
    both.StreamCopy = 1;
    both.SoftUseExternalFile = true; // a source stream: no input counted
    AddSubtitle(item, QStringLiteral("Soft")); // neither: nothing
    ExternalSubtitle(item, QStringLiteral("SOFT"));
    AddChapters(item).ChaptersCreateChapterMarkers = true;
    EXPECT_EQ(Build(), " -map 0:5 -map 0:4 -map 1:0 -map_chapters 2");
}

TEST_F(StreamMap, Chapters)
{
    batchObject &item = Source();
    EXPECT_EQ(Build(), "");
    ChaptersObject &c = AddChapters(item);
    EXPECT_EQ(Build(), "");
    c.ChaptersCreateChapterMarkers = true;
    // Not copying wins over the markers, in this record and over the second one: -1 tells ffmpeg
    // to take chapters from no input.
    c.ChaptersNotCopyChapters = true;
    AddChapters(item).ChaptersCreateChapterMarkers = true;
    EXPECT_EQ(Build(), " -map_chapters -1");
}
