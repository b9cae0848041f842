// Each aspect preset of the crop window, on a 16:9 and a 4:3 clip imported
// as a user imports them, converted by the real ffmpeg: the file's width,
// height and display shape are what the window's size label and the batch
// row show (odd sizes the 4:2:0 picture cannot keep included), and the
// display shape follows the crop instead of the source's.
#include "tools/crop/CropWindowTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "platform/ShellRunner.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "tools/crop/WindowCropping.h"
#include "ui/main/batchlist/BatchRowText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <numeric>

namespace {

using C = CropControl;

TEST(CropPresetOutput, EachPresetsFileHasTheSizeAndShapeTheWindowAndTheRowShow)
{
    QV_REQUIRE_FFMPEG();
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    TempHome home;
    DialogRecorder dialogs;
    QuietActions actions;
    const struct
    {
        const char *name;
        const char *graph;
    } sources[] = {
        {"preset wide.mp4", "testsrc2=s=320x180:r=10:d=1,format=yuv420p"},
        {"preset four three.mp4", "testsrc2=s=240x180:r=10:d=1,format=yuv420p"},
    };
    for (const auto &source : sources) {
        SCOPED_TRACE(source.name);
        const auto items = ImportedWithCrop({CachedClip(QLatin1String(source.name), QLatin1String(source.graph))},
            MediaFixtures::instance().newOutputFolder());
        ASSERT_EQ(items.size(), 1) << "the import gave no item";
        const auto item = items.first();
        const auto record = CropRecordOf(*item);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->CropMode, 4);

        WindowCropping window;
        window.Load(item, 0);
        QSignalSpy shown(&window, &WindowCropping::FrameShown);
        window.show();
        window.getMovieImage();
        ASSERT_TRUE(!window.MovieImage().isNull() || shown.wait(30000));
        auto *presets = window.Get<QComboBox>(C::PopupMenu4);
        QSet<QList<int>> converted;
        for (int row = 1; row < presets->count(); ++row) {
            const QString preset = presets->itemText(row);
            SCOPED_TRACE(preset.toStdString());
            for (const C field :
                {C::Convert_FilterCropTop, C::Convert_FilterCropBottom, C::Convert_FilterCropLeft, C::Convert_FilterCropRight})
                window.Get<QLineEdit>(field)->setText(QStringLiteral("0"));
            presets->setCurrentIndex(row);
            const QString label = window.Get<QLabel>(C::LabelNewSize)->text();
            ASSERT_FALSE(label.isEmpty());
            const QString summary = VideoSummaryLine(*item);
            EXPECT_TRUE(summary.contains(QLatin1Char(' ') + label + QLatin1Char(' '))) << summary.toStdString();
            // Presets that give the same margins make the same file.
            const QList<int> margins {record->CropLeft, record->CropRight, record->CropTop, record->CropBottom};
            if (converted.contains(margins))
                continue;
            converted.insert(margins);

            ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
            const QString line = item->encode_FFmpegCommandLine;
            const ShellResult run = ShellRunner::RunCommandLine(
                MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + line, 120000);
            ASSERT_EQ(run.exitCode, 0) << run.output.right(1500).toStdString();
            const QString probe = MediaFixtures::instance().probe(item->outputFile);
            const int width = MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("width")).toInt();
            const int height =
                MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("height")).toInt();
            EXPECT_EQ(QStringLiteral("%1x%2").arg(width).arg(height), label) << line.toStdString();
            // Square pixels: the display shape is the picture's own.
            const int g = std::gcd(width, height);
            EXPECT_EQ(MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("display_aspect_ratio")),
                QStringLiteral("%1:%2").arg(width / qMax(1, g)).arg(height / qMax(1, g)))
                << line.toStdString();
        }
        EXPECT_GE(converted.size(), 8);
        window.hide();
        ResetProcessState();
    }
}

} // namespace
