// The FFmpeg manager: its diagnosis against the real ffmpeg, the classifier
// of test encodes, the selection that is the build in use, and removal.
#include "FFmpegWindowsFixture.h"

#include "engine/FFmpegManagerRuns.h"
#include "platform/Folders.h"
#include "probe/FFmpegDiagnosis.h"
#include "probe/FFmpegRegistration.h"
#include "settings_files/PreferencesFile.h"
#include "support/DialogRecorder.h"
#include "tools/ffmpeg/WindowFFmpegManager.h"

#include <QDirIterator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

std::string S(const QString &text)
{
    return text.toStdString();
}

using O = DiagnosisOutcome;

// No ffmpeg is started here: the classifier gets made-up runs, so the rules can be checked on any
// machine, with or without the hardware encoders.
TEST(FFmpegDiagnosisRules, TestEncodesAreJudgedByTheirExitAndTheirKnownTexts)
{
    // The order of this list decides, not the order in the output. In the case "both texts",
    // "auto-selecting format" is printed first, yet the outcome is CouldNotTest because "No such
    // file or directory" stands first here.
    const QList<DiagnosisErrorText> deep = {{"No such file or directory", O::CouldNotTest},
                                            {"auto-selecting format", O::NotSupported}};
    const QList<DiagnosisErrorText> nvenc = {{"Cannot load nvcuda.dll", O::NotSupported}};
    const struct {
        const char *name;
        QList<DiagnosisErrorText> errors;
        // The fields in order, as the rows use them: whether the program started, whether it ran
        // out of time, the exit code, its output, and the error when it could not be started.
        DiagnosisRun run;
        O outcome;
        const char *reason; // contained in the reason ("" : none)
    } cases[] = {
        {"exit 0", deep, {true, false, 0, "frame=    1 fps=0.0\n", {}}, O::Supported, ""},
        {"exit 0 in another format", deep,
         {true, false, 0, "Incompatible pixel format 'yuv420p10le' for codec, auto-selecting format 'yuv420p'\n", {}},
         O::NotSupported, "auto-selecting format"},
        {"missing input", deep, {true, false, 1, "in.png: No such file or directory\n", {}}, O::CouldNotTest,
         "No such file or directory"},
        {"both texts: the first wins", deep,
         {true, false, 1, "auto-selecting format 'x'\nin.png: No such file or directory\n", {}}, O::CouldNotTest, ""},
        {"a known hardware text", nvenc, {true, false, 1, "Cannot load nvcuda.dll\nError initializing output\n", {}},
         O::NotSupported, "Cannot load nvcuda.dll"},
        {"a failure without a known text", nvenc,
         {true, false, 1, "[h264_nvenc @ 0x1] Cannot load libcuda.so.1\nConversion failed!\n", {}}, O::NotSupported,
         "Cannot load libcuda.so.1"},
        {"a silent failure", nvenc, {true, false, 187, "", {}}, O::NotSupported, "exit code 187"},
        {"a time-out", nvenc, {true, true, -1, "frame=1", {}}, O::CouldNotTest, "did not end in time"},
        {"not started", nvenc, {false, false, -1, "", "No such file: /x/ffmpeg"}, O::CouldNotTest, "No such file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A known text counts even with exit code 0: ffmpeg may succeed by silently switching to
        // another pixel format, and then the asked format was not tested. Without a known text, a
        // failing exit means NotSupported, with the output or the exit code as the reason.
        const TestEncodeVerdict verdict = ClassifyTestEncode(c.errors, c.run);
        EXPECT_EQ(verdict.outcome, c.outcome);
        // An empty reason in the table demands an empty one just for Supported. For "both texts"
        // the outcome alone is checked.
        if (*c.reason)
            EXPECT_TRUE(verdict.reason.contains(QLatin1String(c.reason))) << S(verdict.reason);
        else if (c.outcome == O::Supported)
            EXPECT_TRUE(verdict.reason.isEmpty());
    }
}

TEST(FFmpegDiagnosisRules, ListingChecksTakeWholeNamesAndTheLinesAreStored)
{
    // Canned listings: every positive path, then none.
    const QSet<QString> all = {"libx264", "libx265", "libvvenc", "mpeg4", "prores_ks", "dnxhd", "dvvideo", "hap",
                               "huffyuv", "jpeg2000", "mjpeg", "mpeg2video", "qtrle", "libaom-av1", "libsvtav1",
                               "libmp3lame", "libvpx", "libvpx-vp9", "libtheora", "libxavs", "libxvid"};
    const QStringList filters = {"subtitles", "ass", "vidstabdetect", "vidstabtransform", "zscale"};
    int runs = 0;
    // The callback stands in for the test encodes: it counts the calls and answers each with
    // success, so the rows depend on the listings and on these answers.
    const QString report = BuildDiagnosisReport("ffmpeg", all, filters, [&runs](const QStringList &) {
        ++runs;
        return DiagnosisRun{true, false, 0, {}, {}};
    });
    // Ten runs when everything is listed and seven in the second report. The seven match the
    // hardware rows (three for H264, three for H265, one for AV1); the other three match the
    // deep-colour rows, H264 10bit and H265 10bit and 12bit.
    EXPECT_EQ(runs, 10);
    // The spaces are part of the expected text, so a changed column width fails here.
    EXPECT_TRUE(report.startsWith("Diagnostic results for the selected FFmpeg file (ffmpeg)\n\n"
                                  "H264 AVC  Encoding                            Supported\n"
                                  "H264 AVC 10bit                                Supported\n"
                                  "H264 QuickIntel                               Supported\n"))
        << S(report);
    EXPECT_FALSE(report.contains("Not Supported"));
    // Ending with the last filter row also shows that no section with reasons follows when no test
    // has failed.
    EXPECT_TRUE(report.endsWith("ZScale Filter                                 Supported\n"));

    // A part of a name is not the name; the deep-colour rows go with their encoder.
    runs = 0;
    // "libx264rgb" contains "libx264" and must still not count as it. Of the filters only
    // "subtitles" is given, which is not enough for the Hardburn Subtitles row to be supported.
    const QString none = BuildDiagnosisReport("ffmpeg", {"libx264rgb", "h264"}, {"subtitles"}, [&runs](const QStringList &) {
        ++runs;
        return DiagnosisRun{true, false, 1, "Unknown encoder 'x'\n", {}};
    });
    EXPECT_EQ(runs, 7);
    // H264 QuickIntel follows directly on the H264 row, so the 10bit row between them is left out
    // and not shown as failed.
    EXPECT_TRUE(none.contains("\nH264 AVC  Encoding                           Not Supported\nH264 QuickIntel"));
    EXPECT_FALSE(none.contains("10bit"));
    EXPECT_TRUE(none.contains("\nHardburn Subtitles                            Not Supported\n"));
    EXPECT_TRUE(none.contains("\nWhy the tests failed:\nH264 QuickIntel: Unknown encoder 'x'\n"));
    EXPECT_EQ(DiagnosisLine("H264 AVC 10bit", O::CouldNotTest),
              "H264 AVC 10bit                                   Could not test");
    EXPECT_EQ(DiagnosisLine("H265 HEVC 12bit", O::NotSupported),
              "H265 HEVC 12bit                               Not Supported");
}

// Starts each test with no registered build and checks the one rule behind the manager: the
// selected row, the entry highlighted in the list and FFmpegExecutable name the same build.
// Registration happens outside the window, so tests call Reload before they look at the list
// again.
class FFmpegManagerTest : public FFmpegWindowsTest
{
protected:
    void SetUp() override
    {
        FFmpegWindowsTest::SetUp();
        // A skip inside the base SetUp returns from that function only, so it has to be asked for
        // here before going on.
        if (IsSkipped())
            return;
        // Names, paths, selected row and executable are reset together, because they describe one
        // state; -1 stands for no row.
        Prefs().FFmpegBinaryNames.clear();
        Prefs().FFmpegBinaryPaths.clear();
        Prefs().FFmpegSelectedRow = -1;
        FFmpegExecutable.clear();
    }
    void TearDown() override
    {
        // Looks for a window without making one, since some tests never open it.
        if (WindowFFmpegManager *w = ExistingWindowFFmpegManager()) {
            // Stopped first, so that no run is still going when its window is deleted, and before
            // the base fixture takes down what the run may use.
            w->Runs().Stop();
            delete w;
        }
        FFmpegWindowsTest::TearDown();
    }
    // Three builds: the system's, a copy in the application-data folder and
    // one elsewhere; the first is in use.
    QStringList ThreeBuilds()
    {
        const QString system = MediaFixtures::ffmpeg();
        const QString copy = QDir(ApplicationDataFolder()).filePath(QStringLiteral("ffmpeg"));
        const QString other = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/ffmpeg");
        QFile::copy(system, copy);
        QFile::copy(system, other);
        // Each registration appends its build and makes it the one in use. The order therefore
        // gives row 0 to the outside file, row 1 to the copy and row 2 to the system's build,
        // which stays in use. Tests rely on these numbers.
        for (const QString &path : {other, copy, system})
            EXPECT_EQ(RegisterFFmpegExecutable({path, false, {}, 5000}).end, FFmpegRegistrationEnd::Registered);
        return Prefs().FFmpegBinaryPaths;
    }
    static bool WaitForRuns(WindowFFmpegManager &w)
    {
        // The wait processes events while it polls, which the runs need in order to finish; it
        // gives up with false after 30 seconds.
        return QTest::qWaitFor([&w] { return !w.Runs().Busy(); }, 30000);
    }
    // The invariant: the selected row is the build in use, with its flags.
    static void ExpectSelectedInUse(WindowFFmpegManager &w)
    {
        // With no row, -1, value() returns an empty string, so the same comparison demands an
        // empty FFmpegExecutable.
        const int row = Prefs().FFmpegSelectedRow;
        EXPECT_EQ(FFmpegExecutable, Prefs().FFmpegBinaryPaths.value(row));
        const QList<QTreeWidgetItem *> selected = w.FFmpegVersionList->selectedItems();
        // A failed ASSERT leaves just this helper, which is why it returns void; the calling test
        // goes on. The size is asserted because first() below needs an entry.
        ASSERT_EQ(selected.size(), row >= 0 ? 1 : 0);
        if (row >= 0) {
            EXPECT_EQ(w.FFmpegVersionList->indexOfTopLevelItem(selected.first()), row);
            // This proves something only where the flag was set to false beforehand; otherwise it
            // may still be true from an earlier build.
            EXPECT_TRUE(FFmpegHasVidStab.load());
        }
    }
};

TEST_F(FFmpegManagerTest, TheDiagnosisTellsTheTruthAboutThisMachine)
{
    const QString ffmpeg = MediaFixtures::ffmpeg();
    ASSERT_EQ(RegisterFFmpegExecutable({ffmpeg, false, {}, 5000}).end, FFmpegRegistrationEnd::Registered);
    WindowFFmpegManager &w = WindowFFmpegManagerInstance();
    w.Reload();
    const QString cwd = QDir::currentPath();
    QTest::mouseClick(w.PushButton3, Qt::LeftButton);
    // Read straight after the click, before events are processed, so the notice must be set by the
    // click itself and the encodes must run in the background.
    EXPECT_EQ(w.FFmpegInfoScreen->toPlainText(), "Please wait.. diagnosis is now in progress.");
    // A second request while it runs is refused.
    EXPECT_FALSE(w.Runs().Start(FFmpegManagerRuns::Diagnosis, ffmpeg));
    ASSERT_TRUE(WaitForRuns(w));
    // Delivers what is still queued for the window, so that its text is complete when it is read.
    QApplication::processEvents();
    const QString report = w.FFmpegInfoScreen->toPlainText();
    const QStringList lines = report.split('\n');
    // The title and an empty line come first, so the rows start at index 2: order[0] is compared
    // with lines[2], and the last of the 34 labels, order[33], with lines[35].
    EXPECT_EQ(lines.value(0), "Diagnostic results for the selected FFmpeg file (" + QFileInfo(ffmpeg).fileName() + ")");
    EXPECT_EQ(lines.value(1), "");
    const char *order[] = {"H264 AVC  Encoding", "H264 AVC 10bit", "H264 QuickIntel", "H264 NVEnc", "H264 AMF",
                           "H265 HEVC  Encoding", "H265 HEVC 10bit", "H265 HEVC 12bit", "H265 HEVC QuickIntel",
                           "H265 HEVC NVEnc", "H265 HEVC AMF", "H266 VVC VVenc", "MPEG4 Encoding", "ProRes Encoding",
                           "VC3/DNxHD Encoding", "DV (Digital Video) Encoding", "Hap Encoding", "HuffYUV Encoding",
                           "jpeg2000 Encoding", "Motion JPEG Encoding", "MPEG-2 video Encoding",
                           "QuickTime Animation (RLE) video Encoding", "AV1 (LIBAOM) video Encoding",
                           "AV1 (LIBSVTAV1) video Encoding", "AV1 QuickIntel", "MP3 Lame Encoding", "VP8 Encoding",
                           "VP9 Encoding", "Theora Encoding", "CAVS Encoding", "Xvid Encoding", "Hardburn Subtitles",
                           "Video Stabilisation", "ZScale Filter"};
    for (int i = 0; i < int(std::size(order)); ++i)
        EXPECT_TRUE(lines.value(i + 2).startsWith(QLatin1String(order[i]) + "  ")) << i << " " << S(lines.value(i + 2));
    // These rows are expected of the ffmpeg the tests run with; a build without one of these
    // encoders or filters fails here.
    for (const char *supported : {"H264 AVC  Encoding", "H265 HEVC  Encoding", "AV1 (LIBAOM) video Encoding",
                                  "AV1 (LIBSVTAV1) video Encoding", "MP3 Lame Encoding", "VP8 Encoding",
                                  "Video Stabilisation", "ZScale Filter", "Hardburn Subtitles"})
        EXPECT_TRUE(report.contains(DiagnosisLine(supported, O::Supported) + "\n")) << supported;
    // This holds for a machine without working hardware encoders and a build without VVenc. Where
    // one of them does work, its row reads Supported and this loop fails.
    for (const char *hardware : {"H264 QuickIntel", "H264 NVEnc", "H264 AMF", "H265 HEVC QuickIntel",
                                 "H265 HEVC NVEnc", "H265 HEVC AMF", "AV1 QuickIntel", "H266 VVC VVenc"})
        EXPECT_TRUE(report.contains(DiagnosisLine(hardware, O::NotSupported) + "\n")) << hardware;
    EXPECT_TRUE(report.contains("\nWhy the tests failed:\n"));
    // Nothing written: no "nul" file anywhere near.
    for (const QString &folder : {cwd, QDir::tempPath(), OutputFolder}) {
        // "nul" is the null device on Windows, but elsewhere an ordinary file name, so a test
        // encode writing to it would leave a file behind. The search takes files directly in the
        // folder, not in its subfolders.
        QDirIterator it(folder, {"nul", "nul.*"}, QDir::Files);
        EXPECT_FALSE(it.hasNext()) << S(folder);
    }
}

TEST_F(FFmpegManagerTest, TheSelectedRowIsTheBuildInUse)
{
    const QStringList builds = ThreeBuilds();
    ASSERT_EQ(builds.size(), 3);
    WindowFFmpegManager &w = WindowFFmpegManagerInstance();
    // Opening shows the row in use; it never switches to row 0.
    w.show();
    ASSERT_TRUE(WaitForRuns(w));
    QApplication::processEvents();
    // Row 2, because ThreeBuilds registers the system's build last.
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 2);
    ExpectSelectedInUse(w);
    EXPECT_TRUE(w.FFmpegInfoScreen->toPlainText().startsWith("HASH SHA256\n"));
    EXPECT_TRUE(w.FFmpegInfoScreen->toPlainText().contains("Codecs:"));

    // A click makes its row the one in use once its information was read.
    FFmpegHasVidStab = false;
    // The flag was set to false just before, so the check after the click passes only if the run
    // for row 0 has set it again.
    QTreeWidgetItem *first = w.FFmpegVersionList->topLevelItem(0);
    // An item view receives its mouse events on the viewport, and visualItemRect gives coordinates
    // in it.
    QTest::mouseClick(w.FFmpegVersionList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      w.FFmpegVersionList->visualItemRect(first).center());
    ASSERT_TRUE(WaitForRuns(w));
    QApplication::processEvents();
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 0);
    ExpectSelectedInUse(w);

    // A row whose file fails keeps the previous build in use.
    ASSERT_TRUE(QFile::remove(builds[1]));
    QFile broken(builds[1]);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("#!/bin/sh\necho not ffmpeg\nexit 3\n");
    broken.close();
    // The file must be executable, so that the failure comes from its answer and its exit code 3
    // and not from being unable to start.
    broken.setPermissions(broken.permissions() | QFileDevice::ExeOwner);
    w.loadFFmpegInfo(1);
    ASSERT_TRUE(WaitForRuns(w));
    QApplication::processEvents();
    // Row 1 was asked for, but row 0 stays: the selection moves after a successful read, not when
    // the request is made.
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 0);
    ExpectSelectedInUse(w);
    EXPECT_TRUE(w.FFmpegInfoScreen->toPlainText().contains("did not answer as FFmpeg")) << S(w.FFmpegInfoScreen->toPlainText());

    // Adding selects the new row; removing selects row 0.
    QFile::copy(MediaFixtures::ffmpeg(), OutputFolder + "/ffmpeg-four");
    ASSERT_EQ(RegisterFFmpegExecutable({OutputFolder + "/ffmpeg-four", false, {}, 5000}).end,
              FFmpegRegistrationEnd::Registered);
    w.Reload();
    // Rows 0 to 2 are still listed, the broken one included, so the added build becomes row 3.
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 3);
    ExpectSelectedInUse(w);
    // The removals run on one shrinking list: row 1 of four, row 2 of three, row 0 of two, then
    // row 0 of one. Changing their order changes what the names mean.
    const struct {
        const char *name;
        int selectFirst; // the row in use before the removal
    } removals[] = {{"middle", 1}, {"last", 2}, {"first", 0}, {"only", 0}};
    for (const auto &r : removals) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(UseFFmpegRow(r.selectFirst));
        w.Reload();
        const qsizetype before = Prefs().FFmpegBinaryPaths.size();
        // A new recorder for each removal keeps an unused second Yes from answering the next
        // removal's question.
        DialogRecorder answers;
        answers.AnswerNext(DialogAnswer::Yes); // the last-entry warning, or the removal
        answers.AnswerNext(DialogAnswer::Yes);
        QTest::mouseClick(w.PushButton2, Qt::LeftButton);
        ASSERT_TRUE(WaitForRuns(w));
        QApplication::processEvents();
        EXPECT_EQ(Prefs().FFmpegBinaryPaths.size(), before - 1);
        // After any removal but the last, row 0 is in use, whichever row was removed; with nothing
        // left the row goes back to -1.
        EXPECT_EQ(Prefs().FFmpegSelectedRow, before > 1 ? 0 : -1);
        if (before > 1)
            ExpectSelectedInUse(w);
        else
            EXPECT_TRUE(FFmpegExecutable.isEmpty());
        EXPECT_EQ(BatchItems.size(), 1); // the batch stays
    }
}

