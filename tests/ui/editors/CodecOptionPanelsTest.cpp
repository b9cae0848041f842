// The x264 and AV1 option panels: every control a user edits lands in its
// field of the loaded item's advanced record (marked as chosen), comes back
// when the panel is loaded again, and reaches the command line, which the
// real ffmpeg encodes; loading, wheel turns and edits without a current
// item write nothing; the x264 profile keeps the pixel format one it
// carries; both panels filled from an imported file, under Xvfb.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "import/ImportFiles.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/FFmpegEncoderList.h"
#include "platform/CommandLine.h"
#include "settings_files/Preferences.h"
#include "support/MediaFixtures.h"
#include "support/RecordDifferences.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "support/state/ProcessState.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"
#include "ui/editors/panels/ContainerAV1.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/editors/panels/Containerx264.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace {

using A = AdvancedObject;

// A user's edit of one control: a popup's row, a box's tick (1) or a slider's value.
void UserEdit(QWidget *control, int value)
{
    // The number means something different for each kind of control: 4 is a popup's fifth row, 1
    // is a ticked box, 150 is a slider's own value. Qt's popups and boxes emit no change signal
    // when set to what they already show, so a value equal to the loaded one would be no edit at
    // all.
    if (auto *popup = qobject_cast<QComboBox *>(control))
        popup->setCurrentIndex(value);
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(value != 0);
    else if (auto *slider = qobject_cast<SliderHUDBase *>(control))
        slider->setValue(value);
    else
        ADD_FAILURE() << "no editable control: " << control->objectName().toStdString();
}

// Reads a control back in the same unit that UserEdit writes, so the result can be compared
// directly with EditCase::value.
int Shown(const QWidget *control)
{
    if (auto *popup = qobject_cast<const QComboBox *>(control))
        return popup->currentIndex();
    if (auto *box = qobject_cast<const QCheckBox *>(control))
        return box->isChecked() ? 1 : 0;
    if (auto *slider = qobject_cast<const SliderHUDBase *>(control))
        return int(slider->value());
    // No case uses -1000, so a control of any other kind, or a null pointer, fails the comparison
    // instead of matching by chance.
    return -1000;
}

// The -1 stays for a run that did not start, ran out of time or crashed, so an exit code of 0
// means that ffmpeg ended normally.
struct EncodeRun {
    int exitCode = -1;
    QString output;
};

// CheckEveryControl calls this from worker threads. It therefore works from its arguments and a
// QProcess of its own, which it creates and waits for in the same thread, and it asserts nothing:
// the caller judges the returned run in the test's thread.
EncodeRun Encode(const QString &line, const QStringList &extra)
{
    QProcess p;
    // ffmpeg logs to its error channel; merging the channels puts those messages into the output
    // that the caller searches for option errors.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The options after the line belong to the output: -t stops it after 0.2 seconds, and extra
    // comes later than the line's own options, so it wins where both name the same one. The null
    // muxer discards the result, yet the encoder is still opened and fed with frames.
    p.start(MediaFixtures::ffmpeg(), QStringList{"-hide_banner", "-nostdin", "-y"} + SplitCommandLine(line)
                                         + QStringList{"-t", "0.2"} + extra + QStringList{"-f", "null", "-"});
    EncodeRun run;
    // Allows 10 seconds to start and 120 to finish. A process that overruns is killed and then
    // waited for, so that the QProcess is not destroyed while its process still runs; exitCode
    // keeps its -1.
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        run.output = QStringLiteral("ffmpeg did not run");
        return run;
    }
    run.output = QString::fromUtf8(p.readAll());
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is mapped to -1.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

// The video and advanced arguments of the current item, after its input.
QString CurrentLine()
{
    // Both builders work on the one context, video codec first, and InputOptionsString is read
    // only after both have run. CurrentBatchIndex must point at an item in BatchItems, since it is
    // used as an index here without a check.
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(CurrentBatchIndex, AssemblyRequest());
    const QString video = BuildVideoCodecArguments(ctx);
    const QString advanced = BuildAdvancedArguments(ctx);
    // gtest evaluates the streamed message only when the expectation fails, that is when Refused
    // holds a value, so the empty optional is not dereferenced.
    EXPECT_FALSE(ctx.Refused.has_value()) << ctx.Refused->text.toStdString();
    // The two argument strings are appended without a separator, so each has to bring its own
    // leading space, as the fragments in the case tables do. -an drops the audio, which these
    // tests do not look at.
    return ctx.InputOptionsString + QStringLiteral(" -i ") + QuotePath(BatchItems[CurrentBatchIndex]->sourcePath)
           + QStringLiteral(" -an") + video + advanced;
}

// The batch list, the current index and the preferences are globals that outlive a test, so each
// test is reset on both sides: it neither inherits items from an earlier test nor leaves its own
// behind.
class CodecOptionPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        // Set after the reset, so that every line in these tests is built under the same value of
        // this preference.
        Prefs().PrefCoreSelecting = 0;
    }
    void TearDown() override { ResetProcessState(); }

    // A current item with one video stream of the codec, made from the test clip.
    std::shared_ptr<batchObject> NewItem(const char *codec)
    {
        // Builds the records by hand instead of importing the clip. The item is appended to the
        // batch and made current, which CurrentLine relies on; earlier items stay in the list, and
        // the returned pointer shares ownership with it.
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        auto video = std::make_shared<VideoObject>();
        video->codec = QString::fromLatin1(codec);
        item->EncodeVideoStreamsObjects << video;
        item->EncodeContainer = QStringLiteral("MKV");
        item->VideoFPS = QStringLiteral("25");
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264");
        item->sourcePath = MediaFixtures::instance().mp4();
        BatchItems << item;
        // The newest item becomes the current one: the first call after a reset gives index 0, the
        // second gives 1.
        CurrentBatchIndex = int(BatchItems.size()) - 1;
        return item;
    }
    // Returns a reference into the item's own record, not a copy, so a test sees later edits
    // through it and its writes are what the next Load reads.
    static AdvancedObject &Adv(const std::shared_ptr<batchObject> &item) { return *item->EncodeAdvancedObject[0]; }
};

