// The rules the x265 options share between their panel and the builder: HDR
// value ranges, Dolby Vision needs, the profile's pixel format, the values an
// untouched record stands for, and the refusals and "-x265-params" items the
// builder writes from them.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/advanced/AdvancedRun.h"
#include "command/advanced/X265Rules.h"
#include "model/AdvancedOptionTables.h"
#include "probe/X265ToneMappingSupport.h"
#include "settings_files/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

namespace {

using A = AdvancedObject;

// Tests that need batch items run on this fixture. Those that only hand a record or a text to a
// rule use plain TEST and do without its set-up.
class X265RulesTest : public ArgumentsTest
{
protected:
    void SetUp() override
    {
        ArgumentsTest::SetUp();
        // Set after the base set-up, so that this value is the one that holds. Build's results are
        // compared whole, and a preference left to chance could add to them.
        Prefs().PrefCoreSelecting = 0;
    }

    // Adds a fresh item with one H265 stream. It becomes the last item, so after a second call the
    // first one can no longer be handed to Build; the reference itself stays good, because the
    // list holds shared pointers.
    batchObject &H265Item()
    {
        batchObject &item = NewItem();
        AddVideo(item, QStringLiteral("H265"));
        item.EncodeContainer = QStringLiteral("MKV");
        return item;
    }
    // The advanced text of the item (made last, by H265Item or NewItem).
    QString Build(batchObject &item, AssemblyContext &ctx)
    {
        // Row() isn't told which item is meant, so an item that a later one has pushed off the
        // last place would silently yield the other's text. It is EXPECT because a fatal check
        // cannot stand in a function that returns a value.
        EXPECT_EQ(BatchItems.last().get(), &item);
        return BuildAdvancedArguments(AtRow(ctx, Row()));
    }
};

TEST(X265HdrValues, TypedTextsReadOnlyAsNumbersInTheirRanges)
{
    struct Case {
        // One of the two pointers is set in each row: real for a field of type double, whole for a
        // qint64 one. The loop picks the HdrValueFieldOf overload by it.
        double A::*real;
        qint64 A::*whole;
        const char *text;
        std::optional<double> expected;
    };
    // No value expected means the text is refused. The refused rows include a lone sign, trailing
    // characters, a fraction in a whole-number field, a number one past the top (65536) and one
    // too large for qint64 (9999999999999999999 against 9223372036854775807). "0.1:hdr10=1"
    // matters most: read as text, its colon would start a further item in the parameter list.
    const Case cases[] = {
        {&A::EncodeOption_265MasterWPX, nullptr, "0.3127", 0.3127},
        {&A::EncodeOption_265MasterRX, nullptr, "0,680", 0.68}, // a comma is a decimal separator, not an end
        {&A::EncodeOption_265MasterRX, nullptr, " .708 ", 0.708},
        {&A::EncodeOption_265MasterRX, nullptr, "", std::nullopt},
        {&A::EncodeOption_265MasterRX, nullptr, "-", std::nullopt},
        {&A::EncodeOption_265MasterRX, nullptr, "1.2", std::nullopt},
        {&A::EncodeOption_265MasterGY, nullptr, "0.7x", std::nullopt},
        {&A::EncodeOption_265MasterGY, nullptr, "0.1:hdr10=1", std::nullopt},
        {&A::EncodeOption_265MasterLMax, nullptr, "1000", 1000.0},
        {&A::EncodeOption_265MasterLMax, nullptr, "3", std::nullopt},
        {&A::EncodeOption_265MasterLMax, nullptr, "1e4", std::nullopt},
        {&A::EncodeOption_265MasterLMin, nullptr, "0.0000", 0.0},
        {&A::EncodeOption_265MasterLMin, nullptr, "0.0050", 0.005},
        {nullptr, &A::EncodeOption_265MaxCLLValue, "1000", 1000.0},
        {nullptr, &A::EncodeOption_265MaxCLLValue, "1000.9", std::nullopt},
        {nullptr, &A::EncodeOption_265MaxFALLValue, "65535", 65535.0},
        {nullptr, &A::EncodeOption_265MaxFALLValue, "65536", std::nullopt},
        {nullptr, &A::EncodeOption_265MaxFALLValue, "9999999999999999999", std::nullopt},
    };
    for (const Case &c : cases) {
        const HdrValueField &field = c.real ? HdrValueFieldOf(c.real) : HdrValueFieldOf(c.whole);
        const std::optional<double> read = ReadHdrValue(field, QString::fromUtf8(c.text));
        // Settles first that both sides have a value or both have none; only then may the expected
        // value be dereferenced below.
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << field.what << " \"" << c.text << "\"";
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *c.expected) << field.what << " \"" << c.text << "\"";
        }
    }
}

