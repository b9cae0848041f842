/*
 * Drives the real main window through an `AppSession`, using clicks, key presses, drops and direct
 * calls, and checks the result in the window's public members, the recorded dialogs and the files
 * left on disk. Each test creates its own session and must see `Start()` succeed before it uses
 * the window. Much of the state is global and outlives a session: `BatchItems`,
 * `FFmpegExecutable`, `ToolDialogOpen`, the preferences and the `PATH` variable. Tests that change
 * `PATH`, `ToolDialogOpen` or an installed handler therefore put it back themselves. The
 * conversion test runs FFmpeg on real clips, while others use bare items and set their flags by
 * hand.
 */
#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "engine/JobStarters.h"
#include "ui/controls/WinUserNotificationCenter.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "support/MediaFixtures.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/EventCanvas.h"
#include "tools/ffmpeg/WindowAddFFmpeg.h"
#include "tools/ffmpeg/WindowInstallFFmpeg.h"
#include "ui/main/MainWindow.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/editors/WindowSettings.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Gives the widget's rectangle in the window's coordinates, so controls nested at different depths
// can be compared with one table. `mapTo` needs `window` to be an ancestor of `w`.
QRect InWindow(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

TEST(MainWindowShell, StartsWithItsPanesAndFollowsResizesByTheDesign)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(MainWindowInstance(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(w->minimumSize(), QSize(1000, 580));
    EXPECT_TRUE(QDir(ApplicationDataFolder()).exists());
    EXPECT_FALSE(w->BatchHandlerTimer->isActive());
    EXPECT_FALSE(w->ProgressUpdateTimer->isActive());
    EXPECT_FALSE(w->animationTimer->isActive());
    EXPECT_EQ(w->ClickedRow, 0);
    EXPECT_EQ(w->leftMargin, 158);
    // The busy animation's frames are drawn once the window is on the screen.
    (void)QTest::qWaitFor([&] { return w->animpics.size() == 8; }, 5000);
    // The result of the wait is dropped because this line makes the check, and on a timeout it
    // reports how many frames there were.
    EXPECT_EQ(w->animpics.size(), 8);
    EXPECT_FALSE(w->PagePanelRight->isVisible());
    EXPECT_EQ(CurrentBatchIndex, -1);
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("No Files"));
    // Page 1 is the empty batch page of a program that knows its FFmpeg. Without one the window
    // shows the install prompt on page 2, so nothing is expected here in that case.
    if (!FFmpegExecutable.isEmpty()) {
        EXPECT_EQ(w->PagePanel1->currentIndex(), 1);
    }

    // The right panel was still hidden above, so one of its pages is shown before its controls are
    // measured. The size set next is the window's minimum, for which the `design` rectangles hold.
    w->ShowRightPage(0);
    w->resize(1000, 580);
    struct Place {
        const char *name;
        QWidget *control;
        QRect design;
        QRect grown; // at 1300 x 800
    };
    // From 1000 x 580 to 1300 x 800 the window gains 300 in width and 220 in height, and each
    // control either moves or stretches by that. `CanvasSettings` keeps its size and moves from x
    // 951 to 1251, `filecountLabel` stays at the bottom by moving from y 558 to 778, and
    // `PagePanel1` keeps its corner and grows from 870 x 535 to 1170 x 755. A control added to the
    // table needs both rectangles worked out this way.
    const Place places[] = {
        {"CanvasLeftPane", w->CanvasLeftPane, {0, 47, 130, 510}, {0, 47, 130, 730}},
        {"CanvasSettings", w->CanvasSettings, {951, 6, 38, 38}, {1251, 6, 38, 38}},
        {"CanvasSettings4", w->CanvasSettings4, {750, 6, 38, 38}, {1050, 6, 38, 38}},
        {"Label1", w->Label1, {101, -7, 206, 43}, {101, -7, 206, 43}},
        {"filecountLabel", w->filecountLabel, {4, 558, 126, 19}, {4, 778, 126, 19}},
        {"PagePanel1", w->PagePanel1, {130, 48, 870, 535}, {130, 48, 1170, 755}},
        {"PagePanelRight", w->PagePanelRight, {744, 45, 256, 533}, {1044, 45, 256, 753}},
        {"SettingsListbox", reinterpret_cast<QWidget *>(w->SettingsListbox), {747, 204, 253, 366},
         {1047, 204, 253, 586}},
        {"Canvas4Vertical", w->Canvas4Vertical, {743, 47, 2, 529}, {1043, 47, 2, 749}},
        {"AddButtonSettings12", w->AddButtonSettings12, {762, 115, 34, 34}, {1062, 115, 34, 34}},
    };
    for (const Place &p : places)
        EXPECT_EQ(InWindow(p.control, w), p.design) << p.name;
    w->resize(1300, 800);
    for (const Place &p : places)
        EXPECT_EQ(InWindow(p.control, w), p.grown) << p.name;
    // A size below the minimum is raised to it, so the toggle checks that follow run at 1000 x 580
    // again.
    w->resize(600, 300);
    EXPECT_EQ(w->size(), QSize(1000, 580));

    // The left pane toggle, twice, gives the pane and panel back.
    const QRect panel = w->PagePanel1->geometry();
    QTest::mouseClick(w->CanvasLeftPaneSize, Qt::LeftButton);
    EXPECT_EQ(w->PagePanel1->geometry().left(), 50);
    EXPECT_EQ(w->CanvasLeftPane->width(), 50);
    EXPECT_FALSE(w->LeftPaneWide());
    QTest::mouseClick(w->CanvasLeftPaneSize, Qt::LeftButton);
    EXPECT_EQ(w->PagePanel1->geometry(), panel);
    EXPECT_EQ(w->CanvasLeftPane->width(), 130);

    // Eight frames, then the first again.
    for (int i = 0; i < 8; ++i)
        w->animationTimer_Action();
    EXPECT_EQ(w->animbloc, 0);
    EXPECT_EQ(MainWindow::checkHoogte(0), 490);
    EXPECT_EQ(MainWindow::checkHoogte(22), 0);
}

// The parameter is the row kept in `PrefMaxBatchThreads`, counted from 0: row 0 allows one job at
// a time, row 1 allows two.
class DropAndConvert : public ::testing::TestWithParam<int>
{
};

TEST_P(DropAndConvert, TwoDroppedFilesConvertWithinTheLimitAndTheWindowGuardsRunningJobs)
{
    QV_REQUIRE_FFMPEG();
    const int limitRow = GetParam();
    const QString first = MediaFixtures::instance().mp4();
    ASSERT_FALSE(first.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    // The copy gives the batch a second, distinct path. Its name holds a space, so the conversion
    // succeeds only if such a path reaches FFmpeg in one piece.
    const QString second = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/second clip.mp4");
    ASSERT_TRUE(QFile::copy(first, second));

    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    ASSERT_FALSE(FFmpegExecutable.isEmpty());
    Prefs().PrefMaxBatchThreads = limitRow;

    app.Drop({first, second});
    ASSERT_TRUE(app.WaitForItems(2)) << "items: " << BatchItems.size();
    EXPECT_EQ(w->PagePanel1->currentIndex(), 0);
    EXPECT_EQ(w->BatchListBox->RowCount(), 2);

    int maxRunning = 0;
    // Samples the number of converting items every 5 ms and keeps the highest. The timer fires
    // only while an event loop runs, which the `qWaitFor` calls below provide. It sees a peak only
    // if that lasts until a sample, so `maxRunning` is a lower bound of the true peak.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        int running = 0;
        for (const auto &item : BatchItems)
            running += item->IsConverting.load() ? 1 : 0;
        maxRunning = std::max(maxRunning, running);
    });
    watch.start();

    // Whether the file exists and when it was last written are noted before the start, to show
    // later that a refused close writes no preferences.
    const QString prefsFile = PreferencesFilePath();
    const bool prefsBefore = QFileInfo::exists(prefsFile);
    const QDateTime prefsTime = QFileInfo(prefsFile).lastModified();

    app.ClickLeftPaneRow(2); // "Start All"
    ASSERT_TRUE(QTest::qWaitFor([] { return AnyItemConverting(); }, 30000)) << app.Dialogs().Count();

    // While a job runs: its row may not go, and the window may not close.
    int converting = -1;
    // There is no break, so with two running jobs the later row is kept; either would do for the
    // checks below.
    for (int i = 0; i < BatchItems.size(); ++i)
        if (BatchItems.at(i)->IsConverting.load())
            converting = i;
    // Stops the test here if the job ended between the wait and the loop, since -1 is no row to
    // select.
    ASSERT_GE(converting, 0);
    // Forgets earlier dialogs, so that the texts looked for below can only come from the refused
    // removal and the refused close.
    app.Dialogs().Clear();
    w->BatchListBox->SelectRow(converting);
    w->RemoveBatchFile();
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("It is not possible to remove this batchfile.")));
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("Please wait until encoding is finished.")));
    EXPECT_EQ(BatchItems.size(), 2);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("Encoding is in progress.")));
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("You cannot quit Quorvane when encoding is in progress.")));
    EXPECT_EQ(app.QuitRequests(), 0);
    EXPECT_EQ(QFileInfo::exists(prefsFile), prefsBefore);
    if (prefsBefore) {
        EXPECT_EQ(QFileInfo(prefsFile).lastModified(), prefsTime);
    }

    // The batch is done when nothing is queued or converting any more.
    ASSERT_TRUE(QTest::qWaitFor([] { return !AnyItemBusy(); }, 120000));
    ASSERT_EQ(BatchItems.size(), 2);
    // An item that is no longer busy may have failed as well as finished, so each must also be
    // marked as converted. On failure the command line and the last 300 characters of its log are
    // printed.
    for (const auto &item : BatchItems)
        ASSERT_TRUE(item->IsConverted.load())
            << "line: " << item->encode_FFmpegCommandLine.get().toStdString()
            << "\nlog: " << item->EncodeTerminalOutput.get().right(300).toStdString();
    watch.stop();
    EXPECT_GE(maxRunning, 1);
    // Row 0 gives an upper bound of 1 and row 1 a bound of 2. The lower bound above proves that
    // the timer did sample a running job, without which this check would pass on 0.
    EXPECT_LE(maxRunning, limitRow + 1);
    EXPECT_EQ(RunningJobCount.load(), 0);
    // The default preset (the built-in MOV one) made real H.264/AAC movies.
    for (const auto &item : BatchItems) {
        EXPECT_TRUE(QFileInfo(item->outputFile).size() > 0) << item->outputFile.toStdString();
        EXPECT_NE(item->outputFile, item->sourcePath);
        EXPECT_TRUE(item->outputFile.endsWith(QStringLiteral(".mov"))) << item->outputFile.toStdString();
        const QString streams = MediaFixtures::instance().probe(item->outputFile);
        EXPECT_TRUE(streams.contains(QStringLiteral("codec_name=h264"))) << streams.toStdString();
        EXPECT_TRUE(streams.contains(QStringLiteral("codec_name=aac"))) << streams.toStdString();
    }

    // Quitting now is allowed and writes the preferences once.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(app.QuitRequests(), 1);
    EXPECT_TRUE(QFileInfo::exists(prefsFile));
    QFile saved(prefsFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Window_Toolbar 1"));
    EXPECT_TRUE(w->PreferencesSavedOnQuit());
}

