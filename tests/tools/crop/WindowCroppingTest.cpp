// The crop window on real imported clips (a letterboxed 1920x1080 one and a
// 320x240 one, each with a "Cropping" record): its control rows (id, rows,
// range, bound field; a user edit stores, a load stores nothing), the enabled
// states and label colours of every mode also while loading, the detection
// runs a change starts (none in the manual mode, one for a burst), a real
// detection landing in its own item after the user switched, switching and
// removing the item, the canvas's drags (a press outside changes nothing; a
// drag runs no ffmpeg) and the preview it starts, stops and closes, and what
// that preview plays (the crop, its shape, the player's width).
#include "CropWindowTestSupport.h"

#include "engine/CropSizeDetection.h"
#include "engine/JobStarters.h"
#include "engine/MainEngine.h"
#include "engine/OwnedPreview.h"
#include "model/BatchNotifier.h"
#include "support/DialogRecorder.h"
#include "support/RecordingPlayer.h"
#include "support/TempHome.h"
#include "tools/crop/WindowCropping.h"
#include "ui/controls/SliderHUDBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using C = CropControl;

// The crop fields of a record, to compare before and after.
QList<int> CropFields(const FilterObject &f)
{
    return {f.CropMode, f.CropModulus, f.CropModeThreshold, f.CropModeReset, f.CropSquareType,
            f.CropTop,  f.CropBottom,  f.CropLeft,          f.CropRight,     int(f.CropRescaleResolution)};
}

QStringList Rows(const QComboBox *popup)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

void Mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Drag(QWidget *w, QPoint from, QPoint to)
{
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

class WindowCroppingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        items = ImportedWithCrop({LetterboxedClip(), SecondsClip()}, MediaFixtures::instance().newOutputFolder());
        ASSERT_EQ(items.size(), 2) << "the import gave no items";
        letterboxed = items[0];
        small = items[1];
        window.detectionDelayMs = 30;
    }
    void TearDown() override
    {
        window.hide();
        window.Preview().Stop();
        (void)QTest::qWaitFor(NoJobs, 60000);
        ResetProcessState();
    }
    // The user's fake detector: counts the runs asked for.
    void CountDetections()
    {
        window.SetDetectionStarter([this](const auto &item, const auto &filter) {
            detections << std::make_pair(item, filter);
            return true;
        });
    }
    void Select(int row)
    {
        CurrentBatchIndex = row;
        Notifier().NotifyCurrentItemChanged();
    }
    // Opened as the settings list opens it, and its frame shown.
    bool OpenOn(int row)
    {
        Select(row);
        CurrentFilterIndex = 0;
        window.Load(BatchItems[row], 0);
        QSignalSpy shown(&window, &WindowCropping::FrameShown);
        window.getMovieImage();
        window.show();
        window.updateDisplay(true);
        return !window.MovieImage().isNull() || shown.wait(30000);
    }
    // The 320x240 item shown, its previews played through the pipe by the
    // recording player.
    bool ShowSmallForPreviews(RecordingPlayer &player)
    {
        Prefs().PrefPreviewPlayer = 0; // "FFmpeg-Pipe"
        CountDetections();
        Select(1);
        window.Load(small, 0);
        window.show();
        return player.Install();
    }
    // The batch holds this clip alone (as "letterboxed", the first item).
    bool ImportAlone(const QString &clip)
    {
        items = ImportedWithCrop({clip}, MediaFixtures::instance().newOutputFolder());
        letterboxed = items.value(0);
        return items.size() == 1;
    }
    template <class W>
    W *Get(C id) const
    {
        return window.Get<W>(id);
    }

    TempHome home;
    DialogRecorder dialogs;
    QuietActions actions;
    QList<std::shared_ptr<batchObject>> items;
    std::shared_ptr<batchObject> letterboxed, small;
    QList<std::pair<std::shared_ptr<batchObject>, std::shared_ptr<FilterObject>>> detections;
    WindowCropping window;
};

} // namespace

