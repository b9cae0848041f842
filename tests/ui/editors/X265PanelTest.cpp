// The x265 option panel, offscreen: every control's edit as a user makes it,
// the field it stores and what it adds to the command line; real ffmpeg
// encodes a clip with each group of options and an HDR10 clip whose
// metadata ffprobe reads back; the HDR fields, groups, presets, Dolby Vision
// question and tone-mapping file; screenshots under Xvfb.
#include "RecordDump.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/advanced/AdvancedRun.h"
#include "import/ImportFiles.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/AdvancedOptionTables.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "probe/X265ToneMappingSupport.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/panels/X265Panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <variant>

// As the other window tests of this program print texts.
inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    // Lets a QString be streamed straight into a failure message, as the tests below do with
    // control names and whole command lines; the text goes out as UTF-8.
    return os << text.toStdString();
}

namespace {

using A = AdvancedObject;
using C = X265Control;

// An edit as the user makes it: a popup row, a tick, a slider position or a
// typed text.
struct Tick {};
// The slider value has a type of its own because a bare 20 in the table would select the int
// alternative of Edit and be applied as a popup row.
struct Position {
    qint64 value;
};
using Edit = std::variant<int, Tick, Position, const char *>;
using Field = std::variant<qint64 A::*, bool A::*, double A::*>;

// One row of the edit table. Two tests read it: one applies a row to a fresh record and checks the
// field and the line, the other applies the rows of a group one after another to the same record
// and encodes the result. Group 0 belongs to no encode, since that loop runs from 1 to 4.
struct EditCase {
    int group; // the encode that runs it with the others of its group
    C control;
    Edit edit;
    Field field;
    // Compared as a double whatever the field's type: a ticked box counts as 1, a popup row or
    // slider position as its whole number, and an HDR coordinate as the parsed fraction.
    double stored;
    const char *written; // an item of "-x265-params", or an option of its own (" -preset ...")
    // Changes the record directly, behind the panel's back, for edits that reach the line only
    // with other fields set. The panel has to be loaded after it runs, or its controls still show
    // the earlier values. Empty for rows that need no preparation.
    std::function<void(batchObject &)> before = {};
};

// Stands outside the fixture so that the lambdas of the edit table can reach the record; the item
// must already have its advanced object, which NewItem gives it.
A &Adv(batchObject &item) { return *item.EncodeAdvancedObject[0]; }

// Applies an edit by setting the widget itself, so the panel's own signal handlers do the storing.
// The type held by the variant picks the widget class that Get is asked for, so a table row must
// pair its control with the matching kind of edit. What is left after the three tests is taken as
// typed text, so a new kind of edit needs its own branch before the last one, where std::get would
// throw.
void MakeEdit(X265Panel &panel, C id, const Edit &edit)
{
    if (const int *row = std::get_if<int>(&edit))
        panel.Get<QComboBox>(id)->setCurrentIndex(*row);
    else if (std::holds_alternative<Tick>(edit))
        panel.Get<QCheckBox>(id)->setChecked(true);
    else if (const Position *p = std::get_if<Position>(&edit))
        panel.Get<SliderHUD>(id)->setValue(p->value);
    else
        panel.Get<QLineEdit>(id)->setText(QString::fromUtf8(std::get<const char *>(edit)));
}

// Reads the field through whichever member pointer the variant holds and widens it to double, so
// one comparison serves whole numbers, switches and fractions; a bool becomes 0 or 1.
double FieldValue(const A &a, const Field &field)
{
    return std::visit([&](auto member) { return double(a.*member); }, field);
}

// Visits the variant like FieldValue but passes the member pointer itself to IsChosen, because a
// choice is a property of the field and not of its value: motion search row 0 equals a new
// record's value and still has to count once the user picks it.
bool FieldChosen(const A &a, const Field &field)
{
    return std::visit([&](auto member) { return IsChosen(a, member); }, field);
}

// The panel and the argument builders work on the program's global batch list, current index and
// ffmpeg path, so each test starts and ends with those reset. A test gets its item from NewItem,
// loads it into a panel, edits the widgets and then reads either the record or the command line
// built from it.
class X265PanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before the assignments so that it cannot undo them; the ffmpeg path in
        // particular is set again after each reset, here and in NewItem.
        ResetBatchGlobals();
        Prefs() = Preferences();
        Prefs().PrefCoreSelecting = 0;
        FFmpegExecutable = MediaFixtures::ffmpeg();
    }
    void TearDown() override { ResetBatchGlobals(); }

    // A new current item with an H.265 video stream, as the import makes it
    // from the generated clip.
    std::shared_ptr<batchObject> NewItem()
    {
        // Resetting again leaves the new item alone in the batch at position 0, the position
        // AdvancedText builds from. A test that calls NewItem twice keeps its first item alive
        // through its own shared pointer, but that item is no longer the current one.
        ResetBatchGlobals();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H265");
        video->resolution = QStringLiteral("Original");
        video->fps = QStringLiteral("Original");
        item->EncodeVideoStreamsObjects << video;
        item->EncodeContainer = QStringLiteral("MKV");
        // The source's properties are written in by hand instead of being probed, so the records
        // behave the same when no ffmpeg is there to describe the clip.
        item->VideoFPS = QStringLiteral("25");
        item->VideoResolution = QStringLiteral("320x240");
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 320x240, 25 fps");
        item->sourcePath = MediaFixtures::instance().mp4();
        BatchItems << item;
        CurrentBatchIndex = 0;
        return item;
    }
    static A &Advanced(batchObject &item) { return *item.EncodeAdvancedObject[0]; }

    // The advanced part of the item's command line, which the x265 options
    // add, after the video part (in *video when given).
    static QString AdvancedText(QString *refusal = nullptr, QString *video = nullptr)
    {
        AssemblyContext ctx;
        // Builds from position 0 and not from the current index, so the result describes the item
        // NewItem made last, even if a test changes CurrentBatchIndex.
        ctx.input = AssemblyInputAt(0, AssemblyRequest());
        // Both builders share one context and the video part runs first, which is the order the
        // two texts have on the line. Swapping the calls would let the advanced part see a context
        // the video part has not yet worked on.
        const QString videoText = BuildVideoCodecArguments(ctx);
        const QString advanced = BuildAdvancedArguments(ctx);
        // Joins the refusal's headline and explanation with a space, so a test can print both; an
        // empty string means the builders refused nothing. The arguments are returned in either
        // case, so a caller that cares has to look at the refusal itself.
        if (refusal)
            *refusal = ctx.Refused ? ctx.Refused->text + u' ' + ctx.Refused->explanation : QString();
        if (video)
            *video = videoText;
        return advanced;
    }
    // The video and advanced part of the item's command line.
    static QString Line(QString *refusal = nullptr)
    {
        QString video;
        const QString advanced = AdvancedText(refusal, &video);
        return video + advanced;
    }
    // The items of the line's "-x265-params" argument.
    static QStringList ParamItems(const QString &line)
    {
        // Splits the line the way a command line is split, so quotes are gone before the parameter
        // text is cut at its colons: level=41:ctu=32 gives two items. A missing option, or one
        // with nothing after it, gives an empty list. A colon inside a value is a cut as well,
        // even when it is escaped, so a test of such a value has to join the items again.
        const QStringList args = SplitCommandLine(line);
        const qsizetype at = args.indexOf(QStringLiteral("-x265-params"));
        return at < 0 || at + 1 >= args.size() ? QStringList() : args[at + 1].split(u':');
    }
    static bool Writes(const QString &line, const char *written)
    {
        // A leading space marks an ffmpeg option of its own, looked for anywhere in the line.
        // Other texts must equal a whole parameter item, so ref=1 is not found in ref=16, which a
        // plain substring search would accept.
        const QString w = QString::fromUtf8(written);
        return w.startsWith(u' ') ? line.contains(w) : ParamItems(line).contains(w);
    }

    // Starts ffmpeg on one second of the clip with the item's line.
    static QProcess *StartEncode(const QString &line, const QString &output)
    {
        // The caller owns the returned process and has to wait for it and delete it. The call
        // returns as soon as the process is started, which is what lets several encodes run side
        // by side. With the channels merged, readAll later gives ffmpeg's complete console text,
        // errors included.
        auto *p = new QProcess;
        p->setProcessChannelMode(QProcess::MergedChannels);
        // The item's arguments stand between the input and the output file because ffmpeg applies
        // options to the next file named; ahead of -i they would be read as input options. The -t
        // 1 after the input limits the output to one second, -y overwrites without asking, and
        // -nostdin keeps ffmpeg from waiting for keys.
        p->start(MediaFixtures::ffmpeg(), QStringList{"-hide_banner", "-nostdin", "-y", "-i",
                                                      MediaFixtures::instance().mp4(), "-an", "-t", "1"}
                                              + SplitCommandLine(line) + QStringList{output});
        return p;
    }

    // Made with the fixture object, which gtest creates anew for each test, so prepared answers
    // and dialog counts do not carry over from one test to the next.
    std::unique_ptr<DialogRecorder> dialogs = std::make_unique<DialogRecorder>();
};

