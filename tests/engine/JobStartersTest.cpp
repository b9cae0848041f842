// The job starters, with the notifier's signals and the command-line editor
// recorded. The jobs they start run under the real controller with a program
// that does not exist, so each ends at once (failed) when the events are let
// through.
#include "command/AssemblyTestSupport.h"
#include "model/BatchNotifier.h"

#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "engine/QueueCommands.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "probe/FFmpegCapabilities.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <functional>
#include <utility>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace {

// gtest prints a std::string as readable text when a comparison fails, so QString values pass
// through here before they are compared or streamed into a message.
std::string S(const QString &text)
{
    return text.toStdString();
}

// Answers the command-line editor (the one text question of a start) as the
// test says, and keeps the failed ends' messages quiet.
class LineEditor final : public DialogHandler
{
public:
    // SetDialogHandler hands back the handler it replaces. That one is kept, so that the
    // destructor can put it back.
    LineEditor(QStringList &events, const bool &accepts, const QString &text)
        : m_events(events)
        , m_accepts(accepts)
        , m_text(text)
        , m_previous(SetDialogHandler(this))
    {
    }
    // Putting back the handler found at construction means that nested handlers must go in the
    // reverse order of their making. Those a test creates on its stack do so by scope.
    ~LineEditor() override { SetDialogHandler(m_previous); }
    void Message(const QString &, const QString &) override {}
    DialogAnswer Confirm(const QString &, const QString &, DialogButtons) override { return DialogAnswer::Cancel; }
    QStringList OpenFiles(const QString &, const QString &, const QString &) override { return {}; }
    QString OpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString ChooseFolder(const QString &, const QString &) override { return {}; }
    // An empty answer stands for quitting the editor. With accepts set and no text given, the line
    // comes back as it was shown, which is the user accepting it unchanged. The "edit" entry is
    // written in both cases, so a test can tell that the question was asked at all.
    QString Ask(const QString &, const QString &line) override
    {
        m_events << QStringLiteral("edit");
        if (!m_accepts)
            return {};
        return m_text.isEmpty() ? line : m_text;
    }

private:
    // These three are references into the fixture, so a test can change the answer after the
    // editor was installed, even between two starts. What they refer to must outlive this object.
    QStringList &m_events;
    const bool &m_accepts;
    const QString &m_text;
    DialogHandler *m_previous;
};

// Every signal the starters cause is appended to one list of short texts, so a test can check both
// which signals came and in what order. The tests call the starters directly and then look at the
// item, at its controller's job and at this list. Jobs move on only while events run, so what a
// test reads right after a start is the state the start itself left.
class JobStartersTest : public AssemblyTest
{
protected:
    void SetUp() override
    {
        AssemblyTest::SetUp();
        // The path lies in the test's own home folder, where nothing creates such a file, so
        // starting the program fails whatever is installed on the machine. Tests that need a real
        // ffmpeg overwrite this path.
        FFmpegExecutable = home->path() + QStringLiteral("/no-ffmpeg-here");
        // The receiver is the context object of every connection made here, which lets TearDown
        // cut them all with one disconnect. The lambdas write into the fixture's list and must not
        // be called after it is gone.
        QObject::connect(&Notifier(), &BatchNotifier::EditorsCloseWanted, &receiver,
                         [this] { events << "close editors"; });
        QObject::connect(&Notifier(), &BatchNotifier::RowChanged, &receiver,
                         [this](int row) { events << QStringLiteral("redraw %1").arg(row); });
        QObject::connect(&Notifier(), &BatchNotifier::StatusTextChanged, &receiver,
                         [this](const QString &) { events << "status label"; });
        QObject::connect(&Notifier(), &BatchNotifier::JobStarted, &receiver,
                         [this](int row) { events << QStringLiteral("started %1").arg(row); });
        QObject::connect(&Notifier(), &BatchNotifier::SettingsPageWanted, &receiver,
                         [this](int page) { events << QStringLiteral("page %1").arg(page); });
        // Any dialog other than the merge and the ISO one is recorded as "close itm", so that text
        // stands for the images-to-movie dialog only as long as no further kind is signalled.
        QObject::connect(&Notifier(), &BatchNotifier::ToolDialogEnded, &receiver, [this](ToolDialog dialog) {
            events << (dialog == ToolDialog::Merge     ? "reset merge"
                       : dialog == ToolDialog::MakeISO ? "reset dvd"
                                                       : "close itm");
        });
    }
    void TearDown() override
    {
        // Every job a starter started ends before the batch goes.
        EXPECT_TRUE(WaitForJobs());
        // The signals are cut only after the jobs have ended, and the program path is cleared
        // after that, so no job still running sees its settings change.
        QObject::disconnect(&Notifier(), nullptr, &receiver, nullptr);
        FFmpegExecutable.clear();
        AssemblyTest::TearDown();
    }
    // Runs the event loop until no item in the batch holds a controller, and returns false after
    // 30 seconds. An empty batch is done at once. Only items still in BatchItems are looked at,
    // and a null entry would be dereferenced, so a test that takes items out has to put a running
    // one back and drop nulls.
    static bool WaitForJobs()
    {
        return QTest::qWaitFor(
            [] { return std::none_of(BatchItems.cbegin(), BatchItems.cend(), [](const auto &i) { return i->Engine; }); },
            30000);
    }
    // The job a starter handed to the item's controller (an empty job when
    // none was started).
    static EngineJob StartedJob(int row)
    {
        // value() gives a null pointer for a row outside the batch, so a wrong row yields the
        // empty job too, instead of an assertion in QList.
        const auto item = BatchItems.value(row);
        return item && item->Engine ? item->Engine->Job() : EngineJob();
    }
    // With every job slot taken, a conversion stays queued.
    static void TakeEveryJobSlot() { RunningJobCount = MaxBatchThreads(); }

    // Adds an item whose source has this name in the source folder and returns a shared pointer,
    // which keeps the item readable after it leaves the batch. Rows follow the order of the calls:
    // the first Item of a test is row 0.
    std::shared_ptr<batchObject> Item(const QString &name = QStringLiteral("clip.mkv"))
    {
        return AddTestItem(SourceFolder() + u'/' + name, OutputFolderPath());
    }

