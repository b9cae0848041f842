/*
 * Checks the text format of the settings: the bytes each element form is written as, and what the
 * lookups give back from whole, foreign and damaged text. Texts are built in memory, as literals
 * or with the writer functions, and handed to GetSettingsValue, SettingsKeyExists,
 * SettingsElements or SettingsInt; no file is involved. A key passed to GetSettingsValue ends in
 * the blank that parts name from value, and one passed to SettingsKeyExists ends in that blank and
 * the digit asked for. The tests share no state, and the one that changes the default locale puts
 * it back.
 */
#include "settings_files/KeyedSettings.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Decodes as UTF-8, because one of the round-trip texts holds accented and Japanese characters
// that Latin-1 decoding would break up.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(KeyedSettingsFormat, ElementFormsAreExactBytes)
{
    struct Case {
        QString got;
        const char *expected;
    } cases[] = {
        {BoolKeyLine(true, S("EncodeAudioSaveSeperate"), S("2")), "<key>EncodeAudioSaveSeperate2 1</key><false/>\r"},
        {BoolKeyLine(false, S("EncodeAudioSaveSeperate"), S("2")), "<key>EncodeAudioSaveSeperate2 0</key><false/>\r"},
        {BoolKeyLine(true, S("WriteMoovAtom")), "<key>WriteMoovAtom 1</key><false/>\r"},
        {ValueKeyLine(S("EncodePresetName"), QString()), "<key>EncodePresetName </key><false/>\r"},
        {ValueKeyLine(S("AudioSyncType"), qint64(-3)), "<key>AudioSyncType -3</key><false/>\r"},
        {ValueKeyLineCRLF(S("PrefProbeSize"), S("50")), "<key>PrefProbeSize 50</key><false/>\r\n"},
        {SplitElement(S("Window_Height"), S("810")), "<key>Window_Height 810</key>\r\n <false/>\r\n"},
        {DoubledElement(S("PrefSubFolderName"), S("x")), "<key>PrefSubFolderName x</key><false/>\r\n <false/>\r\n"},
        {SplitBoolElement(S("PrefKeepDate"), true), "<key>PrefKeepDate 1</key>\r\n <false/>\r\n"},
        {SplitBoolElement(S("PrefKeepDate"), false), "<key>PrefKeepDate 0</key>\r\n <false/>\r\n"},
        {SettingsTrailer(SettingsFileKind::Preferences), "</dict>\r\n</plist>\r\n"},
        {SettingsTrailer(SettingsFileKind::Preset), "</dict>\r</plist>\r"},
    };
    // Compared as UTF-8 bytes, so a "\r" in place of "\r\n" fails just as a wrong name does. The
    // <false/> follows a true value too: the state is the digit inside the key, and index "2" with
    // true gives "EncodeAudioSaveSeperate2 1".
    for (const Case &c : cases)
        EXPECT_EQ(c.got.toUtf8(), QByteArray(c.expected));

    const QByteArray header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE plist PUBLIC "
                              "\"-//Apple Computer//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"><plist version=\"1.0\"><dict>";
    // The two kinds share the header up to <dict> and differ in what follows it, "\r\n" for
    // preferences and "\r\r" for presets.
    EXPECT_EQ(SettingsHeader(SettingsFileKind::Preferences).toUtf8(), header + "\r\n");
    EXPECT_EQ(SettingsHeader(SettingsFileKind::Preset).toUtf8(), header + "\r\r");
}