// Asks ffmpeg for its encoder list on each call. A process that fails to start or takes longer
// than 30 seconds counts as having no libx265, so the tests that need the encoder are skipped
// rather than failed.
bool HasLibx265()
{
    if (MediaFixtures::ffmpeg().isEmpty())
        return false;
    QProcess p;
    p.start(MediaFixtures::ffmpeg(), {"-hide_banner", "-encoders"});
    // The spaces around the name make it match as a whole word of the list.
    return p.waitForFinished(30000) && p.readAllStandardOutput().contains(" libx265 ");
}

// A macro and not a function because GTEST_SKIP returns from the function it stands in, which has
// to be the test body. The do-while makes the use a single statement that takes a semicolon.
#define QV_REQUIRE_X265()                                                                                    \
    do {                                                                                                     \
        if (!HasLibx265())                                                                                   \
            GTEST_SKIP() << "no ffmpeg with libx265 on this machine";                                        \
    } while (0)

// Every edit control of the panel: group 1 the top popups, 2 the tool flags,
// 3 transform, RDO, deblocking and the sliders, 4 the HDR metadata.
const std::vector<EditCase> &EditCases()
{
    // The expected texts carry the scaling from field to option. Chromaticities are in steps of
    // 1/50000, so 0.708 becomes 35400; luminance is in steps of 1/10000, so 4000 becomes 40000000
    // and 0.005 becomes 50. The AQ and psy-rd sliders count hundredths, so 150 is written as 1.5.
    // Deblocking rows run from -6 to 6: row 0 is -6 and row 12 is 6, with the untouched partner
    // written as 0. Within a group the order counts, since the encode keeps earlier edits: the
    // second AQ strength row replaces the first.
    static const std::vector<EditCase> cases = {
        {1, C::Videox265Profile, 7, &A::EncodeOption_265Profile, 7, " -profile main10"},
        {1, C::Videox265Preset, 1, &A::EncodeOption_265Preset, 1, " -preset ultrafast"},
        {1, C::Videox265Tune, 5, &A::EncodeOption_265Tune, 5, " -tune zerolatency"},
        {1, C::Videox265Level, 7, &A::EncodeOption_265Level, 7, "level=41"},
        {1, C::Videox265CUSize, 2, &A::EncodeOption_265CUSize, 2, "ctu=32"},
        {1, C::Videox265MinCUSize, 3, &A::EncodeOption_265MinCUSize, 3, "min-cu-size=16"},
        {1, C::Videox265intradepth, 2, &A::EncodeOption_265intradepth, 2, "tu-intra-depth=2"},
        {1, C::Videox265interdepth, 3, &A::EncodeOption_265interdepth, 3, "tu-inter-depth=3"},
        {1, C::Videox265RDOQLevel, 3, &A::EncodeOption_265rdoqlevel, 3, "rdoq-level=1"},
        {1, C::Videox265badapt, 0, &A::EncodeOption_265BframePlacement, 0, "b-adapt=0"},
        {1, C::VideoX265ME, 0, &A::EncodeOption_265ME, 0, "me=dia"}, // a new record's value, chosen
        {1, C::VideoX265SUBME, 5, &A::EncodeOption_265SUBME, 5, "subme=5"},
        {1, C::VideoX265maxmerge, 4, &A::EncodeOption_265maxmerge, 4, "max-merge=5"},
        {1, C::VideoX265maxref, 0, &A::EncodeOption_265maxref, 0, "ref=1"},
        {1, C::VideoX265aqmode, 0, &A::EncodeOption_265AQMode, 0, "aq-mode=0"},
        {1, C::VideoX265Interlaced, 1, &A::EncodeOption_265Interlaced, 1, "interlace=1"},
        {2, C::VideoX265bpyramid, Tick{}, &A::EncodeOption_265bpyramid, 1, "no-b-pyramid=1"},
        {2, C::VideoX265fastintra, Tick{}, &A::EncodeOption_265fastintra, 1, "fast-intra=1"},
        {2, C::VideoX265earlyskip, Tick{}, &A::EncodeOption_265earlyskip, 1, "early-skip=1"},
        {2, C::VideoX265WaveFrontParallel, Tick{}, &A::EncodeOption_265WaveFrontParallel, 1, "no-wpp=1"},
        {2, C::VideoX265MotionPartitions, Tick{}, &A::EncodeOption_265MotionPartitions, 1, "rect=1"},
        {2, C::VideoX265AsymmetricMotionPartitions, Tick{}, &A::EncodeOption_265AsymmetricMotionPartitions, 1,
         "amp=1"},
        {2, C::VideoX265noweightp, Tick{}, &A::EncodeOption_265noweightp, 1, "no-weightp=1"},
        {2, C::VideoX265noweightb, Tick{}, &A::EncodeOption_265noweightb, 1, "weightb=1"},
        {2, C::VideoX265tskip, Tick{}, &A::EncodeOption_265tskip, 1, "tskip=1"},
        {2, C::VideoX265tskipfast, Tick{}, &A::EncodeOption_265tskipfast, 1, "tskip-fast=1"},
        {2, C::VideoX265noconstrainedintra, Tick{}, &A::EncodeOption_265noconstrainedintra, 1,
         "constrained-intra=1"},
        {2, C::VideoX265nostrongintrasmoothing, Tick{}, &A::EncodeOption_265nostrongintrasmoothing, 1,
         "no-strong-intra-smoothing=1"},
        {2, C::VideoX265bintra, Tick{}, &A::EncodeOption_265bintra, 1, "b-intra=1"},
        {2, C::VideoX265culossless, Tick{}, &A::EncodeOption_265culossless, 1, "cu-lossless=1"},
        {2, C::VideoX265rdrefine, Tick{}, &A::EncodeOption_265rdrefine, 1, "rd-refine=1"},
        {2, C::VideoX265psnr, Tick{}, &A::EncodeOption_265psnr, 1, "psnr=1"},
        {2, C::VideoX265nohightier, Tick{}, &A::EncodeOption_265nohightier, 1, "no-high-tier=1"},
        {2, C::VideoX265repeatheaders, Tick{}, &A::EncodeOption_265repeatheaders, 1, "repeat-headers=1"},
        {2, C::VideoX265Lossless, Tick{}, &A::EncodeOption_265lossless, 1, "lossless=1"},
        // Ultra HD Blu-ray takes 1080p or 2160p 10-bit BT.709 or BT.2020 pictures only: its line alone.
        {0, C::VideoX265uhdbd, Tick{}, &A::EncodeOption_265UHDBD, 1, "uhd-bd=1"},
        {2, C::VideoX265pmode, Tick{}, &A::EncodeOption_265pmode, 1, "pmode=1"},
        {2, C::VideoX265NoSignhide, Tick{}, &A::EncodeOption_265NoSignhide, 1, "no-signhide=1"},
        {2, C::VideoX265CUTree, Tick{}, &A::EncodeOption_265cutree, 1, "no-cutree=1"},
        {2, C::VideoX265NoTemporalMVP, Tick{}, &A::EncodeOption_265NoTemporalMVP, 1, "no-temporal-mvp=1"},
        {2, C::VideoX265HEVCAQ, Tick{}, &A::EncodeOption_265HEVCAQ, 1, "hevc-aq=1"},
        {3, C::VideoX265NoSao, Tick{}, &A::EncodeOption_265NoSao, 1, "no-sao=1"},
        {3, C::VideoX265SaoNonDeblock, Tick{}, &A::EncodeOption_265saonondeblock, 1, "sao-non-deblock=1"},
        {3, C::VideoX265MaxTUSize, 1, &A::EncodeOption_265MaxTUSize, 1, "max-tu-size=16"},
        {3, C::VideoX265rdpenalty, 2, &A::EncodeOption_265rdpenalty, 2, "rdpenalty=2"},
        {3, C::VideoX265LimitRefs, 0, &A::EncodeOption_265LimitRefs, 0, "limit-refs=0"},
        {3, C::Videox265DeblocktC, 0, &A::EncodeOption_265DeblocktC, 0, "deblock=-6,0"},
        {3, C::Videox265DeblockBeta, 12, &A::EncodeOption_265DeblockBeta, 12, "deblock=0,6"},
        {3, C::VideoX265RDO, 4, &A::EncodeOption_265RDO, 4, "rd=4"},
        {3, C::VideoX265EMRange, Position{20}, &A::EncodeOption_265EMRange, 20, "merange=20"},
        {3, C::VideoX265AQStrength, Position{150}, &A::EncodeOption_265AQStrength, 150, "aq-strength=1.5"},
        {3, C::VideoX265AQStrength, Position{0}, &A::EncodeOption_265AQStrength, 0, "aq-strength=0"},
        {3, C::VideoX265NRIntra, Position{100}, &A::EncodeOption_265NRIntra, 100, "nr-intra=100"},
        {3, C::VideoX265PSYRD, Position{100}, &A::EncodeOption_265psyrd, 100, "psy-rd=1"},
        {4, C::VideoX265MasterDisplay, Tick{}, &A::EncodeOption_265MasterDisplay, 1,
         "master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1)"},
        {4, C::VideoX265MaxCLL, Tick{}, &A::EncodeOption_265MaxCLL, 1, "max-cll=1000,400"},
        {4, C::VideoX265MaxCLLValue, "800", &A::EncodeOption_265MaxCLLValue, 800, "max-cll=800,400",
         [](batchObject &i) { Adv(i).EncodeOption_265MaxCLL = true; }},
        {4, C::VideoX265MaxFALLvalue, "350", &A::EncodeOption_265MaxFALLValue, 350, "max-cll=800,350",
         [](batchObject &i) { Adv(i).EncodeOption_265MaxCLL = true; Adv(i).EncodeOption_265MaxCLLValue = 800; }},
        {4, C::VideoX265MasterRX, "0,708", &A::EncodeOption_265MasterRX, 0.708,
         "master-display=G(13250,34500)B(7500,3000)R(35400,16000)WP(15635,16450)L(10000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterRY, "0.292", &A::EncodeOption_265MasterRY, 0.292,
         "master-display=G(13250,34500)B(7500,3000)R(34000,14600)WP(15635,16450)L(10000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterGX, "0.17", &A::EncodeOption_265MasterGX, 0.17,
         "master-display=G(8500,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterGY, "0.797", &A::EncodeOption_265MasterGY, 0.797,
         "master-display=G(13250,39850)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterBX, "0.131", &A::EncodeOption_265MasterBX, 0.131,
         "master-display=G(13250,34500)B(6550,3000)R(34000,16000)WP(15635,16450)L(10000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterBY, "0.046", &A::EncodeOption_265MasterBY, 0.046,
         "master-display=G(13250,34500)B(7500,2300)R(34000,16000)WP(15635,16450)L(10000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterWPX, "0.314", &A::EncodeOption_265MasterWPX, 0.314,
         "master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15700,16450)L(10000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterWPY, "0.351", &A::EncodeOption_265MasterWPY, 0.351,
         "master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,17550)L(10000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterLMax, "4000", &A::EncodeOption_265MasterLMax, 4000,
         "master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(40000000,1)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265MasterLMin, "0.005", &A::EncodeOption_265MasterLMin, 0.005,
         "master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,50)",
         [](batchObject &i) { Adv(i).EncodeOption_265MasterDisplay = true; }},
        {4, C::VideoX265ForceHDR, Tick{}, &A::EncodeOption_265ForceHDR, 1, "hdr10=1"},
        {4, C::VideoX265LumaHDR, Tick{}, &A::EncodeOption_265LumaHDR, 1, "hdr10-opt=1"},
        {4, C::VideoX265atcsei, 18, &A::EncodeOption_265atcsei, 18, "atc-sei=18"},
        // Dolby Vision needs more than a short test encode gives; its line alone.
        {0, C::VideoX265DolbyVisionProfile, 3, &A::EncodeOption_265DolbyVisionProfile, 3,
         "dolby-vision-profile=82"},
        {0, C::VideoX265SEILimitsFrames, Tick{}, &A::EncodeOption_265SEILimitsFrames, 1, "dhdr10-opt=1"},
    };
    return cases;
}

