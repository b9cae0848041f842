// Pictures of every page of the advanced settings window built so far,
// filled from an imported clip whose advanced record a user then set, taken
// under Xvfb (the real X11 platform) and joined into sheets of six pages,
// each under its title.
#include "AdvancedWindowTestSupport.h"

#include "model/ThemeAssets.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "ui/editors/advanced/AdvancedPages.h"
#include "ui/editors/advanced/AdvancedRail.h"

#include <QPainter>
#include <QTest>

#include <iostream>

namespace {

// One page's picture with the caption drawn above it. The capture collects these in page order,
// and Sheet picks its six by index from that list.
struct Shot {
    QString title;
    QImage picture;
};

// Sizes in pixels. The test at the end also derives its expected sheet width from CellWidth, so
// both follow a change here.
constexpr int CellWidth = 560, Caption = 22;

// Lays out up to six shots, starting at index first, in three columns and two rows. Pictures are
// drawn unscaled, so one wider than 555 pixels would run into the next column or be cut off at the
// sheet's edge.
QImage Sheet(const QList<Shot> &shots, qsizetype first)
{
    int cellHeight = 0;
    // The height comes from the whole list, not just this sheet's six, so sheets made from one
    // list have the same size. The extra 8 pixels cover the 2 above the caption and leave 6 below
    // the tallest picture.
    for (const Shot &shot : shots)
        cellHeight = qMax(cellHeight, shot.picture.height() + Caption + 8);
    QImage sheet(3 * CellWidth, 2 * cellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    // The bound lets the last sheet hold fewer than six; its remaining cells stay grey.
    for (qsizetype i = first; i < qMin(first + 6, shots.size()); ++i) {
        const int cell = int(i - first);
        // Cells fill row by row: with first = 6, shot 10 is cell 4, so column 1 of row 1, at x =
        // 565 and y = cellHeight + 2.
        const QPoint at((cell % 3) * CellWidth + 5, (cell / 3) * cellHeight + 2);
        p.setPen(Qt::white);
        p.drawText(QRect(at, QSize(CellWidth - 10, Caption)), Qt::AlignLeft | Qt::AlignVCenter, shots[i].title);
        p.drawImage(at + QPoint(0, Caption), shots[i].picture);
    }
    return sheet;
}

// What a user set on the imported clip's advanced record.
void UserSettings(AdvancedObject &a)
{
    // The values go straight into the record, not through the controls, so this has to run before
    // the window loads the item. Fields not named here keep what the import left in them.
    a.EncodeOption_CoderType = 3;
    a.EncodeOption_Trellis = 2;
    a.EncodeOption_PsyTrellis = 0.25;
    a.EncodeOption_PsyStrength = 100;
    a.EncodeOption_ThreadSlides = QStringLiteral("8 slices");
    a.EncodeOption_Qmin = 10;
    a.EncodeOption_Qmax = 40;
    a.EncodeOption_Qcompress = 0.6;
    a.EncodeOption_NAQ = true;
    a.EncodeOption_Loop = true;
    a.EncodeOption_BitExact = true;
    a.EncodeOption_MPEG2SeqDispExt = 2;
    a.EncodeOption_ClosedGOP = true;
    a.EncodeOption_GOPSize = QStringLiteral("250");
    a.EncodeOption_KeyintMin = 25;
    a.EncodeOption_RCLookAhead = QStringLiteral("40");
    a.EncodeOption_VideoTrackTimescale = QStringLiteral("90000");
    a.EncodeOption_WriteTimeCode = true;
    a.EncodeOption_TimeCodeStart = QStringLiteral("01:00:00:00");
    a.EncodeOption_MotionEstimation = 8;
    a.EncodeOption_MERange = 16;
    a.EncodeOption_BFrames = 5;
    a.EncodeOption_PIQFactor = 80;
    a.EncodeOption_Refs = 5;
    a.EncodeOption_SCThreshold = 40;
    a.EncodeOption_ProresProfile = 4;
    a.EncodeOption_ProresVendor = QStringLiteral("apl0");
    a.EncodeOption_DNXHRProfile = 2;
    a.EncodeOption_HAPChunks = 4;
    a.EncodeOption_MpegTSm2tsMode = true;
    a.EncodeOption_MpegTSPMTStart = QStringLiteral("1000");
    a.EncodeOption_MpegTSMuxrate = QStringLiteral("8000");
    a.EncodeOption_VP8Quality = 2;
    a.EncodeOption_VP8CpuUsed = 4;
    a.EncodeOption_VP8LagFrames = 16;
    a.EncodeOption_VP8autoaltref = true;
    a.EncodeOption_DecodeSkipLoopFilter = 4;
    a.EncodeOption_DecodeGenPTS = true;
    a.EncodeOption_AudioAACEncoder = 4;
    a.EncodeOption_AudioFLACCompLvl = 8;
    a.EncodeOption_ColorPrimaries = 1;
    a.EncodeOption_ColorTransfert = 1;
    a.EncodeOption_ColorSpace = 2;
    a.EncodeOption_GIFLoops = QStringLiteral("No loop");
    a.EncodeOption_GIFLoopDelay = QStringLiteral("200ms");
    a.EncodeOption_SegmentsUse = true;
    a.EncodeOption_SegmentTime = QStringLiteral("10");
    a.EncodeOption_HWDecodingCUVID = true;
    a.EncodeOption_HWEncodingNVEnc = true;
    a.EncodeOption_NVENCPreset = 15;
    a.EncodeOption_AACADTSBitstream = true;
    a.EncodeOption_APNGLoop = QStringLiteral("5");
    a.EncodeOptionWebpLossless = true;
    a.EncodeOptionWebpPreset = 3;
    a.EncodeOptionVVencPreset = 2;
    a.EncodeOption_CreateDash = true;
    a.EncodeOption_DashRenditions = QStringLiteral("1280x720 1500k;640x360 750k;320x180 500k;160x90 250k;1024x700 512k");
    a.EncodeOption_DashMinTime = QStringLiteral("4000000");
    a.EncodeOption_DashOneFile = true;
}

// Run only inside the X server of the test below.
TEST(AdvancedWindowScreenshot, DISABLED_CaptureUnderX)
{
    // The path doubles as the switch: without it the test skips before it imports anything or
    // opens a window.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by AdvancedWindowScreenshot.PagesUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    const auto item = ImportedFixtureClip();
    ASSERT_TRUE(item);
    LoadThemeAssets(false); // as the program does at start, in the light appearance
    UserSettings(AdvancedOf(*item));
    // These four belong to the item's general record, which UserSettings does not touch, and are
    // likewise set before Load.
    item->EncodeGeneralObject.first()->EncodeOption_WriteMoovAtom = true;
    item->EncodeGeneralObject.first()->Convert_mov_gamma = 7;
    item->EncodeGeneralObject.first()->EncodeOption_write_colr = true;
    item->EncodeGeneralObject.first()->EncodeOption_frag_keyframe = true;
    // An H.264 stream, for which this ffmpeg lists hardware encoders.
    item->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("H264");

    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
    window.Load(item);
    window.show();
    QList<Shot> shots;
    for (const AdvancedPageEntry &entry : AdvancedPageEntries()) {
        // The pages of the later options are not built here yet.
        if (entry.page == 9)
            continue;
        // Skipped pages add no shot and leave no empty cell, so a picture is identified by the row
        // and page in its title, not by its position on a sheet.
        if (entry.page == 18 || entry.page >= 22)
            continue;
        window.SelectRow(entry.row);
        // Hover the rail button of the page's group for one picture.
        if (entry.row == 4)
            window.Rail().Enter(3);
        // Runs the event loop for a moment so that the page change and the hover can take effect
        // before the grab.
        QTest::qWait(120);
        shots << Shot{window.windowTitle() + QStringLiteral("  (row %1, page %2)").arg(entry.row).arg(entry.page),
                      window.grab().toImage()};
        // Ends the hover before the next page is taken. It runs on every pass, including those
        // that never entered the button.
        window.Rail().Leave(3);
    }
    // The first sheet takes the target path itself and later ones get a number: 13 shots give
    // three sheets, with the second starting at index 6.
    for (qsizetype first = 0, n = 1; first < shots.size(); first += 6, ++n) {
        QString path = target;
        // Inserts the number before a four-character ending, so "advanced-window.png" becomes
        // "advanced-window-2.png". A target with an ending of another length would be split in the
        // wrong place.
        if (n > 1)
            path.insert(path.size() - 4, QStringLiteral("-%1").arg(n));
        ASSERT_TRUE(Sheet(shots, first).save(path, "PNG"));
    }
}

TEST(AdvancedWindowScreenshot, PagesUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    // The capture test is named by a string, so renaming that test means changing it here too.
    const XvfbScreenshot shot =
        CaptureUnderXvfb(QStringLiteral("advanced-window.png"),
                         QStringLiteral("AdvancedWindowScreenshot.DISABLED_CaptureUnderX"),
                         QStringLiteral("1600x1000x24"), 180000);
    // A reason to skip is checked before a failure, so it ends the test as skipped, not failed.
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    // Three cells make 1680 pixels, wider than the 1600 pixel screen, so a plain picture of the
    // screen would not pass. The height is left unchecked because it depends on the tallest page.
    EXPECT_EQ(shot.picture.width(), 3 * CellWidth);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
