// The stream wizard run on real imported clips: the opening decision, Skip
// and Continue, the controls' meaning, refusals, "Apply to all" over an
// import, "Don't show anymore", and the converted file of a chosen set of
// streams (ffprobe).
#include "WizardTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "platform/ShellRunner.h"
#include "support/StreamRecordsText.h"
#include "support/ItemFieldsText.h"
#include "tools/wizard/WizardRules.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {

// Puts the records into comparable text, type first, then the field that counts for that type: a
// burned-in subtitle gives StreamHardBurnStreamID, as in "Hard 0", any other type gives
// StreamCopy, as in "Soft 1". An item without subtitle records gives an empty list.
QStringList SubtitleRecords(const batchObject &item)
{
    QStringList out;
    for (const auto &record : item.EncodeSubtitleObjects)
        out << QStringLiteral("%1 %2").arg(record->Type).arg(
                   SameText(record->Type, QStringLiteral("Hard")) ? record->StreamHardBurnStreamID
                                                                  : record->StreamCopy);
    return out;
}

} // namespace

using WizardRun = WizardTest;

// One imported item serves every case: the loop overwrites its three preset fields, opens the
// wizard and skips it. That works because a skipped wizard must leave the item untouched, which is
// checked at the end of each round.
TEST_F(WizardRun, TheOpeningDecisionFollowsThePresetAndTheContainer)
{
    QV_REQUIRE_FFMPEG();
    const auto items = ImportClips(1);
    // A fatal check, because first() on an empty list is not allowed.
    ASSERT_EQ(items.size(), 1);
    batchObject &item = *items.first();
    // "enabled" is whether the container can take the stream as a copy, "ticked" whether the
    // wizard proposes it. With shown false the last four values are not read, since the callback
    // does not run.
    struct Case {
        const char *preset;
        const char *container;
        int loadMethode;
        bool shown;
        bool videoEnabled, videoTicked, audioEnabled, audioTicked;
    };
    const Case cases[] = {
        // H.264 and AAC both copy into MP4, MOV and Matroska.
        {"MP4 Container [.mp4]", "MP4", PresetBuiltIn, true, true, true, true, true},
        {"MATROSKA Container [.mkv]", "MKV", PresetBuiltIn, true, true, true, true, true},
        // AVI takes the AAC but not H.264 from Matroska; MPEG neither.
        {"AVI Container [.avi]", "AVI", PresetBuiltIn, true, false, false, true, true},
        {"MPEG Container [.mpg]", "MPEG", PresetBuiltIn, true, false, false, false, false},
        {"WEBM Container [.webm]", "WEBM", PresetBuiltIn, true, false, false, false, false},
        // Not a container preset: both boxes free, both unticked.
        {"Apple TV [.mp4]", "MP4", PresetBuiltIn, true, true, false, true, false},
        // A user preset file: no wizard.
        {"My own preset", "MP4", PresetFromUserFolder, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.preset);
        item.EncodePresetName = QString::fromUtf8(c.preset);
        item.EncodeContainer = QString::fromUtf8(c.container);
        item.EncodePresetLoadMethode = c.loadMethode;
        // Taken after the preset fields are set, so the comparison below sees what the wizard
        // changed and not what the case itself changed.
        const QStringList before = ItemFieldsText(item);
        // The expectations sit inside the callback and would pass unnoticed if no window opened;
        // this flag tells the two outcomes apart.
        bool seen = false;
        answerWizard = [&](WindowWizzard &w) {
            seen = true;
            EXPECT_EQ(w.RadioButtonVideoPassthru->isEnabled(), c.videoEnabled);
            EXPECT_EQ(w.RadioButtonVideoPassthru->isChecked(), c.videoTicked);
            EXPECT_EQ(w.RadioButtonAudioPassthru->isEnabled(), c.audioEnabled);
            EXPECT_EQ(w.RadioButtonAudioPassthru->isChecked(), c.audioTicked);
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Wizard for Clip 1.mkv  to  ") + c.preset);
            // Skip as the default button is what lets the Return key leave the item alone, which
            // the next test relies on.
            EXPECT_TRUE(w.PushButton2->isDefault());
            Click(w.PushButton2); // Skip
        };
        OpenWizard(items.first());
        EXPECT_EQ(seen, c.shown);
        EXPECT_EQ(ItemFieldsText(item), before) << "a skipped wizard leaves the item as it was";
    }
}

