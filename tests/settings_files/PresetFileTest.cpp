/*
 * Checks how presets are saved and loaded by sending items through text and files and comparing
 * what comes back. Items sit in the global batch list; the write side takes an item by its index,
 * while the read side fills the current item and updates the globals that describe the current
 * preset. A SettingsTestState therefore has to exist before an item is added or a preset touched,
 * and its recorded dialogs show what the user would have been told. GoldenItem supplies a
 * realistic item and FillHostile one whose values imitate the file's own syntax. The last tests
 * compare the keys written with the keys looked up, so that reader and writer cannot drift apart.
 */
#include "settings_files/PresetFile.h"

#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetGlobals.h"

#include "SettingsTestState.h"
#include "support/OwnProgramFolder.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "settings_files/KeyedSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <memory>
#include <variant>

namespace {

// Decodes as UTF-8 because some test literals hold characters such as ü and ✓, which a Latin-1
// conversion would garble.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// The item of the golden preset: one metadata record, trimming on, two subtitles.
std::shared_ptr<batchObject> GoldenItem()
{
    // The item joins the batch list here, which is why tests can pass index 0 to SavePreset or
    // BuildPresetText straight after a fresh state.
    auto item = AddItemWithGeneral();
    item->EncodePreset = S("My Preset");
    item->EncodePresetName = S("My Preset");
    // The preset text holds -1 for this number whatever the item says, so a value other than -1
    // shows that the golden bytes do not depend on it.
    item->EncodePresetMenuCheckedNumber = 4;
    item->EncodeContainer = S("MP4");
    item->EncodeFileExtension = S(".mp4");
    item->EncodeAudioSyncType = 2;
    item->EncodeAudioNormalisation = true;
    item->EncodeAudioNormalisationTreshold = -23;
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = S("00:00:01.000");
    item->EncodeTrimmingStop = S("00:00:09.500");
    item->EncodeTrimmingLength = S("00:00:08.500");
    item->EncodeTrimmingStartFrame = S("25");
    item->EncodeTrimmingStopFrame = S("237");
    GeneralObject &g = *item->EncodeGeneralObject.first();
    g.EncodeOption_XPassEncoding = 1;
    g.EncodeOption_WriteMoovAtom = true;
    g.EncodeOption_ForceKeyFramesChapter = true;
    g.EncodeOption_FOURCC = S("avc1");
    g.EncodeOption_Brand = S("mp42");
    g.EncodeOption_CustomEncodeoptions = S("-tune film");
    g.EncodeOption_AlwaysSetEncodeandTagDate = 1;
    // CopyMOVtags reaches the file only along with a metadata record, so the record added below is
    // needed for this line of the golden preset.
    g.CopyMOVtags = true;
    auto metadata = std::make_shared<MetadataObject>();
    metadata->Title = S("A Title");
    metadata->Genre = S("Documentary");
    metadata->Copy = true;
    item->EncodeMetadataObjects.append(metadata);
    // The two records differ in each of the three fields, so that mixed-up subtitle numbers would
    // change the text.
    for (int i = 0; i < 2; ++i) {
        auto subtitle = std::make_shared<SubtitleObject>();
        subtitle->CharsetEncoding = i == 0 ? S("UTF-8") : S("CP1252");
        subtitle->StreamLangauge = i == 0 ? S("eng") : S("ger");
        subtitle->HardburningScaler = i == 1;
        item->EncodeSubtitleObjects.append(subtitle);
    }
    return item;
}

// Gives every preset field of the item a hostile value that differs from its default.
void FillHostile(batchObject &item)
{
    // Each text could mislead a reader that searches for keys: a closing tag with an entity, a
    // complete foreign element, line breaks, the start of another key's line, non-ASCII characters
    // and quotes, a lone angle bracket, spaces at the edge.
    const QString texts[] = {S("</key>&amp;"), S("<key>WriteMoovAtom 1</key>"), S("line\r\nbreak"),
                             S("EncodePreset evil"), S("ü ✓ \"q\" 'q'"), S("a<b"), S(" lead"), S("trail ")};
    int n = 0;
    // The counter goes up before it is used and is appended to the text, so no two values are
    // alike and swapped fields are noticed. The first call gives texts[1] with a 1 behind it, the
    // eighth wraps round to texts[0] with an 8.
    auto next = [&] {
        ++n;
        return texts[n % std::size(texts)] + QString::number(n);
    };
    item.EncodePreset = next();
    item.EncodePresetName = next();
    item.EncodeContainer = next();
    item.EncodeFileExtension = next();
    item.EncodeAudioSyncType = -7;
    item.EncodeAudioNormalisation = true;
    item.EncodeAudioNormalisationTreshold = 42;
    item.EncodeAudioSplitChannels = true;
    item.EncodeTrimming = true;
    item.EncodeTrimmingStart = next();
    item.EncodeTrimmingStop = next();
    item.EncodeTrimmingLength = next();
    item.EncodeTrimmingStartFrame = next();
    item.EncodeTrimmingStopFrame = next();
    GeneralObject &g = *item.EncodeGeneralObject.first();
    // Walking the model's field table instead of naming members brings a newly added field into
    // the round trip without a change here.
    for (const auto &field : GeneralObject::Fields()) {
        // A field without a preset key is not stored in the file, so a value set here could not
        // come back.
        if (!field.hasPresetKey())
            continue;
        // The table holds pointers to members of different types in a variant; the visitor is
        // compiled once for each type, and T is the type of the member pointed to.
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(g.*member)>;
                // The choice is made at compile time, since assigning a text to a bool or int
                // member would not compile. A member of another type would keep its default.
                if constexpr (std::is_same_v<T, QString>)
                    g.*member = next();
                else if constexpr (std::is_same_v<T, bool>)
                    g.*member = true;
                else if constexpr (std::is_same_v<T, int>)
                    g.*member = 3;
            },
            field.member);
    }
    auto metadata = std::make_shared<MetadataObject>();
    // Unlike the general fields, these are not filtered by hasPresetKey: the tests treat each
    // metadata field as stored in the preset.
    for (const auto &field : MetadataObject::Fields()) {
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype((*metadata).*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    (*metadata).*member = next();
                else if constexpr (std::is_same_v<T, bool>)
                    (*metadata).*member = true;
            },
            field.member);
    }
    // Assigning the list, not appending to it, leaves exactly one record, the number for which the
    // writer stores the metadata fields.
    item.EncodeMetadataObjects = {metadata};
    auto subtitle = std::make_shared<SubtitleObject>();
    subtitle->CharsetEncoding = next();
    subtitle->StreamLangauge = next();
    subtitle->HardburningScaler = true;
    item.EncodeSubtitleObjects = {subtitle};
}

