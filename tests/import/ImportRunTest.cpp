// Real imports with the real ffmpeg (and MediaInfo where it is installed).
#include "ImportTestSupport.h"

#include "command/StreamsLeftOut.h"
#include "import/HandleDroppedFiles.h"
#include "import/ImportFiles.h"
#include "import/InstallPresetFiles.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "probe/ChapterMetadataFile.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would end the helper and the test would run on. The call to UseRealFFmpeg also does
// the setting up, so this line comes before the first import of a test. The do/while(0) makes it
// one statement that takes its semicolon.
#define REQUIRE_FFMPEG_OR_SKIP()                                                  \
    do {                                                                          \
        if (!UseRealFFmpeg())                                                     \
            GTEST_SKIP() << "ffmpeg is not installed on this machine";            \
    } while (0)

// Looks for the program and sets nothing up, so a test that imports still needs the ffmpeg macro
// as well.
#define REQUIRE_MEDIAINFO_OR_SKIP()                                               \
    do {                                                                          \
        if (FindMediaInfo().isEmpty())                                            \
            GTEST_SKIP() << "mediainfo is not installed on this machine";         \
    } while (0)

// Takes a pointer to one of the fixture makers, as in Fixture(&MediaFixtures::mp4), and returns
// the path it gives. Tests that depend on the file check the path for being empty before they go
// on.
QString Fixture(QString (MediaFixtures::*make)())
{
    // The parentheses around instance().*make are required: a call binds tighter than .*, so
    // without them the line would not compile.
    return (MediaFixtures::instance().*make)();
}

// Opens and closes the pipe as a reader until the writer thread has ended:
// its open then returns and its writes fail, whether or not it had begun.
void ReleasePipeWriter(const QByteArray &pipe, const std::atomic<bool> &writerDone)
{
    // One open would not be enough: the writer may not have reached its own open yet and would
    // then block with no reader. O_NONBLOCK lets this open return at once even when nobody writes.
    // The loop ends only through writerDone, so the writer has to set it on each way out, and the
    // caller has to ignore SIGPIPE.
    while (!writerDone) {
        const int reader = open(pipe.constData(), O_RDONLY | O_NONBLOCK);
        if (reader >= 0)
            close(reader);
        std::this_thread::yield();
    }
}

// Builds an item without probing anything, so the source path need not exist. It has one general
// record because callers use EncodeGeneralObject.first() without a check; the stream and filter
// lists are left as batchObject makes them.
std::shared_ptr<batchObject> PlainItem(const QString &source)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = source;
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeContainer = QStringLiteral("MP4");
    return item;
}

} // namespace

// Adds nothing to ImportTest; it gives these tests a suite name of their own.
class ImportRun : public ImportTest
{
};

// An imported MKV keeps the default mapping (its first audio stream, no
// subtitle without a record): the streams left out are named, and a record
// for one of them takes it off the list.
TEST_F(ImportRun, TheStreamsAConversionLeavesOutAreNamed)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString mkv = Fixture(&MediaFixtures::mkv);
    ASSERT_FALSE(mkv.isEmpty());
    OutputFolder = Folder(QStringLiteral("out"));
    ImportFiles({mkv});
    ASSERT_EQ(BatchItems.size(), 1);
    batchObject &item = *BatchItems.first();
    ASSERT_EQ(item.EncodeAudioStreamsObjects.size(), 1);
    // The names count from 1 within each kind of stream. The file has two audio streams and one
    // subtitle, and the one audio record covers the first stream, which leaves "Audio 2" and
    // "Subtitle 1".
    EXPECT_EQ(StreamsLeftOut(item).join(u',').toStdString(), "Audio 2,Subtitle 1");
    auto second = std::make_shared<AudioObject>(*item.EncodeAudioStreamsObjects.first());
    // streamID counts from 0 while the names count from 1, so 1 here is the stream called "Audio
    // 2" above. The record is a copy of the first one, so changing it leaves the first stream's
    // record alone.
    second->streamID = 1;
    item.EncodeAudioStreamsObjects << second;
    EXPECT_EQ(StreamsLeftOut(item).join(u',').toStdString(), "Subtitle 1");
}

