// The add-filter menu's entries without a window: which checks refuse an
// entry and in which order, that a refusal leaves the item exactly as it
// was, the names a few entries store, the companion sharpening filter, the
// frame rate taken from the item, and the changes beside the record, each
// of them told.
#include "import/AddFilterAction.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/state/ProcessState.h"
#include "PrintQString.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using T = FilterType;

// A build that has everything the entries ask for.
AddFilterBuild FullBuild()
{
    // The members are libvidstab present, drawtext present, then the names of the filters the
    // build lists. An empty list refuses nothing, as the tests below add every entry with it,
    // while a list of only yadif and scale gets mcdeint refused.
    return {true, true, {}};
}

// PassThru still has a video stream, only one that may not be filtered; None has no stream at all,
// so each of the two draws its own refusal message.
enum class Video { H264, PassThru, None };

// The item has one general, one advanced and one audio record whatever the argument, so the tests
// may call first() on the advanced records unchecked. The list of video streams is empty for None
// and has to be checked before first().
std::shared_ptr<batchObject> NewItem(Video video = Video::H264)
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    if (video != Video::None) {
        auto stream = std::make_shared<VideoObject>();
        // Passthrough is nothing but the codec text of the stream; no other field of the item
        // marks it.
        stream->codec = video == Video::PassThru ? QStringLiteral("PassThru") : QStringLiteral("H264");
        item->EncodeVideoStreamsObjects << stream;
    }
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    item->VideoFPS = QStringLiteral("25 fps");
    return item;
}

// The tests change process-wide state, such as the preferences and BatchItems, so it is reset on
// both sides of each test. TearDown also runs when an ASSERT leaves a test early, which keeps a
// failure from spilling into the next one.
class AddFilterAction : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // The menu's entries (the types that carry a menu), in catalogue order.
    static std::vector<FilterType> MenuEntries()
    {
        // The entries are read from the catalogue, not listed here, so a new menu entry is covered
        // by all the loops below without a change to them.
        std::vector<FilterType> entries;
        for (const FilterTypeInfo &info : FilterTypes())
            if (info.menu)
                entries.push_back(info.type);
        return entries;
    }
    // This is the text a record stores as its filterType, and also what CreateFilter takes, so one
    // helper serves both for comparing records and for making them.
    static QString Name(FilterType type) { return QLatin1String(FilterTypeEntry(type).filterType); }

    // Questions are answered and noted here instead of opening a window. Being a member, the
    // recorder is constructed before SetUp and destroyed after TearDown.
    DialogRecorder dialogs;
};

TEST_F(AddFilterAction, EveryEntryAddsOneRecordOfItsTypeAtTheEnd)
{
    const auto entries = MenuEntries();
    // The loops would silently skip an entry that lost its menu, so the count is pinned. It has to
    // be raised or lowered together with the catalogue.
    EXPECT_EQ(entries.size(), 86u);
    for (const FilterType type : entries) {
        SCOPED_TRACE(FilterTypeEntry(type).filterType);
        auto item = NewItem();
        // Two records stand in front, so that appending can be told from inserting at the start.
        // Earwax and Yadif themselves would be refused as duplicates here, so for those two the
        // item starts empty.
        item->EncodeFilterObjects << CreateFilter(QStringLiteral("Earwax")) << CreateFilter(QStringLiteral("Yadif"));
        if (type == T::Earwax || type == T::Yadif)
            item->EncodeFilterObjects.clear();
        // The count before is also the zero-based index of the new record: with two records in
        // front the new one gets index 2 and the size becomes 3; for Earwax and Yadif it gets
        // index 0.
        const int before = int(item->EncodeFilterObjects.size());
        const AddFilterOutcome outcome = AddFilterToItem(*item, type, FullBuild());
        ASSERT_EQ(outcome.status, AddFilterStatus::Added);
        // This holds for the stabilisation entry too: no answer is queued for its question about
        // sharpening, and without a Yes only its own record is added.
        ASSERT_EQ(item->EncodeFilterObjects.size(), before + 1);
        const FilterObject &added = *item->EncodeFilterObjects.last();
        EXPECT_EQ(added.filterType, Name(type));
        EXPECT_EQ(added.filterKind, QLatin1String(FilterTypeEntry(type).filterKind));
        EXPECT_EQ(outcome.index, before);
        EXPECT_TRUE(outcome.rebuildList);
        EXPECT_TRUE(outcome.openEditor); // the preference's default
    }
    // Two entries store a name of their own, which is also what a second
    // choice is refused by.
    auto item = NewItem();
    AddFilterToItem(*item, T::Vaguedenoiser, FullBuild());
    AddFilterToItem(*item, T::AdaptiveTemporalAveragingDenoiser, FullBuild());
    EXPECT_EQ(item->EncodeFilterObjects.at(0)->filterType, QStringLiteral("Vaguedenoiser"));
    EXPECT_EQ(item->EncodeFilterObjects.at(1)->filterType, QStringLiteral("Ad.Temp.Averaging Denoiser"));
    // value(0) gives a default entry when nothing was told, so a missing message fails the
    // comparison, whereas first() on an empty list would not be allowed.
    EXPECT_EQ(AddFilterToItem(*item, T::Vaguedenoiser, FullBuild()).told.value(0).message,
              QStringLiteral("Vaguedenoiser is already added."));

    // With the preference off no editor is asked for.
    Prefs().PrefOpenOptionWindow = false;
    // The preference is consulted when the filter is added, so switching it off takes effect on
    // the next call.
    EXPECT_FALSE(AddFilterToItem(*NewItem(), T::Yadif, FullBuild()).openEditor);
}