// The "Presets" folder of a program folder of the test's own.
class BuiltInPresets
{
public:
    // Creates the folder at once, so that add can write into it. The path is taken a single time
    // and stays fixed for the life of the object.
    BuiltInPresets() : m_path(PresetsFolder()) { QDir().mkpath(m_path); }
    void add(const QString &fileName, const QByteArray &bytes) { WriteBytes(m_path + u'/' + fileName, bytes); }

private:
    // Must stay declared before m_path: members are initialised in the order of declaration, and
    // PresetsFolder() has to be asked after the test's own program folder is in place.
    OwnProgramFolder m_own;
    QString m_path;
};

} // namespace

TEST(PresetFile, PresetMatchesGoldenBytes)
{
    SettingsTestState state;
    GoldenItem();
    const QByteArray golden = ReadBytes(GoldenPath("preset.prf"));
    // ReadBytes may give nothing for a golden file that is not found; stopping here keeps that
    // from looking like a difference in the written preset.
    ASSERT_FALSE(golden.isEmpty());
    ASSERT_TRUE(SavePreset(S("My Preset"), 0));
    EXPECT_EQ(ReadBytes(UserPresetPath(S("My Preset"))), golden);
    EXPECT_TRUE(golden.endsWith("</plist>\r\r\n"));
    // SavePreset has to lower this flag when it is done, because a raised flag blocks the next
    // save.
    EXPECT_FALSE(SavingSettingsFile);
    EXPECT_EQ(state.dialogs.Count(), 0);
}

