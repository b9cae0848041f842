// The step engine on a recording target: every operation in table order,
// fragments in place, refills that never reach a change handler, the
// encoder filter with its row numbering, and the codec look-up.
#include "ContainerTestSupport.h"

#include "options/containers/ContainerSteps.h"
#include "options/containers/IndexOfAudioCodecInList.h"
#include "options/containers/RecordingContainerTarget.h"
#include "support/MediaFixtures.h"

namespace {

using C = ContainerControl;
using namespace steps;

// Row positions matter to the tests below: row 1 is MP3 and row 2 is AAC, until the encoder filter
// takes rows out.
constexpr const char *Codecs[] = {"PassThru", "MP3", "AAC", "DXV"};
constexpr const char *Rates[] = {"Original", "44100Hz", "48000Hz"};
// The fragment touches the bitrate control that the outer table has just filled, so the log shows
// whether it ran at its place or after the rest.
constexpr ContainerStep TailSteps[] = {Disable(C::Convert_AudioBitrate), Value(C::Convert_AdvancedLoop, 1)};
constexpr ContainerFragment Tail{"tail", TailSteps};

// The two text selections differ on purpose. "48000HZ" finds row 2 of the rates despite the letter
// case, while "8000Hz" finds no row and must leave row 2 selected.
constexpr ContainerStep EveryOperation[] = {
    Replace(C::Convert_AudioCodec, Codecs),
    Select(C::Convert_AudioCodec, 2),
    Replace(C::Convert_AudioSampleRate, Rates),
    SelectByText(C::Convert_AudioSampleRate, "48000HZ"),
    SelectByText(C::Convert_AudioSampleRate, "8000Hz"),
    Text(C::Convert_AudioBitrate, "192kbit/s"),
    Use(Tail),
    Enable(C::Convert_AudioChannels),
    Remove(C::Convert_AudioChannels),
    Value(C::VideoQuality, -1),
};

} // namespace

class StepEngine : public ContainerTest
{
};

TEST_F(StepEngine, RunsEveryOperationInOrderWithFragmentsInPlace)
{
    RecordingContainerTarget recorder;
    RunContainerBlock(recorder, EveryOperation);
    const QStringList expected{
        "ReplaceRows Convert_AudioCodec PassThru|MP3|AAC|DXV",
        "SelectRow Convert_AudioCodec 2",
        "ReplaceRows Convert_AudioSampleRate Original|44100Hz|48000Hz",
        "SelectRow Convert_AudioSampleRate 2", // text equality ignores letter case
        // a text no row holds selects nothing
        "SetText Convert_AudioBitrate 192kbit/s",
        "Disable Convert_AudioBitrate",
        "SetValue Convert_AdvancedLoop 1",
        "Enable Convert_AudioChannels",
        "RemoveRows Convert_AudioChannels",
        "SetValue VideoQuality -1",
    };
    // Ten steps give ten entries, though not one each: the unmatched "8000Hz" logs nothing and the
    // fragment step logs its two own steps.
    EXPECT_EQ(recorder.Log(), expected);
    EXPECT_EQ(recorder.SelectedText(C::Convert_AudioCodec), "AAC");
    EXPECT_EQ(recorder.SelectedText(C::Convert_AudioSampleRate), "48000Hz");
    // The fragment disabled this control after the text was set, and disabling must not clear the
    // text.
    EXPECT_EQ(recorder.SelectedText(C::Convert_AudioBitrate), "192kbit/s");
    EXPECT_FALSE(recorder.Enabled(C::Convert_AudioBitrate));
    EXPECT_EQ(recorder.Value(C::Convert_AdvancedLoop), 1);
    EXPECT_TRUE(recorder.Rows(C::Convert_AudioChannels).isEmpty());
    // The log holds the value asked for, -1, and the control holds what came of it, 0.
    EXPECT_EQ(recorder.Value(C::VideoQuality), 0) << "the slider keeps its range";
    // Handlers: one per change made as a user's; none for refills, removals
    // and enabled states.
    EXPECT_EQ(recorder.HandlerRuns(C::Convert_AudioCodec), 1);
    // Three steps aim at this control, but neither the refill nor the unmatched text counts as a
    // change.
    EXPECT_EQ(recorder.HandlerRuns(C::Convert_AudioSampleRate), 1);
    EXPECT_EQ(recorder.HandlerRuns(C::Convert_AudioBitrate), 1);
    EXPECT_EQ(recorder.HandlerRuns(C::Convert_AudioChannels), 0);
    EXPECT_EQ(recorder.HandlerRuns(C::Convert_AdvancedLoop), 1);
}

TEST_F(StepEngine, ARefillStoresNothingAndTheExplicitSelectionKeepsTheStreamsCodec)
{
    batchObject &item = NewItem(1, true);
    // AAC differs from the first row, so a refill that let row 0 become current and be stored
    // would show in the record.
    item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");
    LoadingControls = false; // the change handlers store
    constexpr ContainerStep Refill[] = {Replace(C::Convert_AudioCodec, Codecs)};
    RunContainerBlock(target, Refill);
    EXPECT_EQ(target.HandlerRuns(C::Convert_AudioCodec), 0);
    // A refill leaves no row selected, so a block that needs one has to follow with a selection
    // step.
    EXPECT_EQ(target.SelectedRow(C::Convert_AudioCodec), -1);
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "AAC") << "neither \"\" nor PassThru stored";

    // The row given here is a fallback. Row 1 is MP3, yet the stream's AAC is among the rows and
    // wins. The rows are those left by the first block.
    constexpr ContainerStep Pick[] = {AudioCodecRow(1)};
    RunContainerBlock(target, Pick);
    EXPECT_EQ(target.HandlerRuns(C::Convert_AudioCodec), 1);
    EXPECT_EQ(Selected(C::Convert_AudioCodec), "AAC");
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "AAC");
}

