// The record codec: every field of every record survives FieldText and
// SetFieldFromText, and the keyed writer and reader, into a fresh record.

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FieldCodec.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/KeyedRecord.h"
#include "settings_files/Preferences.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace {

// A value unlike the default that the field's rule accepts as it stands.
template <class R>
void SetUnusualValue(R &record, const FieldInfo<R> &field, int n)
{
    // The member pointer held by the field picks the branch at compile time. Each value must pass
    // the field's rule unchanged, because a value corrected on reading would look like a failed
    // round trip.
    const FieldRule &rule = field.rule;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(record.*member)>;
            T &value = record.*member;
            if constexpr (std::is_same_v<T, bool>) {
                value = !value;
            } else if constexpr (std::is_same_v<T, int>) {
                // A row moves to the next one and wraps: with 8 rows, 2 becomes 3 and 7 becomes 0.
                // A ranged number takes its maximum, or its minimum if it already sits at the
                // maximum. Without either rule a negative number serves.
                if (rule.rowCount)
                    value = (value + 1) % rule.rowCount();
                else if (rule.maximum > rule.minimum)
                    value = value == rule.maximum ? rule.minimum : rule.maximum;
                else
                    value = -1000 - n;
            } else if constexpr (std::is_same_v<T, qint64>) {
                value = Q_INT64_C(9007199254740993) + n; // beyond what a double holds exactly
            } else if constexpr (std::is_same_v<T, double>) {
                // One third has no finite decimal form, so the text must carry enough digits to
                // give back the identical double; the comparison allows no tolerance.
                value = 1.0 / 3.0 + n;
            } else if constexpr (std::is_same_v<T, QString>) {
                // The path has to be absolute, since reading empties a relative one. Its blank,
                // quotes, dollar sign and ampersand must come back untouched.
                if (FormOf(field) == FieldForm::Path)
                    value = QStringLiteral("/tmp/a folder/it's $HOME & \"%1\".txt").arg(n);
                else
                    value = QStringLiteral("7%1 x & y |\\ \u00e9").arg(n); // a number first for "below" rules
            } else if constexpr (std::is_same_v<T, QStringList>) {
                // A bar inside an entry, an empty entry and a backslash would change the list if
                // its text joined the entries without marking such characters.
                value = QStringList{QStringLiteral("a|b"), QString(), QStringLiteral("c\\d%1").arg(n)};
            } else if constexpr (std::is_same_v<T, QColor>) {
                // The remainder keeps the blue part within 0 to 255, and an alpha of 40 makes a
                // lost transparency show.
                value = QColor(10, 20, n % 256, 40);
            } else if constexpr (std::is_same_v<T, QList<int>>) {
                value = QList<int>{1, -2, n};
            } else {
                // The small number is likely to be written with an exponent, which the reader has
                // to understand too.
                value = QList<double>{0.1, 1e-7, double(n)};
            }
        },
        field.member);
}

// Compares with the member's own equality, so doubles and lists must match exactly.
template <class R>
bool SameValue(const R &a, const R &b, const FieldInfo<R> &field)
{
    return std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
}

// The counter starts at 1 and grows with each field, so most text and number fields of one type
// hold different values and a mix-up between them shows.
template <class R>
std::unique_ptr<R> UnusualRecord()
{
    auto record = std::make_unique<R>();
    int n = 0;
    for (const auto &field : R::Fields())
        SetUnusualValue(*record, field, ++n);
    return record;
}

// Checks first that the source differs from a default record. The target starts with those
// defaults, so a field left at its default would pass even if reading did nothing.
template <class R>
void ExpectTextRoundTrip(const char *recordName)
{
    const auto source = UnusualRecord<R>();
    const R defaults;
    auto target = std::make_unique<R>();
    for (const auto &field : R::Fields()) {
        EXPECT_FALSE(SameValue(*source, defaults, field)) << recordName << "." << field.name << " not exercised";
        EXPECT_TRUE(SetFieldFromText(*target, field, FieldText(*source, field))) << recordName << "." << field.name;
        EXPECT_TRUE(SameValue(*target, *source, field))
            << recordName << "." << field.name << ": " << FieldText(*target, field).toStdString() << " for "
            << FieldText(*source, field).toStdString();
    }
}

