#include "SettingsTestItems.h"

#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "ui/main/settingslist/SettingsListDelegate.h"
#include "ui/main/settingslist/SettingsListHover.h"
#include "ui/main/settingslist/SettingsListbox.h"
#include "ui/main/settingslist/SettingsPaneCanvases.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace settings_test;

namespace {

struct Zones {
    bool edit, advanced, codec;
};

Zones ZonesOf(const SettingsListHover &h)
{
    return {h.mouseOverEditButton, h.mouseOverAdvancedButton, h.mouseOverCodecButton};
}

TEST(SettingsListHover, ZonesByKindOfRow)
{
    struct Case {
        const char *kind;
        int x, yInRow;
        Zones expected;
    };
    const Case cases[] = {
        // General options: Edit at x 174..231, 12..33 pixels below the top.
        {"G", 174, 20, {true, false, false}},
        {"G", 231, 20, {true, false, false}},
        {"G", 173, 20, {false, false, false}},
        {"G", 232, 20, {false, false, false}},
        {"G", 200, 11, {false, false, false}},
        {"G", 200, 12, {true, false, false}},
        {"G", 200, 33, {true, false, false}},
        {"G", 200, 34, {false, false, false}},
        // The other one-button rows: 12..32.
        {"D", 200, 32, {true, false, false}},
        {"T", 200, 33, {false, false, false}},
        {"S0", 200, 12, {true, false, false}},
        {"f3", 200, 20, {true, false, false}},  // kind letters in any case
        {"M0", 200, 20, {true, false, false}},
        {"C0", 200, 20, {true, false, false}},
        // Stream rows: Edit 2..21, Advanced 24..45 at the same x, codec at x 42..141.
        {"V0", 200, 2, {true, false, false}},
        {"V0", 200, 1, {false, false, false}},
        {"V0", 200, 21, {true, false, false}},
        {"V0", 200, 22, {false, false, false}},
        {"V0", 200, 23, {false, false, false}},
        {"V0", 200, 24, {false, true, false}},
        {"A1", 200, 45, {false, true, false}},
        {"A1", 200, 46, {false, false, false}},
        {"A0", 100, 30, {false, false, true}},
        {"A0", 42, 24, {false, false, true}},
        {"A0", 141, 45, {false, false, true}},
        {"A0", 142, 30, {false, false, false}},
        {"A0", 100, 10, {false, false, false}},
        // A row of no known kind (the empty row) has no zone.
        {"", 200, 20, {false, false, false}},
        {"X", 100, 30, {false, false, false}},
    };
    for (const Case &c : cases) {
        const Zones z = ZonesOf(SettingsHoverAt(4, c.kind, c.x, c.yInRow));
        EXPECT_EQ(z.edit, c.expected.edit) << c.kind << " " << c.x << "," << c.yInRow;
        EXPECT_EQ(z.advanced, c.expected.advanced) << c.kind << " " << c.x << "," << c.yInRow;
        EXPECT_EQ(z.codec, c.expected.codec) << c.kind << " " << c.x << "," << c.yInRow;
    }
    EXPECT_EQ(SettingsHoverAt(4, "V0", 200, 30).mouserow2, 4);
    const SettingsListHover none = SettingsHoverAt(-1, "G", 200, 20);
    EXPECT_EQ(none.mouserow2, -1);
    EXPECT_FALSE(none.mouseOverEditButton);
    EXPECT_EQ(SettingsHoverAfterExit(), SettingsListHover{});
}

TEST(SettingsListHover, ClickTargets)
{
    struct Case {
        int row;
        const char *kind;
        int x, y;
        SettingsRowControl expected;
    };
    const Case cases[] = {
        {2, "T", 233, 5, SettingsRowControl::Remove},
        {2, "T", 233, 19, SettingsRowControl::Remove},
        {2, "T", 232, 10, SettingsRowControl::None},
        {2, "T", 240, 4, SettingsRowControl::None},
        {2, "T", 240, 20, SettingsRowControl::None},
        {0, "G", 240, 10, SettingsRowControl::None},  // general and advanced rows are never removed
        {1, "D", 240, 10, SettingsRowControl::None},
        {3, "A0", 100, 30, SettingsRowControl::Codec},
        {3, "A0", 200, 30, SettingsRowControl::Advanced},
        {3, "V0", 200, 10, SettingsRowControl::Edit},
        {0, "G", 200, 20, SettingsRowControl::Edit},
        {0, "G", 100, 30, SettingsRowControl::None},  // no codec box on the general row
        {-1, "", 200, 20, SettingsRowControl::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SettingsRowControlAt(c.row, c.kind, c.x, c.y), c.expected)
            << c.row << " " << c.kind << " " << c.x << "," << c.y;
}

class SettingsListView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetBatchGlobals();
        LoadThemeAssets(false);
        savedFFmpeg = FFmpegExecutable;
        FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
        item = NewItem();
        item->EncodeTrimming = true;
        AddVideo(*item, "H264");
        AddAudio(*item, "AAC");
        MakeCurrent(item);
        list.resize(253, 366);
        delegate = new SettingsListDelegate(&list);
        list.setItemDelegate(delegate);
        ASSERT_TRUE(RebuildSettingsListbox(list, 0)); // G, D, T, V0, A0
        list.show();
    }
    void TearDown() override
    {
        FFmpegExecutable = savedFFmpeg;
        ResetBatchGlobals();
    }
    void Move(int x, int y)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), list.viewport()->mapToGlobal(QPointF(x, y)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list.viewport(), &leave);
    }
    QImage Picture()
    {
        return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QString savedFFmpeg;
    std::shared_ptr<batchObject> item;
    SettingsListbox list;
    SettingsListDelegate *delegate = nullptr;
};

