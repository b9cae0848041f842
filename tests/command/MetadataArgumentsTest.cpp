// Metadata tags and the creation time.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/BuildMetadataArguments.h"

namespace {

// One context lives for the whole test and is used again by each call of Build. The tests compare
// the complete text every time, so anything carried over from an earlier call would show as extra
// arguments.
class MetadataArgs : public ArgumentsTest
{
protected:
    QString Build() { return BuildMetadataArguments(AtRow(ctx, Row())); }
    AssemblyContext ctx;
};

} // namespace

// Without a metadata record the creation time is left out as well, even in modes 1 and 2, which
// would write it if there were a record.
TEST_F(MetadataArgs, NoRecordNoText)
{
    batchObject &item = NewItem();
    for (int mode : {0, 1, 2}) {
        General(item).EncodeOption_AlwaysSetEncodeandTagDate = mode;
        item.OriginalCreationDate = QStringLiteral("2020-01-01T00:00:00.000000Z");
        EXPECT_EQ(Build(), "") << mode;
    }
}

// The order of the arguments is fixed by the builder and does not depend on the order in which the
// fields are set: Album is filled first here, yet title comes out first.
TEST_F(MetadataArgs, SwitchesAndTagsInOrder)
{
    batchObject &item = NewItem();
    MetadataObject &m = AddMetadata(item);
    EXPECT_EQ(Build(), "");
    // The two switches do not exclude each other. With both set, both arguments are written, the
    // removal before the copy.
    m.Remove = true;
    m.Copy = true;
    EXPECT_EQ(Build(), " -map_metadata -1 -map_metadata 0");

    m.Remove = m.Copy = false;
    m.Album = QStringLiteral("Album");
    m.Title = QStringLiteral("My Film");
    EXPECT_EQ(Build(), " -metadata title=\"My Film\" -metadata album=\"Album\"");

    // Pointers to members tie each field to its ffmpeg key, and the order of the table is the
    // order expected in the line. A new tag needs a row at the place where the builder writes it.
    MetadataObject all;
    const struct {
        QString MetadataObject::*field;
        const char *key;
    } keys[] = {
        {&MetadataObject::Title, "title"},
        {&MetadataObject::Genre, "genre"},
        {&MetadataObject::Composer, "composer"},
        {&MetadataObject::Comment, "comment"},
        {&MetadataObject::Date, "date"},
        {&MetadataObject::Copyright, "copyright"},
        {&MetadataObject::Album, "album"},
        {&MetadataObject::Language, "language"},
        {&MetadataObject::Description, "description"},
        {&MetadataObject::Tracknumber, "track"},
        {&MetadataObject::Show, "show"},
        {&MetadataObject::EpisodeID, "episode_id"},
        {&MetadataObject::ServiceName, "service_name"},
        {&MetadataObject::ServiceProvider, "service_provider"},
        {&MetadataObject::Author, "author"},
    };
    QString expected;
    int n = 0;
    for (const auto &k : keys) {
        // The values run from v1 to v15 and are all different, so two fields that were swapped
        // could not go unnoticed.
        const QString value = QStringLiteral("v%1").arg(++n);
        all.*(k.field) = value;
        expected += QStringLiteral(" -metadata ") + QLatin1String(k.key) + QStringLiteral("=\"")
                    + value + u'"';
    }
    // m refers to the item's own record, so this assignment replaces all its fields at once,
    // including the Album and Title set above.
    m = all;
    EXPECT_EQ(Build(), expected);
}

// A value of blanks is not empty and is written as it is. In the title, the quotes, the -y and the
// bar must remain part of one argument, so the split gives four: two -metadata switches and their
// two values.
TEST_F(MetadataArgs, BlanksAreWrittenAndQuotesStayInside)
{
    batchObject &item = NewItem();
    MetadataObject &m = AddMetadata(item);
    m.Genre = QStringLiteral("   ");
    m.Title = QStringLiteral("Say \"hi\" -y /tmp/x | rm");
    const QString text = Build();
    const QStringList args = SplitCommandLine(text);
    ASSERT_EQ(args.size(), 4) << text.toStdString();
    EXPECT_EQ(args[1], "title=Say \"hi\" -y /tmp/x | rm");
    EXPECT_EQ(args[3], "genre=   ");
}

// Mode 0 writes nothing, 1 writes "now" whatever the date is, and 2 writes the item's original
// date if it has one. An unknown mode such as 3 writes nothing.
TEST_F(MetadataArgs, CreationTime)
{
    const struct {
        int mode;
        const char *date;
        const char *piece;
    } cases[] = {
        {0, "2020-01-01", ""},
        {1, "", " -metadata creation_time=now"},
        {2, "", ""},
        {2, "2020-01-01T10:00:00.000000Z", " -metadata creation_time=\"2020-01-01T10:00:00.000000Z\""},
        {3, "2020-01-01", ""},
    };
    for (const auto &c : cases) {
        // Each case starts from a batch with a single new item, so no date or mode is left from
        // the case before.
        BatchItems.clear();
        batchObject &item = NewItem();
        MetadataObject &m = AddMetadata(item);
        m.Title = QStringLiteral("T");
        General(item).EncodeOption_AlwaysSetEncodeandTagDate = c.mode;
        item.OriginalCreationDate = QString::fromUtf8(c.date);
        EXPECT_EQ(Build(), QStringLiteral(" -metadata title=\"T\"") + QString::fromUtf8(c.piece))
            << c.mode;
        // The helper called on its own must give the same text that the full builder appends after
        // the tags.
        EXPECT_EQ(CreationTimeArgument(item), QString::fromUtf8(c.piece));
    }
}

TEST_F(MetadataArgs, RealFFmpegWritesTheTags)
{
    QV_REQUIRE_FFMPEG();
    const QString source = MediaFixtures::instance().mp4();
    ASSERT_FALSE(source.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    batchObject &item = NewItem();
    MetadataObject &m = AddMetadata(item);
    // Remove puts -map_metadata -1 into the line, so the title looked for below is not one that
    // ffmpeg copied from the source.
    m.Remove = true;
    m.Title = QStringLiteral("A \"quoted\" title");
    m.Author = QStringLiteral("Someone");
    m.Tracknumber = QStringLiteral("3");
    General(item).EncodeOption_AlwaysSetEncodeandTagDate = 1;
    const QString out = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/tags.mkv");
    const FFmpegRun run = RunFFmpegLine({"-i", source}, Build(), {"-c", "copy", "-t", "1", out});
    ASSERT_TRUE(run.clean()) << run.output.toStdString();
    const QString probe = MediaFixtures::instance().probe(out);
    EXPECT_TRUE(probe.contains(QStringLiteral("TAG:title=A \"quoted\" title"))) << probe.toStdString();
    // The key is accepted in both spellings because the Matroska writer may store tag names in
    // capitals.
    EXPECT_TRUE(probe.contains(QStringLiteral("TAG:author=Someone"))
                || probe.contains(QStringLiteral("TAG:AUTHOR=Someone")));
    // The time itself is the moment of the run and cannot be foretold, so only the presence of the
    // tag is checked.
    EXPECT_TRUE(probe.contains(QStringLiteral("TAG:creation_time=")));
}
