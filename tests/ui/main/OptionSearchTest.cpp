// The option index, the search over it, the targets of its categories and
// the 500 ms wait after the last key released in the search field.
#include "support/state/ProcessState.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/settingslist/OptionSearchMenu.h"
#include "ui/main/settingslist/SearchDataBase.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Returns the closing label with its brackets: "-crf    Constant Rate Factor [VIDEO OPTIONS]"
// gives "[VIDEO OPTIONS]". An entry that does not end in a bracket, such as "-qscale q      use
// fixed quality scale", gives an empty string.
QString Category(const QString &entry)
{
    const qsizetype open = entry.lastIndexOf(u'[');
    return open < 0 || !entry.endsWith(u']') ? QString() : entry.mid(open);
}

// The index and the editor windows outlive a single test, so both are reset before and after each
// one, and the index is filled again once the resets are done.
class OptionSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        ResetEditorWindows();
        initialiseSearchDataBase();
    }
    void TearDown() override
    {
        ResetEditorWindows();
        ResetProcessState();
    }
};

} // namespace

TEST_F(OptionSearchTest, TheIndexHoldsItsEntriesOnceInTheirCategories)
{
    // SetUp has already filled the index, so this is a second call. If it appended, the size would
    // be 348 instead of 174.
    initialiseSearchDataBase();
    ASSERT_EQ(SearchDataBase.size(), 174);
    EXPECT_EQ(SearchDataBase.first(), QStringLiteral("-r    Set frame rate [VIDEO OPTIONS]"));
    EXPECT_EQ(SearchDataBase.last(),
              QStringLiteral("-g       Set the group of picture (GOP) size [ADVANCED/GOP+TS OPTIONS]"));
    QMap<QString, int> counts;
    for (const QString &entry : SearchDataBase) {
        // A trailing space would also hide the label from Category, which needs the bracket to be
        // the last character.
        EXPECT_FALSE(entry.endsWith(u' ')) << entry.toStdString();
        ++counts[Category(entry)];
    }
    // The counts add up to 174, and comparing whole maps also catches a missing or an extra label.
    // The empty key stands for the one entry without a label, and the space in "[ADVANCED/ MOTION
    // ESTIMATION OPTIONS]" belongs to its key.
    const QMap<QString, int> expected{
        {"[VIDEO OPTIONS]", 12},
        {"[VIDEO FILTER]", 1},
        {"[GENERAL OPTIONS]", 13},
        {"[AUDIO OPTIONS]", 4},
        {"", 1},
        {"[AUDIO FILTER]", 1},
        {"[ADVANCED/GENERIC OPTIONS]", 1},
        {"[ADVANCED/MPEG OPTIONS]", 15},
        {"[ADVANCED/GENERAL OPTIONS]", 15},
        {"[ADVANCED/QUANTIZER OPTIONS]", 6},
        {"[ADVANCED OPTIONS]", 3},
        {"[ADVANCED/ MOTION ESTIMATION OPTIONS]", 9},
        {"[ADVANCED OPTIONS/H264]", 25},
        {"[ADVANCED OPTIONS/H265]", 55},
        {"[ADVANCED/GOP+TS OPTIONS]", 13},
    };
    EXPECT_EQ(counts, expected);
    // The texts survive byte for byte.
    for (const char *entry : {"- dc     Intra_dc_precision  [ADVANCED OPTIONS]",
                              "-avoid_negative_ts.      shift timestamps so they start at 0 [ADVANCED/GOP+TS OPTIONS]",
                              "-no-cutree     Use of lookahead\u2019s lowres motion vector fields    [ADVANCED OPTIONS/H265]",
                              "-dct    DCT algorithm  [ADVANCED/GENERAL OPTIONS]"})
        EXPECT_TRUE(SearchDataBase.contains(QString::fromUtf8(entry))) << QString::fromUtf8(entry).toStdString();
    EXPECT_EQ(SearchDataBase.indexOf(QStringLiteral("-vf filter_graph    Set video filters [VIDEO FILTER]")), 5);
}

