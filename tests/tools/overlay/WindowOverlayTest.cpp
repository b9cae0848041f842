// The overlay editor on a real imported clip with the real ffmpeg: opening
// writes nothing (three times over), a stored overlay is shown where its
// record puts it, a new picture or movie is placed and written, unusable
// files are refused, the mouse moves and resizes the overlay without an
// ffmpeg run, typed offsets are whole numbers that move it from the chosen
// reference point, Remove clears it, the timeline grabs its frame (a failed
// grab keeps the last good one), and the window follows a resize.
#include "OverlayWindowTestSupport.h"

#include "model/BatchNotifier.h"
#include "command/PreviewCommandLine.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesRows.h"
#include "model/LoadingControlsGuard.h"
#include "settings_files/PresetFilterKeys.h"
#include "support/DialogRecorder.h"
#include "support/RecordDifferences.h"
#include "support/TempHome.h"
#include "platform/Folders.h"
#include "ui/controls/SliderHUD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// These tests drive one real overlay window over one imported clip and compare three things after
// each step: the rectangle drawn on the canvas, the values in frame pixels, and the filter record.
// Each test first sets fields of the record, then opens the window through OpenOverlayWindow,
// which waits for the background frame and, if a file is set, for the overlay. Actions then go in
// through the controls, the mouse helpers or the notifier. The record is shared with the item's
// filter list, so a write by the window shows up directly in the test's pointer. Frame grabs and
// movie overlays finish later and are awaited with a signal spy created before the action; a
// picture is placed before the call returns.
class WindowOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        item = ImportedSecondsClip(MediaFixtures::instance().newOutputFolder());
        ASSERT_TRUE(item) << "the import gave no item";
        // The record is appended to the item's filters and so has index 0, the default that
        // OpenOverlayWindow loads.
        record = AddOverlayRecord(*item);
        ASSERT_TRUE(record);
        // The 2:1 shape and the 64x32 size are the base of the numbers worked out in the tests
        // below.
        red = SolidPicture(files.path(), QStringLiteral("red box.png"), QSize(64, 32));
        ASSERT_FALSE(red.isEmpty());
        window.Backgrounds().debounceMs = 0;
    }
    void TearDown() override
    {
        // The window is hidden while the item and the record still exist, and before the
        // process-wide state that the tests change is reset.
        window.hide();
        ResetProcessState();
    }
    // Gives a rectangle as left, top, width and height for failure messages.
    std::string Text(const CanvasRect &r) const
    {
        return QStringLiteral("(%1,%2,%3,%4)").arg(r.left).arg(r.top).arg(r.width).arg(r.height).toStdString();
    }

    // Members are destroyed in reverse order, so the window, declared last, goes before the item,
    // the record, the temporary files and the dialog recorder it works with. Keep it last when
    // adding members.
    TempHome home;
    DialogRecorder dialogs;
    QuietActions actions;
    QTemporaryDir files;
    std::shared_ptr<batchObject> item;
    std::shared_ptr<FilterObject> record;
    QString red;
    WindowOverlay window;
};

} // namespace

