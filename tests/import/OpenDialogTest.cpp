// The open-files dialog of the main window's left pane.
#include "ImportTestSupport.h"

#include "import/ImportFiles.h"
#include "import/ShowOpenFilesDialog.h"
#include "model/batchObject.h"

// Drives ShowOpenFilesDialog with recorded answers in place of a user, and the hand-over of a
// watched file, then checks the batch and the remembered folder. A dialog without an answer leaves
// both as they were, while chosen files go straight into the import and move the remembered folder
// to that of the last one. The fixture adds nothing to ImportTest, which resets the program state
// before and after a test. The tests that import need the real ffmpeg and are skipped without it.
class OpenDialog : public ImportTest
{
};

TEST_F(OpenDialog, CancelImportsNothing)
{
    LastOpenFolder = QDir::homePath();
    // No answer was queued for the recorder, and the test counts on the dialog then returning no
    // files.
    EXPECT_EQ(ShowOpenFilesDialog(), 0);
    ASSERT_EQ(dialogs->Count(DialogKind::OpenFiles), 1);
    EXPECT_EQ(dialogs->Last().texts, (QStringList{QString(), QString(), QDir::homePath()}))
        << "no title, no filter, starting at home";
    EXPECT_EQ(notifier.importsStarted, 0);
    EXPECT_EQ(LastOpenFolder, QDir::homePath());
    EXPECT_TRUE(BatchItems.isEmpty());
}

TEST_F(OpenDialog, ChosenFilesAreImportedAtOnce)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    MediaFixtures &fx = MediaFixtures::instance();
    const QString dir = Folder(QStringLiteral("chosen"));
    const QString srt = dir + QStringLiteral("/a.srt");
    ASSERT_TRUE(WriteFile(srt));
    dialogs->AnswerNext(QStringList{fx.mp4(), srt, fx.wav()});
    // The result counts the files chosen, not the items made: 3 here against the 2 items in the
    // batch below.
    EXPECT_EQ(ShowOpenFilesDialog(), 3);
    EXPECT_EQ(notifier.importsStarted, 1);
    EXPECT_EQ(notifier.importsEnded, 1);
    ASSERT_EQ(BatchItems.size(), 2) << "the import refuses the .srt itself";
    EXPECT_EQ(BatchItems[0]->sourcePath, fx.mp4());
    EXPECT_EQ(LastOpenFolder, QFileInfo(fx.wav()).absolutePath());

    // The next dialog starts where the last file was.
    dialogs->Clear();
    ShowOpenFilesDialog();
    EXPECT_EQ(dialogs->Last().texts.value(2), QFileInfo(fx.wav()).absolutePath());
}

TEST_F(OpenDialog, AWatchFolderHandOverUsesItsPresetAndNoTemplate)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString mp4 = MediaFixtures::instance().mp4();
    ImportFiles({mp4});
    ASSERT_EQ(BatchItems.size(), 1);
    // A marker: with this item made current on the next line, a trimming stop taken over as a
    // template would show up in the second item.
    BatchItems.first()->EncodeTrimmingStop = QStringLiteral("00:00:01");
    CurrentBatchIndex = 0;
    HandOverWatchFolderFile(mp4, QStringLiteral("MKV"), QStringLiteral("Watch"), QStringLiteral("Watch"), 0);
    ASSERT_EQ(BatchItems.size(), 2);
    EXPECT_EQ(BatchItems[1]->EncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(BatchItems[1]->EncodePresetName, QStringLiteral("Watch"));
    EXPECT_TRUE(BatchItems[1]->EncodeTrimmingStop.isEmpty());
    // The user's current preset is not the watch folder's.
    EXPECT_NE(currentEncodeContainer, QStringLiteral("MKV"));
    // The same file twice is two items: the import refuses no duplicate.
    EXPECT_EQ(BatchItems[0]->sourcePath, BatchItems[1]->sourcePath);
}