    // The editor is declared last because it holds references to the three members before it.
    // Members are destroyed in reverse order, so it goes first and restores the previous handler
    // while they still exist.
    QObject receiver;
    QStringList events;
    bool editAccepts = true;
    QString editedText;
    LineEditor editor{events, editAccepts, editedText};
};

// Start All over many rows with short slices, so that even a few hundred
// rows take many of them.
class StartAllSlicesTest : public JobStartersTest
{
protected:
    void SetUp() override
    {
        JobStartersTest::SetUp();
        // The slice length is a global, so the old value is kept for TearDown. It is set before
        // any row is added, and the rows are named "clip 0.mkv" to "clip 199.mkv".
        m_sliceMs = std::exchange(StartAllSliceMs, 1);
        for (int i = 0; i < kRows; ++i)
            Item(QStringLiteral("clip %1.mkv").arg(i));
    }
    void TearDown() override
    {
        // The batch is stopped first, so that the base class's wait does not have to sit through
        // up to 200 rows that are still queued. The slice length goes back before that wait.
        StopAllItems();
        StartAllSliceMs = m_sliceMs;
        JobStartersTest::TearDown();
    }
    // The rows whose start built their line (the refused one builds none).
    static int RowsWithALine()
    {
        // A row is counted by its stored line, not by its status, so it still counts after its job
        // has ended or a Stop has taken it back. The tests rely on this to see how far the
        // queueing came.
        return int(std::count_if(BatchItems.cbegin(), BatchItems.cend(),
                                 [](const auto &item) { return !item->encode_FFmpegCommandLine.isEmpty(); }));
    }
    QStringList OutputFiles() const
    {
        // Reserved names show up as files in the output folder. Hidden and system entries are
        // listed as well, so a leftover cannot escape the check by its kind.
        return QDir(OutputFolderPath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // The number must be large enough that one slice of a millisecond cannot finish the batch. On
    // a machine where it did, the checks that queueing is still going on would fail.
    static constexpr int kRows = 200;

private:
    int m_sliceMs = 0;
};

} // namespace

// The press queues the rows in slices between events: a timer set before the
// press fires while rows are still being queued, the first job has started
// within the press (before any later slice), and every row is checked as a
// start checks it: a row a start refuses is refused with the same message and
// takes no name.
TEST_F(StartAllSlicesTest, StartAllQueuesTheRowsInSlicesBetweenEvents)
{
    constexpr int refused = 150;
    // DASH switched on with an empty rendition list is what a start refuses. Row 150 is neither
    // the first row, whose start is awaited, nor the last, which is removed.
    BatchItems[refused]->EncodeAdvancedObject[0]->EncodeOption_CreateDash = true;
    BatchItems[refused]->EncodeAdvancedObject[0]->EncodeOption_DashRenditions.clear();
    DialogRecorder dialogs;
    bool fired = false;
    bool queueingAtTimer = false;
    int linesAtTimer = -1;
    // The last row leaves the batch before its turn: it is passed by.
    const std::shared_ptr<batchObject> removed = BatchItems.last();
    // A timer of zero fires the first time control returns to the event loop. It therefore shows
    // whether the queueing lets events in, and it changes the batch between two slices: from 200
    // rows to 199 while the queueing still has rows to visit.
    QTimer::singleShot(0, [&] {
        fired = true;
        queueingAtTimer = StartAllQueueing();
        linesAtTimer = RowsWithALine();
        BatchItems.removeLast();
    });
    StartOrStopAll();
    // No event loop has been run by the test yet, so "started 0" can only come from within
    // StartOrStopAll itself.
    EXPECT_TRUE(events.contains("started 0")) << S(events.join(", ").left(300));
    EXPECT_TRUE(StartAllQueueing());
    EXPECT_LT(RowsWithALine(), kRows - 1);
    ASSERT_TRUE(QTest::qWaitFor([] { return !StartAllQueueing(); }, 60000));
    EXPECT_TRUE(fired);
    EXPECT_TRUE(queueingAtTimer);
    // More than 0 lines shows that the press built the first row itself. Fewer than 199 shows that
    // the timer did not have to wait for the whole batch.
    EXPECT_GT(linesAtTimer, 0);
    EXPECT_LT(linesAtTimer, kRows - 1);
    // Every row had its start, in batch order.
    EXPECT_EQ(RowsWithALine(), kRows - 2);
    // Of 200 rows one was refused and one removed, which leaves 198 lines. These checks make sure
    // that the two without a line are exactly those.
    EXPECT_TRUE(BatchItems[refused]->encode_FFmpegCommandLine.isEmpty());
    EXPECT_TRUE(removed->encode_FFmpegCommandLine.isEmpty());
    EXPECT_TRUE(removed->outputFile.isEmpty());
    EXPECT_EQ(removed->Status(), BatchItemStatus::Idle);

    // The refusal is the start's own, once, and the refused row took no name.
    QList<RecordedDialog> refusals;
    // The jobs fail because their program does not exist and may report that too, so only the
    // dialogs about the missing rendition are picked out before counting.
    for (const RecordedDialog &call : dialogs.Calls())
        if (call.texts.join(u' ').contains(QStringLiteral("has no rendition")))
            refusals << call;
    ASSERT_EQ(refusals.size(), 1);
    const auto item = BatchItems[refused];
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(item->Engine);
    // A refused item may keep a proposed name in outputFile. What matters is that no file of that
    // name was left behind.
    EXPECT_TRUE(item->outputFile.isEmpty() || !QFileInfo::exists(item->outputFile)) << S(item->outputFile);
    // The same row is started directly under a second recorder, and the two messages are compared
    // text for text. This keeps Start All from growing a wording or a check of its own.
    DialogRecorder direct;
    EXPECT_FALSE(StartBatchItemConversion(refused));
    EXPECT_EQ(direct.Last().texts, refusals.first().texts);
}

// A Stop while Start All is still queueing queues no more rows, takes the
// queued ones back, and leaves none of the names their starts reserved.
TEST_F(StartAllSlicesTest, StopDuringStartAllEndsTheQueueingAndLeavesNoReservedName)
{
    TakeEveryJobSlot(); // the rows stay queued
    StartOrStopAll();
    // Stopping after at least 20 of the 200 rows catches the queueing midway. The two assertions
    // that follow make sure there is something to stop and some reserved name to give back;
    // without them the test could pass while checking nothing.
    ASSERT_TRUE(QTest::qWaitFor([] { return RowsWithALine() >= 20; }, 30000));
    ASSERT_TRUE(StartAllQueueing());
    ASSERT_FALSE(OutputFiles().isEmpty());
    // The same call starts and stops: while rows are being queued, it acts as Stop.
    StartOrStopAll(); // "Stop"
    EXPECT_FALSE(StartAllQueueing());
    const int lines = RowsWithALine();
    EXPECT_LT(lines, kRows);
    // The slices are 1 ms long, so 50 ms of running events gives a slice left over from before the
    // Stop ample time to show itself. The number of lines must not move.
    QTest::qWait(50);
    EXPECT_EQ(RowsWithALine(), lines);
    for (const auto &item : std::as_const(BatchItems))
        EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_EQ(OutputFiles(), QStringList());
    // A later Start All takes the same names again.
    const auto first = BatchItems.first();
    // The item keeps the name of its first start although the file is gone. Had the reservation
    // stayed on disk, the new start would have to choose a different name, and the comparison
    // would fail.
    const QString name = first->outputFile;
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_EQ(S(first->outputFile), S(name));
    EXPECT_TRUE(QFileInfo::exists(name));
}

TEST_F(JobStartersTest, ConversionIsQueuedWithoutDialogs)
{
    auto item = Item();
    // A leftover of an earlier run, put in so that the empty output after the start proves the
    // starter cleared it.
    item->EncodeTerminalOutput = "old run";
    DialogRecorder dialogs;
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_EQ(dialogs.Count(), 0);
    // The starter runs the dispatch itself: with a slot free, the queued item
    // is started at once, by the dispatcher.
    EXPECT_EQ(item->Status(), BatchItemStatus::Encoding);
    EXPECT_TRUE(item->EncodeTerminalOutput.isEmpty());
    EXPECT_FALSE(item->encode_FFmpegCommandLine.isEmpty());
    // The whole list is compared, so an extra, missing or reordered signal fails the test. The
    // editors close before anything else happens, and the settings page is asked for only after
    // the job has started.
    EXPECT_EQ(S(events.join(", ")),
              "close editors, status label, redraw 0, redraw 0, started 0, status label, page 2");
    const EngineJob job = StartedJob(0);
    EXPECT_EQ(job.item, item);
    EXPECT_FALSE(job.preview || job.Merging || job.makeISO || job.ITM);
    // The flag on the job and the global count belong together: this job takes one slot, and the
    // count reads 1.
    EXPECT_TRUE(job.countedAsRunningJob);
    EXPECT_EQ(RunningJobCount.load(), 1);
}

TEST_F(JobStartersTest, ModifierRequestOpensTheEditorOnce)
{
    Item();
    // The request holds for one start. The start clears the flag, so the second start, made once
    // the first job has ended and the recorded events are cleared, must not ask again.
    SaveAsRequested = true;
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_TRUE(events.contains("edit"));
    EXPECT_FALSE(SaveAsRequested);
    ASSERT_TRUE(WaitForJobs());
    events.clear();
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_FALSE(events.contains("edit"));
}

TEST_F(JobStartersTest, EditedLineIsTheOneQueued)
{
    auto item = Item();
    // With no slot free, the item stays Queued and its line is not run, so the stored text can be
    // checked at rest.
    TakeEveryJobSlot();
    Prefs().PrefEditCommandLine = true;
    editedText = " -i edited -y out.mp4";
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_EQ(S(item->encode_FFmpegCommandLine), S(editedText));
    EXPECT_EQ(item->Status(), BatchItemStatus::Queued);
}

TEST_F(JobStartersTest, QuittingTheEditorQueuesNothing)
{
    auto item = Item();
    Prefs().PrefEditCommandLine = true;
    // The editor now answers with an empty text, which the starter takes as quitting. The name has
    // been reserved and the line assembled by then, so the start has to undo the first and may
    // leave the second.
    editAccepts = false;
    EXPECT_FALSE(StartBatchItemConversion(0));
    EXPECT_TRUE(CommandLineEditQuit);
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(item->encode_FFmpegCommandLine.isEmpty()); // the assembled line stays
    EXPECT_FALSE(events.contains("started 0"));
    EXPECT_FALSE(QFileInfo::exists(item->outputFile)); // its reservation went again
}

TEST_F(JobStartersTest, DefaultEditorAsksThroughTheDialogHandler)
{
    auto item = Item();
    Prefs().PrefEditCommandLine = true;
    // The recorder takes over from the fixture's editor as dialog handler for the rest of this
    // test, so "edit" is not recorded here and the question is counted by the recorder.
    DialogRecorder dialogs;
    dialogs.AnswerNext(QStringLiteral(" -i typed -y typed.mp4"));
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_EQ(dialogs.Count(DialogKind::Ask), 1);
    EXPECT_EQ(S(item->encode_FFmpegCommandLine), " -i typed -y typed.mp4");
    // The first job must be over before the item is started again; otherwise a refusal could come
    // from the running job and not from the empty answer.
    ASSERT_TRUE(WaitForJobs());
    // A null text counts as quitting the editor, not as an empty command line.
    dialogs.AnswerNext(QString());
    EXPECT_FALSE(StartBatchItemConversion(0));
}

TEST_F(JobStartersTest, SaveAsChoosesFolderAndNameButNotTheExtension)
{
    auto item = Item();
    Prefs().PrefAskForFileName = true;
    const QString other = home->path() + "/Elsewhere";
    QDir().mkpath(other);
    DialogRecorder dialogs;
    // The chosen name carries an extension that does not fit the item's container. The start keeps
    // the folder and the base name and puts its own extension on: holiday.avi becomes holiday.mp4,
    // both in outputFile and at the end of the line.
    dialogs.AnswerNext(other + "/holiday.avi");
    ASSERT_TRUE(StartBatchItemConversion(0));
    ASSERT_EQ(dialogs.Count(DialogKind::SaveFile), 1);
    EXPECT_EQ(S(dialogs.Last().texts.value(0)), "Save As");
    EXPECT_EQ(S(item->outputFile), S(other + "/holiday.mp4"));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().endsWith("/holiday.mp4\""));
}