// One edit of the table over every control of a panel.
struct EditCase {
    // The name that the panel's Control() looks up. It must be spelled as ControlIdName spells it,
    // because the coverage loops compare the two.
    QString control;
    // In UserEdit's unit, and different from what the panel shows after loading the case's item;
    // otherwise nothing is edited and no field gets marked.
    int value;
    const char *field;    // the field the edit stores (and marks as chosen)
    const char *fragment; // what the line then holds; nullptr: nothing new
    // Passed to ffmpeg only and never searched for in the line. High10, for example, needs 10-bit
    // input, so its case adds -pix_fmt yuv420p10le.
    QStringList extra = {}; // output options the encoder needs for it
};

// What a worker thread needs for one encode, copied as plain strings so that it reads neither the
// panel nor the batch globals. The name serves the failure message.
struct Outcome {
    QString name;
    QString line;
    QStringList extra;
};

// Edits each control of a new panel on a fresh item, checks the record and
// the line, loads the panel again and checks the control; then runs every
// line through the real ffmpeg at once.
template <class Panel>
void CheckEveryControl(const std::vector<EditCase> &cases, const std::function<std::shared_ptr<batchObject>()> &make,
                       const QString &baseLine)
{
    // One panel serves all cases, so each Load also has to replace whatever the previous case left
    // in the controls.
    Panel panel;
    std::vector<Outcome> runs;
    for (const EditCase &c : cases) {
        // A new item for each case keeps edits from adding up: the line built below differs from
        // the base by this one edit. It also becomes the current item, without which the panel
        // would drop the edit.
        const std::shared_ptr<batchObject> item = make();
        // A copy by value, because the edit changes the live record that it is compared with.
        const AdvancedObject before = *item->EncodeAdvancedObject[0];
        panel.Load(item);
        EXPECT_EQ(item->EncodeAdvancedObject[0]->chosenFields, before.chosenFields) << "loading marked a field";
        QWidget *control = panel.Control(c.control);
        // A fatal assertion leaves this function at once, so a control that cannot be found also
        // skips the remaining cases and all the encodes.
        ASSERT_NE(control, nullptr) << c.control.toStdString();
        UserEdit(control, c.value);
        const AdvancedObject &after = *item->EncodeAdvancedObject[0];
        QSet<QString> marked = after.chosenFields;
        // Only marks added by the edit are left, and they must be exactly one field. Editing the
        // inter deadzone, for instance, puts both deadzones into the line but may mark only
        // EncodeOption_264DeadzoneInter.
        marked.subtract(before.chosenFields);
        EXPECT_EQ(marked, QSet<QString>{QString::fromLatin1(c.field)}) << c.control.toStdString();
        const QString line = CurrentLine();
        // A null fragment is the stricter check: the whole line has to equal that of the unedited
        // item, although the field was stored and marked.
        if (c.fragment)
            EXPECT_TRUE(line.contains(QString::fromUtf8(c.fragment)))
                << c.control.toStdString() << " " << c.fragment << " not in " << line.toStdString();
        else
            EXPECT_EQ(line, baseLine) << c.control.toStdString();
        // The stored value comes back.
        const int shown = Shown(control);
        // The second load sets the control from the record alone, so a value that was shown but
        // not stored, or stored in another form than Load expects, changes here.
        panel.Load(item);
        EXPECT_EQ(Shown(control), shown) << c.control.toStdString();
        // Compares what stood in the control before the reload, which catches a value that the
        // control clipped or refused at the edit itself.
        EXPECT_EQ(shown, c.value) << c.control.toStdString();
        runs.push_back({c.control, line, c.extra});
    }
    // The encodes are the slow part, so they are collected and run side by side on Qt's thread
    // pool. blockingMapped returns the results in the order of its input, which lets the loop
    // below pair results[i] with runs[i].
    const QList<EncodeRun> results = QtConcurrent::blockingMapped(
        QList<Outcome>(runs.begin(), runs.end()), [](const Outcome &o) { return Encode(o.line, o.extra); });
    for (qsizetype i = 0; i < results.size(); ++i) {
        const EncodeRun &r = results[i];
        // The exit code alone is not enough: for a bad key inside -x264-params ffmpeg logs an
        // error text but may go on and exit with 0, so the output is searched as well.
        EXPECT_TRUE(r.exitCode == 0 && !r.output.contains(QStringLiteral("Error setting option"))
                    && !r.output.contains(QStringLiteral("Error parsing option"))
                    && !r.output.contains(QStringLiteral("Unrecognized option")))
            << runs[size_t(i)].name.toStdString() << ": " << runs[size_t(i)].line.toStdString() << "\n"
            << r.output.right(800).toStdString();
    }
}