// The blank that ends the key does the matching work: "EncodePreset " passes over
// EncodePresetName, and "VideoCodec1 " passes over VideoCodec10. Just one blank is the separator,
// so "PrefCreateThumbnailWidth  320" gives " 320" with the second blank kept.
TEST(KeyedSettingsFormat, ValueLookup)
{
    struct Case {
        const char *text;
        const char *key;
        const char *expected;
    } cases[] = {
        {"<key>A 1</key><false/>\r", "EncodePreset ", ""},                                // absent
        {"<key>EncodePresetName </key><false/>\r", "EncodePresetName ", ""},              // empty value
        {"<key>EncodePreset a<b</key><false/>\r", "EncodePreset ", "a<b"},                // raw "<"
        {"<key>EncodePreset a&b</key><false/>\r", "EncodePreset ", "a&b"},                // raw "&"
        {"<key>EncodePreset a&lt;/b&amp;</key><false/>\r", "EncodePreset ", "a</b&"},     // escaped
        {"<key>EncodePreset x</key><key>EncodePreset y</key>", "EncodePreset ", "x"},     // first wins
        {"<key>Settings_Pos_Top 12</key>", "settings_Pos_Top ", "12"},                    // letter case
        {"<key>EncodePresetName N</key><key>EncodePreset P</key>", "EncodePreset ", "P"}, // longer name
        {"<key>FFmpegBinaryCount 3 </key>", "FFmpegBinaryCount ", "3 "},                  // blank kept
        {"<key>VideoCodec10 x</key><key>VideoCodec1 y</key>", "VideoCodec1 ", "y"},       // indexes
        {"<key>PrefCreateThumbnailWidth  320</key>", "PrefCreateThumbnailWidth ", " 320"},
        {"<key>PrefPrefixText <video codec></key><false/>\r", "PrefPrefixText ", "<video codec>"},
        // A value never hides another key, however it reads.
        {"<key>PrefSuffixText EncodePreset evil</key><key>EncodePreset good</key>", "EncodePreset ", "good"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetSettingsValue(S(c.text), S(c.key)), S(c.expected)) << c.text << " / " << c.key;
}

// A plain search for the key text would go wrong here: "Loop 1" does occur in
// "EncodeOption_APNGLoop 10", and "PrefSendtoTrash 1" occurs in the value of PrefSuffixText. The
// whole name has to match from the start of an element. A blank after the digit is accepted.
TEST(KeyedSettingsFormat, BooleanTest)
{
    struct Case {
        const char *text;
        const char *key;
        bool expected;
    } cases[] = {
        {"<key>Window_Toolbar 1 </key>\r\n <false/>\r\n", "Window_Toolbar 1", true},
        {"<key>Window_Toolbar 0 </key>", "Window_Toolbar 1", false},
        {"<key>WriteMoovAtom 1</key><false/>\r", "writemoovatom 1", true},
        {"<key>WriteMoovAtom 2</key>", "WriteMoovAtom 1", false},
        {"<key>WriteMoovAtom yes</key>", "WriteMoovAtom 1", false},
        {"", "WriteMoovAtom 1", false},
        // A key that ends another key's name is not that key.
        {"<key>EncodeOption_APNGLoop 10</key><false/>\r", "Loop 1", false},
        {"<key>EncodeAudioSaveSeperate10 1</key>", "EncodeAudioSaveSeperate1 1", false},
        {"<key>EncodeAudioSaveSeperate1 1</key>", "EncodeAudioSaveSeperate1 1", true},
        // Any element of the name carrying the digit counts.
        {"<key>X 0</key><key>X 1</key>", "X 1", true},
        // A text that quotes a key inside a value does not set it.
        {"<key>PrefSuffixText PrefSendtoTrash 1</key><false/>\r", "PrefSendtoTrash 1", false},
        {"<key>PrefSuffixText <key>PrefSendtoTrash 1</key>", "PrefSuffixText 1", false},
        {"<key>encodeTrimming 1</key>\r <false/>\r", "encodeTrimming 1", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SettingsKeyExists(S(c.text), S(c.key)), c.expected) << c.text << " / " << c.key;
}

TEST(KeyedSettingsFormat, AnyValueSurvivesARoundTrip)
{
    const QString hostile[] = {
        S(""), S(" "), S("  lead and trail  "), S("<"), S("</"), S("</key>"), S("<key>X 1</key><false/>"),
        S("&"), S("&amp;"), S("&lt;/key&gt;"), S("a\r\nb\rc\nd"), S("\"quoted\" 'single'"), S("tab\there"),
        S("ünïcødé ✓ 日本語"), S("PrefSendtoTrash 1"), S("C:\\path\\to\\file"), S("1 "),
    };
    QString text = SettingsHeader(SettingsFileKind::Preset);
    // The 17 texts become Value0 to Value16 in one file text, so a value that broke its own
    // element would spoil its neighbours too, and Value1 must not be taken for Value10.
    for (int i = 0; i < int(std::size(hostile)); ++i)
        text += ValueKeyLine(S("Value") + QString::number(i), hostile[i]);
    text += SettingsTrailer(SettingsFileKind::Preset);
    // A preset's own line ends are lone "\r", so a "\n" could come only from a value written raw,
    // such as "a\r\nb\rc\nd".
    EXPECT_FALSE(text.contains(S("\n")));
    for (int i = 0; i < int(std::size(hostile)); ++i)
        EXPECT_EQ(GetSettingsValue(text, S("Value") + QString::number(i) + u' '), hostile[i]) << i;
    // One element for each value: the "<key>X 1</key><false/>" held inside a value must not count
    // as a further element.
    EXPECT_EQ(SettingsElements(text).size(), qsizetype(std::size(hostile)));
}

TEST(KeyedSettingsFormat, HeaderTrailerAndLineEndsDoNotMatter)
{
    const QString bare = S("<key>A x</key><key>B 1</key>");
    const QString crlf = SettingsHeader(SettingsFileKind::Preferences) + S("<key>A x</key>\r\n <false/>\r\n")
                         + S("<key>B 1</key>\r\n <false/>\r\n") + SettingsTrailer(SettingsFileKind::Preferences);
    const QString cr = SettingsHeader(SettingsFileKind::Preset) + ValueKeyLine(S("A"), S("x"))
                       + BoolKeyLine(true, S("B")) + SettingsTrailer(SettingsFileKind::Preset);
    const QString damagedHeader = S("<?xml garbage <plist") + bare;
    for (const QString &text : {bare, crlf, cr, damagedHeader}) {
        EXPECT_EQ(GetSettingsValue(text, S("A ")), S("x"));
        EXPECT_TRUE(SettingsKeyExists(text, S("B 1")));
    }
    // Both texts give the same values, and complete() still tells them apart. The missing trailer
    // is what marks a text that was cut exactly between two elements.
    EXPECT_TRUE(SettingsElements(crlf).complete());
    EXPECT_FALSE(SettingsElements(bare).complete());
}

TEST(KeyedSettingsFormat, CutAndDamagedElements)
{
    // Cut in the middle of the last element: it is left out, the rest reads.
    const QString cut = S("<key>A 1</key><false/>\r<key>B 12");
    EXPECT_EQ(GetSettingsValue(cut, S("A ")), S("1"));
    EXPECT_EQ(GetSettingsValue(cut, S("B ")), QString());
    EXPECT_TRUE(SettingsElements(cut).damaged());
    // An element without its end does not swallow the next one.
    const QString broken = S("<key>A 1<key>B 2</key><false/>\r");
    EXPECT_EQ(GetSettingsValue(broken, S("B ")), S("2"));
    EXPECT_EQ(GetSettingsValue(broken, S("A ")), QString());
    EXPECT_TRUE(SettingsElements(broken).damaged());
    // The names of the elements cut off are known, so that a reader can
    // tell a lost setting from one the file never held.
    const SettingsElements many(S("<key>A 1</key><key>B 2\r<key>C 3</key><key>D 4<key>E<key>F 6"));
    // Traced: B runs into the opening of C, D into that of E, E into that of F, and F meets the
    // end of the text, so these four are lost. A and C are closed and G was never there. The "d"
    // shows that letter case does not matter.
    for (const char *name : {"B", "d", "E", "F"})
        EXPECT_TRUE(many.lost(QLatin1String(name))) << name;
    for (const char *name : {"A", "C", "G"})
        EXPECT_FALSE(many.lost(QLatin1String(name))) << name;
    EXPECT_EQ(GetSettingsValue(many, S("C ")), S("3"));
    // Nothing at all, and a lone opening.
    EXPECT_EQ(GetSettingsValue(QString(), S("A ")), QString());
    EXPECT_EQ(GetSettingsValue(S("<key>"), S("A ")), QString());
    EXPECT_EQ(GetSettingsValue(S("</key></key><key></key>"), S("A ")), QString());
}

// The number at the start counts and is cut towards zero: "-2.9" gives -2 and "12abc" gives 12.
// Text without a number gives 0, and a value beyond int stops at the nearest limit.
TEST(KeyedSettingsFormat, NumberRule)
{
    struct Case {
        const char *value;
        int expected;
    } cases[] = {
        {"2.9", 2}, {"-2.9", -2}, {"3.9", 3}, {"abc", 0}, {"", 0}, {" 320", 320}, {"3 ", 3},
        {"12abc", 12}, {"-1", -1}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SettingsInt(S(c.value)), c.expected) << c.value;
    // Out of every range: some integer, without undefined behaviour.
    SettingsInt(S("1e400"));
    SettingsInt(S("-1e400"));

    // German writes the decimal sign as a comma, so "7.9" would be read differently if the parse
    // followed the default locale. That locale belongs to the whole process, hence the copy that
    // is put back at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(SettingsInt(S("7.9")), 7);
    QLocale::setDefault(saved);
}

TEST(KeyedSettingsFormat, LookupsFollowAChangedText)
{
    QString text = S("<key>A 1</key>");
    EXPECT_EQ(GetSettingsValue(text, S("A ")), S("1"));
    // Edits the same QString object in place. A parse result kept by object instead of by content
    // would still answer "1" here, and the switch to another text and back tries the same with two
    // texts in turn.
    text.replace(S("A 1"), S("A 2"));
    EXPECT_EQ(GetSettingsValue(text, S("A ")), S("2"));
    const QString other = S("<key>A 3</key>");
    EXPECT_EQ(GetSettingsValue(other, S("A ")), S("3"));
    EXPECT_EQ(GetSettingsValue(text, S("A ")), S("2"));
}

TEST(KeyedSettingsFormat, RecorderSeesEveryLookup)
{
    // Has to exist before the lookups it is to see. The names come without the trailing blank or
    // digit, in call order, and B is recorded although the text has no such key.
    SettingsLookupRecorder recorder;
    const QString text = S("<key>A 1</key>");
    GetSettingsValue(text, S("A "));
    SettingsKeyExists(text, S("B 1"));
    EXPECT_EQ(recorder.names(), (QStringList{S("A"), S("B")}));
}