// Changes one part of the golden item at a time and looks at the text built from it, without a
// file. The changes add up: trimming, for example, is switched off while the item holds two
// metadata records.
TEST(PresetFile, MetadataTrimmingAndSubtitleLines)
{
    SettingsTestState state;
    auto item = GoldenItem();
    // Builds the text anew on each call, so it shows the item as it is at that moment. Splitting
    // at kCR gives one list entry per line, which lets contains compare a whole element and not a
    // part of it.
    auto lines = [] { return BuildPresetText(0).split(kCR); };

    item->EncodeMetadataObjects.clear();
    QStringList text = lines();
    // The count is written even when it is 0, while the title and CopyMOVtags drop out, although
    // the golden item has CopyMOVtags switched on.
    EXPECT_TRUE(text.contains(S("<key>MetadataCount 0</key><false/>")));
    EXPECT_FALSE(BuildPresetText(0).contains(S("MetadataTitle")));
    EXPECT_FALSE(BuildPresetText(0).contains(S("CopyMOVtags")));

    // With two records the count says 2 but no fields follow: the keys carry no record number, so
    // the file has room for the fields of a single record.
    item->EncodeMetadataObjects = {std::make_shared<MetadataObject>(), std::make_shared<MetadataObject>()};
    EXPECT_TRUE(lines().contains(S("<key>MetadataCount 2</key><false/>")));
    EXPECT_FALSE(BuildPresetText(0).contains(S("MetadataTitle")));

    item->EncodeTrimming = false;
    text = lines();
    EXPECT_TRUE(text.contains(S("<key>encodeTrimming 0</key><false/>")));
    // The item still holds 00:00:01.000 as its start; with trimming off the times are left out and
    // only the switch is stored.
    EXPECT_FALSE(BuildPresetText(0).contains(S("EncodeTrimmingStart")));

    // The menu numbers are constants, whatever the item holds.
    item->EncodePresetMenuCheckedNumber = 9;
    // Set to 9, a value that must not turn up: the file is expected to hold 0 for this number and
    // -1 for the one before it.
    item->EncodePresetSubCheckedNumber3 = 9;
    text = lines();
    EXPECT_TRUE(text.contains(S("<key>EncodePresetMenuCheckedNumber -1</key><false/>")));
    EXPECT_TRUE(text.contains(S("<key>EncodePresetSubCheckedNumber3 0</key><false/>")));

    item->EncodeSubtitleObjects.clear();
    EXPECT_FALSE(BuildPresetText(0).contains(S("Subtitle")));
}

TEST(PresetFile, SaveThenLoadIntoAnotherItemWithHostileValues)
{
    SettingsTestState state;
    auto source = AddItemWithGeneral();
    FillHostile(*source);
    // Differs from the -1 that loading gives, so the check on the target further down cannot pass
    // by a copied value.
    source->EncodePresetMenuCheckedNumber = 5;
    ASSERT_TRUE(SavePreset(S("hostile ✓ : name"), 0));

    // The new item becomes the current one, and that is the one LoadPreset fills; the source stays
    // at index 0 untouched for the comparison.
    auto target = AddItemWithGeneral();
    // The reader fills subtitle records that exist and adds none, so the target needs one
    // beforehand. Without it there would be no first record to compare below.
    target->EncodeSubtitleObjects = {std::make_shared<SubtitleObject>()};
    ASSERT_TRUE(LoadPreset(S("hostile ✓ : name"), 0));

    const char *const itemFields[] = {
        "EncodePreset", "EncodePresetName", "EncodeContainer", "EncodeFileExtension", "EncodeAudioSyncType",
        "EncodeAudioNormalisation", "EncodeAudioNormalisationTreshold", "EncodeAudioSplitChannels", "EncodeTrimming",
        "EncodeTrimmingStart", "EncodeTrimmingStop", "EncodeTrimmingLength", "EncodeTrimmingStartFrame",
        "EncodeTrimmingStopFrame",
    };
    for (const char *name : itemFields) {
        const auto *field = FindField<batchObject>(S(name));
        // Stops the test when a name is not in the field table, since the next line dereferences
        // the pointer.
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(FieldText(*target, *field), FieldText(*source, *field)) << name;
    }
    EXPECT_EQ(target->EncodePresetMenuCheckedNumber, -1);
    EXPECT_EQ(target->EncodePresetSubCheckedNumber1, -1);
    EXPECT_EQ(target->EncodePresetSubCheckedNumber2, -1);
    EXPECT_EQ(target->EncodePresetSubCheckedNumber3, 0);
    const GeneralObject &from = *source->EncodeGeneralObject.first();
    const GeneralObject &to = *target->EncodeGeneralObject.first();
    for (const auto &field : GeneralObject::Fields())
        if (field.hasPresetKey()) {
            EXPECT_EQ(FieldText(to, field), FieldText(from, field)) << field.name;
        }
    ASSERT_EQ(target->EncodeMetadataObjects.size(), 1);
    for (const auto &field : MetadataObject::Fields())
        EXPECT_EQ(FieldText(*target->EncodeMetadataObjects.first(), field),
                  FieldText(*source->EncodeMetadataObjects.first(), field))
            << field.name;
    for (const auto &field : SubtitleObject::Fields())
        if (field.hasPresetKey()) {
            EXPECT_EQ(FieldText(*target->EncodeSubtitleObjects.first(), field),
                      FieldText(*source->EncodeSubtitleObjects.first(), field))
                << field.name;
        }
    EXPECT_EQ(currentEncodeLoadMethode, 0);
    // The current preset takes the name stored inside the file, not the file name it was loaded
    // by; here the two differ.
    EXPECT_EQ(currentEncodepreset, source->EncodePreset);
    EXPECT_EQ(currentEncodepresetName, source->EncodePresetName);
    EXPECT_EQ(currentEncodeContainer, source->EncodeContainer);
}

