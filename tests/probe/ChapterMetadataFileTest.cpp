/*
 * Tests the way of chapter rows to ffmpeg's metadata text and back, first as text alone, then
 * through work files, real ffmpeg runs and the chapter page. Rows become text by
 * ChapterMetadataText and return by ParseChapterMetadata; the file functions are checked by
 * writing rows and reading them again. Batch items supply the source path from which a work file
 * gets its name. The page test goes through the global BatchItems by index, so it resets the
 * globals before and after.
 */
#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/batchObject.h"
#include "probe/ChapterMetadataFile.h"
#include "probe/ChapterTime.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Fills the row in the order of its fields. The number is kept as text, as are the times.
ChapterRow Row(int n, const QString &title, const QString &start, const QString &end, const QString &timebase)
{
    return {QString::number(n), title, start, end, timebase};
}

// Chapter i starts at i seconds and a quarter.
QString MillisecondsToChapterTimeFor(int i)
{
    // For example, 2 gives 2250 ms, that is 00:00:02.250. Callers use i + 1 for the end, so that
    // one chapter stops where the next starts.
    return MillisecondsToChapterTime(i * 1000 + 250);
}

// Titles that could be taken for syntax of the metadata format: its special characters = ; # and
// backslash, a line break, a section header, and keys inside a value ("LEGEND=1" contains
// "END=1"). A backslash at the very end could swallow the line end if it were not escaped.
const QStringList HostileTitles = {
    "Part=2", "LEGEND=1", "semi;colon", "#hash", "back\\slash", "quote\"s and 'single'",
    "ünïcødé 日本語", "TITLE=inside", "two\nlines", "[CHAPTER]", "trailing backslash\\",
};

TEST(ProbeChapterMetadataParse, ReadsChaptersAsFFmpegWritesThem)
{
    // Mixes both line ends and both spellings of the title key. The global title before the first
    // [CHAPTER] belongs to no row, and within a chapter the first title wins.
    const QString text = QStringLiteral(
        ";FFMETADATA1\n"
        "title=Global title\n"
        "encoder=Lavf59\n"
        "[CHAPTER]\n"
        "TIMEBASE=1/1000\n"
        "START=0\n"
        "END=700\n"
        "title=Opening\n"
        "title=Ignored second title\n"
        "[CHAPTER]\r\n"
        "TIMEBASE=1/10000\r\n"
        "START=600002\r\n"
        "END=1200000\r\n"
        "TITLE=Part\\=2\r\n"
        "[CHAPTER]\n"
        "START=60000\n"
        "END=61500\n"
        "[CHAPTER]\n"
        "TIMEBASE=1001/30000\n"
        "START=300\n"
        "END=600\n"
        "title=LEGEND=1\n"
        "[CHAPTER]\n"
        "TIMEBASE=1/0\n"
        "START=5\n"
        "END=6\n"
        "title=broken timebase\n");
    const QList<ChapterRow> rows = ParseChapterMetadata(text);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], Row(1, "Opening", "00:00:00.000", "00:00:00.700", "1/1000"));
    // 600002 units of 1/10000 s are 60.0002 s, shown as 00:01:00.000. The escaped "\=" comes back
    // as a plain "=".
    EXPECT_EQ(rows[1], Row(2, "Part=2", "00:01:00.000", "00:02:00.000", "1/10000"));
    // No timebase of its own: the one before it, shown in its cell.
    EXPECT_EQ(rows[2], Row(3, "", "00:00:06.000", "00:00:06.150", "1/10000"));
    // The numerator counts, and a key inside a value is no key.
    EXPECT_EQ(rows[3], Row(4, "LEGEND=1", "00:00:10.010", "00:00:20.020", "1001/30000"));
    // A zero denominator leaves the times empty instead of dividing by zero.
    EXPECT_EQ(rows[4], Row(5, "broken timebase", "", "", "1/0"));
}

TEST(ProbeChapterMetadataParse, FirstChapterWithoutTimebaseUsesOneSecondUnits)
{
    // 61 units of one second give 00:01:01.000, and the assumed timebase appears in the row as
    // "1/1".
    const QList<ChapterRow> rows = ParseChapterMetadata(";FFMETADATA1\n[CHAPTER]\nSTART=61\nEND=62\ntitle=x\n");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], Row(1, "x", "00:01:01.000", "00:01:02.000", "1/1"));
}

