// The filter keys of preset files: every field of every filter type written
// and read back into a new item, keys that cannot run into one another
// whatever the record number, reader and writer naming the same keys, and
// hostile or damaged filter sections that change nothing they do not name.
#include "settings_files/PresetFilterKeys.h"

#include "SettingsTestState.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PresetAdvancedKeys.h"
#include "settings_files/PresetFile.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <clocale>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Fields no preset keeps: reserved ones nothing sets, and the crop switches of
// older presets, which are read as the crop mode they stand for.
const std::set<std::string> kNotKept = {"CropAutoDetect", "CropAutoDetectType", "CropKeepAspectRatio",
                                        "CropAutoto196",  "CropAutoto43",       "ImageFXBrightness1",
                                        "CropCustom"};

bool IsIdentity(const FieldInfo<FilterObject> &f)
{
    return std::string(f.name) == "filterKind" || std::string(f.name) == "filterType";
}

// Texts that have broken naive readers and writers.
QString HostileText(int n)
{
    static const QStringList texts{
        S("</key><false/>\r<key>Filter_Padtop0 99</key><false/>\r<key>LUT3DFile1 /etc/passwd"),
        S("a<b & c &amp; d"),
        S("line\r\nbreak"),
        S(" lead and trail "),
        S("ü ✓ 日本 2,5"),
        S("<key>FilterStreamsCount 9</key>"),
    };
    return texts.at(n % texts.size()) + QString::number(n);
}

// Sets every kept field of the record away from its value (n varies the values).
void ChangeEveryKeptField(FilterObject &record, int n)
{
    int k = n;
    for (const auto &f : FilterObject::Fields()) {
        if (kNotKept.count(f.name) || IsIdentity(f))
            continue;
        ++k;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(record.*member)>;
                T &value = record.*member;
                if constexpr (std::is_same_v<T, bool>)
                    value = !value;
                else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
                    value = value == -k ? k : -k;
                else if constexpr (std::is_same_v<T, double>)
                    value = value + 2.5 + k / 1024.0;
                else if constexpr (std::is_same_v<T, QString>)
                    value = HostileText(k);
                else if constexpr (std::is_same_v<T, QColor>)
                    value = QColor((k * 37) % 256, (k * 11) % 256, (k * 5 + 1) % 256, 128 + k % 100);
            },
            f.member);
    }
}

void ExpectSameKeptFields(const FilterObject &expected, const FilterObject &actual, const std::string &what)
{
    for (const auto &f : FilterObject::Fields())
        if (!kNotKept.count(f.name)) {
            EXPECT_EQ(FieldText(actual, f), FieldText(expected, f)) << what << " " << f.name;
        }
}

// An item with one record of every filter type, every kept field changed.
std::shared_ptr<batchObject> ItemWithEveryType()
{
    auto item = AddItemWithGeneral();
    int n = 0;
    for (const FilterTypeInfo &type : FilterTypes()) {
        auto record = CreateFilter(QLatin1String(type.filterType));
        ChangeEveryKeptField(*record, 7 * n++);
        item->EncodeFilterObjects << record;
    }
    return item;
}

// Keeps the default locale (Qt's and the C library's) for a test.
class LocaleRestorer
{
public:
    LocaleRestorer() : m_qt(QLocale()), m_c(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleRestorer()
    {
        QLocale::setDefault(m_qt);
        std::setlocale(LC_ALL, m_c.c_str());
    }

private:
    QLocale m_qt;
    std::string m_c;
};

} // namespace

TEST(PresetFilterKeys, EveryFieldOfEveryTypeComesBackInANewItem)
{
    SettingsTestState state;
    LocaleRestorer locale;
    // Reals are written and read alike in any locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    const auto source = ItemWithEveryType();
    const QString text = BuildPresetText(0);
    ASSERT_TRUE(text.contains(QStringLiteral("<key>FilterStreamsCount %1</key>").arg(FilterTypeCount)));

    const auto target = AddItemWithGeneral();
    target->EncodeFilterObjects << CreateFilter(S("Yadif"));
    ApplyPresetText(text);
    ASSERT_EQ(target->EncodeFilterObjects.size(), source->EncodeFilterObjects.size());
    for (qsizetype i = 0; i < source->EncodeFilterObjects.size(); ++i) {
        const FilterObject &from = *source->EncodeFilterObjects.at(i);
        ExpectSameKeptFields(from, *target->EncodeFilterObjects.at(i), from.filterType.toStdString());
    }
    EXPECT_EQ(state.dialogs.Count(), 0);
}