// Non-default values are stored in the fields that place, scale and fade the overlay, so a control
// that wrote its own default back while loading would show as a difference. Repeating the opening
// also catches a drift that builds up from one load to the next.
TEST_F(WindowOverlayTest, OpeningThreeTimesWritesNothingAndShowsTheStoredPlace)
{
    record->WatermarkFile = red;
    record->WatermarkFileDisplay = QStringLiteral("red box.png");
    record->WatermarkPosition = 1;
    record->watermarkXOffset = QStringLiteral("30");
    record->watermarkYOffset = QStringLiteral("20");
    record->WatermarkRescale = true;
    record->WatermarkScaleX = QStringLiteral("80");
    record->WatermarkScaleY = QStringLiteral("40");
    record->watermarkTransparency = 25;
    // A copy by value, not a second pointer: the window works on the shared record, and a pointer
    // would only compare it with itself.
    const FilterObject before = *record;
    const QString keys = WritePresetFilterKeys(0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(OpenOverlayWindow(window, item)) << "opening " << i;
        ASSERT_TRUE(window.DrawRectangle());
        // 320x240 shown 713 wide: the stored place from the right edge.
        const OverlayGeometry g = window.Geometry();
        EXPECT_EQ(g.Frame(), QSize(320, 240));
        EXPECT_EQ(g.Display(), QSize(713, 536));
        EXPECT_EQ(*window.DrawRectangle(), g.PlaceStored(1, QSize(80, 40), 30, 20)) << Text(*window.DrawRectangle());
        // Reference point 1 counts the X offset from the right edge, so the left side is 320 - 80
        // - 30 = 210, while the top is simply the Y offset of 20. The last two values are the
        // stored offsets, unchanged.
        EXPECT_EQ(window.FrameValues(), (OverlayFrameValues{210, 20, 80, 40, 30, 20}));
        EXPECT_EQ(window.SliderTransparancy->value(), 25);
        EXPECT_EQ(window.PopupMenuPosition->currentIndex(), 1);
        EXPECT_TRUE(window.PopupMenuPosition->isEnabled());
        EXPECT_TRUE(window.ButtonRemove->isVisible());
        EXPECT_EQ(window.LabelFileType->text(), QStringLiteral("File type : Image"));
        EXPECT_EQ(window.LabelNewSize->text(), QStringLiteral("80x40"));
        EXPECT_EQ(window.LabelOriginalSize->text(), QStringLiteral("64x32"));
        window.close();
        EXPECT_FALSE(window.isVisible());
        // Closing drops the drawn overlay, so the next round has to build it from the record again
        // and cannot pass on what was left over.
        EXPECT_FALSE(window.DrawRectangle());
    }
    EXPECT_TRUE(DifferentFields(before, *record).isEmpty()) << DifferentFields(before, *record).join(u' ').toStdString();
    EXPECT_EQ(WritePresetFilterKeys(0), keys);
    EXPECT_TRUE(dialogs.Calls().isEmpty()) << dialogs.Last().texts.join(u' ').toStdString();
}

// The same window is opened three times: without a file, with a good one, and with a missing one.
// The good one comes in between so that there is an earlier overlay which the missing file must
// clear.
TEST_F(WindowOverlayTest, ARecordWithoutAFileOrWithAMissingOne)
{
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    EXPECT_FALSE(window.DrawRectangle());
    EXPECT_FALSE(window.MovieImage().isNull()); // the frame is shown all the same
    EXPECT_FALSE(window.PopupMenuPosition->isEnabled());
    EXPECT_FALSE(window.ButtonRemove->isVisible());
    window.close();

    // A missing file is told; nothing of an earlier overlay stays; the record is kept.
    record->WatermarkFile = red;
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    ASSERT_TRUE(window.DrawRectangle());
    window.close();
    record->WatermarkFile = files.path() + QStringLiteral("/gone.png");
    const FilterObject before = *record;
    // The helper waits for OverlayLoaded whenever the record names a file, so this line also
    // requires the window to send that signal when the file is missing.
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("The overlay file could not be found.")));
    EXPECT_FALSE(window.DrawRectangle());
    EXPECT_TRUE(window.OriginalOverlayImage().isNull());
    EXPECT_TRUE(window.LabelNewSize->text().isEmpty());
    EXPECT_TRUE(DifferentFields(before, *record).isEmpty());
}