INSTANTIATE_TEST_SUITE_P(Limits, DropAndConvert, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // Names the cases by the limit and not by the row: 0 becomes
                             // `AtMost1` and 1 becomes `AtMost2`. GoogleTest needs these names to
                             // be unique and free of spaces and punctuation.
                             return "AtMost" + std::to_string(info.param + 1);
                         });

TEST(MainWindowShell, LeftPaneHoverToolFreezeAndEveryJobAnnounced)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    // The flags are listed from the top row of the left pane to the bottom, because the loop below
    // uses a row number as the index into this vector.
    auto flags = [w] {
        return std::vector<bool>{w->AddVlakHighlighted,     w->RemoveVlakHighlighted, w->StartVlakHighlighted,
                                 w->MergeVlakHighlighted,   w->DVDIsoVlakHighlighted, w->toImagesVlakHighlighted,
                                 w->toMovieVlakHighlighted, w->ExtractSubsVlakHighlighted};
    };
    // The eight rows are 50 high and begin at y 1. So y 50 gives (50 - 1) / 50 = 0, y 51 gives row
    // 1 and y 400 gives row 7, while 0 and anything from 401 on light no row.
    for (int y = 0; y <= 420; ++y) {
        w->CanvasLeftPane_MouseMove(10, y);
        const auto f = flags();
        const int lit = int(std::count(f.begin(), f.end(), true));
        EXPECT_EQ(lit, (y >= 1 && y <= 400) ? 1 : 0) << y;
        if (y >= 1 && y <= 400) {
            EXPECT_TRUE(f[size_t((y - 1) / 50)]) << y;
        }
    }
    w->CanvasLeftPane_MouseMove(10, 125);
    // The pointer was last at y 125, which is (125 - 1) / 50 = row 2, the start row. With a tool
    // dialog open the pane ignores the move to row 0 and the release there, so row 2 stays lit and
    // no dialog appears. Leaving the pane still clears the highlight.
    ToolDialogOpen = true;
    w->CanvasLeftPane_MouseMove(10, 25);
    EXPECT_TRUE(w->StartVlakHighlighted);
    app.Dialogs().Clear();
    w->CanvasLeftPane_MouseUp(10, 25);
    EXPECT_EQ(app.Dialogs().Count(), 0);
    w->CanvasLeftPane_MouseExit();
    EXPECT_FALSE(w->StartVlakHighlighted);
    ToolDialogOpen = false;

    // Every end of a job is told on the desktop, by its file's name.
    struct Announced final : UserNotificationSender {
        QStringList shown;
        bool Show(const QString &, const QString &, const UserNotification &n) override
        {
            shown.append(n.Title + QStringLiteral(": ") + n.Body);
            return true;
        }
        void Hide(const UserNotification &) override {}
    } announced;
    // `announced` is a local object and the program now holds a pointer to it, so the previous
    // sender has to be back before the test returns.
    UserNotificationSender *previous = SetUserNotificationSender(&announced);
    w->showNotification(QStringLiteral("/out/a.mp4"));
    // An empty path is not announced, which is why four calls leave three entries. The last call
    // replaces the usual title with its own.
    w->showNotification(QString());
    w->showNotification(QStringLiteral("/out/b.mp4"));
    w->showNotification(QStringLiteral("/out/c.mp4"), QStringLiteral("Processing Failed"));
    SetUserNotificationSender(previous);
    EXPECT_EQ(announced.shown,
              (QStringList{QStringLiteral("Finished Processing: a.mp4"), QStringLiteral("Finished Processing: b.mp4"),
                           QStringLiteral("Processing Failed: c.mp4")}));
}