TEST_F(AddFilterAction, ASecondFilterOfAnyTypeButTheOverlayIsRefused)
{
    for (const FilterType type : MenuEntries()) {
        SCOPED_TRACE(FilterTypeEntry(type).filterType);
        auto item = NewItem();
        ASSERT_EQ(AddFilterToItem(*item, type, FullBuild()).status, AddFilterStatus::Added);
        // This copies the list of pointers. The comparison at the end of the loop therefore checks
        // that the same records stand in the same order; it doesn't compare their fields.
        const auto records = item->EncodeFilterObjects;
        const AddFilterOutcome second = AddFilterToItem(*item, type, FullBuild());
        // The overlay may stand in an item more than once, so its second record is expected beside
        // the first and the checks for a refusal are skipped.
        if (type == T::Overlay) {
            EXPECT_EQ(second.status, AddFilterStatus::Added);
            EXPECT_EQ(item->EncodeFilterObjects.size(), 2);
            continue;
        }
        EXPECT_EQ(second.status, AddFilterStatus::Refused);
        EXPECT_EQ(second.told.value(0).message, Name(type) + QStringLiteral(" is already added."));
        EXPECT_FALSE(second.rebuildList);
        EXPECT_EQ(item->EncodeFilterObjects, records);
    }
    // A record of another type whose name holds the type's name is another filter.
    auto item = NewItem();
    AddFilterToItem(*item, T::MPDecimate, FullBuild());
    EXPECT_EQ(AddFilterToItem(*item, T::Decimate, FullBuild()).status, AddFilterStatus::Added);
}

// Video filters are refused on an item whose video cannot be filtered; the
// time cutter (which cuts by times) and the audio filters are not.
TEST_F(AddFilterAction, TheVideoGuardRefusesEveryVideoFilterButTheTimeCutter)
{
    // Each row pairs a state of the video with the message it must give. Every menu entry is tried
    // against both rows.
    const struct {
        Video video;
        const char *message;
    } items[] = {{Video::None, "There is no Video stream."}, {Video::PassThru, "Video Passthru is enabled."}};
    for (const auto &c : items) {
        for (const FilterType type : MenuEntries()) {
            SCOPED_TRACE(FilterTypeEntry(type).filterType);
            auto item = NewItem(c.video);
            const AddFilterOutcome outcome = AddFilterToItem(*item, type, FullBuild());
            // The kind in the catalogue decides whether the guard applies, so an audio filter is
            // accepted even on an item without any video stream.
            const bool audio = QLatin1String(FilterTypeEntry(type).filterKind) == QLatin1String("Audio");
            if (audio || type == T::TimeCutter) {
                EXPECT_EQ(outcome.status, AddFilterStatus::Added);
                continue;
            }
            EXPECT_EQ(outcome.status, AddFilterStatus::Refused);
            EXPECT_EQ(outcome.told.value(0).message, QLatin1String(c.message));
            // The item started without filters, so an empty list shows that nothing was appended
            // before the refusal.
            EXPECT_TRUE(item->EncodeFilterObjects.isEmpty());
        }
    }
}

