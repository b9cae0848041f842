// Theme colours and pictures for the two appearances.

#include "model/ThemeAssets.h"

#include <QSet>

#include <gtest/gtest.h>

// Switches back and forth twice, so each load has to replace what the previous one left in the
// globals.
TEST(Theme, EveryGlobalTakesItsAppearancesValue)
{
    for (bool dark : {true, false, true, false}) {
        LoadThemeAssets(dark);
        for (const auto &c : ThemeColorTable())
            EXPECT_EQ(c.global->rgb(), dark ? c.dark : c.light) << c.name << (dark ? " dark" : " light");
        for (const auto &p : ThemePictureTable()) {
            EXPECT_FALSE(p.global->isNull()) << p.name;
            const QString asset = QString::fromLatin1(dark ? p.darkAsset : p.lightAsset);
            // Equal cache keys mean the same picture data, not merely the same look, so the global
            // must hold the very picture ThemePicture hands out.
            EXPECT_EQ(p.global->cacheKey(), ThemePicture(asset, p.size).cacheKey()) << p.name;
        }
    }
}

TEST(Theme, TablesAreComplete)
{
    EXPECT_EQ(ThemeColorTable().size(), std::size_t(17));
    EXPECT_EQ(ThemePictureTable().size(), std::size_t(44));
    // Colour and picture globals have different types, so their addresses are collected as plain
    // pointers. A global listed twice would leave fewer than 61 entries.
    QSet<const void *> globals;
    for (const auto &c : ThemeColorTable())
        globals.insert(c.global);
    for (const auto &p : ThemePictureTable())
        globals.insert(p.global);
    EXPECT_EQ(globals.size(), 17 + 44); // no global listed twice
}

TEST(Theme, DocumentedColoursAndSharedPictures)
{
    LoadThemeAssets(false);
    EXPECT_EQ(ThemeColorText, QColor(0, 0, 0));
    EXPECT_EQ(ThemeColorBlack, QColor(0, 0, 0));
    EXPECT_EQ(ThemeColorAccent, QColor(6, 1, 204));
    // The keys are taken before the dark load because that load assigns the same globals again.
    const qint64 play = IconTimePlay.cacheKey();
    const qint64 edit = IconEdit26.cacheKey();
    LoadThemeAssets(true);
    EXPECT_EQ(ThemeColorText, QColor(195, 195, 195)); // light grey, not white
    EXPECT_EQ(ThemeColorBlack, QColor(0, 0, 0));
    EXPECT_EQ(ThemeColorBackground, QColor(17, 17, 17));
    EXPECT_EQ(IconTimePlay.cacheKey(), play); // the timeline pictures are the same
    EXPECT_NE(IconEdit26.cacheKey(), edit);   // the others change
    // Built once: asking again gives the same picture.
    EXPECT_EQ(ThemePicture("edit_26_wt", 26).cacheKey(), IconEdit26.cacheKey());
}