TEST_F(WizardRun, SkipOrACloseLeavesEveryFieldAsItWas)
{
    QV_REQUIRE_FFMPEG();
    UsePreset("MP4 Container [.mp4]", "MP4");
    const auto items = ImportClips(1);
    ASSERT_EQ(items.size(), 1);
    batchObject &item = *items.first();
    // Set before the snapshot, so a wizard that put another codec back despite being skipped would
    // show up in the comparison.
    item.EncodeVideoStreamsObjects.first()->codec = QStringLiteral("PassThru");
    const QStringList before = ItemFieldsText(item);
    // Five ways to leave without Continue. The second changes a popup first, so a choice already
    // made in the window must be dropped as well.
    const std::function<void(WindowWizzard &)> answers[] = {
        [](WindowWizzard &w) { Click(w.PushButton2); },
        [](WindowWizzard &w) {
            Choose(w.PopupMenuSelectAudioStream, NoneRow());
            w.close(); // the window manager's close
        },
        [](WindowWizzard &w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](WindowWizzard &w) { QTest::keyClick(&w, Qt::Key_Return); }, // Enter presses Skip
        [](WindowWizzard &) {},                                        // the run ended unanswered
    };
    // The same item and the same snapshot are used for all answers, so a change left by one of
    // them also fails the ones after it.
    for (const auto &answer : answers) {
        answerWizard = answer;
        OpenWizard(items.first());
        // The window's state is still readable after OpenWizard has returned.
        EXPECT_TRUE(WindowWizzardInstance().State().skipped);
        EXPECT_EQ(ItemFieldsText(item), before);
        // Matters most for the last answer, which presses nothing: the window must still be gone
        // afterwards.
        EXPECT_FALSE(WindowWizzardInstance().isVisible());
    }
}

