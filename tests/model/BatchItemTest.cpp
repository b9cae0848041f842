// The batch item, its status, the batch globals and the queries over the batch.

#include "ModelFieldCheck.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <functional>
#include <thread>

using namespace model_core_test;

namespace {

// Each row gives a name, a type and the start value as text. For the names also listed in
// kSpecialMembers just the name is used, because the defaults test moves on before it reads their
// type and value. Two numbers start at something other than 0: checkCropModulus at 16 and
// checkCropThreshold at 36.
const ExpectedField kItemFields[] = {
    {"AudioBitrate", "String", ""},
    {"AudioChannels", "String", ""},
    {"AudioCodec", "String", ""},
    {"AudioSampleRate", "String", ""},
    {"AudioStreams", "String", ""},
    {"BatchRow", "Integer", "0"},
    {"checkCropDetectSize", "Boolean", "false"},
    {"destinationPath", "File", ""},
    {"EncodeAdvancedObject", "Array", ""},
    {"EncodeAudioNormalisation", "Boolean", "false"},
    {"EncodeAudioSplitChannels", "Boolean", "false"},
    {"EncodeAudioStreamsObjects", "Array", ""},
    {"EncodeAudioSyncType", "Integer", "0"},
    {"EncodeContainer", "String", ""},
    {"EncodedFileSize", "String", ""},
    {"EncodeElapsedTime", "String", ""},
    {"EncodeFileExtension", "String", ""},
    {"EncodeFilterObjects", "Array", ""},
    {"EncodeGeneralObject", "Array", ""},
    {"EncodeMetadataObjects", "Array", ""},
    {"EncodeNeedsFONTCONFIGPATH", "Boolean", "false"},
    {"EncodePreset", "String", ""},
    {"EncodePresetLoadMethode", "Integer", "0"},
    {"EncodePresetMenuCheckedNumber", "Integer", "0"},
    {"EncodePresetName", "String", ""},
    {"EncodePresetSubCheckedNumber1", "Integer", "0"},
    {"EncodePresetSubCheckedNumber2", "Integer", "0"},
    {"EncodePresetSubCheckedNumber3", "Integer", "0"},
    {"EncodeRemainingTime", "String", ""},
    {"EncodeSubtitleObjects", "Array", ""},
    {"EncodeTerminalOutput", "String", ""},
    {"EncodeTrimming", "Boolean", "false"},
    {"EncodeTrimmingLength", "String", ""},
    {"EncodeTrimmingStart", "String", ""},
    {"EncodeTrimmingStartFrame", "String", ""},
    {"EncodeTrimmingStop", "String", ""},
    {"EncodeTrimmingStopFrame", "String", ""},
    {"EncodeVideoStreamsObjects", "Array", ""},
    {"encode_FFmpegCommandLine", "String", ""},
    {"encode_FFmpegCommandLinePass1", "String", ""},
    {"encode_FFmpegCommandLinePass3", "String", ""},
    {"Encoding_Progress", "Double", "0"},
    {"Engine", "Object", ""},
    {"Filesize", "String", ""},
    {"IsConverted", "Boolean", "false"},
    {"IsConverting", "Boolean", "false"},
    {"MTIEngine", "Object", ""},
    {"newTerminalWindows", "Object", ""},
    {"outputFile", "File", ""},
    {"outputPreviewFile", "File", ""},
    {"PlayTime", "String", ""},
    {"qValue", "Integer", "0"},
    {"screenshot", "Picture", ""},
    {"sourcePath", "File", ""},
    {"status", "Integer", "0"},
    {"StatusAudioText", "String", ""},
    {"StatusFilterText", "String", ""},
    {"StatusOutputFileText", "String", ""},
    {"StatusOutputText", "String", ""},
    {"StatusSubtitlesText", "String", ""},
    {"StatusText", "String", ""},
    {"StatusVideoText", "String", ""},
    {"SubtitlesStreams", "String", ""},
    {"SubtitlesStreamsLanguages", "String", ""},
    {"TerminalLine", "String", ""},
    {"TotalBitRate", "String", ""},
    {"VideoBitrate", "String", ""},
    {"VideoCodec", "String", ""},
    {"VideoFPS", "String", ""},
    {"VideoPixelFormat", "String", ""},
    {"VideoResolution", "String", ""},
    {"VideoSARDAR", "String", ""},
    {"VideoStreams", "String", ""},
    {"EncodeAudioNormalisationTreshold", "Integer", "0"},
    {"OriginalCreationDate", "String", ""},
    {"EncodeChaptersObjects", "Array", ""},
    {"ChaptersStreams", "String", ""},
    {"AudioDisplayInfo", "String", ""},
    {"VideoDisplayInfo", "String", ""},
    {"AudioChannelCount", "Integer", "0"},
    {"checkCropDetectType", "Integer", "0"},
    {"VideoCropValuesKnown", "Boolean", "false"},
    {"checkCropModulus", "Integer", "16"},
    {"checkSquareType", "Integer", "0"},
    {"checkMode", "Integer", "0"},
    {"checkCropAutoType", "Integer", "0"},
    {"VideoCropBottom", "Integer", "0"},
    {"VideoCropLeft", "Integer", "0"},
    {"VideoCropRight", "Integer", "0"},
    {"VideoCropTop", "Integer", "0"},
    {"Suffix", "String", ""},
    {"Prefix", "String", ""},
    {"checkCropReset", "Integer", "0"},
    {"checkCropThreshold", "Integer", "36"},
    {"VideoColorPrimaries", "String", ""},
    {"VideoColorRange", "String", ""},
    {"VideoMatrixCoefficients", "String", ""},
    {"VideoTransferCharacteristics", "String", ""},
    {"sliderImages", "Picture", ""},
    {"Encoding_FPS", "String", ""},
    {"DataStreams", "String", ""},
    {"VideoRotateMetadata", "String", ""},
    {"CropImage", "Picture", ""},
    {"isPreview", "Boolean", "false"},
    {"ThumbnailCreator", "Object", ""},
    {"ScanType", "String", ""},
    {"ScanType1", "String", ""},
    {"VideoQualityMetrics", "Object", ""},
    {"ITMImportFirstImageNumber", "String", ""},
    {"ITMImportLastImageNumber", "String", ""},
    {"ITMInputFileForITM", "String", ""},
    {"ITMImageSourceFrameDuration", "String", ""},
    {"ITMImageSourceTransparancy", "Boolean", "false"},
    {"ITMImageSourceStart", "String", ""},
    {"ITMImageSourceEnd", "String", ""},
    {"ITMImageSourceLoop", "Boolean", "false"},
    {"ITMImageSourceLength", "String", ""},
    {"ITM", "Boolean", "false"},
};

// The members that are not plain fields of the table (the item's console
// and quality windows, "newTerminalWindows" and "VideoQualityMetrics", are
// kept by the window registry, by the item's identity, not by the item).
const char *const kSpecialMembers[] = {
    "EncodeAdvancedObject", "EncodeAudioStreamsObjects", "EncodeFilterObjects",
    "EncodeGeneralObject", "EncodeMetadataObjects", "EncodeSubtitleObjects",
    "EncodeVideoStreamsObjects", "EncodeChaptersObjects", "EncodedFileSize",
    "EncodeTerminalOutput", "encode_FFmpegCommandLine", "encode_FFmpegCommandLinePass1",
    "encode_FFmpegCommandLinePass3", "Encoding_Progress", "Engine", "IsConverted",
    "IsConverting", "MTIEngine", "newTerminalWindows", "qValue", "screenshot", "status",
    "StatusText", "sliderImages", "Encoding_FPS", "CropImage", "isPreview", "ThumbnailCreator",
    "VideoQualityMetrics"};

// Restores the batch globals after each test.
class BatchModel : public ::testing::Test
{
protected:
    // The batch and its globals are shared by the whole process, so the reset runs before a test
    // as well as after it. A test that does not use this fixture could otherwise leave items
    // behind that change the counts here.
    void SetUp() override { ResetBatchGlobals(); }
    void TearDown() override { ResetBatchGlobals(); }
};

// A batch list that remembers what it was told through the notifier.
class RecordingNotifier
{
public:
    // The lambdas capture this, and m_receiver is the context object of each connection. When the
    // recorder is destroyed, m_receiver goes with it and Qt drops the connections, so the
    // process-wide notifier cannot call into a dead recorder.
    RecordingNotifier()
    {
        QObject::connect(&Notifier(), &BatchNotifier::BatchChanged, &m_receiver, [this](int rowCount) {
            rows = rowCount;
            ++rebuilds;
        });
        // Counted apart from rebuilds, so that a test can show that a refresh of the rows leaves
        // the settings list alone.
        QObject::connect(&Notifier(), &BatchNotifier::SettingsChanged, &m_receiver, [this] { ++settingsRebuilds; });
        QObject::connect(&Notifier(), &BatchNotifier::StatusTextChanged, &m_receiver,
                         [this](const QString &t) { text = t; });
    }
    // The rows the list shows, as if it had been rebuilt with that many.
    void SetRows(int n)
    {
        // Sets the recorded count without touching rebuilds, which is raised in the BatchChanged
        // handler.
        rows = n;
        // The status line takes its row count from the notifier, not from BatchItems, so the
        // number has to be handed back here. With 0 rows the text is "No Files" even when the
        // batch holds items.
        Notifier().SetRowCount(n);
    }

