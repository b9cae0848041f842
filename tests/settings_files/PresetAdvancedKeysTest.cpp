// The advanced keys of a preset: every advanced option survives a preset
// written and read back, and the special steps keep, default or guard their
// fields as stored presets rely on.

#include "settings_files/PresetAdvancedKeys.h"

#include "SettingsTestState.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PresetFile.h"
#include "settings_files/PresetFilterKeys.h"

#include <QSet>

#include <functional>
#include <limits>

#include <cmath>
#include <memory>

namespace {

using A = AdvancedObject;

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

std::shared_ptr<batchObject> AddItem()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
    BatchItems.append(item);
    CurrentBatchIndex = int(BatchItems.size() - 1);
    return item;
}

AdvancedObject &Advanced(const std::shared_ptr<batchObject> &item)
{
    return *item->EncodeAdvancedObject.first();
}

QString Preset(const QStringList &elements)
{
    QString text = SettingsHeader(SettingsFileKind::Preset);
    for (const QString &element : elements)
        text += QStringLiteral("<key>") + element + QStringLiteral("</key><false/>\r");
    return text + SettingsTrailer(SettingsFileKind::Preset);
}

// Every field stored under a key gets a value unlike its default.
void ChangeEveryField(AdvancedObject &r)
{
    int n = 0;
    for (const auto &f : AdvancedObject::Fields()) {
        ++n;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(r.*member)>;
                if constexpr (std::is_same_v<T, bool>)
                    r.*member = !(r.*member);
                else if constexpr (std::is_same_v<T, int>)
                    r.*member = -n - 7;
                else if constexpr (std::is_same_v<T, qint64>)
                    r.*member = -n;
                else if constexpr (std::is_same_v<T, double>)
                    r.*member = n + 1.0 / 7.0;
                else if constexpr (std::is_same_v<T, QString>)
                    r.*member = QStringLiteral("v%1 & </key> \r\n").arg(n);
            },
            f.member);
    }
    r.EncodeOption_ColorUseSource = false; // so that the colour values are read
    r.EncodeOption_265ToneMappingFile = S("/tmp/tone <maps>/a b.json");
}

} // namespace

// The whole field table through a written preset: every field but the one
// run-time value comes back as it was written, none is left out.
TEST(PresetAdvancedKeys, EveryFieldSurvivesAWrittenPreset)
{
    SettingsTestState state;
    const auto source = AddItem();
    ChangeEveryField(Advanced(source));
    const QString text = Preset({}) + WritePresetAdvancedKeys(0);

    const auto target = AddItem();
    ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(text)));
    for (const auto &f : AdvancedObject::Fields()) {
        if (f.flags & QV_RUNTIME) {
            EXPECT_TRUE(PresetAdvancedKeyOf(f).isEmpty()) << f.name;
            EXPECT_EQ(FieldText(Advanced(target), f), FieldText(AdvancedObject(), f)) << f.name;
            continue;
        }
        ASSERT_FALSE(PresetAdvancedKeyOf(f).isEmpty()) << f.name;
        EXPECT_EQ(FieldText(Advanced(target), f).toStdString(), FieldText(Advanced(source), f).toStdString())
            << f.name;
    }
    EXPECT_TRUE(WritePresetAdvancedKeys(0).startsWith(S("<key>AdvancedCoderType ")));
    EXPECT_TRUE(WritePresetAdvancedKeys(0).endsWith(S("</key><false/>\r")));
}

// A key names one line: none equals another key of a preset, and none of the
// new form is the start of another key or begins with one (a file is read
// without regard to letter case, and the filter keys append record numbers).
TEST(PresetAdvancedKeys, NoNewKeyEqualsOrStartsAnotherKey)
{
    SettingsTestState state;
    const auto item = AddItem();
    ChangeEveryField(Advanced(item));
    QStringList keys;
    for (const QString &name : SettingsElementNames(BuildPresetText(0)))
        keys << name.toCaseFolded();
    for (const QString &stem : PresetFilterKeyStems() + PresetFilterReadOnlyKeyStems())
        keys << stem.toCaseFolded();
    keys.removeDuplicates();
    QSet<QString> advanced;
    for (const QString &key : PresetAdvancedKeyNames())
        advanced.insert(key.toCaseFolded());
    for (const QString &key : advanced)
        EXPECT_TRUE(keys.contains(key)) << "written preset lacks " << key.toStdString();

    QSet<QString> seen;
    for (const auto &f : AdvancedObject::Fields()) {
        const QString key = PresetAdvancedKeyOf(f).toCaseFolded();
        if (key.isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(key)) << f.name;
        seen.insert(key);
        if (f.hasPresetKey())
            continue;
        EXPECT_TRUE(key.endsWith(u'_')) << f.name;
        for (const QString &other : keys)
            if (other != key)
                EXPECT_FALSE(other.startsWith(key) || key.startsWith(other))
                    << key.toStdString() << " / " << other.toStdString();
    }
}

