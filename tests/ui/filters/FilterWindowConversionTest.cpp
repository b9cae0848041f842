// From the page to the converted file: a clip is imported, a filter added as
// the add-filter menu adds it, the user edits it on its page, the item's
// whole command line is assembled and the real ffmpeg runs it. The line holds
// the edit and the output shows it (its size, and its frame rate where the
// filter changes it), every run clean; each family of the pages' controls
// has a run.
#include "FilterWindowTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "model/AudioObject.h"
#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "ui/controls/SliderHUDBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QtConcurrent>

#include <functional>

namespace {

// One row of the table below. `type` is the name handed to CreateFilter, `edit` runs against the
// window once that filter is loaded, and the remaining fields are what the assembled line and the
// probed output are compared with.
struct ConversionCase
{
    const char *type;
    std::function<void(WindowFilters &)> edit; // what the user does on the page
    const char *fragment; // what the line then holds
    const char *size; // the output's size
    // Left null, the case makes no claim about the rate: the FPSMode override is skipped, and the
    // null pointer becomes an empty string, which turns off the rate comparison after the
    // conversion.
    const char *rate = nullptr; // its frame rate, where the filter changes it
};

// Picks a row by its visible text, so the case does not depend on the order of the list. A missing
// text fails the test, but the assertion returns only from this helper: the caller goes on with
// the popup unchanged.
void ChooseText(WindowFilters &window, FilterControl id, const char *text)
{
    auto *popup = window.Get<QComboBox>(id);
    const int row = popup->findText(QLatin1String(text));
    ASSERT_GE(row, 0) << text;
    popup->setCurrentIndex(row);
}

// Sends real key events, so the field's own input handling applies as it does for a user.
// Selecting everything first makes the text replace the value already in the field instead of
// being added to it.
void TypeInto(WindowFilters &window, FilterControl id, const char *text)
{
    auto *field = window.Get<QLineEdit>(id);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QLatin1String(text));
}