TEST(ProbeChapterMetadataWrite, ExactText)
{
    // No chapters is a valid input and still gives the header. The "failed" text turns a missing
    // result into a readable mismatch.
    EXPECT_EQ(ChapterMetadataText({}).value_or("failed"), ";FFMETADATA1\r\n\r\n");
    const QList<ChapterRow> rows = {
        Row(1, "Chapter  1", "00:00:00.000", "00:01:00.000", "1/10000"),
        Row(2, "a=b;c#d\\e", "00:01:00.000", "00:02:00.000", "1/1000"),
    };
    // One minute at 1/10000 would be 600000 units, yet END is expected as 600002, the same figure
    // that the parse test above reads as 00:01:00.000. At 1/1000 the values are exact: 60000 and
    // 120000. The double space in the first title stays, and the four special characters in the
    // second each get a backslash.
    EXPECT_EQ(ChapterMetadataText(rows).value_or("failed"),
              ";FFMETADATA1\r\n"
              "[CHAPTER]\r\nTIMEBASE=1/10000\r\nSTART=0\r\nEND=600002\r\ntitle=Chapter  1\r\n"
              "[CHAPTER]\r\nTIMEBASE=1/1000\r\nSTART=60000\r\nEND=120000\r\ntitle=a\\=b\\;c\\#d\\\\e\r\n"
              "\r\n");
    QString error;
    // One row without a timebase makes the whole text fail, and the message names the chapter.
    EXPECT_FALSE(ChapterMetadataText({Row(1, "t", "00:00:00.000", "00:00:01.000", "")}, &error));
    EXPECT_TRUE(error.contains("Chapter 1"));
}

TEST(ProbeChapterMetadataWrite, HostileTitlesSurviveOurOwnReadBack)
{
    QList<ChapterRow> rows;
    for (int i = 0; i < HostileTitles.size(); ++i)
        rows << Row(i + 1, HostileTitles[i], MillisecondsToChapterTimeFor(i), MillisecondsToChapterTimeFor(i + 1),
                    "1/1000");
    const QString path = ChapterMetadataFolder() + "/roundtrip_chaptermetadata.txt";
    ASSERT_TRUE(WriteChapterMetadataFile(path, rows));
    // Compares whole rows, so numbers, times and timebase must return as well as titles. The
    // numbers match because the rows count from 1, as the reader does.
    EXPECT_EQ(ReadChapterMetadataFile(path), rows);
    QFile::remove(path);
}

// The work file replaces a link that stands in its place; the link's target
// is not written.
TEST(ProbeChapterMetadataWrite, ALinkInTheWorkFilesPlaceIsReplaced)
{
    const QString path = ChapterMetadataFolder() + "/linked_chaptermetadata.txt";
    const QString target = ChapterMetadataFolder() + "/linked_target.txt";
    // A leftover of an earlier run would make QFile::link fail, since it does not overwrite.
    QFile::remove(path);
    QFile other(target);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("keep me");
    other.close();
    ASSERT_TRUE(QFile::link(target, path));
    const QList<ChapterRow> rows{Row(1, "One", MillisecondsToChapterTimeFor(0), MillisecondsToChapterTimeFor(1), "1/1000")};
    ASSERT_TRUE(WriteChapterMetadataFile(path, rows));
    // Writing through the link would leave it a link and change the target; both are checked, the
    // link here and the target's content below.
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadChapterMetadataFile(path), rows);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("keep me"));
    QFile::remove(path);
    QFile::remove(target);
}

// Makes a new item at each call, even for a source used before. The static list holds shared
// pointers, so references handed out earlier stay valid while the list grows, until the program
// ends.
batchObject &ItemOf(const QString &source)
{
    static QList<std::shared_ptr<batchObject>> items;
    items << std::make_shared<batchObject>();
    items.last()->sourcePath = source;
    return *items.last();
}