// The pointer over a toolbar button fades that button alone; leaving it, or
// resting on a pane toggle, leaves every button in its resting look.
TEST(MainWindowShell, AToolbarButtonFadesAloneUnderThePointer)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    // A first start draws the buttons' pictures once the window is on the
    // screen (the opening that follows makes the busy animation's frames).
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->animpics.size() == 8; }, 10000));
    const QList<EventCanvas *> buttons = {w->CanvasSettings, w->CanvasSettings1, w->CanvasSettings2,
                                          w->CanvasSettings3, w->CanvasSettings4};
    // `grab` paints the widget into a picture at once, so two looks can be compared pixel by pixel
    // without waiting for a repaint on the screen.
    const auto look = [](QWidget *canvas) { return canvas->grab().toImage(); };
    QList<QImage> rest;
    for (EventCanvas *b : buttons)
        rest << look(b);
    // The event is sent straight to the canvas and handled before `sendEvent` returns, so the test
    // does not depend on where the real pointer is.
    const auto enter = [](QWidget *canvas) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), canvas->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(canvas, &event);
    };
    const auto leave = [](QWidget *canvas) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(canvas, &event);
    };
    for (int i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]->objectName().toStdString());
        enter(buttons[i]);
        // The picture must equal the resting one exactly when `i != j`. With the pointer over
        // button 1, button 1 must differ while 0, 2, 3 and 4 must not.
        for (int j = 0; j < buttons.size(); ++j)
            EXPECT_EQ(look(buttons[j]) == rest[j], i != j) << buttons[j]->objectName().toStdString();
        leave(buttons[i]);
        for (int j = 0; j < buttons.size(); ++j)
            EXPECT_EQ(look(buttons[j]), rest[j]) << buttons[j]->objectName().toStdString();
    }
    for (EventCanvas *toggle : {w->CanvasLeftPaneSize, w->CanvasListboxHeight}) {
        enter(toggle);
        for (int j = 0; j < buttons.size(); ++j)
            EXPECT_EQ(look(buttons[j]), rest[j]) << buttons[j]->objectName().toStdString();
        leave(toggle);
    }
}