TEST_F(X265PanelTest, EveryEditStoresItsFieldAndReachesTheLine)
{
    // One panel serves the whole table while the item changes with each row, so a value left in a
    // widget from the row before would show up as a wrong field or as a write during loading.
    X265Panel panel;
    for (const EditCase &c : EditCases()) {
        const auto item = NewItem();
        A &a = Advanced(*item);
        if (c.before)
            c.before(*item);
        // Taken after the preparation and before the load, so a difference can come from loading
        // alone. The dump covers the item as text, which also catches a field the row is not
        // about.
        const QString before = DumpItem(*item);
        panel.Load(item);
        EXPECT_EQ(DumpItem(*item), before) << "loading writes nothing";
        EXPECT_TRUE(a.chosenFields.isEmpty());
        MakeEdit(panel, c.control, c.edit);
        const QString name = ControlIdName(c.control);
        // DOUBLE_EQ allows a few units in the last place, which the parsed fractions may need;
        // whole numbers and switches compare exactly.
        EXPECT_DOUBLE_EQ(FieldValue(a, c.field), c.stored) << name;
        // Checked apart from the value, because a row such as limit-refs 0 or AQ strength 0 could
        // look like an untouched record by its number alone. The mark is what sets the user's zero
        // apart.
        EXPECT_TRUE(FieldChosen(a, c.field)) << name << ": a user's edit is marked as chosen";
        const QString line = Line();
        EXPECT_TRUE(Writes(line, c.written)) << name << " wrote: " << line.toStdString();
        // A box whose caption says "Disable" writes a turning-off option, and only such a box does.
        auto *box = qobject_cast<QCheckBox *>(panel.Get(c.control));
        // The cast gives null for popups, sliders and text fields, so the caption rule is applied
        // to check boxes. The two HDR switches are left out because they write a list of numbers
        // and not a flag that turns a tool on or off.
        if (box && c.control != C::VideoX265MaxCLL && c.control != C::VideoX265MasterDisplay) {
            // Comparing the two answers checks both directions at once: a "Disable" caption with a
            // plain option fails, and so does a no- option under another caption.
            EXPECT_EQ(box->text().startsWith(QStringLiteral("Disable")), QString::fromUtf8(c.written).startsWith(u"no-"))
                << name << ": \"" << box->text() << "\" writes " << c.written;
        }
    }
}

