/*
 * Checks the way from MediaInfo's text report to a batch item: single lines are split into names
 * and values, whole reports are reduced to video details or a capture, and the capture fills a
 * batchObject. The parsing tests use reports written out here and run anywhere. The tests on real
 * clips need the mediainfo program, and most of them ffmpeg for the fixtures, and skip themselves
 * otherwise. The last two tests go through ReadMediaInfoIntoItems, which changes the global item
 * list, so they reset that list before and after.
 */
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Tools.h"
#include "probe/MediaInfo.h"
#include "probe/MediaInfoImport.h"
#include "settings_files/PresetGlobals.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Must stand directly in a test body: GTEST_SKIP returns from the function it is expanded in, so
// inside a helper it would leave only the helper. The do-while makes the macro one statement that
// takes a semicolon.
#define QV_REQUIRE_MEDIAINFO()                                                \
    do {                                                                      \
        if (FindMediaInfo().isEmpty())                                        \
            GTEST_SKIP() << "mediainfo is not installed on this machine";     \
    } while (0)

TEST(ProbeMediaInfoRows, NameAndValueKeepTheColon)
{
    // The value keeps its leading colon here, and the padding before it is dropped from the name.
    // Only a colon with a blank before it splits the line, so "16:9" stays whole and "no
    // blank:colon" is all name.
    const struct {
        const char *line;
        const char *name;
        const char *value;
    } cases[] = {
        {"Format                                   : MPEG-4", "Format", ": MPEG-4"},
        {"Display aspect ratio                     : 16:9", "Display aspect ratio", ": 16:9"},
        {"Video", "Video", ""},
        {"  Audio #1  ", "Audio #1", ""},
        {"", "", ""},
        {"Format/Info :", "Format/Info", ":"},
        {"no blank:colon", "no blank:colon", ""},
    };
    for (const auto &c : cases) {
        const MediaInfoRow row = MediaInfoRowFromLine(QString::fromUtf8(c.line));
        EXPECT_EQ(row.name, QString::fromUtf8(c.name)) << c.line;
        EXPECT_EQ(row.value, QString::fromUtf8(c.value)) << c.line;
    }
}

TEST(ProbeMediaInfoFields, KeyValueAndHeadings)
{
    // Unlike the rows above, the value loses its colon. The split is at the first separator only,
    // so "4:2:0" survives with its inner colons. A text without a value is a heading, but an empty
    // line is not.
    const struct {
        const char *line;
        const char *key;
        const char *value;
        bool heading;
    } cases[] = {
        {"Display aspect ratio     : 16:9", "Display aspect ratio", "16:9", false},
        {"Chroma subsampling       : 4:2:0", "Chroma subsampling", "4:2:0", false},
        {"Video", "Video", "", true},
        {"Audio #2", "Audio #2", "", true},
        {"", "", "", false},
    };
    for (const auto &c : cases) {
        const MediaInfoField f = SplitMediaInfoLine(QString::fromUtf8(c.line));
        EXPECT_EQ(f.key, QString::fromUtf8(c.key)) << c.line;
        EXPECT_EQ(f.value, QString::fromUtf8(c.value)) << c.line;
        EXPECT_EQ(f.heading, c.heading) << c.line;
    }
    // The number after the section name does not affect its kind; MediaInfoSectionNumber reads it
    // separately.
    EXPECT_EQ(MediaInfoSectionOf("Video #2"), MediaInfoSection::Video);
    EXPECT_EQ(MediaInfoSectionOf("Audio"), MediaInfoSection::Audio);
    EXPECT_EQ(MediaInfoSectionOf("Text #1"), MediaInfoSection::Other);
    EXPECT_EQ(MediaInfoSectionNumber("Audio #2"), 2);
}