TEST_F(CodecOptionPanels, EveryX264ControlReachesTheEncoder)
{
    QV_REQUIRE_FFMPEG();
    // The line of an unedited item, for the case whose edit must change nothing. It is built
    // first, because every later NewItem moves the current index on.
    const QString base = [this] {
        NewItem("H264");
        return CurrentLine();
    }();
    // Many controls hold a position and not the number that reaches the line. The strength slider
    // counts in hundredths (150 gives 1.5), the chroma slider is shifted by 12 (0 gives -12), and
    // the deblock popups are shifted by 6 rows (row 4 gives -2, row 9 gives 3). Where one argument
    // joins two fields, the unedited half appears with its usual value, as in
    // deadzone-inter=5:deadzone-intra=11.
    const std::vector<EditCase> cases = {
        {"Videox264Profile", 6, "EncodeOption_264Profile", " -profile:v high444"},
        {"Videox264Profile", 4, "EncodeOption_264Profile", " -profile:v high10", {"-pix_fmt", "yuv420p10le"}},
        {"Videox264Preset", 2, "EncodeOption_264Preset", " -preset superfast"},
        {"Videox264Tune", 6, "EncodeOption_264Tune", " -tune fastdecode"},
        {"Videox264Level", 12, "EncodeOption_264Level", " -level 41"},
        {"Videox264WeightedP", 3, "EncodeOption_264WeightedP", " -weightp 2"},
        {"Videox264Partitions", 9, "EncodeOption_264Partitions", " -partitions all"},
        {"Videox264AQMode", 2, "EncodeOption_264AQMode", " -aq-mode 2"},
        {"Videox264AQStrengthSlider", 150, "EncodeOption_264AQStrength", " -aq-strength 1.5"},
        {"Videox264DeadzoneInter", 5, "EncodeOption_264DeadzoneInter", "deadzone-inter=5:deadzone-intra=11"},
        {"Videox264DeadzoneIntra", 7, "EncodeOption_264DeadzoneIntra", "deadzone-inter=21:deadzone-intra=7"},
        {"Convert_Advancedchromaoffset", 0, "EncodeOption_Chromaoffset", "chroma_qp_offset=-12"},
        {"Videox264DeblockAlpha", 4, "EncodeOption_264DeblockAlpha", " -deblock -2:0"},
        {"Videox264DeblockBeta", 9, "EncodeOption_264DeblockBeta", " -deblock 0:3"},
        {"Videox264Nalhrd", 1, "EncodeOption_264Nalhrd", " -nal-hrd vbr"},
        {"VideoDirectPrediction", 3, "EncodeOption_DirectPrediction", " -direct-pred 3"},
        {"Videox264PyramidBframes", 1, "EncodeOption_264PyramidBframes", " -b-pyramid 1"},
        {"Videox264avcintra", 2, "EncodeOption_264EncodeOption_avcintraclass", " -avcintra-class 100",
         {"-s", "1920x1080", "-pix_fmt", "yuv422p10le"}},
        {"Videox264framepacking", 4, "EncodeOption_264EncodeOption_framepacking", "frame-packing=3"},
        {"Convert_AdvancedMacroblockTree", 1, "EncodeOption_MacroblockTree", " -mbtree 0"},
        {"Videox264ForceBluray", 1, "EncodeOption_264ForceBluray", " -bluray-compat 1"},
        {"Videox264ForceInterlaced", 1, "EncodeOption_264ForceInterlaced", "-x264-params interlaced=1"},
        {"Videox264ForceNoInterlaced", 1, "EncodeOption_264ForceNoInterlaced", "no-interlaced=1"},
        {"Videox264ForceConstantFPS", 1, "EncodeOption_264ForceConstantFPS", "force-cfr=1"},
        {"Videox264FakeInterlaced", 1, "EncodeOption_264FakeInterlaced", "fake-interlaced=1"},
        // Shown ticked (x264 runs a fast first pass): clearing it is the edit.
        {"Videox264FastFirstPass", 0, "EncodeOption_264FastFirstPass", nullptr},
        {"Videox264PsyVisOptimazation", 1, "EncodeOption_264PsyVisOptimazation", " -psy 1"},
        {"Videox264IntraRefresh", 1, "EncodeOption_264IntraRefresh", " -intra-refresh 1"},
        {"Videox264SSim", 1, "EncodeOption_264SSim", " -ssim 1"},
        {"Videox264WeightedBframes", 1, "EncodeOption_264WeightedBframes", " -weightb 1"},
        {"Videox264HighTransform", 1, "EncodeOption_264HighTransform", " -8x8dct 1"},
        {"Videox264MixedRefs", 1, "EncodeOption_264MixedRefs", " -mixed-refs 1"},
        {"Videox264FastPskip", 1, "EncodeOption_264FastPskip", " -fast-pskip 1"},
        {"Videox264AcessUnitDelimiters", 1, "EncodeOption_264AcessUnitDelimiters", " -aud 1"},
        {"Videox264nodctdecimate", 1, "EncodeOption_264nodctdecimate", "no-dct-decimate=1"},
        {"Videox264A53CC", 1, "EncodeOption_264a53cc", " -a53cc 1"},
    };
    // Every editable control of the panel has a case.
    QSet<QString> covered;
    // A set, because a control may have several cases, as the profile has two.
    for (const EditCase &c : cases)
        covered.insert(c.control);
    // Walks the enum up to Count, so a control added to the panel fails here until it gets a case
    // above.
    for (int i = 0; i < int(X264Control::Count); ++i)
        EXPECT_TRUE(covered.contains(ControlIdName(X264Control(i)))) << ControlIdName(X264Control(i)).toStdString();
    CheckEveryControl<Containerx264>(cases, [this] { return NewItem("H264"); }, base);
}

