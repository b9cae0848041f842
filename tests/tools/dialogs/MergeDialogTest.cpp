// The merge dialog filled from a real batch and driven as a user drives it:
// opening and either Cancel leave the first item as it was, field by field;
// the summary and the mode follow the batch; the save question names the
// merged file; real merges in both modes, checked with ffprobe; a merge that
// lost material fails; pictures of the three pages under Xvfb.
#include "DialogsTestSupport.h"

#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "engine/MergePreflight.h"
#include "engine/QueueCommands.h"
#include "engine/ToolSession.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/ItemSnapshot.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "support/BatchToolTestSupport.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "support/state/ProcessState.h"
#include "tools/dialogs/WindowMerge.h"
#include "ui/editors/StreamWindowsTarget.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/registry/ToolCommandSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

std::string S(const QString &s)
{
    return s.toStdString();
}

class MergeDialog : public ::testing::Test
{
public:
    void SetUp() override { BeginBatchToolTest(); }
    void TearDown() override { EndBatchToolTest(ToolDialog::Merge, ExistingWindowMerge()); }
    void TestBody() override {}

    // Copies of the fixture clip under the names given (the first one's
    // extension chooses the merge's format), imported as the user imports them.
    bool ImportCopies(const QStringList &names, const QString &clip = MediaFixtures::instance().mp4())
    {
        QStringList files;
        for (const QString &name : names) {
            const QString path = OutputFolder + u'/' + name;
            if (!QFile::copy(clip, path))
                return false;
            files << path;
        }
        ImportFiles(files);
        CurrentBatchIndex = 0;
        Notifier().NotifyCurrentItemChanged();
        return BatchItems.size() == names.size();
    }

    // The dialog as the left pane's Merge opens it.
    WindowMerge &Open()
    {
        CurrentBatchIndex = 0;
        PrepareFirstItemForMerge();
        EditorWindow &merge = EditorWindowOf(EditorKind::Merge);
        merge.Load(BatchItemAt(0));
        merge.ShowWindow();
        return WindowMergeInstance();
    }

    // The merge started with the mode and file, run to its end.
    MainEngine::EndKind RunMerge(WindowMerge &w, int mode, const QString &answer, QString *console = nullptr)
    {
        QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
        w.MergeModeOptions->setCurrentIndex(mode);
        recorder.AnswerNext(answer);
        QTest::mouseClick(w.HUDButtonStartMakeISO, Qt::LeftButton);
        const auto first = BatchItemAt(0);
        if (!first || !first->Engine)
            return MainEngine::EndKind::None;
        EXPECT_EQ(w.PagePanel1->currentIndex(), 2);
        EXPECT_EQ(RemovalRefusalBound(), int(BatchItems.size()) - 1) << "no input may go while the merge runs";
        const std::shared_ptr<MainEngine> engine = first->Engine;
        QString seen;
        (void)QTest::qWaitFor(
            [&] {
                const QString now = first->EncodeTerminalOutput.get();
                if (now.size() > seen.size())
                    seen = now;
                return engine->End() != MainEngine::EndKind::None;
            },
            120000);
        if (console)
            *console = seen;
        (void)QTest::qWaitFor([&] { return !w.isVisible(); }, 5000);
        return engine->End();
    }

    TempHome home;
    DialogRecorder recorder;
};