// Writes the keyed fields into one text per line form and reads them back from it. Writer and
// reader must be given the same number, here "3", and both loops skip fields without a preset key.
template <class R>
void ExpectKeyedRoundTrip(const char *recordName)
{
    const auto source = UnusualRecord<R>();
    const KeyLine lines[] = {KeyLine::LineCR, KeyLine::LineCRLF, KeyLine::Split, KeyLine::Doubled};
    for (const KeyLine line : lines) {
        QString text;
        for (const auto &field : R::Fields())
            if (field.hasPresetKey())
                text += WriteKeyedField(*source, field, QStringLiteral("3"), line);
        const SettingsElements elements(text);
        ElementKeySource keys(elements);
        // A new target for each line form keeps a value read in an earlier form from hiding a
        // failure in this one.
        auto target = std::make_unique<R>();
        for (const auto &field : R::Fields()) {
            if (!field.hasPresetKey())
                continue;
            ReadKeyedField(keys, *target, field, QStringLiteral("3"));
            EXPECT_TRUE(SameValue(*target, *source, field))
                << recordName << "." << field.name << " line form " << int(line) << ": "
                << FieldText(*target, field).toStdString();
        }
    }
}

// Every record with a field table; names for the failure messages.
template <template <class> class Check>
void ForEveryRecord()
{
    Check<batchObject>::run("batchObject");
    Check<GeneralObject>::run("GeneralObject");
    Check<AdvancedObject>::run("AdvancedObject");
    Check<VideoObject>::run("VideoObject");
    Check<AudioObject>::run("AudioObject");
    Check<SubtitleObject>::run("SubtitleObject");
    Check<MetadataObject>::run("MetadataObject");
    Check<ChaptersObject>::run("ChaptersObject");
    Check<FilterObject>::run("FilterObject");
    Check<Preferences>::run("Preferences");
}

// A function template can't be passed as a template template argument, so these structs wrap the
// two checks for ForEveryRecord.
template <class R>
struct TextRoundTrip {
    static void run(const char *name) { ExpectTextRoundTrip<R>(name); }
};
template <class R>
struct KeyedRoundTrip {
    static void run(const char *name) { ExpectKeyedRoundTrip<R>(name); }
};

} // namespace

TEST(FieldCodec, EveryFieldOfEveryRecordRoundTripsThroughItsText)
{
    ForEveryRecord<TextRoundTrip>();
}

TEST(FieldCodec, EveryKeyedFieldRoundTripsThroughTheKeyedWriterAndReader)
{
    ForEveryRecord<KeyedRoundTrip>();
}

TEST(FieldCodec, RulesApplyToStoredTexts)
{
    // Text fields: cut at the tag a file holds, words, empty and low fallbacks, paths.
    VideoObject video;
    // The value ends at the first "<": "oRiGiNaL<junk" leaves "oRiGiNaL", which is matched without
    // regard to case and stored as "Original", and "4<x" leaves 4.
    const SettingsElements cut(QStringLiteral("<key>Resolution oRiGiNaL<junk</key><false/>\r"
                                              "<key>AspectRatio 4<x</key><false/>\r"));
    ElementKeySource cutSource(cut);
    ReadKeyedField(cutSource, video, FieldOf(&VideoObject::resolution));
    EXPECT_EQ(video.resolution, QStringLiteral("Original"));
    ReadKeyedField(cutSource, video, FieldOf(&VideoObject::aspectratio));
    EXPECT_EQ(video.aspectratio, 4);

    AudioObject audio;
    // The stored text and the value in memory differ here: "0" is read as "Original", and
    // "Original" is written as "0" again.
    SetFieldFromText(audio, FieldOf(&AudioObject::sampelrate), QStringLiteral("0"));
    EXPECT_EQ(audio.sampelrate, QStringLiteral("Original"));
    EXPECT_EQ(FieldText(audio, FieldOf(&AudioObject::sampelrate)), QStringLiteral("0"));
    SetFieldFromText(audio, FieldOf(&AudioObject::language), QString());
    EXPECT_EQ(audio.language, QStringLiteral("Default"));
    SetFieldFromText(audio, FieldOf(&AudioObject::ExternalFile), QStringLiteral("relative/file.wav"));
    EXPECT_EQ(audio.ExternalFile, QString());

    Preferences prefs;
    SetFieldFromText(prefs, FieldOf(&Preferences::PrefProbeSize), QString());
    EXPECT_EQ(prefs.PrefProbeSize, QStringLiteral("50"));
    // A number below the field's limit is replaced by the fallback text, whose leading blank is
    // part of the value.
    SetFieldFromText(prefs, FieldOf(&Preferences::PrefCreateThumbnailWidth), QStringLiteral("4"));
    EXPECT_EQ(prefs.PrefCreateThumbnailWidth, QStringLiteral(" 320"));
    // This number is pulled back to its maximum, so 99 becomes 16. The field checked next instead
    // refuses a value out of range: the call returns false and the 2 set before stays.
    SetFieldFromText(prefs, FieldOf(&Preferences::ThumbnailSliderColumns), QStringLiteral("99"));
    EXPECT_EQ(prefs.ThumbnailSliderColumns, 16);
    prefs.PrefAfterFinished = 2;
    EXPECT_FALSE(SetFieldFromText(prefs, FieldOf(&Preferences::PrefAfterFinished), QStringLiteral("-1")));
    EXPECT_FALSE(SetFieldFromText(prefs, FieldOf(&Preferences::PrefAfterFinished), QStringLiteral("600")));
    EXPECT_EQ(prefs.PrefAfterFinished, 2);

    // Numbers are read locale-free, and no real out of range becomes an undefined integer.
    GeneralObject general;
    // Converting a double beyond the range of int is undefined in C++, so the value has to be
    // limited first.
    SetFieldFromText(general, FieldOf(&GeneralObject::EncodeOption_XPassEncoding), QStringLiteral("1e300"));
    EXPECT_EQ(general.EncodeOption_XPassEncoding, std::numeric_limits<int>::max());
    // The comma is no part of the number: the result is 2, where a comma taken as a group
    // separator would give 25.
    SetFieldFromText(general, FieldOf(&GeneralObject::EncodeOption_XPassEncoding), QStringLiteral("2,5"));
    EXPECT_EQ(general.EncodeOption_XPassEncoding, 2);
}