TEST_F(CodecOptionPanels, EveryAV1ControlReachesTheEncoder)
{
    QV_REQUIRE_FFMPEG();
    // The AOM-AV1 controls are edited for an item that uses AOM-AV1 (at its
    // fastest, for the test's sake), the SVT-AV1 ones for one that uses SVT-AV1.
    const auto aom = [this] {
        // The fields are written directly and not marked as chosen, so the marks compared later
        // come from the edit alone. The speed of 8 also has to differ from the 6 that the cpuused
        // case sets.
        auto item = NewItem("AV1");
        Adv(item).EncodeOption_AV1Encoder = 0;
        Adv(item).EncodeOptionAV1cpuused = 8;
        return item;
    };
    // The encoder field is left alone here because a new record already stands for SVT-AV1. The
    // preset of 12 differs from the 11 that its case chooses, so that case is a real edit.
    const auto svt = [this] {
        auto item = NewItem("AV1");
        Adv(item).EncodeOptionAV1Preset = 12;
        return item;
    };
    // Making the item also makes it current, so each base line has to be read before the next item
    // is made.
    const QString aomBase = [&] { aom(); return CurrentLine(); }();
    const QString svtBase = [&] { svt(); return CurrentLine(); }();
    // The sense of a switch varies: the value 1 gives -enable-cdef 0 but -enable-palette 1, so a
    // new row needs its fragment checked for its own field. Popup rows are positions too: row 2 of
    // the tune gives 1 and row 3 of the denoise block size gives 8. Two controls lead to -usage 1,
    // and the marked field tells them apart.
    const std::vector<EditCase> aomCases = {
        {"Convert_AV1Encoder", 1, "EncodeOption_AV1Encoder", "libsvtav1"},
        {"Convert_AV1_RowBasedMultiThreading", 1, "EncodeOptionAV1RowBasedMultiThreading", " -row-mt 1"},
        {"Convert_AV1_CDEF", 1, "EncodeOptionAV1CDEF", " -enable-cdef 0"},
        {"Convert_AV1_Intrabc", 1, "EncodeOptionAV1Intrabc", " -enable-intrabc 0"},
        {"Convert_AV1_globalmotion", 1, "EncodeOptionAV1Globalmotion", " -enable-global-motion 0"},
        {"Convert_AV1_frameparallel", 1, "EncodeOptionAV1FrameParallel", " -frame-parallel 0"},
        {"Convert_AV1Usage", 1, "EncodeOption_AV1Usage", " -usage 1"},
        {"Convert_AV1Tune", 2, "EncodeOptionAV1Tune", " -tune 1"},
        {"Convert_AV1DenoiseBlockSize", 3, "EncodeOptionAV1DenoiseBlockSize", " -denoise-block-size 8"},
        {"Convert_AV1_Rectpartitions", 1, "EncodeOptionAV1Rectpartitions", " -enable-rect-partitions 1"},
        {"Convert_AV1_1441partitions", 1, "EncodeOptionAV11441partitions", " -enable-1to4-partitions 1"},
        {"Convert_AV1_ABshapepartitions", 1, "EncodeOptionAV1ABshapepartitions", " -enable-ab-partitions 1"},
        {"Convert_AV1_Angledelta", 1, "EncodeOptionAV1Angledelta", " -enable-angle-delta 1"},
        {"Convert_AV1_Chromapredicted", 1, "EncodeOptionAV1Chromapredicted", " -enable-cfl-intra 1"},
        {"Convert_AV1_Filterpredictor", 1, "EncodeOptionAV1_Filterpredictor", " -enable-filter-intra 1"},
        {"Convert_AV1_Edgefilter", 1, "EncodeOptionAV1Edgefilter", " -enable-intra-edge-filter 1"},
        {"Convert_AV1_Smoothprediction", 1, "EncodeOptionAV1Smoothprediction", " -enable-smooth-intra 1"},
        {"Convert_AV1_Paethpredictor", 1, "EncodeOptionAV1Paethpredictor", " -enable-paeth-intra 1"},
        {"Convert_AV1_Paletteprediction", 1, "EncodeOptionAV1Paletteprediction", " -enable-palette 1"},
        {"Convert_AV1_64pttransform", 1, "EncodeOptionAV164pttransform", " -enable-tx64 1"},
        {"Convert_AV1_denoiselevel", 37, "EncodeOptionAV1DenoiseLevel", " -denoise-noise-level 37"},
        {"Convert_AV1_Datarateundershoot", 10, "EncodeOptionAV1Datarateundershoot", " -undershoot-pct 10"},
        {"Convert_AV1_Datarateovershoot", 20, "EncodeOptionAV1Datarateovershoot", " -overshoot-pct 20"},
        {"Convert_AV1_minsection", 5, "EncodeOptionAV1minsection", " -minsection-pct 5"},
        {"Convert_AV1_maxsection", 2000, "EncodeOptionAV1maxsection", " -maxsection-pct 2000"},
        {"Convert_AV1_CPUUsed", 6, "EncodeOptionAV1cpuused", " -cpu-used 6"},
        {"Convert_AV1_Staticthres", 100, "EncodeOptionAV1Statithresh", " -static-thresh 100"},
        {"Convert_AV1_Dropthreshold", 50, "EncodeOptionAV1Dropthreshold", " -drop-threshold 50"},
        {"Convert_AV1_realtimemode", 1, "EncodeOptionAV1Realtime", " -usage 1"},
    };
    // Switching to AOM-AV1 starts from an item without the fast speed that the other list sets, so
    // the speed comes in as an extra option. The dynamic GOP box is disabled in the panel, but
    // setChecked still works on a disabled box: the field is stored and the line stays as it was.
    const std::vector<EditCase> svtCases = {
        {"Convert_AV1Encoder", 0, "EncodeOption_AV1Encoder", "libaom-av1", {"-cpu-used", "8"}},
        {"Convert_AVHieLevel", 0, "EncodeOptionAV1HieLevel", "hierarchical-levels=3"},
        {"Convert_AV1Preset", 11, "EncodeOptionAV1Preset", "preset=11"},
        {"Convert_AV1Tier", 1, "EncodeOptionAV1Tier", "tier=1"},
        {"Convert_AV1Tilecolumns", 2, "EncodeOptionAV1TileColumns", "tile-columns=2"},
        {"Convert_AV1TileRows", 3, "EncodeOptionAV1TileRows", "tile-rows=3"},
        {"Convert_AV1SC_Detection", 1, "EncodeOptionAV1SCDetection", "scd=1"},
        {"Convert_AV1_LA_Depth", 30, "EncodeOptionAV1LADepth", "lookahead=30"},
        {"Convert_AV1SC_DynamicGOP", 1, "EncodeOptionAV1SCDynamicGOP", nullptr},
        {"Convert_AV1SC_EnablewriteHDR", 1, "EncodeOptionAV1writeHDR", "enable-hdr=1"},
    };
    // The panel holds the controls of both encoders, so only the two lists together can cover the
    // enum; the encoder popup is in both.
    QSet<QString> covered;
    for (const auto *list : {&aomCases, &svtCases})
        for (const EditCase &c : *list)
            covered.insert(c.control);
    for (int i = 0; i < int(AV1Control::Count); ++i)
        EXPECT_TRUE(covered.contains(ControlIdName(AV1Control(i)))) << ControlIdName(AV1Control(i)).toStdString();
    // Each list runs with the item it was written for, since an option shows in the line only
    // while its own encoder is selected.
    CheckEveryControl<ContainerAV1>(aomCases, aom, aomBase);
    CheckEveryControl<ContainerAV1>(svtCases, svt, svtBase);
}