TEST_F(WindowCroppingTest, TheControlRowsShowTheirFieldsAndStoreTheUsersEdits)
{
    CountDetections();
    // A new window: the layout's values, every control in its place.
    EXPECT_EQ(window.size(), QSize(954, 700));
    EXPECT_EQ(window.minimumSize(), QSize(954, 700));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Cropping"));
    for (int i = 0; i < CropControlCount; ++i) {
        const C id = C(i);
        ASSERT_TRUE(window.Control(id)) << qPrintable(ControlIdName(id));
        EXPECT_EQ(window.Control(id)->objectName(), ControlIdName(id));
    }
    EXPECT_EQ(Rows(Get<QComboBox>(C::Convert_FilterAutoCropTypes)),
              QStringList({"Auto Cropping Black Borders", "Auto with preserving optical centre", "Cropping to 4:3",
                           "Cropping to 16:9", "Manual Cropping"}));
    EXPECT_EQ(Rows(Get<QComboBox>(C::Convert_FilterCropModulus)), QStringList({"1", "2", "4", "8", "16"}));
    EXPECT_EQ(Rows(Get<QComboBox>(C::Convert_FilterSquarePixelMode)), QStringList({"Auto", "Off"}));
    EXPECT_EQ(Rows(Get<QComboBox>(C::PopupMenuRasterSize)), QStringList({"3x3", "4x4"}));
    const QStringList presets = Rows(Get<QComboBox>(C::PopupMenu4));
    ASSERT_EQ(presets.size(), 23);
    EXPECT_EQ(presets.first(), QStringLiteral("Choose Aspect Ratio..."));
    EXPECT_EQ(presets.at(1), QStringLiteral("1:1"));
    EXPECT_EQ(presets.at(22), QStringLiteral("21:9 Max"));
    auto *threshold = Get<SliderHUDBase>(C::Convert_FilterAutoCropThreshold);
    auto *reset = Get<SliderHUDBase>(C::Convert_FilterAutoCropReset);
    EXPECT_EQ(threshold->Minimum(), 0);
    EXPECT_EQ(threshold->Maximum(), 100);
    EXPECT_EQ(threshold->value(), 36);
    EXPECT_EQ(threshold->SliderName(), QStringLiteral("Black Threshold"));
    EXPECT_EQ(reset->Maximum(), 255);
    EXPECT_EQ(reset->SliderName(), QStringLiteral("Threshold Reset"));
    EXPECT_EQ(Get<QComboBox>(C::Convert_FilterAutoCropTypes)->currentIndex(), 4);
    EXPECT_EQ(Get<QComboBox>(C::PopupMenuRasterSize)->currentIndex(), 1);
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropTop)->text(), QStringLiteral("0"));
    EXPECT_EQ(window.Control(C::CanvasDisplay)->geometry(), QRect(8, 20, 713, 590));
    EXPECT_EQ(window.Control(C::SliderTimeCropping)->geometry(), QRect(20, 628, 698, 60));
    EXPECT_EQ(window.Control(C::ButtonPreview)->geometry(), QRect(738, 660, 206, 20));
    EXPECT_EQ(window.Canvas().StripWidth(), 693);

    // A load shows the record and stores nothing, even of a value the store
    // would refuse.
    const auto record = CropRecordOf(*small);
    ASSERT_TRUE(record);
    record->CropMode = 4;
    record->CropModulus = 8;
    record->CropModeThreshold = 24;
    record->CropModeReset = 10;
    record->CropSquareType = 1;
    record->CropTop = 12;
    record->CropBottom = -3;
    record->CropLeft = 20;
    record->CropRight = 22;
    record->CropRescaleResolution = true;
    const QList<int> stored = CropFields(*record);
    Select(1);
    window.Load(small, 0);
    EXPECT_EQ(CropFields(*record), stored);
    EXPECT_EQ(Get<QComboBox>(C::Convert_FilterCropModulus)->currentText(), QStringLiteral("8"));
    EXPECT_EQ(threshold->value(), 24);
    EXPECT_EQ(reset->value(), 10);
    EXPECT_EQ(Get<QComboBox>(C::Convert_FilterSquarePixelMode)->currentIndex(), 1);
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropTop)->text(), QStringLiteral("12"));
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropBottom)->text(), QStringLiteral("-3"));
    EXPECT_TRUE(Get<QCheckBox>(C::Convert_FilterCropRescale)->isChecked());
    EXPECT_TRUE(detections.isEmpty());

    // The user's edits land in the window's own record, each in its field.
    struct Edit {
        const char *what;
        std::function<void()> act;
        int FilterObject::*field;
        int expected;
    } edits[] = {
        {"modulus", [&] { Get<QComboBox>(C::Convert_FilterCropModulus)->setCurrentIndex(2); },
         &FilterObject::CropModulus, 4},
        {"threshold", [&] { threshold->setValue(50); }, &FilterObject::CropModeThreshold, 50},
        {"reset", [&] { reset->setValue(200); }, &FilterObject::CropModeReset, 200},
        {"square pixels", [&] { Get<QComboBox>(C::Convert_FilterSquarePixelMode)->setCurrentIndex(0); },
         &FilterObject::CropSquareType, 0},
        {"top", [&] {
             Get<QLineEdit>(C::Convert_FilterCropTop)->clear();
             QTest::keyClicks(Get<QLineEdit>(C::Convert_FilterCropTop), QStringLiteral("16"));
         }, &FilterObject::CropTop, 16},
        {"bottom", [&] {
             Get<QLineEdit>(C::Convert_FilterCropBottom)->clear();
             QTest::keyClicks(Get<QLineEdit>(C::Convert_FilterCropBottom), QStringLiteral("8"));
         }, &FilterObject::CropBottom, 8},
        {"left", [&] { Get<QLineEdit>(C::Convert_FilterCropLeft)->setText(QStringLiteral("131.5")); },
         &FilterObject::CropLeft, 131},
        {"right", [&] { Get<QLineEdit>(C::Convert_FilterCropRight)->setText(QStringLiteral("30")); },
         &FilterObject::CropRight, 30},
        {"mode", [&] { Get<QComboBox>(C::Convert_FilterAutoCropTypes)->setCurrentIndex(2); },
         &FilterObject::CropMode, 2},
    };
    for (const Edit &e : edits) {
        e.act();
        EXPECT_EQ((*record).*e.field, e.expected) << e.what;
    }
    QTest::mouseClick(Get<QCheckBox>(C::Convert_FilterCropRescale), Qt::LeftButton);
    EXPECT_FALSE(record->CropRescaleResolution);

    // "Cropping to 4:3" keeps the whole 4:3 frame: its margins are stored.
    EXPECT_EQ(QList<int>({record->CropTop, record->CropBottom, record->CropLeft, record->CropRight}),
              QList<int>({0, 0, 0, 0}));

    // A value that is no margin is shown so and not stored.
    Get<QComboBox>(C::Convert_FilterAutoCropTypes)->setCurrentIndex(4);
    Get<QLineEdit>(C::Convert_FilterCropTop)->setText(QStringLiteral("16"));
    for (const char *bad : {"-2.9", "", "abc"}) {
        Get<QLineEdit>(C::Convert_FilterCropTop)->setText(QString::fromLatin1(bad));
        EXPECT_EQ(record->CropTop, 16) << bad;
        EXPECT_FALSE(Get<QLineEdit>(C::Convert_FilterCropTop)->styleSheet().isEmpty()) << bad;
    }
    Get<QLineEdit>(C::Convert_FilterCropTop)->setText(QStringLiteral("2"));
    EXPECT_EQ(record->CropTop, 2);
    EXPECT_TRUE(Get<QLineEdit>(C::Convert_FilterCropTop)->styleSheet().isEmpty());

    // The raster controls and the other item's record are not written.
    const QList<int> other = CropFields(*CropRecordOf(*letterboxed));
    Get<QCheckBox>(C::Convert_FilterCropHideRaster)->setChecked(true);
    Get<QComboBox>(C::PopupMenuRasterSize)->setCurrentIndex(0);
    EXPECT_EQ(CropFields(*CropRecordOf(*letterboxed)), other);
}