// Goes through the chooser with no answer, with unusable names, with a fitting picture and with an
// oversize one. The record must stay empty until the fitting picture is accepted.
TEST_F(WindowOverlayTest, ANewPictureIsCentredAndWrittenAndUnusableFilesAreRefused)
{
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    // Cancelled: nothing.
    window.PushButton1_Action();
    // No answer was queued for the recorder, which stands for a cancelled chooser. It has still
    // recorded the title, the filter and the start folder it was given.
    ASSERT_EQ(dialogs.Count(DialogKind::OpenFile), 1);
    const RecordedDialog chooser = dialogs.Last();
    EXPECT_EQ(chooser.texts.value(0), QStringLiteral("Select an Image or Movie file."));
    EXPECT_EQ(chooser.texts.value(1), OverlayFileDialogFilter());
    EXPECT_EQ(chooser.texts.value(2), DocumentsFolder());
    EXPECT_TRUE(record->WatermarkFile.isEmpty());

    // Extensions that only resemble one: refused, not stored.
    for (const char *name : {"logo.peg", "logo.m", "logo"}) {
        // QImage picks the format from the suffix, so the picture is saved as PNG first and
        // renamed afterwards. The content is a readable picture, which leaves the name as the
        // reason for the refusal.
        const QString path = SolidPicture(files.path(), QStringLiteral("x.png"), QSize(8, 8));
        const QString renamed = files.path() + u'/' + QLatin1String(name);
        // QFile::rename does not overwrite an existing file, so a leftover of that name has to go
        // first.
        QFile::remove(renamed);
        ASSERT_TRUE(QFile::rename(path, renamed));
        dialogs.AnswerNext(renamed);
        window.PushButton1_Action();
        EXPECT_TRUE(dialogs.Saw(QStringLiteral("This file cannot be used as an overlay."))) << name;
        EXPECT_TRUE(record->WatermarkFile.isEmpty()) << name;
        EXPECT_FALSE(window.DrawRectangle()) << name;
    }

    dialogs.Clear();
    dialogs.AnswerNext(red);
    window.PushButton1_Action();
    ASSERT_TRUE(window.DrawRectangle());
    EXPECT_EQ(record->WatermarkFile, red);
    EXPECT_EQ(record->WatermarkFileDisplay, QStringLiteral("red box.png"));
    // 64x32 of a 320x240 frame shown 713x536: 142x71, centred.
    EXPECT_EQ(*window.DrawRectangle(), (CanvasRect{285, 232, 142, 71})) << Text(*window.DrawRectangle());
    const OverlayFrameValues v = window.FrameValues();
    EXPECT_EQ(v.width, 64);
    EXPECT_EQ(v.height, 32);
    EXPECT_EQ(record->watermarkXOffset, QString::number(v.offsetX));
    EXPECT_EQ(record->watermarkYOffset, QString::number(v.offsetY));
    // In frame pixels the centre is (320 - 64) / 2 = 128 and (240 - 32) / 2 = 104. One pixel of
    // slack covers the way there and back through whole canvas pixels.
    EXPECT_NEAR(v.offsetX, 128, 1);
    EXPECT_NEAR(v.offsetY, 104, 1);
    EXPECT_FALSE(record->WatermarkRescale); // not oversize
    EXPECT_EQ(window.Control(OverlayControl::SliderTransparancy)->isEnabled(), true);

    // As large as the frame: a warning, scaling on, half the frame's width.
    const QString big = SolidPicture(files.path(), QStringLiteral("big.jpg"), QSize(320, 100));
    dialogs.AnswerNext(big);
    window.PushButton1_Action();
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Warning!\n\nThe selected image size is bigger than the movie.")));
    EXPECT_TRUE(record->WatermarkRescale);
    EXPECT_TRUE(window.CheckBoxScale->isChecked());
    ASSERT_TRUE(window.DrawRectangle());
    // Half of 713 is 356.5, cut to 356. Back in frame pixels that is 356 x 320 / 713 = 159.8,
    // stored as 160.
    EXPECT_EQ(window.DrawRectangle()->width, 356);
    EXPECT_EQ(record->WatermarkScaleX, QStringLiteral("160"));
    EXPECT_EQ(record->WatermarkFile, big);
}