    QObject m_receiver;
    int rows = 0;
    // Number of BatchChanged signals received, so a refresh that announced itself twice would show
    // up here although rows would look right.
    int rebuilds = 0;
    int settingsRebuilds = 0;
    QString text;
};

// Appends to BatchItems without announcing anything, so the notifier's row count stays as it was
// until RefreshBatchList or SetRowCount runs. Status and the converting flag are set
// independently, which lets a test build mixed states such as CancelRequested with a controller
// still running.
std::shared_ptr<batchObject> AddItem(BatchItemStatus status = BatchItemStatus::Idle,
                                     bool converting = false)
{
    auto item = std::make_shared<batchObject>();
    item->SetStatus(status);
    item->IsConverting = converting;
    BatchItems.append(item);
    return item;
}

} // namespace

// The check runs both ways: from the table to the item's fields, to find missing or wrong ones,
// and from batchObject::Fields() back to the table, to find fields the table does not list. A new
// plain field therefore needs a row here and a higher total below.
TEST(BatchItemDefaults, PlainFieldsMatchTheDocumentedTable)
{
    const batchObject item;
    QSet<QString> special;
    for (const char *name : kSpecialMembers)
        special.insert(QString::fromLatin1(name));

    // Every documented property is a plain field with its start value or one
    // of the special members; the table holds nothing undocumented.
    QSet<QString> documented;
    int plain = 0;
    for (const ExpectedField &e : kItemFields) {
        const QString name = QString::fromLatin1(e.name);
        documented.insert(name);
        // Gives null when the name is not among the item's registered fields, which is the
        // required result for a special member and a failure for a plain one.
        const FieldInfo<batchObject> *f = FindField<batchObject>(name);
        if (special.contains(name)) {
            EXPECT_EQ(f, nullptr) << e.name;
            continue;
        }
        // ASSERT instead of EXPECT, because f is dereferenced just below and the test must stop
        // here when it is null.
        ASSERT_NE(f, nullptr) << e.name << " is missing";
        ++plain;
        const FieldText actual = DescribeField(item, *f);
        // Paths are held as text in the item, so a row typed "File", such as sourcePath, is
        // compared as "String". Other types are compared as written.
        const QString type = QLatin1String(e.type) == QLatin1String("File")
                                 ? QStringLiteral("String")
                                 : QString::fromLatin1(e.type);
        EXPECT_EQ(actual.type, type) << e.name;
        EXPECT_EQ(actual.value, QString::fromLatin1(e.value)) << e.name;
    }
    EXPECT_EQ(std::size(kItemFields), std::size_t(118));
    // 89 plain fields and 29 special members make 118. A name added to kSpecialMembers without a
    // row in the table breaks this sum, though the loop above would never notice it.
    EXPECT_EQ(plain + int(std::size(kSpecialMembers)), 118);
    for (const auto &f : batchObject::Fields())
        EXPECT_TRUE(documented.contains(QString::fromLatin1(f.name))) << f.name;
}

