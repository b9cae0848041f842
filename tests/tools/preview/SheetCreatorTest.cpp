// The contact-sheet settings and their mock: the grid of both fit modes, the
// header templates, sizes that are not usable (refused when typed, put back
// when loaded), the mode's enabled controls, a hostile preferences file
// giving clamped values and a real sheet made from a real clip. And pictures
// of the window in both modes under Xvfb.
#include "tools/trim/TrimWindowTestSupport.h"

#include "engine/ContactSheet.h"
#include "engine/ContactSheetMock.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/SheetSettings.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "tools/preview/WindowSheetCreator.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/SliderHUDBase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Feeds settings to SheetMockFor and checks the grid it returns, then the header, then the inputs
// that must give no grid. No window or ffmpeg is involved, so a failure here lies in the layout
// arithmetic or in the parsing of the size texts.
TEST(SheetMock, GridOfBothModes)
{
    // Mode 0 divides the canvas width by the asked columns; mode 1 ignores them and fits as many
    // whole thumbnails as the width holds, then stretches the cells to fill it. For 1920 and a
    // width of 200 that is 9 columns (9.6 cut down) of 213.33 pixels. An empty height gives a 16:9
    // cell, 213.33 * 9 / 16 = 120, while in mode 1 a typed height of 150 is taken as it is.
    const struct {
        int mode;
        const char *canvas;
        int columns, rows;
        const char *width, *height;
        int wantColumns;
        double cellWidth, cellHeight;
    } cases[] = {
        {0, "800x600", 6, 6, "200", "", 6, 800.0 / 6, 75},
        {1, "800x600", 6, 6, "200", "", 4, 200, 112.5},
        {1, "1920x1080", 6, 6, "200", "", 9, 1920.0 / 9, 120},
        {0, "3830x2160", 6, 6, "200", "", 6, 640, 360}, // read as 3840x2160
        {1, "800x600", 6, 3, "200", "150", 4, 200, 150},
        {1, "800x600", 6, 3, "1000", "", 1, 800, 450}, // at most the canvas: one column
    };
    for (const auto &c : cases) {
        SheetMockSettings s;
        s.mode = c.mode;
        s.canvasSize = QLatin1String(c.canvas);
        s.columns = c.columns;
        s.rows = c.rows;
        s.thumbnailWidth = QLatin1String(c.width);
        s.thumbnailHeight = QLatin1String(c.height);
        const SheetMock mock = SheetMockFor(s);
        SCOPED_TRACE(c.canvas);
        EXPECT_EQ(mock.columns, c.wantColumns);
        // The size is asserted, not just expected, because the lines below index into the cells.
        // The count ignores the canvas height: six rows of 112.5 under a header of 115 reach 790
        // on a canvas of 600, and still 24 cells are wanted.
        ASSERT_EQ(mock.cells.size(), size_t(c.wantColumns * c.rows));
        EXPECT_DOUBLE_EQ(mock.cells[0].width(), c.cellWidth);
        EXPECT_DOUBLE_EQ(mock.cells[0].height(), c.cellHeight);
        EXPECT_DOUBLE_EQ(mock.cells[0].top(), 115); // seven header lines
        // Cells are stored row by row, so the index equal to the column count is the first cell of
        // the second row. A case therefore needs at least two rows.
        const QRectF &second = mock.cells[size_t(c.wantColumns)];
        EXPECT_DOUBLE_EQ(second.top(), 115 + c.cellHeight);
    }
    // The default settings must give the same grid as the first case above: 6 columns of 800 / 6
    // and rows 75 high. Index 5 * 6 is the first cell of the last row, at 115 + 5 * 75 = 490.
    SheetMockSettings s;
    const SheetMock all = SheetMockFor(s);
    ASSERT_EQ(all.header.size(), 7u);
    EXPECT_EQ(all.header[0].text, "File : <pathtofile>");
    EXPECT_EQ(all.header[6].text, "Audio Channels : <channels>");
    EXPECT_DOUBLE_EQ(all.header[6].baseline, 105);
    EXPECT_DOUBLE_EQ(all.cells[5 * 6 + 1].left(), 800.0 / 6);
    EXPECT_DOUBLE_EQ(all.cells[5 * 6].top(), 490);
    s = {};
    // Five of the seven header lines are switched off, and the grid moves up with them: both tops
    // fit 15 pixels a line plus 10, so 7 lines give 115 and 2 give 40.
    s.fileName = s.fileSize = s.duration = s.resolution = s.videoCodec = false;
    const SheetMock audio = SheetMockFor(s);
    ASSERT_EQ(audio.header.size(), 2u);
    EXPECT_DOUBLE_EQ(audio.cells[0].top(), 40);

    // Sizes that are not usable draw the header only: nothing divides by them.
    for (const char *canvas : {"", "x600", "abc", "0x0", "99999x600", "800", "800x15"}) {
        // Starting again from the defaults leaves the canvas as the one bad value, so an empty
        // grid can have no other cause.
        s = {};
        s.canvasSize = QLatin1String(canvas);
        EXPECT_TRUE(SheetMockFor(s).cells.empty()) << canvas;
        EXPECT_FALSE(SheetCanvasSize(QLatin1String(canvas))) << canvas;
    }
    for (const char *width : {"0", "abc", "", "-200", "15", "1e9"}) {
        s = {};
        // The thumbnail width counts in mode 1 only; mode 0 takes the cell width from the column
        // count.
        s.mode = 1;
        s.thumbnailWidth = QLatin1String(width);
        EXPECT_TRUE(SheetMockFor(s).cells.empty()) << width;
        EXPECT_FALSE(ValidSheetThumbnailWidth(QLatin1String(width))) << width;
    }
    EXPECT_EQ(SheetCanvasSize(QStringLiteral("3830x2160")), QSize(3840, 2160));
    // Both limits are inclusive: a side of 16 and one of 8192 are accepted, while 15 is refused
    // above.
    EXPECT_EQ(SheetCanvasSize(QStringLiteral("16x8192")), QSize(16, 8192));
}

