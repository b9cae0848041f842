// The watch-folder window driven as a user drives it: its buttons, switches
// and folder list, what each does to the folders, the queue, the switch the
// import reads, the preferences in force and the saved files; and pictures
// of it under Xvfb.
#include "tools/watch/WindowWatchFolderNew.h"

#include "tools/watch/WatchFolderList.h"
#include "tools/watch/WatchFolders.h"

#include "model/BatchGlobals.h"
#include "model/WatchFolderState.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "support/state/ProcessState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The check needs no window: the click is worked out from x and the list width alone. At most one
// of the two flags is set for a place, and a place outside both areas sets neither.
TEST(WatchFolderList, AClickLandsOnTheEyeOrTheButtonByItsPlace)
{
    const int width = 680;
    struct Case {
        int x;
        bool eye;
        bool preset;
    };
    // Both sides of each edge are tried. The eye spans 1 to 22, so 0 and 23 miss it. With a width
    // of 680 the button spans 616 to 679, so 615 and 680 miss it.
    const std::vector<Case> cases {
        {0, false, false},        {1, true, false},          {22, true, false},          {23, false, false},
        {300, false, false},      {width - 65, false, false}, {width - 64, false, true}, {width - 1, false, true},
        {width, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        const WatchListClick click = WatchListClickAt(c.x, width);
        EXPECT_EQ(click.toggleWatching, c.eye);
        EXPECT_EQ(click.choosePreset, c.preset);
    }
}

class WindowWatchFolders : public ::testing::Test
{
protected:
    // The state cleared here is shared by the whole process, so a value left by an earlier test
    // would leak into this one. It has to be cleared before the window is built. With
    // WatchFoldersLoaded false, the first show of the window reads the saved list.
    void SetUp() override
    {
        ResetProcessState();
        WatchFoldersLoaded = false;
        WatchFolder().Enabled = false;
        QDir().mkpath(ApplicationDataFolder());
        // The window works on the fixture's own folders object, so a test can click in the window
        // and then check the result there directly.
        window = std::make_unique<WindowWatchFolderNew>(folders);
        // A plain QWidget plays the main window. It is shown at the start so that a test can see
        // it go away and come back.
        window->SetMainWindow(&mainWindow);
        mainWindow.show();
    }
    // This also runs after a failed ASSERT has ended a test early, possibly with watching still
    // on. The window goes first, while the folders and the main window it was given still exist,
    // and then the held preferences are released.
    void TearDown() override
    {
        window.reset();
        SetWatchFolderOverrides(false);
        WatchFolder().Enabled = false;
        ResetProcessState();
    }

    // Parents are made as well, so "Nested/empty sub" also creates "Nested". A folder that exists
    // already counts as success.
    QString NewFolder(const QString &name)
    {
        const QString path = home.path() + u'/' + name;
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    // Gives an empty string when the file cannot be opened, so a missing file and an empty one
    // look alike here. The file is read without text conversion, which keeps the "\r\n" line ends
    // for an exact comparison.
    QString SavedFolders() const
    {
        QFile file(WatchFoldersFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The answer is queued before the click because the click runs the whole folder question
    // before it returns. An empty string plays a chooser that was cancelled.
    void AddByButton(const QString &folder)
    {
        dialogs.AnswerNext(folder);
        QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    }

    // Members are built in this order and destroyed in reverse, so the temporary home exists
    // before the folders and the window, and outlives them. Keep it first.
    TempHome home;
    DialogRecorder dialogs;
    WatchFolders folders;
    QWidget mainWindow;
    std::unique_ptr<WindowWatchFolderNew> window;
};

// One folder is accepted first, and each refusal is then measured against it: the count has to
// stay at 1 and the message has to name the right reason. Folders and links that come later build
// on the same first folder.
TEST_F(WindowWatchFolders, AddFolderTakesOnlyAnEmptyFolderThatNothingElseWatchesOrWrites)
{
    const QString first = NewFolder(QStringLiteral("Drop here"));
    AddByButton(first);
    ASSERT_EQ(folders.WatchFolder.size(), 1u);
    EXPECT_EQ(folders.WatchFolder[0]->WatchFolderPreset, QStringLiteral("MOV Container [.mov]"));
    EXPECT_TRUE(folders.WatchFolder[0]->IsWatched());
    EXPECT_EQ(window->FolderList()->model()->rowCount(), 1);
    // A saved line is the path, "+++", the preset, "+++" and a line end. The separator is not
    // escaped, which is why a path that contains "+++" is among the refused cases below.
    EXPECT_EQ(SavedFolders(), first + QStringLiteral("+++MOV Container [.mov]+++\r\n"));
    EXPECT_EQ(dialogs.Count(DialogKind::ChooseFolder), 1);
    EXPECT_EQ(dialogs.Last().texts.value(0), QStringLiteral("Select Directory to watch"));

    const QString holdsFile = NewFolder(QStringLiteral("Full"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind. Its
    // leading dot hides it, so this case fails if the emptiness check lists only visible entries.
    QFile(holdsFile + QStringLiteral("/.hidden")).open(QIODevice::WriteOnly);
    const QString holdsFolder = NewFolder(QStringLiteral("Nested/empty sub"));
    const QString output = NewFolder(QStringLiteral("Converted"));
    // The output folder is empty and not watched, so only the rule about the batch's output can
    // refuse it.
    OutputFolder = output;
    const QString plus = NewFolder(QStringLiteral("a+++b"));
    const QString inside = NewFolder(QStringLiteral("Drop here/inner"));
    // Only the path is needed for now. The folder is removed again so that "Drop here" is empty
    // during the cases, and its refusal cannot come from its contents. It is made anew before it
    // is picked further down.
    QDir(inside).removeRecursively();
    // Links: to the watched folder, to the output folder.
    const QString linked = home.path() + QStringLiteral("/Link to drop here");
    ASSERT_TRUE(QFile::link(first, linked));
    const QString linkedOutput = home.path() + QStringLiteral("/Link to converted");
    ASSERT_TRUE(QFile::link(output, linkedOutput));
    struct Case {
        const char *name;
        QString answer;
        QString message;
    };
    // An empty message means that no message may appear at all. For a link, the message shows the
    // path as it was picked, not the link's target. The home folder holds a watched folder and is
    // therefore not empty, so it gets the message about existing files.
    const std::vector<Case> cases {
        {"cancelled", QString(), QString()},
        {"a hidden file", holdsFile, QStringLiteral("There are already files in the selected directory.")},
        {"an empty subfolder", home.path() + QStringLiteral("/Nested"),
         QStringLiteral("There are already files in the selected directory.")},
        {"watched already", first, first + QStringLiteral(" is already being watched.")},
        {"the same folder by another way", first + QStringLiteral("/./"), first + QStringLiteral(" is already being watched.")},
        {"a link to a watched folder", linked, linked + QStringLiteral(" is already being watched.")},
        {"a link to the output folder", linkedOutput, QStringLiteral("This folder is the output folder of the batch.")},
        {"holds a watched folder", home.path(), QStringLiteral("There are already files in the selected directory.")},
        {"the output folder", output, QStringLiteral("This folder is the output folder of the batch.")},
        {"\"+++\" in the path", plus, QStringLiteral("This folder cannot be watched.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, Count and Last would also see the dialogs of the previous cases, and a
        // case that shows no message could pass on an old one.
        dialogs.Clear();
        AddByButton(c.answer);
        EXPECT_EQ(folders.WatchFolder.size(), 1u);
        if (c.message.isEmpty())
            EXPECT_EQ(dialogs.Count(DialogKind::Message), 0);
        else
            EXPECT_EQ(dialogs.Last().texts.value(0), c.message);
    }
    // A folder beside a watched one whose name only differs in case is another folder here.
    const QString otherCase = NewFolder(QStringLiteral("DROP HERE"));
    AddByButton(otherCase);
    EXPECT_EQ(folders.WatchFolder.size(), 2u);
    // Inside a watched folder: its files would be found twice.
    QDir().mkpath(inside);
    AddByButton(inside);
    EXPECT_EQ(folders.WatchFolder.size(), 2u);
    EXPECT_TRUE(dialogs.Last().texts.value(0).startsWith(QStringLiteral("This folder lies inside the watched folder")));
    // So is a link to a folder inside one.
    const QString linkedInside = home.path() + QStringLiteral("/Link to inner");
    ASSERT_TRUE(QFile::link(inside, linkedInside));
    AddByButton(linkedInside);
    EXPECT_EQ(folders.WatchFolder.size(), 2u);
    // The link itself lies beside "Drop here" and only its target lies inside, so this message can
    // come only from comparing resolved paths.
    EXPECT_EQ(dialogs.Last().texts.value(0),
              QStringLiteral("This folder lies inside the watched folder %1.").arg(QDir::toNativeSeparators(first)));
}

// A saved list that holds one folder twice (by a link, or written by hand)
// watches it once: every file would be found and converted twice.
TEST_F(WindowWatchFolders, ASavedListThatHoldsAFolderTwiceWatchesItOnce)
{
    const QString folder = NewFolder(QStringLiteral("Watched"));
    const QString link = home.path() + QStringLiteral("/Linked");
    ASSERT_TRUE(QFile::link(folder, link));
    const QString other = NewFolder(QStringLiteral("Other"));
    // The list is written straight to the file, past the checks that adding by the button makes.
    // The text returned is empty when the save succeeded.
    ASSERT_TRUE(SaveWatchFolders({{folder, QStringLiteral("MOV Container [.mov]")},
                                  {link, QStringLiteral("MP4 Container [.mp4]")},
                                  {other, QStringLiteral("MP4 Container [.mp4]")}})
                    .isEmpty());
    // The entries are taken in order and the first one for a folder stays. The link at index 1 is
    // dropped, so "Other" moves from index 2 to index 1.
    folders.loadWatchFolder1();
    ASSERT_EQ(folders.WatchFolder.size(), 2u);
    EXPECT_EQ(folders.WatchFolder[0]->volumetoWatch, QDir::toNativeSeparators(folder));
    EXPECT_EQ(folders.WatchFolder[1]->volumetoWatch, QDir::toNativeSeparators(other));
    // One arg call fills both %1 marks, since arg replaces every occurrence of the lowest numbered
    // mark.
    EXPECT_TRUE(folders.Log().contains(QStringLiteral("The saved watch folder %1 was left out: %1 is already being watched.")
                                           .arg(QDir::toNativeSeparators(link))))
        << qPrintable(folders.Log());
    // A file dropped through the link is found once, by the folder.
    QFile(link + QStringLiteral("/clip.mp4")).open(QIODevice::WriteOnly);
    // Each folder is scanned directly, so the test does not wait for a timer or a change notice.
    // The clip has no content and still gets its row.
    for (const auto &item : folders.WatchFolder)
        item->Watch().ScanNow();
    ASSERT_EQ(folders.Queue().Rows().size(), 1);
    EXPECT_EQ(folders.Queue().Rows().first().path, folder + QStringLiteral("/clip.mp4"));
}

TEST_F(WindowWatchFolders, RemoveFolderRemovesTheSelectedRowOnly)
{
    AddByButton(NewFolder(QStringLiteral("One")));
    AddByButton(NewFolder(QStringLiteral("Two")));
    // Kept to prove that a click with nothing selected leaves the saved file as it was, not just
    // the list in memory.
    const QString saved = SavedFolders();
    QTest::mouseClick(window->PushButton2, Qt::LeftButton); // nothing selected
    EXPECT_EQ(folders.WatchFolder.size(), 2u);
    EXPECT_EQ(SavedFolders(), saved);
    window->FolderList()->setCurrentIndex(window->FolderList()->model()->index(0, 0));
    QTest::mouseClick(window->PushButton2, Qt::LeftButton);
    ASSERT_EQ(folders.WatchFolder.size(), 1u);
    EXPECT_TRUE(folders.WatchFolder[0]->volumetoWatch.endsWith(QStringLiteral("Two")));
    // The slash and the separator around the name make this match a whole last path part, so a
    // temporary home whose path happens to contain "One" cannot disturb it.
    EXPECT_FALSE(SavedFolders().contains(QStringLiteral("/One+++")));
}

TEST_F(WindowWatchFolders, TheSwitchHoldsThreePreferencesOnlyWhileWatchingAndNeverSavesThem)
{
    // Each value is the opposite of what watching holds: true, true, false here against false,
    // false, true while it is on. A preference that was not held, or not given back, therefore
    // shows up.
    Prefs().PrefOutputFolderSameAsSource = true;
    Prefs().PrefEditCommandLine = true;
    Prefs().PrefStartEncodingAfterAddingFiles = false;
    const QString userText = BuildPreferencesText();

    // No folder yet: refused, and nothing changes.
    window->CheckBoxEnableWatchFolder->click();
    EXPECT_FALSE(window->CheckBoxEnableWatchFolder->isChecked());
    EXPECT_EQ(dialogs.Last().texts.value(0), QStringLiteral("There are no watchfolders yet."));
    EXPECT_FALSE(folders.PickUpRunning());
    EXPECT_TRUE(Prefs().PrefEditCommandLine);

    AddByButton(NewFolder(QStringLiteral("In")));
    window->CheckBoxEnableWatchFolder->click();
    ASSERT_TRUE(window->CheckBoxEnableWatchFolder->isChecked());
    EXPECT_TRUE(folders.PickUpRunning());
    EXPECT_TRUE(WatchFolder().Enabled);
    EXPECT_FALSE(Prefs().PrefOutputFolderSameAsSource);
    EXPECT_FALSE(Prefs().PrefEditCommandLine);
    EXPECT_TRUE(Prefs().PrefStartEncodingAfterAddingFiles);
    // Prefs() now gives the held values, yet the text built for the file equals the one taken
    // before watching began. A save made while watching is on therefore cannot store the held
    // values.
    EXPECT_EQ(BuildPreferencesText(), userText); // the file holds the user's own values

    // Hidden main window comes back when watching goes off.
    window->CheckBox2->click();
    EXPECT_FALSE(mainWindow.isVisible());
    window->CheckBoxEnableWatchFolder->click();
    EXPECT_FALSE(folders.PickUpRunning());
    EXPECT_FALSE(WatchFolder().Enabled);
    EXPECT_TRUE(Prefs().PrefOutputFolderSameAsSource);
    EXPECT_TRUE(Prefs().PrefEditCommandLine);
    EXPECT_FALSE(Prefs().PrefStartEncodingAfterAddingFiles);
    EXPECT_TRUE(mainWindow.isVisible());
    // The box stays ticked although the main window is back, so box and window may disagree after
    // watching goes off. The next click unticks the box and must not hide the window again.
    EXPECT_TRUE(window->CheckBox2->isChecked());
    window->CheckBox2->click();
    EXPECT_TRUE(mainWindow.isVisible());
}

TEST_F(WindowWatchFolders, ClearLogEmptiesItAndItsFilesAndKeepsWhatWaits)
{
    const QString in = NewFolder(QStringLiteral("In"));
    AddByButton(in);
    folders.AppendLog(QStringLiteral("an old line\n"));
    // The two rows are put into the queue directly, without a scan, so neither file has to exist.
    // They differ in status, which decides what clearing keeps: the sent row goes and the added
    // one stays.
    WatchQueueRow sent;
    sent.status = WatchSent;
    sent.path = in + QStringLiteral("/gone.mp4");
    sent.size = QStringLiteral("10");
    WatchQueueRow waiting;
    waiting.status = WatchAdded;
    waiting.path = in + QStringLiteral("/waiting.mp4");
    waiting.size = QStringLiteral("0");
    folders.Queue().Restore(sent);
    folders.Queue().Restore(waiting);
    // Writes the files first, so that their absence after the clearing proves they were deleted.
    folders.saveWatchFolder();
    ASSERT_TRUE(QFile::exists(WatchLogFilePath()));
    // The log shows what is added to it, once the burst is over.
    folders.AppendLog(QStringLiteral("a new line\n"));
    // The text area is filled from the event loop and not inside AppendLog, so without this call
    // it would still lack the new line. The same holds after the clearing below.
    QCoreApplication::processEvents();
    // Only the end is compared, so lines logged earlier do not matter.
    EXPECT_TRUE(window->TextAreaWatchFolder2->toPlainText().endsWith(QStringLiteral("an old line\na new line\n")))
        << window->TextAreaWatchFolder2->toPlainText().toStdString();
    QTest::mouseClick(window->PushButton3, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->TextAreaWatchFolder2->toPlainText().isEmpty());
    EXPECT_FALSE(QFile::exists(WatchLogFilePath()));
    EXPECT_FALSE(QFile::exists(WatchDataFilePath()));
    ASSERT_EQ(folders.Queue().Rows().size(), 1);
    EXPECT_EQ(folders.Queue().Rows().first().status, WatchAdded);
    // The next save does not bring the old log back.
    folders.saveWatchFolder();
    // The save creates the log file again, so it has to open and hold nothing. A log that was
    // cleared on disk but kept in memory would show up here.
    QFile log(WatchLogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().isEmpty());
}

TEST_F(WindowWatchFolders, TheEyeSwitchesOneFolderAndSetPresetStoresTheChoice)
{
    AddByButton(NewFolder(QStringLiteral("In")));
    // The clicks below use pixel positions in the list, so the window needs a known size and a
    // finished layout before the first one.
    window->resize(678, 478);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget *viewport = window->FolderList()->viewport();
    // An x of 10 lies within the eye's 1 to 22, and a y of 20 falls on the first row. One click
    // has to change both the stored flag and the running watch, and a second click has to undo
    // both.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_FALSE(folders.WatchFolder[0]->WatchFolderisEnable);
    EXPECT_TRUE(folders.WatchFolder[0]->Watch().IsPaused());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_TRUE(folders.WatchFolder[0]->WatchFolderisEnable);
    EXPECT_FALSE(folders.WatchFolder[0]->Watch().IsPaused());

    const int right = window->FolderList()->width();
    dialogs.AnswerNext(QStringLiteral("WMV2 [.wmv]"));
    // 40 pixels from the right edge lies inside the button's last 64, with room on either side for
    // the list's frame.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(right - 40, 20));
    EXPECT_EQ(folders.WatchFolder[0]->WatchFolderPreset, QStringLiteral("WMV2 [.wmv]"));
    EXPECT_TRUE(SavedFolders().contains(QStringLiteral("+++WMV2 [.wmv]+++")));
    // Dismissed: nothing changes.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(right - 40, 20));
    EXPECT_EQ(folders.WatchFolder[0]->WatchFolderPreset, QStringLiteral("WMV2 [.wmv]"));
    // Below the last row: nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 150));
    EXPECT_TRUE(folders.WatchFolder[0]->WatchFolderisEnable);
}

TEST_F(WindowWatchFolders, ClosingNeverLeavesTheProgramWithoutAWindow)
{
    AddByButton(NewFolder(QStringLiteral("In")));
    window->show();
    window->CheckBox2->click();
    ASSERT_FALSE(mainWindow.isVisible());
    // With the main window hidden and watching on, this window is the only way back to the
    // program, which makes its closing the critical case.
    window->CheckBoxEnableWatchFolder->click();
    // Watching on: a close only hides; the main window comes back.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(folders.WatchFolder.size(), 1u);
    EXPECT_TRUE(folders.PickUpRunning());

    // Watching off: the folders are dropped, and the next opening reads the
    // saved list once.
    window->show();
    // Switched off before the close, because that decides what a close does: with watching on the
    // folders stay, with it off they are dropped and WatchFoldersLoaded is reset.
    window->CheckBoxEnableWatchFolder->click();
    window->close();
    EXPECT_TRUE(folders.WatchFolder.empty());
    EXPECT_FALSE(WatchFoldersLoaded);
    window->show();
    // The window is already visible, so this second call must not load the list again. The count
    // of 1 below would otherwise become 2 or the folder would be reported as a duplicate.
    window->show();
    EXPECT_EQ(folders.WatchFolder.size(), 1u);
    EXPECT_FALSE(window->CheckBoxEnableWatchFolder->isChecked());
    EXPECT_FALSE(window->CheckBox2->isChecked());
}

// Run only inside the X server of the test below.
TEST(WindowWatchFoldersScreenshot, DISABLED_CaptureUnderX)
{
    // The DISABLED_ prefix keeps this out of normal runs. If disabled tests are switched on by
    // hand there is no path to save to, so it skips.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by WindowWatchFoldersScreenshot.LightAndDark only";
    TempHome home;
    DialogRecorder dialogs;
    ResetProcessState();
    WatchFoldersLoaded = false;
    QDir().mkpath(ApplicationDataFolder());
    // The file name picks the theme. The palette is set before the window is built, so its widgets
    // start with these colours.
    if (target.contains(QLatin1String("dark"))) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(60, 60, 60));
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
    }
    WatchFolders folders;
    const QString movies = home.path() + QStringLiteral("/Videos/Camera imports");
    const QString music = home.path() + QStringLiteral("/Music/To convert");
    QDir().mkpath(movies);
    QDir().mkpath(music);
    ASSERT_TRUE(folders.AddFolder(movies, QStringLiteral("MP4 Container [.mp4]")));
    ASSERT_TRUE(folders.AddFolder(music, QStringLiteral("FLAC [.flac]")));
    // The flag and the running watch are separate, so both are set, as a click on the eye would
    // do. The picture then shows one folder switched on and one switched off.
    folders.WatchFolder[1]->WatchFolderisEnable = false;
    folders.WatchFolder[1]->watchFolderStop();
    folders.saveWatchFolder1();
    QFile clip(movies + QStringLiteral("/holiday.mp4"));
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write(QByteArray(1000, 'x'));
    clip.close();
    // Fills the queue for the picture. The clip was closed first, so its 1000 bytes are on disk
    // when the scan looks.
    folders.WatchFolder[0]->Watch().ScanNow();
    // What a hand-over and a job's end write.
    folders.AppendLog(QStringLiteral("28.12.26 09:14  -  %1/earlier.mp4\nSent to Quorvane for encoding to MP4 "
                                     "Container [.mp4]\n\n28.12.26 09:15 - Done: %1/earlier.mp4\n\n")
                          .arg(movies));
    // Keeps show() from reading the saved list, so the folders, queue and log prepared above are
    // shown as they are. The list is then refreshed by hand.
    WatchFoldersLoaded = true;
    WindowWatchFolderNew window(folders);
    window.refreshListBox();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    ASSERT_TRUE(window.grab().save(target, "PNG"));
}

TEST(WindowWatchFoldersScreenshot, LightAndDark)
{
    for (const char *name : {"watch-folders-light.png", "watch-folders-dark.png"}) {
        const XvfbScreenshot shot =
            CaptureUnderXvfb(QLatin1String(name), QStringLiteral("WindowWatchFoldersScreenshot.DISABLED_CaptureUnderX"),
                             QStringLiteral("1280x1024x24"), 120000);
        // A skip leaves the whole test, so a machine that cannot take the light picture does not
        // try the dark one.
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        // The capture never resizes the window, so this also checks the size it opens with.
        EXPECT_EQ(shot.picture.size(), QSize(678, 478));
    }
}

} // namespace