// One record is changed step by step, so each count also depends on what the steps before left in
// it.
TEST(X265HdrValues, OnlySwitchedOnGroupsAreChecked)
{
    A record;
    // 7.0 is far over a chromaticity, for which 1.2 is already refused, and 70000 is over the
    // 65535 a light level may reach.
    record.EncodeOption_265MasterRX = 7.0;
    record.EncodeOption_265MaxCLLValue = 70000;
    EXPECT_TRUE(HdrValueProblems(record).isEmpty()) << "switched off: the values are not written";
    record.EncodeOption_265MasterDisplay = true;
    record.EncodeOption_265MaxCLL = true;
    const QStringList problems = HdrValueProblems(record);
    // The count has to hold before the list is indexed. The two lines after it also pin the order:
    // mastering display first, light level second.
    ASSERT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems[0].contains(QStringLiteral("red x"))) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].contains(QStringLiteral("MaxCLL"))) << problems[1].toStdString();
    // With both bad values put right, only the luminance pair can be at fault. 5.0 passes for each
    // field alone, so the one problem left is their equality: the minimum must be strictly below
    // the maximum.
    record.EncodeOption_265MasterRX = 0.68;
    record.EncodeOption_265MaxCLLValue = 1000;
    record.EncodeOption_265MasterLMax = 5.0;
    record.EncodeOption_265MasterLMin = 5.0;
    ASSERT_EQ(HdrValueProblems(record).size(), 1);
    EXPECT_TRUE(HdrValueProblems(record)[0].contains(QStringLiteral("not below")));
    // Every ordered comparison with NaN is false, so a rule that refuses when the minimum is at or
    // over the maximum would let it pass. Two problems come out only when both checks demand a
    // comparison that is true.
    record.EncodeOption_265MasterLMin = std::nan("");
    EXPECT_EQ(HdrValueProblems(record).size(), 2) << "NaN is no number of the range, and not below the maximum";
}

TEST_F(X265RulesTest, ProfileChoosesThePixelFormatOfAnX265StreamOnly)
{
    // Every row starts from YUV444p10le. Row 12 asks for just that format, so it expects false
    // like the rows without a format: the result tells whether the stream changed, not whether the
    // profile has a format. Row -1 must be answered without being used as an index.
    const struct {
        qint64 row;
        const char *format; // nullptr: the stream keeps its own
    } rows[] = {
        {0, nullptr},          {1, "YUV420p"},      {3, "YUV420p"},      {6, "YUV444p"},
        {7, "YUV420p10le"},    {10, "YUV422p10le"}, {12, "YUV444p10le"}, {14, "YUV420p12le"},
        {16, "YUV422p12le"},   {18, "YUV444p12le"}, {19, nullptr},       {-1, nullptr},
    };
    for (const auto &r : rows) {
        // A new item for each row, so that a format written for one row cannot pass for the result
        // of the next.
        batchObject &item = H265Item();
        item.EncodeVideoStreamsObjects[0]->PixelFormat = QStringLiteral("YUV444p10le");
        const bool changed = ApplyX265ProfilePixelFormat(item, r.row);
        const QString expected = r.format ? QString::fromUtf8(r.format) : QStringLiteral("YUV444p10le");
        EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->PixelFormat, expected) << "row " << r.row;
        EXPECT_EQ(changed, expected != QStringLiteral("YUV444p10le")) << "row " << r.row;
    }
    // Row 7 would give an x265 stream YUV420p10le, so an unchanged YUV422p shows that the codec is
    // looked at before the row.
    batchObject &h264 = NewItem();
    AddVideo(h264, QStringLiteral("H264")).PixelFormat = QStringLiteral("YUV422p");
    EXPECT_FALSE(ApplyX265ProfilePixelFormat(h264, 7));
    EXPECT_EQ(h264.EncodeVideoStreamsObjects[0]->PixelFormat, QStringLiteral("YUV422p"));
    // The codec is still H265 here, but the NVEnc switch means that x265 doesn't encode the
    // stream, so the profile has no say over it.
    batchObject &nvenc = H265Item();
    Advanced(nvenc).EncodeOption_HWEncodingNVEnc = true;
    EXPECT_FALSE(ApplyX265ProfilePixelFormat(nvenc, 7));
    batchObject &noVideo = NewItem();
    EXPECT_FALSE(ApplyX265ProfilePixelFormat(noVideo, 7)) << "no stream: nothing to change, no crash";
}

