// Rows painted into pictures: a few pixels and regions per state and height.
#include "BatchListTestSupport.h"

#include "ui/main/batchlist/BatchListDelegate.h"
#include "ui/main/batchlist/BatchRowGeometry.h"
#include "ui/main/batchlist/RowThumbnail.h"
#include "engine/MainEngineThumbnail.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <limits>

using namespace batchlist_test;

namespace {

// Width of the painted rows. Many probes count from the right edge as W - n, so the painting and
// the rectangle queries must use the same width.
constexpr int W = 900;

struct Painted {
    QImage image;
    int thumbnailRequests = 0;
};

// Paints the item as row 0, so a hover counts only when its row is 0. The thumbnail callback just
// counts and never delivers a picture. A left margin of 158 shows the thumbnail column and 32
// hides it. The painter is ended before p is returned, because until then it still holds p.image.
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
    // A pure grey has equal red and blue, so its difference is 0 however light or dark it is.
    return c.blue() - c.red() > 60;
}

// Compares each channel on its own and ignores alpha. The default tolerance of 6 absorbs small
// blending and rounding differences.
bool Near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// One matching pixel is enough. The loops include bottom() and right(), which in QRect are the
// last pixels inside; an empty region runs no loop and gives false.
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
    // Lightness runs from 0 to 255, so the light grey of the waiting note (200) does not count as
    // text.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 110)
                return true;
    return false;
}

// The outline of an action button is drawn in ThemeColorGreyE.
bool ButtonDrawn(const QImage &image, BatchRowControl control)
{
    // The rectangle is that of a large row, so this works for 180-pixel rows only. The probe is 10
    // by 3 pixels across the top edge, starting 8 pixels in from the left to stay clear of the
    // corner.
    const QRect r = BatchRowControlRect(control, true, W);
    return HasColour(image, QRect(r.left() + 8, r.top() - 1, 10, 3), ThemeColorGreyE, 3);
}

// The theme's colours and icons are globals, so they are loaded again before each test and an icon
// replaced by one test does not reach the next. The trailing underscore keeps the name apart from
// BatchRowPaint, the argument type of PaintBatchRow.
class BatchRowPaint_ : public ::testing::Test
{
protected:
    void SetUp() override { LoadThemeAssets(false); }
};

TEST_F(BatchRowPaint_, LargeRowsInEveryRunState)
{
    // A point inside the status button near its right edge, where the button's plain fill is
    // expected.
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
        // Source information is offered when no job runs and none is waiting, so a failed or
        // finished row shows the button again.
        EXPECT_EQ(ButtonDrawn(img, BatchRowControl::InfoSource), !item->IsConverting && c.state != RunState::Queued);
        // The big percentage of a running job (its lower part, between the
        // lines of the settings summary).
        EXPECT_EQ(HasText(img, QRect(W - 98, 100, 24, 4)), c.figures);
        // The progress strip: (W - 10) x progress / 100 from x 1.
        const int strip = (W - 10) * int(c.progress) / 100;
        // A row that is neither queued nor converting must show a plain header whatever its
        // progress says, so the strip is expected for busy rows only.
        const bool busy = c.state == RunState::Queued || item->IsConverting;
        // At progress 50 the strip is 890 x 50 / 100 = 445 wide, so x 444 is tinted and x 447 is
        // not. At 100 it is 890, and x 892 still lies inside the row. The bound of 2 keeps the
        // first probe within the strip.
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
        // This point lies in the preset box, which has the grey fill only while the preset can
        // still be chosen: it is gone for queued and encoding rows and back for failed and
        // finished ones.
        EXPECT_EQ(Near(At(img, W - 340, 58), ThemeColorGreyD), c.presetBox);
        const int strip = (W - 10) * int(c.progress) / 100;
        // No test for a busy row is needed here, since the only cases in this table with a
        // progress above 0 are encoding ones.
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
    // The tighter tolerance of 2 lets even a slight fade count as a change from the normal fill.
    EXPECT_FALSE(Near(At(selected, W - 20, 165), ThemeColorGreyD, 2));

    // The hovered look only on the hovered row and control.
    const QImage hovered = Paint(*item, 180, false, 158, {0, BatchRowControl::StatusButton}).image;
    EXPECT_TRUE(Near(At(hovered, W - 20, 165), ThemeColorGreyC));
    // The painted row has index 0, so a hover on row 1 must leave its button in the normal grey
    // although the control is the same.
    const QImage otherRow = Paint(*item, 180, false, 158, {1, BatchRowControl::StatusButton}).image;
    EXPECT_TRUE(Near(At(otherRow, W - 20, 165), ThemeColorGreyD));

    // Without ffmpeg: no separator, labels, controls or summary.
    const QImage bare = Paint(*item, 180, false, 158, {}, false).image;
    EXPECT_FALSE(ButtonDrawn(bare, BatchRowControl::Terminal));
    EXPECT_TRUE(Near(At(bare, W - 20, 165), ThemeColorRowBody));
    EXPECT_TRUE(Near(At(bare, W - 328, 160), ThemeColorRowBody));
    // The counterpart of the check before it: with ffmpeg set, the same pixel belongs to the
    // separator and has the header colour.
    EXPECT_TRUE(Near(At(plain, W - 328, 160), ThemeColorRowHeader));
    const QImage bareCompact = Paint(*item, 68, false, 158, {}, false).image;
    EXPECT_TRUE(Near(At(bareCompact, 450, 10), QColor(0xD6, 0xD6, 0xD6)));
}

