// The audio-only containers through the dispatch: the lists each offers, the
// starting rows, the flag and the item left alone while loading, the user's
// values kept on a switch, misfits of every stream reported, and the mended
// keys (EAC3, OGG by the item's streams).
#include "ContainerTestSupport.h"

#include "model/FilterObject.h"
#include "options/containers/FillAudioOnlyOptions.h"

#include <stdexcept>

namespace {

using C = ContainerControl;

// These lists are compared whole with the rows offered, so order counts as much as content.
// "Original" stands first in each of them.
const QStringList ShortRates{"Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz"};
const QStringList LongRates = ShortRates + QStringList{"192000Hz"};
const QStringList ShortBitrates{"Original",  "64kbit/s",  "96kbit/s",  "128kbit/s", "160kbit/s", "192kbit/s",
                                "256kbit/s", "320kbit/s", "384kbit/s", "448kbit/s", "512kbit/s"};
const QStringList LongBitrates = ShortBitrates + QStringList{"640kbit/s", "768kbit/s"};
const QStringList FullLayouts{"Original", "Mono", "Stereo", "Dolby Surround", "Dolby Pro Logic II",
                              "4.0",      "5.0",  "5.1",    "7",              "7.1"};

// What one container must offer and start on, written out here instead of read from the tables
// being checked. A deliberate change to a container's table therefore needs the same change here.
struct Expected {
    const char *key;
    QStringList extensions;
    QStringList codecs;
    const char *codec;
    QStringList rates;
    const char *rate;
    QStringList bitrates;
    QStringList layouts;
    const char *layout;
    // True where the bitrate box is enabled even for a stream copy; elsewhere it takes an encoding
    // codec to enable it.
    bool bitrateEnabledAlways;
};

// WMA2 has to stay last: the loading test sends one item through all rows in this order and
// expects WMA2's codec at the end. It is also the one row whose starting rate and layout are not
// "Original".
const Expected Containers[] = {
    {"MP3", {".mp3", ".mka"}, {"PassThru", "MP3"}, "MP3", ShortRates, "Original", ShortBitrates, FullLayouts,
     "Original", true},
    {"AAC", {".m4a", ".aac", ".m4r", ".mka"}, {"PassThru", "AAC"}, "AAC", ShortRates, "Original", LongBitrates,
     FullLayouts, "Original", false},
    {"AC3", {".ac3"}, {"PassThru", "AC3"}, "AC3", ShortRates, "Original", LongBitrates, FullLayouts, "Original",
     true},
    {"EAC3", {".eac3"}, {"PassThru", "EAC3"}, "EAC3", ShortRates, "Original", LongBitrates, FullLayouts,
     "Original", true},
    {"WAV", {".wav", ".aiff", ".mka"}, {"PassThru", "PCM_U8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"},
     "PCM_S16LE", LongRates, "Original", LongBitrates, FullLayouts, "Original", false},
    {"OGG", {".ogg", ".oga", ".opus", ".mka"}, {"PassThru", "OGG", "OPUS"}, "OGG", ShortRates, "Original",
     ShortBitrates, FullLayouts, "Original", false},
    {"FLAC", {".flac", ".mka"}, {"PassThru", "FLAC"}, "FLAC", LongRates, "Original", LongBitrates, FullLayouts,
     "Original", false},
    {"ALAC", {".m4a", ".caf"}, {"PassThru", "ALAC"}, "ALAC", ShortRates, "Original", LongBitrates, FullLayouts,
     "Original", false},
    {"CAF", {".caf"}, {"PassThru", "PCM_S16LE", "PCM_S24LE", "ALAC"}, "PCM_S16LE", ShortRates, "Original",
     ShortBitrates, FullLayouts, "Original", false},
    {"WMA2", {".wma", ".mka"}, {"PassThru", "WMA2"}, "WMA2", ShortRates, "44100Hz", LongBitrates,
     {"Original", "Mono", "Stereo"}, "Stereo", true},
};

} // namespace

class AudioOnlyContainers : public ContainerTest
{
};