TEST(PresetFile, CopyMOVtagsNeedsAMetadataRecordToBeSaved)
{
    SettingsTestState state;
    auto source = AddItemWithGeneral();
    source->EncodeGeneralObject.first()->CopyMOVtags = true;
    ASSERT_TRUE(SavePreset(S("tags"), 0));
    // The target starts with the tag switched on. The source has no metadata record, so its file
    // lacks the key, and loading must turn the missing key into false instead of leaving the old
    // true.
    auto target = AddItemWithGeneral();
    target->EncodeGeneralObject.first()->CopyMOVtags = true;
    ASSERT_TRUE(LoadPreset(S("tags"), 0));
    EXPECT_FALSE(target->EncodeGeneralObject.first()->CopyMOVtags);
}

// A damaged or empty preset file is refused as the preferences reader refuses
// its file: a message names it, and the item and current preset stay as they were.
TEST(PresetFile, ADamagedPresetIsRefusedAndTheItemKeepsItsSettings)
{
    SettingsTestState state;
    auto item = GoldenItem();
    const QByteArray whole = BuildPresetText(0).toUtf8();
    QByteArray random;
    // A fixed sequence in place of real randomness, so that each run sees the same bytes. The
    // second byte is (131 + 7) % 256 = 138, a UTF-8 continuation byte with no lead byte before it,
    // which already makes the text invalid.
    for (int i = 0; i < 700; ++i)
        random.append(char((i * 131 + 7) % 256));
    // The two cut cases differ in what is lost. The first keeps "<key>" and four more bytes, nine
    // in all, of an element beyond position 400, so it ends within a name. The second ends just
    // before the last element, so the elements left are whole and only the missing end of the file
    // gives the damage away.
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *why;
    } cases[] = {
        {"0 bytes", QByteArray(), "is empty"},
        {"random bytes", random, "holds text that is not UTF-8"},
        {"no settings", QByteArray("just some text"), "holds no settings"},
        {"cut inside an element", whole.left(whole.indexOf("<key>", 400) + 9), "is incomplete"},
        {"cut after an element", whole.left(whole.lastIndexOf("<key>")), "is incomplete"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The dialogs of the previous case must go, or the count of exactly one message below
        // would add up over the cases.
        state.dialogs.Clear();
        // The preset text stands in for the whole item: if loading changed any field that the
        // preset stores, the text built afterwards would differ.
        const QString before = BuildPresetText(0);
        currentEncodepresetName = S("kept");
        currentEncodeLoadMethode = 0;
        ASSERT_TRUE(WriteBytes(UserPresetPath(S("bad")), c.bytes));
        EXPECT_FALSE(LoadPreset(S("bad"), 0));
        EXPECT_EQ(BuildPresetText(0), before);
        EXPECT_EQ(currentEncodepresetName, S("kept"));
        EXPECT_EQ(state.dialogs.Count(DialogKind::Message), 1);
        EXPECT_TRUE(state.dialogs.Saw(S("The preset \"bad\" cannot be loaded.")));
        EXPECT_TRUE(state.dialogs.Saw(S(c.why)));
    }
    // The whole file is applied.
    ASSERT_TRUE(WriteBytes(UserPresetPath(S("good")), whole));
    // The same bytes that were cut above load when complete, which shows that the refusals came
    // from the damage and not from the content.
    EXPECT_TRUE(LoadPreset(S("good"), 0));
    EXPECT_EQ(currentEncodeContainer, S("MP4"));
}

TEST(PresetFile, MetadataRecordsFollowTheCount)
{
    // Loading adjusts the record list to the count. A count of 0, a missing one or the unreadable
    // "x" empties it, and "1" adds a record where there is none. Fields are filled when one record
    // results; with two records already there, "1" leaves both blank, and "2" on an empty list
    // adds nothing. A negative count such as -3 keeps an existing record and fills it.
    struct Case {
        const char *count; // nullptr: no MetadataCount element
        int recordsBefore;
        int recordsAfter;
        bool filled;
    } cases[] = {
        {"0", 1, 0, false}, {nullptr, 1, 0, false}, {"x", 1, 0, false}, {"1", 0, 1, true},
        {"1", 1, 1, true},  {"1", 2, 2, false},     {"2", 0, 0, false}, {"-3", 1, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.count ? c.count : "(none)") + " " + std::to_string(c.recordsBefore));
        // Made inside the loop, so that each case starts with a batch list of its own and its item
        // is the current one.
        SettingsTestState state;
        auto item = AddItemWithGeneral();
        for (int i = 0; i < c.recordsBefore; ++i)
            item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
        // The title is placed before the count, so a case that fills the record also shows that
        // the order of the elements does not matter.
        QString text = ValueKeyLine(S("MetadataTitle"), S("T"));
        if (c.count)
            text += ValueKeyLine(S("MetadataCount"), S(c.count));
        ApplyPresetText(text);
        ASSERT_EQ(item->EncodeMetadataObjects.size(), c.recordsAfter);
        // The list is empty in several cases, and first() must not be called on an empty list.
        if (c.recordsAfter > 0) {
            EXPECT_EQ(item->EncodeMetadataObjects.first()->Title, c.filled ? S("T") : QString());
        }
    }
}