TEST(PresetFilterKeys, EveryFieldIsKeptOrListedAsNotKept)
{
    // A field added to the record is kept by presets unless it is listed here.
    QSet<QString> stemmed;
    const QStringList stems = PresetFilterKeyStems();
    for (const auto &f : FilterObject::Fields()) {
        const QString name = QString::fromLatin1(f.name);
        const bool kept = stems.contains(f.presetKey()) || stems.contains(name + u'_')
                          || stems.contains(f.presetKey() + S("Red")) || stems.contains(name + S("Red_"));
        EXPECT_EQ(kept, !kNotKept.count(f.name) || name == S("CropCustom")) << f.name;
    }
}

TEST(PresetFilterKeys, NoKeyWithARecordNumberIsAnotherKeyWithAnother)
{
    SettingsTestState state;
    // The keys of the rest of a preset, with their first index.
    auto item = AddItemWithGeneral();
    item->EncodeVideoStreamsObjects = {std::make_shared<VideoObject>()};
    item->EncodeAudioStreamsObjects = {std::make_shared<AudioObject>()};
    item->AudioStreams = S("Stream #0:1: Audio: aac, 48000 Hz, stereo");
    item->VideoStreams = S("Stream #0:0: Video: h264, yuv420p, 320x240");
    item->EncodeSubtitleObjects = {std::make_shared<SubtitleObject>()};
    item->EncodeMetadataObjects = {std::make_shared<MetadataObject>()};
    item->EncodeTrimming = true;
    QSet<QString> others;
    for (const QString &name : SettingsElementNames(BuildPresetText(0)))
        others.insert(name.toCaseFolded());
    for (const QString &name : PresetAdvancedKeyNames())
        others.insert(name.toCaseFolded());

    QStringList stems = PresetFilterKeyStems() + PresetFilterReadOnlyKeyStems();
    // Keys are looked up without regard to letter case.
    QSet<QString> seen;
    for (const QString &stem : stems) {
        ASSERT_FALSE(stem.isEmpty());
        for (int i = 0; i <= 999; ++i) {
            const QString key = (stem + QString::number(i)).toCaseFolded();
            EXPECT_FALSE(others.contains(key)) << key.toStdString();
            if (seen.contains(key))
                ADD_FAILURE() << stem.toStdString() << " with " << i << " is another key: " << key.toStdString();
            seen.insert(key);
        }
    }
    EXPECT_FALSE(seen.contains(S("filterstreamscount")));
}

TEST(PresetFilterKeys, ReaderLooksUpWhatTheWriterWrites)
{
    SettingsTestState state;
    ItemWithEveryType()->EncodeMetadataObjects = {std::make_shared<MetadataObject>()};
    const QString text = BuildPresetText(0);
    QSet<QString> expected;
    for (const QString &name : SettingsElementNames(text))
        expected.insert(name.toCaseFolded());
    // The crop switches of older presets are only read.
    for (int i = 0; i < FilterTypeCount; ++i)
        for (const QString &stem : PresetFilterReadOnlyKeyStems())
            expected.insert((stem + QString::number(i)).toCaseFolded());

    AddItemWithGeneral();
    SettingsLookupRecorder recorder;
    ApplyPresetText(text);
    QSet<QString> read;
    for (const QString &name : recorder.names())
        read.insert(name.toCaseFolded());
    EXPECT_EQ(read - expected, QSet<QString>());
    EXPECT_EQ(expected - read, QSet<QString>());
    // The text box switch is one of them: the writer writes it and the reader reads it.
    EXPECT_TRUE(read.contains(S("filterdrawtextbox0")));
}

