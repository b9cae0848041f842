// Rows painted into pictures: a few pixels and regions per state and height.
#include "BatchListTestSupport.h"

#include "ui/main/BatchListDelegate.h"
#include "ui/main/BatchRowGeometry.h"
#include "ui/main/MainEngineThumbnail.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace batchlist_test;

namespace {

constexpr int W = 900;

struct Painted {
    QImage image;
    int thumbnailRequests = 0;
};

Painted Paint(const batchObject &item, int height, bool selected = false, int leftMargin = 158,
              BatchListHover hover = {}, bool ffmpeg = true)
{
    Painted p;
    p.image = QImage(W, height, QImage::Format_ARGB32_Premultiplied);
    p.image.fill(Qt::white);
    BatchRowPaint paint;
    paint.width = W;
    paint.height = height;
    paint.selected = selected;
    paint.ffmpegSet = ffmpeg;
    paint.leftMargin = leftMargin;
    paint.hover = hover;
    paint.requestThumbnail = [&p](int) { ++p.thumbnailRequests; };
    paint.destinationName = [](const batchObject &, int) { return QStringLiteral("a.mp4"); };
    QPainter g(&p.image);
    PaintBatchRow(g, item, 0, paint);
    g.end();
    return p;
}

QColor At(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The accent colour at half transparency over a grey: much more blue than red.
bool Tinted(const QColor &c)
{
    return c.blue() - c.red() > 60;
}

bool Near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

bool HasColour(const QImage &image, const QRect &region, const QColor &colour, int tolerance = 6)
{
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (Near(image.pixelColor(x, y), colour, tolerance))
                return true;
    return false;
}

// Dark text pixels anywhere in the region.
bool HasText(const QImage &image, const QRect &region)
{
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 110)
                return true;
    return false;
}

// The outline of an action button is drawn in ThemeColorGreyE.
bool ButtonDrawn(const QImage &image, BatchRowControl control)
{
    const QRect r = BatchRowControlRect(control, true, W);
    return HasColour(image, QRect(r.left() + 8, r.top() - 1, 10, 3), ThemeColorGreyE, 3);
}

class BatchRowPaint_ : public ::testing::Test
{
protected:
    void SetUp() override { LoadThemeAssets(false); }
};

TEST_F(BatchRowPaint_, LargeRowsInEveryRunState)
{
    const QPoint statusPixel(W - 20, 165);
    struct Case {
        const char *name;
        RunState state;
        double progress;
        const char *face; // the status button's fill: "grey" or "green"
        bool preview, vmaf, figures;
    } cases[] = {
        {"idle", RunState::Idle, 0, "grey", true, false, false},
        {"queued", RunState::Queued, 0, "grey", false, false, false},
        {"encoding 0", RunState::Encoding, 0, "grey", false, false, true},
        {"encoding 50", RunState::Encoding, 50, "grey", false, false, true},
        {"encoding 100", RunState::Encoding, 100, "grey", false, false, true},
        {"cancelling", RunState::CancelRequested, 50, "grey", false, false, false},
        {"failed", RunState::Failed, 0, "grey", true, false, false},
        {"finished", RunState::Finished, 0, "green", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto item = MakeItem(QStringLiteral("a.mkv"), c.state, c.progress);
        const QImage img = Paint(*item, 180).image;
        const QColor fill = QLatin1String(c.face) == QLatin1String("green") ? QColor(0x66, 0xFF, 0x66) : ThemeColorGreyD;
        EXPECT_TRUE(Near(At(img, statusPixel.x(), statusPixel.y()), fill)) << At(img, W - 20, 165).name().toStdString();
        EXPECT_TRUE(ButtonDrawn(img, BatchRowControl::Terminal));
        EXPECT_EQ(ButtonDrawn(img, BatchRowControl::Preview), c.preview);
        EXPECT_EQ(ButtonDrawn(img, BatchRowControl::VMAF), c.vmaf);
        EXPECT_EQ(ButtonDrawn(img, BatchRowControl::InfoSource), !item->IsConverting && c.state != RunState::Queued);
        // The big percentage of a running job (its lower part, between the
        // lines of the settings summary).
        EXPECT_EQ(HasText(img, QRect(W - 98, 100, 24, 4)), c.figures);
        // The progress strip: (W - 10) x progress / 100 from x 1.
        const int strip = (W - 10) * int(c.progress) / 100;
        const bool busy = c.state == RunState::Queued || item->IsConverting;
        if (busy && strip > 2) {
            EXPECT_TRUE(Tinted(At(img, strip - 1, 19)));
            EXPECT_FALSE(Tinted(At(img, strip + 2, 19)));
        } else {
            EXPECT_FALSE(Tinted(At(img, 5, 19)));
            EXPECT_TRUE(Near(At(img, 450, 19), ThemeColorRowHeader));
        }
    }
}

TEST_F(BatchRowPaint_, CompactRowsInEveryRunState)
{
    struct Case {
        const char *name;
        RunState state;
        double progress;
        bool presetBox;
    } cases[] = {
        {"idle", RunState::Idle, 0, true},          {"queued", RunState::Queued, 0, false},
        {"encoding 0", RunState::Encoding, 0, false}, {"encoding 50", RunState::Encoding, 50, false},
        {"encoding 100", RunState::Encoding, 100, false}, {"failed", RunState::Failed, 0, true},
        {"finished", RunState::Finished, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto item = MakeItem(QStringLiteral("a.mkv"), c.state, c.progress);
        const QImage img = Paint(*item, 68).image;
        EXPECT_EQ(img.height(), 68);
        const QColor fill = c.state == RunState::Finished ? QColor(0x66, 0xFF, 0x66) : ThemeColorGreyD;
        EXPECT_TRUE(Near(At(img, W - 18, 59), fill)) << At(img, W - 18, 59).name().toStdString();
        EXPECT_EQ(Near(At(img, W - 340, 58), ThemeColorGreyD), c.presetBox);
        const int strip = (W - 10) * int(c.progress) / 100;
        if (strip > 2) {
            EXPECT_TRUE(Tinted(At(img, strip - 1, 19)));
            EXPECT_FALSE(Tinted(At(img, strip + 2, 19)));
        } else {
            EXPECT_FALSE(Tinted(At(img, 5, 19)));
        }
    }
}

TEST_F(BatchRowPaint_, SelectionHoverAndMissingFFmpeg)
{
    auto item = MakeItem(QStringLiteral("a.mkv"));
    const QImage plain = Paint(*item, 180).image;
    const QImage selected = Paint(*item, 180, true).image;
    EXPECT_TRUE(Near(At(plain, 450, 10), ThemeColorRowHeader));
    EXPECT_TRUE(Near(At(selected, 450, 10), ThemeColorRowHeaderHighlight));
    // The selected row's cross and its faded status button.
    EXPECT_FALSE(HasText(plain, QRect(W - 20, 6, 9, 10)));
    EXPECT_TRUE(HasText(selected, QRect(W - 20, 6, 9, 10)));
    EXPECT_FALSE(Near(At(selected, W - 20, 165), ThemeColorGreyD, 2));

    // The hovered look only on the hovered row and control.
    const QImage hovered = Paint(*item, 180, false, 158, {0, BatchRowControl::StatusButton}).image;
    EXPECT_TRUE(Near(At(hovered, W - 20, 165), ThemeColorGreyC));
    const QImage otherRow = Paint(*item, 180, false, 158, {1, BatchRowControl::StatusButton}).image;
    EXPECT_TRUE(Near(At(otherRow, W - 20, 165), ThemeColorGreyD));

    // Without ffmpeg: no separator, labels, controls or summary.
    const QImage bare = Paint(*item, 180, false, 158, {}, false).image;
    EXPECT_FALSE(ButtonDrawn(bare, BatchRowControl::Terminal));
    EXPECT_TRUE(Near(At(bare, W - 20, 165), ThemeColorRowBody));
    EXPECT_TRUE(Near(At(bare, W - 328, 160), ThemeColorRowBody));
    EXPECT_TRUE(Near(At(plain, W - 328, 160), ThemeColorRowHeader));
    const QImage bareCompact = Paint(*item, 68, false, 158, {}, false).image;
    EXPECT_TRUE(Near(At(bareCompact, 450, 10), QColor(0xD6, 0xD6, 0xD6)));
}

TEST_F(BatchRowPaint_, ThumbnailsAreAskedForOnceAndDrawnAtHalfSize)
{
    auto item = MakeItem(QStringLiteral("a.mkv"));
    EXPECT_EQ(Paint(*item, 180).thumbnailRequests, 1);
    EXPECT_EQ(Paint(*item, 68).thumbnailRequests, 1);
    // Hidden thumbnails start nothing.
    EXPECT_EQ(Paint(*item, 180, false, 32).thumbnailRequests, 0);
    EXPECT_EQ(Paint(*item, 68, false, 32).thumbnailRequests, 0);
    // A controller exists already: nothing more is asked.
    item->ThumbnailCreator = std::make_shared<MainEngineThumbnail>(std::weak_ptr<batchObject>(item));
    EXPECT_EQ(Paint(*item, 180).thumbnailRequests, 0);

    QImage picture(240, 135, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    item->screenshot = picture;
    const Painted large = Paint(*item, 180);
    EXPECT_EQ(large.thumbnailRequests, 0);
    EXPECT_TRUE(Near(At(large.image, 60, 80), QColor(200, 0, 0)));  // 120 x 67.5 from (2.5, 50)
    EXPECT_FALSE(Near(At(large.image, 60, 120), QColor(200, 0, 0)));
    EXPECT_FALSE(Near(At(large.image, 125, 80), QColor(200, 0, 0)));
    const Painted compact = Paint(*item, 68);
    EXPECT_TRUE(Near(At(compact.image, 60, 50), QColor(200, 0, 0))); // from (0, 28), half size
    EXPECT_FALSE(Near(At(compact.image, 60, 25), QColor(200, 0, 0)));
    EXPECT_FALSE(Near(At(Paint(*item, 180, false, 32).image, 60, 80), QColor(200, 0, 0)));
}

TEST_F(BatchRowPaint_, PaintingNeverWritesIntoTheItem)
{
    for (double progress : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::infinity(), 1e300}) {
        auto item = MakeItem(QStringLiteral("a.mkv"), RunState::Encoding, progress);
        for (int height : {180, 68}) {
            const QImage img = Paint(*item, height).image;
            const double after = item->Encoding_Progress.load();
            EXPECT_TRUE(after == progress || (std::isnan(after) && std::isnan(progress)));
            // An unknown progress paints an empty bar.
            if (!std::isfinite(progress)) {
                EXPECT_FALSE(Tinted(At(img, 5, 19)));
            }
        }
    }
    // The infinite progress of a zero duration shows 99.
    auto item = MakeItem(QStringLiteral("a.mkv"), RunState::Encoding, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(HasText(Paint(*item, 180).image, QRect(W - 98, 100, 24, 4)));
}

} // namespace