TEST_F(X265PanelTest, LoadingShowsTheRecordAndStoresNothing)
{
    X265Panel panel;
    EXPECT_FALSE(panel.isEnabled()) << "no item loaded";
    const auto fresh = NewItem();
    panel.Load(fresh);
    EXPECT_TRUE(panel.isEnabled());
    // Showing x265's own defaults must not count as choosing them; otherwise opening the panel
    // would be enough to fix those values on the command line, which the next check wants empty.
    EXPECT_TRUE(Advanced(*fresh).chosenFields.isEmpty());
    EXPECT_EQ(AdvancedText(), QString()) << "an untouched panel adds nothing";
    // An untouched record shows what x265 does on its own.
    EXPECT_EQ(panel.Get<SliderHUD>(C::VideoX265AQStrength)->value(), 100);
    // The positions are in hundredths where the option is a fraction: 200 here is a psy-rd of 2,
    // and 100 above is an AQ strength of 1.
    EXPECT_EQ(panel.Get<SliderHUD>(C::VideoX265PSYRD)->value(), 200);
    EXPECT_EQ(panel.Get<SliderHUD>(C::VideoX265EMRange)->value(), 57);
    EXPECT_EQ(panel.Get<QComboBox>(C::Videox265DeblocktC)->currentText(), QStringLiteral("0"));
    EXPECT_EQ(panel.Get<QComboBox>(C::VideoX265aqmode)->currentIndex(), 2);
    // The popup shows HEX although a new record holds row 0, which is DIA. That is why the edit
    // table can pick row 0 and still cause a change for the panel to store.
    EXPECT_EQ(panel.Get<QComboBox>(C::VideoX265ME)->currentText(), QStringLiteral("HEX"));
    EXPECT_EQ(panel.Get<QComboBox>(C::VideoX265maxref)->currentText(), QStringLiteral("3"));
    EXPECT_EQ(panel.Get<QComboBox>(C::VideoHWTier2)->currentText(), QStringLiteral("P3-D65"));
    EXPECT_FALSE(panel.Get(C::VideoX265MasterRX)->isEnabled()) << "the mastering display is off";

    const auto item = NewItem();
    A &a = Advanced(*item);
    a.EncodeOption_265Profile = 11;
    a.EncodeOption_265maxref = 15;
    a.EncodeOption_265NoSao = true;
    a.EncodeOption_265AQStrength = 0;
    // Marks the strength as a deliberate edit, so that the slider has to show 0 and not the 100 an
    // untouched record gives.
    MarkChosen(a, &A::EncodeOption_265AQStrength);
    a.EncodeOption_265MasterDisplay = true;
    // Together with the untouched white point, these six coordinates are the ones preset row 2
    // fills in. The preset itself is not set here, so the popup can show Rec.2020 further down
    // only by recognising the numbers.
    a.EncodeOption_265MasterRX = 0.708;
    a.EncodeOption_265MasterRY = 0.292;
    a.EncodeOption_265MasterGX = 0.17;
    a.EncodeOption_265MasterGY = 0.797;
    a.EncodeOption_265MasterBX = 0.131;
    a.EncodeOption_265MasterBY = 0.046;
    a.EncodeOption_265MaxFALLValue = 321;
    // The record keeps the full path and the short name separately; the field shows the short one.
    a.EncodeOption_265ToneMappingFile = QStringLiteral("/data/grade/tone.json");
    a.EncodeOption_265ToneMappingFiledisplay = QStringLiteral("tone.json");
    // An 8-bit 4:2:0 format on purpose, at odds with the Main444-10 profile set above. If loading
    // moved the profile popup with its edit handler active, the format would be rewritten and the
    // last check on this item would fail.
    item->EncodeVideoStreamsObjects[0]->PixelFormat = QStringLiteral("YUV420p");
    // A copy and not a reference, so it keeps the marks as they were before the load.
    const A before = a;
    panel.Load(item);
    EXPECT_EQ(panel.Get<QComboBox>(C::Videox265Profile)->currentText(), QStringLiteral("Main444-10"));
    EXPECT_EQ(panel.Get<QComboBox>(C::VideoX265maxref)->currentText(), QStringLiteral("16"));
    EXPECT_TRUE(panel.Get<QCheckBox>(C::VideoX265NoSao)->isChecked());
    EXPECT_EQ(panel.Get<SliderHUD>(C::VideoX265AQStrength)->value(), 0) << "chosen by hand: shown as it is";
    EXPECT_EQ(panel.Get<QLineEdit>(C::VideoX265MasterRX)->text(), QStringLiteral("0.708"));
    EXPECT_EQ(panel.Get<QLineEdit>(C::VideoX265MaxFALLvalue)->text(), QStringLiteral("321"));
    EXPECT_EQ(panel.Get<QLineEdit>(C::VideoX265dhdr10InfoFile)->text(), QStringLiteral("tone.json"));
    EXPECT_EQ(panel.Get<QComboBox>(C::VideoHWTier2)->currentText(), QStringLiteral("Rec.2020"));
    EXPECT_TRUE(panel.Get(C::VideoX265MasterRX)->isEnabled());
    // The mastering display is on and the light level is off in this record, so the two groups
    // must differ; a single shared switch would fail one of the two checks.
    EXPECT_FALSE(panel.Get(C::VideoX265MaxCLLValue)->isEnabled());
    EXPECT_EQ(a.chosenFields, before.chosenFields);
    EXPECT_EQ(a.EncodeOption_265AQStrength, 0);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->PixelFormat, QStringLiteral("YUV420p"))
        << "loading a profile never rewrites the stream's pixel format";

    // Edits with no current item land nowhere.
    CurrentBatchIndex = -1;
    // The panel still shows the loaded item and the item is still alive, so a write would be
    // possible. That the field stays false shows the panel goes by the current index before it
    // stores an edit.
    panel.Get<QCheckBox>(C::VideoX265psnr)->setChecked(true);
    EXPECT_FALSE(a.EncodeOption_265psnr);
}