TEST(PresetFilterKeys, AbsentKeysGiveTheValuesOfANewFilterOfTheType)
{
    SettingsTestState state;
    // Records that name only their type, as a hand-written or older preset may.
    QStringList elements{QStringLiteral("FilterStreamsCount %1").arg(FilterTypeCount)};
    int i = 0;
    for (const FilterTypeInfo &type : FilterTypes()) {
        elements << QStringLiteral("Filter_filterKind%1 %2").arg(i).arg(QLatin1String(type.filterKind));
        elements << QStringLiteral("Filter_filterType%1 %2").arg(i++).arg(QString::fromLatin1(type.filterType).toUpper());
    }
    const auto item = AddItemWithGeneral();
    ApplyPresetText(PresetOfElements(elements));
    ASSERT_EQ(item->EncodeFilterObjects.size(), FilterTypeCount);
    i = 0;
    for (const FilterTypeInfo &type : FilterTypes()) {
        const auto fresh = CreateFilter(QLatin1String(type.filterType));
        const FilterObject &read = *item->EncodeFilterObjects.at(i++);
        for (const auto &f : FilterObject::Fields())
            EXPECT_EQ(FieldText(read, f), FieldText(*fresh, f)) << type.filterType << " " << f.name;
    }
    // Channel mapping keeps its stereo layout, colour space its "all" rows.
    const auto mapping = CreateFilter(S("Channel Mapping"));
    EXPECT_EQ(item->EncodeFilterObjects.at(int(FilterType::ChannelMapping))->ChannelMappingLayout,
              mapping->ChannelMappingLayout);
    EXPECT_EQ(state.dialogs.Count(), 0);
}