TEST_F(ImportRun, Mp4BecomesACompleteItem)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString mp4 = Fixture(&MediaFixtures::mp4);
    ASSERT_FALSE(mp4.isEmpty());
    OutputFolder = Folder(QStringLiteral("out"));

    ImportFiles({mp4});

    ASSERT_EQ(BatchItems.size(), 1);
    const batchObject &item = *BatchItems.first();
    EXPECT_EQ(item.sourcePath, mp4);
    EXPECT_EQ(item.destinationPath, OutputFolder);
    EXPECT_EQ(item.Status(), BatchItemStatus::Idle);
    EXPECT_EQ(item.VideoCodec, QStringLiteral("H264 (CONSTRAINED BASELINE)"));
    // The leading space belongs to the stored value. It is also why VideoDisplayInfo below has two
    // spaces between the codec and YUV420P: one is the separator, the other comes with this field.
    EXPECT_EQ(item.VideoPixelFormat, QStringLiteral(" YUV420P"));
    EXPECT_EQ(item.VideoResolution, QStringLiteral("320X240"));
    EXPECT_EQ(item.VideoSARDAR, QStringLiteral("SAR 1:1 DAR 4:3"));
    EXPECT_EQ(item.VideoFPS, QStringLiteral("25 FPS"));
    EXPECT_EQ(item.AudioCodec, QStringLiteral("AAC (LC) (MP4A)"));
    EXPECT_EQ(item.AudioSampleRate, QStringLiteral("48000 HZ"));
    EXPECT_EQ(item.AudioChannels, QStringLiteral("STEREO"));
    // Despite its name this is the number of audio streams, not of channels: this stereo file
    // gives 1, and the MKV with two streams gives 2 in the next test.
    EXPECT_EQ(item.AudioChannelCount, 1);
    // The fraction of a second is left open; the file counts as right anywhere from 00:00:02.0 up
    // to just under three seconds.
    EXPECT_TRUE(item.PlayTime.startsWith(QStringLiteral("00:00:02."))) << item.PlayTime.toStdString();
    EXPECT_TRUE(item.TotalBitRate.endsWith(QStringLiteral("kb/s")));
    EXPECT_FALSE(item.TotalBitRate.startsWith(u' '));
    EXPECT_EQ(item.ChaptersStreams, QStringLiteral("No Chapters"));
    EXPECT_EQ(item.SubtitlesStreamsLanguages, QStringLiteral("N/A"));
    EXPECT_TRUE(item.AudioDisplayInfo.startsWith(QStringLiteral("AAC (LC) (MP4A) 48000Hz STEREO "))) << item.AudioDisplayInfo.toStdString();
    EXPECT_TRUE(item.VideoDisplayInfo.startsWith(QStringLiteral("H264 (CONSTRAINED BASELINE)  YUV420P 320X240 SAR 1:1 DAR 4:3 ")))
        << item.VideoDisplayInfo.toStdString();
    EXPECT_TRUE(item.VideoDisplayInfo.endsWith(QStringLiteral(" 25fps")));
    // Asks for a digit directly before the unit, so a text with the unit but no number in front of
    // it fails.
    EXPECT_TRUE(item.AudioDisplayInfo.contains(QRegularExpression(QStringLiteral("\\dkbit/s"))))
        << item.AudioDisplayInfo.toStdString();
    EXPECT_TRUE(StreamsLeftOut(item).isEmpty()); // its one audio stream is converted

    ASSERT_EQ(item.EncodeVideoStreamsObjects.size(), 1);
    EXPECT_TRUE(item.EncodeVideoStreamsObjects.first()->streamID.startsWith(QStringLiteral("0:0")));
    EXPECT_EQ(item.EncodeVideoStreamsObjects.first()->videoquality, 35);
    EXPECT_EQ(item.EncodeAudioStreamsObjects.size(), 1);
    EXPECT_EQ(item.EncodeGeneralObject.size(), 1);
    EXPECT_EQ(item.EncodeAdvancedObject.size(), 1);
    EXPECT_EQ(item.EncodeTrimmingStart, QStringLiteral("00:00:00"));
    EXPECT_FALSE(item.EncodeTrimming);
    EXPECT_TRUE(item.outputFile.isEmpty());
    // The built-in MOV preset beside the test program is applied.
    EXPECT_EQ(item.EncodeContainer, QStringLiteral("MOV"));
    EXPECT_EQ(item.EncodePresetName, QStringLiteral("MOV Container [.mov]"));
    EXPECT_EQ(item.EncodePresetSubCheckedNumber2, -1);
    EXPECT_EQ(item.EncodePresetSubCheckedNumber1, -1);
    EXPECT_EQ(item.EncodePresetMenuCheckedNumber, -1);
    // A condition and not a skip: ScanType is the one value here that depends on MediaInfo, and
    // the other checks should run on a machine without it.
    if (!FindMediaInfo().isEmpty()) {
        EXPECT_EQ(item.ScanType, QStringLiteral("Progressive"));
    }

    // An import leaves its last new item selected. This matters to tests that import twice, since
    // the selected item then supplies the settings of the next import unless the index is changed
    // in between.
    EXPECT_EQ(CurrentBatchIndex, 0);
    EXPECT_EQ(notifier.rows, 1);
    EXPECT_TRUE(notifier.statusTexts.contains(QStringLiteral("Importing 1/1")));
    EXPECT_EQ(notifier.statusTexts.last(), QStringLiteral("1 Files 0 Queues"));
    EXPECT_EQ(dialogs->Count(), 0);
    EXPECT_EQ(LastImportStats().itemsAdded, 1);
}

TEST_F(ImportRun, MkvStreamsChaptersAndSubtitles)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString mkv = Fixture(&MediaFixtures::mkv);
    ASSERT_FALSE(mkv.isEmpty());
    ImportFiles({mkv});
    ASSERT_EQ(BatchItems.size(), 1);
    const batchObject &item = *BatchItems.first();
    EXPECT_EQ(item.AudioChannelCount, 2);
    // Each entry in these texts ends with a line break, so counting the breaks counts the entries:
    // two audio streams here, three chapters and one subtitle below.
    EXPECT_EQ(item.AudioStreams.count(QStringLiteral("\r\n")), 2);
    EXPECT_EQ(item.AudioChannels, QStringLiteral("STEREO"));
    // The text describes the first stream and counts the others, so two streams give "Additional
    // 1".
    EXPECT_TRUE(item.AudioDisplayInfo.endsWith(QStringLiteral(" (Additional 1 Audio Streams)")));
    EXPECT_EQ(item.ChaptersStreams.count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(item.ChaptersStreams.startsWith(QStringLiteral("Chapter #0:0: start 0.000000")));
    EXPECT_EQ(item.SubtitlesStreams.count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(item.SubtitlesStreamsLanguages, QStringLiteral("(eng)"));
    // One record each, whatever the number of source streams.
    EXPECT_EQ(item.EncodeVideoStreamsObjects.size(), 1);
    EXPECT_EQ(item.EncodeAudioStreamsObjects.size(), 1);
}

TEST_F(ImportRun, WavIsAudioOnly)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString wav = Fixture(&MediaFixtures::wav);
    ASSERT_FALSE(wav.isEmpty());
    ImportFiles({wav});
    ASSERT_EQ(BatchItems.size(), 1);
    const batchObject &item = *BatchItems.first();
    EXPECT_TRUE(item.VideoStreams.isEmpty());
    // Neither the import nor the MOV preset's video keys give it a video record.
    EXPECT_TRUE(item.EncodeVideoStreamsObjects.isEmpty());
    EXPECT_EQ(item.EncodeAudioStreamsObjects.size(), 1);
    // The spaces between the parts stay when the parts are empty, so this text is never a test for
    // "has no video"; VideoStreams is the one that is empty.
    EXPECT_EQ(item.VideoDisplayInfo, QStringLiteral("     "));
    EXPECT_EQ(item.AudioCodec, QStringLiteral("PCM_S16LE"));
    // PCM is not compressed, so the rate follows from the format: 48000 samples x 16 bits x 2
    // channels = 1536000 bits a second, or 1536 kilobits.
    EXPECT_EQ(item.AudioBitrate, QStringLiteral("1536 KB/S"));
    EXPECT_TRUE(item.ScanType.isEmpty());
    EXPECT_TRUE(item.VideoColorRange.isEmpty());
}