// Which refusal an entry gives when several apply, and that none of them
// changes anything: not the filters, not the video stream, not the
// advanced record, and no question is asked.
TEST_F(AddFilterAction, RefusalsComeInTheEntrysOrderAndChangeNothing)
{
    // Both texts are compared in full with what the entry tells, so a change of wording there has
    // to be made here as well.
    const QString noDrawText = QStringLiteral("The selected FFmpeg version does not support the DrawText video filter.");
    const QString noVidStab = QStringLiteral("The installed FFmpeg build is not compiled with libvidstab");
    // Together the rows fix the order of the checks: drawtext, the video guard, libvidstab, the
    // duplicate, then the build's list. All rows but the mcdeint one break two checks at once and
    // expect the message of the earlier one. A new check needs rows that place it among its
    // neighbours.
    const struct {
        const char *name;
        FilterType type;
        Video video;
        bool alreadyThere;
        AddFilterBuild build;
        QString message;
        // Only the drawtext refusals ask for the list to be rebuilt, although they add nothing
        // either.
        bool rebuildList;
    } cases[] = {
        {"drawtext missing comes before the guard", T::DrawText, Video::None, false, {true, false, {}}, noDrawText, true},
        {"drawtext missing comes before the duplicate", T::RenderTimecode, Video::H264, true, {true, false, {}},
         noDrawText, true},
        {"the guard comes before libvidstab", T::VideoStabilization, Video::PassThru, false, {false, true, {}},
         QStringLiteral("Video Passthru is enabled."), false},
        {"libvidstab missing comes before the duplicate", T::VideoStabilization, Video::H264, true,
         {false, true, {}}, noVidStab, false},
        {"the guard comes before the duplicate", T::ColorBalance, Video::PassThru, true, FullBuild(),
         QStringLiteral("Video Passthru is enabled."), false},
        {"a filter the build does not list", T::MotionCompensationDeinterlacing, Video::H264, false,
         {true, true, {QStringLiteral("yadif"), QStringLiteral("scale")}},
         QStringLiteral("The selected FFmpeg version does not offer the mcdeint filter."), false},
        {"the duplicate comes before the listing", T::Yadif, Video::H264, true, {true, true, {QStringLiteral("scale")}},
         QStringLiteral("Yadif is already added."), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto item = NewItem(c.video);
        // A trimmed item that copies timestamps and a stream without a pixel format are the states
        // in which some entries change more than the filter list. Starting from them makes a
        // change visible that was made too early, such as ColorBalance filling in the format
        // before the guard refuses it.
        item->EncodeTrimming = true;
        item->EncodeAdvancedObject.first()->EncodeOption_CopyTimestamp = true;
        if (!item->EncodeVideoStreamsObjects.isEmpty())
            item->EncodeVideoStreamsObjects.first()->PixelFormat.clear();
        // The earlier record is put in directly. Going through AddFilterToItem would fail here,
        // because the build or the video of the row refuses that first record as well.
        if (c.alreadyThere)
            item->EncodeFilterObjects << CreateFilter(Name(c.type));
        const auto records = item->EncodeFilterObjects;
        // The count is taken before the call and compared after it, so a question asked on the way
        // to a refusal is noticed.
        const int questions = dialogs.Count();

        const AddFilterOutcome outcome = AddFilterToItem(*item, c.type, c.build);
        EXPECT_EQ(outcome.status, AddFilterStatus::Refused);
        ASSERT_EQ(outcome.told.size(), 1);
        EXPECT_EQ(outcome.told.first().message, c.message);
        EXPECT_EQ(outcome.rebuildList, c.rebuildList);
        // A refusal has no record to point at, which is what -1 stands for; an editor must not be
        // opened with it.
        EXPECT_EQ(outcome.index, -1);
        EXPECT_EQ(item->EncodeFilterObjects, records);
        if (!item->EncodeVideoStreamsObjects.isEmpty()) {
            EXPECT_TRUE(item->EncodeVideoStreamsObjects.first()->PixelFormat.isEmpty());
        }
        EXPECT_TRUE(item->EncodeAdvancedObject.first()->EncodeOption_CopyTimestamp);
        EXPECT_EQ(dialogs.Count(), questions);
    }
    // The drawtext refusal names what the entry was for.
    const AddFilterOutcome timecode = AddFilterToItem(*NewItem(), T::RenderTimecode, {true, false, {}});
    EXPECT_TRUE(timecode.told.value(0).explanation.startsWith(QStringLiteral("If you want to Render Timecode,")));
    // Without a current item nothing happens at all.
    EXPECT_EQ(AddFilterToCurrentItem(T::Yadif, FullBuild()).status, AddFilterStatus::Ignored);
}

TEST_F(AddFilterAction, TheStabilisationFilterOffersASharpeningFilterOnce)
{
    // The added column counts the stabilisation record itself: 2 means it and the sharpening
    // filter, 1 means it alone. Closing the question counts as declining, and the stabilisation
    // filter stays in either case.
    const struct {
        const char *name;
        bool sharpenThere;
        DialogAnswer answer;
        int added; // records appended
        bool asked;
    } cases[] = {
        {"accepted", false, DialogAnswer::Yes, 2, true},
        {"declined", false, DialogAnswer::No, 1, true},
        {"closed", false, DialogAnswer::Cancel, 1, true},
        {"a sharpening filter is there already", true, DialogAnswer::Yes, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Dialogs of the case before would otherwise be counted in this one, where exactly one or
        // no question is expected.
        dialogs.Clear();
        auto item = NewItem();
        if (c.sharpenThere)
            item->EncodeFilterObjects << CreateFilter(QStringLiteral("(Un)Sharpen"));
        const int before = int(item->EncodeFilterObjects.size());
        // An answer is queued only where a question is due, so that none is left over when a
        // sharpening filter is there already.
        if (c.asked)
            dialogs.AnswerNext(c.answer);
        const AddFilterOutcome outcome = AddFilterToItem(*item, T::VideoStabilization, FullBuild());
        ASSERT_EQ(outcome.status, AddFilterStatus::Added);
        EXPECT_EQ(dialogs.Count(DialogKind::Confirm), c.asked ? 1 : 0);
        // Accepted: before is 0, the size becomes 2, stabilisation is at 0 and the outcome's index
        // is 1, the sharpening filter. With sharpening there already: before is 1, the size
        // becomes 2, and stabilisation is at 1, which is the index too.
        ASSERT_EQ(item->EncodeFilterObjects.size(), before + c.added);
        EXPECT_EQ(item->EncodeFilterObjects.at(before)->filterType, QStringLiteral("Video Stabilization"));
        // The editor opens for the last record added.
        EXPECT_EQ(outcome.index, int(item->EncodeFilterObjects.size()) - 1);
    }
    dialogs.Clear();
    dialogs.AnswerNext(DialogAnswer::Yes);
    auto item = NewItem();
    AddFilterToItem(*item, T::VideoStabilization, FullBuild());
    // The recorder keeps the texts in the order question, explanation, accepting button, declining
    // button. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(dialogs.Last().texts, (QStringList{SharpenOfferText(), SharpenOfferExplanation(), "Add (Un)sharp filter",
                                                 "Do not add"}));
    const FilterObject &sharpen = *item->EncodeFilterObjects.last();
    EXPECT_EQ(sharpen.filterKind, QStringLiteral("Video"));
    EXPECT_EQ(sharpen.filterType, QStringLiteral("(Un)Sharpen"));
    // The offered filter comes with values of its own: a 5 by 5 luma matrix with amount 80 and a 3
    // by 3 chroma matrix with amount 40.
    EXPECT_EQ((std::vector<int>{sharpen.Unsharpenlumamsizex, sharpen.Unsharpenlumamsizey, sharpen.UnsharpenLumaAmount,
                                sharpen.UnsharpenChromamsizex, sharpen.UnsharpenChromamsizey,
                                sharpen.UnsharpenChromaAmount}),
              (std::vector<int>{5, 5, 80, 3, 3, 40}));
}