// Follows a choice through both stages: from the controls into State().choice, checked while the
// window is open, then by Continue into the item's records, checked after it has closed.
TEST_F(WizardRun, TheControlsChooseTheStreamsThatReachTheRecords)
{
    QV_REQUIRE_FFMPEG();
    UsePreset("MP4 Container [.mp4]", "MP4");
    // "audio" holds the stream numbers expected in the window's state; the three record lists hold
    // what Continue writes. Video and audio records read "codec@stream", so "PassThru@1" is the
    // second audio stream copied.
    struct Case {
        const char *name;
        std::function<void(WindowWizzard &)> choose;
        QList<int> audio;
        QStringList videoRecords, audioRecords, subtitleRecords;
    };
    const QList<Case> cases{
        {"as it opens: the video and the first audio stream, copied", [](WindowWizzard &) {}, {0}, {"PassThru@0"},
         {"PassThru@0"}, {}},
        {"all audio streams", [](WindowWizzard &w) { Choose(w.PopupMenuSelectAudioStream, AllAudioRow()); }, {0, 1},
         {"PassThru@0"}, {"PassThru@0", "PassThru@1"}, {}},
        {"audio None", [](WindowWizzard &w) { Choose(w.PopupMenuSelectAudioStream, NoneRow()); }, {}, {"PassThru@0"},
         {}, {}},
        {"the second audio stream", [](WindowWizzard &w) { w.PopupMenuSelectAudioStream->setCurrentIndex(3); }, {1},
         {"PassThru@0"}, {"PassThru@1"}, {}},
        {"video None", [](WindowWizzard &w) { Choose(w.PopupMenuSelectVideoStream, NoneRow()); }, {0}, {},
         {"PassThru@0"}, {}},
        {"copies off",
         [](WindowWizzard &w) {
             // Both boxes open ticked for this clip in MP4, so one click each unticks them and the
             // records name an encoder instead: H264 and AAC.
             Click(w.RadioButtonVideoPassthru);
             Click(w.RadioButtonAudioPassthru);
         },
         {0}, {"H264@0"}, {"AAC@0"}, {}},
        {"the subtitle, soft", [](WindowWizzard &w) { w.PopupMenuSelectSubtitleStream->setCurrentIndex(1); }, {0},
         {"PassThru@0"}, {"PassThru@0"}, {"Soft 1"}},
        {"the subtitle burned in with the video copy off",
         [](WindowWizzard &w) {
             // The order matters: with the video still copied, the click on Hard would be refused.
             // The audio copy is not affected and stays "PassThru@0".
             w.PopupMenuSelectSubtitleStream->setCurrentIndex(1);
             Click(w.RadioButtonVideoPassthru);
             Click(w.RadioButtonSubHard);
             EXPECT_FALSE(w.RadioButtonVideoPassthru->isEnabled()) << "burning in and the copy exclude each other";
         },
         {0}, {"H264@0"}, {"PassThru@0"}, {"Hard 0"}},
    };
    // Continue rewrites the item's records, so each case imports its own clip and starts from the
    // wizard's defaults.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = ImportClips(1);
        ASSERT_EQ(items.size(), 1);
        answerWizard = [&](WindowWizzard &w) {
            c.choose(w);
            // Checked before Continue, so a failure here points at the controls and one further
            // down at the step that writes the records.
            EXPECT_EQ(w.State().choice.audioStreams, c.audio);
            Click(w.PushButton1); // Continue
        };
        OpenWizard(items.first());
        const batchObject &item = *items.first();
        EXPECT_EQ(VideoRecords(item), c.videoRecords);
        EXPECT_EQ(AudioRecords(item), c.audioRecords);
        EXPECT_EQ(SubtitleRecords(item), c.subtitleRecords);
        EXPECT_FALSE(LoadingControls);
        // None of these choices may be refused; on failure the last dialog's text is printed.
        EXPECT_EQ(dialogs->Count(), 0) << dialogs->Last().texts.join(u' ').toStdString();
    }
}

