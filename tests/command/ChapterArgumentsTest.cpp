// The chapter metadata input.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "probe/ChapterMetadataFile.h"

namespace {

// Checks the input that BuildChapterArguments adds to a command line. Each test fills an item
// through the fixture's helpers, builds the text for the current row and splits it again, so
// quoting is judged by the arguments that come out. ChapterMetadataFilePath serves as the
// reference for where the metadata is expected, and ctx is shared by the builds of one test.
class ChapterArgs : public ArgumentsTest
{
protected:
    QString Build() { return BuildChapterArguments(AtRow(ctx, Row())); }
    AssemblyContext ctx;
};

} // namespace

TEST_F(ChapterArgs, InputOnlyForChapterMarkers)
{
    batchObject &item = NewItem();
    item.sourcePath = QStringLiteral("/videos/Holiday 2023.mkv");
    EXPECT_EQ(Build(), "");

    // A chapters record alone adds nothing; the marker flag has to be set on it.
    ChaptersObject &c = AddChapters(item);
    EXPECT_EQ(Build(), "");
    c.ChaptersCreateChapterMarkers = true;
    const QString text = Build();
    const QStringList args = SplitCommandLine(text);
    ASSERT_EQ(args.size(), 2) << text.toStdString();
    EXPECT_EQ(args[0], "-i");
    EXPECT_EQ(args[1], ChapterMetadataFilePath(item));
    EXPECT_TRUE(args[1].endsWith(QStringLiteral("_chaptermetadata.txt")));

    // ChaptersCreateChapterMarkers is still true here, so ChaptersNotCopyChapters wins when both
    // are set.
    c.ChaptersNotCopyChapters = true;
    EXPECT_EQ(Build(), "");
}

TEST_F(ChapterArgs, SourcesSharingTheirStemGetTheirOwnFile)
{
    batchObject &same = NewItem();
    same.sourcePath = QStringLiteral("/videos/clip.mp4");
    AddChapters(same).ChaptersCreateChapterMarkers = true;
    // value(1) yields an empty string if the argument is absent, which is why first is checked for
    // emptiness before the comparisons.
    const QString sameSource = SplitCommandLine(BuildChapterArguments(AtRow(ctx, Row()))).value(1);
    batchObject &mp4 = NewItem();
    mp4.sourcePath = QStringLiteral("/videos/clip.mp4");
    AddChapters(mp4).ChaptersCreateChapterMarkers = true;
    const QString first = SplitCommandLine(BuildChapterArguments(AtRow(ctx, Row()))).value(1);
    batchObject &mov = NewItem();
    mov.sourcePath = QStringLiteral("/videos/clip.mov");
    AddChapters(mov).ChaptersCreateChapterMarkers = true;
    const QString second = SplitCommandLine(BuildChapterArguments(AtRow(ctx, Row()))).value(1);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    // Two items of one source: each its own file.
    EXPECT_NE(first, sameSource);
}

TEST_F(ChapterArgs, HostileSourceNamesStayOneArgument)
{
    for (const QString &name : MediaFixtures::hostileNames()) {
        BatchItems.clear();
        batchObject &item = NewItem();
        item.sourcePath = QStringLiteral("/videos/") + name;
        AddChapters(item).ChaptersCreateChapterMarkers = true;
        const QStringList args = SplitCommandLine(Build());
        // A space or quote that broke the path apart would raise the count above two.
        ASSERT_EQ(args.size(), 2) << name.toStdString();
        EXPECT_EQ(args[1], ChapterMetadataFilePath(item)) << name.toStdString();
    }
}