// Prefs() is shared by the whole process, so it is put back to its defaults before and after each
// test; otherwise a mode or size set by one test would be the starting point of the next.
class SheetCreatorWindow : public ::testing::Test
{
protected:
    void SetUp() override { Prefs() = Preferences(); }
    void TearDown() override { Prefs() = Preferences(); }
    TempHome home;
    DialogRecorder dialogs;
};

TEST_F(SheetCreatorWindow, TheModeEnablesItsControlsAndBadSizesAreRefused)
{
    WindowSheetCreator window;
    auto *mode = window.Get<QComboBox>(SheetControl::PopupMenuMode);
    // Mode 1 comes twice so that the controls are seen switching in both directions, not just in
    // the state the window opened with.
    const struct {
        int row;
        bool sizeFields, columns;
    } states[] = {{1, true, false}, {0, false, true}, {1, true, false}};
    for (const auto &st : states) {
        mode->setCurrentIndex(st.row);
        EXPECT_EQ(Prefs().ThumbnailMode, st.row);
        EXPECT_EQ(window.Control(SheetControl::TextFieldThumbnailWidth)->isEnabled(), st.sizeFields) << st.row;
        EXPECT_EQ(window.Control(SheetControl::TextFieldThumbnailHeight)->isEnabled(), st.sizeFields) << st.row;
        EXPECT_EQ(window.Label7->isEnabled(), st.sizeFields) << st.row;
        EXPECT_EQ(window.Control(SheetControl::SliderColumns)->isEnabled(), st.columns) << st.row;
        EXPECT_EQ(window.LabelColumns->isEnabled(), st.columns) << st.row;
    }

    auto *width = window.Get<QLineEdit>(SheetControl::TextFieldThumbnailWidth);
    for (const char *typed : {"0", "abc"}) {
        // Clearing the field is an edit too: the empty text must be refused like the typed ones,
        // or the stored 200 would already be gone before the first key.
        width->clear();
        QTest::keyClicks(width, QLatin1String(typed));
        EXPECT_EQ(Prefs().SheetThumbnailWidth, "200") << typed;
    }
    width->clear();
    // The keys arrive one by one, so the field passes through 3 and 32 on its way to 320. The
    // preference is checked only after the last key.
    QTest::keyClicks(width, QStringLiteral("320"));
    EXPECT_EQ(Prefs().SheetThumbnailWidth, "320");
    auto *canvas = window.Get<QComboBox>(SheetControl::ComboBoxCanvasSize);
    canvas->setCurrentText(QStringLiteral("0x600"));
    EXPECT_EQ(Prefs().ThumbnailCanvasSize, "800x600");
    canvas->setCurrentIndex(2);
    EXPECT_EQ(Prefs().ThumbnailCanvasSize, "3840x2160");

    window.Get<QSlider>(SheetControl::SliderRows)->setValue(9);
    EXPECT_EQ(Prefs().ThumbnailSliderRows, 9);
    EXPECT_EQ(window.LabelRows->text(), "9");
}