TEST_F(BatchRowPaint_, ThumbnailsAreAskedForOnceAndDrawnAtHalfSize)
{
    auto item = MakeItem(QStringLiteral("a.mkv"));
    // Painting leaves the item without a controller, because the callback only counts. The compact
    // paint that follows therefore asks again, and each image has its own count.
    EXPECT_EQ(Paint(*item, 180).thumbnailRequests, 1);
    EXPECT_EQ(Paint(*item, 68).thumbnailRequests, 1);
    // Hidden thumbnails start nothing.
    EXPECT_EQ(Paint(*item, 180, false, 32).thumbnailRequests, 0);
    // A margin of 32 leaves no room for the picture, so a compact row must not begin a grab that
    // nobody would see.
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
    // The picture ends at y 50 + 67.5 = 117.5 and at x 2.5 + 120 = 122.5, so y 120 here and x 125
    // in the next check lie just outside it.
    EXPECT_FALSE(Near(At(large.image, 60, 120), QColor(200, 0, 0)));
    EXPECT_FALSE(Near(At(large.image, 125, 80), QColor(200, 0, 0)));
    const Painted compact = Paint(*item, 68);
    EXPECT_TRUE(Near(At(compact.image, 60, 50), QColor(200, 0, 0))); // from (0, 28), half size
    // The compact picture begins at y 28, below the header, so y 25 must not be red.
    EXPECT_FALSE(Near(At(compact.image, 60, 25), QColor(200, 0, 0)));
    EXPECT_FALSE(Near(At(Paint(*item, 180, false, 32).image, 60, 80), QColor(200, 0, 0)));
}

