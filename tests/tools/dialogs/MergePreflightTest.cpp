// "Same Format as Source": the table of source extensions, the preset names
// found in the one preset table whatever their letter case, and what the
// check does to the first item.
#include "engine/MergePreflight.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/ItemSnapshot.h"
#include "model/batchObject.h"
#include "settings_files/BuiltInPresetTable.h"
#include "support/BatchToolTestSupport.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(MergePreflight, TheExtensionTable)
{
    const struct {
        const char *extension, *container, *preset, *outputExtension;
    } cases[] = {
        {"mp4", "MP4", "MP4 Container [.mp4]", nullptr},
        {"M4V", "MP4", "MP4 Container [.mp4]", nullptr},
        {"mkv", "MKV", "Matroska Container [.mkv]", nullptr},
        {"m2ts", "AVCHD", "AVCHD Container [.m2ts]", nullptr},
        {"asf", "ASF", "ASF Container [.asf]", ".asf"},
        {"dvr-ms", "ASF", "ASF Container [.asf]", ".dvr-ms"},
        {"wmv", "ASF", "ASF Container [.asf]", ".wmv"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.extension);
        const SameFormatRow *row = SameFormatRowFor(QLatin1String(c.extension));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->container, c.container);
        EXPECT_STREQ(row->preset, c.preset);
        EXPECT_EQ(QLatin1String(row->outputExtension), QLatin1String(c.outputExtension));
        // Every preset of the table is a built-in one.
        EXPECT_NE(FindBuiltInPresetRow(QLatin1String(row->preset)), nullptr);
    }
    EXPECT_EQ(SameFormatRowFor(QStringLiteral("ogv")), nullptr);
    // The merge's list and the wizard's spell the Matroska preset differently.
    EXPECT_EQ(BuiltInPresetFileName(QStringLiteral("Matroska Container [.mkv]")),
              QStringLiteral("MATROSKA Container [.mkv]"));
}

class MergePreflightOnItems : public ::testing::Test
{
protected:
    void SetUp() override { BeginBatchToolTest(); }
    void TearDown() override { EndBatchToolTest(ToolDialog::Merge, nullptr); }

    std::shared_ptr<batchObject> Imported(const QString &name)
    {
        const QString path = OutputFolder + u'/' + name;
        if (!QFile::copy(MediaFixtures::instance().mp4(), path))
            return nullptr;
        ImportFiles({path});
        return BatchItems.value(0);
    }

    TempHome home;
    DialogRecorder recorder;
};

TEST_F(MergePreflightOnItems, OnlyASourceNotNamedLikeItsContainerIsChanged)
{
    QV_REQUIRE_FFMPEG();
    const auto item = Imported(QStringLiteral("clip.wmv.mp4"));
    ASSERT_TRUE(item);
    item->EncodeContainer = QStringLiteral("mp4");
    const ItemSnapshot before(item);
    CurrentBatchIndex = -1;
    EXPECT_FALSE(checkContainerSettings(false)) << "the box clear changes nothing";
    EXPECT_FALSE(checkContainerSettings(true)) << "an .mp4 source with the container MP4 changes nothing";
    EXPECT_EQ(before.Differences(), QStringList());
    EXPECT_EQ(CurrentBatchIndex, -1);

    // A .wmv source: the ASF container and preset, and its own extension.
    ResetProcessState();
    BeginBatchToolTest();
    const auto wmv = Imported(QStringLiteral("clip.wmv"));
    ASSERT_TRUE(wmv);
    wmv->EncodeContainer = QStringLiteral("MP4");
    EXPECT_TRUE(checkContainerSettings(true));
    EXPECT_EQ(CurrentBatchIndex, 0);
    EXPECT_EQ(wmv->EncodeContainer, QStringLiteral("ASF"));
    EXPECT_EQ(wmv->EncodeFileExtension, QStringLiteral(".wmv"));
    EXPECT_EQ(MergeOutputSuffix(), QStringLiteral("wmv"));
}

} // namespace