TEST_F(JobStartersTest, CancelledSaveAsGoesOnWithTheUsualName)
{
    auto item = Item();
    Prefs().PrefAskForFileName = true;
    // No answer is lined up, so the Save As question comes back as cancelled. The start then falls
    // back to the source's base name in the output folder: clip.mkv gives clip.mp4.
    DialogRecorder dialogs;
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_EQ(dialogs.Count(DialogKind::SaveFile), 1);
    EXPECT_EQ(S(item->outputFile), S(OutputFolderPath() + "/clip.mp4"));
}

TEST_F(JobStartersTest, DashItemsAreAssembledAsDashWhateverTheirPasses)
{
    auto item = Item();
    // DASH and a pass setting are given together. DASH wins: one line is built with the dash
    // option, and the lines of pass 1 and pass 3 stay empty.
    item->EncodeAdvancedObject[0]->EncodeOption_CreateDash = true;
    item->EncodeGeneralObject[0]->EncodeOption_XPassEncoding = 2;
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(" -dash 1"));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.isEmpty());
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
}

TEST_F(JobStartersTest, ADashItemWithoutRenditionsIsRefusedAndNotQueued)
{
    auto item = Item();
    item->EncodeAdvancedObject[0]->EncodeOption_CreateDash = true;
    item->EncodeAdvancedObject[0]->EncodeOption_DashRenditions.clear();
    DialogRecorder dialogs;
    EXPECT_FALSE(StartBatchItemConversion(0));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_TRUE(dialogs.Saw("has no rendition")) << S(dialogs.Last().texts.join('|'));
    // The list of DASH output files is empty too, so the refusal comes before any output is worked
    // out for the item.
    EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_DashOutputFiles.isEmpty());
    // With one rendition it starts.
    item->EncodeAdvancedObject[0]->EncodeOption_DashRenditions = "320x180 300k";
    // The rendition "320x180 300k" is split at the space into a size and a bitrate, and becomes -s
    // 320x180 -b:v 300k in the line.
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().contains(" -s 320x180 -b:v 300k -dash 1"))
        << S(item->encode_FFmpegCommandLine);
}

