// A row that becomes current in the batch list gives the stream windows the
// lists of its own container, and choosing it changes none of its records.
#include "BatchListTestSupport.h"
#include "support/ComboRows.h"

#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/FFmpegEncoderList.h"
#include "ui/editors/StreamWindowsTarget.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/main/batchlist/BatchListBox.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace batchlist_test;

namespace {

// Holds two items that differ in container, MP4 at row 0 and MKV at row 1, and compares the codec
// rows shown in the shared video window as the current row changes.
class RowContainerLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetBatchGlobals();
        FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
        SetFFmpegEncoderNamesForTesting(std::nullopt);
        InstallStreamWindows();
        mp4 = MakeItem(QStringLiteral("first.mp4"));
        mkv = MakeItem(QStringLiteral("second.mkv"));
        mkv->EncodeContainer = QStringLiteral("MKV");
        mkv->EncodeFileExtension = QStringLiteral(".mkv");
        mkv->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H265");
        BatchItems = {mp4, mkv};
    }
    // The stream windows are reached through shared instances, so they are hidden and the option
    // target is cleared here, or one test's state would reach the next.
    void TearDown() override
    {
        WindowVideoSettingsInstance().hide();
        WindowAudioSettingsInstance().hide();
        SetContainerOptionTarget(nullptr);
        ResetFFmpegEncoderNames();
        ResetBatchGlobals();
    }

    // The video codec rows the container tables give the windows for a row.
    static QStringList ExpectedCodecRows(int row)
    {
        // This is no pure query: it makes the row current and refills the shared window, which
        // stays that way after the return. LoadingControls is raised only around the fill.
        CurrentBatchIndex = row;
        LoadingControls = true;
        ApplyContainerOptions(BatchItems.at(row)->EncodeContainer, true);
        LoadingControls = false;
        return ComboRows(*WindowVideoSettingsInstance().Convert_VideoCodec);
    }

    static void ClickRow(BatchListBox &list, int row)
    {
        // The left edge of the row holds no row control.
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // list itself.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(3, 3));
    }

    std::shared_ptr<batchObject> mp4, mkv;
};

TEST_F(RowContainerLists, ChoosingARowFillsTheWindowsFromItsContainerAndStoresNothing)
{
    const QStringList mp4Rows = ExpectedCodecRows(0);
    const QStringList mkvRows = ExpectedCodecRows(1);
    // With equal lists the checks after each click would pass even if nothing had been refilled.
    ASSERT_NE(mp4Rows, mkvRows) << "the two containers must offer different codec rows for this test";
    ASSERT_TRUE(mkvRows.contains(QStringLiteral("H265")));

    BatchListBox list;
    list.resize(900, 400);
    list.Rebuild(int(BatchItems.size()));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    CurrentBatchIndex = 0;
    // Called for its side effect. The lookup for row 1 left the MKV rows in the window, so they
    // are replaced with those of row 0; otherwise the check after the click on row 1 would pass
    // without any refill.
    ExpectedCodecRows(0);

    // Copies taken before the click, to be compared with the records after it.
    const QString mkvVideoCodec = mkv->EncodeVideoStreamsObjects[0]->codec;
    const QString mkvAudioCodec = mkv->EncodeAudioStreamsObjects[0]->codec;
    ClickRow(list, 1);
    EXPECT_EQ(CurrentBatchIndex, 1);
    EXPECT_EQ(ComboRows(*WindowVideoSettingsInstance().Convert_VideoCodec), mkvRows);
    EXPECT_FALSE(LoadingControls);
    // The lists changed; the item's own choices did not.
    EXPECT_EQ(mkv->EncodeVideoStreamsObjects[0]->codec, mkvVideoCodec);
    EXPECT_EQ(mkv->EncodeAudioStreamsObjects[0]->codec, mkvAudioCodec);
    EXPECT_EQ(mkv->EncodeContainer, QStringLiteral("MKV"));

    // The way back shows that the lists follow the row in both directions, and that the MP4 item
    // kept its codec while the MKV lists were shown.
    ClickRow(list, 0);
    EXPECT_EQ(CurrentBatchIndex, 0);
    EXPECT_EQ(ComboRows(*WindowVideoSettingsInstance().Convert_VideoCodec), mp4Rows);
    EXPECT_EQ(mp4->EncodeVideoStreamsObjects[0]->codec, QStringLiteral("H264"));
}

} // namespace