TEST_F(AudioOnlyContainers, EachContainerOffersItsListsAndStartingRows)
{
    for (const Expected &e : Containers) {
        SCOPED_TRACE(e.key);
        // Each container begins with a fresh batch; otherwise the values stored for the one before
        // could be kept as the user's own and hide the starting rows.
        ResetBatchGlobals();
        batchObject &item = NewItem(1, false);
        // No list above holds DTS, 8000Hz or 6.1, so each of these values must give way and the
        // table's starting row must show.
        item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("DTS");
        item.EncodeAudioStreamsObjects[0]->sampelrate = QStringLiteral("8000Hz");
        item.EncodeAudioStreamsObjects[0]->channels = QStringLiteral("6.1");
        item.EncodeFileExtension = QStringLiteral(".mov");
        // The bitrate box disabled before, so that an explicit enable shows.
        target.SetEnabled(C::Convert_AudioBitrate, false);
        LoadingControls = false;
        for (int pass = 0; pass < 2; ++pass) { // twice gives one copy of each row
            // The first pass meets the misfits, the second an item that already holds the starting
            // values. Both must end in the same lists and rows, which fails if rows are appended
            // without clearing the old ones.
            ApplyContainerOptions(QLatin1String(e.key), false);
            EXPECT_EQ(Rows(C::Convert_FileExtension), e.extensions);
            // The rows are replaced whole and none is selected: the general
            // page's loader shows the item's extension.
            EXPECT_EQ(target.SelectedRow(C::Convert_FileExtension), -1);
            EXPECT_EQ(Rows(C::Convert_AudioCodec), e.codecs);
            EXPECT_EQ(Selected(C::Convert_AudioCodec), e.codec);
            EXPECT_EQ(Rows(C::Convert_AudioSampleRate), e.rates);
            EXPECT_EQ(Selected(C::Convert_AudioSampleRate), e.rate);
            EXPECT_EQ(Rows(C::Convert_AudioBitrate), e.bitrates);
            EXPECT_EQ(Selected(C::Convert_AudioBitrate), "Original");
            EXPECT_EQ(Rows(C::Convert_AudioChannels), e.layouts);
            EXPECT_EQ(Selected(C::Convert_AudioChannels), e.layout);
            EXPECT_EQ(target.SelectedRow(C::Convert_AudioSync), 1);
            // A codec row enables the bitrate box through its handler in any case.
            EXPECT_TRUE(target.Enabled(C::Convert_AudioBitrate));
        }
        // With the flag clear the handlers stored the choices into the item,
        // and no table chose an extension for it.
        EXPECT_EQ(item.EncodeFileExtension, ".mov");
        // The item is checked apart from the target: a selected row reaches the stream through the
        // control's handler, so a right display alone does not prove that the value was stored.
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, e.codec);
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->sampelrate, e.rate);
        EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->channels, e.layout);
        EXPECT_EQ(item.EncodeAudioSyncType, 1);
    }
}

TEST_F(AudioOnlyContainers, BitrateBoxEnabledOnlyWhereTheTableSaysOrTheCodecDoes)
{
    for (const Expected &e : Containers) {
        SCOPED_TRACE(e.key);
        ResetBatchGlobals();
        batchObject &item = NewItem(1, false);
        // Every codec list offers PassThru, so the stream keeps it and no encoding codec is
        // chosen. What enables the bitrate box here is the container's table alone.
        item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("PassThru");
        ApplyContainerOptions(QLatin1String(e.key), false);
        EXPECT_EQ(Selected(C::Convert_AudioCodec), "PassThru") << "the stream keeps its stream copy";
        EXPECT_EQ(target.Enabled(C::Convert_AudioBitrate), e.bitrateEnabledAlways);
    }
}

// While loading, the tables store none of their choices; only a value the
// new lists do not hold gives way to the table's row.
TEST_F(AudioOnlyContainers, WhileLoadingOnlyWhatTheListsDoNotHoldIsReplaced)
{
    batchObject &item = NewItem(1, false);
    item.EncodeFileExtension = QStringLiteral(".mov");
    // A sync type other than 1, the row the tables select, so that a choice stored while loading
    // would show.
    item.EncodeAudioSyncType = 3;
    item.EncodeAdvancedObject[0]->EncodeOption_Loop = true;
    LoadingControls = true;
    // The same item passes through all containers without a reset, so misfits are replaced along
    // the way. CAF's list also holds ALAC, for example, so that codec may stay there, but WMA2's
    // list does not hold it.
    for (const Expected &e : Containers)
        ApplyContainerOptions(QLatin1String(e.key), false);
    EXPECT_TRUE(LoadingControls) << "the caller's flag comes back";
    EXPECT_EQ(item.EncodeFileExtension, ".mov");
    EXPECT_EQ(item.EncodeAudioSyncType, 3);
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "WMA2") << "the last container holds no AAC";
    // "Original" is also a row of WMA2's rates, so it stays and WMA2's own starting row, 44100Hz,
    // is not imposed.
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->sampelrate, "Original");
    EXPECT_TRUE(item.EncodeAdvancedObject[0]->EncodeOption_Loop);
}