TEST_F(JobStartersTest, AQueuedRowIsAssembledAgainAndStaysQueued)
{
    auto item = Item();
    TakeEveryJobSlot();
    // The status is set by hand, together with a stale line, to stand for a row queued by an
    // earlier start. Starting it again must replace the line and must neither refuse the row nor
    // change its status.
    item->SetStatus(BatchItemStatus::Queued);
    item->encode_FFmpegCommandLine = "earlier";
    ASSERT_TRUE(StartBatchItemConversion(0));
    EXPECT_NE(S(item->encode_FFmpegCommandLine), "earlier");
    EXPECT_EQ(item->Status(), BatchItemStatus::Queued);
}

TEST_F(JobStartersTest, PreviewStartsItsOwnJobOutsideTheQueue)
{
    auto item = Item();
    // A count set by hand, so that the later check can show that a preview neither adds to it nor
    // is held back by it.
    RunningJobCount = 8;
    PreviewRequest preview;
    preview.startSeconds = 1;
    ASSERT_TRUE(StartPreview(0, preview));
    // The controller is kept for the last check: the refused second start must leave this very
    // object in place and not replace it.
    const auto engine = item->Engine;
    ASSERT_TRUE(engine);
    const EngineJob job = StartedJob(0);
    EXPECT_TRUE(job.preview);
    EXPECT_FALSE(job.Merging);
    EXPECT_EQ(job.batchNumber, 0);
    EXPECT_EQ(S(job.previewPlayer), "FFmpeg-Pipe");
    EXPECT_EQ(job.item, item);
    EXPECT_EQ(RunningJobCount.load(), 8);
    EXPECT_EQ(events.count("started 0"), 1);
    EXPECT_FALSE(events.contains("close editors"));
    EXPECT_EQ(item->Status(), BatchItemStatus::Encoding);
    // The start second of the request, 1, appears as -ss 00:00:01 in front of the input.
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().startsWith(" -ss 00:00:01 -i "));
    // Its output is a work file in the job's own folder, which the job's end removes.
    ASSERT_TRUE(job.WorkFolder);
    // The preview file is compared by its folder, which ties its lifetime to the job's work folder
    // and keeps it out of the user's output folder.
    EXPECT_EQ(S(QFileInfo(item->outputPreviewFile).absolutePath()), S(job.WorkFolder->path()));
    // A second start while the first runs is refused.
    EXPECT_FALSE(StartPreview(0, preview));
    EXPECT_EQ(item->Engine, engine);
}

TEST_F(JobStartersTest, PreviewIgnoresTheEditorPreference)
{
    Item();
    Prefs().PrefEditCommandLine = true;
    ASSERT_TRUE(StartPreview(0, PreviewRequest()));
    EXPECT_FALSE(events.contains("edit"));
}

