// The size a conversion's picture gets, as the crop window's label and the
// batch row show it: ffmpeg's crop placement (checked against the real
// ffmpeg's own report of its crops), what each crop mode keeps of the frame,
// the conversion pass's plan for a report, and the first video stream's size
// with a chosen size, a rescale and crops that are not known yet.
#include "command/OutputPictureSize.h"

#include "model/FilterObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(OutputPictureSize, CropsArePlacedAsFFmpegPlacesThem)
{
    QV_REQUIRE_FFMPEG();
    // Odd frames and ratios whose sizes and places fall between pixels, on
    // 4:4:4 and 4:2:0 (ffmpeg's crop reports its size and place at trace
    // level).
    const struct
    {
        QSize frame;
        const char *format;
        double ratio;
        const char *ratioText;
    } cases[] = {
        {{333, 181}, "yuv444p", 1.7, "1.7"},
        {{333, 181}, "yuv420p", 1.7, "1.7"},
        {{641, 359}, "yuv420p", 2.35, "2.35"},
        {{641, 359}, "yuv444p", 1.85, "1.85"},
        {{335, 183}, "yuv420p", 4.0 / 3.0, "4/3"},
        {{701, 391}, "yuv422p", 16.0 / 9.0, "16/9"},
        {{320, 240}, "yuv420p", 1.7777777778, "1.7777777778"},
    };
    const QRegularExpression size(QStringLiteral("Parsed_crop_\\d+ @ [^\\]]*\\] w:\\d+ h:\\d+ .*-> w:(\\d+) h:(\\d+)"));
    const QRegularExpression place(QStringLiteral("Parsed_crop_\\d+ @ [^\\]]*\\] n:0 .* x:(\\d+) y:(\\d+) "));
    for (const auto &c : cases) {
        const QString chain = QStringLiteral("format=%1,crop=min(iw\\,ih*(%2)):ow/(%2)")
                                  .arg(QLatin1String(c.format), QLatin1String(c.ratioText));
        QString output;
        ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
            {"-hide_banner", "-loglevel", "trace", "-f", "lavfi", "-i",
                QStringLiteral("nullsrc=s=%1x%2:r=1").arg(c.frame.width()).arg(c.frame.height()), "-frames:v", "1",
                "-vf", chain, "-f", "null", "-"},
            &output));
        const auto s = size.match(output);
        const auto p = place.match(output);
        ASSERT_TRUE(s.hasMatch() && p.hasMatch()) << chain.toStdString();
        const QRect real(p.captured(1).toInt(), p.captured(2).toInt(), s.captured(1).toInt(), s.captured(2).toInt());
        EXPECT_EQ(FfmpegRatioCrop(c.frame, c.ratio, ChromaGridOf(QLatin1String(c.format))), real)
            << chain.toStdString() << " on " << c.frame.width() << "x" << c.frame.height();
    }
    // The probe's forms of the formats.
    EXPECT_EQ(ChromaGridOf(QStringLiteral("YUV4:2:0")).vertical, 1);
    EXPECT_EQ(ChromaGridOf(QStringLiteral("YUV4:2:2")).vertical, 0);
    EXPECT_EQ(ChromaGridOf(QStringLiteral("YUV4:4:4")).horizontal, 0);
    EXPECT_EQ(ChromaGridOf(QString()).horizontal, 1);
}

std::shared_ptr<batchObject> Item(const char *size = "1920x1080", const char *format = "yuv420p")
{
    auto item = std::make_shared<batchObject>();
    item->VideoResolution = QLatin1String(size);
    item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 16:9");
    item->VideoPixelFormat = QLatin1String(format);
    return item;
}

FilterObject Crop(int mode, CropMargins m = {}, int modulus = 16, int square = 1)
{
    FilterObject f;
    f.filterType = QStringLiteral("Cropping");
    f.CropMode = mode;
    f.CropLeft = m.left;
    f.CropRight = m.right;
    f.CropTop = m.top;
    f.CropBottom = m.bottom;
    f.CropModulus = modulus;
    f.CropSquareType = square;
    return f;
}

TEST(OutputPictureSize, WhatEachCropModeKeeps)
{
    const struct
    {
        const char *what;
        std::shared_ptr<batchObject> item;
        FilterObject record;
        CropMargins kept;
        QSize size;
    } cases[] = {
        {"manual", Item(), Crop(4, {8, 8, 140, 140}), {8, 8, 140, 140}, {1904, 800}},
        // A typed 10.5 is stored as 10: the size the record gives.
        {"a stored fraction", Item(), Crop(4, {CropMarginFromText(QStringLiteral("10.5")).value, 0, 0, 0}),
            {10, 0, 0, 0}, {1910, 1080}},
        // 145 lines are 144 on the 4:2:0 grid (placed on it too), 145 in 4:4:4.
        {"an odd height on 4:2:0", Item("320x180"), Crop(4, {0, 0, 0, 35}), {0, 0, 0, 36}, {320, 144}},
        {"an odd place on 4:2:0", Item("320x180"), Crop(4, {0, 0, 5, 30}), {0, 0, 4, 32}, {320, 144}},
        {"an odd height on 4:4:4", Item("320x180", "yuv444p"), Crop(4, {0, 0, 0, 35}), {0, 0, 0, 35}, {320, 145}},
        {"an odd width on 4:2:2", Item("320x180", "yuv422p"), Crop(4, {1, 0, 0, 35}), {0, 2, 0, 35}, {318, 145}},
        {"4:3", Item(), Crop(2, {1, 2, 3, 4}), {240, 240, 0, 0}, {1440, 1080}},
        {"16:9 of 4:3", Item("640x480"), Crop(3, {}), {0, 0, 60, 60}, {640, 360}},
        // Square pixels: 720 of 64:45 pixels are 1024.
        {"square pixels", [] {
             auto i = Item("720x576");
             i->VideoSARDAR = QStringLiteral("SAR 64:45 DAR 16:9");
             return i;
         }(),
            Crop(4, {0, 0, 72, 72}, 16, 0), {0, 0, 72, 72}, {1024, 432}},
    };
    for (const auto &c : cases) {
        const std::optional<CropPassOutcome> outcome = CropOutcomeOf(*c.item, c.record);
        ASSERT_TRUE(outcome) << c.what;
        EXPECT_EQ(outcome->kept, c.kept) << c.what << ": " << outcome->kept.left << "," << outcome->kept.right << ","
                                         << outcome->kept.top << "," << outcome->kept.bottom;
        EXPECT_EQ(outcome->size, c.size) << c.what;
    }
    // No crop can be made of these margins, and no frame of an unknown size.
    EXPECT_FALSE(CropOutcomeOf(*Item(), Crop(4, {-2, 0, 0, 0})));
    EXPECT_FALSE(CropOutcomeOf(*Item(), Crop(4, {960, 960, 0, 0})));
    EXPECT_FALSE(CropOutcomeOf(*Item(""), Crop(4)));
}