// The two counts are shown once: by the label beside each slider, the
// platform's own slider, which shows no number of its own; the keys move
// them a line or a page at a time, within their ranges.
TEST_F(SheetCreatorWindow, EachCountIsShownOnceBesideItsSlider)
{
    WindowSheetCreator window;
    // Pairs each slider with its label and, through a pointer to member, with the preference it
    // writes, so one loop can check both. The least values differ: a sheet may have one row but
    // not fewer than two columns.
    const struct {
        SheetControl id;
        QLabel *label;
        int Preferences::*field;
        int least;
    } counts[] = {{SheetControl::SliderRows, window.LabelRows, &Preferences::ThumbnailSliderRows, 1},
                  {SheetControl::SliderColumns, window.LabelColumns, &Preferences::ThumbnailSliderColumns, 2}};
    for (const auto &c : counts) {
        SCOPED_TRACE(qPrintable(window.Control(c.id)->objectName()));
        EXPECT_EQ(qobject_cast<SliderHUDBase *>(window.Control(c.id)), nullptr) << "a slider that draws its number";
        auto *slider = window.Get<QSlider>(c.id);
        ASSERT_TRUE(slider);
        EXPECT_EQ(slider->minimum(), c.least);
        EXPECT_EQ(slider->maximum(), 16);
        EXPECT_EQ(c.label->text(), QString::number(slider->value()));
        EXPECT_GT(c.label->geometry().left(), slider->geometry().right()) << "beside it, not over it";
        // Starting from 6 keeps both steps clear of the limits: a page adds 4 and gives 10, a line
        // adds 1 and gives 11. The label and the preference must follow keys as well as setValue.
        slider->setValue(6);
        QTest::keyClick(slider, Qt::Key_PageUp);
        EXPECT_EQ(slider->value(), 10);
        QTest::keyClick(slider, Qt::Key_Right);
        EXPECT_EQ(slider->value(), 11);
        EXPECT_EQ(c.label->text(), QStringLiteral("11"));
        EXPECT_EQ(Prefs().*c.field, 11);
        // The label's whole number fits its place.
        slider->setValue(16);
        // Measured at 16, the largest value, after the slider has updated the label: the drawn
        // width of the text must not exceed the label's inner width, or the number would be cut.
        EXPECT_LE(c.label->fontMetrics().horizontalAdvance(c.label->text()), c.label->contentsRect().width());
    }
}