TEST_F(JobStartersTest, ConcatMergeWritesItsOwnListAndStartsAMergeJob)
{
    auto first = Item("a.mp4");
    // The space in the name shows that a path is written whole and needs no escaping inside its
    // single quotes.
    Item("b c.mp4");
    MergeRequest merge;
    ASSERT_TRUE(StartConcatMerge(0, merge));
    ASSERT_TRUE(first->Engine);
    const EngineJob job = StartedJob(0);
    EXPECT_TRUE(job.Merging);
    EXPECT_TRUE(job.countedAsRunningJob);
    EXPECT_EQ(RunningJobCount.load(), 1);
    ASSERT_EQ(job.WorkFiles.size(), 1);
    const QString list = job.WorkFiles[0];
    EXPECT_TRUE(first->encode_FFmpegCommandLine.get().contains("-f concat -i \"" + list + "\""));
    // The list is read before any events are let through, while the job still holds its work file.
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each source stands on a line of its own, in single quotes and in batch order. Lines end in
    // CR LF, and one empty line closes the list.
    EXPECT_EQ(S(QString::fromUtf8(file.readAll())),
              S("file '" + SourceFolder() + "/a.mp4'\r\nfile '" + SourceFolder() + "/b c.mp4'\r\n\r\n"));
    EXPECT_EQ(first->Status(), BatchItemStatus::Encoding);
    // Only the item the merge was started on is marked as encoding. The other sources keep their
    // status.
    EXPECT_EQ(BatchItems[1]->Status(), BatchItemStatus::Idle);
}

TEST_F(JobStartersTest, QuitMergeEditResetsTheDialogAndWritesNoList)
{
    Item("a.mp4");
    Item("b.mp4");
    Prefs().PrefEditCommandLine = true;
    editAccepts = false;
    // The flag is set as if the merge dialog had started this, so that the test can see a quit
    // clear it along with the "reset merge" signal.
    ToolDialogOpen = true;
    EXPECT_FALSE(StartConcatMerge(0, MergeRequest()));
    EXPECT_FALSE(BatchItems[0]->Engine);
    EXPECT_TRUE(events.contains("reset merge"));
    EXPECT_FALSE(ToolDialogOpen);
    EXPECT_EQ(RunningJobCount.load(), 0);
    const QString line = BatchItems[0]->encode_FFmpegCommandLine;
    // The text searched for is 14 characters long, so start points at the first character of the
    // path. When it is not found, indexOf gives -1 and start becomes 13, which the next assertion
    // catches.
    const int start = line.indexOf("-f concat -i \"") + 14;
    ASSERT_GT(start, 14);
    const QString list = line.mid(start, line.indexOf('"', start) - start);
    EXPECT_FALSE(list.isEmpty());
    // The assembled line still names a list, but no such file may be on disk, since no job exists
    // that would remove it later.
    EXPECT_FALSE(QFileInfo::exists(list));
}

TEST_F(JobStartersTest, ComplexMergeRefusesABusyFirstItem)
{
    auto first = Item("a.mp4");
    Item("b.mp4");
    // A queued first item is enough for a refusal; it need not be encoding. With the status back
    // to Idle the same call succeeds, so the status alone was the reason.
    first->SetStatus(BatchItemStatus::Queued);
    DialogRecorder dialogs;
    EXPECT_FALSE(StartComplexFilterMerge(0, MergeRequest()));
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
    first->SetStatus(BatchItemStatus::Idle);
    ASSERT_TRUE(StartComplexFilterMerge(0, MergeRequest()));
    ASSERT_TRUE(first->Engine);
    EXPECT_TRUE(StartedJob(0).Merging);
    EXPECT_TRUE(first->encode_FFmpegCommandLine.get().contains(" -filter_complex "));
}

TEST_F(JobStartersTest, ImagesToMovieIsQueuedAndClosesItsDialog)
{
    auto item = Item("img_001.png");
    // The pattern, with its quotes, is what goes in as the input: %03d stands for three digits
    // with leading zeros, so img_001.png is its first picture.
    item->ITMInputFileForITM = "\"" + SourceFolder() + "/img_%03d.png\"";
    item->ITMImageSourceFrameDuration = "Default";
    item->ITMImageSourceStart = "NA";
    item->ITM = true; // set by the images-to-movie dialog
    ASSERT_TRUE(StartImagesToMovie(0, ImagesToMovieRequest()));
    // Queued and dispatched at once: the slot is free.
    EXPECT_EQ(item->Status(), BatchItemStatus::Encoding);
    EXPECT_TRUE(StartedJob(0).ITM);
    // Compared with a conversion there is one redraw less and no settings page is asked for. The
    // dialog is closed last, after the job has started.
    EXPECT_EQ(S(events.join(", ")), "close editors, status label, redraw 0, started 0, status label, close itm");

    ASSERT_TRUE(WaitForJobs());
    events.clear();
    // The ended job has left its mark on the status, so it is set back to Idle and the output
    // given a known text. Both must be unchanged after the quit, which shows that the starter
    // clears the output only once the editor has been accepted.
    item->SetStatus(BatchItemStatus::Idle);
    item->EncodeTerminalOutput = "kept";
    Prefs().PrefEditCommandLine = true;
    editAccepts = false;
    SaveAsRequested = true; // not read by this start
    EXPECT_FALSE(StartImagesToMovie(0, ImagesToMovieRequest()));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_EQ(S(item->EncodeTerminalOutput), "kept");
    EXPECT_FALSE(events.contains("close itm"));
}

TEST_F(JobStartersTest, MakeIsoHandsTheDialogChoicesToTheJob)
{
    Item("a.mkv");
    Item("b.mkv");
    Item("c.mkv");
    MakeISORequest dvd;
    dvd.isoFile = home->path() + "/a-DVD.iso";
    // The request holds rows of the dialog's lists, and the job gets their meaning: standard row 2
    // becomes "ntsc", aspect row 3 becomes "2.35:1" and chapters row 3 becomes "3".
    dvd.standardRow = 2;
    dvd.aspectRow = 3;
    dvd.chaptersRow = 3;
    dvd.removeVOBFiles = false;
    dvd.burnISO = true;
    ASSERT_TRUE(StartMakeISO(0, dvd));
    ASSERT_TRUE(BatchItems[0]->Engine);
    const EngineJob job = StartedJob(0);
    EXPECT_TRUE(job.makeISO);
    EXPECT_EQ(job.batchNumber, 0);
    EXPECT_EQ(job.item, BatchItems[0]);
    EXPECT_EQ(S(job.dvdisoFileName), S(dvd.isoFile));
    EXPECT_EQ(S(job.DVDPALNTSC), "ntsc");
    EXPECT_EQ(S(job.DVDSARForce), "2.35:1");
    EXPECT_EQ(S(job.DVDChapters), "3");
    EXPECT_FALSE(job.DVDRemoveVOBFiles);
    EXPECT_TRUE(job.BurnISO); // decided at the start, read at the end
    // The start is made on row 0, but the sources of the whole batch go to the job, in row order.
    EXPECT_EQ(job.AllSourceFiles.size(), 3);
    EXPECT_EQ(S(job.AllSourceFiles.value(2)), S(SourceFolder() + "/c.mkv"));
    EXPECT_FALSE(job.DVDWorkFolder.isEmpty());
    EXPECT_EQ(RunningJobCount.load(), 1);
    // The line carries a placeholder where the input belongs, because one line serves several
    // sources. Their paths travel separately in AllSourceFiles.
    EXPECT_TRUE(BatchItems[0]->encode_FFmpegCommandLine.get().contains("***inputfileString***"));
    // The controller, started by the starter itself, marks its item.
    EXPECT_EQ(BatchItems[0]->Status(), BatchItemStatus::Encoding);
}