// These members have no entry in batchObject::Fields(), so the table loop cannot read their start
// values and they are checked by hand. A new special member needs its own line here.
TEST(BatchItemDefaults, SpecialMembersStartEmpty)
{
    const batchObject item;
    EXPECT_TRUE(item.EncodeAdvancedObject.isEmpty());
    EXPECT_TRUE(item.EncodeAudioStreamsObjects.isEmpty());
    EXPECT_TRUE(item.EncodeFilterObjects.isEmpty());
    EXPECT_TRUE(item.EncodeGeneralObject.isEmpty());
    EXPECT_TRUE(item.EncodeMetadataObjects.isEmpty());
    EXPECT_TRUE(item.EncodeSubtitleObjects.isEmpty());
    EXPECT_TRUE(item.EncodeVideoStreamsObjects.isEmpty());
    EXPECT_TRUE(item.EncodeChaptersObjects.isEmpty());
    EXPECT_EQ(item.Status(), BatchItemStatus::Idle);
    // Pins the number behind Idle to the 0 that the table gives for "status". Reordering the enum
    // would fail here.
    EXPECT_EQ(int(item.Status()), 0);
    EXPECT_FALSE(item.IsConverted);
    EXPECT_FALSE(item.IsConverting);
    EXPECT_FALSE(item.isPreview);
    EXPECT_EQ(item.Encoding_Progress, 0.0);
    EXPECT_EQ(item.qValue, 0);
    // The loop takes pointers because it must look at the item's own SharedText members rather
    // than at copies of them.
    for (const SharedText *t : {&item.EncodedFileSize, &item.Encoding_FPS, &item.StatusText,
                                &item.EncodeTerminalOutput, &item.encode_FFmpegCommandLine,
                                &item.encode_FFmpegCommandLinePass1,
                                &item.encode_FFmpegCommandLinePass3})
        EXPECT_TRUE(t->isEmpty());
    EXPECT_TRUE(item.screenshot.isNull());
    EXPECT_TRUE(item.sliderImages.isNull());
    EXPECT_TRUE(item.CropImage.isNull());
    EXPECT_FALSE(item.Engine);
    EXPECT_FALSE(item.MTIEngine);
    EXPECT_FALSE(item.ThumbnailCreator);
}