// The keyboard steps through the controls in the panel's own order, not
// from top to bottom: the profile and level come after the references.
TEST_F(X265PanelTest, FocusFollowsThePanelsOrder)
{
    X265Panel panel;
    panel.Load(NewItem());
    panel.show();
    QWidget *w = panel.Get(C::Videox265Preset);
    QStringList order;
    // The focus chain is a ring, so the walk needs a fixed length to end. Its 24 stops leave a few
    // spare beyond the 19 names compared below.
    for (int i = 0; i < 24 && w; ++i) {
        order << w->objectName();
        // Moves on at least once, then passes over widgets the Tab key would not stop at, such as
        // labels. The panel itself ends the inner loop too, so a chain without further stops
        // cannot keep it turning forever.
        do
            w = w->nextInFocusChain();
        while (w && w != &panel && !(w->focusPolicy() & Qt::TabFocus));
    }
    const QStringList expected = {
        "Videox265Preset",  "Videox265Tune",      "Videox265CUSize",     "Videox265intradepth",
        "Videox265interdepth", "VideoX265ME",     "VideoX265SUBME",      "VideoX265maxmerge",
        "VideoX265maxref",  "Videox265Profile",   "Videox265Level",      "Videox265MinCUSize",
        "Videox265badapt",  "Videox265RDOQLevel", "VideoX265aqmode",     "VideoX265Interlaced",
        "VideoX265bpyramid", "VideoX265fastintra", "VideoX265earlyskip",
    };
    // Just the start of the order is compared; the complete walk is printed on failure, so the
    // place where the order breaks can be seen.
    EXPECT_EQ(order.mid(0, expected.size()), expected) << order.join(u' ');
}

TEST_F(X265PanelTest, ProfileSetsThePixelFormatOfTheX265Stream)
{
    X265Panel panel;
    const auto item = NewItem();
    int reloads = 0;
    // Serves as the context of the connection below. It is declared after the counter and so
    // destroyed before it, which ends the connection to the global notifier while the counter the
    // lambda refers to still exists.
    QObject receiver;
    // Connected before the load, so the count of one checked below also shows that loading sends
    // no notification.
    QObject::connect(&Notifier(), &BatchNotifier::RecordsChanged, &receiver, [&] { ++reloads; });
    panel.Load(item);
    VideoObject &video = *item->EncodeVideoStreamsObjects[0];
    panel.Get<QComboBox>(C::Videox265Profile)->setCurrentIndex(14);
    EXPECT_EQ(video.PixelFormat, QStringLiteral("YUV420p12le"));
    EXPECT_EQ(reloads, 1) << "the video window shows the new format";
    panel.Get<QComboBox>(C::Videox265Profile)->setCurrentIndex(0);
    EXPECT_EQ(video.PixelFormat, QStringLiteral("YUV420p12le")) << "\"Disable\" keeps the user's format";
    EXPECT_EQ(Advanced(*item).EncodeOption_265Profile, 0);
    // The list held the stream object, so the reference taken from it above must not be used past
    // this line. With no stream there is no pixel format to set, and the profile edit has to cope
    // with that.
    item->EncodeVideoStreamsObjects.clear();
    panel.Get<QComboBox>(C::Videox265Profile)->setCurrentIndex(4);
    EXPECT_EQ(Advanced(*item).EncodeOption_265Profile, 4) << "no video stream: stored, nothing else";
}

TEST_F(X265PanelTest, HdrFieldsKeepOnlyNumbersOfTheirRange)
{
    X265Panel panel;
    const auto item = NewItem();
    A &a = Advanced(*item);
    a.EncodeOption_265MasterDisplay = true;
    panel.Load(item);
    auto *rx = panel.Get<QLineEdit>(C::VideoX265MasterRX);
    rx->setFocus();
    // With the old text selected, the first key replaces it; otherwise the typed characters would
    // be added to the stored value.
    rx->selectAll();
    // The panel sees each partial text in turn: 0, then 0 with a comma, then 0,6 and 0,64. A
    // partial text that is not yet a number must not disturb what follows, and the last one
    // decides the stored value.
    QTest::keyClicks(rx, QStringLiteral("0,64"));
    EXPECT_DOUBLE_EQ(a.EncodeOption_265MasterRX, 0.64) << "typed keystroke by keystroke, a comma as the separator";
    rx->clear();
    EXPECT_DOUBLE_EQ(a.EncodeOption_265MasterRX, 0.64) << "an empty field stores nothing";
    // Sent by hand, so the check does not depend on the test's window really gaining and losing
    // the keyboard focus.
    emit rx->editingFinished();
    EXPECT_EQ(rx->text(), QStringLiteral("0.64")) << "leaving it shows the stored value again";
    // The texts fail in different ways: too large, no number at all, below the range, or a
    // fraction where a whole number is wanted. The last one matters for the command line: a colon
    // separates x265 parameters, so storing it as typed would add a second option after the
    // coordinate.
    const struct {
        C id;
        const char *text;
    } refused[] = {
        {C::VideoX265MasterRX, "1.5"},   {C::VideoX265MasterWPY, "-"},          {C::VideoX265MasterLMax, "2"},
        {C::VideoX265MasterLMin, "x"},   {C::VideoX265MaxCLLValue, "70000"},    {C::VideoX265MaxFALLvalue, "4.5"},
        {C::VideoX265MasterGX, "0.2:hdr10=1"},
    };
    // Taken after the typing above, so the red x coordinate to be kept is 0.64.
    const A before = a;
    for (const auto &r : refused) {
        auto *edit = panel.Get<QLineEdit>(r.id);
        edit->setText(QString::fromUtf8(r.text));
        // Has to be read before editingFinished, because leaving the field puts the stored value
        // back and the refused text is gone.
        EXPECT_FALSE(edit->toolTip().isEmpty()) << ControlIdName(r.id) << ": the field says why";
        emit edit->editingFinished();
        EXPECT_NE(edit->text(), QString::fromUtf8(r.text)) << ControlIdName(r.id);
    }
    // The mastering display text is built from the colour and luminance fields, so one comparison
    // covers the coordinates as well as both luminances.
    EXPECT_EQ(MasterDisplayText(a), MasterDisplayText(before));
    EXPECT_EQ(a.EncodeOption_265MaxCLLValue, before.EncodeOption_265MaxCLLValue);
    EXPECT_EQ(a.EncodeOption_265MaxFALLValue, before.EncodeOption_265MaxFALLValue);
}