TEST_F(ImportRun, ColourDataComesFromMediaInfo)
{
    REQUIRE_FFMPEG_OR_SKIP();
    REQUIRE_MEDIAINFO_OR_SKIP();
    MediaFixtures &fx = MediaFixtures::instance();
    const QString mp4 = fx.mp4();
    const QString tagged = fx.newOutputFolder() + QStringLiteral("/bt709.mp4");
    // The clip is encoded again so that the colour tags are written into the video stream. "tv" is
    // ffmpeg's word for limited range, which is expected back as "Limited". The -an drops the
    // sound, and the last two checks rely on that.
    ASSERT_TRUE(fx.runFFmpeg({"-y", "-i", mp4, "-an", "-c:v", "libx264", "-preset", "ultrafast",
                              "-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709",
                              "-color_range", "tv", tagged}));
    ImportFiles({tagged});
    ASSERT_EQ(BatchItems.size(), 1);
    const batchObject &item = *BatchItems.first();
    EXPECT_EQ(item.ScanType, QStringLiteral("Progressive"));
    EXPECT_EQ(item.VideoColorRange, QStringLiteral("Limited"));
    EXPECT_EQ(item.VideoColorPrimaries, QStringLiteral("BT.709"));
    EXPECT_EQ(item.VideoTransferCharacteristics, QStringLiteral("BT.709"));
    EXPECT_EQ(item.VideoMatrixCoefficients, QStringLiteral("BT.709"));
    EXPECT_TRUE(item.AudioStreams.isEmpty());
    EXPECT_TRUE(item.EncodeAudioStreamsObjects.isEmpty());
}

TEST_F(ImportRun, ThePresetIsApplied)
{
    REQUIRE_FFMPEG_OR_SKIP();
    // A user preset made from an item with its own settings.
    auto source = PlainItem(QStringLiteral("/nowhere/x.mp4"));
    source->EncodeContainer = QStringLiteral("MKV");
    source->EncodePreset = QStringLiteral("My MKV");
    source->EncodePresetName = QStringLiteral("My MKV");
    source->EncodeFileExtension = QStringLiteral(".mkv");
    source->EncodeGeneralObject.first()->EncodeOption_FinishShortestStream = true;
    BatchItems << source;
    // The 0 is the row of the item whose settings are saved, so the item has to be in BatchItems
    // before this call.
    ASSERT_TRUE(SavePreset(QStringLiteral("My MKV"), 0));
    // Empties the batch again, otherwise the imported file would be the second item and the size
    // check below would fail. ffmpeg is set up once more after the reset, because the import below
    // needs it.
    ResetBatchGlobals();
    UseRealFFmpeg();
    // These four globals choose the preset together. The load method says where the name is looked
    // up, here the user folder that SavePreset wrote to, so a name without the matching method
    // would not lead to this preset.
    currentEncodeContainer = QStringLiteral("MKV");
    currentEncodepreset = QStringLiteral("My MKV");
    currentEncodepresetName = QStringLiteral("My MKV");
    currentEncodeLoadMethode = PresetFromUserFolder;

    ImportFiles({Fixture(&MediaFixtures::mp4)});
    ASSERT_EQ(BatchItems.size(), 1);
    const batchObject &item = *BatchItems.first();
    EXPECT_EQ(item.EncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(item.EncodePresetName, QStringLiteral("My MKV"));
    EXPECT_EQ(item.EncodeFileExtension, QStringLiteral(".mkv"));
    EXPECT_TRUE(item.EncodeGeneralObject.first()->EncodeOption_FinishShortestStream);
    EXPECT_EQ(item.EncodePresetLoadMethode, PresetFromUserFolder);
    EXPECT_EQ(dialogs->Count(), 0);
}

TEST_F(ImportRun, HostileNamesImportWhole)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QStringList files = MediaFixtures::instance().hostileCopies();
    // Makes sure that a copy was made for each name; a short list would let the test pass without
    // trying them all.
    ASSERT_EQ(files.size(), MediaFixtures::hostileNames().size());
    ImportFiles(files);
    // Has to be an ASSERT: the loop uses the same index for both lists and would read past the end
    // of BatchItems if a file had been dropped.
    ASSERT_EQ(BatchItems.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        EXPECT_EQ(BatchItems[i]->sourcePath, files[i]);
        EXPECT_EQ(BatchItems[i]->VideoResolution, QStringLiteral("320X240")) << files[i].toStdString();
    }
    EXPECT_EQ(dialogs->Count(), 0);
}

TEST_F(ImportRun, ACorruptFileIsToldAndTheOthersImported)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString corrupt = Fixture(&MediaFixtures::corruptMp4);
    // The corrupt file stands in the middle, so the test shows both that the item before it is
    // kept and that the run goes on to the file after it.
    ImportFiles({Fixture(&MediaFixtures::mp4), corrupt, Fixture(&MediaFixtures::wav)});
    ASSERT_EQ(BatchItems.size(), 2);
    EXPECT_EQ(BatchItems[1]->sourcePath, Fixture(&MediaFixtures::wav));
    EXPECT_EQ(dialogs->Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs->Last().texts.value(0), QStringLiteral("FFmpeg could not read file.") + QFileInfo(corrupt).fileName());
    // The counter gives the place in the request, not the number of items added: the wav is "3/3"
    // although it becomes the second item. The corrupt file gets its message in place of a
    // progress text.
    EXPECT_TRUE(notifier.statusTexts.contains(QStringLiteral("Importing 1/3")));
    EXPECT_FALSE(notifier.statusTexts.contains(QStringLiteral("Importing 2/3")));
    EXPECT_TRUE(notifier.statusTexts.contains(QStringLiteral("Importing 3/3")));
    EXPECT_EQ(CurrentBatchIndex, 1);
}

