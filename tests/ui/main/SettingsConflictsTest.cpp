/*
 * Checks when the PassThru codec is refused because of filters or hard subtitles, and when video
 * filters are blocked by the state of the video stream. Each test that needs an item builds one,
 * adds its streams, filters and subtitles, and makes it current before calling the functions,
 * since these take no item and work on the current one. The messages they raise are read back from
 * the recorder, so the return value and the dialogs are checked separately. The last two tests add
 * a codec list, to check what it shows after a refusal.
 */
#include "SettingsTestItems.h"

#include "model/BatchGlobals.h"
#include "support/DialogRecorder.h"
#include "ui/controls/PopupMenuAdv.h"
#include "options/containers/ApplyContainerOptions.h"
#include "ui/editors/SettingsConflicts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace settings_test;

namespace {

const char *const kVideoFilters = "You cannot set the video codec to 'Passthru' when video filters are present.";
const char *const kVideoFiltersWhy = "First remove all video filters in the right pane.";
const char *const kAudioFilters = "You cannot set the audio codec to 'Passthru' when audio filters are present.";
const char *const kAudioFiltersWhy = "First remove all audio filters in the right pane.";
const char *const kHardburn = "You cannot set the video codec to 'Passthru' when hardburning subtitles are present.";
const char *const kHardburnWhy = "First remove the hardburning subtitles in the right pane.";

// The batch globals outlive a single test, so they are reset on both sides of it; otherwise an
// item left current by one test would decide the result of the next.
class SettingsConflicts : public ::testing::Test
{
protected:
    void SetUp() override { ResetBatchGlobals(); }
    void TearDown() override { ResetBatchGlobals(); }
    DialogRecorder dialogs;
};

TEST_F(SettingsConflicts, PassThruConflictsByKind)
{
    struct Case {
        const char *name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*build)(batchObject &);
        const char *kind;
        bool refused;
        const char *message; // nullptr: no message
        const char *explanation;
    };
    // The rows also fix the matching rules: kinds and subtitle types compare without regard to
    // case ("audio" matches "Audio", "hard" counts as Hard). A kind without a text of its own,
    // such as "Data", is still refused when a filter has that type, but silently.
    const Case cases[] = {
        {"only audio filters, video", [](batchObject &i) { AddFilter(i, "Audio Delay", "Audio"); }, "Video",
         false, nullptr, nullptr},
        {"two video filters: one message",
         [](batchObject &i) {
             // Two filters match here and one message is still expected, so a message for each
             // filter would fail the count below.
             AddFilter(i, "Deshake", "Video");
             AddFilter(i, "Scale", "Video");
         },
         "Video", true, kVideoFilters, kVideoFiltersWhy},
        {"audio filter, audio", [](batchObject &i) { AddFilter(i, "Earwax", "audio"); }, "Audio", true,
         kAudioFilters, kAudioFiltersWhy},
        {"video filter, audio", [](batchObject &i) { AddFilter(i, "Deshake", "Video"); }, "Audio", false, nullptr,
         nullptr},
        {"only soft subtitles",
         [](batchObject &i) {
             AddSubtitle(i, "Soft");
             AddSubtitle(i, "Soft");
         },
         "HardburnSubtitles", false, nullptr, nullptr},
        {"lower-case hard counts", [](batchObject &i) { AddSubtitle(i, "hard"); }, "HardburnSubtitles", true,
         kHardburn, kHardburnWhy},
        {"a video filter is no burned-in subtitle", [](batchObject &i) { AddFilter(i, "Deshake", "Video"); },
         "HardburnSubtitles", false, nullptr, nullptr},
        {"another kind with a matching filter", [](batchObject &i) { AddFilter(i, "Odd", "Data"); }, "Data",
         true, nullptr, nullptr},
        {"another kind without one", [](batchObject &i) { AddFilter(i, "Deshake", "Video"); }, "Data", false,
         nullptr, nullptr},
    };
    for (const Case &c : cases) {
        // A new item for each row keeps the filters and subtitles of earlier rows from adding up.
        auto item = NewItem();
        AddVideo(*item, "H264");
        c.build(*item);
        MakeCurrent(item);
        // The recorder lives for the whole test, so it is emptied before each call to make the
        // counts belong to this row alone.
        dialogs.Clear();
        EXPECT_EQ(CheckPassThruConflict(c.kind), c.refused) << c.name;
        if (!c.message) {
            EXPECT_EQ(dialogs.Count(), 0) << c.name;
            continue;
        }
        // ASSERT leaves the test here, so Last() is not read when nothing was recorded.
        ASSERT_EQ(dialogs.Count(DialogKind::Message), 1) << c.name;
        EXPECT_EQ(dialogs.Last().texts.value(0), c.message) << c.name;
        EXPECT_EQ(dialogs.Last().texts.value(1), c.explanation) << c.name;
    }
}