// Pins the exact set of fields marked as copied. A field that gains or loses the mark fails here
// until the list is changed on purpose, since the mark decides what CopyFields carries from one
// item to another.
TEST(BatchItemSettings, CopiedFieldsAreTheItemSettings)
{
    QStringList copied;
    for (const auto &f : batchObject::Fields())
        if (f.copied())
            copied << QString::fromLatin1(f.name);
    // Both lists are sorted before the comparison, so the order in which the fields are declared
    // does not matter.
    copied.sort();
    QStringList expected{"EncodeFileExtension", "EncodeContainer", "EncodePreset",
                         "EncodePresetName", "EncodePresetLoadMethode",
                         "EncodePresetMenuCheckedNumber", "EncodePresetSubCheckedNumber1",
                         "EncodePresetSubCheckedNumber2", "EncodePresetSubCheckedNumber3",
                         "EncodeAudioSyncType", "EncodeAudioNormalisation",
                         "EncodeAudioSplitChannels", "EncodeNeedsFONTCONFIGPATH",
                         "checkCropDetectSize", "EncodeTrimming", "EncodeTrimmingStart",
                         "EncodeTrimmingStop", "EncodeTrimmingLength", "EncodeTrimmingStartFrame",
                         "EncodeTrimmingStopFrame"};
    expected.sort();
    EXPECT_EQ(copied, expected);

    // The source description and the run state stay behind.
    batchObject from, to;
    // Gives the source values that differ from the defaults. Without this step an uncopied field
    // and a copied one would look the same in the target, and the checks below would prove
    // nothing.
    SetEveryField(from);
    CopyFields(from, to);
    EXPECT_EQ(to.EncodeContainer, from.EncodeContainer);
    EXPECT_EQ(to.EncodeTrimmingStopFrame, from.EncodeTrimmingStopFrame);
    EXPECT_TRUE(to.sourcePath.isEmpty());
    EXPECT_TRUE(to.VideoStreams.isEmpty());
    EXPECT_TRUE(to.ChaptersStreams.isEmpty());
    EXPECT_TRUE(to.EncodeElapsedTime.isEmpty());
    // A number shows that it was left behind by keeping its start value, here 16, where the texts
    // above stay empty.
    EXPECT_EQ(to.checkCropModulus, 16);
}