TEST_F(X265PanelTest, SwitchesEnableTheirGroupsAndPresetsFillTheFields)
{
    X265Panel panel;
    const auto item = NewItem();
    A &a = Advanced(*item);
    panel.Load(item);
    auto *display = panel.Get<QCheckBox>(C::VideoX265MasterDisplay);
    auto *cll = panel.Get<QCheckBox>(C::VideoX265MaxCLL);
    EXPECT_FALSE(panel.Get(C::VideoX265MasterLMin)->isEnabled());
    EXPECT_TRUE(panel.Get(C::VideoHWTier2)->isEnabled()) << "the presets belong to no group";
    // A preset fills the fields of a group that is off, and changes no switch.
    panel.Get<QComboBox>(C::VideoHWTier2)->setCurrentIndex(2);
    // The switch stays off while the numbers change: choosing a preset prepares the values, and
    // writing them remains a separate decision.
    EXPECT_FALSE(display->isChecked());
    EXPECT_EQ(panel.Get<QLineEdit>(C::VideoX265MasterGY)->text(), QStringLiteral("0.797"));
    EXPECT_DOUBLE_EQ(a.EncodeOption_265MasterRX, 0.708);
    EXPECT_DOUBLE_EQ(a.EncodeOption_265MasterBY, 0.046);
    EXPECT_DOUBLE_EQ(a.EncodeOption_265MasterWPX, 0.3127);
    EXPECT_DOUBLE_EQ(a.EncodeOption_265MasterLMax, 1000.0);
    // Differs from a new record, whose minimum is written as 1, that is 0.0001. The zero shows
    // that the preset fills the luminance range too and not just the colours.
    EXPECT_DOUBLE_EQ(a.EncodeOption_265MasterLMin, 0.0);
    display->setChecked(true);
    EXPECT_TRUE(panel.Get(C::VideoX265MasterLMin)->isEnabled());
    // The light level fields still wait for their own switch, although the mastering display has
    // just been turned on.
    EXPECT_FALSE(panel.Get(C::VideoX265MaxFALLvalue)->isEnabled());
    cll->setChecked(true);
    EXPECT_TRUE(panel.Get(C::VideoX265MaxFALLvalue)->isEnabled());
    cll->setChecked(false);
    EXPECT_FALSE(panel.Get(C::VideoX265MaxCLLValue)->isEnabled());
    EXPECT_FALSE(a.EncodeOption_265MaxCLL);
    EXPECT_EQ(a.EncodeOption_265MaxCLLValue, 1000) << "a switch keeps its group's numbers";
    // The preset's values after scaling: 0.797 times 50000 is 39850, 0.3127 times 50000 is 15635,
    // and 1000 times 10000 is 10000000.
    EXPECT_TRUE(ParamItems(Line()).contains(
        QStringLiteral("master-display=G(8500,39850)B(6550,2300)R(35400,14600)WP(15635,16450)L(10000000,0)")));

}

TEST_F(X265PanelTest, WheelOverAPopupScrollsThePageAndLeavesTheRow)
{
    QScrollArea page;
    // Allocated without a matching delete because the scroll area takes ownership of the widget it
    // is given.
    auto *panel = new X265Panel;
    page.setWidget(panel);
    // The extra width leaves room for the vertical scroll bar, and the height of 600 is meant to
    // be less than the panel's, so that there is something to scroll.
    page.resize(X265Panel::DesignWidth + 30, 600);
    panel->Load(NewItem());
    page.show();
    auto *popup = panel->Get<QComboBox>(C::VideoX265maxref);
    const int row = popup->currentIndex();
    // One notch downwards, which a closed combo box would normally take as a step to the next row.
    // The popup has to leave the event unhandled so that it travels up through its parents to the
    // scroll area, where the bar then moves off 0.
    QWheelEvent wheel(QPointF(5, 5), popup->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(popup, &wheel);
    EXPECT_EQ(popup->currentIndex(), row);
    EXPECT_GT(page.verticalScrollBar()->value(), 0);
}

TEST_F(X265PanelTest, DolbyVisionAsksToLeaveTheConstantRateFactor)
{
    X265Panel panel;
    auto *popup = panel.Get<QComboBox>(C::VideoX265DolbyVisionProfile);
    const auto item = NewItem();
    VideoObject &video = *item->EncodeVideoStreamsObjects[0];
    // Together with a rate factor of 0 this puts the stream in constant rate factor mode. Zero is
    // a valid factor, and the one that a test for a non-empty value would miss; the state without
    // a factor is -1, as checked after the Yes.
    video.videomode = 2;
    video.CRF = 0;
    panel.Load(item);
    // The answer is queued first because the question comes up inside setCurrentIndex, which does
    // not return until it has been answered.
    dialogs->AnswerNext(DialogAnswer::Cancel);
    popup->setCurrentIndex(2);
    EXPECT_EQ(dialogs->Count(DialogKind::Confirm), 1);
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("Dolby Vision encoding does not work when Constant Rate Factor is enabled.")));
    // Cancelling has to undo both the visible row and the record; if the popup stayed on row 2 the
    // panel would show a profile that is not stored.
    EXPECT_EQ(popup->currentIndex(), 0);
    EXPECT_EQ(Advanced(*item).EncodeOption_265DolbyVisionProfile, 0);
    EXPECT_EQ(video.CRF, 0) << "cancelled: the stream as it was";

    dialogs->AnswerNext(DialogAnswer::Yes);
    popup->setCurrentIndex(2);
    EXPECT_EQ(Advanced(*item).EncodeOption_265DolbyVisionProfile, 2);
    // Yes moves the stream over completely: the factor is cleared, a bitrate preset is picked and
    // the mode follows. Leaving out one of these would give the stream two rate controls or none.
    EXPECT_EQ(video.CRF, -1);
    EXPECT_EQ(video.bitratePreset, 5);
    EXPECT_EQ(video.videomode, 3);
    // The profile is accepted before its other needs are met, and the notes name what is still
    // missing: a 10-bit picture and the mastering display.
    const QString notes = panel.Get<QLabel>(C::VideoX265Notes)->text();
    EXPECT_TRUE(notes.contains(QStringLiteral("YUV420p10le"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("mastering display"))) << notes.toStdString();

    // No rate factor in use, or no video: no question.
    dialogs->Clear();
    // The Yes above already moved the stream to mode 3, so this second profile has no rate factor
    // to give up.
    popup->setCurrentIndex(1);
    EXPECT_EQ(Advanced(*item).EncodeOption_265DolbyVisionProfile, 1);
    // Releases the stream that the video reference names, so it must not be used after this line.
    item->EncodeVideoStreamsObjects.clear();
    popup->setCurrentIndex(3);
    EXPECT_EQ(Advanced(*item).EncodeOption_265DolbyVisionProfile, 3);
    EXPECT_EQ(dialogs->Count(), 0);

    // Loading shows the row and asks nothing.
    const auto other = NewItem();
    // The same mode that raised the question at the start. Setting the popup from the record must
    // therefore not pass through the handler of a user's edit.
    other->EncodeVideoStreamsObjects[0]->videomode = 2;
    Advanced(*other).EncodeOption_265DolbyVisionProfile = 2;
    panel.Load(other);
    EXPECT_EQ(popup->currentIndex(), 2);
    EXPECT_EQ(dialogs->Count(), 0);
}