TEST(PresetFilterKeys, ValuesOfOlderPresets)
{
    SettingsTestState state;
    struct Case {
        const char *type;
        QStringList elements; // besides the count and the identity of record 0
        std::function<void(const FilterObject &)> check;
    };
    const Case cases[] = {
        // Flags as " 1" and " 0", numbers cut toward zero, reals with their fraction.
        {"Kernel Deinterlacing",
         {S("Filterkerndeintmap0 0"), S("FilterKerndeintorder0 1"), S("FilterKerndeintthres0 -7.9")},
         [](const FilterObject &f) {
             EXPECT_FALSE(f.Kerndeintmap);
             EXPECT_TRUE(f.Kerndeintorder);
             EXPECT_EQ(f.Kerndeintthres, -7);
         }},
        {"Video Fade-In/Out", {S("FilterfadeIn0 2.5"), S("FilterfadeOut0 2,5")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.FadeIn, 2.5);
             EXPECT_EQ(f.FadeOut, 2.0); // a comma is no decimal point in any locale
         }},
        // Colour parts held to 0..255, the alpha kept.
        {"Draw Text",
         {S("filterdrawTextColorRed0 300"), S("filterdrawTextColorGreen0 -5"), S("filterdrawTextColorBlue0 128.7"),
          S("filterdrawTextBoxColorRed0 99999999999999999999"), S("filterdrawTextBox0 1")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.DrawTextColor, QColor(255, 0, 128, 255));
             EXPECT_EQ(f.DrawTextBoxColor, QColor(255, 0, 0, 255));
             EXPECT_TRUE(f.DrawTextBox);
         }},
        {"Draw Text", {S("DrawTextColorAlpha_0 1000"), S("DrawTextShadowColorAlpha_0 -1")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.DrawTextColor.alpha(), 255);
             EXPECT_EQ(f.DrawTextShadowColor.alpha(), 0);
         }},
        // The crop switches of older presets stand for a crop mode.
        {"Cropping", {S("Filter_CropMode0 0"), S("Filter_CropTypeDetect0 0"), S("Filter_CropAutoto196 1")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.CropMode, 0); // the switch of record 0 is "Filter_CropAutoto1960"
             EXPECT_EQ(f.CropSquareType, 0);
         }},
        {"Cropping", {S("Filter_CropMode0 0"), S("Filter_CropAutoto1960 1"), S("Filter_CropAutoto430 1")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.CropMode, 2);
             EXPECT_EQ(f.CropSquareType, 1);
         }},
        {"Cropping", {S("Filter_CropMode0 2"), S("Filter_CropModulus0 16"), S("Filter_CropCustom0 1")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.CropMode, 4);
             EXPECT_EQ(f.CropModulus, 1);
             EXPECT_FALSE(f.CropCustom);
         }},
        {"Cropping", {S("Filter_CropMode0 2"), S("Filter_CropModulus0 16"), S("Filter_CropCustom0 0")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.CropMode, 2);
             EXPECT_EQ(f.CropModulus, 16);
         }},
        // The keys of record 11 are not record 1's, nor record 1's record 11's.
        {"(De)interleave Fields", {S("FilterILluma_swap10 1"), S("Filterilluma_mode01 5")},
         [](const FilterObject &f) {
             EXPECT_FALSE(f.ILluma_swap);
             EXPECT_EQ(f.ILluma_mode, 0);
         }},
        // Files are kept by name, found or not (the job tells when one is missing).
        {"Overlay", {S("FilterWatermarkFile0 /no/such/picture.png"), S("FilterWatermarkFileDisplay0 picture.png")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.WatermarkFile, S("/no/such/picture.png"));
             EXPECT_EQ(f.WatermarkFileDisplay, S("picture.png"));
         }},
        {"LUT 3D", {S("LUT3DMode0 2")}, [](const FilterObject &f) { EXPECT_EQ(f.LUT3DMode, 2); }},
        // The curves file of another computer; the name the editor shows stays
        // as stored (an older preset stores none).
        {"Color Curves", {S("FilterCurvesASVFile0 C:\\Users\\me\\film look.acv")},
         [](const FilterObject &f) {
             EXPECT_EQ(f.CurvesASVFile, S("C:\\Users\\me\\film look.acv"));
             EXPECT_EQ(f.CurvesASVFileDisplay, QString());
         }},
        {"Color Curves", {S("FilterCurvesASVFile0 /home/me/a.acv"), S("CurvesASVFileDisplay_0 ")},
         [](const FilterObject &f) { EXPECT_EQ(f.CurvesASVFileDisplay, QString()); }},
        {"Color Curves", {S("FilterCurvesASVFile0 /home/me/a.acv"), S("CurvesASVFileDisplay_0 shown")},
         [](const FilterObject &f) { EXPECT_EQ(f.CurvesASVFileDisplay, S("shown")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.elements.join(S(" | ")).toStdString());
        BatchItems.clear();
        const auto item = AddItemWithGeneral();
        ApplyPresetText(PresetOfElements(QStringList{S("FilterStreamsCount 1"), S("Filter_filterKind0 Video"),
                                           S("Filter_filterType0 ") + QLatin1String(c.type)}
                               + c.elements));
        ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
        c.check(*item->EncodeFilterObjects.first());
    }
    EXPECT_EQ(state.dialogs.Count(), 0);
}

// The text with the "</key>" of the first element that begins with start removed.
QString UnclosedKeyAfter(const QString &text, const QString &start)
{
    const qsizetype at = text.indexOf(start);
    EXPECT_GE(at, 0) << start.toStdString();
    const qsizetype close = text.indexOf(S("</key>"), at);
    return QString(text).remove(close, 6);
}

// The text with every "</key>" from the element that begins with start to
// the end of the elements removed; with after, that element follows them,
// closed.
QString NoKeyClosedFrom(const QString &text, const QString &start, const QString &after = {})
{
    const qsizetype from = text.indexOf(start);
    const qsizetype end = text.indexOf(S("</dict>"));
    EXPECT_GE(from, 0) << start.toStdString();
    EXPECT_GT(end, from);
    QString section = text.mid(from, end - from);
    section.remove(S("</key>"));
    return text.left(from) + section + after + text.mid(end);
}