TEST_F(SheetCreatorWindow, AHostilePreferencesFileGivesUsableSizesAndARealSheet)
{
    QV_REQUIRE_FFMPEG();
    // Sizes and counts are repaired differently. A size that cannot be used falls back to its
    // default, and the bad height becomes empty, which means a height derived from the width; the
    // mode and the two counts need only land inside their ranges.
    ReadPreferencesText(QStringLiteral("<dict>\r<key>ThumbnailMode</key>\r<string>7</string>\r"
                                       "<key>ThumbnailCanvasSize</key>\r<string>0x99999</string>\r"
                                       "<key>SheetThumbnailWidth</key>\r<string>0</string>\r"
                                       "<key>SheetThumbnailHeight</key>\r<string>-5</string>\r"
                                       "<key>ThumbnailSliderRows</key>\r<string>900</string>\r"
                                       "<key>ThumbnailSliderColumns</key>\r<string>0</string>\r</dict>\r"),
                        QSize(1280, 1024));
    const Preferences &p = Prefs();
    EXPECT_EQ(p.ThumbnailCanvasSize, "800x600");
    EXPECT_EQ(p.SheetThumbnailWidth, "200");
    EXPECT_EQ(p.SheetThumbnailHeight, "");
    EXPECT_GE(p.ThumbnailMode, 0);
    EXPECT_LE(p.ThumbnailMode, 1);
    EXPECT_GE(p.ThumbnailSliderRows, 1);
    EXPECT_LE(p.ThumbnailSliderRows, 16);
    EXPECT_GE(p.ThumbnailSliderColumns, 2);
    EXPECT_LE(p.ThumbnailSliderColumns, 16);

    QTemporaryDir folder;
    const QString output = folder.path() + QStringLiteral("/converted clip.mp4");
    ASSERT_TRUE(QFile::copy(SecondsClip(), output));
    ContactSheetRequest request;
    request.ffmpeg = MediaFixtures::ffmpeg();
    request.outputFile = output;
    request.columns = p.ThumbnailSliderColumns;
    // With the columns limited to 16, two rows keep the run to 32 tiles at most, whatever row
    // count the loaded file led to.
    request.rows = std::min(p.ThumbnailSliderRows, 2);
    request.canvasSize = p.ThumbnailCanvasSize;
    request.mode = p.ThumbnailMode;
    request.thumbnailWidth = p.SheetThumbnailWidth;
    request.thumbnailHeight = p.SheetThumbnailHeight;
    request.imageFormat = 1;
    request.durationSeconds = 20;
    request.headerLines = {QStringLiteral("File : converted clip.mp4")};
    request.pictureFile = folder.path() + QStringLiteral("/grab.png");
    ASSERT_TRUE(MakeContactSheet(request, [] { return false; }));
    // The 1 is the request's imageFormat again; the two must agree for the sheet to be found under
    // its name.
    const QImage sheet(ContactSheetFile(output, 1));
    ASSERT_FALSE(sheet.isNull()) << qPrintable(ContactSheetFile(output, 1));
    // The width comes from the 800x600 that replaced the unusable canvas, so the repaired value is
    // shown to reach the finished picture.
    EXPECT_EQ(sheet.width(), 800);
}

namespace {

// The tiles of a sheet that got a frame: a cell with colour in it (an empty
// tile is the sheet's black).
int FilledCells(const QImage &sheet, int columns, int rows, int top, int tileHeight)
{
    int filled = 0;
    // Kept as a fraction and cut to whole pixels per column, so that rounding does not add up
    // across a row when the width does not divide evenly.
    const double width = double(sheet.width()) / columns;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int coloured = 0, all = 0;
            // Samples every second pixel and leaves a margin of 2 around the tile, so a
            // neighbour's edge does not count.
            for (int y = top + r * tileHeight + 2; y < top + (r + 1) * tileHeight - 2; y += 2)
                for (int x = int(c * width) + 2; x < int((c + 1) * width) - 2; x += 2, ++all)
                    coloured += qGray(sheet.pixel(x, y)) > 24 ? 1 : 0;
            // A tile is filled when more than a quarter of its samples are brighter than 24. A
            // tile of 64x48 gives 30 * 22 = 660 samples and needs 166; one too small to have
            // samples counts as empty.
            filled += all > 0 && coloured * 4 > all ? 1 : 0;
        }
    }
    return filled;
}

} // namespace