// A flag is exactly its digit, and a row is the number with its fraction
// dropped before the range check: through the codec and through the keyed
// reader alike.
TEST(FieldCodec, FlagsAreExactDigitsAndRowsDropTheFractionFirst)
{
    // Text other than the exact digit gives 0 for PrefKeepDate but 1 for PrefDeleteTargetFile. For
    // rows, "-0.99" drops to 0 and "7.5" to 7, both in range, while "-1" and "8" fall outside and
    // leave the starting 2.
    struct Case {
        const char *field;
        const char *stored;
        const char *expected; // FieldText after reading into a default record (rows start at 2)
    } cases[] = {
        {"PrefKeepDate", "1", "1"},          {"PrefKeepDate", "1 ", "0"},
        {"PrefKeepDate", " 1", "0"},         {"PrefKeepDate", "2", "0"},
        {"PrefDeleteTargetFile", "0", "0"},  {"PrefDeleteTargetFile", "0 ", "1"},
        {"PrefDeleteTargetFile", "x", "1"},  {"PrefMaxBatchThreads", "-0.5", "0"},
        {"PrefMaxBatchThreads", "-0.99", "0"}, {"PrefMaxBatchThreads", "-1", "2"},
        {"PrefMaxBatchThreads", "3.9", "3"}, {"PrefMaxBatchThreads", "7.5", "7"},
        {"PrefMaxBatchThreads", "8", "2"},
    };
    for (const Case &c : cases) {
        // The quotes make a leading or trailing blank visible in a failure message.
        SCOPED_TRACE(std::string(c.field) + " '" + c.stored + "'");
        const FieldInfo<Preferences> *field = FindField<Preferences>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        const QString stored = QString::fromLatin1(c.stored);

        Preferences direct;
        // Starting at 2 tells a refused row from one pulled to the nearest end, which would give 0
        // or 7.
        direct.PrefMaxBatchThreads = 2;
        SetFieldFromText(direct, *field, stored);
        EXPECT_EQ(FieldText(direct, *field), QString::fromLatin1(c.expected));

        // The same through the keyed reader, from an element as a file holds it.
        const SettingsElements elements(QStringLiteral("<key>") + field->presetKey() + u' ' + stored
                                        + QStringLiteral("</key><false/>\r"));
        ElementKeySource source(elements);
        Preferences keyed;
        keyed.PrefMaxBatchThreads = 2;
        // For " 1" the element holds two blanks between key and value. Only the first separates
        // them, so the second still makes the flag read as 0.
        ReadKeyedField(source, keyed, *field);
        EXPECT_EQ(FieldText(keyed, *field), QString::fromLatin1(c.expected));
    }
}