// A queued item has no work to wind down and goes straight back to Idle. An encoding one can only
// be asked to stop, so it moves to CancelRequested, and asking again changes nothing.
TEST(BatchItemStatusTransitions, StopDependsOnTheState)
{
    struct Case {
        BatchItemStatus before, after;
    };
    const Case cases[] = {
        {BatchItemStatus::Idle, BatchItemStatus::Idle},
        {BatchItemStatus::Queued, BatchItemStatus::Idle},
        {BatchItemStatus::Encoding, BatchItemStatus::CancelRequested},
        {BatchItemStatus::CancelRequested, BatchItemStatus::CancelRequested},
    };
    for (const Case &c : cases) {
        // A fresh item for each case, so that no state is carried over from the case before.
        batchObject item;
        item.SetStatus(c.before);
        // RequestStop returns the state it left the item in. The stored status is checked as well,
        // so that the two cannot drift apart.
        EXPECT_EQ(item.RequestStop(), c.after) << int(c.before);
        EXPECT_EQ(item.Status(), c.after) << int(c.before);
    }
}

// TrySetStatus changes the status when the current one equals its first argument, and otherwise
// returns false and leaves the item as it was.
TEST(BatchItemStatusTransitions, TrySetStatusOnlyFromTheExpectedState)
{
    batchObject item;
    EXPECT_TRUE(item.TrySetStatus(BatchItemStatus::Idle, BatchItemStatus::Queued));
    // The item is already Queued by now, so the expected Idle no longer matches and Encoding is
    // refused.
    EXPECT_FALSE(item.TrySetStatus(BatchItemStatus::Idle, BatchItemStatus::Encoding));
    EXPECT_EQ(item.Status(), BatchItemStatus::Queued);
    // A stop that came first is not overwritten by a worker that begins late.
    item.RequestStop();
    // The stop turned Queued into Idle, so a worker that still expects Queued is refused and the
    // item stays stopped.
    EXPECT_FALSE(item.TrySetStatus(BatchItemStatus::Queued, BatchItemStatus::Encoding));
    EXPECT_EQ(item.Status(), BatchItemStatus::Idle);
}

// One thread writes while the other reads the same members without a lock of its own. The test
// relies on SharedText to hand out complete values. It is most telling when run under a thread
// checker, as a lucky run can pass by timing alone.
TEST(BatchItemRunState, TextsWrittenByAnotherThreadAreReadWhole)
{
    batchObject item;
    item.encode_FFmpegCommandLine = QStringLiteral(" -i in ***LUFS*** out");
    // The worker holds the item by reference, so it has to be joined before the item goes out of
    // scope.
    std::thread worker([&] {
        for (int i = 0; i < 2000; ++i) {
            item.EncodeTerminalOutput.append(QStringLiteral("frame=%1\n").arg(i));
            item.StatusText = QStringLiteral("Pass %1").arg(i);
            item.Encoding_Progress = i / 20.0;
        }
        // The search text is in lower case while the command line holds "***LUFS***", so this also
        // shows that replaceFirst ignores case.
        item.encode_FFmpegCommandLine.replaceFirst(QStringLiteral("***lufs***"), QStringLiteral("-23"));
    });
    for (int i = 0; i < 2000; ++i) {
        // Takes one copy and tests that. Reading item.StatusText twice in the check below could
        // see two different texts.
        const QString status = item.StatusText;
        // Empty is accepted because the reader may get here before the worker has written its
        // first text.
        EXPECT_TRUE(status.isEmpty() || status.startsWith(QLatin1String("Pass "))) << status.toStdString();
        (void)item.EncodeTerminalOutput.get().size();
    }
    // The final values are settled only after the join; checking them earlier would race with the
    // worker.
    worker.join();
    // One line break per append, so 2000 of them mean that no append was lost to the reads going
    // on at the same time.
    EXPECT_EQ(item.EncodeTerminalOutput.get().count(QLatin1Char('\n')), 2000);
    EXPECT_EQ(item.StatusText.get(), "Pass 1999");
    EXPECT_EQ(item.encode_FFmpegCommandLine.get(), " -i in -23 out");
    // The placeholder was replaced above, so nothing is left to find and the call reports false.
    EXPECT_FALSE(item.encode_FFmpegCommandLine.replaceFirst("***LUFS***", "x"));
}

