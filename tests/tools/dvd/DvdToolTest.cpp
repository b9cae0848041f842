// The DVD ISO tool: its row -> code tables against the real dvdauthor, the
// window filled from a real batch of two PAL clips and driven as a user
// drives it (the standard in the settings windows, Cancel giving the first
// item back, a mixed batch stopped, an empty one), a DVD image made end to
// end, and pictures of its three pages under Xvfb.
#include "engine/DvdCommands.h"
#include "engine/DvdToolRules.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "engine/QueueCommands.h"
#include "engine/ToolSession.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/ItemSnapshot.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "support/BatchToolTestSupport.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "support/state/ProcessState.h"
#include "tools/dvd/WindowMakeISO.h"
#include "ui/editors/StreamWindowsTarget.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/registry/ToolCommandSteps.h"
#include "ui/main/registry/ToolWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Hands its argument back unchanged. Taking a const QString & turns whatever expression the
// failure messages pass in into one QString, on which they can then call toStdString.
QString S(const QString &s)
{
    return s;
}

// A 2-second clip made by ffmpeg: frame size, rate and aspect as given.
QString MakeClip(const QString &path, const QString &size, const QString &rate, int seconds = 2)
{
    // The two-argument arg fills %1 and %2 in one go, and the next arg fills the %3 that is left:
    // 720x576, 25 and 2 give testsrc2=size=720x576:rate=25:duration=2. Both sources run equally
    // long, and -shortest ends the file with the shorter stream should they differ.
    const bool ok = MediaFixtures::instance().runFFmpeg(
        {"-y", "-f", "lavfi", "-i",
         QStringLiteral("testsrc2=size=%1:rate=%2:duration=%3").arg(size, rate).arg(seconds), "-f", "lavfi", "-i",
         QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds), "-c:v", "libx264",
         "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path});
    // An empty string stands for a failed run; callers must test for it before using the path.
    return ok ? path : QString();
}

// A VOB as the DVD job's first step writes one.
QString MakeVob(const QString &path, const QString &target)
{
    // The -target option makes ffmpeg choose the DVD's codecs, frame size, rate and VOB format by
    // itself, so none are named here. With target pal-dvd the picture becomes 720x576 whatever
    // size testsrc2 draws.
    const bool ok = MediaFixtures::instance().runFFmpeg(
        {"-y", "-f", "lavfi", "-i", "testsrc2=duration=2", "-f", "lavfi", "-i", "sine=duration=2:sample_rate=48000",
         "-target", target, "-aspect", "16:9", path});
    return ok ? path : QString();
}

// The exit code stays -1 with no output when the program did not start or did not finish in time,
// and is -1 with its output kept when it crashed. A check for 0 therefore covers all of these.
struct ProgramRun {
    int exitCode = -1;
    QString output;
};

ProgramRun RunProgram(const QString &program, const QStringList &args,
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    // The environment and the channel mode act on the next start only, so both must be set before
    // it.
    p.setProcessEnvironment(env);
    // Error output is merged into the normal output because the tests look for messages and
    // failure texts in one string, without caring which channel carried them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    ProgramRun run;
    // Waits up to 10 seconds for the start and 60 for the end. On a timeout the early return
    // destroys the QProcess, which kills the program if it still runs.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000))
        return run;
    // The exit code means something only after a normal exit, so a crash is mapped to -1 here.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.output = QString::fromLocal8Bit(p.readAll());
    return run;
}

// A macro rather than a function: GTEST_SKIP returns from the function it stands in, so it has to
// expand inside the test body itself. Within a helper it would leave only the helper and the test
// would run on. The do-while makes it one statement that takes a semicolon.
#define QV_REQUIRE_DVD_TOOLS()                                                                   \
    do {                                                                                         \
        QV_REQUIRE_FFMPEG();                                                                     \
        if (FindDvdauthor().isEmpty())                                                           \
            GTEST_SKIP() << "dvdauthor is not installed on this machine";                       \
    } while (0)

// Holds what each test of the tool shares. Everything is public because the screenshot test
// derives a local type from it and calls SetUp, TearDown and the helpers by hand.
class DvdTool : public ::testing::Test
{
public:
    void SetUp() override { BeginBatchToolTest(); }
    void TearDown() override { EndBatchToolTest(ToolDialog::MakeISO, ExistingWindowMakeISO()); }

    // Two PAL clips (or the second as given), imported as the user imports them.
    bool ImportClips(const QString &secondSize = QStringLiteral("720x576"),
                     const QString &secondRate = QStringLiteral("25"), int seconds = 2)
    {
        // The file names contain a blank on purpose of the checks below: the paths go through the
        // whole job, and the name suggested for the disc is built from "pal one".
        const QString a = MakeClip(OutputFolder + QStringLiteral("/pal one.mp4"), QStringLiteral("720x576"),
                                   QStringLiteral("25"), seconds);
        const QString b = MakeClip(OutputFolder + QStringLiteral("/pal two.mp4"), secondSize, secondRate, seconds);
        if (a.isEmpty() || b.isEmpty())
            return false;
        // The index is written straight into the global, which tells nobody, so the notification
        // has to follow it. The result is true only if both files really became items.
        ImportFiles({a, b});
        CurrentBatchIndex = 0;
        Notifier().NotifyCurrentItemChanged();
        return BatchItems.size() == 2;
    }

    // The window as the left pane's Make DVD opens it.
    WindowMakeISO &Open()
    {
        // The order matters: the first item is made current and prepared for the DVD, then loaded
        // into the window, and only then is the window shown. The check is an EXPECT because an
        // ASSERT returns void and cannot stand in a function that returns a reference.
        CurrentBatchIndex = 0;
        EXPECT_TRUE(PrepareFirstItemForDVD());
        EditorWindow &dvd = EditorWindowOf(EditorKind::MakeISO);
        dvd.Load(BatchItemAt(0));
        ApplyDVDBorders(PrepareDVDWindow());
        dvd.ShowWindow();
        return WindowMakeISOInstance();
    }

    // Members are built in this order and destroyed in reverse, so the temporary home exists
    // before the recorder and outlives it. Both are there before SetUp and until after TearDown.
    TempHome home;
    DialogRecorder recorder;
};

// Every chapter row gives the marks its table says, and dvdauthor makes them.
TEST_F(DvdTool, EveryChapterChoiceGivesItsMarks)
{
    QV_REQUIRE_DVD_TOOLS();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString a = MakeVob(folder + QStringLiteral("/a.vob"), QStringLiteral("pal-dvd"));
    const QString b = MakeVob(folder + QStringLiteral("/b.vob"), QStringLiteral("pal-dvd"));
    ASSERT_FALSE(a.isEmpty() || b.isEmpty()) << S(MediaFixtures::instance().lastError()).toStdString();
    // The clips last 2 seconds, so no 5 or 10 minute mark falls inside them and each file with
    // marks yields just the chapter at its start: two files, two chapters. Row 0 marks only the
    // first file, which leaves one.
    const struct {
        int row;
        const char *code;
        QStringList marksBeforeA, marksBeforeB; // the -c values, empty: none
        int chapters;                           // as dvdauthor reports them
    } cases[] = {
        {0, "", {"0"}, {}, 1},                                   // "None": the title's own start only
        {1, "1", {"0,0:05:00"}, {"0,0:05:00"}, 2},               // every 5 minutes of each file
        {2, "2", {"0,0:10:00"}, {"0,0:10:00"}, 2},               // every 10 minutes of each file
        {3, "3", {"0"}, {"0"}, 2},                               // "Every File": the start of each file
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(DVDChaptersForRow(c.row), QLatin1String(c.code));
        // A folder of its own for each row starts a new disc each time, so the title set is number
        // 1, as the count of "VTS[1/" below expects.
        const QString dvd = folder + QStringLiteral("/dvd%1").arg(c.row);
        const QStringList args =
            DvdauthorTitleArguments({a, b}, dvd, QStringLiteral("pal"), QStringLiteral("16:9"),
                                    DVDChaptersForRow(c.row));
        // indexOf gives -1 for a missing path, so these two checks prove that both files are
        // present and in batch order before the ranges are scanned.
        const int atA = int(args.indexOf(a)), atB = int(args.indexOf(b));
        ASSERT_GT(atA, 0);
        ASSERT_GT(atB, atA);
        // Collects the values of the -c options in args[from, to). Stopping at to - 1 keeps the
        // value at i + 1 inside the range. Only the first 9 characters are kept: a long list such
        // as 0,0:05:00,0:10:00 becomes 0,0:05:00, while a plain 0 stays 0.
        const auto marksBefore = [&](int from, int to) {
            QStringList marks;
            for (int i = from; i < to - 1; ++i)
                if (args.at(i) == QLatin1String("-c"))
                    marks << args.at(i + 1).left(9);
            return marks;
        };
        EXPECT_EQ(marksBefore(0, atA), c.marksBeforeA) << S(args.join(' ')).toStdString();
        // An option of dvdauthor applies to the file named after it, so the marks of the second
        // file are those between the two paths.
        EXPECT_EQ(marksBefore(atA + 1, atB), c.marksBeforeB) << S(args.join(' ')).toStdString();
        const ProgramRun run = RunProgram(FindDvdauthor(), args, DvdauthorEnvironment(QStringLiteral("pal")));
        EXPECT_EQ(run.exitCode, 0) << S(run.output).toStdString();
        EXPECT_EQ(run.output.count(QStringLiteral("CHAPTERS: VTS[1/")), c.chapters) << S(run.output).toStdString();
    }
}

// Every standard and aspect the dialog offers is an option this dvdauthor
// takes, and its table of contents needs the format from the environment.
TEST_F(DvdTool, EveryCodeOfTheDialogIsOneDvdauthorAccepts)
{
    QV_REQUIRE_DVD_TOOLS();
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString pal = MakeVob(folder + QStringLiteral("/pal.vob"), QStringLiteral("pal-dvd"));
    const QString ntsc = MakeVob(folder + QStringLiteral("/ntsc.vob"), QStringLiteral("ntsc-dvd"));
    ASSERT_FALSE(pal.isEmpty() || ntsc.isEmpty());
    // The window is not opened here; it serves only for the row counts of its two boxes, so a row
    // added to either is tried as well.
    WindowMakeISO &w = WindowMakeISOInstance();
    int runs = 0;
    for (int standard = 0; standard < w.VideoDVDPALNTSC->count(); ++standard) {
        for (int aspect = 0; aspect < w.VideoDVDSARForce->count(); ++aspect) {
            const QString code = DVDStandardForRow(standard);
            const QString option = DvdVideoOption(code, DVDAspectForRow(aspect));
            SCOPED_TRACE(option.toStdString());
            const QString dvd = folder + QStringLiteral("/dvd-%1-%2").arg(standard).arg(aspect);
            // The clip has to match the standard: the code pal gets the PAL clip and the other
            // codes get the NTSC one. The empty chapter code leaves chapters out of this test.
            const ProgramRun run = RunProgram(
                FindDvdauthor(),
                DvdauthorTitleArguments({code == QLatin1String("pal") ? pal : ntsc}, dvd, code,
                                        DVDAspectForRow(aspect), QString()),
                DvdauthorEnvironment(code));
            EXPECT_EQ(run.exitCode, 0) << S(run.output).toStdString();
            // Looked for separately from the exit code, so that a reported error fails the test
            // even if the program ended with 0.
            EXPECT_FALSE(run.output.contains(QStringLiteral("ERR:"))) << S(run.output).toStdString();
            ++runs;
        }
    }
    // Without a count, an empty box would let the loops pass with no run at all.
    EXPECT_EQ(runs, 12);
    EXPECT_EQ(DvdVideoOption(QStringLiteral("pal"), DVDAspectForRow(3)), QStringLiteral("pal+16:9"));

    // The disc of the first pass, standard row 0 and aspect row 0. Its title is already written,
    // which the table of contents needs.
    const QString dvd = folder + QStringLiteral("/dvd-0-0");
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    // The machine's own environment may set the format, and then the run that should be refused
    // would succeed.
    bare.remove(QStringLiteral("VIDEO_FORMAT"));
    EXPECT_NE(RunProgram(FindDvdauthor(), DvdauthorTableArguments(dvd), bare).exitCode, 0)
        << "without the format the table of contents is refused";
    const ProgramRun toc = RunProgram(FindDvdauthor(), DvdauthorTableArguments(dvd), DvdauthorEnvironment("pal"));
    EXPECT_EQ(toc.exitCode, 0) << S(toc.output).toStdString();
    // This is the file the table run adds; the title runs above write only the title set's own
    // files.
    EXPECT_TRUE(QFileInfo::exists(dvd + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO")));
}

// Goes from the check page, whose labels are filled from the imported clips, to the options page.
// There each standard is chosen, and the result is read both from the video settings window and
// from the first item itself.
TEST_F(DvdTool, TheStandardFollowsTheBatchAndReachesTheSettingsWindows)
{
    QV_REQUIRE_DVD_TOOLS();
    ASSERT_TRUE(ImportClips());
    WindowMakeISO &w = Open();
    EXPECT_EQ(w.size(), QSize(582, 234));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Create DVD ISO"));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(w.PagePanel1->currentIndex(), 0);
    EXPECT_EQ(w.mergeFilesLabel->text(), QStringLiteral("2"));
    // Only the first 7 characters are compared, which is the size itself with its capital X;
    // whatever the label adds after it is left open.
    EXPECT_EQ(w.mergerresolutionLabel->text().left(7), QStringLiteral("720X576"))
        << S(w.mergerresolutionLabel->text()).toStdString();
    EXPECT_EQ(w.mergeFPSLabel->text(), QStringLiteral("25 FPS"));
    EXPECT_EQ(w.VideoDVDPALNTSC->currentIndex(), 0);
    const auto first = BatchItemAt(0);
    ASSERT_TRUE(first);
    // Opening alone already changes the item: its container is VOB before any option is touched.
    EXPECT_EQ(first->EncodeContainer, QStringLiteral("VOB"));

    // Leads on to the options page, which happens only when the clips fit together. The ASSERT
    // stops here if it did not, since the rows below belong to that page.
    QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
    ASSERT_EQ(w.PagePanel1->currentIndex(), 1);
    // Row 0 comes last because the box already shows it: setting a combo box to its current row
    // emits no signal, so as the first case it would test nothing.
    const struct {
        int row;
        const char *fps, *size, *target;
    } cases[] = {
        {1, "23.97fps NTSC", "720x480 (NTSC)", "NTSC-DVD"},
        {2, "29.97fps NTSC", "720x480 (NTSC)", "NTSC-DVD"},
        {0, "25fps PAL", "720x576 (PAL)", "PAL-DVD"},
    };
    // Another row current meanwhile: the standard still lands in the first item.
    CurrentBatchIndex = 1;
    // Only the first pass starts from row 1. The choice itself makes row 0 current again, and the
    // later passes begin there.
    Notifier().NotifyCurrentItemChanged();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fps);
        w.VideoDVDPALNTSC->setCurrentIndex(c.row);
        EXPECT_EQ(CurrentBatchIndex, 0);
        EXPECT_EQ(WindowVideoSettingsInstance().VideoFPS->currentText(), QLatin1String(c.fps));
        EXPECT_EQ(WindowVideoSettingsInstance().VideoResolution->currentText(), QLatin1String(c.size));
        ASSERT_FALSE(first->EncodeVideoStreamsObjects.isEmpty());
        EXPECT_EQ(first->EncodeVideoStreamsObjects.first()->fps, QLatin1String(c.fps));
        EXPECT_EQ(first->EncodeVideoStreamsObjects.first()->resolution, QLatin1String(c.size));
        EXPECT_EQ(first->EncodeGeneralObject.first()->EncodeOption_TargetType, QLatin1String(c.target));
        // Compared with the value just given to the first item, so a standard written to both
        // items would fail in that same pass.
        EXPECT_TRUE(BatchItemAt(1)->EncodeVideoStreamsObjects.first()->fps != QLatin1String(c.fps))
            << "the other item is left alone";
    }
}

// Opening, choosing and cancelling leave the first item as it was, field by field.
TEST_F(DvdTool, EitherCancelGivesTheFirstItemBack)
{
    QV_REQUIRE_DVD_TOOLS();
    ASSERT_TRUE(ImportClips());
    const auto first = BatchItemAt(0);
    // Taken once, before the first opening, and compared after both cancels. Anything the first
    // pass left behind would also show in the second.
    const ItemSnapshot before(first);
    // The check page has to come first: the options pass leaves the chapter row at 3, and the last
    // check of the first pass expects it still at 0.
    for (const bool fromOptions : {false, true}) {
        SCOPED_TRACE(fromOptions ? "options page" : "check page");
        WindowMakeISO &w = Open();
        EXPECT_TRUE(ToolDialogOpen);
        // Makes sure there is something to give back; otherwise the comparison after the cancel
        // would pass even if nothing were restored.
        EXPECT_FALSE(before.Differences().isEmpty()) << "the tool gave the item the DVD's settings";
        QPushButton *cancel = w.HUDButtonStartMakeISO11;
        if (fromOptions) {
            QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
            w.VideoDVDPALNTSC->setCurrentIndex(2);
            w.VideoDVDChapters->setCurrentIndex(3);
            cancel = w.HUDButtonStartMakeISO1112;
        }
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(ToolDialogOpen);
        // Checked because the same window is opened again: it must start at the check page with an
        // empty bar, whichever page it was left on.
        EXPECT_EQ(w.PagePanel1->currentIndex(), 0);
        EXPECT_EQ(w.MakeIsoProgressBar->value(), 0);
        // Comparing with an empty list, rather than asking isEmpty, makes a failure print what
        // differs.
        EXPECT_EQ(before.Differences(), QStringList());
        EXPECT_EQ(w.VideoDVDChapters->currentIndex(), fromOptions ? 3 : 0) << "the options keep the user's choice";
    }
}

// Covers two ways of being held on the check page: clips that differ, where the click is answered
// by a message, and a batch emptied under the open window, where the buttons are disabled.
TEST_F(DvdTool, AMixedBatchStopsAtTheCheckPageAndAnEmptyOneCannotStart)
{
    QV_REQUIRE_DVD_TOOLS();
    // The second clip is NTSC, 720x480 at 30000/1001, about 29.97 frames a second, so both size
    // and rate differ from the first and both labels must say so.
    ASSERT_TRUE(ImportClips(QStringLiteral("720x480"), QStringLiteral("30000/1001")));
    WindowMakeISO &w = Open();
    EXPECT_EQ(w.mergerresolutionLabel->text(), QStringLiteral("Different Resolutions Found."));
    EXPECT_EQ(w.mergeFPSLabel->text(), QStringLiteral("Different Framerates Found."));
    // The count is taken after opening, so only a message caused by the click is measured. The
    // ASSERT on it guards the reads of the last dialog that follow.
    const int before = recorder.Count(DialogKind::Message);
    QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
    EXPECT_EQ(w.PagePanel1->currentIndex(), 0);
    ASSERT_EQ(recorder.Count(DialogKind::Message), before + 1);
    EXPECT_EQ(recorder.Last().texts.value(0), QStringLiteral("The batch files do not fit on one DVD."));
    EXPECT_TRUE(recorder.Last().texts.value(1).contains(QStringLiteral("frame sizes, frame rates")))
        << S(recorder.Last().texts.value(1)).toStdString();

    // The floating window stays while the batch is emptied: nothing can go on.
    BatchItems.clear();
    // Clearing the list directly informs no window; the notification is what makes this one
    // refresh its labels and buttons.
    Notifier().NotifyBatchChanged(0);
    EXPECT_FALSE(w.HUDButtonStartMakeISO112->isEnabled());
    EXPECT_FALSE(w.HUDButtonStartMakeISO->isEnabled());
    EXPECT_FALSE(w.HUDButtonStartMakeISO1->isEnabled());
    EXPECT_EQ(w.mergeFilesLabel->text(), QStringLiteral("0"));
    // A disabled button ignores the click, so the page must not change.
    QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
    EXPECT_EQ(w.PagePanel1->currentIndex(), 0);
}

// Two 2-second PAL clips through ffmpeg, dvdauthor and mkisofs to an image
// whose VIDEO_TS isoinfo lists; every file starts a chapter.
TEST_F(DvdTool, TwoPalClipsBecomeADvdImage)
{
    QV_REQUIRE_DVD_TOOLS();
    if (FindMkisofs().isEmpty())
        GTEST_SKIP() << "mkisofs (genisoimage) is not installed on this machine";
    const QString isoinfo = QStandardPaths::findExecutable(QStringLiteral("isoinfo"));
    if (isoinfo.isEmpty())
        GTEST_SKIP() << "isoinfo (genisoimage) is not installed on this machine";
    ASSERT_TRUE(ImportClips());
    // The drive is the user's own: check page, options page, save dialog, progress page. Then the
    // test waits for the job and inspects the image it made.
    WindowMakeISO &w = Open();
    QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
    w.VideoDVDChapters->setCurrentIndex(3); // "Every File"
    const QString folder = MediaFixtures::instance().newOutputFolder();
    // The answer must be queued before the click, because the save dialog is asked for while the
    // click is being handled. It is given without an extension to see that exactly one .iso is
    // added.
    recorder.AnswerNext(folder + QStringLiteral("/MyDisc"));
    QTest::mouseClick(w.HUDButtonStartMakeISO, Qt::LeftButton);
    const RecordedDialog save = recorder.Last();
    ASSERT_EQ(save.kind, DialogKind::SaveFile);
    // The suggested name is the first clip's name without its extension plus "-DVD", in the
    // desktop folder.
    EXPECT_EQ(save.texts.value(1), QDir(DesktopFolder()).filePath(QStringLiteral("pal one-DVD")));
    EXPECT_EQ(save.texts.value(2), QStringLiteral("iso"));
    const auto first = BatchItemAt(0);
    ASSERT_TRUE(first->Engine);
    EXPECT_EQ(w.PagePanel1->currentIndex(), 2);
    EXPECT_TRUE(w.HUDButtonStartMakeISO1->isEnabled());
    // With no snapshot held there is nothing a later close could put back over the settings the
    // running job uses.
    EXPECT_EQ(ToolSessionSnapshot(ToolDialog::MakeISO), nullptr) << "the job keeps the DVD's settings";
    // Every item is an input: none may go while the job runs.
    EXPECT_EQ(RemovalRefusalBound(), 1);
    EXPECT_FALSE(RemoveSelectedItems({1}).removed);
    EXPECT_EQ(BatchItems.size(), 2);

    // A shared pointer of its own keeps the engine alive, so its end can still be asked for after
    // the item has let go of it.
    const std::shared_ptr<MainEngine> engine = first->Engine;
    // The console text of the job as it runs (its end files it away).
    QString console;
    // Polls while events keep running, for up to 240 seconds. It ends on any kind of end, so a
    // failed job is reported at once by the next check, with the tail of its console text, instead
    // of by a timeout.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Keeps the longest text seen. When the job ends the item's text may become shorter,
            // and the dvdauthor command line needed at the end of this test would be gone.
            const QString now = first->EncodeTerminalOutput.get();
            if (now.size() > console.size())
                console = now;
            return engine->End() != MainEngine::EndKind::None;
        },
        240000));
    EXPECT_EQ(engine->End(), MainEngine::EndKind::Succeeded)
        << S(first->EncodeTerminalOutput.get().right(1500)).toStdString();
    (void)QTest::qWaitFor([&] { return !w.isVisible(); }, 5000);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.PagePanel1->currentIndex(), 0);
    EXPECT_FALSE(ToolDialogOpen);
    const QString iso = folder + QStringLiteral("/MyDisc.iso");
    ASSERT_TRUE(QFileInfo::exists(iso)) << S(QDir(folder).entryList().join(' ')).toStdString();
    // Would exist if the extension had been added twice along the way.
    EXPECT_FALSE(QFileInfo::exists(iso + QStringLiteral(".iso")));
    // isoinfo reads the image itself: -i names it and -l lists its directories, so the files are
    // checked without mounting anything.
    const ProgramRun list = RunProgram(isoinfo, {QStringLiteral("-l"), QStringLiteral("-i"), iso});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_TRUE(list.output.contains(QStringLiteral("VIDEO_TS"))) << S(list.output).toStdString();
    EXPECT_TRUE(list.output.contains(QStringLiteral("VTS_01_1.VOB"))) << S(list.output).toStdString();
    // "Every File": a mark at the start of each of the two titles' files.
    EXPECT_EQ(console.count(QStringLiteral(" -c 0 ")), 2) << S(console).toStdString();
}