// The editors open where they were last closed, in this run and the next:
// the general settings window by its two preferences, the advanced window by
// its own place. The audio-merge chooser starts on the Desktop.
TEST(MainWindowShell, EditorsReopenWhereTheyWereClosed)
{
    const QPoint settingsAt(123, 145), advancedAt(210, 230);
    // Declared outside the block because it carries the file's bytes from the first session to the
    // second.
    QByteArray kept; // the preferences file the first run leaves
    {
        AppSession app;
        ASSERT_TRUE(app.Start());
        EXPECT_EQ(ExternalAudioFolder, DesktopFolder());
        EditorWindow &settings = EditorWindowOf(EditorKind::Settings);
        settings.ShowWindow();
        WindowSettingsInstance().move(settingsAt);
        settings.CloseWindow();
        // Closing stores the position in both pairs of preferences, so both are compared with the
        // place the window was moved to.
        EXPECT_EQ(QPoint(Prefs().SettingsWindowLeft, Prefs().SettingsWindowTop), settingsAt);
        EXPECT_EQ(QPoint(Prefs().SettingsWindowClosedLeft, Prefs().SettingsWindowClosedTop), settingsAt);
        EditorWindow &advanced = EditorWindowOf(EditorKind::AdvancedSettings);
        advanced.ShowWindow();
        advanced.WindowWidget()->move(advancedAt);
        advanced.CloseWindow();
        EXPECT_EQ(QPoint(AdvancedWindowLeft, AdvancedWindowTop), advancedAt);
        app.Window()->close(); // quitting writes the preferences
        QFile file(PreferencesFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kept = file.readAll();
        const QString text = QString::fromUtf8(kept);
        EXPECT_TRUE(text.contains(QStringLiteral("Settings_Pos_Left 123"))) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Advanced_Pos_Top 230")));
    }
    // The next run reads the same preferences file.
    AppSession next;
    // The file has to be in place before `Start()`, which reads it. `mkpath` creates the folder if
    // needed and also succeeds when it exists.
    QDir().mkpath(QFileInfo(PreferencesFilePath()).absolutePath());
    QFile file(PreferencesFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(kept), kept.size());
    // Closing flushes the buffered bytes to disk; otherwise `Start()` could read an incomplete
    // file.
    file.close();
    // The settings window lives on between sessions and would still stand where the first one left
    // it. Moving it away means that the position found after `Start()` must come from the file.
    WindowSettingsInstance().move(0, 0);
    ResetEditorWindows();
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(WindowSettingsInstance().pos(), settingsAt);
    EXPECT_EQ(EditorWindowOf(EditorKind::AdvancedSettings).WindowWidget()->pos(), advancedAt);
}

TEST(MainWindowShell, RemoveAllAsksAndLeavesTheEmptyBatchState)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    app.Drop({MediaFixtures::instance().mp4(), MediaFixtures::instance().wav()});
    ASSERT_TRUE(app.WaitForItems(2));

    // The answer has to be queued before the click, because the question is asked while the click
    // is handled.
    app.Dialogs().AnswerNext(DialogAnswer::Cancel);
    app.ClickLeftPaneRow(1);
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("Do you really want to remove all batch files?")));
    EXPECT_EQ(BatchItems.size(), 2);

    app.Dialogs().AnswerNext(DialogAnswer::Yes);
    app.ClickLeftPaneRow(1);
    EXPECT_TRUE(BatchItems.isEmpty());
    EXPECT_EQ(w->BatchListBox->RowCount(), 0);
    EXPECT_EQ(w->PagePanel1->currentIndex(), 1);
    EXPECT_EQ(CurrentBatchIndex, -1);
    // After a removal no row counts as clicked, which is -1 here and not the 0 of a freshly
    // started window.
    EXPECT_EQ(w->ClickedRow, -1);
    EXPECT_FALSE(w->PagePanelRight->isVisible());
    EXPECT_EQ(w->filecountLabel->text(), QStringLiteral("No Files"));
}