TEST_F(WindowCroppingTest, EachModeHasItsEnabledStatesAlsoWhileLoading)
{
    CountDetections();
    const auto record = CropRecordOf(*small);
    const QColor grey(0x44, 0x44, 0x44);
    struct Case {
        int mode;
        bool sliders, modulus, fields;
    } cases[] = {{0, true, true, false}, {1, true, false, false}, {2, true, false, false},
                 {3, true, false, false}, {4, false, false, true}, {0, true, true, false}};
    Select(1);
    for (const Case &c : cases) {
        record->CropMode = c.mode;
        window.Load(small, 0); // the loader sets the mode's states
        for (const C slider : {C::Convert_FilterAutoCropThreshold, C::Convert_FilterAutoCropReset})
            EXPECT_EQ(window.Control(slider)->isEnabled(), c.sliders) << c.mode;
        EXPECT_EQ(window.Control(C::Convert_FilterCropModulus)->isEnabled(), c.modulus) << c.mode;
        for (const C field : {C::Convert_FilterCropTop, C::Convert_FilterCropBottom, C::Convert_FilterCropLeft,
                              C::Convert_FilterCropRight, C::PopupMenu4})
            EXPECT_EQ(window.Control(field)->isEnabled(), c.fields) << c.mode;
        for (const C label : {C::Label6, C::Label7, C::Label4, C::Label5, C::Label12}) {
            const QColor colour = Get<QLabel>(label)->palette().color(QPalette::WindowText);
            if (c.fields)
                EXPECT_EQ(colour, window.palette().color(QPalette::WindowText)) << c.mode;
            else
                EXPECT_EQ(colour, grey) << c.mode;
        }
        EXPECT_EQ(window.Canvas().Manual(), c.mode == 4);
    }
    EXPECT_TRUE(detections.isEmpty()) << "a load runs no detection";
}

TEST_F(WindowCroppingTest, DetectionRunsFollowTheSettingsAndNoneInTheManualMode)
{
    CountDetections();
    const auto record = CropRecordOf(*small);
    Select(1);
    window.Load(small, 0);
    auto *threshold = Get<SliderHUDBase>(C::Convert_FilterAutoCropThreshold);

    // Manual: the settings are stored, nothing is measured.
    Get<QComboBox>(C::Convert_FilterCropModulus)->setCurrentIndex(3);
    Get<QComboBox>(C::Convert_FilterSquarePixelMode)->setCurrentIndex(1);
    threshold->setValue(40);
    QTest::qWait(100);
    EXPECT_TRUE(detections.isEmpty());
    EXPECT_EQ(record->CropModeThreshold, 40);

    // An automatic mode measures once, for this item and record.
    Get<QComboBox>(C::Convert_FilterAutoCropTypes)->setCurrentIndex(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detections.size() == 1; }, 2000));
    EXPECT_EQ(detections[0].first, small);
    EXPECT_EQ(detections[0].second, record);
    EXPECT_FALSE(small->VideoCropValuesKnown);
    EXPECT_TRUE(window.Detecting());
    EXPECT_FALSE(window.Control(C::Convert_FilterAutoCropTypes)->isEnabled()) << "no edits while it measures";

    // Its result ends the measuring; a burst of slider changes measures once.
    CropDetectionResult found;
    found.status = CropDetectionStatus::Found;
    found.filter = record;
    record->CropTop = 8;
    window.DetectionFinished(found);
    EXPECT_FALSE(window.Detecting());
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropTop)->text(), QStringLiteral("8"));
    for (int v = 41; v <= 46; ++v)
        threshold->setValue(v);
    ASSERT_TRUE(QTest::qWaitFor([&] { return detections.size() == 2; }, 2000));
    QTest::qWait(150);
    EXPECT_EQ(detections.size(), 2);
    EXPECT_EQ(record->CropModeThreshold, 46);

    // A failed run keeps the margins and says so.
    CropDetectionResult failed;
    failed.status = CropDetectionStatus::Failed;
    failed.message = QStringLiteral("no crop= in the report");
    failed.filter = record;
    window.DetectionFinished(failed);
    EXPECT_EQ(record->CropTop, 8);
    EXPECT_TRUE(window.Note().contains(QStringLiteral("could not be detected"))) << qPrintable(window.Note());

    // Back to manual: no run.
    Get<QComboBox>(C::Convert_FilterAutoCropTypes)->setCurrentIndex(4);
    QTest::qWait(100);
    EXPECT_EQ(detections.size(), 2);
}

TEST_F(WindowCroppingTest, ADetectionLandsInItsOwnItemAfterTheUserSwitched)
{
    ASSERT_TRUE(OpenOn(0));
    const auto record = CropRecordOf(*letterboxed);
    const auto otherRecord = CropRecordOf(*small);
    const QList<int> other = CropFields(*otherRecord);
    Get<QComboBox>(C::Convert_FilterAutoCropTypes)->setCurrentIndex(1); // symmetric borders
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Detecting(); }, 2000));
    Select(1);
    EXPECT_EQ(window.LoadedItem(), small);
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->CropTop != 0; }, 60000));
    EXPECT_EQ(record->CropTop, 140);
    EXPECT_EQ(record->CropBottom, 140);
    EXPECT_EQ(record->CropLeft, 0);
    EXPECT_EQ(record->CropRight, 0);
    EXPECT_EQ(CropFields(*otherRecord), other);
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropTop)->text(), QString::number(otherRecord->CropTop));

    // Back on the first item its margins are shown.
    Select(0);
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropTop)->text(), QStringLiteral("140"));
}