// A movie needs a frame read from it before it can be placed, so both outcomes arrive through
// OverlayLoaded, whose first argument tells whether the load worked.
TEST_F(WindowOverlayTest, AMovieOverlayIsItsFirstFrameAndAnUnreadableOneChangesNothing)
{
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    // The upper-case suffix checks that the type is recognised whatever the case of its letters.
    const QString movie = SmallMovie(files.path(), QStringLiteral("small logo.MOV"), QSize(80, 60));
    ASSERT_FALSE(movie.isEmpty());
    QSignalSpy loaded(&window, &WindowOverlay::OverlayLoaded);
    dialogs.AnswerNext(movie);
    window.PushButton1_Action();
    ASSERT_TRUE(loaded.wait(30000));
    ASSERT_TRUE(loaded.at(0).at(0).toBool()) << dialogs.Last().texts.join(u' ').toStdString();
    EXPECT_EQ(window.LabelFileType->text(), QStringLiteral("File type : Movie"));
    EXPECT_EQ(window.OriginalOverlayImage().size(), QSize(80, 60));
    ASSERT_TRUE(window.DrawRectangle());
    EXPECT_EQ(window.DrawRectangle()->width, 178); // trunc(80 x 713 / 320)
    EXPECT_EQ(window.DrawRectangle()->height, 133); // from the cut width
    EXPECT_EQ(record->WatermarkFile, movie);
    // Taken after the good movie was placed, so the broken file is held against a filled record
    // and not an empty one.
    const FilterObject placed = *record;

    // A file named as a movie that holds none: told, and nothing changes.
    const QString broken = files.path() + QStringLiteral("/broken.mp4");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().corruptMp4(), broken));
    // Without this, at(0) below would still be the successful load of the first movie.
    loaded.clear();
    dialogs.AnswerNext(broken);
    window.PushButton1_Action();
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_FALSE(loaded.at(0).at(0).toBool());
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Error reading the selected movie file!")));
    EXPECT_TRUE(DifferentFields(placed, *record).isEmpty()) << DifferentFields(placed, *record).join(u' ').toStdString();
    EXPECT_EQ(window.LabelFileType->text(), QStringLiteral("File type : Movie"));
    EXPECT_TRUE(window.DrawRectangle());
}

// Each gesture starts from the rectangle the previous one left, so the order of the steps matters.
// The sum of both renderers' start counters, taken after opening, must be the same at the end.
TEST_F(WindowOverlayTest, TheMouseMovesAndResizesWithoutAnFFmpegRun)
{
    record->WatermarkFile = red;
    record->watermarkXOffset = QStringLiteral("40");
    record->watermarkYOffset = QStringLiteral("30");
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    ASSERT_TRUE(window.DrawRectangle());
    const int grabs = window.Backgrounds().Starts() + window.MovieFrames().Starts();
    QWidget *canvas = window.CanvasDisplay;
    const CanvasRect start = *window.DrawRectangle();

    // A press outside grabs nothing and ticks nothing.
    DragOn(canvas, QPoint(start.right() + 50, start.bottom() + 50), QPoint(5, 5));
    EXPECT_EQ(*window.DrawRectangle(), start);
    EXPECT_FALSE(window.CheckBoxScale->isChecked());
    EXPECT_EQ(record->watermarkXOffset, QStringLiteral("40"));

    // The body moves by the pointer's way; the offsets follow in frame pixels.
    const QPoint inside(start.left + start.width / 2, start.top + start.height / 2);
    DragOn(canvas, inside, inside + QPoint(100, 60));
    CanvasRect moved = start;
    moved.moveTo(start.left + 100, start.top + 60);
    EXPECT_EQ(*window.DrawRectangle(), moved) << Text(*window.DrawRectangle());
    EXPECT_FALSE(window.CheckBoxScale->isChecked());
    // 100 canvas pixels are 100 x 320 / 713 = 44.9 frame pixels, so the X offset goes from 40 to
    // about 85; 60 down adds 26.9 to the Y offset of 30.
    EXPECT_NEAR(record->watermarkXOffset.toInt(), 40 + 100 * 320.0 / 713, 1);
    EXPECT_NEAR(record->watermarkYOffset.toInt(), 30 + 60 * 240.0 / 536, 1);
    EXPECT_EQ(window.TextFieldOffsetX->text(), record->watermarkXOffset);

    // Far past the canvas: held inside.
    DragOn(canvas, QPoint(moved.left + 5 + 20, moved.top + 20), QPoint(5000, 5000));
    // The right edge is left plus width, one past the last pixel, so it equals the canvas width
    // when the overlay touches the border.
    EXPECT_EQ(window.DrawRectangle()->right(), canvas->width());
    EXPECT_EQ(window.DrawRectangle()->bottom(), canvas->height());

    // A corner resizes, turns scaling on and writes the size.
    const CanvasRect before = *window.DrawRectangle();
    const QPoint corner(before.left + 3, before.top + 3);
    // Pulling the top left corner outwards keeps the right edge where it is and makes the overlay
    // about 60 wider, from 142 to 202 canvas pixels.
    DragOn(canvas, corner, corner - QPoint(60, 40));
    EXPECT_TRUE(window.CheckBoxScale->isChecked());
    EXPECT_TRUE(record->WatermarkRescale);
    EXPECT_EQ(window.DrawRectangle()->right(), before.right());
    EXPECT_NEAR(window.DrawRectangle()->width, before.width + 60, 1);
    EXPECT_EQ(record->WatermarkScaleX, QString::number(window.FrameValues().width));
    EXPECT_EQ(window.Backgrounds().Starts() + window.MovieFrames().Starts(), grabs);
}