TEST_F(X265PanelTest, ToneMappingFileIsChosenShownAndCleared)
{
    TempHome home;
    X265Panel panel;
    const auto item = NewItem();
    A &a = Advanced(*item);
    panel.Load(item);
    QTemporaryDir dir;
    // The name holds a colon and a space on purpose: a colon would end the x265 parameter unless
    // it is escaped, and a space would split the argument unless it is quoted.
    const QString json = QDir(dir.path()).filePath(QStringLiteral("grade: one.json"));
    // Opening for writing creates an empty file, and the temporary object closes it at the end of
    // the statement; this test needs the file's path and not its content.
    QFile(json).open(QIODevice::WriteOnly);
    auto *button = panel.Get<QPushButton>(C::PushButton1);
    auto *shown = panel.Get<QLineEdit>(C::VideoX265dhdr10InfoFile);
    EXPECT_TRUE(shown->isReadOnly());

    button->click(); // cancelled: nothing changes
    EXPECT_EQ(dialogs->Last().kind, DialogKind::OpenFile);
    EXPECT_EQ(dialogs->Last().texts.value(0), QStringLiteral("Select tone mapping information json file."));
    EXPECT_TRUE(a.EncodeOption_265ToneMappingFile.isEmpty());

    // This ffmpeg's answer decides: one without HDR10+ cannot use the file.
    FFmpegExecutable.clear(); // no answer: the file is kept
    // Queued as the path the file dialog returns. Without a queued answer the dialog counts as
    // cancelled, as in the first click above.
    dialogs->AnswerNext(json);
    button->click();
    EXPECT_EQ(a.EncodeOption_265ToneMappingFile, json);
    EXPECT_EQ(a.EncodeOption_265ToneMappingFiledisplay, QStringLiteral("grade: one.json"));
    EXPECT_EQ(shown->text(), QStringLiteral("grade: one.json"));
    EXPECT_EQ(shown->toolTip(), json) << "the whole path, on request";
    QString refusal;
    const QStringList items = ParamItems(Line(&refusal));
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    // ParamItems has cut the path at its colon, so the items are joined again before the escaped
    // value is looked for.
    EXPECT_TRUE(items.join(u':').contains(QStringLiteral("dhdr10-info=") + EscapeListValue(json)))
        << items.join(u':').toStdString();

    panel.Get<QPushButton>(C::VideoX265ClearToneMapping)->click();
    EXPECT_TRUE(a.EncodeOption_265ToneMappingFile.isEmpty());
    EXPECT_TRUE(shown->text().isEmpty());
    // Clearing must remove the path itself and not just the shown name; a path left in the record
    // would still be written.
    EXPECT_EQ(AdvancedText(), QString());

    FFmpegExecutable = MediaFixtures::ffmpeg();
    // Returns instead of skipping, so the checks already made above count as a passed test where
    // there is no libx265.
    if (!HasLibx265())
        return;
    // Three answers are possible: yes, no, or none when ffmpeg could not be asked. The comparison
    // with false below is true for a definite no alone, so a missing answer takes the same branch
    // as yes and the file is kept.
    const std::optional<bool> reads = X265ReadsToneMappingFiles(FFmpegExecutable);
    dialogs->AnswerNext(json);
    button->click();
    if (reads == false) {
        EXPECT_TRUE(a.EncodeOption_265ToneMappingFile.isEmpty()) << "the job would lose the metadata silently";
        EXPECT_TRUE(dialogs->Saw(QStringLiteral("HDR10+")));
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(panel.Get<QLabel>(C::VideoX265Notes)->text().contains(QStringLiteral("HDR10+")));
        // A panel that is shown asks by itself, without blocking, and says why.
        X265Panel shown;
        // Inside this block the name shown means the second panel and hides the line edit of the
        // same name.
        shown.Load(item);
        shown.show();
        EXPECT_TRUE(shown.Get(C::PushButton1)->isEnabled()) << "the answer comes later";
        // Waits in steps of 50 ms, up to about 30 seconds in total. qWait runs the event loop,
        // without which the answer of the background query could not arrive.
        for (int waited = 0; waited < 30000 && shown.Get(C::PushButton1)->isEnabled(); waited += 50)
            QTest::qWait(50);
        EXPECT_FALSE(shown.Get(C::PushButton1)->isEnabled());
        EXPECT_TRUE(shown.Get<QLabel>(C::VideoX265Notes)->text().contains(QStringLiteral("HDR10+")));
    } else {
        EXPECT_EQ(a.EncodeOption_265ToneMappingFile, json);
    }
}

// Real ffmpeg encodes one second with every group's edits together, the
// groups in parallel.
TEST_F(X265PanelTest, EachGroupOfEditsEncodes)
{
    QV_REQUIRE_X265();
    X265Panel panel;
    // Keeps the line beside the process, so that a failing encode can be reported with the
    // arguments that caused it once all groups have been started.
    struct Run {
        int group;
        QString line;
        QProcess *process;
    };
    std::vector<Run> runs;
    const QString folder = MediaFixtures::instance().newOutputFolder();
    // A fresh item for each group keeps the groups independent. Replacing the item while earlier
    // encodes still run does no harm, since each process got its arguments as finished text.
    for (int group = 1; group <= 4; ++group) {
        const auto item = NewItem();
        panel.Load(item);
        for (const EditCase &c : EditCases()) {
            if (c.group != group)
                continue;
            // The preparation writes to the record directly, so the panel is loaded again to show
            // it before the edit. Edits made earlier in the group survive because they are already
            // in the record.
            if (c.before) {
                c.before(*item);
                panel.Load(item);
            }
            MakeEdit(panel, c.control, c.edit);
        }
        QString refusal;
        const QString line = Line(&refusal);
        EXPECT_TRUE(refusal.isEmpty()) << "group " << group << ": " << refusal.toStdString();
        // One file per group, because the encodes run at the same time and would otherwise
        // overwrite each other's output.
        const QString output = folder + QStringLiteral("/group%1.mkv").arg(group);
        runs.push_back({group, line, StartEncode(line, output)});
    }
    // Waiting starts after the last encode has been launched; waiting inside the first loop would
    // run them one after another.
    for (Run &r : runs) {
        ASSERT_TRUE(r.process->waitForFinished(180000));
        const QString console = QString::fromUtf8(r.process->readAll());
        EXPECT_EQ(r.process->exitCode(), 0) << "group " << r.group << ": " << r.line.toStdString() << "\n"
                                            << console.right(1500).toStdString();
        // The exit code alone is not enough: ffmpeg can report an x265 parameter it could not
        // parse as a warning and still finish with 0.
        EXPECT_FALSE(console.contains(QStringLiteral("Error parsing option")))
            << "group " << r.group << ": " << console.right(1500).toStdString();
        delete r.process;
    }
}

TEST_F(X265PanelTest, Hdr10MetadataReachesTheOutput)
{
    QV_REQUIRE_X265();
    X265Panel panel;
    const auto item = NewItem();
    panel.Load(item);
    panel.Get<QComboBox>(C::Videox265Profile)->setCurrentIndex(7); // Main10: a 10-bit picture
    panel.Get<QCheckBox>(C::VideoX265MasterDisplay)->setChecked(true);
    // The preset is chosen with the mastering display already on, the reverse of the order in the
    // preset test; the fields must be filled either way.
    panel.Get<QComboBox>(C::VideoHWTier2)->setCurrentIndex(2);
    panel.Get<QCheckBox>(C::VideoX265MaxCLL)->setChecked(true);
    panel.Get<QLineEdit>(C::VideoX265MaxCLLValue)->setText(QStringLiteral("1200"));
    panel.Get<QLineEdit>(C::VideoX265MaxFALLvalue)->setText(QStringLiteral("380"));
    panel.Get<QCheckBox>(C::VideoX265ForceHDR)->setChecked(true);
    panel.Get<QCheckBox>(C::VideoX265repeatheaders)->setChecked(true);
    // The format comes from the profile edit above. Without it the source's 8-bit format would be
    // encoded, and the check on the output's pixel format below would fail.
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->PixelFormat, QStringLiteral("YUV420p10le"));
    const QString line = Line();
    const QString output = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/hdr10.mkv");
    std::unique_ptr<QProcess> encode(StartEncode(line, output));
    ASSERT_TRUE(encode->waitForFinished(180000));
    // Stops the test here, since probing a file that was not written would just add misleading
    // failures.
    ASSERT_EQ(encode->exitCode(), 0) << line.toStdString() << "\n" << encode->readAll().right(1500).toStdString();
    QProcess probe;
    // The read interval ends after one packet, so a single packet is enough to carry the frame
    // side data looked for here and the rest of the clip is not read.
    probe.start(MediaFixtures::ffprobe(),
                {"-v", "error", "-show_frames", "-show_streams", "-read_intervals", "%+#1", output});
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString frames = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(frames.contains(QStringLiteral("pix_fmt=yuv420p10le"))) << frames.left(3000).toStdString();
    EXPECT_TRUE(frames.contains(QStringLiteral("Mastering display metadata"))) << frames.left(3000).toStdString();
    // ffprobe prints the values as fractions of the units used on the command line: 35400/50000 is
    // the red x of 0.708, and 10000000/10000 below is a luminance of 1000.
    EXPECT_TRUE(frames.contains(QStringLiteral("red_x=35400/50000"))) << frames.left(3000).toStdString();
    EXPECT_TRUE(frames.contains(QStringLiteral("max_luminance=10000000/10000"))) << frames.left(3000).toStdString();
    EXPECT_TRUE(frames.contains(QStringLiteral("max_content=1200"))) << frames.left(3000).toStdString();
    EXPECT_TRUE(frames.contains(QStringLiteral("max_average=380"))) << frames.left(3000).toStdString();
}