TEST_F(CodecOptionPanels, LoadingAndWheelTurnsWriteNothing)
{
    auto item = NewItem("H264");
    // A reference to the live record, set up before the copy below is taken, so that any write by
    // a panel shows up as a difference between the two.
    AdvancedObject &a = Adv(item);
    a.EncodeOption_264Level = QStringLiteral("4.1");
    a.EncodeOption_Chromaoffset = -3;
    a.EncodeOption_264DeblockBeta = 8;
    // Marked as an edit would mark it, so the 8 counts as a choice. The alpha field next to it
    // stays unmarked, which gives the checks below one touched and one untouched deblock value.
    MarkChosen(a, &A::EncodeOption_264DeblockBeta);
    a.EncodeOption_264Profile = 6; // loading a High444 item changes no pixel format
    const AdvancedObject before = a;
    Containerx264 x264;
    ContainerAV1 av1;
    EXPECT_EQ(DifferentFields(before, a), QStringList()) << "creating the panels wrote";
    // Before a load a panel shows a new record and takes no edit.
    EXPECT_FALSE(x264.isEnabled());
    EXPECT_EQ(x264.Get<QComboBox>(X264Control::Videox264DeblockAlpha)->currentText(), "0");
    EXPECT_EQ(av1.Get<QComboBox>(AV1Control::Convert_AV1DenoiseBlockSize)->currentText(), "32");
    x264.Load(item);
    av1.Load(item);
    EXPECT_TRUE(DifferentFields(before, a).isEmpty());
    EXPECT_EQ(a.chosenFields, before.chosenFields);
    // A user who picks this profile gets YUV444p written into the video record; loading the same
    // profile must leave the format empty.
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->PixelFormat, QString());
    // What the x264 panel shows: the stored values, and x264's own values
    // for untouched fields whose stored zero the line leaves to x264.
    EXPECT_EQ(x264.Get<QComboBox>(X264Control::Videox264Level)->currentText(), "4.1");
    // The slider runs from 0 for an offset of -12, so the stored -3 stands at -3 + 12 = 9.
    EXPECT_EQ(x264.Get<SliderHUDCenter>(X264Control::Convert_Advancedchromaoffset)->value(), 9);
    // Row 6 is the zero of this popup, so the stored row 8 reads 8 - 6 = 2.
    EXPECT_EQ(x264.Get<QComboBox>(X264Control::Videox264DeblockBeta)->currentText(), "2");
    EXPECT_EQ(x264.Get<QComboBox>(X264Control::Videox264DeblockAlpha)->currentText(), "0");
    // In hundredths: 100 is a strength of 1.0.
    EXPECT_EQ(x264.Get<SliderHUD>(X264Control::Videox264AQStrengthSlider)->value(), 100);
    EXPECT_EQ(x264.Get<SliderHUD>(X264Control::Videox264DeadzoneInter)->value(), 21);
    EXPECT_EQ(x264.Get<SliderHUD>(X264Control::Videox264DeadzoneIntra)->value(), 11);
    EXPECT_TRUE(x264.Get<QCheckBox>(X264Control::Videox264FastFirstPass)->isChecked());
    EXPECT_EQ(av1.Get<QComboBox>(AV1Control::Convert_AV1Encoder)->currentText(), "SVT-AV1");
    EXPECT_EQ(av1.Get<SliderHUD>(AV1Control::Convert_AV1_LA_Depth)->value(), -1);

    // A wheel turn over any popup leaves its row.
    for (OptionPanel *panel : std::initializer_list<OptionPanel *>{&x264, &av1}) {
        // findChildren searches at every depth, so popups inside nested containers are covered
        // too.
        for (QComboBox *popup : panel->findChildren<QComboBox *>()) {
            const int row = popup->currentIndex();
            // Both directions are needed, because a popup on its first or last row could not move
            // one way even if it took the wheel. 120 is one notch of a usual wheel.
            for (int delta : {120, -120}) {
                QWheelEvent wheel(QPointF(5, 5), popup->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                // The event goes straight to the popup, so neither a visible window nor a mouse
                // position is needed.
                QApplication::sendEvent(popup, &wheel);
            }
            EXPECT_EQ(popup->currentIndex(), row) << popup->objectName().toStdString();
        }
    }
    EXPECT_TRUE(DifferentFields(before, a).isEmpty());
}