// The bounding box of the pixels in colour (none: an empty rectangle).
QRect Region(const QImage &image, const QColor &colour)
{
    // A null rectangle united with another gives that other one, so the box starts at the first
    // match. Matches that lie apart give one box spanning them all, so a stray pixel of the colour
    // shows up as a wrong size or position.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixelColor(x, y), colour, 2))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A row has no picture to wait for when its source has no video, or when
// the attempt to grab one has ended without a picture: it shows the theme's
// picture of its kind in the thumbnail's place, asks for nothing and never
// says that a thumbnail is being made.
TEST_F(BatchRowPaint_, RowsWithoutAPictureToWaitForShowTheirKindsPicture)
{
    // Two different marks, so that showing the picture of the wrong kind fails as clearly as
    // showing none.
    const QColor audioMark(10, 200, 30), videoMark(200, 10, 30);
    const auto solid = [](const QColor &colour) {
        QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
        picture.fill(colour);
        return picture;
    };
    auto audioOnly = MakeItem(QStringLiteral("sound.wav"));
    // Both the stream text and the codec are emptied, which makes this a source without video.
    audioOnly->VideoStreams.clear();
    audioOnly->VideoCodec.clear();
    auto failedGrab = MakeItem(QStringLiteral("broken.mkv"));
    // No file is expected at this path, so the grab ends without a picture, which the assertion on
    // screenshot confirms before the row is painted.
    failedGrab->sourcePath = QStringLiteral("/nowhere/broken.mkv");
    // The item owns its controller, while the controller is given a weak pointer back; a shared
    // one held there would keep both alive for good.
    failedGrab->ThumbnailCreator = std::make_shared<MainEngineThumbnail>(std::weak_ptr<batchObject>(failedGrab));
    // The spy is connected before Initialize so that it sees the signal of a grab that fails
    // quickly. wait then runs the event loop until the signal arrives or ten seconds have passed.
    QSignalSpy done(failedGrab->ThumbnailCreator.get(), &MainEngineThumbnail::ThumbnailDone);
    failedGrab->ThumbnailCreator->Initialize();
    ASSERT_TRUE(done.wait(10000));
    ASSERT_TRUE(failedGrab->screenshot.isNull());

    // Replaces the theme's global icons with solid pictures, which Region can find by colour. They
    // stay in place until LoadThemeAssets is called again below.
    IconAudioFile = solid(audioMark);
    IconVideoFile = solid(videoMark);
    const struct {
        const char *what;
        const batchObject *item;
        QColor mark;
    } cases[] = {{"no video", audioOnly.get(), audioMark}, {"grab failed", failedGrab.get(), videoMark}};
    for (const auto &c : cases)
        for (int height : {180, 68}) {
            SCOPED_TRACE(testing::Message() << c.what << " " << height);
            const Painted painted = Paint(*c.item, height);
            EXPECT_EQ(painted.thumbnailRequests, 0);
            // The expected place comes from the same geometry that lays out the row, asked for
            // with the values Paint uses: not selected, ffmpeg set, width W and margin 158.
            const QRect place = BatchRowElementRect(BatchRowElement::Thumbnail,
                                                    BatchRowStateOf(*c.item, height == 180, false, true), W, 158);
            const QRect mark = Region(painted.image, c.mark);
            EXPECT_FALSE(mark.isEmpty());
            // The picture may be smaller than its place, for example to keep its proportions, but
            // no pixel of it may fall outside.
            EXPECT_TRUE(place.contains(mark)) << mark.x() << "," << mark.y() << " " << mark.width() << "x" << mark.height();
            // The waiting note's grey is nowhere.
            EXPECT_FALSE(HasColour(painted.image, place, QColor(200, 200, 200), 0));
        }
    // Brings the real icons back before the last row is painted.
    LoadThemeAssets(false);
    // A video whose picture is still being made keeps its note.
    auto waiting = MakeItem(QStringLiteral("waiting.mkv"));
    // This item has neither a picture nor a controller, and the counting callback starts no grab,
    // so the note is what the row has to show. The grey is matched exactly, with tolerance 0.
    EXPECT_TRUE(HasColour(Paint(*waiting, 180).image, QRect(0, 30, 128, 90), QColor(200, 200, 200), 0));
}

// Paints at a device pixel ratio: at 2 a row of 900 by 180 gets an image of 1800 by 360. The ratio
// is set before the painter opens, so PaintBatchRow keeps working in row units while results are
// read in device pixels. Selection, hover, margin, ffmpeg and the thumbnail callback keep the
// defaults of BatchRowPaint, so expected rectangles must be asked for with matching values.
QImage PaintAt(const batchObject &item, int height, qreal dpr)
{
    QImage image(int(W * dpr), int(height * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    BatchRowPaint paint;
    paint.width = W;
    paint.height = height;
    paint.destinationName = [](const batchObject &, int) { return QStringLiteral("a.mp4"); };
    QPainter g(&image);
    PaintBatchRow(g, item, 0, paint);
    g.end();
    return image;
}

TEST_F(BatchRowPaint_, StoredThumbnailsHaveThePaintedSizeAndPaintWhereTheGrabDid)
{
    // A colour that the stored 16-bit picture holds exactly.
    const QColor colour(255, 0, 255);
    struct Case {
        QSize grab;    // what ffmpeg's thumbnail filter gives
        QRect large;   // where rows painted that grab itself (180-pixel rows)
        QRect compact; // and in compact rows
    };
    // Pictures are drawn at half the grab's size. In large rows they are centred: a 44 by 80 grab
    // gives 22 by 40, starting at (125 - 22) / 2 = 51.5, which fills pixels from 52. Compact rows
    // draw from (0, 28), and the row's end at 68 leaves 40 pixels, so the 90 lines of the 240 by
    // 180 grab are cut to 40.
    const Case cases[] = {
        {{240, 134}, {3, 50, 120, 67}, {0, 28, 120, 40}},
        {{240, 180}, {3, 50, 120, 90}, {0, 28, 120, 40}},
        {{44, 80}, {52, 50, 22, 40}, {0, 28, 22, 40}},
        {{80, 80}, {43, 50, 40, 40}, {0, 28, 40, 40}},
    };
    auto item = MakeItem(QStringLiteral("a.mkv"));
    item->ThumbnailCreator = std::make_shared<MainEngineThumbnail>(std::weak_ptr<batchObject>(item));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.grab.width() << "x" << c.grab.height());
        QImage grab(c.grab, QImage::Format_RGB32);
        grab.fill(colour);
        item->screenshot = grab;
        EXPECT_EQ(Region(PaintAt(*item, 180, 1), colour), c.large);
        EXPECT_EQ(Region(PaintAt(*item, 68, 1), colour), c.compact);
        for (qreal dpr : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "ratio " << dpr);
            // The picture is made for one pixel ratio: a 240 by 180 grab is stored as 120 by 90 at
            // ratio 1 and at its full 240 by 180 at ratio 2.
            const QImage stored = RowThumbnail(grab, dpr);
            EXPECT_EQ(stored.devicePixelRatio(), dpr);
            // At ratio 1 a 240 by 180 grab takes 120 x 90 x 2 = 21600 bytes, against 172800 for
            // the grab itself at four bytes a pixel.
            EXPECT_EQ(stored.depth(), 16) << "two bytes a pixel";
            // The size must be the same for both row heights, so that one stored picture serves
            // either. Compact rows cut it while painting and do not need a smaller copy.
            for (bool large : {true, false})
                EXPECT_EQ(stored.size(), (BatchRowThumbnailRect(large, c.grab).size() * dpr).toSize()) << large;
            EXPECT_EQ(stored.size(), c.large.size() * dpr);
            item->screenshot = stored;
            // The same places as the grab's (at twice the ratio the
            // half-pixel offset of a centred picture lands on a whole pixel).
            const auto device = [dpr](const QRectF &r) {
                // Turns row units into device pixels. Position and size are scaled before the
                // rounding, so that a half pixel is not lost first.
                return QRectF(r.topLeft() * dpr, r.size() * dpr).toRect();
            };
            // At ratio 1 the table holds the rounded places. At ratio 2 the unrounded rectangle is
            // needed: 2.5 becomes 5, whereas doubling the table's 3 would give 6.
            const QRect large = dpr == 1 ? c.large : device(BatchRowThumbnailRect(true, c.grab));
            // Compact pictures start on whole pixels, so the table's rectangle can simply be
            // scaled: (0, 28, 120, 40) becomes (0, 56, 240, 80).
            const QRect compact = dpr == 1 ? c.compact : device(QRectF(c.compact));
            EXPECT_EQ(Region(PaintAt(*item, 180, dpr), colour), large);
            EXPECT_EQ(Region(PaintAt(*item, 68, dpr), colour), compact);
        }
    }
    // A missing grab gives a null picture.
    EXPECT_TRUE(RowThumbnail(QImage(), 1.0).isNull());
}

