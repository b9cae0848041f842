// Where the editor shows the overlay is where the conversion puts it: for
// each of the five reference points, a red picture is dragged to a place on
// the display, the item is converted for real, and the red box in the
// output's first frame lies at the display's place in frame pixels (within
// the two pixels that the 4:2:0 picture's even overlay positions allow).
#include "OverlayWindowTestSupport.h"

#include "engine/JobStarters.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The bounding box of the clearly red pixels.
QRect RedBox(const QImage &picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 170 && qGreen(p) < 80 && qBlue(p) < 80)
                box = box.united(QRect(x, y, 1, 1));
        }
    return box;
}

} // namespace

TEST(OverlayConversion, TheRedBoxLiesWhereTheDisplayPutItForEveryReferencePoint)
{
    QV_REQUIRE_FFMPEG();
    TempHome home;
    DialogRecorder dialogs;
    QuietActions actions;
    QTemporaryDir files;
    const QString red = SolidPicture(files.path(), QStringLiteral("red.png"), QSize(64, 32));
    ASSERT_FALSE(red.isEmpty());
    const char *points[] = {"Top Left", "Top right", "Middle", "Bottom left", "Bottom right"};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(points[row]);
        const auto item = ImportedSecondsClip(MediaFixtures::instance().newOutputFolder());
        ASSERT_TRUE(item);
        const auto record = AddOverlayRecord(*item);
        record->WatermarkPosition = row;
        WindowOverlay window;
        window.Backgrounds().debounceMs = 0;
        ASSERT_TRUE(OpenOverlayWindow(window, item));
        dialogs.AnswerNext(red);
        window.PushButton1_Action();
        ASSERT_TRUE(window.DrawRectangle());
        // Somewhere off centre, a different way for each point.
        const CanvasRect centred = *window.DrawRectangle();
        const QPoint grab(centred.left + centred.width / 2, centred.top + centred.height / 2);
        DragOn(window.CanvasDisplay, grab, grab + QPoint(-200 + 97 * row, 150 - 71 * row));
        const CanvasRect shown = *window.DrawRectangle();
        const OverlayGeometry g = window.Geometry();
        const QPoint expected(qRound(shown.left * g.FramePerDisplayX()), qRound(shown.top * g.FramePerDisplayY()));
        window.close();

        ASSERT_TRUE(StartBatchItemConversion(0)) << dialogs.Last().texts.join(u' ').toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !item->Engine; }, 120000));
        ASSERT_TRUE(item->IsConverted.load()) << item->encode_FFmpegCommandLine.get().toStdString();
        const QString frame = files.path() + QStringLiteral("/out%1.png").arg(row);
        ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({QStringLiteral("-i"), item->outputFile, QStringLiteral("-frames:v"),
                                                         QStringLiteral("1"), QStringLiteral("-y"), frame}))
            << item->outputFile.toStdString();
        const QRect box = RedBox(QImage(frame));
        ASSERT_FALSE(box.isNull());
        EXPECT_NEAR(box.left(), expected.x(), 2) << "display " << shown.left << "," << shown.top;
        EXPECT_NEAR(box.top(), expected.y(), 2) << "display " << shown.left << "," << shown.top;
        EXPECT_NEAR(box.width(), 64, 2);
        EXPECT_NEAR(box.height(), 32, 2);
        ResetProcessState();
    }
}