// Dolby Vision 8.1 as the panel leads to it: the rate factor left for the
// bitrate mode, a 10-bit profile and the mastering display; x265 opens and
// encodes.
TEST_F(X265PanelTest, DolbyVisionWithItsNeedsMetEncodes)
{
    QV_REQUIRE_X265();
    X265Panel panel;
    const auto item = NewItem();
    VideoObject &video = *item->EncodeVideoStreamsObjects[0];
    video.videomode = 2;
    video.CRF = 23;
    panel.Load(item);
    // Queued for the question about the rate factor that the next line raises, since the stream is
    // in mode 2 with a factor of 23.
    dialogs->AnswerNext(DialogAnswer::Yes);
    panel.Get<QComboBox>(C::VideoX265DolbyVisionProfile)->setCurrentIndex(2);
    // An ASSERT because the rest depends on it: with the rate factor still in use, the encode
    // below would test something else.
    ASSERT_EQ(video.videomode, 3);
    panel.Get<QComboBox>(C::Videox265Profile)->setCurrentIndex(7);
    EXPECT_FALSE(panel.Get<QLabel>(C::VideoX265Notes)->text().isEmpty()) << "the mastering display is still missing";
    panel.Get<QCheckBox>(C::VideoX265MasterDisplay)->setChecked(true);
    // Empty notes mean that no need is left open; the switch alone settles the last one, with the
    // coordinates of a new record.
    EXPECT_TRUE(panel.Get<QLabel>(C::VideoX265Notes)->text().isEmpty())
        << panel.Get<QLabel>(C::VideoX265Notes)->text();
    QString refusal;
    const QString line = Line(&refusal);
    ASSERT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    // Popup row 2 is written as 81, next to row 3, which the edit table expects as 82.
    EXPECT_TRUE(ParamItems(line).contains(QStringLiteral("dolby-vision-profile=81"))) << line.toStdString();
    const QString output = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/dolby.mkv");
    std::unique_ptr<QProcess> encode(StartEncode(line, output));
    ASSERT_TRUE(encode->waitForFinished(180000));
    EXPECT_EQ(encode->exitCode(), 0) << line.toStdString() << "\n" << encode->readAll().right(1500).toStdString();
}

// Run only inside the X server of the test below: the panel in a scrolled
// page as the advanced window holds it, filled from an imported clip, at its
// top and scrolled to its end.
TEST(X265PanelScreenshot, DISABLED_CaptureUnderX)
{
    // Doubles as the signal that the other test started this one; without it the test skips even
    // if disabled tests are run by hand.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by X265PanelScreenshot.TopAndEndUnderXvfb only";
    TempHome home;
    ResetBatchGlobals();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    const QString source = OutputFolder + QStringLiteral("/Night drive HDR.mp4");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), source));
    ImportFiles({source});
    // Guards the call to first on the next line, which needs a non-empty list.
    ASSERT_EQ(BatchItems.size(), 1);
    const auto item = BatchItems.first();
    CurrentBatchIndex = 0;
    ASSERT_FALSE(item->EncodeVideoStreamsObjects.isEmpty());
    // The import describes the clip as it is, so the codec is switched to H.265 for the options to
    // belong to this stream.
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H265");
    A &a = *item->EncodeAdvancedObject[0];
    a.EncodeOption_265Preset = 7;
    a.EncodeOption_265Profile = 7;
    a.EncodeOption_265Tune = 3;
    a.EncodeOption_265NoSao = true;
    a.EncodeOption_265MasterDisplay = true;
    a.EncodeOption_265MaxCLL = false;
    a.EncodeOption_265DolbyVisionProfile = 2;
    a.EncodeOption_265atcsei = 18;

    QScrollArea page;
    page.setWindowTitle(QStringLiteral("Advanced - X265 Options"));
    auto *panel = new X265Panel;
    page.setWidget(panel);
    page.setWidgetResizable(false);
    // Design width plus the scroll bar and a few pixels for the frame, so that no horizontal bar
    // appears in the pictures. The height of 720 is checked again by the test that starts this
    // one.
    page.resize(X265Panel::DesignWidth + page.verticalScrollBar()->sizeHint().width() + 4, 720);
    panel->Load(item);
    page.show();
    // Gives the window time to be laid out and painted before it is grabbed; the same wait follows
    // each scroll step below.
    QTest::qWait(300);
    ASSERT_TRUE(page.grab().save(target, "PNG"));
    // The tool flags in the middle, then the HDR metadata at the end.
    const struct {
        // The maximum is read here, after the page has been shown, because the scroll range is not
        // settled before the layout is done.
        int position;
        const char *suffix;
    } scrolled[] = {{610, "-flags"}, {page.verticalScrollBar()->maximum(), "-end"}};
    for (const auto &s : scrolled) {
        page.verticalScrollBar()->setValue(s.position);
        QTest::qWait(300);
        QString path = target;
        // Puts the suffix ahead of the four characters of the extension: x265-panel.png becomes
        // x265-panel-flags.png, then x265-panel-end.png. The target must therefore end in a
        // three-letter extension.
        path.insert(path.size() - 4, QLatin1String(s.suffix));
        ASSERT_TRUE(page.grab().save(path, "PNG"));
    }
}

TEST(X265PanelScreenshot, TopAndEndUnderXvfb)
{
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "no ffmpeg to make the clip";
    // Runs the disabled test above by its full name inside a virtual X server, so a rename there
    // has to be repeated in this string.
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("x265-panel.png"),
                                                 QStringLiteral("X265PanelScreenshot.DISABLED_CaptureUnderX"),
                                                 QStringLiteral("1280x800x24"), 120000);
    // A reason to skip is looked at before a failure, so a machine that cannot run the capture
    // does not count as a broken panel.
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    // The height the page was given in the captured test; another number would mean that the
    // picture shows something other than that window at its full size.
    EXPECT_EQ(shot.picture.height(), 720);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