TEST_F(JobStartersTest, DvdRowsMapToTheAuthoringChoices)
{
    EXPECT_EQ(S(DVDStandardForRow(0)), "pal");
    EXPECT_EQ(S(DVDStandardForRow(1)), "ntsc");
    EXPECT_EQ(S(DVDAspectForRow(0)), "16:9");
    EXPECT_EQ(S(DVDAspectForRow(2)), "Full Resolution");
    EXPECT_EQ(S(DVDChaptersForRow(0)), "");
    EXPECT_EQ(S(DVDChaptersForRow(1)), "1");
    EXPECT_EQ(S(DVDChaptersForRow(2)), "2");
    // A row beyond the list gives the same empty text as row 0 and does not fail.
    EXPECT_EQ(S(DVDChaptersForRow(9)), "");
}

TEST_F(JobStartersTest, MakeIsoIsRefusedWhileAJobRunsAndQuitResetsTheDialog)
{
    Item("a.mkv");
    auto busy = Item("b.mkv");
    // The busy item is not the one the ISO is started on: an encoding item elsewhere in the batch
    // is enough for a refusal with one message.
    busy->SetStatus(BatchItemStatus::Encoding);
    DialogRecorder dialogs;
    EXPECT_FALSE(StartMakeISO(0, MakeISORequest()));
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
    busy->SetStatus(BatchItemStatus::Idle);

    Prefs().PrefEditCommandLine = true;
    editAccepts = false;
    ToolDialogOpen = true;
    EXPECT_FALSE(StartMakeISO(0, MakeISORequest()));
    // Quitting leaves nothing behind: no controller, the dialog reset and its flag cleared, and no
    // job slot taken.
    EXPECT_FALSE(BatchItems[0]->Engine);
    EXPECT_TRUE(events.contains("reset dvd"));
    EXPECT_FALSE(ToolDialogOpen);
    EXPECT_EQ(RunningJobCount.load(), 0);
}

TEST_F(JobStartersTest, AFailingBuilderIsReportedAndQueuesNothing)
{
    auto item = Item();
    // One builder of the assembly is replaced by one that throws. The starter has to catch this,
    // show the text of the exception and give up the start, leaving the item idle and no output
    // file.
    AssemblyBuilders().Metadata = [](AssemblyContext &) -> QString { throw std::runtime_error("broken record"); };
    DialogRecorder dialogs;
    EXPECT_FALSE(StartBatchItemConversion(0));
    EXPECT_TRUE(dialogs.Saw("broken record"));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(QFileInfo::exists(item->outputFile));
    EXPECT_FALSE(events.contains("started 0"));
}

TEST_F(JobStartersTest, ALineWithAFilterTheFFmpegLacksIsRefusedBeforeItRuns)
{
    QV_REQUIRE_FFMPEG();
    // Which filters exist is asked of the program itself, so this test needs a real ffmpeg in
    // place of the missing one.
    FFmpegExecutable = MediaFixtures::ffmpeg();
    if (FFmpegFilterNames().contains("mcdeint"))
        GTEST_SKIP() << "this ffmpeg has mcdeint";
    auto item = Item();
    // The chain holds two filters, the second with an option. The message must name only mcdeint,
    // so the chain is split at the comma and the option after the equals sign is not taken for
    // part of the name.
    AssemblyBuilders().VideoFilterChain = [](AssemblyContext &) { return QStringLiteral(" -vf yadif,mcdeint=mode=fast"); };
    DialogRecorder dialogs;
    EXPECT_FALSE(StartBatchItemConversion(0));
    EXPECT_TRUE(dialogs.Saw("lacks a filter this job needs: mcdeint."));
    EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
    EXPECT_FALSE(item->Engine);
    EXPECT_FALSE(QFileInfo::exists(item->outputFile));
    // The filters it has pass.
    AssemblyBuilders().VideoFilterChain = [](AssemblyContext &) { return QStringLiteral(" -vf yadif"); };
    // With every slot taken, the accepted line stays queued and the real ffmpeg is not run on a
    // source that is only a name.
    TakeEveryJobSlot();
    EXPECT_TRUE(StartBatchItemConversion(0));
    EXPECT_EQ(item->Status(), BatchItemStatus::Queued);
}