// Opening with "Same Format as Source", toggling it and cancelling from
// either page: the first item is as it was, field by field; nothing is
// removed from it by the scan.
TEST_F(MergeDialog, OpeningAndEitherCancelGiveTheFirstItemBack)
{
    QV_REQUIRE_FFMPEG();
    // An .m4v source is not named like its container: the MP4 preset is applied.
    ASSERT_TRUE(ImportCopies({"first.m4v", "second.mp4"}));
    const auto first = BatchItemAt(0);
    first->EncodeVideoStreamsObjects.first()->bitratePreset = 3;
    first->EncodeGeneralObject.first()->EncodeOption_TargetFileSize = QStringLiteral("777");
    const auto audio = first->EncodeAudioStreamsObjects;
    BatchItemAt(1)->AudioCodec.clear();          // a file without sound after the first
    BatchItemAt(1)->EncodeAudioStreamsObjects.clear();
    const ItemSnapshot before(first);
    for (const bool fromOptions : {false, true}) {
        SCOPED_TRACE(fromOptions ? "options page" : "summary page");
        WindowMerge &w = Open();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(ToolDialogOpen);
        EXPECT_EQ(w.PagePanel1->currentIndex(), 0);
        EXPECT_EQ(w.mergeFilesLabel->text(), QStringLiteral("2"));
        EXPECT_EQ(w.mergeAudioCodecLabel->text(), QStringLiteral("Different Audio Codecs Found."));
        EXPECT_EQ(w.MergeModeOptions->currentIndex(), 1);
        // The file without sound takes no audio record from the first item
        // (the preset gives it records of its own, the same number here).
        EXPECT_EQ(first->EncodeAudioStreamsObjects.size(), audio.size());
        EXPECT_TRUE(before.Differences().contains(QStringLiteral("EncodeVideoStreamsObjects[0].bitratePreset")))
            << S(before.Differences().join(' '));
        QPushButton *cancel = w.HUDButtonStartMakeISO11;
        if (fromOptions) {
            QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
            ASSERT_EQ(w.PagePanel1->currentIndex(), 1);
            w.MergingSameFormatAsSource->setChecked(false);
            EXPECT_TRUE(w.HUDButtonStartMakeISO1111->isEnabled());
            // "Choose Format" asks for the program's preset menu below the button.
            QSignalSpy menu(&Notifier(), &BatchNotifier::PresetMenuWanted);
            QTest::mouseClick(w.HUDButtonStartMakeISO1111, Qt::LeftButton);
            ASSERT_EQ(menu.size(), 1);
            EXPECT_EQ(menu.first().first().toPoint(), w.HUDButtonStartMakeISO1111->mapToGlobal(QPoint(0, 6)));
            w.MergingSameFormatAsSource->setChecked(true);
            EXPECT_FALSE(w.HUDButtonStartMakeISO1111->isEnabled());
            cancel = w.HUDButtonStartMakeISO1112;
        }
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(ToolDialogOpen);
        EXPECT_EQ(before.Differences(), QStringList());
    }
}

TEST_F(MergeDialog, EqualFilesOpenWithTheStreamCopyAndTheSaveQuestionNamesTheFile)
{
    QV_REQUIRE_FFMPEG();
    ASSERT_TRUE(ImportCopies({"holiday.part1.mp4", "holiday.part2.mp4"}));
    WindowMerge &w = Open();
    EXPECT_EQ(w.size(), QSize(582, 236));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Merge"));
    EXPECT_EQ(w.mergerresolutionLabel->text().left(7), QStringLiteral("320X240")) << S(w.mergerresolutionLabel->text());
    EXPECT_EQ(w.mergeVideoCodecLabel->text(), QStringLiteral("H264"));
    EXPECT_EQ(w.MergeModeOptions->currentIndex(), 0);
    QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
    for (const bool besideSource : {false, true}) {
        Prefs().PrefOutputFolderSameAsSource = besideSource;
        const int before = recorder.Count(DialogKind::SaveFile);
        QTest::mouseClick(w.HUDButtonStartMakeISO, Qt::LeftButton); // no answer: cancelled
        ASSERT_EQ(recorder.Count(DialogKind::SaveFile), before + 1);
        const QString folder = besideSource ? QFileInfo(BatchItemAt(0)->sourcePath).absolutePath() : OutputFolder;
        EXPECT_EQ(recorder.Last().texts.value(1), QDir(folder).filePath(QStringLiteral("holiday.part1-merged")));
        EXPECT_EQ(recorder.Last().texts.value(2), QStringLiteral("mp4"));
        EXPECT_EQ(w.PagePanel1->currentIndex(), 1) << "a cancelled question stays on the options";
        EXPECT_FALSE(BatchItemAt(0)->Engine);
    }
    // One of the inputs is refused as the output, and asked again.
    const QString source = BatchItemAt(1)->sourcePath;
    const auto bytesOf = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray bytes = bytesOf(source);
    ASSERT_FALSE(bytes.isEmpty());
    recorder.AnswerNext(source);
    recorder.AnswerNext(DialogAnswer::Yes); // "replace it?"
    QTest::mouseClick(w.HUDButtonStartMakeISO, Qt::LeftButton);
    EXPECT_TRUE(recorder.Saw(QStringLiteral("The merged file cannot replace one of the files it is made of.")));
    EXPECT_FALSE(BatchItemAt(0)->Engine);
    EXPECT_EQ(bytesOf(source), bytes);
}