TEST_F(ImportRun, AMissingFileIsTold)
{
    REQUIRE_FFMPEG_OR_SKIP();
    ImportFiles({home.path() + QStringLiteral("/gone.mp4")});
    EXPECT_TRUE(BatchItems.isEmpty());
    EXPECT_EQ(dialogs->Count(DialogKind::Message), 1);
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("cannot read this file")));
}

TEST_F(ImportRun, RefusedFilesAreSkippedSilently)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString dir = Folder(QStringLiteral("refused"));
    QStringList files;
    // The names cover an upper-case ending (b.ZIP) and an allowed ending that is not the last one:
    // movie.mkv.txt counts as .txt. The files are really created, because a file that does not
    // exist would bring up a message instead.
    for (const char *name : {"a.srt", "b.ZIP", "c.json", "movie.mkv.txt"}) {
        files << dir + u'/' + QLatin1String(name);
        ASSERT_TRUE(WriteFile(files.last()));
    }
    ImportFiles(files);
    EXPECT_TRUE(BatchItems.isEmpty());
    EXPECT_EQ(dialogs->Count(), 0);
    for (const QString &text : notifier.statusTexts)
        EXPECT_FALSE(text.startsWith(QStringLiteral("Importing"))) << text.toStdString();
}

TEST_F(ImportRun, NothingNewSelectsTheLastItemAgain)
{
    REQUIRE_FFMPEG_OR_SKIP();
    BatchItems << PlainItem(QStringLiteral("/a.mp4")) << PlainItem(QStringLiteral("/b.mp4"));
    const QString srt = Folder(QStringLiteral("s")) + QStringLiteral("/a.srt");
    ASSERT_TRUE(WriteFile(srt));
    ImportFiles({srt});
    EXPECT_EQ(BatchItems.size(), 2);
    EXPECT_EQ(CurrentBatchIndex, 1);
    // Compared with the whole list, so the row must be announced exactly once; a second signal for
    // the same row would fail as well.
    EXPECT_EQ(notifier.currentRows, QList<int>{1});
    EXPECT_EQ(notifier.containerRows, QList<int>{1});
    EXPECT_FALSE(LoadingControls);
    EXPECT_EQ(notifier.rows, 2);
}

TEST_F(ImportRun, TheSettingsTemplateComesFromTheCurrentItem)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString mp4 = Fixture(&MediaFixtures::mp4);
    const QString wav = Fixture(&MediaFixtures::wav);
    ImportFiles({mp4});
    ASSERT_EQ(BatchItems.size(), 1);
    // The reference stays good through the later imports although BatchItems grows: the list holds
    // shared pointers, and the item itself does not move.
    batchObject &first = *BatchItems.first();
    // Read before the field is changed below, as this is the value the new items have to get.
    const QString presetStop = first.EncodeTrimmingStop;
    // The settings from here on are chosen to differ from what the preset gives (the container
    // would be MOV), so finding them on a new item proves that they came from the template.
    first.EncodeContainer = QStringLiteral("MKV");
    first.EncodeTrimming = true;
    first.EncodeTrimmingStop = QStringLiteral("00:00:01");
    first.EncodeGeneralObject.first()->EncodeOption_WriteMoovAtom = true;
    first.EncodeFilterObjects << std::make_shared<FilterObject>();
    first.EncodeFilterObjects.first()->filterType = QStringLiteral("Deinterlace");
    CurrentBatchIndex = 0;

    ImportFiles({wav, mp4});
    ASSERT_EQ(BatchItems.size(), 3);
    for (int i = 1; i < 3; ++i) {
        const batchObject &item = *BatchItems[i];
        EXPECT_EQ(item.EncodeContainer, QStringLiteral("MKV"));
        EXPECT_FALSE(item.EncodeTrimming);
        EXPECT_EQ(item.EncodeTrimmingStop, presetStop) << "the trimming fields are the preset's";
        EXPECT_TRUE(item.EncodeGeneralObject.first()->EncodeOption_WriteMoovAtom);
        ASSERT_EQ(item.EncodeFilterObjects.size(), 1);
        EXPECT_EQ(item.EncodeFilterObjects.first()->filterType, QStringLiteral("Deinterlace"));
        // Compares the pointers, not the contents. If two items shared one filter record, editing
        // the filter of one would change the other too.
        EXPECT_NE(item.EncodeFilterObjects.first(), first.EncodeFilterObjects.first()) << "records are copies";
    }
    // The wav gets no video record, neither from the preset nor from the template.
    EXPECT_TRUE(BatchItems[1]->EncodeVideoStreamsObjects.isEmpty());

    // A watch folder's file gets its own preset and no template, even with a current item.
    CurrentBatchIndex = 0;
    // A watch folder hands over its files through these two globals and the call without
    // arguments. The flag holds for one run: ImportFiles clears it, or later imports by the user
    // would go without the template.
    FilesToImport = {mp4};
    ImportFromWatchFolder = true;
    ImportFiles();
    EXPECT_FALSE(ImportFromWatchFolder);
    ASSERT_EQ(BatchItems.size(), 4);
    EXPECT_EQ(BatchItems[3]->EncodeContainer, QStringLiteral("MOV"));
    EXPECT_FALSE(BatchItems[3]->EncodeGeneralObject.first()->EncodeOption_WriteMoovAtom);
    EXPECT_TRUE(BatchItems[3]->EncodeFilterObjects.isEmpty());

    // The next ordinary import takes the template again (from the item current at its start).
    CurrentBatchIndex = 1;
    ImportFiles({mp4});
    ASSERT_EQ(BatchItems.size(), 5);
    EXPECT_TRUE(BatchItems[4]->EncodeGeneralObject.first()->EncodeOption_WriteMoovAtom);
}