TEST_F(AddFilterAction, FrameRateFiltersTakeTheRateOfTheItem)
{
    // The rate of the video stream wins if it starts with a number above zero, and only that
    // number is kept: "25fps PAL" gives 25 although the source says 29.97. An empty text, 0, a
    // negative number or words fall through to the source's rate, so "-5" with "50 fps" gives 50.
    const struct {
        const char *streamRate;
        const char *sourceRate;
        const char *expected;
    } cases[] = {
        {"25fps PAL", "29.97 fps", "25"},
        {"", "29.97 fps", "29.97"},
        {"0", "23.976 fps", "23.976"},
        {"-5", "50 fps", "50"},
        {"Same as source", "30 fps", "30"},
        {"59.94", "", "59.94"},
        // Neither says a rate: the field stays empty and the job asks for one.
        {"", "", ""},
        {"Original", "N/A", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.streamRate) + " / " + c.sourceRate);
        auto item = NewItem();
        item->EncodeVideoStreamsObjects.first()->fps = QLatin1String(c.streamRate);
        item->VideoFPS = QLatin1String(c.sourceRate);
        // The two entries are different types, so the second isn't refused as a duplicate. Each
        // stores the rate in a field of its own, which is why two fields are checked.
        AddFilterToItem(*item, T::FrameRateInterpolating, FullBuild());
        AddFilterToItem(*item, T::FrameRateMotionInterpolation, FullBuild());
        ASSERT_EQ(item->EncodeFilterObjects.size(), 2);
        EXPECT_EQ(item->EncodeFilterObjects.at(0)->FramerateFPS, QLatin1String(c.expected));
        EXPECT_EQ(item->EncodeFilterObjects.at(1)->minterpolateFPS, QLatin1String(c.expected));
    }
}