// A refused burn-in leaves nothing behind: the radio back on Soft, the
// subtitle popup back on "None", and Continue adds no subtitle record.
TEST_F(WizardRun, ARefusedHardburnLeavesNoSubtitleBehind)
{
    QV_REQUIRE_FFMPEG();
    UsePreset("MP4 Container [.mp4]", "MP4");
    // The fixtures' clip with its subtitle stream twice ("eng", "ger").
    const auto single = ImportClips(1);
    ASSERT_EQ(single.size(), 1);
    const QString twoSubtitles = QDir(OutputFolder).filePath(QStringLiteral("Two subtitles.mkv"));
    // "-map 0" takes all streams of the clip and "-map 0:s:0" its first subtitle once more, so the
    // copy ends with subtitle streams 0 and 1. The language goes to output subtitle 1, the added
    // one. Nothing is encoded again.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-i", single.first()->sourcePath, "-map", "0", "-map", "0:s:0",
                                                     "-c", "copy", "-metadata:s:s:1", "language=ger",
                                                     twoSubtitles}))
        << MediaFixtures::instance().lastError().toStdString();
    // videoRecords shows that Continue did take effect: the video follows its own box even though
    // the subtitle choice was refused.
    struct Case {
        const char *name;
        bool twoStreams;
        std::function<void(WindowWizzard &)> choose;
        const char *message;
        QStringList videoRecords;
    };
    const QList<Case> cases{
        {"the one stream burned in while the video is copied", false,
         [](WindowWizzard &w) {
             // The precondition of this refusal. A failed ASSERT inside a lambda leaves the
             // lambda, not the test, so the checks after c.choose(w) still run.
             ASSERT_TRUE(w.RadioButtonVideoPassthru->isChecked());
             w.PopupMenuSelectSubtitleStream->setCurrentIndex(1);
             Click(w.RadioButtonSubHard);
         },
         "Video passthru is enabled.", {"PassThru@0"}},
        {"Hardburn chosen for All Subtitles", true,
         [](WindowWizzard &w) {
             // With the copy off, the number of subtitles is the one reason left to refuse, so the
             // expected message cannot be hidden by the passthru one.
             Click(w.RadioButtonVideoPassthru);
             Choose(w.PopupMenuSelectSubtitleStream, AllSubtitlesRow());
             Click(w.RadioButtonSubHard);
         },
         "Only one subtitle stream can be burned into the picture.", {"H264@0"}},
        {"All Subtitles chosen after Hardburn", true,
         [](WindowWizzard &w) {
             Click(w.RadioButtonVideoPassthru);
             // With two subtitles the rows are None, All Subtitles, first, second, so row 2 is the
             // first stream, which may be burned in.
             w.PopupMenuSelectSubtitleStream->setCurrentIndex(2);
             Click(w.RadioButtonSubHard);
             // Hardburn has to be accepted first; otherwise the refusal below would not come from
             // the change to All Subtitles.
             ASSERT_TRUE(w.State().choice.subtitleHard);
             Choose(w.PopupMenuSelectSubtitleStream, AllSubtitlesRow());
         },
         "Only one subtitle stream can be burned into the picture.", {"H264@0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old recorder is destroyed before the new one is built; a plain assignment would
        // build the new one while the old still exists. A fresh recorder is needed because the
        // last two cases expect the same message, and the earlier one would satisfy Saw() for the
        // later.
        dialogs.reset();
        dialogs = std::make_unique<DialogRecorder>();
        // An empty list makes first() below the new item, and with no current item there is no
        // template to take settings from. The path in "single" is read after this, so its item
        // must outlive the clearing.
        BatchItems.clear();
        CurrentBatchIndex = -1;
        ImportFiles({c.twoStreams ? twoSubtitles : single.first()->sourcePath});
        ASSERT_EQ(BatchItems.size(), 1);
        const auto item = BatchItems.first();
        answerWizard = [&](WindowWizzard &w) {
            c.choose(w);
            EXPECT_TRUE(dialogs->Saw(QString::fromUtf8(c.message)));
            EXPECT_TRUE(w.RadioButtonSubSoft->isChecked());
            EXPECT_FALSE(w.RadioButtonSubHard->isChecked());
            EXPECT_EQ(w.PopupMenuSelectSubtitleStream->currentText(), NoneRow());
            EXPECT_TRUE(w.State().choice.subtitleStreams.isEmpty());
            // Continue and not Skip: a skipped wizard leaves the records alone anyway and would
            // prove nothing about the refused choice.
            Click(w.PushButton1);
        };
        OpenWizard(item);
        EXPECT_EQ(SubtitleRecords(*item), QStringList{}) << "the refused choice adds nothing";
        EXPECT_EQ(VideoRecords(*item), c.videoRecords);
    }
}

// FLV takes one audio stream: "All Audio Streams" is refused and the first
// stream chosen; the line then runs.
TEST_F(WizardRun, AllAudioStreamsIsRefusedWhereTheFileTakesOne)
{
    QV_REQUIRE_FFMPEG();
    UsePreset("FLV Container [.flv]", "FLV");
    const auto items = ImportClips(1);
    ASSERT_EQ(items.size(), 1);
    answerWizard = [&](WindowWizzard &w) {
        Choose(w.PopupMenuSelectAudioStream, AllAudioRow());
        EXPECT_TRUE(dialogs->Saw(QStringLiteral("A FLV file takes one audio stream at most.")));
        // Rows are None, All Audio Streams, first, second: row 2 is the first stream, number 0 in
        // the choice.
        EXPECT_EQ(w.PopupMenuSelectAudioStream->currentIndex(), 2);
        EXPECT_EQ(w.State().choice.audioStreams, QList<int>{0});
        Click(w.PushButton1);
    };
    OpenWizard(items.first());
    EXPECT_EQ(AudioRecords(*items.first()).size(), 1);
    // Takes the row in the batch list and fills the item's encode_FFmpegCommandLine, which is
    // therefore read afterwards.
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const QString line = items.first()->encode_FFmpegCommandLine;
    // "line" is appended without a blank, so it has to begin with one; otherwise its first
    // argument would merge with -hide_banner. -nostdin keeps ffmpeg from waiting for input.
    const ShellResult run =
        ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
    EXPECT_EQ(run.exitCode, 0) << line.toStdString() << "\n" << run.output.right(1200).toStdString();
}

TEST_F(WizardRun, ApplyToAllAnswersTheRestOfTheImport)
{
    QV_REQUIRE_FFMPEG();
    UsePreset("MP4 Container [.mp4]", "MP4");
    // Set before the import, because the wizard opens while the files are being added and not
    // through OpenWizard.
    answerWizard = [](WindowWizzard &w) {
        w.PopupMenuSelectAudioStream->setCurrentIndex(3); // the 5.1 stream
        w.PopupMenuSelectSubtitleStream->setCurrentIndex(1);
        Click(w.RadioButtonVideoPassthru);
        // Ticked before Continue, since Continue ends the run and takes the answer as it stands.
        Click(w.CheckBoxDoForAllFiles);
        Click(w.PushButton1);
    };
    const auto items = ImportClips(3, true);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(shown, 1) << "one wizard for the import";
    // All three choices differ from the defaults (video copied, first audio stream, no subtitle),
    // so an item that missed the carried-over answer would be noticed.
    for (const auto &item : items) {
        SCOPED_TRACE(item->sourcePath.toStdString());
        EXPECT_EQ(VideoRecords(*item), QStringList{"H264@0"});
        EXPECT_EQ(AudioRecords(*item), QStringList{"PassThru@1"});
        EXPECT_EQ(SubtitleRecords(*item), QStringList{"Soft 1"});
    }
    // The next import asks again.
    shown = 0;
    // Were the earlier answer still in force, no window would open and the counter would stay at
    // 0.
    answerWizard = [](WindowWizzard &w) { Click(w.PushButton2); };
    ImportClips(1, true);
    EXPECT_EQ(shown, 1);
}

TEST_F(WizardRun, DontShowAnymoreTurnsOnlyTheWizardOffAndKeepsTheChoice)
{
    QV_REQUIRE_FFMPEG();
    UsePreset("MP4 Container [.mp4]", "MP4");
    const auto items = ImportClips(1);
    ASSERT_EQ(items.size(), 1);
    // Switched on first, so that finding it off afterwards can be put down to the click.
    Prefs().PrefShowPassthruWizard = true;
    const int subtitles = Prefs().PrefSubsAutoAdding;
    answerWizard = [](WindowWizzard &w) {
        // isVisibleTo asks whether the box would show along with its window, whatever the window's
        // own state on the screen.
        EXPECT_TRUE(w.CheckBoxDontshowanymore->isVisibleTo(&w));
        Choose(w.PopupMenuSelectAudioStream, NoneRow());
        // No Continue follows: the click itself ends the wizard and accepts the choice. A run left
        // unanswered would count as skipped and keep the audio record.
        Click(w.CheckBoxDontshowanymore);
    };
    OpenWizard(items.first());
    EXPECT_FALSE(Prefs().PrefShowPassthruWizard);
    EXPECT_EQ(Prefs().PrefSubsAutoAdding, subtitles);
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("Wizard is now disabled.")));
    EXPECT_TRUE(AudioRecords(*items.first()).isEmpty()) << "the choice made still applies";
    EXPECT_EQ(VideoRecords(*items.first()), QStringList{"PassThru@0"}) << "and the copies stay as chosen";
}