TEST_F(ImportRun, RotationMetadataSetsTheRotationOption)
{
    REQUIRE_FFMPEG_OR_SKIP();
    MediaFixtures &fx = MediaFixtures::instance();
    const QString rotated = fx.newOutputFolder() + QStringLiteral("/rotated.mp4");
    // The streams are copied as they are, so the rotation tag is what sets this file apart from
    // the plain MP4 imported with it.
    ASSERT_TRUE(fx.runFFmpeg({"-y", "-i", fx.mp4(), "-c", "copy", "-metadata:s:v:0", "rotate=90", rotated}));
    ImportFiles({rotated, fx.mp4()});
    ASSERT_EQ(BatchItems.size(), 2);
    EXPECT_FALSE(BatchItems[0]->VideoRotateMetadata.isEmpty());
    EXPECT_TRUE(BatchItems[0]->EncodeGeneralObject.first()->EncodeOption_MetadataRotate);
    EXPECT_TRUE(BatchItems[1]->VideoRotateMetadata.isEmpty());
    EXPECT_FALSE(BatchItems[1]->EncodeGeneralObject.first()->EncodeOption_MetadataRotate);

    // The same file again with the preference off: the metadata no longer turns the option on. The
    // row selected at this point is the unrotated clip, so the template does not bring the option
    // along either.
    Prefs().PrefEditMessageMetadataRotate = false;
    ImportFiles({rotated});
    EXPECT_FALSE(BatchItems[2]->EncodeGeneralObject.first()->EncodeOption_MetadataRotate);
}

TEST_F(ImportRun, ASubtitleFileBesideTheClip)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString dir = Folder(QStringLiteral("with subs"));
    const QString clip = dir + QStringLiteral("/clip.mp4");
    const QString other = dir + QStringLiteral("/other.mp4");
    // Two copies of the same clip under different names, so that a difference between the two
    // items can only come from the subtitle files beside them.
    ASSERT_TRUE(CopyTo(Fixture(&MediaFixtures::mp4), clip));
    ASSERT_TRUE(CopyTo(Fixture(&MediaFixtures::mp4), other));
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/clip.srt"), "1\n00:00:00,000 --> 00:00:01,000\nHi\n\n"));
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/clip.ass")));

    // Asked: "No" is the soft subtitle; the .srt wins over the .ass.
    dialogs->AnswerNext(DialogAnswer::No);
    // Two files but one question, since nothing named other.* lies beside the second. The answer
    // has to be queued before this call, because the question comes up while it runs.
    ImportFiles({clip, other});
    ASSERT_EQ(BatchItems.size(), 2);
    EXPECT_EQ(dialogs->Count(DialogKind::Confirm), 1);
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("Associated subtitle file found.")));
    ASSERT_EQ(BatchItems[0]->EncodeSubtitleObjects.size(), 1);
    const SubtitleObject &soft = *BatchItems[0]->EncodeSubtitleObjects.first();
    EXPECT_EQ(soft.Type, QStringLiteral("Soft"));
    EXPECT_EQ(soft.ExternalSoftSubtitleFile, dir + QStringLiteral("/clip.srt"));
    EXPECT_EQ(soft.ExternalSubtitleCharEncoding, QStringLiteral("UTF-8"));
    EXPECT_TRUE(BatchItems[1]->EncodeSubtitleObjects.isEmpty());

    // "Ignore" (the recorder's Cancel) skips the subtitle only: every file is imported.
    dialogs->Clear();
    // The clip is in the list twice to show that "Ignore" holds for one file and not for the run:
    // the second copy is asked about again, which makes two questions. The selected row is
    // other.mp4, which has no subtitle that the template could pass on.
    ImportFiles({clip, other, clip});
    ASSERT_EQ(BatchItems.size(), 5);
    EXPECT_TRUE(BatchItems[2]->EncodeSubtitleObjects.isEmpty());
    EXPECT_EQ(dialogs->Count(DialogKind::Confirm), 2);

    // Burned in without a question; the "Ignore" row looks for nothing.
    dialogs->Clear();
    // Three values are used in these tests: 0 looks for no subtitle, 1 asks, which is also the
    // default, and 3 burns it in without asking.
    Prefs().PrefSubsAutoAdding = 3;
    ImportFiles({clip});
    ASSERT_EQ(BatchItems.last()->EncodeSubtitleObjects.size(), 1);
    EXPECT_EQ(BatchItems.last()->EncodeSubtitleObjects.first()->Type, QStringLiteral("Hard"));
    // (With no template: it would bring the current item's subtitle along.)
    Prefs().PrefSubsAutoAdding = 0;
    CurrentBatchIndex = -1;
    ImportSettingsTemplate.reset();
    ImportFiles({clip});
    EXPECT_TRUE(BatchItems.last()->EncodeSubtitleObjects.isEmpty());
    EXPECT_EQ(dialogs->Count(), 0);
}

// "Don't show anymore" on the subtitle question: the answer given with it
// still holds for this file; the preference becomes "Ignore" and is written
// at once, so the later files of the run and later runs are not looked up.
TEST_F(ImportRun, DontShowAnymoreOnTheSubtitleQuestion)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString dir = Folder(QStringLiteral("asked once"));
    const QString clip = dir + QStringLiteral("/clip.mp4");
    const QString take = dir + QStringLiteral("/take.mp4");
    ASSERT_TRUE(CopyTo(Fixture(&MediaFixtures::mp4), clip));
    ASSERT_TRUE(CopyTo(Fixture(&MediaFixtures::mp4), take));
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/clip.srt"), "1\n00:00:00,000 --> 00:00:01,000\nHi\n\n"));
    ASSERT_TRUE(WriteFile(dir + QStringLiteral("/take.srt"), "1\n00:00:00,000 --> 00:00:01,000\nHo\n\n"));
    Prefs().PrefSubsAutoAdding = 1;
    // Removed so that the file's existence can serve as the check below: it must still be absent
    // after the run without the tick and present after the run with it.
    QFile::remove(PreferencesFilePath());

    // Not ticked: the preference stays, every file is asked about.
    dialogs->AnswerNext(DialogAnswer::No);
    dialogs->AnswerNext(DialogAnswer::No);
    ImportFiles({clip, take});
    ASSERT_EQ(BatchItems.size(), 2);
    ASSERT_EQ(dialogs->Count(DialogKind::Confirm), 2);
    EXPECT_EQ(dialogs->Last().texts.value(2), QStringLiteral("Don't show anymore"));
    EXPECT_EQ(Prefs().PrefSubsAutoAdding, 1);
    EXPECT_FALSE(QFileInfo::exists(PreferencesFilePath()));

    // Ticked with "Hardburn": this file burns its subtitle in, the next one
    // is not asked about and gets none. (No template: it would bring the
    // current item's subtitles along.)
    dialogs->Clear();
    CurrentBatchIndex = -1;
    ImportSettingsTemplate.reset();
    dialogs->AnswerNextTicked(DialogAnswer::Yes);
    // One answer is queued for two files that both have a subtitle. A second question would raise
    // the count to 2, so the count of 1 shows that the new preference already holds within the
    // same run.
    ImportFiles({clip, take});
    ASSERT_EQ(BatchItems.size(), 4);
    EXPECT_EQ(dialogs->Count(DialogKind::Confirm), 1);
    ASSERT_EQ(BatchItems[2]->EncodeSubtitleObjects.size(), 1);
    EXPECT_EQ(BatchItems[2]->EncodeSubtitleObjects.first()->Type, QStringLiteral("Hard"));
    EXPECT_EQ(BatchItems[2]->EncodeSubtitleObjects.first()->ExternalHardburningSubtitleFile,
              dir + QStringLiteral("/clip.srt"));
    EXPECT_TRUE(BatchItems[3]->EncodeSubtitleObjects.isEmpty());
    EXPECT_EQ(Prefs().PrefSubsAutoAdding, 0);

    // The choice is in the preferences file already.
    ASSERT_TRUE(QFileInfo::exists(PreferencesFilePath()));
    // Puts the preferences in memory back to their defaults, so the 0 expected at the end can come
    // from the file and nowhere else. The ASSERT on the next line guards this: if the default were
    // 0 too, the last check would prove nothing.
    Prefs() = Preferences();
    ASSERT_EQ(Prefs().PrefSubsAutoAdding, 1);
    LoadPreferences(QSize(1920, 1080));
    EXPECT_EQ(Prefs().PrefSubsAutoAdding, 0);
}