TEST_F(WindowCroppingTest, SwitchingReloadsAndARemovedItemIgnoresEdits)
{
    CountDetections();
    CropRecordOf(*small)->CropLeft = 7;
    Select(0);
    window.Load(letterboxed, 0);
    EXPECT_EQ(window.EditedFilter(), CropRecordOf(*letterboxed));
    Select(1);
    EXPECT_EQ(window.LoadedItem(), small);
    EXPECT_EQ(window.EditedFilter(), CropRecordOf(*small));
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropLeft)->text(), QStringLiteral("7"));

    // The item leaves the batch: the window edits nothing any more.
    const QList<int> before = CropFields(*CropRecordOf(*small));
    BatchItems.removeAt(1);
    CurrentBatchIndex = 0;
    EXPECT_FALSE(window.EditedFilter());
    Get<QLineEdit>(C::Convert_FilterCropLeft)->setText(QStringLiteral("50"));
    Get<QCheckBox>(C::Convert_FilterCropRescale)->setChecked(true);
    EXPECT_EQ(CropFields(*CropRecordOf(*small)), before);
    EXPECT_EQ(CropRecordOf(*letterboxed)->CropLeft, 0);
    // The notice of the change loads the item that is current now.
    Notifier().NotifyCurrentItemChanged();
    EXPECT_EQ(window.LoadedItem(), letterboxed);
}

TEST_F(WindowCroppingTest, ADragWritesTheFieldsOnlyWhenTheRectangleWasGrabbed)
{
    CountDetections();
    ASSERT_TRUE(OpenOn(0));
    EXPECT_EQ(window.OriginalMovieImage().size(), QSize(1920, 1080));
    EXPECT_EQ(window.MovieImage().size(), QSize(713, 402));
    EXPECT_EQ(window.Control(C::CanvasDisplay)->geometry(), QRect(8, 149, 713, 402));
    EXPECT_EQ(Get<QLabel>(C::LabelOriginalSize)->text(), QStringLiteral("1920x1080"));
    EXPECT_EQ(Get<QLabel>(C::LabelNewSize)->text(), QStringLiteral("1920x1080"));
    EXPECT_EQ(letterboxed->CropImage.size(), QSize(1920, 1080));
    const auto record = CropRecordOf(*letterboxed);
    const int runs = window.Frames().Starts();

    // Typed margins move the rectangle (on key release).
    auto *left = Get<QLineEdit>(C::Convert_FilterCropLeft);
    left->clear();
    QTest::keyClicks(left, QStringLiteral("300"));
    EXPECT_EQ(record->CropLeft, 300);
    const CanvasRect typed = window.Canvas().Rectangle();
    EXPECT_EQ(typed.left, 111); // 300 / (1920 / 713), rounded
    EXPECT_EQ(Get<QLabel>(C::LabelNewSize)->text(), QStringLiteral("1620x1080"));

    // The pointer over the canvas and the strip: its own shape on each.
    QWidget *canvas = window.Control(C::CanvasDisplay);
    struct Hover {
        QPoint at;
        Qt::CursorShape shape;
    } hovers[] = {{{typed.left + 2, 2}, Qt::PointingHandCursor}, {{400, 200}, Qt::OpenHandCursor},
                  {{40, 200}, Qt::ArrowCursor}};
    for (const Hover &h : hovers) {
        Mouse(canvas, QEvent::MouseMove, h.at, Qt::NoButton);
        EXPECT_EQ(canvas->cursor().shape(), h.shape) << h.at.x();
    }
    QWidget *stripCanvas = window.Control(C::SliderTimeCropping);
    Mouse(stripCanvas, QEvent::MouseMove, QPoint(3, 30), Qt::NoButton);
    EXPECT_EQ(stripCanvas->cursor().shape(), Qt::SizeHorCursor);
    Mouse(stripCanvas, QEvent::MouseMove, QPoint(300, 30), Qt::NoButton);
    EXPECT_EQ(stripCanvas->cursor().shape(), Qt::ArrowCursor);

    // A press outside the rectangle and a drag: nothing changes.
    const QList<int> before = CropFields(*record);
    Drag(canvas, QPoint(40, 200), QPoint(90, 250));
    EXPECT_EQ(CropFields(*record), before);
    EXPECT_EQ(left->text(), QStringLiteral("300"));
    EXPECT_EQ(window.Canvas().Rectangle(), typed);

    // The top-left handle dragged: all four fields in source pixels.
    Drag(canvas, QPoint(typed.left + 3, 3), QPoint(typed.left + 3 + 40, 3 + 30));
    EXPECT_NE(record->CropLeft, 300);
    EXPECT_GT(record->CropTop, 0);
    EXPECT_EQ(left->text(), QString::number(record->CropLeft));
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropTop)->text(), QString::number(record->CropTop));
    EXPECT_EQ(record->CropRight, 0);
    EXPECT_EQ(record->CropBottom, 0);
    // The rectangle dragged whole stays inside the picture.
    Drag(canvas, QPoint(400, 200), QPoint(2000, 200));
    EXPECT_EQ(record->CropRight, 0);
    EXPECT_GE(record->CropLeft, 0);
    // A drag runs no ffmpeg.
    EXPECT_EQ(window.Frames().Starts(), runs);
    EXPECT_TRUE(detections.isEmpty());

    // A preset sets the fields and the popup goes back to its first row.
    auto *presets = Get<QComboBox>(C::PopupMenu4);
    presets->setCurrentIndex(8); // "2.35:1 Max"
    EXPECT_EQ(presets->currentIndex(), 0);
    EXPECT_EQ(record->CropLeft, 0);
    EXPECT_EQ(record->CropRight, 0);
    EXPECT_GT(record->CropTop, 0);
    EXPECT_EQ(record->CropTop, record->CropBottom);

    // The strip released elsewhere: a new frame at the new moment.
    QWidget *strip = window.Control(C::SliderTimeCropping);
    QSignalSpy shown(&window, &WindowCropping::FrameShown);
    Drag(strip, QPoint(2, 30), QPoint(350, 30));
    EXPECT_EQ(window.Canvas().StripStart(), 350);
    ASSERT_TRUE(shown.wait(30000));
    EXPECT_EQ(window.Frames().Starts(), runs + 1);
}