TEST_F(SettingsListView, FollowsThePointerRowByRow)
{
    QSignalSpy changed(delegate, &SettingsListDelegate::HoverChanged);
    Move(200, 3 * 56 + 30); // the video row's Advanced button
    EXPECT_EQ(delegate->Hover().mouserow2, 3);
    EXPECT_TRUE(delegate->Hover().mouseOverAdvancedButton);
    EXPECT_EQ(changed.count(), 1);

    // Straight onto the trimming row: no Advanced zone is left behind.
    Move(200, 2 * 56 + 40);
    EXPECT_EQ(delegate->Hover().mouserow2, 2);
    EXPECT_FALSE(delegate->Hover().mouseOverAdvancedButton);
    EXPECT_FALSE(delegate->Hover().mouseOverEditButton);

    Move(100, 4 * 56 + 30); // the audio row's codec box
    EXPECT_EQ(delegate->Hover().mouserow2, 4);
    EXPECT_TRUE(delegate->Hover().mouseOverCodecButton);

    Move(200, 5 * 56 + 20); // below the last row
    EXPECT_EQ(delegate->Hover().mouserow2, -1);
    EXPECT_FALSE(delegate->Hover().mouseOverCodecButton);

    Move(100, 4 * 56 + 30);
    Leave();
    EXPECT_EQ(delegate->Hover(), SettingsListHover{});
}

TEST_F(SettingsListView, AConvertingItemFreezesTheHoverState)
{
    Move(200, 20); // Edit of the general row
    ASSERT_TRUE(delegate->Hover().mouseOverEditButton);
    item->IsConverting = true;
    Move(100, 4 * 56 + 30);
    EXPECT_EQ(delegate->Hover().mouserow2, 0);
    EXPECT_TRUE(delegate->Hover().mouseOverEditButton);
    EXPECT_FALSE(delegate->Hover().mouseOverCodecButton);
}

TEST_F(SettingsListView, PaintsTheButtonsOnThePlainBackground)
{
    list.setCurrentRow(0);
    const QImage image = Picture();
    const QRgb background = ThemeColorBackground.rgb();
    const QRgb button = ThemeColorGreyD.rgb();
    // Row 0: the Edit button (170, 11, 58 x 20); the selected row keeps the plain background.
    EXPECT_EQ(image.pixel(222, 12), button);
    EXPECT_EQ(image.pixel(250, 40), background);
    EXPECT_EQ(image.pixel(2, 2), background);
    // Row 3, the video row: Edit at the top, Advanced and the codec box below.
    EXPECT_EQ(image.pixel(222, 3 * 56 + 2), button);
    EXPECT_EQ(image.pixel(222, 3 * 56 + 42), button);
    EXPECT_EQ(image.pixel(40, 3 * 56 + 42), button);
    // Row 2, trimming: no Advanced button, no codec box.
    EXPECT_EQ(image.pixel(222, 2 * 56 + 42), background);
    EXPECT_EQ(image.pixel(40, 2 * 56 + 42), background);
    // The separator line.
    EXPECT_EQ(image.pixel(100, 49), qRgb(0x99, 0x99, 0x99));
}