TEST_F(BatchRowPaint_, StoredThumbnailsKeepSmoothGradientsWithoutBands)
{
    // A grab whose colours run smoothly through every level, stored as the
    // rows keep it: over each block of 4 by 4 pixels (the dither's own) the
    // stored picture keeps the grab's mean, and from block to block it moves
    // as the grab does, without the steps of plain 16-bit bands.
    QImage grab(240, 180, QImage::Format_RGB32);
    // Red rises from 0 to 255 across the width while green falls, and blue changes along both
    // axes, up to (239 + 2 x 179) x 255 / 599 = 254. Each channel thus covers nearly its whole
    // range.
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            grab.setPixel(x, y, qRgb(x * 255 / 239, 255 - x * 255 / 239, (x + 2 * y) * 255 / 599));
    // The reference is the same half-size scaling kept at 8 bits a channel, so what differs from
    // it comes from the 16-bit storage and its dither.
    const QImage expected = grab.scaled(120, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    // Back to 32 bits, so that both pictures are read on the same scale from 0 to 255.
    const QImage stored = RowThumbnail(grab, 1.0).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(stored.size(), expected.size());
    using Channel = int (*)(QRgb);
    // Mean of one channel over the 16 pixels whose top left corner is (bx, by). The caller must
    // keep the whole block inside the image.
    const auto blockMean = [](const QImage &image, int bx, int by, Channel channel) {
        double sum = 0;
        for (int y = by; y < by + 4; ++y)
            for (int x = bx; x < bx + 4; ++x)
                sum += channel(image.pixel(x, y));
        return sum / 16;
    };
    for (const Channel channel : {Channel(&qRed), Channel(&qGreen), Channel(&qBlue)}) {
        // Only full blocks are compared: 90 lines give 22 rows of blocks, and the last two lines
        // are left out. The 120 columns divide evenly into 30.
        for (int by = 0; by + 4 <= stored.height(); by += 4) {
            for (int bx = 0; bx + 4 <= stored.width(); bx += 4) {
                const double mean = blockMean(stored, bx, by, channel);
                // With 5 bits a channel the levels lie about 8 apart, so plain rounding could move
                // an even block by up to 4. Staying within 2 needs the dither to mix neighbouring
                // levels.
                EXPECT_NEAR(mean, blockMean(expected, bx, by, channel), 2.0) << "block " << bx << "," << by;
                // The first block of a row has no left neighbour to take a step from.
                if (bx >= 4) {
                    // Two means may each be close enough and still err in opposite directions,
                    // which the eye sees as an edge; comparing the steps limits that.
                    const double step = mean - blockMean(stored, bx - 4, by, channel);
                    const double wanted = blockMean(expected, bx, by, channel) - blockMean(expected, bx - 4, by, channel);
                    EXPECT_NEAR(step, wanted, 3.0) << "block " << bx << "," << by;
                }
            }
        }
    }
}

// Every place a row draws in, over a table of widths, both heights, both
// margins and every state: inside the row, no two free places overlap, and
// a control's picture and caption lie inside the control.
TEST(BatchRowLayout, NoTwoElementsOverlapAtAnyWidthOrHeight)
{
    // The loop below starts at 1 to leave out None and runs up to StatusButton, so a control
    // numbered after that one would not be covered.
    const int controlCount = int(BatchRowControl::StatusButton) + 1;
    for (bool large : {true, false})
        for (int width : {BatchRowMinimumWidth, 600, 700, 800, 900, 1000, 1280, 1600, 2560})
            for (int margin : {158, 32})
                for (int bits = 0; bits < 64; ++bits) {
                    // Each of the six bits drives one flag, so 64 values cover the combinations.
                    // Flags that exclude each other are resolved in order: bits 12 asks for
                    // converting and queued and yields converting alone. ended is set last because
                    // busy() must see the final values of the other flags.
                    BatchRowState s;
                    s.large = large;
                    s.ffmpegSet = bits & 1;
                    s.selected = bits & 2;
                    s.converting = bits & 4;
                    s.queued = (bits & 8) && !s.converting;
                    s.converted = bits & 16;
                    s.ended = (bits & 32) && !s.busy();
                    SCOPED_TRACE(testing::Message() << (large ? "large" : "compact") << " width " << width
                                                    << " margin " << margin << " state " << bits);
                    const QRect row(0, 0, width, large ? 180 : 68);
                    // A free element has the owner None. For a control, the field holds the
                    // control itself, so a control and the elements inside it carry the same
                    // value.
                    struct Place {
                        QString name;
                        QRect rect;
                        BatchRowControl control; // the control it is, or lies in
                        bool isControl;
                    };
                    QList<Place> places;
                    for (int c = 1; c < controlCount; ++c) {
                        const auto control = BatchRowControl(c);
                        if (BatchRowShows(control, s))
                            places.append({BatchRowControlName(control), BatchRowControlRect(control, large, width),
                                           control, true});
                    }
                    for (BatchRowElement e : BatchRowElements()) {
                        // An empty rectangle means that the element is not drawn in this state; it
                        // is skipped and takes no part in the checks.
                        const QRect r = BatchRowElementRect(e, s, width, margin);
                        const BatchRowControl owner = BatchRowElementOwner(e);
                        if (r.isEmpty())
                            continue;
                        if (owner != BatchRowControl::None) {
                            // An element inside a control may have a place only while that control
                            // is shown, otherwise its picture or caption would be painted without
                            // its button.
                            ASSERT_TRUE(BatchRowShows(owner, s)) << BatchRowElementName(e).toStdString();
                            EXPECT_TRUE(BatchRowControlRect(owner, large, width).contains(r))
                                << BatchRowElementName(e).toStdString();
                        }
                        places.append({BatchRowElementName(e), r, owner, false});
                    }
                    for (int i = 0; i < places.size(); ++i) {
                        const Place &a = places.at(i);
                        EXPECT_TRUE(row.contains(a.rect)) << a.name.toStdString();
                        for (int j = i + 1; j < places.size(); ++j) {
                            const Place &b = places.at(j);
                            // Overlap is allowed only between a control and what lies inside it.
                            // Two elements of the same control, such as the status picture and
                            // caption, are not excused, since neither is a control itself.
                            const bool family = (a.isControl || b.isControl) && a.control == b.control;
                            if (!family)
                                EXPECT_FALSE(a.rect.intersects(b.rect))
                                    << a.name.toStdString() << " and " << b.name.toStdString();
                        }
                    }
                }
}

// What is painted inside the status button and the preset selector stays in
// the places of their picture and caption: the picture no longer covers the
// caption, the mark no longer covers the preset name.
TEST_F(BatchRowPaint_, PicturesAndCaptionsStayInTheirPlaces)
{
    auto item = MakeItem(QStringLiteral("a.mkv"));
    // A name longer than its place makes the text run up to the limit, where it would spill over
    // if it were not cut.
    item->EncodePresetName = QStringLiteral("A preset name long enough to reach the end of its place, and more");
    for (int height : {180, 68}) {
        const bool large = height == 180;
        const BatchRowState state = BatchRowStateOf(*item, large, false, true);
        SCOPED_TRACE(height);
        const QImage img = PaintAt(*item, height, 1);
        // Counts the pixels of box that lie in none of the given places and still differ from the
        // plain fill. Any count above 0 means that a picture or text was painted beyond its place.
        const auto outside = [&](const QRect &box, const QColor &fill, QList<QRect> places) {
            int count = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const bool inPlace = std::any_of(places.cbegin(), places.cend(),
                                                     [&](const QRect &r) { return r.contains(x, y); });
                    if (!inPlace && !Near(img.pixelColor(x, y), fill, 3))
                        ++count;
                }
            return count;
        };
        const QRect button = BatchRowControlRect(BatchRowControl::StatusButton, large, W);
        EXPECT_EQ(outside(button, ThemeColorGreyD,
                          {BatchRowElementRect(BatchRowElement::StatusPicture, state, W, 158),
                           BatchRowElementRect(BatchRowElement::StatusCaption, state, W, 158)}),
                  0);
        const QRect selector = BatchRowControlRect(BatchRowControl::PresetSelector, large, W);
        // The selector is shrunk by one pixel on each side to leave out its outline. Its fill
        // depends on the height: large rows show the body colour, compact ones the button grey.
        EXPECT_EQ(outside(selector.adjusted(1, 1, -1, -1), large ? ThemeColorRowBody : ThemeColorGreyD,
                          {BatchRowElementRect(BatchRowElement::PresetMark, state, W, 158),
                           BatchRowElementRect(BatchRowElement::PresetName, state, W, 158)}),
                  0);
    }
}