// Types through real key events, so the field's own filtering of characters is part of the test.
// The new record starts with offsets of 10 and reference point 0.
TEST_F(WindowOverlayTest, TypedOffsetsAreWholeNumbersFromTheReferencePoint)
{
    record->WatermarkFile = red;
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    QLineEdit *x = window.TextFieldOffsetX;
    x->setFocus();
    // With the whole text selected, a single accepted key would replace it. That the field still
    // reads 10 shows that each of the four keys was refused.
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("ab:;"));
    EXPECT_EQ(x->text(), QStringLiteral("10")); // refused keys change nothing
    // The refused keys left the selection in place, so one Backspace empties the whole field.
    QTest::keyClick(x, Qt::Key_Backspace);
    EXPECT_EQ(x->text(), QString());
    EXPECT_EQ(record->watermarkXOffset, QStringLiteral("10")); // an empty field stores nothing
    // The letter and the colon are dropped one by one while the digits around them are kept, which
    // gives 100.
    QTest::keyClicks(x, QStringLiteral("1x0:0"));
    EXPECT_EQ(x->text(), QStringLiteral("100"));
    EXPECT_EQ(record->watermarkXOffset, QStringLiteral("100"));
    const OverlayGeometry g = window.Geometry();
    EXPECT_EQ(*window.DrawRectangle(), g.PlaceStored(0, QSize(64, 32), 100, 10));
    EXPECT_EQ(window.DrawRectangle()->left, 223); // 100 x 713 / 320

    // From the bottom right, as the conversion counts it.
    window.PopupMenuPosition->setCurrentIndex(4);
    EXPECT_EQ(record->WatermarkPosition, 4);
    EXPECT_EQ(*window.DrawRectangle(), g.PlaceStored(4, QSize(64, 32), 100, 10));
    EXPECT_NEAR(window.DrawRectangle()->right(), 713 - 223, 1);

    // Remove: the record's overlay goes, the popup shows Top Left as the record does.
    window.ButtonRemove_Pressed();
    EXPECT_TRUE(record->WatermarkFile.isEmpty());
    EXPECT_EQ(record->WatermarkPosition, 0);
    EXPECT_EQ(record->watermarkTransparency, 0);
    EXPECT_EQ(record->watermarkXOffset, QStringLiteral("10"));
    EXPECT_EQ(record->watermarkYOffset, QStringLiteral("10"));
    EXPECT_EQ(record->WatermarkFileDisplay, QString()); // never set here
    EXPECT_EQ(window.PopupMenuPosition->currentIndex(), 0);
    EXPECT_EQ(window.TextFieldOffsetX->text(), QStringLiteral("10"));
    EXPECT_EQ(window.SliderTransparancy->value(), 0);
    EXPECT_FALSE(window.DrawRectangle());
    EXPECT_FALSE(window.ButtonRemove->isVisible());
    EXPECT_FALSE(window.PopupMenuPosition->isEnabled());
    EXPECT_EQ(window.LabelFileType->text(), QStringLiteral("File type"));
}