TEST_F(FFmpegManagerTest, ARestartKeepsTheSelectedRow)
{
    ThreeBuilds();
    // Row 1 is neither the first row nor the one registered last, so a restart that fell back on
    // either would show.
    ASSERT_TRUE(UseFFmpegRow(1));
    const QString inUse = FFmpegExecutable;
    // Imitates a new process: the preferences in memory and the executable are dropped, so what is
    // checked below can come only from the saved file.
    Prefs() = Preferences();
    FFmpegExecutable.clear();
    LoadPreferences(QSize(1920, 1080));
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 1);
    EXPECT_EQ(FFmpegExecutable, inUse);
    EXPECT_EQ(SelectedFFmpegPath(), inUse);
}

TEST_F(FFmpegManagerTest, RemovalAsksAndDeletesOnlyItsOwnCopies)
{
    const QStringList builds = ThreeBuilds(); // other, copy, system
    WindowFFmpegManager &w = WindowFFmpegManagerInstance();
    // The cases share one list and depend on their order. The first three change nothing; the
    // fourth removes the copy, leaving the outside file and the system's build; the fifth removes
    // row 0, so the system's build is the last one in the sixth.
    const struct {
        const char *name;
        int row;
        // For the copy, No to the first question leads to a second one about deleting: No there
        // changes nothing, Yes removes both entry and file. Yes to the first question removes the
        // entry and keeps the file.
        QList<DialogAnswer> answers;
        // The list entry and the file on disk are judged apart, because an entry can go while its
        // file stays.
        bool removed;
        bool fileGone;
        const char *firstQuestion;
    } cases[] = {
        {"an outside file, cancelled", 0, {DialogAnswer::Cancel}, false, false, "Remove FFmpeg."},
        {"the copy, cancelled", 1, {DialogAnswer::Cancel}, false, false, "Remove FFmpeg."},
        {"the copy, delete not confirmed", 1, {DialogAnswer::No, DialogAnswer::No}, false, false, "Remove FFmpeg."},
        {"the copy, deleted", 1, {DialogAnswer::No, DialogAnswer::Yes}, true, true, "Remove FFmpeg."},
        {"an outside file, kept on disk", 0, {DialogAnswer::Yes}, true, false, "Remove FFmpeg."},
        {"the last one, warning cancelled", 0, {DialogAnswer::Cancel}, false, false,
         "Are you sure you want to delete the last FFmpeg file?\r\n\r\nAfter doing so, you cannot process files."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UseFFmpegRow(c.row));
        w.Reload();
        // Taken before the click, since after a removal the same row number may belong to another
        // build.
        const QString path = Prefs().FFmpegBinaryPaths.value(c.row);
        const QStringList before = Prefs().FFmpegBinaryPaths;
        DialogRecorder answers;
        for (DialogAnswer a : c.answers)
            answers.AnswerNext(a);
        QTest::mouseClick(w.PushButton2, Qt::LeftButton);
        ASSERT_TRUE(WaitForRuns(w));
        // Asserted because first() below needs at least one recorded question.
        ASSERT_GE(answers.Count(), 1);
        EXPECT_EQ(answers.Calls().first().texts.value(0), QLatin1String(c.firstQuestion));
        EXPECT_EQ(!Prefs().FFmpegBinaryPaths.contains(path), c.removed);
        if (!c.removed)
            EXPECT_EQ(Prefs().FFmpegBinaryPaths, before);
        EXPECT_EQ(!QFile::exists(path), c.fileGone);
        EXPECT_EQ(BatchItems.size(), 1);
    }
    // Deleting is never offered for a file outside the application-data folder.
    EXPECT_FALSE(IsApplicationDataCopy(builds[2]));
    // The sixth case was cancelled, so the system's build is still at row 0. Asking to delete its
    // file must give a failure text and leave the file in place.
    EXPECT_EQ(RemoveFFmpegRow(0, true).failure.isEmpty(), false);
    EXPECT_TRUE(QFile::exists(builds[2]));
}

} // namespace