TEST(OutputPictureSize, ADetectedCropIsTheConversionsOnceMeasured)
{
    const auto shared = Item();
    batchObject &item = *shared;
    const FilterObject mode0 = Crop(0, {}, 16);
    // Not measured yet (or the settings changed since): not known.
    EXPECT_FALSE(CropOutcomeOf(item, mode0));
    // The detected 1920x1038 at 0:21: nearest 1.85, resized to 1776x960
    // (the pass's worked example); at modulus 1 the detected box itself.
    item.VideoCropValuesKnown = true;
    item.VideoCropLeft = 0;
    item.VideoCropRight = 0;
    item.VideoCropTop = 21;
    item.VideoCropBottom = 21;
    const auto fitted = CropOutcomeOf(item, mode0);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size, QSize(1776, 960));
    // 1920 of 1038 lines at 1.85 is 1037.8 lines: 1038, centred at 0 (20
    // on the grid): the whole detected box.
    EXPECT_EQ(fitted->kept, (CropMargins {0, 0, 20, 22}));
    const auto detected = CropOutcomeOf(item, Crop(0, {}, 1));
    ASSERT_TRUE(detected);
    EXPECT_EQ(detected->size, QSize(1920, 1038));
    // The optical centre: the larger border on both sides.
    item.VideoCropLeft = 4;
    item.VideoCropRight = 12;
    const auto centred = CropOutcomeOf(item, Crop(1, {}, 1));
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->kept, (CropMargins {12, 12, 20, 22}));
    EXPECT_EQ(centred->size, QSize(1896, 1038));
    // Nothing to crop (the report at the corner): the whole frame, no resize.
    item.VideoCropLeft = item.VideoCropTop = 0;
    item.VideoCropRight = 0;
    item.VideoCropBottom = 40;
    const auto corner = CropOutcomeOf(item, mode0);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->size, QSize(1920, 1080));
}

TEST(OutputPictureSize, TheFirstStreamsPicture)
{
    using Shared = std::shared_ptr<batchObject>;
    auto withVideo = [](Shared item, const char *resolution = "", const char *x = "", const char *y = "") {
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        video->resolution = QLatin1String(resolution);
        video->resolutionX = QLatin1String(x);
        video->resolutionY = QLatin1String(y);
        item->EncodeVideoStreamsObjects << video;
        return item;
    };
    auto withCrop = [](Shared item, const FilterObject &crop) {
        item->EncodeFilterObjects << std::make_shared<FilterObject>(crop);
        return item;
    };
    const FilterObject fourThree = Crop(4, {240, 240, 0, 0});
    FilterObject rescaled = fourThree;
    rescaled.CropRescaleResolution = true;
    const struct
    {
        const char *what;
        Shared item;
        std::optional<QSize> size;
    } cases[] = {
        {"the source", withVideo(Item(), "Original"), QSize(1920, 1080)},
        {"a crop", withCrop(withVideo(Item(), "Original"), fourThree), QSize(1440, 1080)},
        {"Ignore writes no size", withCrop(withVideo(Item(), "Ignore"), fourThree), QSize(1440, 1080)},
        // A chosen size: the cropped picture is fitted into it.
        {"a chosen size", withCrop(withVideo(Item(), "1280x720 (HD720)", "1280", "720"), fourThree), QSize(1280, 720)},
        // The source's own size chosen is no size chosen.
        {"the source's size chosen", withCrop(withVideo(Item(), "Custom", "1920", "1080"), fourThree),
            QSize(1440, 1080)},
        {"rescaled to the source", withCrop(withVideo(Item(), "Original"), rescaled), QSize(1920, 1080)},
        {"an automatic crop not measured", withCrop(withVideo(Item(), "Original"), Crop(0)), std::nullopt},
        {"a crop of a crop", withCrop(withCrop(withVideo(Item(), "Original"), fourThree), fourThree), std::nullopt},
        {"no video stream", Item(), std::nullopt},
        {"an unknown source", withVideo(Item(""), "Original"), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OutputPictureSize(*c.item), c.size) << c.what;
}

} // namespace