// A pixel format or an encoder the ffmpeg in use does not list is refused
// before the job runs, as is a shell's operator standing between the line's
// arguments.
TEST_F(JobStartersTest, AnUnknownPixelFormatOrEncoderOrAShellOperatorIsRefusedBeforeItRuns)
{
    QV_REQUIRE_FFMPEG();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    auto item = Item();
    // Each case smuggles its text in through the filter chain. In the fourth, a codec option with
    // a stream index still gives real_999 as the encoder, and "copy" beside it is not reported,
    // since it names no encoder. The last two have the operator standing alone between arguments.
    const struct {
        const char *chain;
        const char *message;
    } cases[] = {
        {" -vf format=pix_fmts=yuv999p", "does not know the pixel format yuv999p"},
        {" -vf null -pix_fmt nv99", "does not know the pixel format nv99"},
        {" -vf null -c:v libxavs9", "has no encoder libxavs9, which this job needs"},
        {" -vf null -c:a:1 real_999 -c:v copy", "has no encoder real_999"},
        {" -vf null -y x ; touch y", "holds \";\" between its arguments"},
        {" -vf null && touch y", "holds \"&&\" between its arguments"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chain);
        const QString chain = QLatin1String(c.chain);
        // The lambda takes a copy of the chain, because the builder stays installed after this
        // round's local variable is gone.
        AssemblyBuilders().VideoFilterChain = [chain](AssemblyContext &) { return chain; };
        DialogRecorder dialogs;
        EXPECT_FALSE(StartBatchItemConversion(0));
        EXPECT_TRUE(dialogs.Saw(QLatin1String(c.message))) << S(dialogs.Last().texts.join(u' '));
        EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
        EXPECT_FALSE(item->Engine);
    }
    // A format it lists and a quoted bar pass.
    AssemblyBuilders().VideoFilterChain = [](AssemblyContext &) {
        // The bar here separates two pixel formats inside one quoted argument, and is a whole
        // quoted argument in the title. Neither stands bare between arguments, so neither counts
        // as an operator.
        return QStringLiteral(" -vf \"format=pix_fmts=yuv420p|yuv444p\" -metadata title=\"|\"");
    };
    TakeEveryJobSlot();
    EXPECT_TRUE(StartBatchItemConversion(0));
    EXPECT_EQ(item->Status(), BatchItemStatus::Queued);
}

namespace {

// The editor's answer as a script: what the user did, given the line shown
// and the store of its item.
class ScriptedEditor final : public DialogHandler
{
public:
    using Script = std::function<bool(const QString &, const std::function<QString(const QString &)> &)>;
    explicit ScriptedEditor(Script script)
        : m_script(std::move(script))
        , m_previous(SetDialogHandler(this))
    {
    }
    ~ScriptedEditor() override { SetDialogHandler(m_previous); }
    void Message(const QString &text, const QString &) override { messages << text; }
    DialogAnswer Confirm(const QString &, const QString &, DialogButtons) override { return DialogAnswer::Cancel; }
    QStringList OpenFiles(const QString &, const QString &, const QString &) override { return {}; }
    QString OpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString ChooseFolder(const QString &, const QString &) override { return {}; }
    QString Ask(const QString &, const QString &) override { return {}; }
    // This replaces the whole edit step, not just the question, so a test can act while the editor
    // is open. The script calls use with a text and gets back an empty string if it was taken, or
    // else the reason for the refusal. Its own result says whether the start goes on.
    bool EditCommandLine(const QString &line, const std::function<QString(const QString &)> &use) override
    {
        return m_script(line, use);
    }
    QStringList messages;

private:
    Script m_script;
    DialogHandler *m_previous;
};

} // namespace

// Every starter that offers its line goes on with the used text, and stops
// (its item untouched, its dialog reset) when the user quits, when the text
// is refused, or when the item left the batch while the editor was open.
TEST_F(JobStartersTest, EveryStarterFollowsTheEditor)
{
    Prefs().PrefEditCommandLine = true;
    const QString edited = QStringLiteral(" -i edited.mp4 -y edited-out.mp4");
    enum class Answer { Use, Quit, Refused, ItemRemoved };
    const struct {
        const char *name;
        Answer answer;
    } answers[] = {{"use", Answer::Use}, {"quit", Answer::Quit}, {"refused", Answer::Refused},
                   {"removed", Answer::ItemRemoved}};
    // Each entry gives the number of items its starter needs: the merges and the ISO get two, the
    // others one. The items are made anew for each round, so the images-to-movie fields are set
    // within the start call.
    const struct {
        const char *name;
        int items;
        std::function<bool()> start;
    } starters[] = {
        {"conversion", 1, [] { return StartBatchItemConversion(0); }},
        {"images to movie", 1,
         [this] {
             const auto item = BatchItems[0];
             item->ITMInputFileForITM = "\"" + SourceFolder() + "/img_%03d.png\"";
             item->ITMImageSourceFrameDuration = "Default";
             item->ITMImageSourceStart = "NA";
             item->ITM = true;
             return StartImagesToMovie(0, ImagesToMovieRequest());
         }},
        {"dvd iso", 2,
         [this] {
             MakeISORequest dvd;
             dvd.isoFile = home->path() + "/a-DVD.iso";
             return StartMakeISO(0, dvd);
         }},
        {"concat merge", 2, [] { return StartConcatMerge(0, MergeRequest()); }},
        {"complex merge", 2, [] { return StartComplexFilterMerge(0, MergeRequest()); }},
    };
    // Five starters times four answers make 20 rounds. The trace names the pair, such as "dvd iso,
    // quit", when a check fails.
    for (const auto &starter : starters) {
        for (const auto &a : answers) {
            SCOPED_TRACE(std::string(starter.name) + ", " + a.name);
            // The previous round's job must end before its item is dropped from the batch and the
            // count is set to 0; a job ending later would disturb the new round.
            ASSERT_TRUE(WaitForJobs());
            BatchItems.clear();
            RunningJobCount = 0;
            for (int i = 0; i < starter.items; ++i)
                Item(i == 0 ? QStringLiteral("a.mkv") : QStringLiteral("b.mkv"));
            // This pointer keeps the item alive when the script removes it from the batch, so its
            // line and controller can still be checked.
            const auto first = BatchItems[0];
            QString shown;
            // A new editor is installed for each round and removed at its end. It hides the
            // fixture's member of the same name.
            ScriptedEditor editor([&](const QString &line, const std::function<QString(const QString &)> &use) {
                shown = line;
                switch (a.answer) {
                case Answer::Use: return use(edited).isEmpty();
                case Answer::Quit: return false;
                // The line break is what makes this text unacceptable. use then returns a reason,
                // so the script reports that the start does not go on.
                case Answer::Refused: return use(edited + "\n -t 1").isEmpty();
                // The item goes first and a good text is offered after it, so the text cannot be
                // the cause of the refusal: use has to notice that the item is no longer in the
                // batch.
                case Answer::ItemRemoved:
                    BatchItems.removeAll(first);
                    return use(edited).isEmpty();
                }
                return false;
            });
            const bool started = starter.start();
            const bool goesOn = a.answer == Answer::Use;
            EXPECT_EQ(started, goesOn);
            EXPECT_EQ(CommandLineEditQuit, !goesOn);
            ASSERT_FALSE(shown.isEmpty());
            // After a start that goes on, the item holds the edited text. In the other three cases
            // it holds the line as it was shown, so a refused text is not stored.
            EXPECT_EQ(S(first->encode_FFmpegCommandLine), S(goesOn ? edited : shown));
            const bool running = std::any_of(BatchItems.cbegin(), BatchItems.cend(), [](const auto &i) {
                return i->Engine || i->Status() == BatchItemStatus::Queued;
            });
            // The batch alone is not enough to look at: a removed item could have been given a
            // controller without the loop above seeing it.
            EXPECT_EQ(running || first->Engine, goesOn);
            if (!goesOn)
                EXPECT_EQ(RunningJobCount.load(), 0);
            // Null entries are dropped because the wait at the start of the next round
            // dereferences each item.
            BatchItems.removeAll(nullptr);
            if (!BatchItems.contains(first))
                BatchItems.prepend(first); // its job (if any) ends with the batch
        }
    }
}