TEST_F(WindowCroppingTest, ThePreviewIsTheWindowsOwnAndNeverAConversion)
{
    RecordingPlayer player;
    ASSERT_TRUE(ShowSmallForPreviews(player));
    ASSERT_TRUE(window.ButtonPreview->isVisible());

    // The item converts: the preview is refused, the conversion goes on.
    ASSERT_TRUE(StartBatchItemConversion(1)) << qPrintable(dialogs.Last().texts.join(u' '));
    const auto conversion = small->Engine;
    QTest::mouseClick(window.ButtonPreview, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("The selected batch file is being converted.")));
    EXPECT_EQ(small->Engine, conversion);
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Preview"));
    // Closing the window with no preview of its own ends nothing.
    window.close();
    EXPECT_EQ(small->Engine, conversion);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !small->Engine && small->Status() == BatchItemStatus::Idle; }, 120000));
    EXPECT_TRUE(small->IsConverted.load());
    EXPECT_TRUE(player.Runs().isEmpty());

    // Preview on the first item, then another item is selected: Stop ends
    // the first item's preview.
    Select(0);
    window.show();
    QTest::mouseClick(window.ButtonPreview, Qt::LeftButton);
    ASSERT_TRUE(letterboxed->Engine) << qPrintable(dialogs.Last().texts.join(u' '));
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Stop"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Runs().size() == 1; }, 20000));
    const QString line = letterboxed->encode_FFmpegCommandLine.get();
    EXPECT_TRUE(line.contains(QStringLiteral(" -ss 0 "))) << qPrintable(line);
    Select(1);
    EXPECT_EQ(window.LoadedItem(), small);
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Stop"));
    QTest::mouseClick(window.ButtonPreview, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(NoJobs, 20000));
    EXPECT_FALSE(RecordingPlayer::Alive(player.Runs().at(0)));
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Preview"));
    EXPECT_FALSE(small->Engine);

    // Without an item: said so.
    CurrentBatchIndex = -1;
    QTest::mouseClick(window.ButtonPreview, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("No batch file selected to preview")));
}

TEST_F(WindowCroppingTest, APreviewAnotherWindowPlaysIsEndedNotTakenForAConversion)
{
    RecordingPlayer player;
    ASSERT_TRUE(ShowSmallForPreviews(player));
    // The preview window's preview of the item plays.
    OwnedPreview other;
    ASSERT_TRUE(other.Start(small, PreviewRequest {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Runs().size() == 1; }, 20000));
    // Preview ends that preview (through its own job) and says nothing of a
    // conversion; the next press plays this window's own.
    const int messages = dialogs.Count();
    QTest::mouseClick(window.ButtonPreview, Qt::LeftButton);
    EXPECT_EQ(dialogs.Count(), messages) << qPrintable(dialogs.Last().texts.join(u' '));
    ASSERT_TRUE(QTest::qWaitFor(NoJobs, 20000));
    EXPECT_FALSE(other.IsRunning());
    EXPECT_FALSE(RecordingPlayer::Alive(player.Runs().at(0)));
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Preview"));
    // Cropped to a square: the player gets the square's shape, not the
    // source's.
    Get<QLineEdit>(C::Convert_FilterCropLeft)->setText(QStringLiteral("40"));
    Get<QLineEdit>(C::Convert_FilterCropRight)->setText(QStringLiteral("40"));
    QTest::mouseClick(window.ButtonPreview, Qt::LeftButton);
    EXPECT_TRUE(window.Preview().IsRunning());
    EXPECT_EQ(window.ButtonPreview->text(), QStringLiteral("Stop"));
    const QString line = small->encode_FFmpegCommandLine.get();
    EXPECT_TRUE(line.contains(QStringLiteral("crop=in_w-80:in_h-0:40:0"))) << qPrintable(line);
    EXPECT_FALSE(line.contains(QStringLiteral("-aspect"))) << qPrintable(line);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Runs().size() == 2; }, 20000));
    QTest::mouseClick(window.ButtonPreview, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(NoJobs, 20000));
    EXPECT_FALSE(RecordingPlayer::Alive(player.Runs().at(1)));
}