TEST_F(X265RulesTest, DolbyVisionNeedsTenBitsVbvAndForEightOneTheMasteringDisplay)
{
    batchObject &item = H265Item();
    VideoObject &video = *item.EncodeVideoStreamsObjects[0];
    A &a = Advanced(item);
    video.videomode = 2;
    // 0 is a real rate factor; the mark for none is -1, which LeaveConstantRateFactor writes
    // below. A check for a factor above zero would miss this case.
    video.CRF = 0;
    // The profile is passed in rather than read from the record, which has none yet. That lets a
    // caller ask about a choice before it is stored.
    EXPECT_FALSE(DolbyVisionConflictsWithRateFactor(item, 0));
    EXPECT_TRUE(DolbyVisionConflictsWithRateFactor(item, 2)) << "a factor of 0 counts as in use";
    EXPECT_TRUE(DolbyVisionShortfalls(item).isEmpty()) << "no profile chosen";
    // Value 2 is profile 8.1. Its three shortfalls are the three things put right below: the rate
    // control, the ten-bit pixel format and the mastering display.
    a.EncodeOption_265DolbyVisionProfile = 2;
    EXPECT_EQ(DolbyVisionShortfalls(item).size(), 3) << DolbyVisionShortfalls(item).join(u'\n').toStdString();

    LeaveConstantRateFactor(video);
    EXPECT_EQ(video.CRF, -1);
    EXPECT_EQ(video.bitratePreset, 5);
    EXPECT_FALSE(DolbyVisionConflictsWithRateFactor(item, 2));
    video.PixelFormat = QStringLiteral("YUV420p10le");
    a.EncodeOption_265MasterDisplay = true;
    EXPECT_TRUE(DolbyVisionShortfalls(item).isEmpty()) << DolbyVisionShortfalls(item).join(u'\n').toStdString();

    AssemblyContext ctx;
    // Takes away one of the three needs again, so the refusal can come from nothing else. The text
    // Build returns doesn't matter here; the refusal is left in the context.
    a.EncodeOption_265MasterDisplay = false;
    Build(item, ctx);
    ASSERT_TRUE(ctx.Refused.has_value()) << "8.1 without the mastering display would make x265 refuse to open";
    batchObject &noVideo = NewItem();
    Advanced(noVideo).EncodeOption_265DolbyVisionProfile = 1;
    EXPECT_FALSE(DolbyVisionConflictsWithRateFactor(noVideo, 1));
    EXPECT_TRUE(DolbyVisionShortfalls(noVideo).isEmpty());
}

TEST_F(X265RulesTest, UntouchedFieldsStandForTheEncodersOwnValues)
{
    const A fresh;
    const A shown = X265ShownValues(fresh);
    // Walks the whole table of defaults, so an entry added to it later is covered without a change
    // here; FieldOf supplies the field's name for the failure message.
    for (const X265EncoderDefault &d : X265EncoderDefaults())
        EXPECT_EQ(shown.*d.field, d.value) << FieldOf<A>(d.field).name;
    // Spelled out as well, because the loop would agree with a wrong number in the table.
    // Strengths are stored in hundredths: 100 is written as aq-strength=1 in the next test.
    EXPECT_EQ(shown.EncodeOption_265AQStrength, 100);
    EXPECT_EQ(shown.EncodeOption_265psyrd, 200);
    EXPECT_EQ(shown.EncodeOption_265DeblocktC, DeblockZeroRow);

    A chosen;
    chosen.EncodeOption_265AQStrength = 0;
    // A 0 needs the mark to count as the user's choice. The 150 below has none and is kept all the
    // same.
    MarkChosen(chosen, &A::EncodeOption_265AQStrength);
    chosen.EncodeOption_265psyrd = 150;
    EXPECT_EQ(X265ShownValues(chosen).EncodeOption_265AQStrength, 0) << "a strength of 0 chosen by hand stays 0";
    EXPECT_EQ(X265ShownValues(chosen).EncodeOption_265psyrd, 150);
}

