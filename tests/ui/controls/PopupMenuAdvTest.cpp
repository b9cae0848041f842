/*
 * Checks choosing a row of a combo box by its text. The search ignores letter case, compares whole
 * texts and takes the first match; without a match row 0 is left selected. The index goes to row 0
 * first and then to the match, which listeners can observe as two changes.
 */
#include "ui/controls/PopupMenuAdv.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(PopupMenuAdv, SetStringSelectsTheFirstWholeMatch)
{
    struct Case {
        QStringList rows;
        int before;
        const char *text;
        int expected;
    };
    // The row selected before is often not 0, so that a failed search shows a real move to row 0
    // and not just an untouched index.
    const Case cases[] = {
        {{"MP3", "AAC", "AC3"}, 0, "aac", 1},        // letter case ignored
        {{"MP3", "AAC", "AC3"}, 2, "AA", 0},         // a part of a text is no match
        {{"MP3", "AAC", "AC3"}, 2, "Opus", 0},       // no match: row 0 afterwards
        {{"MP3", "AAC", "AC3"}, 1, "mp3", 0},
        {{"PassThru", "AAC", "aac"}, 0, "AAC", 1},   // the first of equal texts
        {{"Auto", "", "UTF-8"}, 2, "", 1},           // an empty text matches an empty row
        {{"Auto", "UTF-8"}, 1, "", 0},
        {{"yuv420p", "yuv420p10le"}, 0, "YUV420P10LE", 1},
    };
    for (const Case &c : cases) {
        PopupMenuAdv p;
        p.addItems(c.rows);
        p.setCurrentIndex(c.before);
        p.setString(QString::fromLatin1(c.text));
        EXPECT_EQ(p.currentIndex(), c.expected) << c.text;
    }
}

TEST(PopupMenuAdv, SetStringOnAnEmptyListDoesNothing)
{
    PopupMenuAdv p;
    QSignalSpy spy(&p, &QComboBox::currentIndexChanged);
    p.setString("AAC");
    EXPECT_EQ(p.count(), 0);
    EXPECT_EQ(p.currentIndex(), -1);
    EXPECT_EQ(spy.count(), 0);
}

TEST(PopupMenuAdv, SetStringPassesThroughRowZero)
{
    PopupMenuAdv p;
    p.addItems({"MP3", "AAC", "AC3"});
    // Starts away from row 0, because the signal is sent only when the index changes: from row 1
    // the path is 0, then 2, while from row 0 there would be one signal.
    p.setCurrentIndex(1);
    QSignalSpy spy(&p, &QComboBox::currentIndexChanged);
    p.setString("ac3");
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 2);
}

} // namespace