// The fixture has just called ResetBatchGlobals, so these are the values that a reset restores. A
// new global needs a line here and a place in the reset, or it leaks from one test into the next.
TEST_F(BatchModel, GlobalsStartWithTheirValues)
{
    EXPECT_TRUE(BatchItems.isEmpty());
    EXPECT_TRUE(FilesToImport.isEmpty());
    // -1 stands for no current item, which is why CurrentBatchItem() is empty at the end of this
    // test.
    EXPECT_EQ(CurrentBatchIndex, -1);
    EXPECT_EQ(CurrentFilterIndex, 0);
    EXPECT_EQ(CurrentAudioIndex, 0);
    EXPECT_EQ(CurrentSubtitleIndex, 0);
    EXPECT_FALSE(LoadingControls);
    EXPECT_EQ(BatchRowHeight, 180);
    EXPECT_EQ(AdvancedWindowTop, 50);
    EXPECT_EQ(AdvancedWindowLeft, 0);
    EXPECT_EQ(FiltersWindowTop, 50);
    EXPECT_EQ(FiltersWindowLeft, 0);
    EXPECT_EQ(PassThruCheckOverride, 0);
    EXPECT_EQ(RunningJobCount, 0);
    EXPECT_FALSE(FFmpegHasVidStab);
    EXPECT_FALSE(FFmpegHasXvid);
    EXPECT_FALSE(FFmpegHasVorbis);
    EXPECT_FALSE(FFmpegHasDrawText);
    EXPECT_FALSE(FFmpegSupportsMapChannel);
    EXPECT_FALSE(CurrentBatchItem());
}

TEST_F(BatchModel, ItemLookUpChecksTheIndex)
{
    auto a = AddItem();
    auto b = AddItem();
    EXPECT_EQ(BatchItemAt(0), a);
    EXPECT_EQ(BatchItemAt(1), b);
    // With two items, index 2 is one past the end. It gives an empty pointer, as -1 does, so
    // callers can pass an unchecked index and test the result.
    EXPECT_FALSE(BatchItemAt(2));
    EXPECT_FALSE(BatchItemAt(-1));
    CurrentBatchIndex = 1;
    EXPECT_EQ(CurrentBatchItem(), b);
}

// The index found by identity follows every kind of change of the batch.
TEST_F(BatchModel, IndexOfAnItemFollowsTheBatch)
{
    auto a = AddItem();
    auto b = AddItem();
    auto c = AddItem();
    // Never added to the batch, so its index has to be -1 after each step.
    const auto outside = std::make_shared<batchObject>();
    // The steps run in order on the same batch. With x and y as the new items it goes from a b c
    // to x a b c, x a c, x y c, c y x, c y x b and then empty. The in-place replacement and the
    // reversal keep the size the same, so an index remembered by size alone would be wrong there.
    const struct Step {
        const char *what;
        std::function<void()> change;
    } steps[] = {
        {"as added", [] {}},
        {"one put before the others", [&] { BatchItems.prepend(std::make_shared<batchObject>()); }},
        {"one removed", [&] { BatchItems.removeOne(b); }},
        {"one replaced in place", [&] { BatchItems[1] = std::make_shared<batchObject>(); }},
        {"the order reversed", [&] { std::reverse(BatchItems.begin(), BatchItems.end()); }},
        {"one added again", [&] { BatchItems.append(b); }},
        {"emptied", [&] { BatchItems.clear(); }},
    };
    for (const Step &step : steps) {
        step.change();
        // The plain search through the list serves as the reference. It gives -1 for an item that
        // is not in the batch, and BatchIndexOf must agree.
        for (const auto &item : {a, b, c, outside})
            EXPECT_EQ(BatchIndexOf(item.get()), int(BatchItems.indexOf(item))) << step.what;
        EXPECT_EQ(InBatch(a), BatchItems.contains(a)) << step.what;
    }
    // Null is a valid question with the answer "not found", also for InBatch below.
    EXPECT_EQ(BatchIndexOf(nullptr), -1);
    EXPECT_FALSE(InBatch(nullptr));
}