TEST(PresetFile, SubtitleKeysOnlyForExistingRecords)
{
    SettingsTestState state;
    auto item = AddItemWithGeneral();
    item->EncodeSubtitleObjects = {std::make_shared<SubtitleObject>(), std::make_shared<SubtitleObject>()};
    QString text;
    // The text names four subtitles by the number at the end of the key, 0 to 3, but the item has
    // two records. Numbers 2 and 3 must be ignored, neither adding records nor reaching past the
    // end of the list.
    for (int i = 0; i < 4; ++i) {
        text += ValueKeyLine(S("SubtitleCharsetEncoding") + QString::number(i), S("cs%1").arg(i));
        text += ValueKeyLine(S("SubtitleStreamLangauge") + QString::number(i), S("l%1").arg(i));
        text += BoolKeyLine(true, S("SubtitleHardburningScaler"), QString::number(i));
    }
    ApplyPresetText(text);
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 2);
    EXPECT_EQ(item->EncodeSubtitleObjects[0]->CharsetEncoding, S("cs0"));
    EXPECT_EQ(item->EncodeSubtitleObjects[1]->StreamLangauge, S("l1"));
    EXPECT_TRUE(item->EncodeSubtitleObjects[1]->HardburningScaler);
}

TEST(PresetFile, TrimmingAndNumbers)
{
    SettingsTestState state;
    auto item = AddItemWithGeneral();
    // An old value that has to vanish: the text switches trimming on without giving a stop time,
    // and the missing key empties the field.
    item->EncodeTrimmingStop = S("kept");
    ApplyPresetText(S("<key>encodeTrimming 1</key>\r <false/>\r") + ValueKeyLine(S("XPassEncoding"), S("2.9"))
                    + ValueKeyLine(S("AudioSyncType"), S("-1")));
    EXPECT_TRUE(item->EncodeTrimming);
    EXPECT_TRUE(item->EncodeTrimmingStart.isEmpty());
    EXPECT_TRUE(item->EncodeTrimmingStop.isEmpty());
    // The fraction is cut off and not rounded: 2.9 gives 2.
    EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_XPassEncoding, 2);
    EXPECT_EQ(item->EncodeAudioSyncType, -1);
}