// Both items pass through the same window. The first run moves its controls away from their
// defaults, the second checks that they are back.
TEST_F(WizardRun, NothingOfAnEarlierItemReachesTheNext)
{
    QV_REQUIRE_FFMPEG();
    UsePreset("MP4 Container [.mp4]", "MP4");
    const auto items = ImportClips(2);
    ASSERT_EQ(items.size(), 2);
    answerWizard = [](WindowWizzard &w) {
        Choose(w.PopupMenuSelectAudioStream, NoneRow());
        w.PopupMenuSelectSubtitleStream->setCurrentIndex(1);
        // Unticked before Hard is chosen, or the burn-in would be refused and the first run would
        // leave less behind to look for.
        Click(w.RadioButtonVideoPassthru);
        Click(w.RadioButtonSubHard);
        Click(w.CheckBoxDoForAllFiles);
        Click(w.PushButton1);
    };
    OpenWizard(items.at(0));
    answerWizard = [](WindowWizzard &w) {
        EXPECT_TRUE(w.RadioButtonSubSoft->isChecked());
        EXPECT_FALSE(w.CheckBoxDoForAllFiles->isChecked());
        EXPECT_TRUE(w.RadioButtonVideoPassthru->isChecked());
        EXPECT_EQ(w.State().choice.audioStreams, QList<int>{0});
        EXPECT_TRUE(w.State().choice.subtitleStreams.isEmpty());
        Click(w.PushButton1);
    };
    OpenWizard(items.at(1));
    EXPECT_EQ(shown, 2) << "outside an import, Apply to all carries nothing over";
    // The first item had a burned-in subtitle; an empty list here shows that neither its stream
    // nor its type came along.
    EXPECT_EQ(SubtitleRecords(*items.at(1)), QStringList{});
}