TEST(MainWindowShell, RemovingSelectedRowsKeepsTheLastItemCurrent)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    const QString clip = MediaFixtures::instance().wav();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files.append(folder + QStringLiteral("/take %1.wav").arg(i));
        ASSERT_TRUE(QFile::copy(clip, files.last()));
    }
    app.Drop(files);
    ASSERT_TRUE(app.WaitForItems(3));
    // Keeps the item itself and not its index, since removing rows 0 and 1 moves it from index 2
    // to 0. The comparison below then proves that the right one survived.
    const auto last = BatchItems.at(2);
    // Adding files may leave a row selected, and Delete acts on the selection, so it is emptied
    // before rows 0 and 1 are chosen.
    w->BatchListBox->clearSelection();
    w->BatchListBox->SetSelected(0, true);
    w->BatchListBox->SetSelected(1, true);
    QTest::keyClick(w->BatchListBox, Qt::Key_Delete);
    ASSERT_EQ(BatchItems.size(), 1);
    EXPECT_EQ(BatchItems.at(0), last);
    EXPECT_EQ(CurrentBatchIndex, 0);
    EXPECT_TRUE(w->BatchListBox->Selected(0));
    EXPECT_EQ(app.Dialogs().Count(DialogKind::Message), 0);
}

TEST(MainWindowShell, FirstRunWithoutFFmpegOnThePathShowsTheInstallPrompt)
{
    QTemporaryDir emptyPath;
    const QByteArray savedPath = qgetenv("PATH");
    // `PATH` now names only an empty folder, so the search for FFmpeg during `Start()` finds
    // nothing. It must be changed before the session starts.
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    {
        AppSession app;
        ASSERT_TRUE(app.Start());
        MainWindow *w = app.Window();
        EXPECT_TRUE(FFmpegExecutable.isEmpty());
        EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("FFmpeg is not installed.")));
        EXPECT_EQ(w->PagePanel1->currentIndex(), 2);

        // The commands that need FFmpeg ask for it again.
        app.Dialogs().Clear();
        BatchItems.append(std::make_shared<batchObject>());
        app.ClickLeftPaneRow(2);
        EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("FFmpeg is not installed.")));

        // "Install FFmpeg" lets the user locate the executable.
        qputenv("PATH", savedPath);
        const QString ffmpeg = MediaFixtures::ffmpeg();
        if (!ffmpeg.isEmpty()) {
            app.Dialogs().AnswerNext(ffmpeg);
            // In the guide, a file of the user's own, used where it lies.
            QTimer::singleShot(0, [] {
                // Queued before the guide's button is clicked, so that it can run in the event
                // loop of the window which that click opens. If it were queued after the click, it
                // could wait until that window had closed. Both lookups may find no window; the
                // test then fails on its checks and not on a null pointer.
                QTimer::singleShot(0, [] {
                    if (WindowAddFFmpeg *add = ExistingWindowAddFFmpeg())
                        QTest::mouseClick(add->PushButton2, Qt::LeftButton);
                });
                if (WindowInstallFFmpeg *guide = ExistingWindowInstallFFmpeg())
                    QTest::mouseClick(guide->PushButton1, Qt::LeftButton);
            });
            // (The recorder answers the guide of the button; the real guide
            // is shown here as the button shows it in the program.)
            EXPECT_TRUE(ShowInstallFFmpegGuide(0));
            QTest::mouseClick(w->PushButton1, Qt::LeftButton);
            EXPECT_EQ(FFmpegExecutable, ffmpeg);
            // The page is 0 and not 1 because the item appended above is still in the batch.
            EXPECT_EQ(w->PagePanel1->currentIndex(), 0);
        }
        BatchItems.clear();
    }
    qputenv("PATH", savedPath);
}