TEST_F(OptionSearchTest, SearchesFindTheEntriesThatHoldTheText)
{
    // The lists are compared in order, so matches must come in the order of the index.
    EXPECT_EQ(SearchMatches(QStringLiteral("bitrate")),
              (QStringList{"-b    video bitrate [VIDEO OPTIONS]", "-bt    Set video bitrate tolerance [VIDEO OPTIONS]",
                           "-maxrate      Maximum bitrate [VIDEO OPTIONS]", "-minrate     Minimum bitrate [VIDEO OPTIONS]",
                           "-ab       audio bitrate [AUDIO OPTIONS]"}));
    // The entry holds "crf" in small letters only, so this match shows that case is ignored.
    EXPECT_EQ(SearchMatches(QStringLiteral("CRF")), QStringList{"-crf    Constant Rate Factor [VIDEO OPTIONS]"});
    // The trailing space counts: without it "-bt" would match as well, so the search must not trim
    // what was typed.
    EXPECT_EQ(SearchMatches(QStringLiteral("-b ")), QStringList{"-b    video bitrate [VIDEO OPTIONS]"});
    // The label is searched too, which is why this number equals the size of the H265 category.
    EXPECT_EQ(SearchMatches(QStringLiteral("h265")).size(), 55);
    EXPECT_EQ(SearchMatches(QStringLiteral("profile")),
              (QStringList{"-profile    [ADVANCED OPTIONS/H264]", "-profile    [ADVANCED OPTIONS/H265]"}));
    EXPECT_EQ(SearchMatches(QStringLiteral("-")).size(), 174);
    EXPECT_TRUE(SearchMatches(QStringLiteral("nothing like it")).isEmpty());
    // Every string contains the empty string, so a plain "contains" would return the whole index
    // here. A blank text likewise finds nothing, though many entries hold three spaces in a row.
    EXPECT_TRUE(SearchMatches(QString()).isEmpty());
    EXPECT_TRUE(SearchMatches(QStringLiteral("   ")).isEmpty());
}