TEST(PresetFilterKeys, HostilePresetsChangeNothingTheyDoNotName)
{
    SettingsTestState state;
    // A preset of two filters as the writer writes it, to cut and change.
    const auto source = AddItemWithGeneral();
    source->EncodeFilterObjects << CreateFilter(S("Scale")) << CreateFilter(S("Draw Text"));
    source->EncodeFilterObjects.at(1)->DrawTextText = S("hello");
    const QString written = BuildPresetText(0);
    const qsizetype secondRecord = written.indexOf(S("<key>Filter_filterKind1 "));
    ASSERT_GT(secondRecord, 0);

    enum Outcome { Kept, Replaced };
    struct Case {
        const char *what;
        QString text;
        Outcome outcome;
        int records;       // when replaced
        const char *saying; // a text of the message; nullptr: none
    };
    const Case cases[] = {
        {"a huge count", PresetOfElements({S("FilterStreamsCount 100000000"), S("Filter_filterType0 Scale")}), Kept, 0,
         "not a number from 0 to 256"},
        {"a count above the bound", PresetOfElements({S("FilterStreamsCount 257")}), Kept, 0, "from 0 to 256"},
        {"a negative count", PresetOfElements({S("FilterStreamsCount -1")}), Kept, 0, "\"-1\""},
        {"a count that is no number", PresetOfElements({S("FilterStreamsCount many")}), Kept, 0, "\"many\""},
        // A count is a whole number in digits alone.
        {"a count of 2.9", PresetOfElements({S("FilterStreamsCount 2.9"), S("Filter_filterType0 Scale"),
                                   S("Filter_filterType1 Yadif"), S("Filter_filterType2 Gradfun")}),
         Kept, 0, "\"2.9\" is not a number"},
        {"a count with blanks", PresetOfElements({S("FilterStreamsCount  2 "), S("Filter_filterType0 Scale"),
                                        S("Filter_filterType1 Yadif")}),
         Kept, 0, "\" 2 \" is not a number"},
        {"a count of 1e2", PresetOfElements({S("FilterStreamsCount 1e2"), S("Filter_filterType0 Scale")}), Kept, 0,
         "\"1e2\" is not a number"},
        {"a count of +2", PresetOfElements({S("FilterStreamsCount +2"), S("Filter_filterType0 Scale"),
                                  S("Filter_filterType1 Yadif")}),
         Kept, 0, "\"+2\" is not a number"},
        {"an empty count", PresetOfElements({S("FilterStreamsCount ")}), Kept, 0, "\"\" is not a number"},
        {"a count of 0", PresetOfElements({S("FilterStreamsCount 0")}), Replaced, 0, nullptr},
        {"no filter section", PresetOfElements({S("EncodeContainer MKV")}), Kept, 0, nullptr},
        {"a record without its type", PresetOfElements({S("FilterStreamsCount 2"), S("Filter_filterType0 Scale")}), Kept, 0,
         "no type for filter 2"},
        {"a file cut inside the second record", written.left(secondRecord + 400), Kept, 0,
         "ends inside the settings of filter 2"},
        {"a file cut inside an element", written.left(written.size() - 60), Kept, 0, "ends inside"},
        // A key whose "</key>" is missing runs into the next one and loses its value.
        {"a key of the first record not closed", UnclosedKeyAfter(written, S("<key>") + PresetFilterKeyStems().at(10) + u'0'), Kept, 0,
         "a key that is not closed"},
        {"a key of the second record not closed", UnclosedKeyAfter(written, S("<key>filterDrawTextText1 ")), Kept, 0,
         "a key that is not closed"},
        // A section in which no key is closed, the count's own included.
        {"no key of the section closed", NoKeyClosedFrom(written, S("<key>FilterStreamsCount ")), Kept, 0,
         "a key that is not closed"},
        {"no key of the section closed, a key after it",
         NoKeyClosedFrom(written, S("<key>FilterStreamsCount "), ValueKeyLine(S("MetadataTitle"), S("after"))), Kept,
         0, "a key that is not closed"},
        {"no key of a record closed", NoKeyClosedFrom(written, S("<key>Filter_filterKind0 ")), Kept, 0,
         "The preset's filters were not applied."},
        // The last key of the file runs to its end, as a file cut inside it does.
        {"the last key of the file not closed", UnclosedKeyAfter(written, S("<key>") + PresetFilterKeyStems().last() + u'1'), Kept,
         0, "inside the settings of filter 2"},
        {"an unknown type", PresetOfElements({S("FilterStreamsCount 2"), S("Filter_filterType0 Evil\"; rm -rf ~"),
                                    S("Filter_filterType1 Yadif")}),
         Replaced, 1, "not a filter this program knows"},
        {"a type of the other kind", PresetOfElements({S("FilterStreamsCount 2"), S("Filter_filterKind0 Audio"),
                                             S("Filter_filterType0 Scale"), S("Filter_filterKind1 video"),
                                             S("Filter_filterType1 Yadif")}),
         Replaced, 1, "Filter 1, a Scale record marked as an audio filter, was left out."},
        // A section of which no record can be used is damaged as a whole.
        {"every record refused", PresetOfElements({S("FilterStreamsCount 3"), S("Filter_filterType0 Nonsense"),
                                         S("Filter_filterKind1 Audio"), S("Filter_filterType1 Cropping"),
                                         S("Filter_filterKind2 Video"), S("Filter_filterType2 Adjust Volume")}),
         Kept, 0, "None of the preset's 3 filters could be used."},
        {"every record refused, each named", PresetOfElements({S("FilterStreamsCount 2"),
                                                   S("Filter_filterType0 Nonsense"), S("Filter_filterKind1 Audio"),
                                                   S("Filter_filterType1 Cropping")}),
         Kept, 0, "Filter 2, a Cropping record marked as an audio filter, was left out."},
        {"a kind of no known name", PresetOfElements({S("FilterStreamsCount 2"), S("Filter_filterKind0 Sideways"),
                                             S("Filter_filterType0 Scale"), S("Filter_filterType1 Yadif")}),
         Replaced, 1, "a Scale record marked as a \"Sideways\" filter"},
        // Key texts inside other values are values, never keys.
        {"keys inside a title",
         PresetOfElements({S("MetadataTitle Filter_Padtop0 99 Filter_Padleft0 77"), S("FilterStreamsCount 1"),
                 S("Filter_filterType0 Padding"), S("filterDrawTextText0 &lt;key>Filter_Padleft0 77&lt;/key>")}),
         Replaced, 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BatchItems.clear();
        state.dialogs.Clear();
        const auto item = AddItemWithGeneral();
        const auto own = CreateFilter(S("Yadif"));
        own->YadifMode = 1;
        item->EncodeFilterObjects << own;
        ApplyPresetText(c.text);
        if (c.outcome == Kept) {
            ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
            EXPECT_EQ(item->EncodeFilterObjects.first(), own);
            EXPECT_EQ(own->YadifMode, 1);
        } else {
            EXPECT_EQ(item->EncodeFilterObjects.size(), c.records);
            EXPECT_FALSE(item->EncodeFilterObjects.contains(own));
        }
        if (c.saying) {
            EXPECT_EQ(state.dialogs.Count(), 1);
            EXPECT_TRUE(state.dialogs.Saw(QLatin1String(c.saying))) << state.dialogs.Last().texts.join(u'|').toStdString();
        } else {
            EXPECT_EQ(state.dialogs.Count(), 0);
        }
    }

    // The injected texts stayed values: the padding record has its own margins.
    BatchItems.clear();
    const auto item = AddItemWithGeneral();
    ApplyPresetText(cases[std::size(cases) - 1].text);
    ASSERT_EQ(item->EncodeFilterObjects.size(), 1);
    EXPECT_EQ(item->EncodeFilterObjects.first()->PadTop, 0);
    EXPECT_EQ(item->EncodeFilterObjects.first()->PadLeft, 0);
    EXPECT_EQ(item->EncodeFilterObjects.first()->DrawTextText, S("<key>Filter_Padleft0 77</key>"));
}

TEST(PresetFilterKeys, SectionOfTheWriter)
{
    SettingsTestState state;
    const auto item = AddItemWithGeneral();
    EXPECT_EQ(WritePresetFilterKeys(0), QString()); // no filters: no section
    EXPECT_EQ(WritePresetFilterKeys(5), QString()); // no such item

    item->EncodeFilterObjects << CreateFilter(S("Cropping")) << nullptr << CreateFilter(S("Adjust Volume"));
    item->EncodeFilterObjects.at(0)->DrawTextColor = QColor(255, 128, 0, 64);
    const QStringList lines = WritePresetFilterKeys(0).split(kCR, Qt::SkipEmptyParts);
    // A missing record is left out; the others are numbered without a gap.
    EXPECT_EQ(lines.first(), S("<key>FilterStreamsCount 2</key><false/>"));
    const QStringList stems = PresetFilterKeyStems();
    ASSERT_EQ(lines.size(), 1 + 2 * stems.size());
    EXPECT_EQ(lines.at(1), S("<key>Filter_filterKind0 Video</key><false/>"));
    EXPECT_EQ(lines.at(2), S("<key>Filter_filterType0 Cropping</key><false/>"));
    EXPECT_EQ(lines.at(1 + stems.size()), S("<key>Filter_filterKind1 Audio</key><false/>"));
    EXPECT_TRUE(lines.contains(S("<key>filterdrawTextColorRed0 255</key><false/>")));
    EXPECT_TRUE(lines.contains(S("<key>filterdrawTextColorGreen0 128</key><false/>")));
    EXPECT_TRUE(lines.contains(S("<key>DrawTextColorAlpha_0 64</key><false/>")));
    EXPECT_TRUE(lines.contains(S("<key>Filter_CropModulus0 16</key><false/>")));
    EXPECT_TRUE(lines.contains(S("<key>ChannelMappingLayout_1 0</key><false/>")));
    // The older keys keep their order and come first; the last of them closes at the colour look-up table.
    EXPECT_EQ(stems.indexOf(S("ImageFXColorLUT")), 311);
    EXPECT_EQ(stems.indexOf(S("filterdrawTextColorRed")), 121);
}

TEST(PresetFilterKeys, ARecordOfAnOlderVersionReadsItsKeysAndKeepsTheRest)
{
    SettingsTestState state;
    const auto source = ItemWithEveryType();
    // The file without the lines older versions did not write (their keys end
    // in "_" and the record number), and with the bare key of "no picture".
    QString text = BuildPresetText(0);
    static const QRegularExpression added(QStringLiteral("<key>[A-Za-z0-9_]*_[0-9]+ [^\r]*</key><false/>\r"));
    text.remove(added);
    static const QRegularExpression picture(QStringLiteral("<key>FilterWatermarkFile([0-9]+) [^\r]*</key>"));
    text.replace(picture, QStringLiteral("<key>FilterWatermarkFile\\1</key>"));
    ASSERT_FALSE(text.contains(QStringLiteral("ChannelMappingLayout_")));

    const auto target = AddItemWithGeneral();
    ApplyPresetText(text);
    ASSERT_EQ(target->EncodeFilterObjects.size(), source->EncodeFilterObjects.size());
    const QStringList stems = PresetFilterKeyStems();
    for (qsizetype i = 0; i < source->EncodeFilterObjects.size(); ++i) {
        const FilterObject &from = *source->EncodeFilterObjects.at(i);
        const FilterObject &read = *target->EncodeFilterObjects.at(i);
        const auto fresh = CreateFilter(from.filterType);
        for (const auto &f : FilterObject::Fields()) {
            if (kNotKept.count(f.name))
                continue;
            const bool older = stems.contains(f.presetKey()) || stems.contains(f.presetKey() + S("Red"));
            const FilterObject &expected = older && std::string(f.name) != "WatermarkFile" ? from : *fresh;
            if (std::holds_alternative<QColor FilterObject::*>(f.member) && older) {
                // The parts older versions wrote, the alpha of a new filter.
                QColor colour = from.*std::get<QColor FilterObject::*>(f.member);
                colour.setAlpha((fresh.get()->*std::get<QColor FilterObject::*>(f.member)).alpha());
                EXPECT_EQ(read.*std::get<QColor FilterObject::*>(f.member), colour) << f.name;
                continue;
            }
            EXPECT_EQ(FieldText(read, f).toStdString(), FieldText(expected, f).toStdString())
                << from.filterType.toStdString() << " " << f.name;
        }
    }
    EXPECT_EQ(state.dialogs.Count(), 0);
}