TEST_F(CodecOptionPanels, EditsLandInTheLoadedItemOnlyWhileAnItemIsCurrent)
{
    // The two items get the batch indexes 0 and 1, and the second is current at first.
    auto first = NewItem("H264");
    auto second = NewItem("AV1");
    Containerx264 x264;
    ContainerAV1 av1;
    x264.Load(first);
    av1.Load(first);
    // With no current item, both panels still hold the first one. The edits below change the
    // controls but must not reach that item's record.
    CurrentBatchIndex = -1;
    x264.Get<QCheckBox>(X264Control::Videox264SSim)->setChecked(true);
    av1.Get<QComboBox>(AV1Control::Convert_AV1Tier)->setCurrentIndex(1);
    EXPECT_FALSE(Adv(first).EncodeOption_264SSim);
    EXPECT_EQ(Adv(first).EncodeOptionAV1Tier, 0);
    EXPECT_TRUE(Adv(first).chosenFields.isEmpty());

    CurrentBatchIndex = 1;
    x264.Load(second);
    av1.Load(second);
    // The dropped edit left this box ticked; loading the second item has to clear it, which also
    // makes the next setChecked a real change.
    EXPECT_FALSE(x264.Get<QCheckBox>(X264Control::Videox264SSim)->isChecked());
    x264.Get<QCheckBox>(X264Control::Videox264SSim)->setChecked(true);
    av1.Get<QComboBox>(AV1Control::Convert_AV1Tier)->setCurrentIndex(1);
    EXPECT_TRUE(Adv(second).EncodeOption_264SSim);
    EXPECT_EQ(Adv(second).EncodeOptionAV1Tier, 1);
    // The panel was moved from one item to the other, so the item loaded earlier must no longer
    // receive its edits.
    EXPECT_FALSE(Adv(first).EncodeOption_264SSim);

    // A panel loaded for no item shows a new record and takes no edit.
    x264.Load(nullptr);
    EXPECT_FALSE(x264.isEnabled());
    EXPECT_FALSE(x264.Get<QCheckBox>(X264Control::Videox264SSim)->isChecked());
}

TEST_F(CodecOptionPanels, TheX264ProfileKeepsAPixelFormatItCarries)
{
    auto item = NewItem("H264");
    VideoObject &video = *item->EncodeVideoStreamsObjects[0];
    Containerx264 panel;
    panel.Load(item);
    // Attached after the load, so it counts only the announcements that profile edits cause.
    QSignalSpy announced(&Notifier(), &BatchNotifier::RecordsChanged);
    auto *profile = panel.Get<QComboBox>(X264Control::Videox264Profile);
    // The rows follow one another without a repeat (5, 6, 4, 5, 3), because selecting the row
    // already shown would emit no change and the step would test nothing. Keep neighbouring rows
    // different when adding a step.
    const struct {
        int row;
        const char *before;
        const char *after;
    } steps[] = {
        {5, "Default", "YUV422p"},         // High422
        {6, "YUV422p", "YUV444p"},         // High444
        {4, "YUV444p", "Default"},         // High10 cannot carry 4:4:4
        {5, "YUV422p10le", "YUV422p10le"}, // a 4:2:2 format stays
        {3, "YUV420p", "YUV420p"},         // High carries 4:2:0
    };
    for (const auto &s : steps) {
        // Written straight into the record without telling the panel, so the profile edit has to
        // read the current format at the time of the edit and not one remembered from the load.
        video.PixelFormat = QString::fromLatin1(s.before);
        announced.clear();
        profile->setCurrentIndex(s.row);
        EXPECT_EQ(Adv(item).EncodeOption_264Profile, s.row);
        EXPECT_EQ(video.PixelFormat, QString::fromLatin1(s.after)) << s.row << " from " << s.before;
        // A change of format is announced exactly once and a kept format not at all: YUV420p to
        // YUV444p would count 1, while YUV422p10le staying as it is counts 0.
        EXPECT_EQ(announced.size(), QString::fromLatin1(s.before) == QString::fromLatin1(s.after) ? 0 : 1);
    }
    // An item without a video stream keeps its profile choice and nothing else.
    item->EncodeVideoStreamsObjects.clear();
    // The popup stands on row 3 after the last step, so row 6 is a real edit, made while there is
    // no video record to adjust.
    profile->setCurrentIndex(6);
    EXPECT_EQ(Adv(item).EncodeOption_264Profile, 6);
}

// The video window, open for the item, shows the format the profile chose.
TEST_F(CodecOptionPanels, TheVideoWindowShowsTheFormatAProfileChose)
{
    auto item = NewItem("H264");
    // The window is loaded before the profile is edited and is not loaded again, so the format it
    // shows below can only come from following the change.
    LoadVideoSettingsWindow(CurrentBatchIndex);
    WindowVideoSettings &video = WindowVideoSettingsInstance();
    auto *format = qobject_cast<QComboBox *>(video.Control(QStringLiteral("Convert_VideoPixFormat")));
    ASSERT_NE(format, nullptr);
    Containerx264 panel;
    panel.Load(item);
    panel.Get<QComboBox>(X264Control::Videox264Profile)->setCurrentIndex(6);
    EXPECT_EQ(format->currentText(), "YUV444p");
    // High cannot carry the 4:4:4 format that the previous choice set, so the format falls back to
    // Default in the window and in the record.
    panel.Get<QComboBox>(X264Control::Videox264Profile)->setCurrentIndex(3);
    EXPECT_EQ(format->currentText(), "Default");
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->PixelFormat, "Default");
}