TEST_F(SettingsConflicts, VideoFilterBlocks)
{
    struct Case {
        const char *name;
        void (*build)(batchObject &);
        bool blocked;
        const char *message;
        const char *explanation;
    };
    const Case cases[] = {
        {"no video stream",
         [](batchObject &i) {
             // Audio streams do not make up for the missing video stream, and the reason given is
             // the missing stream, not the audio PassThru.
             AddAudio(i, "PassThru");
             AddAudio(i, "AAC");
         },
         true, "There is no Video stream.", "Video filters can only be applied to Video streams."},
        {"first video passthru in any case", [](batchObject &i) { AddVideo(i, "passthru"); }, true,
         "Video Passthru is enabled.", "Video filters do not work when video passthru is enabled."},
        {"only a later stream passthru",
         [](batchObject &i) {
             // The first video stream decides: with H264 first, the PassThru behind it blocks
             // nothing.
             AddVideo(i, "H264");
             AddVideo(i, "PassThru");
         },
         false, nullptr, nullptr},
        {"encoded video, audio passthru",
         [](batchObject &i) {
             AddVideo(i, "VP9");
             AddAudio(i, "PassThru");
         },
         false, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        auto item = NewItem();
        c.build(*item);
        MakeCurrent(item);
        dialogs.Clear();
        EXPECT_EQ(IsVideoFilterBlocked(0), c.blocked) << c.name;
        if (!c.message) {
            EXPECT_EQ(dialogs.Count(), 0) << c.name;
            continue;
        }
        ASSERT_EQ(dialogs.Count(DialogKind::Message), 1) << c.name;
        EXPECT_EQ(dialogs.Last().texts.value(0), c.message) << c.name;
        EXPECT_EQ(dialogs.Last().texts.value(1), c.explanation) << c.name;
    }
}

// With no item the two checks answer in opposite ways: there is no conflict to refuse, but a
// filter is blocked because there is nothing to add it to. Neither shows a message, for an index
// below zero or past the end.
TEST_F(SettingsConflicts, WithoutAnItemNothingConflictsAndNoFilterIsAdded)
{
    EXPECT_FALSE(CheckPassThruConflict("Video"));
    EXPECT_TRUE(IsVideoFilterBlocked(-1));
    EXPECT_TRUE(IsVideoFilterBlocked(3));
    EXPECT_EQ(dialogs.Count(), 0);
}

// Adds a codec list whose handler counts index changes, standing for the user's list in a window.
class SettingsCodecList : public SettingsConflicts
{
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so the globals are reset only if it is called
        // here.
        SettingsConflicts::SetUp();
        list.addItems({"PassThru", "H264", "H265", "VP9"});
        list.setCurrentIndex(1);
        // Connected after the list is filled and set to H264, so that these changes do not count
        // as handler runs.
        QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [this](int) {
            ++handlerRuns;
            loadingSeen = LoadingControls;
        });
    }
    PopupMenuAdv list;
    int handlerRuns = 0;
    bool loadingSeen = false;
};

TEST_F(SettingsCodecList, ARefusedPassThruShowsBothReasonsAndTheStoredCodecAgain)
{
    auto item = NewItem();
    AddVideo(*item, "H264");
    AddFilter(*item, "Deshake", "Video");
    AddSubtitle(*item, "Hard");
    MakeCurrent(item);

    list.setCurrentIndex(0); // the user's choice
    // Drops the run caused by the simulated choice; what is counted from here on comes from the
    // refusal and from putting the stored codec back.
    handlerRuns = 0;
    EXPECT_EQ(ChooseVideoCodec(list.currentText()), CodecChoice::Refused);
    ShowStoredCodec(list, item->EncodeVideoStreamsObjects.at(0)->codec);
    // The video filter and the hard subtitle are both reported, the filter first; the first
    // refusal does not end the check.
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 2);
    EXPECT_EQ(dialogs.Calls().at(0).texts.value(0), kVideoFilters);
    EXPECT_EQ(dialogs.Calls().at(1).texts.value(0), kHardburn);
    EXPECT_EQ(list.currentText(), "H264");
    EXPECT_EQ(item->EncodeVideoStreamsObjects.at(0)->codec, "H264");
    // Showing the stored codec moves the list from row 0 back to row 1 without running the
    // handler, which would otherwise take it for another choice.
    EXPECT_EQ(handlerRuns, 0);
    EXPECT_FALSE(LoadingControls);
}

TEST_F(SettingsCodecList, AnAllowedOrOtherChoiceIsLeftAlone)
{
    auto item = NewItem();
    AddVideo(*item, "H264");
    AddFilter(*item, "Audio Delay", "Audio");
    MakeCurrent(item);

    list.setCurrentIndex(0);
    // An audio filter does not stand in the way of video PassThru, so the list stays on row 0.
    EXPECT_FALSE(RefuseVideoPassThru());
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(dialogs.Count(), 0);

    // The audio list refuses for the audio filter, and keeps the stored codec.
    PopupMenuAdv audio;
    audio.addItems({"PassThru", "AAC", "AC3"});
    audio.setCurrentIndex(0);
    EXPECT_TRUE(RefuseAudioPassThru());
    // The stored codec is found in any case: "ac3" selects the row "AC3".
    ShowStoredCodec(audio, "ac3");
    EXPECT_EQ(audio.currentText(), "AC3");
    // Nothing was cleared since the video check, so a count of one also shows that only the audio
    // refusal raised a message.
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs.Last().texts.value(0), kAudioFilters);
    EXPECT_EQ(dialogs.Last().texts.value(1), kAudioFiltersWhy);

    // The item now has a video filter that would refuse PassThru, but row 2 is H265 and the rule
    // concerns PassThru alone.
    AddFilter(*item, "Deshake", "Video");
    list.setCurrentIndex(2);
    dialogs.Clear();
    EXPECT_NE(ChooseVideoCodec(list.currentText()), CodecChoice::Refused);
    EXPECT_EQ(list.currentText(), "H265");
    EXPECT_EQ(dialogs.Count(), 0);
}

} // namespace