// Reads the red level at the centre of the grabbed frame to tell which second was shown: near 0 at
// the start and near 120 at 10 s.
TEST_F(WindowOverlayTest, TheTimelineGrabsItsFrameAndAFailureKeepsTheLastGoodOne)
{
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    EXPECT_EQ(window.StartPuntOverlay(), 0);
    EXPECT_EQ(window.StopPuntOverlay(), 693);
    EXPECT_NEAR(RedAtCentre(window.OriginalBackgroundImage()), 0, 8);
    QSignalSpy shown(&window, &WindowOverlay::BackgroundShown);
    window.MoveTimelineTo(350); // 10 s of 20
    ASSERT_TRUE(shown.wait(30000));
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    EXPECT_NEAR(RedAtCentre(window.OriginalBackgroundImage()), 120, 8);
    // A position far past the end is held at the last one, 693, and still grabs a frame. That grab
    // is awaited so that its signal cannot be taken for the next one's.
    window.MoveTimelineTo(5000);
    EXPECT_EQ(window.StartPuntOverlay(), 693);
    ASSERT_TRUE(shown.wait(30000));

    const QImage good = window.OriginalBackgroundImage();
    // The source is pointed at a file that does not exist, which makes the next grab fail while
    // the window stays open on the same item.
    item->sourcePath = files.path() + QStringLiteral("/gone.mp4");
    shown.clear();
    window.MoveTimelineTo(100);
    ASSERT_TRUE(shown.wait(30000));
    EXPECT_FALSE(shown.at(0).at(0).toBool());
    EXPECT_EQ(window.FrameMessage(), QStringLiteral("The frame could not be read"));
    EXPECT_EQ(window.OriginalBackgroundImage(), good);
}

// The frame values are the fixed part: the canvas grows, and the drawn rectangle is worked out
// again from them. An X offset of 100 lands at about 254 on the 813 wide canvas, against 223
// before.
TEST_F(WindowOverlayTest, AResizePlacesTheOverlayAgainFromItsFrameValues)
{
    record->WatermarkFile = red;
    record->watermarkXOffset = QStringLiteral("100");
    record->watermarkYOffset = QStringLiteral("50");
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    const OverlayFrameValues values = window.FrameValues();
    window.resize(WindowOverlay::DesignWidth + 100, WindowOverlay::DesignHeight + 100);
    // The new layout is not finished when resize returns, so the checks wait until the window
    // reports that it has settled.
    EXPECT_TRUE(window.Resizing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Resizing(); }, 5000));
    EXPECT_EQ(window.CanvasDisplay->width(), 813);
    EXPECT_EQ(window.CanvasDisplay->height(), OverlayGeometry::DisplayHeightFor(QSize(320, 240), 813));
    // The button keeps its distance from the bottom right, moving by as much as the window grew.
    EXPECT_EQ(window.ButtonRemove->x(), 738 + 100);
    EXPECT_EQ(window.ButtonRemove->y(), 630 + 100);
    EXPECT_EQ(window.SliderCanvasOverlay->width(), 698);
    EXPECT_EQ(window.FrameValues(), values);
    EXPECT_EQ(*window.DrawRectangle(), window.Geometry().PlaceStored(0, QSize(64, 32), 100, 50));
    EXPECT_EQ(window.minimumSize(), QSize(954, 700));
}

// The record is moved to index 1 while CurrentFilterIndex stays 0. A window that looked its record
// up by index again would now show the Deblock filter.
TEST_F(WindowOverlayTest, ItFollowsItsRecordByIdentityAndDoesNothingWithoutAnItem)
{
    record->WatermarkFile = red;
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    // Another record put before it: the window keeps showing this one.
    item->EncodeFilterObjects.prepend(CreateFilter(QStringLiteral("Deblock")));
    QSignalSpy loaded(&window, &WindowOverlay::OverlayLoaded);
    Notifier().NotifyRecordsChanged(item.get());
    // The change notice makes the window load its overlay again; only after that do the checks say
    // which record it chose.
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(window.Record(), record);
    EXPECT_TRUE(window.DrawRectangle());

    // No current item: the window empties and no control acts.
    const FilterObject before = *record;
    CurrentBatchIndex = -1;
    // Setting the index is a plain assignment; the notice is what makes the window look at it and
    // empty itself.
    Notifier().NotifyCurrentItemChanged();
    EXPECT_FALSE(window.Record());
    EXPECT_FALSE(window.DrawRectangle());
    window.PushButton1_Action();
    window.ButtonRemove_Pressed();
    window.ButtonPreview_Pressed();
    EXPECT_EQ(dialogs.Count(DialogKind::OpenFile), 0);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("No batch file selected to preview")));
    EXPECT_TRUE(DifferentFields(before, *record).isEmpty());
}

