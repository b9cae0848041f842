// The preview window's time bar in a small host of the test's own, driven
// with the mouse and its arrows: the set-up for an item (the length kept),
// the marker's drag (within the bar, whole seconds, the host told), the
// release that restarts only a running preview of the host, the length's
// arrows from 1 to 60, the request's start and length, and the painting of
// the squeezed strip, the marker and the still frame. And a picture of the
// host under Xvfb.
#include "TrimWindowTestSupport.h"

#include "command/AssemblyRequest.h"
#include "support/XvfbScreenshot.h"
#include "tools/trim/BarCanvas.h"
#include "tools/trim/TimeSlidePreview.h"
#include "ui/controls/TimeSelector.h"
#include "ui/controls/UpDownArrows.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>

namespace {

class Host : public QWidget, public TimeSlidePreviewHost
{
public:
    Host()
    {
        resize(600, 153);
        bar = new TimeSlidePreview(this);
        bar->setGeometry(0, 0, 600, 110);
        bar->SetHost(this);
    }
    std::shared_ptr<batchObject> BarItem() const override { return item; }
    QImage StillFrame() const override { return still; }
    void StartTimeChanged(bool dragging) override { (dragging ? dragSteps : updates) += 1; }
    bool PreviewRunning() const override { return running; }
    void RestartPreview() override { ++restarts; }

    TimeSlidePreview *bar;
    std::shared_ptr<batchObject> item;
    QImage still;
    bool running = false;
    int dragSteps = 0, updates = 0, restarts = 0;
};

std::shared_ptr<batchObject> ItemOfLength(const char *playTime)
{
    auto item = std::make_shared<batchObject>();
    item->PlayTime = QString::fromLatin1(playTime);
    return item;
}

void Drag(BarCanvas *canvas, double from, double to)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(int(from), 30));
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(canvas, QPoint(int(from + (to - from) * i / 5), 30));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(int(to), 30));
}

class TimeSlidePreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.item = ItemOfLength("01:00:00.00");
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        host.bar->Initialise(host.item->PlayTime);
    }
    TimeSlidePreview &Bar() { return *host.bar; }
    Host host;
};

} // namespace

TEST_F(TimeSlidePreviewTest, SetUpForAnItemKeepsTheLength)
{
    EXPECT_EQ(Bar().TextFieldLength()->text(), "02");
    host.bar->Initialise(QStringLiteral("00:01:23.45"));
    EXPECT_EQ(Bar().Breedte(), 591);
    EXPECT_EQ(Bar().StartPunt(), 0);
    EXPECT_EQ(Bar().StopPunt(), 591);
    EXPECT_EQ(Bar().TextFieldStartTime()->curDate(), 0);
    EXPECT_EQ(Bar().TextFieldStartTime()->Hours()->text(), "00");
    EXPECT_EQ(Bar().TextFieldStopTime()->curDate(), 83);
    EXPECT_FALSE(Bar().TextFieldStartTime()->Frames()->isVisible());
    EXPECT_TRUE(Bar().TextFieldBug()->hasFocus());
    // Out of sight at every size: the stop field and the focus field.
    host.resize(900, 400);
    for (QWidget *hidden : {static_cast<QWidget *>(Bar().TextFieldStopTime()), static_cast<QWidget *>(Bar().TextFieldBug())})
        EXPECT_FALSE(Bar().rect().intersects(hidden->geometry()));

    QTest::mouseClick(Bar().UpDownArrows3()->upButton(), Qt::LeftButton);
    EXPECT_EQ(Bar().TextFieldLength()->text(), "03");
    host.bar->Initialise(QStringLiteral("1:23:45")); // hours of one digit
    EXPECT_EQ(Bar().TextFieldLength()->text(), "03");
    EXPECT_EQ(Bar().TextFieldStopTime()->curDate(), 5025);
    // No duration: nothing divides, nothing moves.
    host.bar->Initialise(QStringLiteral(""));
    Drag(Bar().SliderCanvas(), 2, 300);
    EXPECT_EQ(Bar().StartPunt(), 0);
    EXPECT_EQ(Bar().StartSeconds(), 0);
}