// The whole field table through a written preset, for values at the edges
// of what the record holds: the 64-bit extremes, and texts with every
// character the format escapes or ends a value at (the cut texts included,
// which a file holds only up to a raw "<").
TEST(PresetAdvancedKeys, ExtremesAndSpecialTextsSurviveAWrittenPreset)
{
    struct Case {
        const char *what;
        qint64 whole;
        double real;
        const char *text;
    };
    const Case cases[] = {
        {"largest", std::numeric_limits<qint64>::max(), std::numeric_limits<double>::max(), "25<0"},
        {"smallest", std::numeric_limits<qint64>::min(), -std::numeric_limits<double>::denorm_min(), "<"},
        {"entities", -1, 0.1, "&amp; &lt; &#13; && <<key> </key><false/> </"},
        {"line ends", Q_INT64_C(4294967296), 1e-300, "\r\n\r x\n|\\| <video codec>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SettingsTestState state;
        const auto source = AddItem();
        AdvancedObject &r = Advanced(source);
        bool flag = false;
        for (const auto &f : AdvancedObject::Fields()) {
            std::visit(
                [&](auto member) {
                    using T = std::decay_t<decltype(r.*member)>;
                    if constexpr (std::is_same_v<T, bool>)
                        r.*member = (flag = !flag);
                    else if constexpr (std::is_same_v<T, qint64>)
                        r.*member = c.whole;
                    else if constexpr (std::is_same_v<T, double>)
                        r.*member = c.real;
                    else if constexpr (std::is_same_v<T, QString>)
                        r.*member = S(c.text) + QLatin1String(f.name);
                },
                f.member);
        }
        r.EncodeOption_ColorUseSource = false;
        r.EncodeOption_265ToneMappingFile = S("/tmp/") + S(c.text) + S(" it's \"here\".json");
        const QString text = Preset({}) + WritePresetAdvancedKeys(0);

        const auto target = AddItem();
        ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(text)));
        for (const auto &f : AdvancedObject::Fields())
            if (!PresetAdvancedKeyOf(f).isEmpty())
                EXPECT_EQ(FieldText(Advanced(target), f).toStdString(), FieldText(r, f).toStdString()) << f.name;
    }
}

// The fields the user set by hand travel in a preset (so that a user preset
// gives the same line as the item it was saved from); a record nobody edited
// writes no such line, and a preset without one leaves no marks.
TEST(PresetAdvancedKeys, ChoicesSetByHandSurviveAWrittenPreset)
{
    SettingsTestState state;
    const auto source = AddItem();
    EXPECT_FALSE(WritePresetAdvancedKeys(0).contains(S("AdvancedSetByHand")));
    MarkChosen(Advanced(source), &A::EncodeOption_265maxref);
    MarkChosen(Advanced(source), &A::EncodeOption_GIFtransparencyDetection);
    MarkChosen(Advanced(source), &A::EncodeOption_265nostrongintrasmoothing); // a key written twice
    const QString text = Preset({}) + WritePresetAdvancedKeys(0);
    EXPECT_TRUE(text.contains(
        S("<key>AdvancedSetByHand VideoX265maxref|VideoX265nostrongintrasmoothing|GIFtransparencydetection</key>")))
        << text.right(300).toStdString();

    const auto target = AddItem();
    MarkChosen(Advanced(target), &A::EncodeOption_265ME);
    ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(text)));
    EXPECT_EQ(Advanced(target).chosenFields, Advanced(source).chosenFields);
    ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(Preset({S("AdvancedSetByHand nokey|videox265MAXREF")}))));
    EXPECT_EQ(Advanced(target).chosenFields, QSet<QString>{S("EncodeOption_265maxref")});
    ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(Preset({}))));
    EXPECT_TRUE(Advanced(target).chosenFields.isEmpty());
}