TEST(ProbeMediaInfoVideoDetails, FirstVideoSectionWholeKeys)
{
    // Holds three decoys for "Scan type": the General section has one, "Scan type, store method"
    // begins with the same words, and a second video section has its own. Only "MBAFF" comes from
    // the exact key in the first video section.
    const QStringList report = {
        "General",
        "Scan type                 : Interlaced",
        "",
        "Video #1",
        "Scan type                 : MBAFF",
        "Scan type, store method   : Separated fields",
        "Color range               : Limited",
        "Color primaries           : BT.709",
        "Transfer characteristics  : BT.709",
        "Matrix coefficients       : BT.709",
        "",
        "Video #2",
        "Scan type                 : Progressive",
        "Color range               : Full",
    };
    const MediaInfoVideoDetails d = ReadMediaInfoVideoDetails(report);
    EXPECT_EQ(d.ScanType, "MBAFF");
    EXPECT_EQ(d.VideoColorRange, "Limited");
    EXPECT_EQ(d.VideoColorPrimaries, "BT.709");
    EXPECT_EQ(d.VideoTransferCharacteristics, "BT.709");
    EXPECT_EQ(d.VideoMatrixCoefficients, "BT.709");
}

TEST(ProbeMediaInfoReport, RealReportOfAClip)
{
    QV_REQUIRE_FFMPEG();
    QV_REQUIRE_MEDIAINFO();
    const QString mp4 = MediaFixtures::instance().mp4();
    ASSERT_FALSE(mp4.isEmpty());
    const MediaInfoReport report = ShowMediaInfo(mp4);
    EXPECT_EQ(report.title, mp4);
    // Stops here on an empty list, since first() below needs at least one row.
    ASSERT_FALSE(report.rows.isEmpty()) << report.errorText.toStdString();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The contains() calls below have their own parentheses and need none.
    EXPECT_EQ(report.rows.first(), (MediaInfoRow{"General", ""}));
    EXPECT_TRUE(report.rows.contains(MediaInfoRow{"Format", ": MPEG-4"}));
    EXPECT_TRUE(report.rows.contains(MediaInfoRow{"Video", ""}));
    EXPECT_TRUE(report.rows.contains(MediaInfoRow{"Width", ": 320 pixels"}));
    // The blank line between two sections is kept as a row with both texts empty.
    EXPECT_TRUE(report.rows.contains(MediaInfoRow{"", ""}));

    const MediaInfoVideoDetails details = ReadMediaInfoVideoDetails(RunMediaInfo(mp4));
    EXPECT_EQ(details.ScanType, "Progressive");
}

TEST(ProbeMediaInfoReport, HostileNamesAreDescribed)
{
    QV_REQUIRE_FFMPEG();
    QV_REQUIRE_MEDIAINFO();
    for (const QString &path : MediaFixtures::instance().hostileCopies()) {
        const QStringList lines = RunMediaInfo(path);
        // contains() on a string list compares whole entries, so the padding before the colon has
        // to match exactly.
        EXPECT_TRUE(lines.contains("Format                                   : AVC")) << path.toStdString();
    }
}

TEST(ProbeMediaInfoReport, MissingProgramGivesNoRowsAndAReason)
{
    QString error;
    // An empty program path stands for an absent mediainfo. The result is then empty, and the
    // reason arrives through the error pointer.
    EXPECT_TRUE(RunMediaInfoWith(QString(), "/x.mp4", MediaInfoTimeoutMs, &error).isEmpty());
    EXPECT_TRUE(error.contains("MediaInfo"));
}

// The import's worked example.
const QStringList SampleReport = {
    "General",
    "Complete name                            : /media/film.mp4",
    "File size                                : 1.21 GiB",
    "Duration                                 : 1 h 2 min",
    "",
    "Video",
    "Format                                   : AVC",
    "Bit rate                                 : 5 000 kb/s",
    "Width                                    : 1 920 pixels",
    "Height                                   : 1 080 pixels",
    "Display aspect ratio                     : 16:9",
    "Frame rate                               : 25.000 FPS",
    "Color space                              : YUV",
    "Chroma subsampling                       : 4:2:0",
    "Bit rate                                 : 1 kb/s",
    "",
    "Audio",
    "Format                                   : AAC",
    "Bit rate                                 : 192 kb/s",
    "Channel(s)                               : 2 channels",
    "Sampling rate                            : 48.0 kHz",
    "",
    "Text",
    "Format                                   : UTF-8",
    "Duration                                 : 5 min",
};