TEST_F(TimeSlidePreviewTest, TheMarkerSetsTheStartAndARunningPreviewRestarts)
{
    const int updates = host.updates;
    // 295 pixels of 591 are 1796.95 s of an hour, the fraction dropped:
    // 00:29:56, the marker on it.
    Drag(Bar().SliderCanvas(), 2, 295);
    EXPECT_EQ(Bar().StartSeconds(), 1796);
    EXPECT_EQ(Bar().TextFieldStartTime()->curDate(), 1796);
    EXPECT_EQ(Bar().TextFieldStartTime()->Minutes()->text(), "29");
    EXPECT_DOUBLE_EQ(Bar().StartPunt(), Bar().Range().PositionOf(1796));
    EXPECT_GT(host.dragSteps, 0);
    EXPECT_EQ(host.updates, updates + 1); // the release
    EXPECT_EQ(host.restarts, 0);          // nothing plays
    EXPECT_FALSE(Bar().IsDraggingStart());

    // Past both ends: held at the bar.
    Drag(Bar().SliderCanvas(), 297, 900);
    EXPECT_EQ(Bar().StartSeconds(), 3600);
    EXPECT_DOUBLE_EQ(Bar().StartPunt(), 591);
    Drag(Bar().SliderCanvas(), 592, -50);
    EXPECT_EQ(Bar().StartSeconds(), 0);

    // A release with the host's preview playing restarts it, also after a
    // click beside the marker; the request carries the start and length.
    host.running = true;
    Drag(Bar().SliderCanvas(), 2, 148);
    EXPECT_EQ(host.restarts, 1);
    QTest::mouseClick(Bar().SliderCanvas(), Qt::LeftButton, {}, QPoint(400, 30));
    EXPECT_EQ(host.restarts, 2);
    PreviewRequest request;
    Bar().FillRequest(request);
    // 148 pixels are 901.5 s: 00:15:01.
    EXPECT_EQ((QList<int>{request.startHours, request.startMinutes, request.startSeconds}), (QList<int>{0, 15, 1}));
    EXPECT_EQ(request.lengthText, "02");

    // Without an item nothing moves and nothing restarts.
    host.item.reset();
    Drag(Bar().SliderCanvas(), Bar().StartPunt() + 2, 500);
    EXPECT_EQ(Bar().StartSeconds(), 901);
    EXPECT_EQ(host.restarts, 2);
}

TEST_F(TimeSlidePreviewTest, ArrowsStepTheLengthFromOneToSixty)
{
    QToolButton *up = Bar().UpDownArrows3()->upButton();
    QToolButton *down = Bar().UpDownArrows3()->downButton();
    const struct {
        const char *from;
        QToolButton *button;
        const char *to;
    } cases[] = {{"02", down, "01"}, {"01", down, "01"}, {"09", up, "10"}, {"59", up, "60"}, {"60", up, "60"}};
    for (const auto &c : cases) {
        Bar().TextFieldLength()->setText(QLatin1String(c.from));
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(Bar().TextFieldLength()->text(), QLatin1String(c.to)) << c.from;
    }
    EXPECT_EQ(host.restarts, 0); // a new length applies at the next start
}

TEST_F(TimeSlidePreviewTest, PaintsTheSqueezedStripTheMarkerAndTheStill)
{
    QImage strip(800, 60, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::blue);
    for (int x = 600; x < 800; ++x)
        for (int y = 0; y < 60; ++y)
            strip.setPixel(x, y, qRgb(255, 0, 0)); // the last quarter: red
    host.item->sliderImages = strip;
    host.still = QImage(120, 80, QImage::Format_RGB32);
    host.still.fill(Qt::green);
    Drag(Bar().SliderCanvas(), 2, 296);
    const QImage shown = Bar().SliderCanvas()->grab().toImage();
    const int marker = int(Bar().StartPunt());
    EXPECT_GT(qBlue(shown.pixel(100, 50)), 100);          // the strip, shaded
    EXPECT_GT(qRed(shown.pixel(590, 50)), 100);           // the red quarter squeezed in before 600
    EXPECT_GT(qGray(shown.pixel(marker + 2, 5)), 200);    // the marker
    EXPECT_GT(qGreen(shown.pixel(marker + 50, 30)), 200); // the still frame right of it
    host.item.reset();
    const QImage empty = Bar().SliderCanvas()->grab().toImage();
    EXPECT_NE(empty.pixel(marker + 2, 5), shown.pixel(marker + 2, 5)); // nothing drawn without an item
}

// Run only inside the X server of the test below.
TEST(TimeSlidePreviewScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by TimeSlidePreviewScreenshot.BarUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    Host host;
    host.item = ItemOfLength("00:00:20.00");
    host.item->sourcePath = SecondsClip();
    QImage strip(800, 60, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 800; ++x)
        for (int y = 0; y < 60; ++y)
            strip.setPixel(x, y, qRgb(x * 255 / 800, 40 + y, 160));
    host.item->sliderImages = strip;
    host.still = QImage(120, 80, QImage::Format_RGB32);
    host.still.fill(QColor(200, 60, 60));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.bar->Initialise(host.item->PlayTime);
    Drag(host.bar->SliderCanvas(), 2, 200);
    QTest::qWait(200);
    ASSERT_TRUE(host.grab().toImage().save(target));
}

TEST(TimeSlidePreviewScreenshot, BarUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    CaptureWindowUnderXvfb("preview-time-bar.png", "TimeSlidePreviewScreenshot.DISABLED_CaptureUnderX");
}