// Preview plays the item as cropped in the pipe player: the line carries
// the crop's values, the player is fed a picture of the crop's shape (no
// aspect of the source's) and its window takes the preferences' width.
TEST_F(WindowCroppingTest, ThePreviewPlaysTheCropInItsShapeAtThePlayersWidth)
{
    RecordingPlayer player(RecordingPlayer::Feed::Kept);
    ASSERT_TRUE(ShowSmallForPreviews(player));
    const struct
    {
        const char *what;
        std::shared_ptr<batchObject> item;
        int mode; // the crop types' row: 3 "16:9", 4 "Manual"
        QList<std::pair<C, int>> margins;
        int sizeRow; // the player's size: 0 "Original", 1 "Custom.."
        int width;
        const char *crop; // in the line
        const char *aspect; // in the line; "" for none
        const char *picture; // fed to the player
        const char *shape; // its display aspect ratio
        const char *playerSize; // in the player's arguments; "" for none
    } cases[] = {
        {"a square of the 4:3 clip", small, 4, {{C::Convert_FilterCropLeft, 40}, {C::Convert_FilterCropRight, 40}},
         1, 480, "crop=in_w-80:in_h-0:40:0", "", "240x240", "1:1", " -x 480 "},
        {"the letterboxed picture", letterboxed, 4,
         {{C::Convert_FilterCropTop, 140}, {C::Convert_FilterCropBottom, 140}}, 1, 1000,
         "crop=in_w-0:in_h-280:0:140", "", "1920x800", "12:5", " -x 1000 "},
        {"16:9 of the 4:3 clip", small, 3, {}, 0, 480, "crop=\"min(iw\\,ih*(16/9)):ow/(16/9)\"", " -aspect 16:9",
         "320x180", "16:9", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().Prefffplaysettings = c.sizeRow;
        Prefs().PrefffPlayWidth = c.width;
        QFile::remove(player.Input());
        const int runs = int(player.Runs().size());
        Select(int(BatchItems.indexOf(c.item)));
        window.Load(c.item, 0);
        window.show();
        Get<QComboBox>(C::Convert_FilterAutoCropTypes)->setCurrentIndex(c.mode);
        for (const auto &[field, value] : c.margins)
            Get<QLineEdit>(field)->setText(QString::number(value));
        QTest::mouseClick(window.ButtonPreview, Qt::LeftButton);
        ASSERT_TRUE(window.Preview().IsRunning()) << qPrintable(dialogs.Last().texts.join(u' '));
        const QString line = c.item->encode_FFmpegCommandLine.get();
        EXPECT_TRUE(line.contains(QLatin1String(c.crop))) << qPrintable(line);
        EXPECT_EQ(line.count(QStringLiteral("-aspect")), *c.aspect ? 1 : 0) << qPrintable(line);
        if (*c.aspect)
            EXPECT_TRUE(line.contains(QLatin1String(c.aspect))) << qPrintable(line);
        // The feed ends with the clip, and the preview with it.
        ASSERT_TRUE(QTest::qWaitFor(NoJobs, 120000));
        ASSERT_EQ(player.Runs().size(), runs + 1);
        const QString played = player.Runs().last() + u' ';
        EXPECT_TRUE(played.contains(QStringLiteral(" -i pipe:0 "))) << qPrintable(played);
        if (*c.playerSize)
            EXPECT_TRUE(played.contains(QLatin1String(c.playerSize))) << qPrintable(played);
        else
            EXPECT_FALSE(played.contains(QStringLiteral(" -x "))) << qPrintable(played);
        const QString probe = MediaFixtures::instance().probe(player.Input());
        const auto value = [&](const char *key) {
            return MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QLatin1String(key));
        };
        EXPECT_EQ((value("width") + u'x' + value("height")).toStdString(), c.picture) << qPrintable(line);
        EXPECT_EQ(value("display_aspect_ratio").toStdString(), c.shape) << qPrintable(line);
    }
}

// The opener loads the item again while the window's own reload has its
// frame grab on the way: the cancelled grab is none on its way, so the
// window asks again and the frame comes, each time.
TEST_F(WindowCroppingTest, AReloadDuringAFrameGrabStillBringsTheFrame)
{
    CountDetections();
    Select(0);
    window.Load(letterboxed, 0);
    window.show();
    for (int round = 0; round < 7; ++round) {
        SCOPED_TRACE(round);
        letterboxed->CropImage = QImage();
        QSignalSpy shown(&window, &WindowCropping::FrameShown);
        window.Load(letterboxed, 0); // its reload: a grab starts
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Frames().IsRunning(); }, 10000));
        window.Load(letterboxed, 0); // loaded again while it runs: the grab is cancelled
        if (round % 2 == 1) {
            // Emptied in between (no item), then loaded again.
            window.Load(nullptr, 0);
            window.Load(letterboxed, 0);
        }
        ASSERT_TRUE(shown.wait(30000));
        EXPECT_FALSE(window.MovieImage().isNull());
        EXPECT_FALSE(letterboxed->CropImage.isNull());
        EXPECT_TRUE(window.Note().isEmpty()) << qPrintable(window.Note());
    }
}

TEST_F(WindowCroppingTest, TheConvertedFileHasTheSizeTheWindowShowed)
{
    CountDetections();
    ASSERT_TRUE(OpenOn(0));
    QWidget *canvas = window.Control(C::CanvasDisplay);
    // The bottom-right corner dragged in, then the whole rectangle moved.
    Drag(canvas, QPoint(706, 396), QPoint(560, 330));
    Drag(canvas, QPoint(200, 150), QPoint(230, 170));
    const auto record = CropRecordOf(*letterboxed);
    ASSERT_GT(record->CropRight + record->CropLeft, 0);
    ASSERT_GT(record->CropBottom + record->CropTop, 0);
    // The label shows what the file gets: the size the margins leave, on
    // the 4:2:0 grid ffmpeg's crop keeps to (an odd side one less).
    const auto even = [](int v) { return v - v % 2; };
    const QString shown = Get<QLabel>(C::LabelNewSize)->text();
    EXPECT_EQ(shown, QStringLiteral("%1x%2")
                         .arg(even(1920 - record->CropLeft - record->CropRight))
                         .arg(even(1080 - record->CropTop - record->CropBottom)));
    window.hide();

    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !letterboxed->Engine && letterboxed->Status() == BatchItemStatus::Idle; },
                                180000));
    ASSERT_TRUE(letterboxed->IsConverted.load()) << qPrintable(letterboxed->encode_FFmpegCommandLine.get());
    const QString probe = MediaFixtures::instance().probe(letterboxed->outputFile);
    const QString size = MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("width")) + u'x'
                         + MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("height"));
    EXPECT_EQ(size, shown) << qPrintable(letterboxed->encode_FFmpegCommandLine.get());
}