TEST_F(StepEngine, KeptSelectionsTakeTheRecordsValueElseTheTablesRow)
{
    batchObject &item = NewItem(1, false);
    LoadingControls = false;
    constexpr ContainerStep Block[] = {Replace(C::Convert_AudioSampleRate, Rates), Kept(C::Convert_AudioSampleRate, 1)};
    // This rate is row 2 of the list, so the table's row 1 must not be used.
    item.EncodeAudioStreamsObjects[0]->sampelrate = QStringLiteral("48000Hz");
    RunContainerBlock(target, Block);
    EXPECT_EQ(Selected(C::Convert_AudioSampleRate), "48000Hz");
    // No row holds 22050Hz, so the step falls back to row 1, 44100Hz. That selection counts as a
    // change and overwrites the record.
    item.EncodeAudioStreamsObjects[0]->sampelrate = QStringLiteral("22050Hz");
    RunContainerBlock(target, Block);
    EXPECT_EQ(Selected(C::Convert_AudioSampleRate), "44100Hz");
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->sampelrate, "44100Hz") << "the handler stored the new row";
}

TEST_F(StepEngine, CodecRowsNeedTheirEncoderAndRowNumbersFollowTheRowsText)
{
    NewItem(1, false);
    // DTS is not among the rows, which makes the codec step use its preferred row instead of the
    // stream's codec.
    BatchItems[0]->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("DTS");
    // PassThru has no encoder in this set and must stay all the same.
    SetFFmpegEncoderNamesForTesting(QSet<QString>{"aac", "pcm_s16le"});
    constexpr ContainerStep Block[] = {Replace(C::Convert_AudioCodec, Codecs, RowFilter::Encoders),
                                       AudioCodecRow(2)};
    RunContainerBlock(target, Block);
    // No libmp3lame, no dxv: those rows go; the preferred row 2 ("AAC") is row 1 now.
    EXPECT_EQ(Rows(C::Convert_AudioCodec), QStringList({"PassThru", "AAC"}));
    // The preferred number counts rows of the unfiltered table. Row 2 is AAC there; taken as a
    // position in the two rows left, it would lie past the end.
    EXPECT_EQ(Selected(C::Convert_AudioCodec), "AAC");

    // An unknown encoder list hides nothing.
    SetFFmpegEncoderNamesForTesting(std::nullopt);
    // The same block runs again, so the rows hidden before must come back from the table and not
    // from what the control held.
    RunContainerBlock(target, Block);
    EXPECT_EQ(Rows(C::Convert_AudioCodec).size(), 4);
}

TEST_F(StepEngine, EncoderListIsReadFromFFmpegsAnswer)
{
    // The legend lines above the dashes have the same flag column as the encoder lines. A parser
    // that took them as entries would return "=" as a name. After the dashes the second column is
    // the name and the rest is description.
    const QString answer = QStringLiteral("Encoders:\n"
                                          " V..... = Video\n"
                                          " A..... = Audio\n"
                                          " ------\n"
                                          " VFS..D dnxhd                VC3/DNxHD\n"
                                          " A....D libmp3lame           libmp3lame MP3 (codec mp3)\n"
                                          " A..X.. opus                 Opus\n");
    EXPECT_EQ(ParseEncoderList(answer), QSet<QString>({"dnxhd", "libmp3lame", "opus"}));

    // The parsing check above needs no program. From here on the installed ffmpeg is asked, so a
    // machine without it skips just this part.
    ResetFFmpegEncoderNames();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    if (FFmpegExecutable.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const auto &names = FFmpegEncoderNames();
    ASSERT_TRUE(names.has_value());
    EXPECT_TRUE(names->contains("pcm_s16le"));
    // The flag column of the legend, in lower case, must not have been taken for a name.
    EXPECT_FALSE(names->contains("v....."));
}

TEST_F(StepEngine, CodecLookUpFindsTheNamedStreamsCodecAndClampsToTheList)
{
    // The cases below address items by position: item 0 has two audio streams and item 1 has none.
    batchObject &item = NewItem(2, false);
    item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");
    item.EncodeAudioStreamsObjects[1]->codec = QStringLiteral("AC3");
    NewItem(0, false);
    const QStringList list{"PassThru", "AAC", "AC3", "AAC"};
    struct Case {
        QStringList names;
        // Where a match is expected, the default differs from the expected row, so returning the
        // default by mistake cannot pass.
        int item, audio, defaultIndex, expected;
    } cases[] = {
        {list, 0, 1, 3, 2},        // the stream audioIndex names, not the first
        {list, 0, 0, 3, 1},        // a name listed twice: its first position
        {list, 0, 2, 1, 1},        // no such stream: the default
        {list, 1, 0, 2, 2},        // an item without audio: the default
        {{"PassThru", "MP3"}, 0, 0, 7, 1}, // not offered; a default beyond the end: the last row
        {{"PassThru", "MP3"}, 0, 0, -3, 0},
        {{}, 0, 0, 1, -1},        // an empty list selects nothing
        {list, 9, 0, 1, 1},        // no such item
    };
    for (const Case &c : cases)
        EXPECT_EQ(IndexOfAudioCodecInList(c.names, c.item, c.audio, c.defaultIndex), c.expected)
            << c.names.join(u',') << " item " << c.item << " audio " << c.audio;
    // PassThru is looked up like any other codec name: row 0 is returned, not the default 2.
    item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("PassThru");
    EXPECT_EQ(IndexOfAudioCodecInList(list, 0, 0, 2), 0);
}