// Compares the record after three kinds of change: display switches, controls set while a load is
// marked, and the same controls set normally.
TEST_F(WindowOverlayTest, SwitchesStoreTheirFieldsOnlyOutsideALoadAndDisplaySwitchesStoreNothing)
{
    record->WatermarkFile = red;
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    const FilterObject before = *record;
    window.CheckBoxHideRaster->setChecked(true);
    window.CheckBoxHideBounderies->setChecked(true);
    window.PopupMenuRasterSize->setCurrentIndex(1);
    EXPECT_TRUE(DifferentFields(before, *record).isEmpty());
    {
        // The guard marks a load for this block only. The controls do change inside it, but their
        // handlers must not write to the record.
        LoadingControlsGuard loading;
        window.CheckBoxLoop->setChecked(true);
        window.SliderTransparancy->setValue(70);
    }
    EXPECT_FALSE(record->WatermarkLoop);
    EXPECT_EQ(record->watermarkTransparency, 0);
    // The box is already ticked from the guarded block, and setting a Qt check box to the state it
    // has sends no signal. It is cleared first so that ticking it counts as a change.
    window.CheckBoxLoop->setChecked(false);
    window.CheckBoxLoop->setChecked(true);
    EXPECT_TRUE(record->WatermarkLoop);
    window.SliderTransparancy->setValue(40);
    EXPECT_EQ(record->watermarkTransparency, 40);

    // Keeping the aspect ratio of a rescaled overlay: the display shows the
    // height the conversion gives it.
    record->WatermarkRescale = true;
    record->WatermarkScaleX = QStringLiteral("128");
    record->WatermarkScaleY = QStringLiteral("20");
    window.CheckBoxKeepAspectRatio->setChecked(true);
    EXPECT_TRUE(record->WatermarkKeepAspectRatio);
    EXPECT_EQ(window.FrameValues().width, 128);
    // The height follows the picture's 2:1 shape, 128 x 32 / 64 = 64, and the stored 20 is passed
    // over.
    EXPECT_EQ(window.FrameValues().height, 64);
}

// Changes the player preference while the window is open and sends the activation event by hand,
// as that is when the window decides whether to show the button.
TEST_F(WindowOverlayTest, ThePreviewButtonShowsForThePipePlayerOnly)
{
    ASSERT_TRUE(OpenOverlayWindow(window, item));
    const QStringList rows = PrefPreviewPlayerRows();
    // VLC where it is installed, else a row that names no player.
    const int vlc = int(rows.indexOf(QStringLiteral("VLC Player")));
    // The row count is one past the last valid index, so it matches no player.
    Prefs().PrefPreviewPlayer = vlc >= 0 ? vlc : int(rows.size());
    QEvent activation(QEvent::ActivationChange);
    window.activateWindow();
    // The window must really be active before the event is sent; where the platform cannot do
    // that, the test is skipped and not failed.
    if (!QTest::qWaitForWindowActive(&window))
        GTEST_SKIP() << "this platform activates no window";
    QApplication::sendEvent(&window, &activation);
    EXPECT_FALSE(window.ButtonPreview->isVisible());
    Prefs().PrefPreviewPlayer = int(rows.indexOf(QStringLiteral("FFmpeg-Pipe")));
    // The window is already active and would get no such event by itself, so it is sent again to
    // make the new preference count.
    QApplication::sendEvent(&window, &activation);
    EXPECT_TRUE(window.ButtonPreview->isVisible());
}