TEST_F(AudioOnlyContainers, WavLeavesTheLoopFilterAlone)
{
    batchObject &item = NewItem(1, false);
    item.EncodeAdvancedObject[0]->EncodeOption_Loop = true;
    LoadingControls = false;
    ApplyContainerOptions(QStringLiteral("WAV"), false);
    EXPECT_TRUE(item.EncodeAdvancedObject[0]->EncodeOption_Loop);
    // The item's value alone would not show a handler that ran and stored the same value again, so
    // the runs are counted too.
    EXPECT_EQ(target.HandlerRuns(C::Convert_AdvancedLoop), 0);
}

TEST_F(AudioOnlyContainers, AiffOffersOnlyThePcmItCanHold)
{
    batchObject &item = NewItem(1, false);
    // The extension must be in the item before the container is applied, because it decides which
    // codec rows WAV offers.
    item.EncodeFileExtension = QStringLiteral(".aiff");
    item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("PCM_S24LE");
    LoadingControls = false;
    ApplyContainerOptions(QStringLiteral("WAV"), false);
    // No row of the extension list is selected: the item's ".aiff" decides.
    EXPECT_EQ(target.SelectedRow(C::Convert_FileExtension), -1);
    EXPECT_EQ(item.EncodeFileExtension, ".aiff");
    EXPECT_EQ(Rows(C::Convert_AudioCodec), QStringList({"PassThru", "PCM_U8", "PCM_S16LE"}));
    // PCM_S24LE is in WAV's full list but not among the rows for ".aiff", so the stream falls back
    // to WAV's starting codec.
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "PCM_S16LE");

    // Back to ".wav": every PCM row again, the stream's codec kept.
    target.SelectRow(C::Convert_FileExtension, 0);
    // The row selected above is ".wav". The codec rows are refitted by this separate call, which
    // returns true here. The list grows back to six, but the 24-bit codec given up earlier does
    // not return.
    ASSERT_TRUE(RefitAudioCodecsToExtension(QStringLiteral("WAV"), target));
    EXPECT_EQ(Rows(C::Convert_AudioCodec).size(), 6);
    EXPECT_EQ(Selected(C::Convert_AudioCodec), "PCM_S16LE");
}

TEST_F(AudioOnlyContainers, WithoutAnAudioStreamNothingIsTouched)
{
    NewItem(0, false);
    for (const Expected &e : Containers) {
        // The log and the counters add up over calls, so both are cleared for each container.
        target.ClearLog();
        listRebuilds = loaderRounds = 0;
        ApplyContainerOptions(QLatin1String(e.key), false);
        EXPECT_TRUE(target.Log().isEmpty()) << e.key;
        // The windows are still told once, although no control was touched. With an audio stream
        // the same call reloads them twice.
        EXPECT_EQ(listRebuilds, 1);
        EXPECT_EQ(loaderRounds, 1);
    }
}

TEST_F(AudioOnlyContainers, AnAudioKeyReloadsTwiceAndGivesTheCallersFlagBack)
{
    NewItem(1, false);
    // Both values are tried, since code that merely cleared the flag at the end would pass with
    // false alone.
    for (const bool flag : {false, true}) {
        LoadingControls = flag;
        listRebuilds = loaderRounds = 0;
        ApplyContainerOptions(QStringLiteral("MP3"), false);
        EXPECT_EQ(listRebuilds, 2);
        EXPECT_EQ(loaderRounds, 2);
        EXPECT_EQ(LoadingControls, flag);
    }
    // A window that fails to load: the flag still comes back.
    QObject::connect(&Notifier(), &BatchNotifier::ContainerApplied, &receiver,
                     [](int) { throw std::runtime_error("loader failed"); });
    LoadingControls = false;
    // The exception has to reach the caller, so the flag must be restored while the stack unwinds
    // and not just on the normal way out.
    EXPECT_THROW(ApplyContainerOptions(QStringLiteral("FLAC"), false), std::runtime_error);
    EXPECT_FALSE(LoadingControls);
}

