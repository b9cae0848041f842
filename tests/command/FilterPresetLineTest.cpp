// A user preset keeps an item's filters: saved from an item with five
// filters (among them ones whose settings older presets did not keep) and
// applied to a new item of the same source, it gives the same command line,
// and the real ffmpeg converts with that line.
#include "ArgumentsTestSupport.h"
#include "AssemblyTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "command/OutputFileNaming.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "settings_files/PresetFile.h"
#include "support/MediaFixtures.h"

#include <QFileInfo>

namespace {

class FilterPresetLine : public AssemblyTest
{
protected:
    void SetUp() override
    {
        AssemblyTest::SetUp();
        AssemblyBuilders() = RealAssemblyBuilders();
    }

    // The item as the import leaves it for the 2 s test clip, before any filter.
    std::shared_ptr<batchObject> ClipItem(const QString &source)
    {
        auto item = AddTestItem(source, OutputFolderPath(), ".mkv");
        item->EncodeContainer = QStringLiteral("MKV");
        item->VideoStreams = QStringLiteral("Stream #0:0(und): Video: h264 (High), yuv420p, 320x240, 25 fps");
        item->AudioStreams = QStringLiteral("Stream #0:1(und): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s");
        item->VideoFPS = QStringLiteral("25");
        item->VideoResolution = QStringLiteral("320x240");
        item->AudioChannels = QStringLiteral("stereo");
        item->PlayTime = QStringLiteral("0:00:02.00");
        // A rate-control mode, as every stream gets one from its preset.
        item->EncodeVideoStreamsObjects.first()->videomode = 2;
        item->EncodeVideoStreamsObjects.first()->CRF = 23;
        CurrentBatchIndex = int(BatchItems.size() - 1);
        return item;
    }

    // The stored line of the item at row 0; empty when the assembly refused.
    QString Line(const std::shared_ptr<batchObject> &item)
    {
        const std::optional<Refusal> refusal = AssembleFFmpegCommandLine(0, QString(), JobRequest());
        EXPECT_FALSE(refusal) << (refusal ? refusal->text.toStdString() : std::string());
        const QString line = item->encode_FFmpegCommandLine;
        ReleaseOutputReservation(item->outputFile);
        return refusal ? QString() : line;
    }
};

void AddFiveFilters(batchObject &item)
{
    auto crop = CreateFilter(QStringLiteral("Cropping"));
    crop->CropTop = 8;
    crop->CropBottom = 16;
    crop->CropLeft = 4;
    crop->CropRight = 12;
    auto space = CreateFilter(QStringLiteral("Color Space"));
    space->ColorSpaceInAll = 5; // bt709
    space->ColorSpaceOutAll = 8; // bt2020
    space->ColorSpaceOutFormat = 1;
    space->ColorSpaceFast = true;
    auto deshake = CreateFilter(QStringLiteral("Deshake"));
    deshake->DeShakeBlockSize = 16;
    deshake->DeShakeSearch = 1;
    deshake->DeShakeContrast = 100;
    auto text = CreateFilter(QStringLiteral("Draw Text"));
    text->DrawTextText = QStringLiteral("It's 50% <b> & \"done\"");
    text->DrawTextColor = QColor(255, 128, 0);
    text->DrawTextBox = true;
    text->DrawTextBoxColor = QColor(0, 0, 255);
    auto mapping = CreateFilter(QStringLiteral("Channel Mapping"));
    mapping->ChannelMappingFL = 1; // the two channels swapped
    mapping->ChannelMappingFR = 0;
    item.EncodeFilterObjects << crop << space << deshake << text << mapping;
}

} // namespace

TEST_F(FilterPresetLine, APresetOfFiveFiltersGivesANewItemTheSameLine)
{
    const bool real = !MediaFixtures::ffmpeg().isEmpty();
    const QString source = real ? MediaFixtures::instance().mp4() : MakeSourceFile(QStringLiteral("clip.mp4"));
    ASSERT_FALSE(source.isEmpty());

    auto from = ClipItem(source);
    AddFiveFilters(*from);
    const QString expected = Line(from);
    for (const char *piece : {"crop=in_w-16:in_h-24:4:8", "colorspace=iall=bt709:all=bt2020", "deshake=",
                              "blocksize=16", "drawtext=", "channelmap=1|0:stereo"})
        EXPECT_TRUE(expected.contains(QLatin1String(piece))) << piece << " in " << expected.toStdString();
    // Saved as a user preset file and loaded from it.
    ASSERT_TRUE(SavePreset(QStringLiteral("Five filters"), 0));

    BatchItems.clear();
    auto to = ClipItem(source);
    to->EncodeFilterObjects << CreateFilter(QStringLiteral("Yadif"));
    ASSERT_TRUE(LoadPreset(QStringLiteral("Five filters"), 0));
    ASSERT_EQ(to->EncodeFilterObjects.size(), 5);
    EXPECT_EQ(Line(to).toStdString(), expected.toStdString());

    if (!real)
        GTEST_SKIP() << "ffmpeg is not installed: the line was not run";
    const FFmpegRun run = RunFFmpegLine({}, expected, {});
    EXPECT_TRUE(run.clean()) << expected.toStdString() << "\n" << run.output.right(1500).toStdString();
    EXPECT_TRUE(QFileInfo::exists(SplitCommandLine(expected).last()));
}
