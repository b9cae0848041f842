// Output names proposed in a real temporary folder.

#include "model/BatchGlobals.h"
#include "model/OutputFileName.h"
#include "model/batchObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test its own source folder, output folder and batch item. googletest builds a new
// fixture object per test, so files made by one test never count as taken names in another.
class OutputFileNaming : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sourceDir.isValid());
        ASSERT_TRUE(outputDir.isValid());
        item.destinationPath = outputDir.path();
        item.EncodeFileExtension = QStringLiteral(".mkv");
    }
    // The by-row test appends to BatchItems, a global that outlives the fixture object, so the
    // globals are reset after each test.
    void TearDown() override { ResetBatchGlobals(); }

    // Creates the file and also makes it the item's source, so Proposal() refers to the file of
    // the latest call.
    QString Source(const QString &name)
    {
        const QString path = QDir(sourceDir.path()).filePath(name);
        Touch(path);
        item.sourcePath = path;
        return path;
    }
    // Returns void because ASSERT_ macros need that; a failure leaves only this helper, not the
    // calling test.
    static void Touch(const QString &path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    QString Out(const QString &name) const { return QDir(outputDir.path()).filePath(name); }
    QString Proposal(bool sameAsSource = false) const
    {
        return GetOutputFileName(item.sourcePath, item, sameAsSource);
    }

    QTemporaryDir sourceDir;
    QTemporaryDir outputDir;
    batchObject item;
};

} // namespace

// Only the last suffix is replaced: holiday.2019.mov keeps .2019, and the inner .mp4 of
// take.mp4-copy.mp4 stays.
TEST_F(OutputFileNaming, StemAndExtension)
{
    struct Case {
        const char *source, *expected;
    };
    const Case cases[] = {
        {"clip.mp4", "clip.mkv"},
        {"holiday.2019.mov", "holiday.2019.mkv"},
        {"take.mp4-copy.mp4", "take.mp4-copy.mkv"},
        {"noextension", "noextension.mkv"},
        {"with blank \"and\" quote's.mov", "with blank \"and\" quote's.mkv"},
        {"Ünïcode ☃.mp4", "Ünïcode ☃.mkv"},
    };
    for (const Case &c : cases) {
        Source(QString::fromUtf8(c.source));
        EXPECT_EQ(Proposal(), Out(QString::fromUtf8(c.expected))) << c.source;
    }
}

// Each step occupies the name just proposed, which pushes the next proposal one number up.
TEST_F(OutputFileNaming, NumberedNamesStartAtZero)
{
    Source(QStringLiteral("clip.mp4"));
    Touch(Out("clip.mkv"));
    EXPECT_EQ(Proposal(), Out("clip_0.mkv"));
    Touch(Out("clip_0.mkv"));
    EXPECT_EQ(Proposal(), Out("clip_1.mkv"));
    // A folder of that name is taken too.
    ASSERT_TRUE(QDir(outputDir.path()).mkdir("clip_1.mkv"));
    EXPECT_EQ(Proposal(), Out("clip_2.mkv"));
    // So is a dangling link.
    ASSERT_TRUE(QFile::link(Out("nowhere"), Out("clip_2.mkv")));
    // QFile::exists follows links and reports false for this one, so that check alone would offer
    // the name.
    EXPECT_EQ(Proposal(), Out("clip_3.mkv"));
}

// With clip.mkv and clip_0 to clip_100 taken, the count has to run on past 100.
TEST_F(OutputFileNaming, AllNumberedNamesTakenGivesTheNextFreeOne)
{
    Source(QStringLiteral("clip.mp4"));
    Touch(Out("clip.mkv"));
    for (int n = 0; n <= 100; ++n)
        Touch(Out(QStringLiteral("clip_%1.mkv").arg(n)));
    const QString proposal = Proposal();
    EXPECT_EQ(proposal, Out("clip_101.mkv"));
    EXPECT_FALSE(QFile::exists(proposal));
}

TEST_F(OutputFileNaming, BesideTheSourceWhenAskedOrWithoutOutputFolder)
{
    const QString source = Source(QStringLiteral("clip.mp4"));
    const QString beside = QDir(sourceDir.path()).filePath("clip.mkv");
    // The flag wins although the item has an output folder.
    EXPECT_EQ(Proposal(true), beside);
    item.destinationPath.clear();
    EXPECT_EQ(Proposal(false), beside);
}

TEST_F(OutputFileNaming, NeverProposesTheSourceItself)
{
    // An item without an extension of its own (MediaInfo import) and a source
    // without one: the plain name would be the source.
    item.EncodeFileExtension.clear();
    const QString source = Source(QStringLiteral("clip"));
    // Stem plus empty extension gives clip, the existing source, so numbering starts.
    EXPECT_EQ(Proposal(true), QDir(sourceDir.path()).filePath("clip_0"));
    EXPECT_NE(Proposal(true), source);
}

TEST_F(OutputFileNaming, ByRowOfTheBatch)
{
    auto shared = std::make_shared<batchObject>();
    shared->destinationPath = outputDir.path();
    shared->EncodeFileExtension = QStringLiteral(".mov");
    BatchItems.append(shared);
    // The path only supplies the stem and need not exist; folder and extension come from row 0.
    EXPECT_EQ(GetOutputFileName(QStringLiteral("/x/a.mp4"), 0, false), Out("a.mov"));
    // Row 1 lies past the single item, which yields an empty name.
    EXPECT_TRUE(GetOutputFileName(QStringLiteral("/x/a.mp4"), 1, false).isEmpty());
    EXPECT_TRUE(GetOutputFileName(QString(), 0, false).isEmpty());
}