TEST_F(AudioOnlyContainers, Eac3HasItsTableAndOggFollowsTheItemsStreams)
{
    NewItem(1, false);
    // The key is given in lower case and still finds its table.
    ApplyAudioOnlyContainer(QStringLiteral("eac3"));
    EXPECT_EQ(Rows(C::Convert_FileExtension), QStringList({".eac3"}));

    // OGG without video: the audio-only table.
    QStringList videoCalls;
    // The row's fill function is replaced by a recorder, so a call shows which way the dispatch
    // went. The index is OGG's place in the container list, confirmed by the next check; a row
    // added before it means changing both.
    VideoContainerRows()[13].FillVideoOptions = [&](const QString &codec, bool) { videoCalls << codec; };
    ASSERT_EQ(VideoContainerRows()[13].key, "OGG");
    ApplyContainerOptions(QStringLiteral("OGG"), true);
    EXPECT_EQ(Rows(C::Convert_AudioCodec), QStringList({"PassThru", "OGG", "OPUS"}));
    EXPECT_TRUE(videoCalls.isEmpty());

    // With a video stream: the video container's tables.
    ResetBatchGlobals();
    NewItem(1, true);
    ApplyContainerOptions(QStringLiteral("OGG"), true);
    // One call with THEORA shows that the same key now leads to the video container, since the
    // item has a video stream.
    EXPECT_EQ(videoCalls, QStringList({"THEORA"}));
}

TEST_F(AudioOnlyContainers, ASwitchKeepsHeldValuesAndReplacesAndTellsEveryOtherInEveryStream)
{
    // The three streams cover the cases: the first holds nothing but values MP3 offers, the second
    // a codec it lacks, the third a fitting codec with a rate it lacks, 192000Hz being in the long
    // list alone.
    batchObject &item = NewItem(3, false);
    AudioObject &first = *item.EncodeAudioStreamsObjects[0];
    first.codec = QStringLiteral("MP3");
    first.sampelrate = QStringLiteral("48000Hz");
    first.channels = QStringLiteral("Stereo");
    first.bitrate = QStringLiteral("192kbit/s");
    item.EncodeAudioStreamsObjects[1]->codec = QStringLiteral("DTS");
    item.EncodeAudioStreamsObjects[2]->codec = QStringLiteral("MP3");
    item.EncodeAudioStreamsObjects[2]->sampelrate = QStringLiteral("192000Hz");
    LoadingControls = false;
    const ContainerApplyResult result = ApplyContainerOptions(QStringLiteral("MP3"), false);
    EXPECT_EQ(first.codec, "MP3");
    EXPECT_EQ(first.sampelrate, "48000Hz");
    EXPECT_EQ(first.channels, "Stereo");
    EXPECT_EQ(first.bitrate, "192kbit/s");
    EXPECT_EQ(item.EncodeAudioStreamsObjects[1]->codec, "MP3");
    // The first row is "Original", MP3's starting rate. The third stream is mended as well, though
    // the controls show one stream at a time.
    EXPECT_EQ(item.EncodeAudioStreamsObjects[2]->sampelrate, Rows(C::Convert_AudioSampleRate).first());
    // A replaced value is not a misfit left over: the result's list stays empty and the user
    // learns of the change from the status text.
    EXPECT_TRUE(result.misfits.isEmpty()) << result.misfits.join(u'\n');
    const QString told = Notifier().StatusText();
    // The message counts streams from 1, so the stream at index 1 is "audio stream 2".
    EXPECT_TRUE(told.contains(QStringLiteral("The codec \"DTS\" is not offered by MP3; audio stream 2 now has \"MP3\".")))
        << told;
    EXPECT_TRUE(told.contains(QStringLiteral("sample rate \"192000Hz\" is not offered by MP3; audio stream 3")))
        << told;
}