TEST_F(WindowCroppingTest, AResizeRefitsTheFullFrameAndActivationShowsPreviewForThePipePlayer)
{
    CountDetections();
    ASSERT_TRUE(OpenOn(0));
    Get<QLineEdit>(C::Convert_FilterCropTop)->setText(QStringLiteral("140"));
    window.updateDisplay(false);
    QSignalSpy shown(&window, &WindowCropping::FrameShown);
    window.resize(1200, 800);
    EXPECT_TRUE(window.Canvas().Resizing());
    EXPECT_FALSE(window.Canvas().ShowsOverlay()) << "only the picture while the size changes";
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_FALSE(window.Canvas().Resizing());
    EXPECT_TRUE(window.Canvas().ShowsOverlay());
    const int width = 713 + 1200 - 954;
    EXPECT_EQ(window.MovieImage().width(), width);
    EXPECT_EQ(window.MovieImage().height() % 2, 0);
    EXPECT_EQ(window.Control(C::CanvasDisplay)->width(), width);
    // The rectangle still shows the record's margins at the new scale.
    EXPECT_EQ(window.Canvas().Rectangle().top, qRound(140.0 * window.MovieImage().height() / 1080));
    EXPECT_EQ(CropRecordOf(*letterboxed)->CropTop, 140);
    EXPECT_EQ(window.Frames().Starts(), 1) << "the cached frame is refitted, not grabbed again";

    // "Preview" is offered for the pipe player only.
    Prefs().PrefPreviewPlayer = 0;
    window.hide();
    window.show();
    EXPECT_TRUE(window.ButtonPreview->isVisible());
    Prefs().PrefPreviewPlayer = 9; // a player this system does not have
    window.hide();
    window.show();
    EXPECT_FALSE(window.ButtonPreview->isVisible());
}

TEST_F(WindowCroppingTest, ANarrowRectangleMovedWholeKeepsFieldsAndRecordTogether)
{
    CountDetections();
    ASSERT_TRUE(OpenOn(0));
    const auto record = CropRecordOf(*letterboxed);
    Get<QLineEdit>(C::Convert_FilterCropLeft)->setText(QStringLiteral("100"));
    Get<QLineEdit>(C::Convert_FilterCropRight)->setText(QStringLiteral("1780"));
    window.updateDisplay(false);
    const CanvasRect r = window.Canvas().Rectangle();
    ASSERT_LT(r.width, 24);
    // Moved right by far more than it is wide: each margin is checked with
    // the opposite one of the same move.
    Drag(window.Control(C::CanvasDisplay), QPoint(r.left + r.width / 2, 200), QPoint(r.left + r.width / 2 + 150, 200));
    EXPECT_GT(record->CropLeft, 400);
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropLeft)->text(), QString::number(record->CropLeft));
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropRight)->text(), QString::number(record->CropRight));
    EXPECT_EQ(record->CropLeft + record->CropRight, 100 + 1780);
    EXPECT_TRUE(Get<QLineEdit>(C::Convert_FilterCropLeft)->styleSheet().isEmpty());
}

TEST_F(WindowCroppingTest, AnItemWithoutACropRecordShowsNothingToEdit)
{
    CountDetections();
    CropRecordOf(*letterboxed)->CropLeft = 44;
    CropRecordOf(*letterboxed)->CropModeThreshold = 20;
    Select(0);
    window.Load(letterboxed, 0);
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropLeft)->text(), QStringLiteral("44"));
    small->EncodeFilterObjects.clear();
    Select(1);
    EXPECT_EQ(window.LoadedItem(), small);
    EXPECT_FALSE(window.EditedFilter());
    EXPECT_EQ(Get<QLineEdit>(C::Convert_FilterCropLeft)->text(), QStringLiteral("0"));
    EXPECT_EQ(Get<SliderHUDBase>(C::Convert_FilterAutoCropThreshold)->value(), 36);
    for (const C id : {C::Convert_FilterAutoCropTypes, C::Convert_FilterCropLeft, C::Convert_FilterCropRescale,
                       C::PopupMenu4, C::Convert_FilterSquarePixelMode})
        EXPECT_FALSE(window.Control(id)->isEnabled()) << qPrintable(ControlIdName(id));
    EXPECT_TRUE(window.Note().contains(QStringLiteral("no crop filter")));
    EXPECT_EQ(CropRecordOf(*letterboxed)->CropLeft, 44);
    EXPECT_EQ(CropRecordOf(*letterboxed)->CropModeThreshold, 20);
}

TEST_F(WindowCroppingTest, APortraitFrameIsShownWholeAboveTheStrip)
{
    CountDetections();
    const QString portrait = CachedClip(QStringLiteral("portrait clip.mp4"),
                                        QStringLiteral("testsrc2=s=360x640:r=25:d=2,format=yuv420p"));
    ASSERT_TRUE(ImportAlone(portrait));
    ASSERT_TRUE(OpenOn(0));
    const QRect canvas = window.Control(C::CanvasDisplay)->geometry();
    const QRect strip = window.Control(C::SliderTimeCropping)->geometry();
    EXPECT_GE(canvas.top(), 0);
    EXPECT_LT(canvas.bottom(), strip.top());
    EXPECT_LT(canvas.width(), 713);
    EXPECT_EQ(canvas.size(), window.MovieImage().size());
    EXPECT_EQ(window.MovieImage().height() % 2, 0);
    EXPECT_NEAR(double(canvas.width()) / canvas.height(), 360.0 / 640.0, 0.01);
    EXPECT_NEAR(canvas.center().x(), 8 + 713 / 2, 1) << "centred in the canvas's area";
    EXPECT_EQ(window.Canvas().Rectangle(), (CanvasRect{0, 0, canvas.width(), canvas.height()}));
    // The bottom-right handle can be reached and dragged.
    const QPoint corner(canvas.width() - 4, canvas.height() - 4);
    Drag(window.Control(C::CanvasDisplay), corner, corner - QPoint(20, 40));
    EXPECT_GT(CropRecordOf(*letterboxed)->CropBottom, 0);
    EXPECT_GT(CropRecordOf(*letterboxed)->CropRight, 0);
}