// Works in two phases. The first goes case by case through one shared window and the global batch
// state, and keeps only strings; the second converts from those strings in parallel and touches
// neither the window nor the items.
TEST(FilterWindowConversion, EditsOnThePagesReachTheConvertedFile)
{
    QV_REQUIRE_FFMPEG();
    // ffmpeg alone is not enough: the size and rate of each output are read back with ffprobe.
    if (MediaFixtures::ffprobe().isEmpty())
        GTEST_SKIP() << "ffprobe is not installed on this machine";
    // Declared before the window, so it is set up before the window is constructed and torn down
    // after it.
    TempHome home;
    WindowFilters window;
    const ConversionCase cases[] = {
        {"Scale", [](WindowFilters &w) { w.Get<QComboBox>(FilterControl::ScalePreset)->setCurrentIndex(5); },
            "scale=w=320:h=200", "320x200"},
        // An odd height kept to the aspect would fail the encoder: it is even.
        {"Scale",
            [](WindowFilters &w) {
                // The clip is 320x240, so a width of 210 gives 210 * 240 / 320 = 157.5 lines; -2
                // asks ffmpeg for the nearest height divisible by two, 158.
                w.Get<QComboBox>(FilterControl::ScalePreset)->setCurrentIndex(1);
                TypeInto(w, FilterControl::ScaleWidth, "210");
                w.Get<QCheckBox>(FilterControl::ScaleKeepAspectRatio)->click();
            },
            "scale=w=210:h=-2", "210x158"},
        {"Padding",
            [](WindowFilters &w) {
                // Left and right add up in the width, 320 + 20 + 20 = 360, while the left value
                // alone is the picture's x offset; the untouched top and bottom add 0.
                w.Get<QCheckBox>(FilterControl::CustomPadding)->click();
                TypeInto(w, FilterControl::PadLeft, "20");
                TypeInto(w, FilterControl::PadRight, "20");
            },
            "pad=in_w+40:in_h+0:20:0", "360x240"},
        {"Rotate", [](WindowFilters &w) { w.Get<QComboBox>(FilterControl::RotateTurn)->setCurrentIndex(1); },
            "transpose=1", "240x320"},
        {"Draw Text",
            [](WindowFilters &w) {
                // The colon, quote, comma and brackets all have a meaning in ffmpeg's filter
                // syntax, and the percent sign has one in drawtext. The fragment checks only the
                // filter's name; that the text is escaped well enough to parse shows in the clean
                // run.
                TypeInto(w, FilterControl::DrawTextText, "Summer: it's 50% off, [really]");
            },
            "drawtext=", "320x240"},
        {"Render Timecode",
            [](WindowFilters &w) {
                w.Get<QCheckBox>(FilterControl::RenderTimecodeCustom)->click();
                TypeInto(w, FilterControl::RenderTimeCodeStart, "01:00:00:00");
            },
            "timecode='01\\:00\\:00\\:00'", "320x240"},
        {"Delogo",
            [](WindowFilters &w) {
                TypeInto(w, FilterControl::DelogoLeft, "20");
                TypeInto(w, FilterControl::DelogoTop, "30");
                TypeInto(w, FilterControl::DelogoWidth, "60");
                TypeInto(w, FilterControl::DelogoHeight, "40");
            },
            "delogo=x=20:y=30:w=60:h=40", "320x240"},
        {"Color Balance",
            [](WindowFilters &w) { w.Get<SliderHUDBase>(FilterControl::ColorBalanceRM)->setValue(160); },
            "colorbalance=rm=0.6", "320x240"},
        {"Zscale",
            [](WindowFilters &w) {
                TypeInto(w, FilterControl::ZscaleWidth, "200");
                TypeInto(w, FilterControl::ZscaleHeight, "150");
                w.Get<QComboBox>(FilterControl::ZscaleFilter)->setCurrentIndex(5);
            },
            "zscale=size=200x150:dither=none:filter=lanczos", "200x150"},
        {"HQ magnification/scaling",
            [](WindowFilters &w) { w.Get<QComboBox>(FilterControl::hqxScale)->setCurrentIndex(0); }, "hqx=2",
            "640x480"},
        {"Vibrance",
            [](WindowFilters &w) { w.Get<SliderHUDBase>(FilterControl::Vibrancerbal)->setValue(1350); },
            "vibrance=intensity=0:rbal=3.5:gbal=1", "320x240"},
        {"Color Space",
            [](WindowFilters &w) {
                w.Get<QComboBox>(FilterControl::ColorSpaceInAll)->setCurrentIndex(5);
                w.Get<QComboBox>(FilterControl::ColorSpaceOutAll)->setCurrentIndex(8);
            },
            "colorspace=iall=bt709:all=bt2020", "320x240"},
        {"Block-Matching Denoiser",
            [](WindowFilters &w) { w.Get<SliderHUDBase>(FilterControl::bm3dSigma)->setValue(12); },
            "bm3d=sigma=12:block=4:", "320x240"},
        {"Cropping",
            [](WindowFilters &w) {
                // The fragment names only the filter, so the size carries the check: 320 - 20 - 20
                // = 280 wide and 240 - 16 = 224 high, with the bottom left alone.
                w.Get<QComboBox>(FilterControl::AutoCropTypes)->setCurrentIndex(4);
                TypeInto(w, FilterControl::CropLeft, "20");
                TypeInto(w, FilterControl::CropRight, "20");
                TypeInto(w, FilterControl::CropTop, "16");
            },
            "crop=", "280x224"},
        {"Yadif", [](WindowFilters &w) { w.Get<QComboBox>(FilterControl::YadifMode)->setCurrentIndex(1); },
            "yadif=", "320x240", "50/1"},
        {"W3F Deinterlacing Filter",
            [](WindowFilters &w) { w.Get<QComboBox>(FilterControl::w3fdifFilter)->setCurrentIndex(1); },
            "w3fdif=", "320x240", "50/1"},
        {"Dejudder", [](WindowFilters &w) { w.Get<QComboBox>(FilterControl::Dejudder)->setCurrentIndex(1); },
            "dejudder=", "320x240"},
        {"Frame Rate (by Interpolating)",
            [](WindowFilters &w) { ChooseText(w, FilterControl::FramerateFPS, "50fps"); }, "framerate=",
            "320x240", "50/1"},
        {"Frame Rate Motion Interpolation",
            [](WindowFilters &w) {
                w.Get<QComboBox>(FilterControl::MInterpolateMiMode)->setCurrentIndex(0);
                ChooseText(w, FilterControl::MInterpolateFPS, "12fps");
            },
            "minterpolate=", "320x240", "12/1"},
        {"Pixel Format", [](WindowFilters &w) { ChooseText(w, FilterControl::PixelFormat, "YUV444p"); },
            "format=", "320x240"},
        {"Decimate", [](WindowFilters &w) { w.Get<SliderHUDBase>(FilterControl::DecimateCycle)->setValue(5); },
            "decimate=", "320x240", "20/1"},
        {"Deflicker",
            [](WindowFilters &w) { w.Get<QComboBox>(FilterControl::DeflickerMode)->setCurrentIndex(6); },
            "deflicker=size=5:mode=median", "320x240"},
    };
    // Holds copies of all that a conversion needs, so the worker threads share no item, window or
    // global.
    struct Run
    {
        QString line, output, size, rate;
    };
    QList<Run> runs;
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.type);
        // Each case needs an item with no filters yet: the new one is appended, then addressed as
        // index 0.
        const auto item = ImportedFixtureClip();
        ASSERT_TRUE(item);
        // The container and codecs a preset would give.
        item->EncodeContainer = QStringLiteral("MP4");
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
        // A filter that changes the rate is not followed by a fixed one.
        if (c.rate)
            item->EncodeVideoStreamsObjects[0]->FPSMode = 1;
        for (const auto &audio : item->EncodeAudioStreamsObjects) {
            audio->codec = QStringLiteral("AAC");
            audio->bitrate = QStringLiteral("128");
            audio->sampelrate = QStringLiteral("48000");
        }
        item->EncodeFilterObjects << CreateFilter(QLatin1String(c.type));
        // The global index and the index given to Load have to name the same filter, and both are
        // set before the edit touches the controls.
        CurrentFilterIndex = 0;
        ASSERT_TRUE(window.Load(item, 0));
        c.edit(window);

        // Assembles batch row 0, which must be this item, since the line and the output path are
        // read from it afterwards.
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        const QString line = item->encode_FFmpegCommandLine;
        EXPECT_TRUE(line.contains(QLatin1String(c.fragment))) << line.toStdString();
        runs << Run {line, item->outputFile, QLatin1String(c.size), QLatin1String(c.rate)};
    }
    // The runs no longer depend on the batch, so the global state can be cleared before they
    // start.
    ResetProcessState();

    // The conversions run side by side, as the batch runs them.
    const QStringList failures = QtConcurrent::blockingMapped(runs, [](const Run &run) {
        // The line is appended without a separator, so it has to begin with a space. -nostdin
        // keeps the parallel ffmpeg processes from reading the terminal.
        const ShellResult result = ShellRunner::RunCommandLine(
            MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + run.line, 120000);
        // Only the end of the log is kept, where ffmpeg reports why it stopped.
        if (result.exitCode != 0)
            return run.line + u'\n' + result.output.right(1500);
        const QString probe = MediaFixtures::instance().probe(run.output);
        const QString size =
            MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("width")) + u'x' +
            MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("height"));
        const QString rate =
            MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("avg_frame_rate"));
        // ffprobe gives the rate as a fraction, hence "50/1" in the table; it is compared as text.
        if (size != run.size || (!run.rate.isEmpty() && rate != run.rate))
            return run.line + QStringLiteral("\ngives ") + size + QStringLiteral(" at ") + rate;
        // An empty string means success. Workers return their findings as text, and the assertions
        // are made on the test's own thread.
        return QString();
    });
    // One expectation per run, so a failing conversion does not hide the others; the message
    // starts with the command line, which tells the cases apart.
    for (const QString &failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

} // namespace