// A line that copies the video while a filter works on it fails in ffmpeg
// ("Filtering and streamcopy cannot be used together"): the start refuses
// it, naming what filters the picture, and takes no output name; a copy that
// nothing filters, and a filtered video that is encoded, start.
TEST_F(JobStartersTest, ACopiedVideoWithFiltersIsRefusedBeforeTheStartAndWritesNothing)
{
    // Builds a record of kind "Video" with the given type, the two fields by which these cases
    // differ from an unfiltered item.
    const auto filter = [](const char *type) {
        auto record = std::make_shared<FilterObject>();
        record->filterType = QString::fromLatin1(type);
        record->filterKind = QStringLiteral("Video");
        return record;
    };
    // The codec is written both "Passthru" and "PassThru", and both must count as a copy. A filter
    // given twice is named once: Cropping, Scale, Cropping is reported as "Cropping, Scale". The
    // black-frame detection does not count as a filter on the copied picture.
    const struct Case {
        const char *what;
        const char *codec;
        std::function<void(batchObject &)> give;
        const char *named; // empty: the start goes on
    } cases[] = {
        {"a crop", "Passthru", [&](batchObject &i) { i.EncodeFilterObjects << filter("Cropping"); },
         "this item's video has filters: Cropping."},
        {"a crop twice and a scale", "PassThru",
         [&](batchObject &i) { i.EncodeFilterObjects << filter("Cropping") << filter("Scale") << filter("Cropping"); },
         "this item's video has filters: Cropping, Scale."},
        {"a burned-in subtitle", "Passthru",
         [](batchObject &i) {
             i.EncodeSubtitleObjects << std::make_shared<SubtitleObject>();
             i.EncodeSubtitleObjects.last()->Type = QStringLiteral("Hard");
         },
         "this item's video has filters: a burned-in subtitle."},
        {"custom filter options", "Passthru",
         [](batchObject &i) { i.EncodeGeneralObject.first()->EncodeOption_CustomFilteroptions = QStringLiteral("hflip"); },
         "this item's video has filters: the custom filter options."},
        {"a crop on encoded video", "H264", [&](batchObject &i) { i.EncodeFilterObjects << filter("Cropping"); }, ""},
        {"a copy with the analysis pass's black-frame detection", "Passthru",
         [&](batchObject &i) { i.EncodeFilterObjects << filter("Blackframe Detection"); }, ""},
        {"a copy without filters", "Passthru", [](batchObject &) {}, ""},
    };
    TakeEveryJobSlot(); // a start stays queued, its output name taken
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BatchItems.clear();
        // The output folder is emptied for each case, so every file found after the start was made
        // by that start. It also keeps a name taken by one case from changing the name in the
        // next.
        QDir(OutputFolderPath()).removeRecursively();
        QDir().mkpath(OutputFolderPath());
        auto item = Item(QStringLiteral("holiday.mkv"));
        // The stream description gives the item a video stream, which the codec set on the next
        // line then copies or encodes.
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264 (High), yuv420p, 320x240, 25 fps");
        item->EncodeVideoStreamsObjects.first()->codec = QLatin1String(c.codec);
        c.give(*item);
        DialogRecorder dialogs;
        const bool started = StartBatchItemConversion(0);
        const QStringList written = QDir(OutputFolderPath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // An empty expected text marks the cases that must start. Their one file in the output
        // folder is the reserved name, since the queued job has written nothing.
        if (QByteArray(c.named).isEmpty()) {
            EXPECT_TRUE(started) << S(dialogs.Last().texts.join(u' '));
            EXPECT_EQ(item->Status(), BatchItemStatus::Queued);
            EXPECT_EQ(written.size(), 1) << "the start took its output name";
            continue;
        }
        EXPECT_FALSE(started);
        // One dialog only: its first text is the general heading, and the second names the filters
        // and gives the reason.
        ASSERT_EQ(dialogs.Count(), 1);
        EXPECT_EQ(S(dialogs.Last().texts.value(0)), "This item cannot be converted with its settings.");
        EXPECT_TRUE(dialogs.Last().texts.value(1).contains(QLatin1String(c.named))) << S(dialogs.Last().texts.join(u' '));
        EXPECT_TRUE(dialogs.Last().texts.value(1).contains(QStringLiteral("A copied video stream cannot be filtered")));
        EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
        EXPECT_FALSE(item->Engine);
        // Unlike a quit in the editor, which leaves the assembled line on the item, this refusal
        // leaves no line at all.
        EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());
        EXPECT_TRUE(written.isEmpty()) << S(written.join(u' '));
        EXPECT_FALSE(events.contains("started 0"));
    }
    // The slots were taken by setting the count by hand. No job ran that could lower it, so it is
    // put back here.
    RunningJobCount = 0;
}