TEST_F(ImportRun, PresetFilesAreInstalledAfterConfirmation)
{
    REQUIRE_FFMPEG_OR_SKIP();
    auto source = PlainItem(QStringLiteral("/nowhere/x.mp4"));
    BatchItems << source;
    CurrentBatchIndex = 0;
    const QString dir = Folder(QStringLiteral("incoming"));
    // Has to be built before the reset, as it reads the item in row 0. Both files get the same
    // text, since the test is about the file names and the questions.
    const QString text = BuildPresetText(0);
    ResetBatchGlobals();
    UseRealFFmpeg();
    const QString one = dir + QStringLiteral("/One.prf");
    const QString two = dir + QStringLiteral("/Two.PRF");
    ASSERT_TRUE(WriteFile(one, text.toUtf8()));
    ASSERT_TRUE(WriteFile(two, text.toUtf8()));

    // Declined: nothing is installed.
    ImportFiles({one});
    EXPECT_FALSE(QFileInfo::exists(UserPresetPath(QStringLiteral("One"))));
    EXPECT_EQ(dialogs->Count(DialogKind::Confirm), 1);
    EXPECT_EQ(dialogs->Count(DialogKind::Message), 0);

    // Agreed: both are installed, one question and one message for the run.
    dialogs->Clear();
    dialogs->AnswerNext(DialogAnswer::Yes);
    // The clip stands between the two presets to show that they are sorted out of the list
    // wherever they are: it still becomes an item, and the presets do not. Two.PRF also shows that
    // an upper-case ending is recognised.
    ImportFiles({one, Fixture(&MediaFixtures::mp4), two});
    EXPECT_EQ(BatchItems.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(UserPresetPath(QStringLiteral("One"))));
    EXPECT_TRUE(QFileInfo::exists(UserPresetPath(QStringLiteral("Two"))));
    EXPECT_EQ(dialogs->Count(DialogKind::Confirm), 1);
    EXPECT_EQ(dialogs->Count(DialogKind::Message), 1);
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("Found Quorvane .prf files !")));

    // An existing preset is replaced only when the user says so.
    ASSERT_TRUE(WriteFile(UserPresetPath(QStringLiteral("One")), "mine"));
    dialogs->Clear();
    dialogs->AnswerNext(DialogAnswer::Yes); // install
    dialogs->AnswerNext(DialogAnswer::No);  // do not replace
    ImportFiles({one});
    QFile kept(UserPresetPath(QStringLiteral("One")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("mine"));
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("A preset named \"One\" already exists.")));
}

TEST_F(ImportRun, APresetNameOnAPipeIsNotRead)
{
    // A pipe whose writer sends more than any preset may hold: the size a
    // pipe reports (0) says nothing, so only refusing it keeps the read bounded.
    const QString pipe = Folder(QStringLiteral("incoming")) + QStringLiteral("/Endless.prf");
    const QByteArray pipePath = pipe.toLocal8Bit();
    ASSERT_EQ(mkfifo(pipePath.constData(), 0600), 0);
    // A write to a pipe without a reader raises SIGPIPE, which would end the whole test program.
    // When it is ignored, write returns -1 and the writer leaves its loop.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> writerDone = false;
    // Needs a thread of its own: opening a pipe for writing blocks until someone opens it for
    // reading, which on this thread would stop the test for good.
    std::thread writer([&] {
        const int fd = open(pipePath.constData(), O_WRONLY);
        if (fd < 0) {
            writerDone = true;
            return;
        }
        const QByteArray chunk(1 << 20, 'x');
        // Sends more than the limit but not without end: the loop stops once sent has passed
        // kMaxPresetFileSize. A reader that took everything would reach the end of the file, and
        // the test would fail on its checks instead of hanging.
        for (qint64 sent = 0; sent <= kMaxPresetFileSize;) {
            const ssize_t n = write(fd, chunk.constData(), size_t(chunk.size()));
            if (n <= 0)
                break;
            sent += n;
        }
        close(fd);
        // Set last, after the descriptor is closed, because ReleasePipeWriter keeps opening the
        // pipe until it sees this.
        writerDone = true;
    });

    dialogs->AnswerNext(DialogAnswer::Yes);
    const PresetInstallResult result = InstallPresetFiles({pipe});

    // Let the writer's open return (and its writes fail) when the pipe was not read.
    ReleasePipeWriter(pipePath, writerDone);
    // Join before the first ASSERT: a failed ASSERT returns from the test, and destroying a thread
    // that has not been joined ends the program. The signal handler is put back after the join, as
    // the writer may still be writing until then.
    writer.join();
    std::signal(SIGPIPE, previous);

    EXPECT_TRUE(result.installed.isEmpty());
    ASSERT_EQ(result.failed.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(UserPresetPath(QStringLiteral("Endless"))));
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("Found Quorvane .prf files !")));
}