TEST(ProbeChapterMetadataFile, OneFilePerItem)
{
    // Kept by reference because the same item is asked for its path again below; a second ItemOf
    // call would give another item.
    const batchObject &first = ItemOf("/media/clip.mp4");
    const QString a = ChapterMetadataFilePath(first);
    const QString b = ChapterMetadataFilePath(ItemOf("/media/clip.mkv"));
    const QString c = ChapterMetadataFilePath(ItemOf("/other/clip.mp4"));
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    // The same source imported twice: two items, two files; one item, one file.
    EXPECT_NE(a, ChapterMetadataFilePath(ItemOf("/media/clip.mp4")));
    EXPECT_EQ(a, ChapterMetadataFilePath(first));
    for (const QString &p : {a, b, c}) {
        EXPECT_TRUE(p.endsWith("_chaptermetadata.txt"));
        // The name starts with the source's base name, here "clip" for three different sources, so
        // what follows the dash has to tell them apart.
        EXPECT_TRUE(QFileInfo(p).fileName().startsWith("clip-"));
        EXPECT_EQ(QFileInfo(p).absolutePath(), ChapterMetadataFolder());
    }
    // The folder is ours alone.
    const QFile::Permissions perms = QFileInfo(ChapterMetadataFolder()).permissions();
    EXPECT_FALSE(perms & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup));
    // A hostile name gives a plain file name.
    for (const QString &name : MediaFixtures::hostileNames()) {
        const QString file = QFileInfo(ChapterMetadataFilePath(ItemOf("/m/" + name))).fileName();
        // Characters that would need quoting or escaping on a command line must be gone from the
        // file name.
        EXPECT_FALSE(file.contains(u' ') || file.contains(u'"') || file.contains(u'$') || file.contains(u'\\'))
            << file.toStdString();
    }
}

TEST(ProbeChapterMetadataFile, ExtractsTheChaptersOfARealFile)
{
    QV_REQUIRE_FFMPEG();
    const batchObject &mkv = ItemOf(MediaFixtures::instance().mkv());
    ASSERT_FALSE(mkv.sourcePath.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    // Clears any remains first, so that the rows read below can only come from this extraction.
    DeleteChapterMetadataFileOf(mkv);
    ASSERT_TRUE(ExtractChapterMetadataFile(MediaFixtures::ffmpeg(), mkv));
    const QList<ChapterRow> rows = ReadChapterMetadataFile(ChapterMetadataFilePath(mkv));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].title, "Opening");
    EXPECT_EQ(rows[0].start, "00:00:00.000");
    EXPECT_EQ(rows[0].end, "00:00:00.700");
    EXPECT_EQ(rows[2].title, "End");
    EXPECT_EQ(rows[2].end, "00:00:02.000");
    DeleteChapterMetadataFileOf(mkv);
    EXPECT_FALSE(QFileInfo::exists(ChapterMetadataFilePath(mkv)));
}

TEST(ProbeChapterMetadataFile, FailedExtractionLeavesNoFile)
{
    QV_REQUIRE_FFMPEG();
    // The source lies in an existing folder but is not there itself, so ffmpeg has nothing to
    // open.
    const batchObject &missing = ItemOf(MediaFixtures::instance().folder() + "/not here.mp4");
    EXPECT_FALSE(ExtractChapterMetadataFile(MediaFixtures::ffmpeg(), missing));
    EXPECT_FALSE(QFileInfo::exists(ChapterMetadataFilePath(missing)));
    // Searches the whole folder, so a partial file left by another item would fail this too.
    EXPECT_TRUE(QDir(ChapterMetadataFolder()).entryList({"*.part.txt"}, QDir::Files).isEmpty());
}

TEST(ProbeChapterMetadataFile, HostileTitlesSurviveARealFFmpegRoundTrip)
{
    QV_REQUIRE_FFMPEG();
    const QString mp4 = MediaFixtures::instance().mp4();
    ASSERT_FALSE(mp4.isEmpty());
    QList<ChapterRow> rows;
    for (int i = 0; i < HostileTitles.size(); ++i)
        rows << Row(i + 1, HostileTitles[i], MillisecondsToChapterTimeFor(i), MillisecondsToChapterTimeFor(i + 1),
                    "1/10000");
    const QString out = MediaFixtures::instance().newOutputFolder();
    const QString meta = out + "/edited_chaptermetadata.txt";
    ASSERT_TRUE(WriteChapterMetadataFile(meta, rows));

    // The file as the chapter arguments hand it to ffmpeg: an extra input whose chapters are mapped.
    const batchObject &muxed = ItemOf(out + "/with chapters.mkv");
    // Input 0 is the video and input 1 the metadata file. "-map 0" takes the streams from the
    // first, "-map_chapters 1" the chapters from the second, and "-c copy" avoids encoding.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-i", mp4, "-i", meta, "-map", "0", "-map_chapters", "1", "-c", "copy", muxed.sourcePath}))
        << MediaFixtures::instance().lastError().toStdString();

    // Goes back through ffmpeg, so the titles pass its reader as well as its writer and not just
    // our own code.
    ASSERT_TRUE(ExtractChapterMetadataFile(MediaFixtures::ffmpeg(), muxed));
    const QList<ChapterRow> back = ReadChapterMetadataFile(ChapterMetadataFilePath(muxed));
    ASSERT_EQ(back.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Titles and starts are compared, not whole rows: the timebase read back is that of the
        // Matroska file, not the 1/10000 written.
        EXPECT_EQ(back[i].title, rows[i].title) << i;
        EXPECT_EQ(back[i].start, rows[i].start) << i;
    }
    DeleteChapterMetadataFileOf(muxed);
}