TEST_F(AudioOnlyContainers, StreamCopyIsNotStoredWhileAudioFiltersNeedTheAudio)
{
    batchObject &item = NewItem(1, false);
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = QStringLiteral("Audio");
    item.EncodeFilterObjects << filter;
    // The copy is in the stream before the container is applied, and applying keeps it despite the
    // filter. The refusal concerns a choice made later in the codec list.
    item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("PassThru");
    LoadingControls = false;
    ApplyContainerOptions(QStringLiteral("MP3"), false);
    EXPECT_EQ(Selected(C::Convert_AudioCodec), "PassThru");
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "PassThru");
    // Row 1 is MP3 and row 0 PassThru. The stream has to hold an encoding codec first, or the
    // refused choice would leave no trace.
    target.SelectRow(C::Convert_AudioCodec, 1);
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "MP3");
    target.SelectRow(C::Convert_AudioCodec, 0);
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, "MP3") << "refused while filters are present";
}

// A codec an audio file's extension cannot hold moves the output to the
// extension of the codec's own audio file, with a note in the status line;
// an output with a picture, ".mka" and a copy keep their extension.
TEST_F(AudioOnlyContainers, ACodecTheExtensionCannotHoldMovesTheAudioFile)
{
    struct Case {
        const char *extension, *codec, *moved; // "" when the extension stays
    };
    // An extension that can hold the codec stays, as ".m4a" does for ALAC, while ".ogg" with FLAC
    // moves to ".flac". ".mov" is not treated as an audio file and stays even for EAC3.
    const Case cases[] = {
        {".m4a", "EAC3", ".eac3"}, {".m4a", "AAC", ""},     {".m4a", "ALAC", ""},    {".m4a", "MP3", ".mp3"},
        {".ogg", "OPUS", ""},      {".ogg", "FLAC", ".flac"}, {".wav", "MP3", ".mp3"}, {".caf", "ALAC", ""},
        {".mka", "EAC3", ""},      {".m4a", "PassThru", ""}, {".mov", "EAC3", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.codec);
        EXPECT_EQ(AudioFileExtensionForCodec(QString::fromLatin1(c.extension), QString::fromLatin1(c.codec)),
                  QString::fromLatin1(c.moved));
    }

    // Through the codec choice: an audio-only MOV item in ".m4a".
    QString told;
    // Each status text overwrites the one before, so the message about the extension must be the
    // last one sent.
    QObject::connect(&Notifier(), &BatchNotifier::StatusTextChanged, &receiver,
                     [&told](const QString &text) { told = text; });
    batchObject &item = NewItem(1, false);
    item.EncodeContainer = QStringLiteral("MOV");
    item.EncodeFileExtension = QStringLiteral(".m4a");
    ApplyContainerOptions(QStringLiteral("MOV"), true);
    // Without this row indexOf would give -1 and the selection below would not choose EAC3, so the
    // test stops here instead.
    ASSERT_TRUE(Rows(C::Convert_AudioCodec).contains(QStringLiteral("EAC3")));
    target.SelectRow(C::Convert_AudioCodec, int(Rows(C::Convert_AudioCodec).indexOf(QStringLiteral("EAC3"))));
    EXPECT_EQ(item.EncodeAudioStreamsObjects[0]->codec, QStringLiteral("EAC3"));
    EXPECT_EQ(item.EncodeFileExtension, QStringLiteral(".eac3"));
    EXPECT_EQ(told, QStringLiteral("A \".m4a\" file cannot hold EAC3; the output is now a \".eac3\" file."));

    // With a picture the container's own extension list rules.
    ResetBatchGlobals();
    // The same codec choice is repeated on an item with a video stream, after a reset so that
    // nothing of the audio-only item remains.
    batchObject &video = NewItem(1, true);
    video.VideoStreams = QStringLiteral("Stream #0:0: Video: h264\r\n");
    video.EncodeContainer = QStringLiteral("MOV");
    video.EncodeFileExtension = QStringLiteral(".mov");
    ApplyContainerOptions(QStringLiteral("MOV"), true);
    target.SelectRow(C::Convert_AudioCodec, int(Rows(C::Convert_AudioCodec).indexOf(QStringLiteral("EAC3"))));
    EXPECT_EQ(video.EncodeFileExtension, QStringLiteral(".mov"));
}