TEST_F(OptionSearchTest, ACategoryOpensItsWindowAndPage)
{
    // An empty title means that the title is not checked. Trimming is not among the four windows
    // looked at below, so it makes all four be expected hidden. The bare label "[ADVANCED
    // OPTIONS]" opens nothing, unlike the same words followed by /H264 or /H265.
    const struct {
        const char *entry;
        EditorKind window; // Trimming: nothing opens
        QString title;
    } cases[] = {
        {"-crf    Constant Rate Factor [VIDEO OPTIONS]", EditorKind::VideoSettings, {}},
        {"-ab       audio bitrate [AUDIO OPTIONS]", EditorKind::AudioSettings, {}},
        {"-shortest    Finish encoding with the shortest stream [GENERAL OPTIONS]", EditorKind::Settings, "General"},
        {"-copyts     copy timestamps [ADVANCED/GOP+TS OPTIONS]", EditorKind::AdvancedSettings,
         "Advanced - GOP and TS Options"},
        {"-profile    [ADVANCED OPTIONS/H264]", EditorKind::AdvancedSettings, "Advanced - X264 Options"},
        {"-profile    [ADVANCED OPTIONS/H265]", EditorKind::AdvancedSettings, "Advanced - X265 Options"},
        {"-top  [ADVANCED/GENERAL OPTIONS]", EditorKind::AdvancedSettings, "Advanced - General"},
        {"-vf filter_graph    Set video filters [VIDEO FILTER]", EditorKind::Trimming, {}},
        {"-qscale q      use fixed quality scale", EditorKind::Trimming, {}},
        {"- dc     Intra_dc_precision  [ADVANCED OPTIONS]", EditorKind::Trimming, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        // A window left open by the previous case would otherwise count as opened by this one.
        ResetEditorWindows();
        OpenSearchTarget(QString::fromUtf8(c.entry));
        for (EditorKind kind : {EditorKind::VideoSettings, EditorKind::AudioSettings, EditorKind::Settings,
                                EditorKind::AdvancedSettings})
            EXPECT_EQ(EditorWindowOf(kind).IsVisible(), kind == c.window);
        if (!c.title.isEmpty())
            EXPECT_EQ(EditorWindowOf(c.window).Title(), c.title);
    }
    ResetEditorWindows();
    EditorWindow &general = EditorWindowOf(EditorKind::Settings);
    // The window gets another height and title first, so that 620 and "General" below can only
    // come from opening the target.
    general.SetWindowSize(520, 670);
    general.SetTitle(QStringLiteral("General Options"));
    OpenSearchTarget(QStringLiteral("-f    Force output format [GENERAL OPTIONS]"));
    EXPECT_EQ(general.WindowSize(), QSize(520, 620));
    EXPECT_EQ(general.Page(), 1);
    EXPECT_EQ(general.Title(), QStringLiteral("General"));
}

TEST_F(OptionSearchTest, ThreeKeyReleasesGiveOneSearchHalfASecondAfterTheLast)
{
    QLineEdit field;
    field.show();
    OptionSearch *search = AttachOptionSearch(&field);
    QStringList shown;
    // Stands in for the real menu, which would wait for a user: it notes the offered entries and
    // returns the first as the choice.
    search->popUp = [&shown](QMenu &menu, QPoint) -> QAction * {
        for (QAction *a : menu.actions())
            shown << a->text();
        return menu.actions().first();
    };
    QElapsedTimer clock;
    clock.start();
    qint64 lastKey = 0;
    for (const char *key : {"c", "r", "f"}) {
        QTest::keyClicks(&field, QString::fromLatin1(key));
        // Read after keyClicks, so it marks the time just after the key's release. The 100 ms
        // pauses are shorter than the delay, so each release must start the wait anew.
        lastKey = clock.elapsed();
        QTest::qWait(100);
    }
    // About 300 ms have passed since the first key but only 100 ms since the last, so nothing may
    // have run yet.
    EXPECT_EQ(search->SearchCount(), 0);
    QSignalSpy fired(&search->Timer(), &QTimer::timeout);
    ASSERT_TRUE(fired.wait(2000));
    // The 20 ms of slack allow for a timer that fires slightly early and for lastKey being read a
    // moment after the release.
    EXPECT_GE(clock.elapsed() - lastKey, OptionSearch::DelayMs - 20);
    EXPECT_EQ(search->SearchCount(), 1);
    // Searches for "c" or "cr" on the way would have added their own entries to this list.
    EXPECT_EQ(shown, QStringList{"-crf    Constant Rate Factor [VIDEO OPTIONS]"});
    EXPECT_TRUE(field.text().isEmpty()) << "a choice empties the field";
    EXPECT_TRUE(EditorWindowOf(EditorKind::VideoSettings).IsVisible());

    // A text set without a key starts nothing; a blank text shows nothing.
    field.setText(QStringLiteral("bitrate"));
    QTest::qWait(OptionSearch::DelayMs + 100);
    EXPECT_EQ(search->SearchCount(), 1);
    field.clear();
    shown.clear();
    // The space is a real key release, so the search runs and is counted, but its blank text must
    // not reach popUp, which would fill the list.
    QTest::keyClick(&field, Qt::Key_Space);
    QTest::qWait(OptionSearch::DelayMs + 100);
    EXPECT_EQ(search->SearchCount(), 2);
    EXPECT_TRUE(shown.isEmpty());
    // A dismissed menu keeps the text.
    search->popUp = [](QMenu &, QPoint) -> QAction * { return nullptr; };
    // Setting the text starts no wait, so the single key that completes the word accounts for
    // exactly one more search.
    field.setText(QStringLiteral("bitrat"));
    QTest::keyClicks(&field, QStringLiteral("e"));
    QTest::qWait(OptionSearch::DelayMs + 100);
    EXPECT_EQ(search->SearchCount(), 3);
    EXPECT_EQ(field.text(), QStringLiteral("bitrate"));
}