TEST(ProbeChapterLines, GetChapterLine)
{
    // The spaces around the line are trimmed. The next check shows that the case of "Chapter" does
    // not matter and is kept as found.
    EXPECT_EQ(GetChapterLine("    Chapter #0:1: start 0.700000, end 1.400000  "),
              "Chapter #0:1: start 0.700000, end 1.400000");
    EXPECT_EQ(GetChapterLine("    chapter #0:0: start 0"), "chapter #0:0: start 0");
    // A line of another kind gives this fixed text instead of an empty string, and
    // ChapterSelectorRows turns the same text into no rows.
    EXPECT_EQ(GetChapterLine("  Stream #0:0: Video: h264"), "No Chapters");
    EXPECT_EQ(ChapterSelectorRows("No Chapters"), QStringList());
    // A row counts only when "\r\n" ends it: "tail" has no line end and is dropped, the empty
    // middle row stays, and " b " is trimmed.
    EXPECT_EQ(ChapterSelectorRows("a\r\n\r\n b \r\ntail"), QStringList({"a", "", "b"}));
}

TEST(ProbeChapterPage, LoadsTheItemsChapters)
{
    ResetBatchGlobals();
    auto plain = std::make_shared<batchObject>();
    plain->sourcePath = "/media/no chapter record.mp4";
    auto item = std::make_shared<batchObject>();
    item->sourcePath = "/media/with chapters.mp4";
    item->ChaptersStreams = "Chapter #0:0: start 0.000000, end 60.000000\r\nChapter #0:1: start 60.000000, end "
                            "120.000000\r\n";
    auto chapters = std::make_shared<ChaptersObject>();
    chapters->ChaptersSelected = 1;
    chapters->ChaptersCreateChapterMarkers = true;
    item->EncodeChaptersObjects << chapters;
    // The order sets the indexes used below: 0 is the item without a chapters object, 1 the one
    // with it.
    BatchItems << plain << item;

    // Without a chapters object there is no page. Index 7 is past the end of the two items and has
    // to give the same empty result.
    EXPECT_FALSE(LoadChapterMetadataFile(0).has_value());
    EXPECT_FALSE(LoadChapterMetadataFile(7).has_value());

    // Made before the first save, so that the count below covers both saves.
    DialogRecorder dialogs;
    const QList<ChapterRow> rows = {Row(1, "One", "00:00:00.000", "00:01:00.000", "1/10000")};
    ASSERT_TRUE(SaveChapterMetadataFile(1, rows));
    const std::optional<ChapterPageData> page = LoadChapterMetadataFile(1);
    ASSERT_TRUE(page.has_value());
    // Two chapter lines, each closed by "\r\n", give two selector rows.
    EXPECT_EQ(page->selectorRows.size(), 2);
    EXPECT_TRUE(page->encodeSelectedEnabled);
    EXPECT_EQ(page->rows, rows);
    EXPECT_EQ(page->selected, 1);
    EXPECT_TRUE(page->createChapterMarkers);
    EXPECT_FALSE(page->notCopyChapters);

    item->ChaptersStreams = "No Chapters";
    // The page still loads, because the chapters object is what decides that; the text "No
    // Chapters" just turns off this one switch.
    EXPECT_FALSE(LoadChapterMetadataFile(1)->encodeSelectedEnabled);

    // A row without a usable timebase is not written, and the user is told.
    EXPECT_FALSE(SaveChapterMetadataFile(1, {Row(1, "bad", "00:00:00.000", "00:00:01.000", "")}));
    // One message in total, so the successful save above raised none.
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
    // The refused save must leave the earlier file as it was.
    EXPECT_EQ(LoadChapterMetadataFile(1)->rows, rows);

    DeleteChapterMetadataFile(1);
    EXPECT_FALSE(QFileInfo::exists(ChapterMetadataFilePath(*item)));
    // With the file gone the page is still there, but without rows.
    EXPECT_TRUE(LoadChapterMetadataFile(1)->rows.isEmpty());
    // Clears the shared list so that tests run later do not find these items.
    ResetBatchGlobals();
}

} // namespace