// The lines name every stored field, and only those.
TEST(PresetAdvancedKeys, EveryStoredFieldHasItsLine)
{
    QSet<QString> lines;
    for (const QString &key : PresetAdvancedKeyNames())
        lines.insert(key);
    QSet<QString> keyed;
    for (const auto &f : AdvancedObject::Fields())
        if (!PresetAdvancedKeyOf(f).isEmpty())
            keyed.insert(PresetAdvancedKeyOf(f));
    EXPECT_EQ(lines, keyed);
}

TEST(PresetAdvancedKeys, APresetWithoutAdvancedKeysResetsAllButTheKeptFields)
{
    SettingsTestState state;
    const auto item = AddItem();
    AdvancedObject &r = Advanced(item);
    ChangeEveryField(r);
    const AdvancedObject before = r;
    ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(Preset({}))));
    EXPECT_EQ(r.EncodeOption_CoderType, 0);
    EXPECT_EQ(r.EncodeOption_ThreadSlides, QString());
    EXPECT_FALSE(r.EncodeOption_ILDCT);
    EXPECT_EQ(r.EncodeOption_264Partitions, S("Default"));
    EXPECT_EQ(r.EncodeOption_AutoGOPMultiplier, before.EncodeOption_AutoGOPMultiplier);
    EXPECT_EQ(r.EncodeOption_GOPSize, before.EncodeOption_GOPSize);
    EXPECT_EQ(r.EncodeOption_TimeCodeStart, before.EncodeOption_TimeCodeStart);
    EXPECT_EQ(r.EncodeOption_265MasterGY, before.EncodeOption_265MasterGY);
    EXPECT_EQ(r.EncodeOption_265MaxCLLValue, before.EncodeOption_265MaxCLLValue);
    EXPECT_FALSE(r.EncodeOption_265ForceHDR);
    EXPECT_EQ(r.EncodeOption_265ToneMappingFile, QString());
    EXPECT_EQ(r.EncodeOption_ColorSpace, 0); // ColorUseSource absent: the colours are read
    // The fields older presets leave out keep their value (such a preset holds
    // none of their lines), as they did before they had keys.
    for (const auto &f : AdvancedObject::Fields())
        if (!f.hasPresetKey())
            EXPECT_EQ(FieldText(r, f), FieldText(before, f)) << f.name;
    // A preset that holds their lines sets them, a flag line off included.
    ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(Preset(
        {S("EncodeOption_CreateDash_ 0"), S("EncodeOption_DashRemoveFiles_ 1"), S("EncodeOptionWebpPreset_ 3"),
         S("EncodeOption_DashMinTime_ ")}))));
    EXPECT_NE(r.EncodeOption_CreateDash, before.EncodeOption_CreateDash);
    EXPECT_NE(r.EncodeOption_DashRemoveFiles, before.EncodeOption_DashRemoveFiles);
    EXPECT_EQ(r.EncodeOptionWebpPreset, 3);
    EXPECT_EQ(r.EncodeOption_DashMinTime, QString());
}