TEST(PresetFile, LoadOutcomes)
{
    // Declared outside the loop because the cases share the built-in folder, while each case gets
    // a fresh settings state.
    BuiltInPresets builtIn;
    builtIn.add(S("MATROSKA Container [.mkv].prf"),
                (SettingsHeader(SettingsFileKind::Preset) + ValueKeyLine(S("EncodePreset"), S("MATROSKA Container [.mkv]"))
                 + ValueKeyLine(S("EncodeContainer"), S("MKV")) + SettingsTrailer(SettingsFileKind::Preset))
                    .toUtf8());
    // The values KEEP and 7 are set before each load, so a row that expects them says that the
    // globals were left alone. A missing built-in preset behaves differently from a missing user
    // preset: the load fails and the item stays as it was, but the current container becomes MOV
    // and the method 1. A name that holds a path ends like a missing preset of its kind, even
    // though mine.prf exists in the user case.
    struct Case {
        const char *what;
        const char *name;
        int method;
        bool userFile;
        bool result;
        const char *container; // the current preset's container afterwards
        int methodAfter;
        bool itemChanged;
    } cases[] = {
        {"user preset read", "mine", 0, true, true, "AVI", 0, true},
        {"user preset missing", "mine", 0, false, false, "KEEP", 7, false},
        {"built-in read, other letter case", "Matroska Container [.mkv]", 1, false, true, "MKV", 1, true},
        {"built-in missing", "Nothing [.x]", 1, false, false, "MOV", 1, false},
        {"unknown method", "mine", 2, true, false, "KEEP", 7, false},
        {"a path for a name", "../mine", 0, true, false, "KEEP", 7, false},
        {"a path for a built-in", "../Presets/x", 1, false, false, "MOV", 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SettingsTestState state;
        auto item = AddItemWithGeneral();
        item->EncodeContainer = S("BEFORE");
        currentEncodeContainer = S("KEEP");
        currentEncodeLoadMethode = 7;
        // The second case relies on this file being absent, so the one written for the first case
        // must not survive into the next state.
        if (c.userFile)
            WriteBytes(ApplicationDataFolder() + S("/mine.prf"),
                       (SettingsHeader(SettingsFileKind::Preset) + ValueKeyLine(S("EncodeContainer"), S("AVI"))
                        + SettingsTrailer(SettingsFileKind::Preset))
                           .toUtf8());
        EXPECT_EQ(LoadPreset(S(c.name), c.method), c.result);
        EXPECT_EQ(currentEncodeContainer, S(c.container));
        EXPECT_EQ(currentEncodeLoadMethode, c.methodAfter);
        EXPECT_EQ(item->EncodeContainer != S("BEFORE"), c.itemChanged);
    }
}

TEST(PresetFile, LoadNeedsACurrentItemWithItsGeneralRecord)
{
    SettingsTestState state;
    WriteBytes(UserPresetPath(S("p")), ValueKeyLine(S("EncodeContainer"), S("AVI")).toUtf8());
    EXPECT_FALSE(LoadPreset(S("p"), 0));
    // Built directly and not with AddItemWithGeneral, so its list of general records is empty, and
    // loading must refuse it before touching the first record.
    auto item = std::make_shared<batchObject>();
    BatchItems.append(item);
    CurrentBatchIndex = 0;
    EXPECT_FALSE(LoadPreset(S("p"), 0));
    EXPECT_EQ(currentEncodeContainer, S("MOV"));
    // The batch list has one item, so index 5 lies outside it; the save must fail without leaving
    // a file behind.
    EXPECT_FALSE(SavePreset(S("p2"), 5));
    EXPECT_FALSE(QFileInfo::exists(UserPresetPath(S("p2"))));
}

TEST(PresetFile, OversizedPresetIsNotRead)
{
    SettingsTestState state;
    AddItemWithGeneral();
    // One byte more than kMaxPresetFileSize, the smallest size that is over the limit.
    WriteBytes(UserPresetPath(S("big")), QByteArray(int(kMaxPresetFileSize) + 1, 'x'));
    EXPECT_FALSE(LoadPreset(S("big"), 0));
}

TEST(PresetFile, PresetNamesAreFileNames)
{
    // A name becomes part of a path, so both kinds of slash, names made of dots, blank names and
    // control characters such as a tab are refused. A colon, brackets and non-ASCII letters are
    // allowed.
    struct Case {
        const char *name;
        bool valid;
    } cases[] = {
        {"My Preset", true}, {"a:b", true},  {"MP4 Container [.mp4]", true}, {"ü ✓", true},
        {"", false},         {"  ", false},  {"a/b", false},                 {"a\\b", false},
        {"..", false},       {".", false},   {"../x", false},                {"tab\there", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsValidPresetName(S(c.name)), c.valid) << c.name;
    EXPECT_FALSE(IsValidPresetName(QString(201, u'x')));

    SettingsTestState state;
    AddItemWithGeneral();
    EXPECT_FALSE(SavePreset(S("../escape"), 0));
    EXPECT_FALSE(SavePreset(S("a/b"), 0));
    EXPECT_EQ(state.dialogs.Count(DialogKind::Message), 2);
    EXPECT_FALSE(QFileInfo::exists(ApplicationDataFolder() + S("/../escape.prf")));
    // Neither refused name may leave anything in the folder, not even an empty or temporary file.
    EXPECT_EQ(QDir(ApplicationDataFolder()).entryList(QDir::Files), QStringList());
    // A name with a colon is kept whole, so that the item's name finds its file.
    ASSERT_TRUE(SavePreset(S("a:b"), 0));
    EXPECT_TRUE(QFileInfo::exists(ApplicationDataFolder() + S("/a:b.prf")));
}

// A name of a megabyte (from a preferences file made elsewhere) is told in a
// message of a line, not of a megabyte.
TEST(PresetFile, AHugeNameGivesAShortMessage)
{
    // 1 << 20 is 1,048,576 characters.
    const QString huge = QString(1 << 20, u'x');
    SettingsTestState state;
    AddItemWithGeneral();
    EXPECT_FALSE(LoadPreset(huge, 0));
    // Exactly one message is required before Last() is used, so the texts checked next belong to
    // this load.
    ASSERT_EQ(state.dialogs.Count(DialogKind::Message), 1);
    for (const QString &text : state.dialogs.Last().texts)
        EXPECT_LT(text.size(), 300) << text.left(100).toStdString();
    EXPECT_TRUE(state.dialogs.Saw(S("xxx...")));

    // The current preset of the preferences file.
    state.dialogs.Clear();
    currentEncodepresetName = huge;
    currentEncodeLoadMethode = 0;
    ASSERT_TRUE(SavePreferences());
    // SavePreferences stored the huge name with method 0, a user preset; reading the preferences
    // back tries to load that preset and has to report the failure in short form too.
    LoadPreferences(QSize());
    ASSERT_GE(state.dialogs.Count(DialogKind::Message), 1);
    for (const RecordedDialog &call : state.dialogs.Calls())
        for (const QString &text : call.texts)
            EXPECT_LT(text.size(), 300) << text.left(100).toStdString();

    // Saving under that name: the message names the path it could not write, cut.
    state.dialogs.Clear();
    EXPECT_FALSE(SavePreset(huge, 0));
    ASSERT_GE(state.dialogs.Count(DialogKind::Message), 1);
    for (const RecordedDialog &call : state.dialogs.Calls())
        for (const QString &text : call.texts)
            EXPECT_LT(text.size(), 1000) << text.left(100).toStdString();
}

TEST(PresetFile, AnExistingPresetIsReplacedOnlyWhenTheUserAgrees)
{
    SettingsTestState state;
    auto item = AddItemWithGeneral();
    item->EncodeContainer = S("FIRST");
    ASSERT_TRUE(SavePreset(S("p"), 0));
    const QByteArray first = ReadBytes(UserPresetPath(S("p")));
    EXPECT_EQ(state.dialogs.Count(DialogKind::Confirm), 0);

    item->EncodeContainer = S("SECOND");
    // The answer has to be queued before the call that asks, since SavePreset puts the question
    // while it runs.
    state.dialogs.AnswerNext(DialogAnswer::No);
    EXPECT_FALSE(SavePreset(S("p"), 0));
    EXPECT_EQ(ReadBytes(UserPresetPath(S("p"))), first);
    EXPECT_EQ(state.dialogs.Count(DialogKind::Confirm), 1);

    state.dialogs.AnswerNext(DialogAnswer::Yes);
    EXPECT_TRUE(SavePreset(S("p"), 0));
    EXPECT_TRUE(ReadBytes(UserPresetPath(S("p"))).contains("<key>EncodeContainer SECOND</key>"));
}

TEST(PresetFile, FailedOrBlockedSaves)
{
    SettingsTestState state;
    auto item = AddItemWithGeneral();
    ASSERT_TRUE(SavePreset(S("p"), 0));
    const QByteArray before = ReadBytes(UserPresetPath(S("p")));

    // Another settings file is being written: nothing at all happens.
    SavingSettingsFile = true;
    // The flag is raised by hand to act as another save in progress. It has to be lowered again
    // below, or the saves that follow would be turned away for the wrong reason.
    EXPECT_FALSE(SavePreset(S("q"), 0));
    EXPECT_FALSE(QFileInfo::exists(UserPresetPath(S("q"))));
    SavingSettingsFile = false;

    // A write that fails midway keeps the old preset and says so.
    item->EncodeContainer = S("CHANGED");
    // The preset p already exists, so the question about replacing it must be answered with Yes
    // for the save to get as far as the write.
    state.dialogs.AnswerNext(DialogAnswer::Yes);
    {
        // Writes fail as long as this object lives; the inner block ends that before the checks
        // and the last save.
        const FailingSettingsWrite failing;
        EXPECT_FALSE(SavePreset(S("p"), 0));
    }
    EXPECT_EQ(ReadBytes(UserPresetPath(S("p"))), before);
    EXPECT_TRUE(state.dialogs.Saw(S("Could not write plist file!")));
    EXPECT_FALSE(SavingSettingsFile);
    // The old preset must be the only file left, which rules out a leftover from the broken write.
    EXPECT_EQ(QDir(ApplicationDataFolder()).entryList(QDir::Files), QStringList{S("p.prf")});

    // A target that cannot be written.
    QDir().mkpath(UserPresetPath(S("dir")));
    state.dialogs.Clear();
    // A folder with the name of the preset file stands in the way, so no file can be opened there
    // for writing.
    EXPECT_FALSE(SavePreset(S("dir"), 0));
    EXPECT_TRUE(state.dialogs.Saw(S("You do not have the permission to write the plist file")));
}

TEST(PresetFile, ReaderAndWriterUseTheSameKeys)
{
    SettingsTestState state;
    GoldenItem();
    const QString text = BuildPresetText(0);
    QSet<QString> written;
    // Names are compared in folded case, so a key spelled with other capitals by the reader than
    // by the writer still counts as the same key.
    for (const QString &name : SettingsElementNames(text))
        written.insert(name.toCaseFolded());
    // An item without filters writes no filter section; the reader asks for it.
    written.insert(QStringLiteral("filterstreamscount"));

    // Has to exist before ApplyPresetText runs, because it collects the names looked up from then
    // on.
    SettingsLookupRecorder recorder;
    ApplyPresetText(text);
    QSet<QString> read;
    for (const QString &name : recorder.names())
        read.insert(name.toCaseFolded());
    // Equality catches both directions: a key that is written but not looked up, and one that is
    // looked up but not written. It needs the golden item, whose trimming, single metadata record
    // and subtitles bring those optional sections into the text.
    EXPECT_EQ(read, written);

    // The model's preset keys are the ones the file holds.
    for (const auto &field : GeneralObject::Fields())
        if (field.hasPresetKey()) {
            EXPECT_TRUE(written.contains(field.presetKey().toCaseFolded())) << field.name;
        }
    for (const auto &field : MetadataObject::Fields())
        EXPECT_TRUE(written.contains(field.presetKey().toCaseFolded())) << field.name;
    for (const auto &field : SubtitleObject::Fields())
        if (field.hasPresetKey()) {
            // Subtitle keys end in the number of their record; the golden item has two, so the
            // keys with a 1 belong to the second.
            EXPECT_TRUE(written.contains((field.presetKey() + u'1').toCaseFolded())) << field.name;
        }
}

// Guards the choice of key names. A key found by searching for its name would be read from the
// wrong line if that name, followed by a space, also ended a longer key.
TEST(PresetFile, NoKeysSearchTextOccursInAnotherKeysLine)
{
    SettingsTestState state;
    GoldenItem();
    const QStringList lines = BuildPresetText(0).split(kCR, Qt::SkipEmptyParts);
    const QStringList names = SettingsElementNames(BuildPresetText(0));
    for (const QString &name : names) {
        for (const QString &search : {name + u' ', name + QStringLiteral(" 1")}) {
            for (const QString &line : lines) {
                // The space after the name matters here as well: without it the line of
                // EncodePresetName would pass as the own line of EncodePreset and be skipped.
                if (line.startsWith(QStringLiteral("<key>") + name + u' ', Qt::CaseInsensitive))
                    continue; // its own line
                EXPECT_FALSE(line.contains(search, Qt::CaseInsensitive))
                    << search.toStdString() << " in " << line.toStdString();
            }
        }
    }
}

TEST(PresetFile, ReadsTheOriginalUnescapedForm)
{
    SettingsTestState state;
    auto item = AddItemWithGeneral();
    // The record is there before loading and the text gives a count of 1, so it is kept and
    // filled.
    item->EncodeMetadataObjects = {std::make_shared<MetadataObject>()};
    // As older versions wrote it: values exactly as typed, CR line ends.
    const QByteArray raw = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>\r\r"
                           "<key>EncodePreset Tom & Jerry <live></key><false/>\r"
                           "<key>EncodeContainer MKV</key><false/>\r"
                           "<key>VideoUserEncodeOptions -x264opts a=1:b=2 -metadata title=\"x&y\"</key><false/>\r"
                           "<key>WriteMoovAtom 1</key><false/>\r"
                           "<key>MetadataCount 1</key><false/>\r"
                           "<key>MetadataComment a</b & c</key><false/>\r"
                           "</dict>\r</plist>\r\r\n";
    ASSERT_TRUE(WriteBytes(UserPresetPath(S("old")), raw));
    ASSERT_TRUE(LoadPreset(S("old"), 0));
    // The bare & and the angle brackets belong to the value, which runs up to the closing key tag
    // and is not cut at the first bracket.
    EXPECT_EQ(item->EncodePreset, S("Tom & Jerry <live>"));
    EXPECT_EQ(item->EncodeContainer, S("MKV"));
    EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_CustomEncodeoptions,
              S("-x264opts a=1:b=2 -metadata title=\"x&y\""));
    EXPECT_TRUE(item->EncodeGeneralObject.first()->EncodeOption_WriteMoovAtom);
    ASSERT_EQ(item->EncodeMetadataObjects.size(), 1);
    // A closing tag of another name does not end the value either: "</b" stays part of the
    // comment.
    EXPECT_EQ(item->EncodeMetadataObjects.first()->Comment, S("a</b & c"));
}