// What reaches "-x265-params" for values at x265's own defaults: nothing
// from an untouched record, the value itself when the user chose it (a
// preset may have changed that default).
TEST_F(X265RulesTest, ChosenDefaultsAreWrittenUntouchedOnesAreNot)
{
    AssemblyContext ctx;
    EXPECT_EQ(Build(H265Item(), ctx), QString());
    batchObject &item = H265Item();
    A &a = Advanced(item);
    a.EncodeOption_265AQStrength = 100;
    MarkChosen(a, &A::EncodeOption_265AQStrength);
    a.EncodeOption_265SUBME = 2;
    MarkChosen(a, &A::EncodeOption_265SUBME);
    a.EncodeOption_265LimitRefs = 3;
    MarkChosen(a, &A::EncodeOption_265LimitRefs);
    // Beta is set without a mark and still written. The deblock item carries both offsets, so the
    // untouched tC goes out as 0 beside it, and row 8 of beta becomes 2.
    a.EncodeOption_265DeblockBeta = 8;
    // A context of its own, so that nothing the first build left behind can affect this one.
    AssemblyContext chosenCtx;
    EXPECT_EQ(Build(item, chosenCtx),
              QStringLiteral(" -x265-params aq-strength=1:subme=2:limit-refs=3:deblock=0,2"));
}

TEST_F(X265RulesTest, HdrValuesOutOfRangeOrAMissingToneMapFileRefuseTheJob)
{
    batchObject &item = H265Item();
    A &a = Advanced(item);
    a.EncodeOption_265MasterDisplay = true;
    a.EncodeOption_265MasterGX = 2.5;
    AssemblyContext ctx;
    Build(item, ctx);
    ASSERT_TRUE(ctx.Refused.has_value());
    EXPECT_TRUE(ctx.Refused->explanation.contains(QStringLiteral("green x")))
        << ctx.Refused->explanation.toStdString();

    QTemporaryDir dir;
    // The colon separates items in the parameter list and the comma separates values, so this name
    // breaks the argument unless it is escaped. The folder is new, so the file cannot exist yet.
    const QString json = QDir(dir.path()).filePath(QStringLiteral("a:b,c.json"));
    batchObject &mapped = H265Item();
    Advanced(mapped).EncodeOption_265ToneMappingFile = json;
    AssemblyContext missing;
    Build(mapped, missing);
    ASSERT_TRUE(missing.Refused.has_value()) << "the file is gone";
    QFile file(json);
    // Opening for writing and closing leaves an empty file. That is enough for the builder, which
    // asks for the file's presence and not for valid content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    AssemblyContext present;
    const QString text = Build(mapped, present);
    EXPECT_FALSE(present.Refused.has_value());
    // One argument, and the colon and comma of the name cannot end the item.
    const QStringList args = SplitCommandLine(text);
    // The option and its value. An unquoted or badly split name would give another count.
    ASSERT_EQ(args.size(), 2) << text.toStdString();
    EXPECT_EQ(args[1], QStringLiteral("dhdr10-info=") + EscapeListValue(json));
}

TEST(X265ToneMapping, ConsoleTextTellsWhetherFilesAreRead)
{
    EXPECT_EQ(ToneMappingSupportFromOutput(QStringLiteral("x265 [warning]: --dhdr10-info disabled. Enable HDR10_PLUS in cmake."), 0),
              std::optional<bool>(false));
    EXPECT_EQ(ToneMappingSupportFromOutput(QStringLiteral("Unknown encoder 'libx265'"), 1), std::nullopt);
    // The same exit code as the line before, but another answer: only an x265 that reads such
    // files can complain about their content, so the text decides and not the code.
    EXPECT_EQ(ToneMappingSupportFromOutput(QStringLiteral("x265 [error]: dhdr10-info: unable to parse json"), 1),
              std::optional<bool>(true));
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "no ffmpeg";
    const std::optional<bool> real = X265ReadsToneMappingFiles(MediaFixtures::ffmpeg());
    if (!real)
        GTEST_SKIP() << "this ffmpeg has no libx265";
    EXPECT_EQ(X265ReadsToneMappingFiles(MediaFixtures::ffmpeg()), real) << "asked again: the same answer";
}

} // namespace