// An MP4 container choice on the clip: the video copied, the stereo AAC
// copied, the subtitle soft; the converted file holds exactly that.
TEST_F(WizardRun, TheConvertedFileHoldsTheChosenStreams)
{
    QV_REQUIRE_FFMPEG_AND_FFPROBE();
    UsePreset("MP4 Container [.mp4]", "MP4");
    const auto items = ImportClips(1);
    ASSERT_EQ(items.size(), 1);
    answerWizard = [](WindowWizzard &w) {
        // Row 2 is the first audio stream. The 5.1 stream in row 3 is not chosen and must be
        // missing from the converted file.
        w.PopupMenuSelectAudioStream->setCurrentIndex(2);
        w.PopupMenuSelectSubtitleStream->setCurrentIndex(1);
        Click(w.PushButton1);
    };
    OpenWizard(items.first());
    batchObject &item = *items.first();
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const QString line = item.encode_FFmpegCommandLine;
    const ShellResult run =
        ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
    ASSERT_EQ(run.exitCode, 0) << line.toStdString() << "\n" << run.output.right(1200).toStdString();
    // "type codec" per stream, "/channels" for audio.
    QStringList streams;
    // Collected until the stream's section closes, so the order in which ffprobe prints the keys
    // does not matter.
    QString type, codec, channels;
    for (const QString &raw : MediaFixtures::instance().probe(item.outputFile).split(u'\n')) {
        const QString l = raw.trimmed();
        // The numbers given to mid() are the lengths of the keys: "codec_name=" and "codec_type="
        // have 11 characters, "channels=" has 9, so "channels=2" becomes "/2".
        if (l.startsWith(QLatin1String("codec_name=")))
            codec = l.mid(11);
        else if (l.startsWith(QLatin1String("channels=")))
            channels = u'/' + l.mid(9);
        else if (l.startsWith(QLatin1String("codec_type=")))
            type = l.mid(11);
        else if (l == QLatin1String("[/STREAM]")) {
            if (type != QLatin1String("data")) // the chapters' track
                streams << type + u' ' + codec + channels;
            // A subtitle section has no channels of its own; without the clearing, the audio's
            // "/2" would stick to it and give "mov_text/2".
            type.clear(), codec.clear(), channels.clear();
        }
    }
    // The order is checked too. The subtitle appears as mov_text, the text format MP4 uses, so it
    // was converted while video and audio kept their codecs.
    EXPECT_EQ(streams, (QStringList{"video h264", "audio aac/2", "subtitle mov_text"})) << line.toStdString();
}