TEST_F(CodecOptionPanels, ForcedInterlacedAndProgressiveExcludeEachOther)
{
    auto item = NewItem("H264");
    Containerx264 panel;
    panel.Load(item);
    auto *interlaced = panel.Get<QCheckBox>(X264Control::Videox264ForceInterlaced);
    auto *progressive = panel.Get<QCheckBox>(X264Control::Videox264ForceNoInterlaced);
    interlaced->setChecked(true);
    // The second tick has to clear the first box and its stored field, not just its display.
    progressive->setChecked(true);
    EXPECT_FALSE(interlaced->isChecked());
    EXPECT_FALSE(Adv(item).EncodeOption_264ForceInterlaced);
    EXPECT_TRUE(Adv(item).EncodeOption_264ForceNoInterlaced);
    // The cleared field stays marked, so its false still counts as a choice and not as a field
    // nobody touched.
    EXPECT_TRUE(IsChosen(Adv(item), &A::EncodeOption_264ForceInterlaced));
    // A stored pair (from an old preset) loads as it is.
    Adv(item).EncodeOption_264ForceInterlaced = true;
    // The exclusion belongs to edits only. If loading applied it as well, merely opening an item
    // with both fields set would change its record.
    panel.Load(item);
    EXPECT_TRUE(interlaced->isChecked() && progressive->isChecked());
    EXPECT_TRUE(Adv(item).EncodeOption_264ForceNoInterlaced);
}

TEST_F(CodecOptionPanels, WhatTheAV1EncodersRefuseIsNotOffered)
{
    auto item = NewItem("AV1");
    Adv(item).EncodeOptionAV1DenoiseLevel = 37;
    ContainerAV1 panel;
    panel.Load(item);
    // QComboBox uses a QStandardItemModel by default, and single rows are disabled through its
    // items; the check below stops the test if the popup has another model.
    auto *blocks = qobject_cast<QStandardItemModel *>(panel.Get<QComboBox>(AV1Control::Convert_AV1DenoiseBlockSize)->model());
    ASSERT_NE(blocks, nullptr);
    EXPECT_FALSE(blocks->item(0)->isEnabled());
    EXPECT_TRUE(blocks->item(1)->isEnabled());
    EXPECT_FALSE(panel.Get<QCheckBox>(AV1Control::Convert_AV1SC_DynamicGOP)->isEnabled());
    EXPECT_EQ(panel.Get<SliderHUD>(AV1Control::Convert_AV1_Dropthreshold)->Maximum(), 100);
    // The denoise level reads on a 0 to 1 scale, also after the slider opened.
    auto *denoise = panel.Get<SliderHUD>(AV1Control::Convert_AV1_denoiselevel);
    panel.show();
    // Lets the show and layout events run, since the slider opens only once it is on display.
    QApplication::processEvents();
    EXPECT_TRUE(denoise->isOpened());
    EXPECT_EQ(denoise->displayText(), "0.37");
    // The 0.37 is a matter of display: the record keeps the whole number 37, and showing the panel
    // does not rewrite it.
    EXPECT_EQ(Adv(item).EncodeOptionAV1DenoiseLevel, 37);
}

TEST_F(CodecOptionPanels, AnAV1EncoderTheFFmpegLacksCannotBeChosen)
{
    auto item = NewItem("AV1");
    ContainerAV1 panel;
    auto *encoder = panel.Get<QComboBox>(AV1Control::Convert_AV1Encoder);
    auto *rows = qobject_cast<QStandardItemModel *>(encoder->model());
    ASSERT_NE(rows, nullptr);
    // The names are replaced after the panel was built, so its rows have to be brought up to date
    // by Load and not only by the constructor.
    SetFFmpegEncoderNamesForTesting(QSet<QString>{QStringLiteral("libsvtav1"), QStringLiteral("libx264")});
    panel.Load(item);
    EXPECT_FALSE(rows->item(0)->isEnabled());
    EXPECT_TRUE(rows->item(1)->isEnabled());
    EXPECT_TRUE(encoder->toolTip().contains(QStringLiteral("libaom-av1"))) << encoder->toolTip().toStdString();
    // Not knowing the encoders hides nothing.
    SetFFmpegEncoderNamesForTesting(std::nullopt);
    // std::nullopt stands for an unknown list, unlike a set that lacks a name: both rows come back
    // and the tooltip is emptied.
    panel.Load(item);
    EXPECT_TRUE(rows->item(0)->isEnabled() && rows->item(1)->isEnabled());
    EXPECT_TRUE(encoder->toolTip().isEmpty());
    // The names are process-wide and would carry over to later tests. The only fatal assertion
    // stands before they are first set, so an early return cannot skip this reset.
    ResetFFmpegEncoderNames();
}

TEST_F(CodecOptionPanels, TheChromaOffsetKnobStandsAtItsValueOnceShown)
{
    auto item = NewItem("H264");
    Adv(item).EncodeOption_Chromaoffset = -6;
    Containerx264 panel;
    panel.Load(item);
    auto *chroma = panel.Get<SliderHUDCenter>(X264Control::Convert_Advancedchromaoffset);
    panel.show();
    QApplication::processEvents();
    ASSERT_TRUE(chroma->isOpened());
    EXPECT_EQ(chroma->displayText(), "-6");
    // The offset of -6 is slider value -6 + 12 = 6. The knob must stand there once the slider has
    // its real size, not where it was placed before the panel was shown.
    EXPECT_DOUBLE_EQ(chroma->Knobx(), chroma->knobForValue(6));
    // Opening and placing the knob is not an edit, so the field stays unmarked.
    EXPECT_FALSE(IsChosen(Adv(item), &A::EncodeOption_Chromaoffset));
}