// Follows one report into every text of the item. Units and digit grouping are treated differently
// by field: "1 920 pixels" and "1 080 pixels" become "1920X1080", while the stored bitrate keeps
// its inner blank as "5 000 KB/S" and only the display line closes it up to "5000kbit/s".
TEST(ProbeMediaInfoImport, WorkedExample)
{
    const MediaInfoCapture c = ParseMediaInfoImportReport(SampleReport);
    batchObject item;
    FillItemFromMediaInfo(item, "/media/film.mp4", c);
    EXPECT_EQ(item.sourcePath, "/media/film.mp4");
    EXPECT_EQ(item.VideoCodec, "H264");
    EXPECT_EQ(item.VideoPixelFormat, "YUV420");
    EXPECT_EQ(item.VideoResolution, "1920X1080");
    EXPECT_EQ(item.VideoSARDAR, "DAR16:9");
    // The video section names "Bit rate" twice; the first, 5 000 kb/s, wins over the later 1 kb/s.
    EXPECT_EQ(item.VideoBitrate, "5 000 KB/S");
    EXPECT_EQ(item.VideoFPS, "25.000 FPS");
    // Six parts joined by single blanks, in the order codec, pixel format, size, aspect ratio,
    // bitrate and frame rate.
    EXPECT_EQ(item.VideoDisplayInfo, "H264 YUV420 1920X1080 DAR16:9 5000kbit/s 25.000fps");
    EXPECT_EQ(item.AudioCodec, "AAC");
    EXPECT_EQ(item.AudioChannels, "2CHANNELS");
    EXPECT_EQ(item.AudioSampleRate, "48.0KHZ");
    EXPECT_EQ(item.AudioBitrate, "192 KB/S");
    EXPECT_EQ(item.AudioDisplayInfo, "AAC 48.0kHz 2CHANNELS 192kbit/s");
    EXPECT_EQ(item.Filesize, "1.21 GiB");
    EXPECT_EQ(item.PlayTime, "1 h 2 min"); // the text section's duration does not replace it
    // Stays at 1 although the report says "2 channels"; that figure goes into AudioChannels as
    // text.
    EXPECT_EQ(item.AudioChannelCount, 1);
    EXPECT_EQ(item.EncodeVideoStreamsObjects.size(), 1);
    // The sample report names no stream ID, and the record's ID is empty.
    EXPECT_EQ(item.EncodeVideoStreamsObjects.value(0)->streamID, "");
    EXPECT_EQ(item.EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(item.EncodeGeneralObject.size(), 1);
    EXPECT_EQ(item.EncodeAdvancedObject.size(), 1);
    EXPECT_EQ(item.EncodePresetSubCheckedNumber2, 20);
    EXPECT_EQ(item.EncodePresetMenuCheckedNumber, -1);
    // Container and preset come from the current global choice, not from the report.
    EXPECT_EQ(item.EncodeContainer, currentEncodeContainer);
    EXPECT_EQ(item.EncodePreset, currentEncodepreset);
}

TEST(ProbeMediaInfoImport, SectionsAreToldApart)
{
    // Audio only: no video texts, no video record.
    {
        batchObject item;
        FillItemFromMediaInfo(item, "/a.wav",
                              ParseMediaInfoImportReport({"General", "Duration : 2 s", "", "Audio",
                                                          "Format : PCM", "Channel(s) : 2 channels"}));
        // The size is joined as width, "X" and height, so with both empty just the "X" remains.
        EXPECT_EQ(item.VideoResolution, "X");
        // Five blanks still join the six parts: two before the lone "X" and three after it.
        EXPECT_EQ(item.VideoDisplayInfo, "  X   ");
        EXPECT_TRUE(item.EncodeVideoStreamsObjects.isEmpty());
        EXPECT_EQ(item.EncodeAudioStreamsObjects.size(), 1);
    }
    // Video only.
    {
        batchObject item;
        FillItemFromMediaInfo(item, "/v.mp4",
                              ParseMediaInfoImportReport({"Video", "Format : AVC", "Frame rate : 25.000 FPS"}));
        // Four empty audio parts leave their three joining blanks.
        EXPECT_EQ(item.AudioDisplayInfo, "   ");
        EXPECT_TRUE(item.EncodeAudioStreamsObjects.isEmpty());
        EXPECT_EQ(item.EncodeVideoStreamsObjects.size(), 1);
    }
    // Numbered sections: the first video and the first audio stream describe the item;
    // later sections (a second audio stream, subtitles) replace nothing.
    {
        // Each later section repeats a key already seen, for instance "Bit rate" in Audio #2 and
        // Text #1, so a later value that replaced an earlier one would show up below.
        const MediaInfoCapture c = ParseMediaInfoImportReport({
            "General", "Duration : 10 s", "",
            "Video #1", "Format : HEVC", "Frame rate : 50.000 FPS", "",
            "Video #2", "Format : AVC", "",
            "Audio #1", "Format : AC-3", "Bit rate : 448 kb/s", "",
            "Audio #2", "Format : AAC", "Bit rate : 128 kb/s", "",
            "Text #1", "Format : UTF-8", "Bit rate : 1 kb/s", "Duration : 9 s",
        });
        EXPECT_EQ(c.videoFormat, "HEVC");
        EXPECT_EQ(c.frameRate, "50.000 FPS");
        EXPECT_EQ(c.audioFormat, "AC-3");
        EXPECT_EQ(c.audioBitRate, "448 kb/s");
        EXPECT_EQ(c.duration, "10 s");
    }
    // An empty report still makes an item with empty texts.
    {
        batchObject item;
        FillItemFromMediaInfo(item, "/e.bin", ParseMediaInfoImportReport({}));
        EXPECT_EQ(item.VideoResolution, "X");
        EXPECT_TRUE(item.EncodeVideoStreamsObjects.isEmpty());
        EXPECT_TRUE(item.EncodeAudioStreamsObjects.isEmpty());
    }
}

TEST(ProbeMediaInfoImport, RealRunAddsEveryFileAsTheCurrentItem)
{
    QV_REQUIRE_FFMPEG();
    QV_REQUIRE_MEDIAINFO();
    // BatchItems and CurrentBatchIndex are shared by the whole test program, so entries left by
    // another test would spoil the counts. Resetting at the start also covers a test that stopped
    // at an ASSERT before its closing reset.
    ResetBatchGlobals();
    const QString mp4 = MediaFixtures::instance().mp4();
    const QString wav = MediaFixtures::instance().wav();
    ASSERT_FALSE(mp4.isEmpty());
    ASSERT_FALSE(wav.isEmpty());
    // Has to exist before the import runs, so that a dialog raised during it is recorded and can
    // be counted.
    DialogRecorder dialogs;
    EXPECT_EQ(ReadMediaInfoIntoItems({mp4, wav}), 2);
    EXPECT_EQ(dialogs.Count(), 0);
    ASSERT_EQ(BatchItems.size(), 2);
    // Zero-based: after two files are added, the last one is current.
    EXPECT_EQ(CurrentBatchIndex, 1);
    const batchObject &video = *BatchItems[0];
    EXPECT_EQ(video.sourcePath, mp4);
    EXPECT_EQ(video.VideoCodec, "H264");
    EXPECT_EQ(video.VideoResolution, "320X240");
    EXPECT_EQ(video.VideoSARDAR, "DAR4:3");
    EXPECT_EQ(video.VideoPixelFormat, "YUV420");
    EXPECT_EQ(video.AudioChannels, "2CHANNELS");
    EXPECT_EQ(video.AudioSampleRate, "48.0KHZ");
    EXPECT_EQ(video.EncodeVideoStreamsObjects.size(), 1);
    const batchObject &audio = *BatchItems[1];
    EXPECT_EQ(audio.AudioCodec, "PCM");
    EXPECT_TRUE(audio.EncodeVideoStreamsObjects.isEmpty());
    ResetBatchGlobals();
}

TEST(ProbeMediaInfoImport, UnreadableFilesAreNamedToTheUser)
{
    QV_REQUIRE_MEDIAINFO();
    ResetBatchGlobals();
    QTemporaryDir dir;
    const QString missing = dir.filePath("vanished clip.mp4");
    DialogRecorder dialogs;
    // The result counts the items added, so a file that cannot be read gives 0 and leaves the list
    // empty.
    EXPECT_EQ(ReadMediaInfoIntoItems({missing}), 0);
    EXPECT_TRUE(BatchItems.isEmpty());
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
    // Saw() looks for a part of the recorded texts; the file name alone is enough to show which
    // file failed.
    EXPECT_TRUE(dialogs.Saw("vanished clip.mp4"));
    EXPECT_TRUE(dialogs.Saw("FFmpeg executable"));
    ResetBatchGlobals();
}

} // namespace