// C++ leaves the cast to int undefined for these values, as none of them fits, so the painter has
// to deal with them before it works out a width. It must do so on a copy: Encoding_Progress has to
// hold the same value after the paint.
TEST_F(BatchRowPaint_, PaintingNeverWritesIntoTheItem)
{
    for (double progress : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::infinity(), 1e300}) {
        auto item = MakeItem(QStringLiteral("a.mkv"), RunState::Encoding, progress);
        for (int height : {180, 68}) {
            const QImage img = Paint(*item, height).image;
            const double after = item->Encoding_Progress.load();
            // NaN is not equal to itself, so that case needs its own test.
            EXPECT_TRUE(after == progress || (std::isnan(after) && std::isnan(progress)));
            // An unknown progress paints an empty bar.
            if (!std::isfinite(progress)) {
                // 1e300 is finite and does not get here; for that value only the unchanged
                // progress is checked.
                EXPECT_FALSE(Tinted(At(img, 5, 19)));
            }
        }
    }
    // The infinite progress of a zero duration shows 99.
    auto item = MakeItem(QStringLiteral("a.mkv"), RunState::Encoding, std::numeric_limits<double>::infinity());
    // The same region in which the large rows show the percentage of a running job.
    EXPECT_TRUE(HasText(Paint(*item, 180).image, QRect(W - 98, 100, 24, 4)));
}

} // namespace