// A 6x6 sheet of a real two-second clip has its 36 tiles: the last tile's
// time lies inside the clip. A duration longer than the clip leaves tiles
// without a frame, and the sheet tells which.
TEST(ContactSheetRun, ASixBySixSheetHasThirtySixTiles)
{
    QV_REQUIRE_FFMPEG();
    QTemporaryDir folder;
    // The name holds a space and a percent sign, which ffmpeg reads as a number pattern in image
    // file names; the run must still find the clip and write the sheet.
    const QString output = folder.path() + QStringLiteral("/clip 50%.mp4");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), output)); // 2 s, 320x240
    ContactSheetRequest request;
    request.ffmpeg = MediaFixtures::ffmpeg();
    request.outputFile = output;
    request.canvasSize = QStringLiteral("384x288");
    request.imageFormat = 1;
    request.durationSeconds = 2;
    request.headerLines = QStringList(7, QStringLiteral("File : clip 50%.mp4"));
    request.pictureFile = folder.path() + QStringLiteral("/grab.bmp");
    ContactSheetTiles tiles;
    ASSERT_TRUE(MakeContactSheet(request, [] { return false; }, &tiles));
    EXPECT_EQ(tiles.asked, 36);
    EXPECT_EQ(tiles.drawn, 36) << tiles.missingTimes.join(u' ').toStdString();
    const QImage sheet(ContactSheetFile(output, 1));
    ASSERT_FALSE(sheet.isNull());
    // The seven header lines take 120 pixels here and the rest is shared by six rows. The tile
    // height is taken from the finished picture, then checked against 64 * 3 / 4 = 48.
    const int tileHeight = (sheet.height() - 120) / 6;
    EXPECT_EQ(tileHeight, 48); // 64 wide, 4:3
    EXPECT_EQ(FilledCells(sheet, 6, 6, 120, tileHeight), 36);

    request.durationSeconds = 4;
    // The same tiles object and the same output are used again, so the run must start its counts
    // afresh and replace the first sheet. A sheet left over from before would show 36 filled cells
    // and fail the last check.
    ASSERT_TRUE(MakeContactSheet(request, [] { return false; }, &tiles));
    EXPECT_LT(tiles.drawn, 36);
    // Spread over 4 seconds, 36 times lie about 0.11 s apart, so about 18 fall inside the 2 s
    // clip; the bound leaves room for one less.
    EXPECT_GE(tiles.drawn, 17);
    EXPECT_EQ(tiles.missingTimes.size(), 36 - tiles.drawn);
    // value(0) gives an empty text when the list is empty, so the check fails with a message
    // instead of reading past the end.
    EXPECT_EQ(tiles.missingTimes.value(0).left(6), QStringLiteral("00:00:")) << tiles.missingTimes.join(u' ').toStdString();
    EXPECT_EQ(FilledCells(QImage(ContactSheetFile(output, 1)), 6, 6, 120, tileHeight), tiles.drawn);
}

// Run only inside the X server of the test below.
// The least height on the screens the window meets: 740 where there is
// room, what a 1280x800 screen's free area leaves beside the title bar, and
// never below the 700-pixel design.
TEST(SheetCreatorFit, TheLeastHeightFitsTheScreensFreeArea)
{
    EXPECT_EQ(LeastSheetWindowHeight(QRect(0, 0, 1920, 1050)), 740);
    // 735 is 38 less than the free height of 773. The same subtraction would give 1012 for the
    // first screen, held to 740, and 562 for the third, raised to 700 even though the window is
    // then taller than the area.
    EXPECT_EQ(LeastSheetWindowHeight(QRect(0, 27, 1280, 773)), 735);
    EXPECT_EQ(LeastSheetWindowHeight(QRect(0, 0, 800, 600)), 700);
    // An empty rectangle counts as no known limit and gives 740, not the 700 of a screen that is
    // too small.
    EXPECT_EQ(LeastSheetWindowHeight(QRect()), 740);
}

// The DISABLED_ prefix keeps googletest from running this in a normal pass; BothModesUnderXvfb
// starts it by its full name, once per picture.
TEST(SheetCreatorScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by SheetCreatorScreenshot.BothModesUnderXvfb only";
    TempHome home;
    Prefs() = Preferences();
    // The picture's path chooses the mode, so the file names given in BothModesUnderXvfb must keep
    // "size" for mode 1 and leave it out for mode 0.
    const bool bySize = target.contains(QLatin1String("size"));
    if (bySize) {
        Prefs().ThumbnailMode = 1;
        Prefs().ThumbnailCanvasSize = QStringLiteral("1920x1080");
        Prefs().CheckBoxFileSize = false;
    }
    WindowSheetCreator &window = WindowSheetCreatorInstance();
    // The preferences have to be set before this call, which brings them into the window's
    // controls; the wait after show lets the window be laid out and painted before it is grabbed.
    window.LoadSettings();
    window.show();
    QTest::qWait(300);
    ASSERT_TRUE(window.grab().toImage().save(target));
}

TEST(SheetCreatorScreenshot, BothModesUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("sheet-creator-columns.png", "SheetCreatorScreenshot.DISABLED_CaptureUnderX");
    CaptureWindowUnderXvfb("sheet-creator-size.png", "SheetCreatorScreenshot.DISABLED_CaptureUnderX");
}
