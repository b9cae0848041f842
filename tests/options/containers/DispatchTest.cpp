// The container dispatch of the video containers, with recorders in place of
// their tables: which table gets which codec, the keys without a table, the
// loaders with record index 0, and the audio refill of an added stream.
#include "ContainerTestSupport.h"

namespace {

struct Plan {
    const char *key;
    bool useItemCodec;
    QStringList calls;
};

} // namespace

class Dispatch : public ContainerTest
{
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        for (VideoContainerRow &row : VideoContainerRows()) {
            const QString key = row.key;
            row.FillVideoOptions = [this, key](const QString &codec, bool refill) {
                calls << QStringLiteral("video %1 %2 %3").arg(key, codec, refill ? "true" : "false");
                // A table may change the item's codec; the audio table reads it afresh.
                if (key == QLatin1String("MXF"))
                    CurrentBatchItem()->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("DNxHD");
            };
            // The runs on a scratch target (which rows a stream's values
            // need) are not the windows' fills.
            row.FillAudioOptions = [this, key](const QString &codec) {
                if (&CurrentContainerOptionTarget() == &target)
                    calls << QStringLiteral("audio %1 %2").arg(key, codec);
            };
        }
    }
};

TEST_F(Dispatch, EachVideoKeyGivesItsTablesTheirCodec)
{
    const Plan plans[] = {
        {"MP4", false, {"video MP4 H264 true", "audio MP4 H264"}},
        {"MP4", true, {"video MP4 H264 true", "audio MP4 H265"}},
        {"MOV", false, {"video MOV H265 true", "audio MOV H264"}},
        {"mov", true, {"video MOV H265 true", "audio MOV H265"}},
        {"AVI", false, {"video AVI H265 true", "audio AVI MSMPEG4"}},
        {"MXF", true, {"video MXF H265 true", "audio MXF DNxHD"}},
        {"MPEG TS", true, {"video MPEG TS H265 true", "audio MPEG TS H265"}},
        {"MPEG", false, {"video MPEG H265 true", "audio MPEG MPEG2VIDEO"}},
        {"OGG", true, {"video OGG THEORA true", "audio OGG THEORA"}},
        {"RealMedia", false, {"video RealMedia RV20 true", "audio RealMedia RV20"}},
        {"WEBP", true, {"video WEBP WEBP true"}},
        {"GIF", false, {"video GIF GIF true"}},
        {"APNG", false, {}},
        {"MPEG-TS", false, {}},
    };
    for (const Plan &p : plans) {
        SCOPED_TRACE(p.key);
        ResetBatchGlobals();
        NewItem(1, true).EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H265");
        calls.clear();
        listRebuilds = loaderRounds = 0;
        ApplyContainerOptions(QLatin1String(p.key), p.useItemCodec);
        calls.removeIf([](const QString &c) { return c.startsWith(QLatin1String("windows loaded")); });
        EXPECT_EQ(calls, p.calls);
        EXPECT_EQ(listRebuilds, 1);
        EXPECT_EQ(loaderRounds, 1);
    }
}

TEST_F(Dispatch, WithoutVideoOnlyTheAudioTableOfTheContainersCodecRunsAndLoadersShowTheFirstStreams)
{
    NewItem(2, false);
    CurrentAudioIndex = 1;
    LoadingControls = true;
    ApplyContainerOptions(QStringLiteral("MP4"), true);
    EXPECT_EQ(calls, QStringList({"audio MP4 H264", "windows loaded 0"}));
    EXPECT_EQ(CurrentAudioIndex, 0);
    EXPECT_EQ(listRebuilds, 1);
    EXPECT_TRUE(LoadingControls);
    // Neither video nor audio: no table.
    ResetBatchGlobals();
    NewItem(0, false);
    calls.clear();
    ApplyContainerOptions(QStringLiteral("AVI"), true);
    EXPECT_EQ(calls, QStringList({"windows loaded 0"}));

    // A table not built yet does nothing; the settings list and loaders still run.
    ResetVideoContainerRows();
    ResetBatchGlobals();
    NewItem(1, true);
    calls.clear();
    EXPECT_TRUE(ApplyContainerOptions(QStringLiteral("MKV"), false).misfits.isEmpty());
    EXPECT_EQ(calls, QStringList({"windows loaded 0"}));
}

TEST_F(Dispatch, AnAddedAudioStreamGetsItsContainersAudioTable)
{
    const Plan plans[] = {
        {"MPEG TS", false, {"audio MPEG TS MPEG2VIDEO"}},
        {"OGG", true, {"audio OGG THEORA"}},
        {"RealMedia", true, {"audio RealMedia RV10"}},
        {"AVS", true, {"audio AVS RV10"}},
        {"MP3", true, {}},
        {"GIF", true, {}},
    };
    for (const Plan &p : plans) {
        SCOPED_TRACE(p.key);
        ResetBatchGlobals();
        NewItem(1, true).EncodeVideoStreamsObjects[0]->codec = QStringLiteral("RV10");
        calls.clear();
        LoadingControls = false;
        ApplyAudioOptionsForContainer(QLatin1String(p.key), p.useItemCodec);
        EXPECT_EQ(calls, p.calls + QStringList{"windows loaded 0"});
        EXPECT_FALSE(LoadingControls) << "the caller's flag comes back, audio stream or not";
    }
    // A stream added to an item without video gets the lists of the
    // container's own codec.
    ResetBatchGlobals();
    NewItem(1, false);
    calls.clear();
    ApplyAudioOptionsForContainer(QStringLiteral("MP4"), true);
    EXPECT_EQ(calls, QStringList({"audio MP4 H264", "windows loaded 0"}));
}