// The colour entries and the edge detection give a first video stream
// without a pixel format the plain one and say so; a format the user chose
// stays. Cropping a trimmed item switches copying timestamps off and says so.
TEST_F(AddFilterAction, ChangesBesideTheRecordAreToldAndKeepTheUsersChoices)
{
    for (const FilterType type : {T::ColorBalance, T::ColorCurves, T::ColorHistogramEQ, T::EdgeDetect}) {
        SCOPED_TRACE(FilterTypeEntry(type).filterType);
        // Both an empty text and "Default" count as no format. Anything else is the user's choice,
        // so the 10-bit 4:2:2 format stays and no note is given.
        const struct {
            const char *before;
            const char *after;
            bool told;
        } formats[] = {{"", "YUV420P", true}, {"Default", "YUV420P", true}, {"YUV422P10LE", "YUV422P10LE", false}};
        for (const auto &f : formats) {
            auto item = NewItem();
            // The second stream has no pixel format either, and it must stay that way: only the
            // first one is filled in.
            item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
            item->EncodeVideoStreamsObjects.first()->PixelFormat = QLatin1String(f.before);
            const AddFilterOutcome outcome = AddFilterToItem(*item, type, FullBuild());
            ASSERT_EQ(outcome.status, AddFilterStatus::Added);
            EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->PixelFormat, QLatin1String(f.after)) << f.before;
            EXPECT_TRUE(item->EncodeVideoStreamsObjects.at(1)->PixelFormat.isEmpty());
            EXPECT_EQ(outcome.told.size(), f.told ? 1 : 0) << f.before;
            if (f.told) {
                // Notes and refusals share the told list, and this flag is what tells them apart.
                // A note goes with a filter that was added.
                EXPECT_FALSE(outcome.told.first().refused);
            }
        }
    }
    // The filters that need a file of the user's say so when they are added.
    for (const FilterType type : {T::DeinterlaceNeuralNetwork, T::FramePack3D}) {
        const AddFilterOutcome outcome = AddFilterToItem(*NewItem(), type, FullBuild());
        ASSERT_EQ(outcome.told.size(), 1);
        EXPECT_TRUE(outcome.told.first().message.startsWith(QStringLiteral("Choose the ")));
    }
    // Another colour filter leaves the stream alone.
    auto plain = NewItem();
    AddFilterToItem(*plain, T::ColorEQAdjustment, FullBuild());
    EXPECT_TRUE(plain->EncodeVideoStreamsObjects.first()->PixelFormat.isEmpty());

    // The windows that show an item's records hear of the change.
    {
        auto item = NewItem();
        // The signal carries a row, so the item has to be in the global list to be found; as its
        // only member it is row 0.
        BatchItems = {item};
        int changed = 0;
        // The receiver bounds the life of the connection. It is destroyed before the counter that
        // the lambda refers to, so no later signal can reach a dead variable.
        QObject receiver;
        QObject::connect(&Notifier(), &BatchNotifier::RecordsChanged, &receiver, [&changed](int row) {
            EXPECT_EQ(row, 0);
            ++changed;
        });
        AddFilterToItem(*item, T::EdgeDetect, FullBuild());
        // The signal belongs to the pixel format being filled in. The second call adds its record
        // too but leaves the stream alone, so the count stays at 1.
        EXPECT_EQ(changed, 1);
        AddFilterToItem(*item, T::ColorCurves, FullBuild()); // the stream has its format now
        EXPECT_EQ(changed, 1);
        // The list is global, and an item left in it would still be there for the code that
        // follows.
        BatchItems.clear();
    }

    // Only a trimmed item that copies timestamps is changed and told about. If copying is off
    // already there is nothing to switch, so there is no note; an untrimmed item keeps copying.
    const struct {
        bool trimmed;
        bool copyBefore;
        bool copyAfter;
        bool told;
    } crops[] = {{true, true, false, true}, {true, false, false, false}, {false, true, true, false}};
    for (const auto &c : crops) {
        auto item = NewItem();
        item->EncodeTrimming = c.trimmed;
        item->EncodeAdvancedObject.first()->EncodeOption_CopyTimestamp = c.copyBefore;
        const AddFilterOutcome outcome = AddFilterToItem(*item, T::Cropping, FullBuild());
        ASSERT_EQ(outcome.status, AddFilterStatus::Added);
        EXPECT_EQ(item->EncodeAdvancedObject.first()->EncodeOption_CopyTimestamp, c.copyAfter);
        EXPECT_EQ(outcome.told.size(), c.told ? 1 : 0);
    }
}

} // namespace
