// The theme pictures come from the Breeze icon theme (light and dark), the
// drawn stand-ins only where no theme is installed.
#include "model/ThemeAssets.h"
#include "support/TempHome.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

bool BreezeInstalled()
{
    PrepareIconThemes();
    const QString previous = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("breeze"));
    const bool found = QIcon::hasThemeIcon(QStringLiteral("document-edit"));
    QIcon::setThemeName(previous);
    return found;
}

// The mean lightness of the picture's visible pixels.
double Lightness(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128) {
                sum += c.lightness();
                ++count;
            }
        }
    return count ? sum / count : -1;
}

TEST(ThemeIcons, EveryPictureNamesAnIconOfBothThemes)
{
    if (!BreezeInstalled())
        GTEST_SKIP() << "the Breeze icon theme is not installed";
    const QString previous = QIcon::themeName();
    for (const char *theme : {"breeze", "breeze-dark"}) {
        QIcon::setThemeName(QString::fromLatin1(theme));
        for (const auto table : {ThemePictureTable(), OwnPictureTable()})
            for (const auto &p : table)
                EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(p.iconName))) << p.name << " in " << theme;
    }
    QIcon::setThemeName(previous);
}

TEST(ThemeIcons, PicturesAreTheThemesIconsForEachAppearance)
{
    if (!BreezeInstalled())
        GTEST_SKIP() << "the Breeze icon theme is not installed";
    LoadThemeAssets(false);
    const QImage light = IconEdit16;
    LoadThemeAssets(true);
    const QImage dark = IconEdit16;
    for (const auto table : {ThemePictureTable(), OwnPictureTable()})
        for (const auto &p : table) {
            // The pictures loaded by name are made the same way as the globals.
            const QImage picture = p.global ? *p.global : ThemePicture(QString::fromLatin1(p.darkAsset), p.size);
            ASSERT_FALSE(picture.isNull()) << p.name;
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(p.size, p.size)) << p.name;
        }
    // Dark rows get the light-coloured icons, light rows the dark ones (a
    // drawn stand-in is the same colour in both).
    EXPECT_GT(Lightness(dark), Lightness(light) + 60);
    EXPECT_FALSE(ApplicationIcon().isNull());
    EXPECT_FALSE(ApplicationIcon().pixmap(32).isNull());
    LoadThemeAssets(false);
}

// Every picture of the table, as its pixels and resolution.
QList<QImage> Pictures()
{
    QList<QImage> pictures;
    for (const auto &p : ThemePictureTable()) {
        QImage image = p.global->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(p.global->devicePixelRatio());
        pictures << image;
    }
    return pictures;
}

bool SameResolutions(const QList<QImage> &a, const QList<QImage> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).devicePixelRatio() != b.at(i).devicePixelRatio())
            return false;
    return true;
}

TEST(ThemeIcons, PicturesKeptForTheNextRunAreTheRenderedOnesAndADamagedFileIsMadeAgain)
{
    if (!BreezeInstalled())
        GTEST_SKIP() << "the Breeze icon theme is not installed";
    TempHome home; // an empty cache folder
    ForgetThemePictures();
    EXPECT_FALSE(ThemePicturesKept(false));
    LoadThemeAssets(false);
    const QList<QImage> rendered = Pictures();
    ASSERT_TRUE(QFile::exists(ThemePicturesFile(false)));

    // The next run reads them instead of drawing them.
    ForgetThemePictures();
    EXPECT_TRUE(ThemePicturesKept(false));
    LoadThemeAssets(false);
    EXPECT_EQ(Pictures(), rendered);
    EXPECT_TRUE(SameResolutions(Pictures(), rendered));

    // A file cut short is drawn again and replaced.
    const qint64 whole = QFileInfo(ThemePicturesFile(false)).size();
    ASSERT_TRUE(QFile(ThemePicturesFile(false)).resize(whole / 3));
    ForgetThemePictures();
    EXPECT_FALSE(ThemePicturesKept(false));
    LoadThemeAssets(false);
    EXPECT_EQ(Pictures(), rendered);
    EXPECT_EQ(QFileInfo(ThemePicturesFile(false)).size(), whole);

    // A link in the cache's place is replaced; the file it leads to stays as it was.
    const QString target = QFileInfo(ThemePicturesFile(false)).absolutePath() + QStringLiteral("/elsewhere.txt");
    QFile other(target);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("the user's own");
    other.close();
    ASSERT_TRUE(QFile::remove(ThemePicturesFile(false)));
    ASSERT_TRUE(QFile::link(target, ThemePicturesFile(false)));
    ForgetThemePictures();
    LoadThemeAssets(false);
    EXPECT_FALSE(QFileInfo(ThemePicturesFile(false)).isSymLink());
    EXPECT_EQ(QFileInfo(ThemePicturesFile(false)).size(), whole);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("the user's own"));
    ForgetThemePictures();
}

// A first start shows its window before it renders the icon theme: the
// pictures to be rendered are blank (of their size) and nothing is kept;
// the full load afterwards draws them, and a later start has them at once.
TEST(ThemeIcons, PicturesToRenderWaitUntilTheWindowIsShown)
{
    if (!BreezeInstalled())
        GTEST_SKIP() << "the Breeze icon theme is not installed";
    TempHome home;
    ForgetThemePictures();
    LoadThemeAssets(false, ThemePictureDrawing::Later);
    EXPECT_FALSE(QFile::exists(ThemePicturesFile(false)));
    for (const auto &p : ThemePictureTable()) {
        EXPECT_EQ(p.global->deviceIndependentSize().toSize(), QSize(p.size, p.size)) << p.name;
        EXPECT_LT(Lightness(*p.global), 0) << p.name << " is drawn already";
    }
    EXPECT_LT(Lightness(ThemePicture(QStringLiteral("watchFolderIconx1"), 32, ThemePictureDrawing::Later)), 0);

    LoadThemeAssets(false);
    const QList<QImage> rendered = Pictures();
    for (const auto &p : ThemePictureTable())
        EXPECT_GE(Lightness(*p.global), 0) << p.name << " is still blank";
    ASSERT_TRUE(QFile::exists(ThemePicturesFile(false)));

    ForgetThemePictures();
    LoadThemeAssets(false, ThemePictureDrawing::Later);
    EXPECT_EQ(Pictures(), rendered);
    ForgetThemePictures();
}

} // namespace