// Pictures of the three pages, filled from a real two-item batch.
TEST(DvdToolScreenshot, DISABLED_CaptureUnderX)
{
    // The variable names the file to write, and the end of that name also selects the page to
    // picture.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by DvdToolScreenshot.UnderXvfb only";
    QV_REQUIRE_FFMPEG();
    // An ordinary TEST has no fixture, so one is made by hand. The empty TestBody is needed
    // because it is pure virtual in the base, and nothing but this test calls SetUp and TearDown
    // on it.
    struct Fixture : DvdTool {
        void TestBody() override {}
    } f;
    f.SetUp();
    // The job of the progress picture runs on clips long enough that it is
    // still running when its first progress shows (two of two seconds make
    // a disc in half a second on a quiet machine).
    const bool running = target.endsWith(QLatin1String("dvd-progress.png"));
    ASSERT_TRUE(f.ImportClips(QStringLiteral("720x576"), QStringLiteral("25"), running ? 12 : 2));
    WindowMakeISO &w = f.Open();
    if (target.endsWith(QLatin1String("dvd-options.png"))) {
        QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
    } else if (target.endsWith(QLatin1String("dvd-progress.png"))) {
        // A real job, caught while it runs.
        QTest::mouseClick(w.HUDButtonStartMakeISO112, Qt::LeftButton);
        f.recorder.AnswerNext(MediaFixtures::instance().newOutputFolder() + QStringLiteral("/MyDisc"));
        QTest::mouseClick(w.HUDButtonStartMakeISO, Qt::LeftButton);
        const auto first = BatchItemAt(0);
        ASSERT_TRUE(first && first->Engine);
        w.move(40, 40);
        // Also ends when the item has lost its engine, that is when the job is over, so a job that
        // ended early does not use up the 30 seconds. The page check after it tells the two cases
        // apart.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.MakeIsoProgressBar->value() > 0 || !first->Engine; }, 30000));
        ASSERT_EQ(w.PagePanel1->currentIndex(), 2) << "the job ended before its picture";
    } else {
        w.move(40, 40);
        // Keeps the event loop running, so the window is laid out and painted before it is taken.
        QTest::qWait(600);
    }
    // Renders the window's own contents rather than copying the screen, so the picture has exactly
    // the window's size, which the calling test compares.
    const QImage picture = w.grab().toImage();
    ASSERT_TRUE(picture.save(target));
    f.TearDown();
}

// Starts the disabled test above by name, once for each picture, on a virtual X server. A skip
// ends the whole test at the first picture, while a failure is reported with its own text.
TEST(DvdToolScreenshot, UnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    for (const char *name : {"dvd-check.png", "dvd-options.png", "dvd-progress.png"}) {
        const XvfbScreenshot shot =
            CaptureUnderXvfb(QLatin1String(name), QStringLiteral("DvdToolScreenshot.DISABLED_CaptureUnderX"),
                             QStringLiteral("1280x1024x24"), 120000);
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        EXPECT_EQ(shot.picture.size(), QSize(582, 234));
        std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
    }
}

} // namespace