// A merge in each mode: the named file, as long as both clips, with video
// and audio; the dialog goes back to its first page and hides.
TEST_F(MergeDialog, RealMergesInBothModes)
{
    QV_REQUIRE_FFMPEG();
    const struct {
        int mode;
        const char *answer; // the name typed in the save question
    } cases[] = {{0, "final"}, {1, "final.mp4"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        BeginBatchToolTest();
        ASSERT_TRUE(ImportCopies({"a.mp4", "b c.mp4"}));
        WindowMerge &w = Open();
        const QString folder = MediaFixtures::instance().newOutputFolder();
        QString console;
        EXPECT_EQ(RunMerge(w, c.mode, folder + u'/' + QLatin1String(c.answer), &console),
                  MainEngine::EndKind::Succeeded)
            << S(console.right(1500));
        const QString output = folder + QStringLiteral("/final.mp4");
        ASSERT_TRUE(QFileInfo::exists(output)) << S(QDir(folder).entryList().join(' '));
        EXPECT_FALSE(QFileInfo::exists(output + QStringLiteral(".mp4")));
        const QString probe = MediaFixtures::instance().probe(output);
        EXPECT_NEAR(MediaFixtures::ProbeValue(probe, "format", "duration").toDouble(), 4.0, 0.3);
        EXPECT_EQ(MediaFixtures::ProbeValue(probe, "video", "codec_name"), QStringLiteral("h264"));
        EXPECT_FALSE(MediaFixtures::ProbeValue(probe, "audio", "codec_name").isEmpty());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.PagePanel1->currentIndex(), 0);
        EXPECT_EQ(w.MergeProgressBar->value(), 0);
        EXPECT_FALSE(ToolDialogOpen);
        EXPECT_EQ(RunningJobCount.load(), 0);
    }
}

// An output shorter than the inputs together lost some of them: no success.
TEST_F(MergeDialog, AMergeThatLostMaterialFails)
{
    QV_REQUIRE_FFMPEG();
    ASSERT_TRUE(ImportCopies({"a.mp4", "b.mp4"}));
    BatchItemAt(1)->PlayTime = QStringLiteral("00:00:30.00"); // the inputs' length as the batch knows it
    WindowMerge &w = Open();
    QString console;
    EXPECT_EQ(RunMerge(w, 0, MediaFixtures::instance().newOutputFolder() + QStringLiteral("/short"), &console),
              MainEngine::EndKind::Failed);
    EXPECT_TRUE(BatchItemAt(0)->EncodeTerminalOutput.get().contains(QStringLiteral("is too short"))
                || console.contains(QStringLiteral("is too short")))
        << S(console.right(800));
}

TEST(MergeDialogScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by MergeDialogScreenshot.UnderXvfb only";
    QV_REQUIRE_FFMPEG();
    MergeDialog f;
    f.SetUp();
    // Clips long enough for the re-encoding merge to be caught while it runs.
    const QString clip = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/long.mp4");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-y", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=30", "-f", "lavfi", "-i",
         "sine=duration=30:sample_rate=48000", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", clip}));
    ASSERT_TRUE(f.ImportCopies({"holiday.part1.mp4", "holiday.part2.mp4"}, clip));
    WindowMerge &w = f.Open();
    w.move(40, 40);
    if (target.endsWith(QLatin1String("merge-options.png"))) {
        QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
    } else if (target.endsWith(QLatin1String("merge-progress.png"))) {
        // A real re-encoding merge, caught while it runs.
        QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
        w.MergeModeOptions->setCurrentIndex(1);
        f.recorder.AnswerNext(MediaFixtures::instance().newOutputFolder() + QStringLiteral("/final"));
        QTest::mouseClick(w.HUDButtonStartMakeISO, Qt::LeftButton);
        const auto first = BatchItemAt(0);
        ASSERT_TRUE(first && first->Engine);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.MergeProgressBar->value() > 0 || !first->Engine; }, 30000));
        ASSERT_EQ(w.PagePanel1->currentIndex(), 2) << "the merge ended before its picture";
    }
    if (!target.endsWith(QLatin1String("merge-progress.png")))
        QTest::qWait(600);
    ASSERT_TRUE(w.grab().toImage().save(target));
    f.TearDown();
}

TEST(MergeDialogScreenshot, UnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    for (const char *name : {"merge-summary.png", "merge-options.png", "merge-progress.png"}) {
        const XvfbScreenshot shot =
            CaptureUnderXvfb(QLatin1String(name), QStringLiteral("MergeDialogScreenshot.DISABLED_CaptureUnderX"),
                             QStringLiteral("1280x1024x24"), 120000);
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        EXPECT_EQ(shot.picture.size(), QSize(582, 236));
        std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
    }
}

} // namespace