// An item is busy when it is queued by its status or converting by its flag. The cases set one of
// the two at a time, to show that either is enough and that Encoding or CancelRequested as a
// status is not.
TEST_F(BatchModel, QueriesOverTheBatch)
{
    EXPECT_FALSE(AnyItemQueued());
    EXPECT_FALSE(AnyItemConverting());
    EXPECT_FALSE(AnyItemBusy());

    // Asked to cancel while its controller still runs.
    AddItem(BatchItemStatus::CancelRequested, true);
    EXPECT_FALSE(AnyItemQueued());
    EXPECT_TRUE(AnyItemConverting());
    EXPECT_TRUE(AnyItemBusy());

    // Drops the converting item, which would otherwise keep AnyItemBusy true for the rest of the
    // test.
    ResetBatchGlobals();
    AddItem(BatchItemStatus::Encoding);
    EXPECT_FALSE(AnyItemQueued());
    EXPECT_FALSE(AnyItemBusy()); // status alone is not converting
    AddItem(BatchItemStatus::Queued);
    EXPECT_TRUE(AnyItemQueued());
    // Busy through the queued item alone, as no item has its converting flag set.
    EXPECT_TRUE(AnyItemBusy());
    EXPECT_FALSE(AnyItemConverting());
}

TEST_F(BatchModel, RefreshRebuildsRowsAndStatusLine)
{
    // Has to exist before the first refresh, since signals sent earlier are not repeated for a
    // late listener.
    RecordingNotifier view;

    RefreshBatchList();
    EXPECT_EQ(view.rows, 0);
    EXPECT_EQ(view.text, "No Files");

    AddItem();
    RefreshBatchList();
    // The wording does not change with the number, so one item still reads "1 Files".
    EXPECT_EQ(view.text, "1 Files 0 Queues");

    AddItem(BatchItemStatus::Queued);
    AddItem();
    RefreshBatchList();
    EXPECT_EQ(view.rows, 3);
    EXPECT_EQ(view.text, "3 Files 1 Queues");
    // One rebuild for each of the three refreshes, including the one on the empty batch.
    EXPECT_EQ(view.rebuilds, 3);
    // The status line does not rebuild the settings list (a rebuild drops
    // the row selected there).
    EXPECT_EQ(view.settingsRebuilds, 0);

    // Sets the flag and leaves the status Idle, so the "1 Encoding" below comes from IsConverting.
    // Once an item converts, the line shows queued and converting counts instead of the number of
    // files.
    BatchItems[2]->IsConverting = true;
    UpdateBatchStatusLabel();
    EXPECT_EQ(view.text, "1 Queues 1 Encoding");

    // Items present but the list not yet refreshed.
    view.SetRows(0);
    UpdateBatchStatusLabel();
    EXPECT_EQ(view.text, "No Files");

    // An item queued and converting counts in both.
    BatchItems[1]->IsConverting = true;
    // Puts the row count back to the three items in the batch, because with 0 rows the text would
    // stay "No Files".
    view.SetRows(3);
    UpdateBatchStatusLabel();
    // Item 1 is queued and converting, item 2 is converting: 1 queued, 2 encoding.
    EXPECT_EQ(view.text, "1 Queues 2 Encoding");

}

// A step over many rows sets the status line once, at its end, from the
// batch as it then stands.
TEST_F(BatchModel, StatusLineInAGroupIsSetOnceAtItsEnd)
{
    AddItem();
    AddItem();
    // No refresh runs in this test, so the row count is given by hand. At 0 the text would be "No
    // Files".
    Notifier().SetRowCount(2);
    QStringList texts;
    // Declared after texts and so destroyed before it, which cuts the connection while the list
    // captured by the lambda still exists.
    QObject receiver;
    QObject::connect(&Notifier(), &BatchNotifier::StatusTextChanged, &receiver,
                     [&](const QString &text) { texts << text; });
    {
        const StatusLineGroup outer;
        for (int i = 0; i < 2; ++i) {
            // Ends with each pass of the loop. As the outer group is still open, its end must send
            // nothing.
            const StatusLineGroup inner;
            BatchItems[i]->SetStatus(BatchItemStatus::Queued);
            UpdateBatchStatusLabel();
        }
        EXPECT_TRUE(texts.isEmpty());
    }
    // The text is worked out when the outer group closes, with both items queued. A text kept from
    // the first request would have said 1 Queues.
    EXPECT_EQ(texts, QStringList({"2 Files 2 Queues"}));
    {
        // A group in which no update was asked for must end silently, so the count below stays at
        // 1.
        const StatusLineGroup nothingAsked;
    }
    EXPECT_EQ(texts.size(), 1);
    // Outside a group the signal is sent at once, even though the text is the same as before.
    UpdateBatchStatusLabel();
    EXPECT_EQ(texts.size(), 2);
}