TEST_F(ImportRun, WithoutFFmpegTheUserIsToldAndNoFileIsDropped)
{
    REQUIRE_FFMPEG_OR_SKIP();
    REQUIRE_MEDIAINFO_OR_SKIP();
    const QString mp4 = Fixture(&MediaFixtures::mp4);
    const QString wav = Fixture(&MediaFixtures::wav);
    // Cleared after both fixtures are there, so that the import is the part that goes without
    // ffmpeg.
    FFmpegExecutable.clear();
    ImportFiles({mp4, wav});
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("No FFmpeg executable is chosen.")));
    // Unlike a corrupt file, which is left out of the batch, files that could not be probed for
    // lack of ffmpeg stay in it.
    ASSERT_EQ(BatchItems.size(), 2);
    EXPECT_EQ(BatchItems[0]->sourcePath, mp4);
    EXPECT_EQ(BatchItems[1]->sourcePath, wav);
}

TEST_F(ImportRun, ARequestDuringARunWaitsForIt)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString mp4 = Fixture(&MediaFixtures::mp4);
    const QString wav = Fixture(&MediaFixtures::wav);
    // The counter runs on across imports, so the test compares the difference and not the total.
    const int runsBefore = LastImportStats().runs;
    int wizardCalls = 0;
    // Starts at a value that no list size can have, so a handler that was never called is told
    // apart from one that saw an empty batch.
    qsizetype itemsAfterNestedRequest = -1;
    // Serves as the context of the connection, which ends with it. It is declared after the
    // counters and is therefore destroyed before them, so the lambda cannot be called once the
    // locals it refers to are gone.
    QObject wizard;
    QObject::connect(&Notifier(), &BatchNotifier::StreamWizardWanted, &wizard, [&](int) {
        // Only the first call asks for another import. The wav's own run can raise the signal too,
        // and without this condition the requests could keep producing new ones.
        if (++wizardCalls == 1) {
            ImportFiles({wav}); // as a drop or watch folder would while the wizard waits
            itemsAfterNestedRequest = BatchItems.size();
            EXPECT_TRUE(ImportBusy());
        }
    });
    ImportFiles({mp4, mp4});
    EXPECT_EQ(itemsAfterNestedRequest, 1) << "the nested request must not run inside the run";
    // The wav comes last although it was asked for while the first MP4 was being handled: the
    // running import finishes its list first. The waiting request is then carried out before the
    // outer ImportFiles returns, which is why no waiting is needed here.
    ASSERT_EQ(BatchItems.size(), 3);
    EXPECT_EQ(BatchItems[0]->sourcePath, mp4);
    EXPECT_EQ(BatchItems[1]->sourcePath, mp4);
    EXPECT_EQ(BatchItems[2]->sourcePath, wav);
    EXPECT_EQ(LastImportStats().runs, runsBefore + 2);
    EXPECT_FALSE(ImportBusy());
}

TEST_F(ImportRun, TwoDropsBackToBack)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString mp4 = Fixture(&MediaFixtures::mp4);
    const QString wav = Fixture(&MediaFixtures::wav);
    HandleDroppedFiles({mp4}, -1);
    HandleDroppedFiles({wav}, -1);
    EXPECT_TRUE(BatchItems.isEmpty()) << "a drop imports from the event loop, later";
    EXPECT_TRUE(ImportBusy());
    // qWaitFor runs the event loop, and that is what lets the dropped files be imported at all.
    // The two checks above have to come before it, while nothing has run yet.
    ASSERT_TRUE(QTest::qWaitFor([] { return !ImportBusy(); }, 60000));
    ASSERT_EQ(BatchItems.size(), 2);
    EXPECT_EQ(BatchItems[0]->sourcePath, mp4);
    EXPECT_EQ(BatchItems[1]->sourcePath, wav);
    // Two drops stay two imports, one after the other, and are not merged into one.
    EXPECT_EQ(notifier.importsStarted, 2);
    EXPECT_EQ(notifier.importsEnded, 2);
}

TEST_F(ImportRun, ADroppedImageSequenceFolder)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString folder = Fixture(&MediaFixtures::pngSequenceFolder);
    ASSERT_FALSE(folder.isEmpty());
    HandleDroppedFiles({folder}, -1);
    ASSERT_TRUE(QTest::qWaitFor([] { return !ImportBusy(); }, 120000));
    // The folder is replaced by the pictures in it, one item each, and they arrive in descending
    // order: img_010 first, img_001 last.
    ASSERT_EQ(BatchItems.size(), 10);
    EXPECT_TRUE(BatchItems.first()->sourcePath.endsWith(QStringLiteral("img_010.png")));
    EXPECT_TRUE(BatchItems.last()->sourcePath.endsWith(QStringLiteral("img_001.png")));
    EXPECT_EQ(BatchItems.first()->VideoResolution, QStringLiteral("160X120"));
}

TEST_F(ImportRun, AutoStartStartsEveryIdleItemNotConverted)
{
    REQUIRE_FFMPEG_OR_SKIP();
    auto converted = PlainItem(QStringLiteral("/done.mp4"));
    converted->IsConverted = true;
    auto queued = PlainItem(QStringLiteral("/queued.mp4"));
    queued->SetStatus(BatchItemStatus::Queued);
    // The rows are 0 converted, 1 idle and 2 queued, and the import adds row 3. Rows 1 and 3 are
    // the idle ones not yet converted, so an item that was there before the import is started as
    // well.
    BatchItems << converted << PlainItem(QStringLiteral("/idle.mp4")) << queued;
    Prefs().PrefStartEncodingAfterAddingFiles = true;
    ImportFiles({Fixture(&MediaFixtures::mp4)});
    // The extra parentheses keep the macro from taking the comma between 1 and 3 for the end of
    // its argument.
    EXPECT_EQ(notifier.conversionRows, (QList<int>{1, 3}));
}