TEST_F(SettingsListView, OutlinesOnlyTheHoveredControl)
{
    const QRgb outline = qRgb(0x47, 0x47, 0x47);
    Move(200, 3 * 56 + 30); // Advanced of the video row
    QImage image = Picture();
    EXPECT_EQ(image.pixel(170, 3 * 56 + 30), outline);  // Advanced outline, left edge
    EXPECT_NE(image.pixel(170, 3 * 56 + 10), outline);  // Edit not outlined
    EXPECT_NE(image.pixel(38, 3 * 56 + 30), outline);   // codec box not outlined
    EXPECT_NE(image.pixel(170, 4 * 56 + 30), outline);  // other rows not outlined
    // The remove cross of the hovered row (from the third row on) runs from
    // (LW - 22, 5) to (LW - 12, 15).
    EXPECT_EQ(image.pixel(253 - 17, 3 * 56 + 10), ThemeColorText.rgb());
    EXPECT_NE(image.pixel(253 - 17, 4 * 56 + 10), ThemeColorText.rgb());

    Move(200, 20); // Edit of the general row: outlined, and no cross on row 0
    image = Picture();
    EXPECT_EQ(image.pixel(170, 20), outline);
    EXPECT_EQ(image.pixel(253 - 17, 10), ThemeColorBackground.rgb());
}

TEST_F(SettingsListView, PaintsOnlyTheBackgroundWhileNothingCanBeEdited)
{
    const QRgb background = ThemeColorBackground.rgb();
    FFmpegExecutable.clear();
    EXPECT_EQ(Picture().pixel(222, 12), background);
    FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
    item->IsConverting = true;
    EXPECT_EQ(Picture().pixel(222, 12), background);
    item->IsConverting = false;
    CurrentBatchIndex = -1;
    EXPECT_EQ(Picture().pixel(222, 12), background);
}

TEST(SettingsPaneCanvases, EmptyStateAndAnimationWithTheirSeparator)
{
    QImage light(254, 533, QImage::Format_RGB32);
    light.fill(Qt::white);
    {
        QPainter g(&light);
        PaintSettingsEmptyState(g, light.size(), false);
    }
    EXPECT_EQ(light.pixel(0, 300), qRgb(0xE9, 0xE9, 0xE9));
    // The text lies around the baseline H/2 + 14 and is grey.
    bool grey = false;
    for (int x = 0; x < 254 && !grey; ++x)
        for (int y = 266 + 14 - 12; y <= 266 + 14 && !grey; ++y)
            grey = light.pixel(x, y) == qRgb(0xA8, 0xA8, 0xA8);
    EXPECT_TRUE(grey);

    // Dark: everything 30 % transparent, the separator too.
    QImage dark(254, 533, QImage::Format_RGB32);
    dark.fill(Qt::black);
    {
        QPainter g(&dark);
        PaintSettingsEmptyState(g, dark.size(), true);
    }
    EXPECT_NEAR(qRed(dark.pixel(0, 300)), int(0xE9 * 0.7), 2);

    // The animation frame at (40, H/3), 70 % transparent in the dark.
    QImage frame(155, 155, QImage::Format_ARGB32_Premultiplied);
    frame.fill(QColor(0x91, 0x91, 0x91));
    QImage busy(256, 535, QImage::Format_RGB32);
    busy.fill(Qt::black);
    {
        QPainter g(&busy);
        PaintSettingsBusyAnimation(g, busy.size(), frame, true);
    }
    EXPECT_NEAR(qRed(busy.pixel(41, 535 / 3 + 1)), int(0x91 * 0.3), 2);
    EXPECT_EQ(busy.pixel(39, 535 / 3 + 1), qRgb(0, 0, 0));
    EXPECT_NEAR(qRed(busy.pixel(0, 10)), int(0xE9 * 0.3), 2);
}

} // namespace