// No list is connected here. RefreshBatchList must still store the count in the notifier, since
// the status line depends on it.
TEST_F(BatchModel, BuiltInNotifierKeepsTheRowCount)
{
    AddItem();
    AddItem();
    RefreshBatchList();
    EXPECT_EQ(Notifier().RowCount(), 2);
}

// Records changed for many items inside a group: each item's windows are
// told at once, the rows are redrawn once at the group's end.
TEST_F(BatchModel, RecordsChangedInAGroupRedrawTheRowsOnce)
{
    for (int i = 0; i < 4; ++i)
        AddItem();
    QStringList announced;
    QObject receiver;
    QObject::connect(&Notifier(), &BatchNotifier::RecordsChanged, &receiver,
                     [&](int row) { announced << QStringLiteral("records %1").arg(row); });
    QObject::connect(&Notifier(), &BatchNotifier::RowChanged, &receiver,
                     [&](int row) { announced << QStringLiteral("row %1").arg(row); });
    QObject::connect(&Notifier(), &BatchNotifier::RowsChanged, &receiver,
                     [&](int first, int last) { announced << QStringLiteral("rows %1-%2").arg(first).arg(last); });
    {
        const RowChangeGroup group;
        // The rows are out of order on purpose: the record signals keep the order of the calls,
        // while the row span is sorted to 1-3.
        for (int row : {1, 3, 2})
            Notifier().NotifyRecordsChanged(BatchItems.at(row).get());
    }
    EXPECT_EQ(announced, QStringList({"records 1", "records 3", "records 2", "rows 1-3"}));
    announced.clear();
    // Without a group the row signal follows its record signal directly, and as RowChanged rather
    // than as a span.
    Notifier().NotifyRecordsChanged(BatchItems.at(0).get());
    // This item is not in the batch and has no row, so neither signal is sent. The temporary lives
    // until the end of the statement, which keeps the pointer valid during the call.
    Notifier().NotifyRecordsChanged(std::make_shared<batchObject>().get());
    EXPECT_EQ(announced, QStringList({"records 0", "row 0"}));
}

// Row changes announced inside a group reach the list once, as the span of
// the rows when there are several; outside a group each is announced alone.
TEST(BatchNotifierRows, ChangesInsideAGroupAreAnnouncedOnceAtItsEnd)
{
    // Row 4 reported twice gives a single RowChanged. Rows 5, 2, 9 and 3 give the span 2-9, which
    // also takes in rows that were not reported, such as 4, so a listener may redraw more than has
    // changed. The numbers need no items in the batch, as NotifyRowChanged takes a plain row.
    const struct Case {
        const char *what;
        bool grouped;
        QList<int> rows;
        QStringList announced;
    } cases[] = {
        {"no group", false, {3, 1}, {"row 3", "row 1"}},
        {"one row", true, {4, 4}, {"row 4"}},
        {"several rows", true, {5, 2, 9, 3}, {"rows 2-9"}},
        {"nothing changed", true, {}, {}},
    };
    for (const Case &c : cases) {
        QStringList announced;
        // Made anew for each case, so the connections of the case before are gone and a signal is
        // not recorded twice.
        QObject receiver;
        QObject::connect(&Notifier(), &BatchNotifier::RowChanged, &receiver,
                         [&](int row) { announced << QStringLiteral("row %1").arg(row); });
        QObject::connect(&Notifier(), &BatchNotifier::RowsChanged, &receiver,
                         [&](int first, int last) { announced << QStringLiteral("rows %1-%2").arg(first).arg(last); });
        if (c.grouped) {
            const RowChangeGroup group;
            {
                // A group inside announces nothing of its own.
                const RowChangeGroup inner;
                for (int row : c.rows)
                    Notifier().NotifyRowChanged(row);
            }
            // The inner group has closed by now, but the outer one still holds the changes back.
            EXPECT_TRUE(announced.isEmpty()) << c.what;
        } else {
            for (int row : c.rows)
                Notifier().NotifyRowChanged(row);
        }
        // Compared after the outer group has closed, as the grouped announcement is sent by its
        // end.
        EXPECT_EQ(announced, c.announced) << c.what;
    }
}
