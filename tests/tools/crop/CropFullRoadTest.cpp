// From the crop window's geometry to the converted file: a 1920x1080 clip
// with black bars is imported, its frame grabbed as the window grabs it and
// fitted into the canvas, the bars dragged off with two corners, the margins
// stored by the margin rule into a manual crop record, the item's command
// line assembled and run by the real ffmpeg: the output has exactly the size
// the window's label showed.
#include "tools/crop/CropGeometry.h"

#include "command/BuildFFmpegCommandLine.h"
#include "command/OutputPictureSize.h"
#include "engine/CropPreviewRenderer.h"
#include "engine/FrameRenderer.h"
#include "import/ImportFiles.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"

#include <gtest/gtest.h>

namespace {

TEST(CropFullRoad, AManualDragReachesTheConvertedFile)
{
    QV_REQUIRE_FFMPEG();
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    TempHome home;
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    const QString source = OutputFolder + QStringLiteral("/Letterboxed HD.mp4");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-f", "lavfi", "-i",
        "testsrc2=s=1920x800:r=5:d=1,pad=1920:1080:0:140:black", "-c:v", "libx264", "-preset", "ultrafast",
        "-pix_fmt", "yuv420p", "-y", source}))
        << MediaFixtures::instance().lastError().toStdString();
    ImportFiles({source});
    ASSERT_EQ(BatchItems.size(), 1);
    CurrentBatchIndex = 0;
    const auto item = BatchItems.first();
    item->EncodeContainer = QStringLiteral("MP4");
    item->EncodeFileExtension = QStringLiteral(".mp4");
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
    for (const auto &audio : item->EncodeAudioStreamsObjects)
        audio->codec = QStringLiteral("AAC");

    // The window's frame, fitted into its 713-wide canvas.
    const FrameResult grab = RenderFrame(CropFrameRequest(*item, 0.5));
    ASSERT_TRUE(grab.Succeeded()) << FrameFailureText(grab).toStdString();
    const QSize frame = grab.picture.size();
    ASSERT_EQ(frame, QSize(1920, 1080));
    const CropFrameFit fit = FitCropFrame(frame, 713, 700);
    ASSERT_EQ(fit.shown, QSize(713, 402));
    CropGeometry geometry(frame, fit.shown);

    // The top-left corner down to the picture and a little in, the
    // bottom-right corner up to the picture.
    ASSERT_EQ(geometry.press({2, 2}).grab, CanvasGrab::TopLeft);
    ASSERT_TRUE(geometry.dragStep({13, 54}));
    geometry.release({13, 54});
    ASSERT_EQ(geometry.press({707, 396}).grab, CanvasGrab::BottomRight);
    const auto margins = geometry.dragStep({707, 344});
    geometry.release({707, 344});
    ASSERT_TRUE(margins);
    EXPECT_EQ(*margins, (CropMargins {30, 0, 140, 140}));

    // The fields' texts, stored by the margin rule into a manual crop.
    const CropFieldTexts texts = CropFieldTextsOf(*margins);
    auto crop = CreateFilter(QStringLiteral("Cropping"));
    ASSERT_TRUE(crop);
    crop->CropMode = 4;
    const struct
    {
        const QString &text;
        int FilterObject::*field;
        int side;
    } edges[] = {
        {texts.left, &FilterObject::CropLeft, frame.width()},
        {texts.right, &FilterObject::CropRight, frame.width()},
        {texts.top, &FilterObject::CropTop, frame.height()},
        {texts.bottom, &FilterObject::CropBottom, frame.height()},
    };
    for (const auto &e : edges) {
        const CropMarginValue v = CropMarginFromText(e.text, e.side);
        ASSERT_TRUE(v.Valid()) << e.text.toStdString();
        (*crop).*e.field = v.value;
    }
    item->EncodeFilterObjects << crop;
    CurrentFilterIndex = 0;
    // The window's label: what the stored crop gives the file.
    const auto outcome = CropOutcomeOf(*item, *crop);
    ASSERT_TRUE(outcome);
    const QString shownSize = CropGeometry::sizeText(outcome->size);
    EXPECT_EQ(shownSize, QStringLiteral("1890x800"));

    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_TRUE(line.contains(QStringLiteral("crop=in_w-30:in_h-280:30:140"))) << line.toStdString();
    const QString output = item->outputFile;
    ResetProcessState();
    const ShellResult run =
        ShellRunner::RunCommandLine(MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + line, 120000);
    ASSERT_EQ(run.exitCode, 0) << run.output.right(1500).toStdString();
    const QString probe = MediaFixtures::instance().probe(output);
    EXPECT_EQ(MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("width")) + u'x'
            + MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("height")),
        shownSize);
}

} // namespace