TEST(MainWindowShell, AnFFmpegOnThePathIsTakenWhenThePreferencesNameNone)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    // A preferences file from a run without ffmpeg.
    {
        QTemporaryDir emptyPath;
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", emptyPath.path().toLocal8Bit());
        ApplyFirstRunPreferences(QSize(1920, 1080));
        // Restored before the assertion below, which would leave the test at once and keep the
        // empty `PATH` for the tests after it.
        qputenv("PATH", savedPath);
        ASSERT_TRUE(SavePreferences());
        // The values in memory are dropped after saving, so that what `Start()` works with comes
        // from the saved file, which names no FFmpeg, and from the restored `PATH`.
        Prefs() = Preferences();
        FFmpegExecutable.clear();
    }
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(app.Dialogs().Count(), 0);
    EXPECT_EQ(FFmpegExecutable, QFileInfo(MediaFixtures::ffmpeg()).absoluteFilePath());
    EXPECT_EQ(app.Window()->PagePanel1->currentIndex(), 1);
}

// Answers the removal question after a queued item has started converting, as
// the dispatcher may do while the question is open.
class StartsAJobWhileAsked final : public DialogHandler
{
public:
    // Installs itself as the dialog handler and remembers the one it replaces, which the
    // destructor puts back. Objects that nest in this way must be destroyed in the reverse order
    // of their creation.
    explicit StartsAJobWhileAsked(std::shared_ptr<batchObject> item)
        : m_item(std::move(item)), m_previous(SetDialogHandler(this))
    {
    }
    ~StartsAJobWhileAsked() override { SetDialogHandler(m_previous); }
    void Message(const QString &text, const QString &) override { messages.append(text); }
    DialogAnswer Confirm(const QString &, const QString &, DialogButtons) override
    {
        // The flag changes before the answer is returned, so the caller gets its Yes when the
        // batch is no longer idle.
        m_item->IsConverting.store(true);
        return DialogAnswer::Yes;
    }
    QStringList OpenFiles(const QString &, const QString &, const QString &) override { return {}; }
    QString OpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString ChooseFolder(const QString &, const QString &) override { return {}; }
    QString Ask(const QString &, const QString &) override { return {}; }
    QStringList messages;

private:
    std::shared_ptr<batchObject> m_item;
    DialogHandler *m_previous;
};

TEST(MainWindowShell, RemoveAllKeepsTheBatchWhenAJobStartedWhileItAsked)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    auto idle = std::make_shared<batchObject>();
    auto started = std::make_shared<batchObject>();
    BatchItems = {idle, started};
    {
        StartsAJobWhileAsked dialogs(started);
        app.ClickLeftPaneRow(1);
        // The Yes alone must not empty the batch: running jobs are looked for again after the
        // answer. The idle item stays as well, so nothing is removed in part.
        EXPECT_EQ(BatchItems.size(), 2);
        EXPECT_TRUE(dialogs.messages.contains(QStringLiteral("Encoding is in progress.")));
    }
    // The session ends after this, and an item still marked as converting would count as encoding
    // in progress.
    started->IsConverting.store(false);
    BatchItems.clear();
}

} // namespace