TEST(PresetAdvancedKeys, SpecialStepsAsTables)
{
    struct Case {
        const char *what;
        QStringList elements;
        std::function<bool(const AdvancedObject &)> check;
    };
    const QString hlg = S("HLG / BT.2100");
    const Case cases[] = {
        {"GOP size empty gives Auto", {S("GOPSize ")}, [](const A &r) { return r.EncodeOption_GOPSize == "Auto"; }},
        {"GOP size cut at <", {S("GOPSize 25<0")}, [](const A &r) { return r.EncodeOption_GOPSize == "25"; }},
        {"GOP multiplier present but empty gives 0", {S("GOPAutoMultiplier ")},
         [](const A &r) { return r.EncodeOption_AutoGOPMultiplier == 0; }},
        {"timecode start empty, type 0", {S("TimeCodeStart ")},
         [](const A &r) { return r.EncodeOption_TimeCodeStart == "09:57:00:00"; }},
        {"timecode start empty, drop frame", {S("TimecodeType 2"), S("TimeCodeStart ")},
         [](const A &r) { return r.EncodeOption_TimeCodeStart == "09:57:00;00"; }},
        {"partitions empty stays empty", {S("Videox264Partitions ")},
         [](const A &r) { return r.EncodeOption_264Partitions.isEmpty(); }},
        {"HDR guard passes on 0", {S("265MasterRX 0")},
         [](const A &r) { return r.EncodeOption_265MasterRX == 0 && r.EncodeOption_265MasterGY == 0; }},
        {"HDR guard holds on empty", {S("265MasterRX "), S("265MasterGY 0.5")},
         [](const A &r) { return r.EncodeOption_265MasterGY == 0.69; }},
        {"tone-mapping bare key is no file", {S("265ToneMappingFileX")},
         [](const A &r) { return r.EncodeOption_265ToneMappingFile.isEmpty(); }},
        {"tone-mapping file stored plain by earlier versions", {S("265ToneMappingFileX /home/me/HDR info/dv 1.json")},
         [](const A &r) { return r.EncodeOption_265ToneMappingFile == "/home/me/HDR info/dv 1.json"; }},
        {"tone-mapping file in its quoted form", {S("265ToneMappingFileX \"/home/me/HDR info/dv 1.json\"")},
         [](const A &r) { return r.EncodeOption_265ToneMappingFile == "/home/me/HDR info/dv 1.json"; }},
        {"source colours keep the colour fields", {S("ColorUseSource 1"), S("VideoColorSpace 3")},
         [](const A &r) { return r.EncodeOption_ColorSpace == 5 && r.EncodeOption_ColorTransfert == 0; }},
        {"colour values are read otherwise", {S("VideoColorSpace 3")},
         [](const A &r) { return r.EncodeOption_ColorSpace == 3; }},
        {"Loop inside the APNG loop text is no Loop flag", {S("Loop 0"), S("EncodeOption_APNGLoop 1")},
         [](const A &r) { return !r.EncodeOption_Loop && r.EncodeOption_APNGLoop == "1"; }},
        {"audio encoder absent gives 0", {}, [](const A &r) { return r.EncodeOption_AudioOpusEncoder == 0; }},
    };
    for (const Case &c : cases) {
        SettingsTestState state;
        const auto item = AddItem();
        Advanced(item).EncodeOption_ColorSpace = 5;
        ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(Preset(c.elements))));
        EXPECT_TRUE(c.check(Advanced(item))) << c.what;
    }
    // The HLG rule: a transfer left at 0 follows an HLG source, and only then.
    for (const bool hlgSource : {true, false}) {
        SettingsTestState state;
        const auto item = AddItem();
        item->VideoTransferCharacteristics = hlgSource ? hlg : S("BT.709");
        ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(Preset({S("VideoColorTransfert 0")}))));
        EXPECT_EQ(Advanced(item).EncodeOption_ColorTransfert, hlgSource ? 16 : 0);
        ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(Preset({S("VideoColorTransfert 14")}))));
        EXPECT_EQ(Advanced(item).EncodeOption_ColorTransfert, 14);
    }
}

TEST(PresetAdvancedKeys, HostilePresetsGiveBoundedValues)
{
    SettingsTestState state;
    const auto item = AddItem();
    const QString huge(1024 * 1024, u'x');
    QString text = Preset({S("AdvancedQmin 1e300"), S("AdvancedQmax -1e300"), S("QBlur nan"),
                           S("VideoUserEncodeOptions <key>AdvancedTrellis 9"), S("AdvancedThreadSlides ") + huge});
    text.chop(20); // a cut file
    ASSERT_TRUE(ReadPresetAdvancedKeys(SettingsElements(text)));
    const AdvancedObject &r = Advanced(item);
    EXPECT_EQ(r.EncodeOption_Qmin, std::numeric_limits<qint64>::max());
    EXPECT_EQ(r.EncodeOption_Qmax, std::numeric_limits<qint64>::min());
    EXPECT_EQ(r.EncodeOption_QBlur, 0.0);
    EXPECT_EQ(r.EncodeOption_ThreadSlides, huge);

    // A NaN is written "NaN" and reads back as 0 (a lossy case, as infinity is).
    Advanced(item).EncodeOption_QBlur = std::nan("");
    EXPECT_TRUE(WritePresetAdvancedKeys(0).contains(S("<key>QBlur NaN</key><false/>\r")));
    EXPECT_EQ(WritePresetAdvancedKeys(5), QString());
    CurrentBatchIndex = -1;
    EXPECT_FALSE(ReadPresetAdvancedKeys(SettingsElements(text)));
}