// A cropped item current, two files added with the wizard: the crop comes
// with the template, so the video copy starts off, and ticking it is refused
// with the reason. Both lines then run.
TEST_F(WizardRun, TheVideoCopyIsRefusedWhileTheTemplatesFiltersWorkOnTheVideo)
{
    QV_REQUIRE_FFMPEG();
    UsePreset("MP4 Container [.mp4]", "MP4");
    const auto first = ImportClips(1);
    ASSERT_EQ(first.size(), 1);
    auto crop = std::make_shared<FilterObject>();
    crop->filterKind = QStringLiteral("Video");
    crop->filterType = QStringLiteral("Cropping");
    crop->CropTop = crop->CropBottom = 16;
    first.first()->EncodeFilterObjects << crop;
    // Makes the cropped item the template for the files added next; the filter has to be on it
    // before the import starts.
    CurrentBatchIndex = 0;

    int asked = 0;
    answerWizard = [&](WindowWizzard &w) {
        ++asked;
        // Two separate questions: the box is enabled because the container takes the codec, and
        // unticked because a copied stream cannot be filtered.
        EXPECT_TRUE(w.RadioButtonVideoPassthru->isEnabled()) << "H.264 copies into MP4";
        EXPECT_FALSE(w.RadioButtonVideoPassthru->isChecked()) << "the crop works on the video";
        // The click would tick the box; the refusal has to undo that in the control and in the
        // state, and both are checked below.
        Click(w.RadioButtonVideoPassthru);
        EXPECT_TRUE(dialogs->Saw(QStringLiteral("The video cannot be copied.")));
        EXPECT_TRUE(dialogs->Saw(QStringLiteral("this item's video has filters: Cropping.")));
        EXPECT_FALSE(w.RadioButtonVideoPassthru->isChecked());
        EXPECT_FALSE(w.State().choice.videoPassthru);
        Click(w.CheckBoxDoForAllFiles);
        Click(w.PushButton1); // Continue
    };
    // The import itself opens the wizard here, so the preference has to be on before ImportFiles
    // runs.
    Prefs().PrefShowPassthruWizard = true;
    QStringList files;
    for (int i = 0; i < 2; ++i) {
        files << QDir(OutputFolder).filePath(QStringLiteral("Added %1.mkv").arg(i + 1));
        // QFile::copy does not overwrite, so each copy needs a name not yet taken in the folder.
        ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mkv(), files.last()));
    }
    ImportFiles(files);
    ASSERT_EQ(BatchItems.size(), 3);
    EXPECT_EQ(asked, 1);
    // Starts at 1: row 0 is the cropped item that was there before, rows 1 and 2 are the added
    // files. The second of them got its answer through "Apply to all".
    for (int row = 1; row < 3; ++row) {
        const batchObject &item = *BatchItems[row];
        SCOPED_TRACE(item.sourcePath.toStdString());
        // Exactly one, so the template's crop is neither lost nor added twice by the carried-over
        // answer.
        ASSERT_EQ(item.EncodeFilterObjects.size(), 1);
        EXPECT_EQ(item.EncodeFilterObjects.first()->filterType, QStringLiteral("Cropping"));
        EXPECT_EQ(VideoRecords(item), QStringList{"H264@0"});
        ASSERT_TRUE(BuildFFmpegCommandLine(row, QString()));
        const QString line = item.encode_FFmpegCommandLine;
        const ShellResult run =
            ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
        // ffmpeg rejects a filter on a copied stream, so a copy that slipped through despite the
        // crop would fail here.
        EXPECT_EQ(run.exitCode, 0) << line.toStdString() << "\n" << run.output.right(1200).toStdString();
    }
}