TEST_F(ImportRun, EachItemOfTheSameSourceHasItsOwnChapterFile)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString mp4 = Fixture(&MediaFixtures::mp4);
    ImportFiles({mp4});
    ASSERT_EQ(BatchItems.size(), 1);
    const QString chapters = ChapterMetadataFilePath(*BatchItems[0]);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chapters).absolutePath()));

    // The chapter edits of an item in the batch survive a second item of the same source,
    // which starts with a file of its own.
    ASSERT_TRUE(WriteFile(chapters, ";FFMETADATA1\n"));
    ImportFiles({mp4});
    EXPECT_EQ(BatchItems.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(chapters));
    const QString second = ChapterMetadataFilePath(*BatchItems[1]);
    // Both items have the same source, so a path made from the source alone would be the same for
    // both, and one item's chapters would overwrite the other's.
    EXPECT_NE(second, chapters);
    EXPECT_FALSE(QFileInfo::exists(second));
    QFile::remove(chapters);
}

// The settings template comes from the row selected as the import begins;
// an import begun with no row selected gives the new items the preset's
// settings, not those of an earlier import's row. External files of the
// selected row stay with it.
TEST_F(ImportRun, TheTemplateNeedsARowSelectedAsTheImportBegins)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString mp4 = Fixture(&MediaFixtures::mp4);
    ASSERT_FALSE(mp4.isEmpty());
    const QString dir = Folder(QStringLiteral("template"));
    const QString second = dir + QStringLiteral("/second.mp4");
    const QString third = dir + QStringLiteral("/third.mp4");
    ASSERT_TRUE(CopyTo(mp4, second));
    ASSERT_TRUE(CopyTo(mp4, third));

    ImportFiles({mp4});
    ASSERT_EQ(BatchItems.size(), 1);
    batchObject &first = *BatchItems.first();
    ASSERT_EQ(first.EncodeGeneralObject.size(), 1);
    // Checks the starting point: the preset leaves this option off, so finding it on in a later
    // item can only mean that the template passed it on.
    ASSERT_FALSE(first.EncodeGeneralObject.first()->EncodeOption_AddRTP);
    ASSERT_EQ(first.EncodeAudioStreamsObjects.size(), 1);
    first.EncodeGeneralObject.first()->EncodeOption_AddRTP = true;
    // The file is never created; what is tested is the path. A new item gets a copy of this audio
    // record with the path emptied, and the first item has to keep its own.
    first.EncodeAudioStreamsObjects.first()->ExternalFile = dir + QStringLiteral("/commentary.ac3");

    CurrentBatchIndex = 0;
    ImportFiles({second});
    ASSERT_EQ(BatchItems.size(), 2);
    EXPECT_TRUE(BatchItems[1]->EncodeGeneralObject.first()->EncodeOption_AddRTP) << "the selected row's settings";
    ASSERT_EQ(BatchItems[1]->EncodeAudioStreamsObjects.size(), 1);
    EXPECT_TRUE(BatchItems[1]->EncodeAudioStreamsObjects.first()->ExternalFile.isEmpty());
    EXPECT_FALSE(first.EncodeAudioStreamsObjects.first()->ExternalFile.isEmpty());

    // The import above left row 1 selected, and that item has the option as well, so without this
    // line the third item would get it too.
    CurrentBatchIndex = -1;
    ImportFiles({third});
    ASSERT_EQ(BatchItems.size(), 3);
    EXPECT_FALSE(BatchItems[2]->EncodeGeneralObject.first()->EncodeOption_AddRTP) << "the preset's settings";
    // The template is dropped and not just passed over, so settings from an earlier import cannot
    // turn up in a later one.
    EXPECT_EQ(ImportSettingsTemplate, nullptr);
}

// The current preset gives a source without a picture none of its video
// filters (its line would carry a video filter beside "-vn"); its audio
// filters stay, and a source with a picture gets them all.
TEST_F(ImportRun, ASourceWithoutPictureTakesNoVideoFilter)
{
    REQUIRE_FFMPEG_OR_SKIP();
    const QString wav = Fixture(&MediaFixtures::wav);
    const QString mp4 = Fixture(&MediaFixtures::mp4);
    ASSERT_FALSE(wav.isEmpty());
    auto source = PlainItem(QStringLiteral("/nowhere/x.mp4"));
    source->EncodeContainer = QStringLiteral("MKV");
    source->EncodePreset = source->EncodePresetName = QStringLiteral("Filtered");
    source->EncodeFileExtension = QStringLiteral(".mkv");
    // An audio filter between two video filters, so the checks below show both which ones are
    // taken out and that the rest keep their order.
    for (const char *type : {"Cropping", "Loudness Normalization", "Yadif"})
        source->EncodeFilterObjects << CreateFilter(QLatin1String(type));
    BatchItems << source;
    ASSERT_TRUE(SavePreset(QStringLiteral("Filtered"), 0));
    ResetBatchGlobals();
    UseRealFFmpeg();
    OutputFolder = Folder(QStringLiteral("out"));
    currentEncodeContainer = QStringLiteral("MKV");
    currentEncodepreset = currentEncodepresetName = QStringLiteral("Filtered");
    currentEncodeLoadMethode = PresetFromUserFolder;

    // The wav goes first on purpose: if its video filters were removed from something the whole
    // run shares, the MP4 after it would come out without them.
    ImportFiles({wav, mp4});
    ASSERT_EQ(BatchItems.size(), 2);
    QStringList audioOnly, withVideo;
    // Sorts the filter names by source. The conditional yields one of the two lists itself and not
    // a copy, so the << adds to the list that the checks read.
    for (const auto &item : BatchItems)
        for (const auto &filter : item->EncodeFilterObjects)
            (item->sourcePath == wav ? audioOnly : withVideo) << filter->filterType;
    EXPECT_EQ(audioOnly, QStringList({"Loudness Normalization"}));
    EXPECT_EQ(withVideo, QStringList({"Cropping", "Loudness Normalization", "Yadif"}));
}