// The controls the Tab key reaches, in its order.
QStringList TabOrder(QWidget *panel)
{
    QStringList names;
    // Qt's focus chain is a ring, so the walk starts after the panel and ends on coming back to
    // it. Widgets outside the panel, those that Tab skips and unnamed inner parts are left out.
    for (QWidget *w = panel->nextInFocusChain(); w != panel; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && panel->isAncestorOf(w) && !w->objectName().isEmpty())
            names << w->objectName();
    return names;
}

// Tab follows the order the controls were made in (the popups, the switches
// and, for x264, the last two popups); the sliders take no focus.
TEST_F(CodecOptionPanels, TabFollowsTheCreationOrder)
{
    Containerx264 x264;
    ContainerAV1 av1;
    QStringList x264Order, av1Order;
    // The expected order is that of the enum, less the sliders, so the order of the enum's entries
    // and the order in which the panel makes its controls have to change together.
    for (int i = 0; i < int(X264Control::Count); ++i)
        if (!qobject_cast<SliderHUDBase *>(x264.Get<QWidget>(X264Control(i))))
            x264Order << ControlIdName(X264Control(i));
    for (int i = 0; i < int(AV1Control::Count); ++i)
        if (!qobject_cast<SliderHUDBase *>(av1.Get<QWidget>(AV1Control(i))))
            av1Order << ControlIdName(AV1Control(i));
    EXPECT_EQ(TabOrder(&x264), x264Order);
    EXPECT_EQ(TabOrder(&av1), av1Order);
    // The lists above are derived from the enum, so these fixed names catch a change at its ends
    // that both sides of the comparison would otherwise share.
    EXPECT_EQ(x264Order.first(), "VideoDirectPrediction");
    EXPECT_EQ(x264Order.last(), "Videox264framepacking");
    EXPECT_EQ(av1Order.last(), "Convert_AV1_realtimemode");
    // With their labels, headings and separators: 53 and 60 controls.
    EXPECT_EQ(x264.ControlNames().size(), 53);
    EXPECT_EQ(av1.ControlNames().size(), 60);
}

// Run only inside the X server of the test below: both panels filled from an
// imported file, in the scroll area that holds them in the window.
TEST(CodecOptionPanelsScreenshot, DISABLED_CaptureUnderX)
{
    // The path comes from the process that starts this test. Without it the test skips, even when
    // someone runs the disabled tests by hand.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by CodecOptionPanelsScreenshot.BothPanelsUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    ResetProcessState();
    // Set after the reset and before the import, which works on the copied clip.
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    const QString source = OutputFolder + QStringLiteral("/Holiday clip.mp4");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), source));
    ImportFiles({source});
    ASSERT_EQ(BatchItems.size(), 1);
    const auto item = BatchItems.first();
    CurrentBatchIndex = 0;
    // The values go into the record and not through the controls, so the pictures show what Load
    // makes of a stored item.
    AdvancedObject &a = *item->EncodeAdvancedObject[0];
    a.EncodeOption_264Profile = 3;
    a.EncodeOption_264Preset = 7;
    a.EncodeOption_264Level = QStringLiteral("4.1");
    a.EncodeOption_264Partitions = QStringLiteral("All");
    a.EncodeOption_Chromaoffset = -2;
    a.EncodeOption_264SSim = true;
    a.EncodeOption_264a53cc = true;
    a.EncodeOption_AV1Encoder = 0;
    a.EncodeOptionAV1DenoiseLevel = 37;
    a.EncodeOptionAV1RowBasedMultiThreading = true;
    a.EncodeOptionAV1Paletteprediction = true;
    a.EncodeOptionAV1LADepth = 40;
    // QScrollArea takes ownership of the widget it is given and deletes it at the end of each
    // round, so a panel must not be used after its own turn.
    const struct {
        QWidget *panel;
        const char *suffix;
    } shots[] = {{new Containerx264, "-x264"}, {new ContainerAV1, "-av1"}};
    for (const auto &s : shots) {
        static_cast<OptionPanel *>(s.panel)->Load(item);
        QScrollArea area;
        area.setWidget(s.panel);
        area.resize(s.panel->width() + 20, 700);
        area.show();
        // Runs the event loop for a while, so that layout, painting and the opening of the sliders
        // are done before the pictures are taken.
        QTest::qWait(200);
        QString path = target;
        // Inserts the suffix before a four-character ending such as .png: name.png becomes
        // name-av1.png. The path must therefore end in an extension of that length.
        if (s.panel != shots[0].panel) // the first panel's picture is the one the test below reads
            path.insert(path.size() - 4, QString::fromLatin1(s.suffix));
        // The whole panel, and the top of it as the window's page shows it.
        ASSERT_TRUE(s.panel->grab().save(path, "PNG"));
        // Applied on top of the suffix above, so the four pictures are name.png, name-page.png,
        // name-av1.png and name-av1-page.png.
        path.insert(path.size() - 4, QStringLiteral("-page"));
        ASSERT_TRUE(area.grab().save(path, "PNG"));
    }
}

TEST(CodecOptionPanelsScreenshot, BothPanelsUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    // The capture test is named by a plain string, including its DISABLED_ prefix, so renaming
    // that test means changing the string here as well.
    const XvfbScreenshot shot =
        CaptureUnderXvfb(QStringLiteral("codec-option-panels.png"),
                         QStringLiteral("CodecOptionPanelsScreenshot.DISABLED_CaptureUnderX"),
                         QStringLiteral("1280x1300x24"), 120000);
    // A reason to skip is looked at before a failure, so a machine that cannot take the picture
    // reports a skipped test and not a failed one.
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