TEST_F(WindowCroppingTest, TheFrameIsInThePixelsTheRecordCounts)
{
    CountDetections();
    const QString anamorphic = CachedClip(QStringLiteral("anamorphic clip.mp4"),
                                          QStringLiteral("testsrc2=s=352x288:r=25:d=2,setsar=16/11,format=yuv420p"));
    ASSERT_TRUE(ImportAlone(anamorphic));
    ASSERT_TRUE(letterboxed->VideoSARDAR.contains(QStringLiteral("16:11"))) << qPrintable(letterboxed->VideoSARDAR);
    // "Auto": square pixels, as the detection and the conversion count them.
    ASSERT_TRUE(OpenOn(0));
    EXPECT_EQ(window.OriginalMovieImage().size(), QSize(512, 288));
    EXPECT_EQ(Get<QLabel>(C::LabelOriginalSize)->text(), QStringLiteral("512x288"));
    // "Off": the decoded pixels; the cached square frame is not taken for it.
    QSignalSpy shown(&window, &WindowCropping::FrameShown);
    Get<QComboBox>(C::Convert_FilterSquarePixelMode)->setCurrentIndex(1);
    ASSERT_TRUE(window.OriginalMovieImage().size() == QSize(352, 288) || shown.wait(30000));
    EXPECT_EQ(window.OriginalMovieImage().size(), QSize(352, 288));
    EXPECT_EQ(letterboxed->CropImage.size(), QSize(352, 288));
}

// "Cropping to 4:3" and "Cropping to 16:9" on a probed 640x480 clip whose
// 640x360 picture lies between black bands of 60 lines: the fields show the
// centred area the conversion keeps, at once (no detection runs here) and
// when a record of the mode is loaded with other margins, which the load
// does not write; the file holds the picture the fields say, pixel for pixel.
TEST_F(WindowCroppingTest, TheFixedShapesShowTheCentredMarginsTheConversionKeeps)
{
    CountDetections();
    const QString clip = CachedClip(QStringLiteral("vga letterboxed clip.mp4"),
                                    QStringLiteral("testsrc2=s=640x360:r=25:d=2,pad=640:480:0:60:black,format=yuv420p"),
                                    {QStringLiteral("-qp"), QStringLiteral("0")});
    ASSERT_TRUE(ImportAlone(clip));
    ASSERT_EQ(letterboxed->VideoResolution.toLower(), QStringLiteral("640x480"));
    const auto record = CropRecordOf(*letterboxed);
    ASSERT_TRUE(OpenOn(0));
    auto *modes = Get<QComboBox>(C::Convert_FilterAutoCropTypes);
    const auto fields = [&] {
        return CropFieldTexts{Get<QLineEdit>(C::Convert_FilterCropLeft)->text(),
                              Get<QLineEdit>(C::Convert_FilterCropRight)->text(),
                              Get<QLineEdit>(C::Convert_FilterCropTop)->text(),
                              Get<QLineEdit>(C::Convert_FilterCropBottom)->text()};
    };
    const struct {
        int mode;
        CropFieldTexts centred; // left, right, top, bottom
    } shapes[] = {{2, {"0", "0", "0", "0"}}, {3, {"0", "0", "60", "60"}}};
    for (const auto &shape : shapes) {
        SCOPED_TRACE(shape.mode);
        // The manual mode's "16:9" preset first: the top edge kept, 120 lines cut below.
        modes->setCurrentIndex(4);
        Get<QComboBox>(C::PopupMenu4)->setCurrentIndex(int(CropGeometry::presetCaptions().indexOf("16:9")));
        ASSERT_EQ(fields(), (CropFieldTexts{"0", "0", "0", "120"}));
        // The shape chosen: its centred margins, in the fields and the record.
        modes->setCurrentIndex(shape.mode);
        EXPECT_EQ(fields(), shape.centred);
        EXPECT_EQ(QList<int>({record->CropLeft, record->CropRight, record->CropTop, record->CropBottom}),
                  QList<int>({shape.centred.left.toInt(), shape.centred.right.toInt(), shape.centred.top.toInt(),
                              shape.centred.bottom.toInt()}));
        // A record of the mode with other margins: shown centred, kept as it is.
        record->CropTop = 0;
        record->CropBottom = 120;
        window.Load(letterboxed, 0);
        EXPECT_EQ(fields(), shape.centred);
        EXPECT_EQ(record->CropBottom, 120) << "the load writes nothing";
    }

    // The conversion in "Cropping to 16:9": the file is the area the fields
    // show, the picture without its bands.
    window.Load(letterboxed, 0);
    ASSERT_EQ(record->CropMode, 3);
    const CropFieldTexts shown = fields();
    window.hide();
    ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !letterboxed->Engine && letterboxed->Status() == BatchItemStatus::Idle; },
                                180000));
    ASSERT_TRUE(letterboxed->IsConverted.load()) << qPrintable(letterboxed->encode_FFmpegCommandLine.get());
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const auto firstFrame = [&](const QString &file, const QString &name) {
        const QString png = folder + u'/' + name;
        MediaFixtures::instance().runFFmpeg({"-i", file, "-frames:v", "1", "-y", png});
        return QImage(png);
    };
    const QImage source = firstFrame(clip, QStringLiteral("source.png"));
    const QImage output = firstFrame(letterboxed->outputFile, QStringLiteral("output.png"));
    ASSERT_EQ(source.size(), QSize(640, 480));
    const QPoint offset(shown.left.toInt(), shown.top.toInt());
    ASSERT_EQ(output.size(), QSize(640 - offset.x() - shown.right.toInt(), 480 - offset.y() - shown.bottom.toInt()));
    // Each sampled pixel of the file is the source's at the fields' offset.
    int far = 0, samples = 0;
    for (int y = 0; y < output.height(); y += 23)
        for (int x = 0; x < output.width(); x += 31, ++samples) {
            const QColor a = output.pixelColor(x, y), b = source.pixelColor(x + offset.x(), y + offset.y());
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60)
                ++far;
        }
    EXPECT_LT(far, samples / 20) << far << " of " << samples << " samples differ";
}

// On a 1280x800 screen the window fits, and its strip of frames lies whole
// inside it.
TEST(CropWindowFit, TheStripFitsInsideTheWindowAt1280x800)
{
    WindowCropping window;
    ExpectStripFitsAt1280x800(window, *window.Control(C::SliderTimeCropping));
}
