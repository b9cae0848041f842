/*
 * Checks how a batch item's settings turn into rows of the settings list and how a setting is
 * recognised as already present. Each test fills an item through the shared helpers. Some then
 * pass it straight to BuildSettingsRows or SettingAlreadyAdded; others make it current and call
 * RebuildSettingsListbox or CheckSettingAlreadyAdded, which reach the item through the global
 * batch state. That state outlives a single test, so the fixture resets it on both sides.
 */
#include "SettingsTestItems.h"

#include "model/BatchGlobals.h"
#include "support/DialogRecorder.h"
#include "ui/main/settingslist/SettingsListbox.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QListWidgetItem>

#include <gtest/gtest.h>

using namespace settings_test;

// Readable rows in failure messages.
static void PrintTo(const SettingsRow &r, std::ostream *os)
{
    *os << "{\"" << r.text.toStdString() << "\", " << r.kind.toStdString() << ", " << r.codec.toStdString() << "}";
}

namespace {

// Resetting before and after means a test neither inherits a current item or index from earlier
// tests nor leaves its own behind, even when an ASSERT ends it early.
class SettingsListRebuild : public ::testing::Test
{
protected:
    void SetUp() override { ResetBatchGlobals(); }
    void TearDown() override { ResetBatchGlobals(); }
};

// Names the element type, so nested braces in the tables become SettingsRow values in the order
// text, kind, codec. A trailing {} leaves the codec empty.
QList<SettingsRow> Rows(std::initializer_list<SettingsRow> rows)
{
    return QList<SettingsRow>(rows);
}

TEST_F(SettingsListRebuild, ListsEveryKindOfSettingInOrder)
{
    auto item = NewItem();
    item->EncodeTrimming = true;
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    AddVideo(*item, "H264");
    AddAudio(*item, "AAC");
    AddAudio(*item, "AC3");
    AddSubtitle(*item, "Soft");
    AddSubtitle(*item, "Hard");
    AddFilter(*item, "Deshake", "Video");
    AddFilter(*item, "Audio Delay", "Audio");

    // Numbers in the kind count from zero within their group, while audio and subtitle labels
    // count from one, so "Audio 2" is A1. Video and audio filters share one F sequence, and only
    // audio rows carry a codec.
    const QList<SettingsRow> expected = Rows({
        {" General Options", "G", {}},
        {" Advanced Options", "D", {}},
        {" Trimming", "T", {}},
        {" Metadata", "M0", {}},
        {" Chapters", "C0", {}},
        {" Video (H264)", "V0", {}},
        {" Audio 1 (AAC)", "A0", "AAC"},
        {" Audio 2 (AC3)", "A1", "AC3"},
        {" Subtitle 1 (Soft)", "S0", {}},
        {" Subtitle 2 (Hard)", "S1", {}},
        {" Deshake", "F0", {}},
        {" Audio Delay", "F1", {}},
    });
    const QList<SettingsRow> rows = BuildSettingsRows(*item);
    // Must stop the test on a mismatch: the loop runs to rows.size() and would read past the end
    // of expected if there were extra rows.
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows.at(i), expected.at(i)) << "row " << i;
}

TEST_F(SettingsListRebuild, ListsOnlyWhatTheItemCarries)
{
    struct Case {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing; each one
        // receives a fresh item, so cases cannot affect each other.
        void (*build)(batchObject &);
        QList<SettingsRow> expected;
    };
    const Case cases[] = {
        {"general and advanced only", [](batchObject &) {},
         Rows({{" General Options", "G", {}}, {" Advanced Options", "D", {}}})},
        {"trimming off with times filled in",
         [](batchObject &i) {
             // Start and stop times alone give no Trimming row; the EncodeTrimming flag decides.
             i.EncodeTrimmingStart = "00:00:05";
             i.EncodeTrimmingStop = "00:00:09";
         },
         Rows({{" General Options", "G", {}}, {" Advanced Options", "D", {}}})},
        {"filters follow the chain, not their kind",
         [](batchObject &i) {
             // The audio filter is added first and stays F0, ahead of the video filter at F1.
             AddFilter(i, "Audio Tempo", "Audio");
             AddFilter(i, "Scale", "Video");
         },
         Rows({{" General Options", "G", {}}, {" Advanced Options", "D", {}}, {" Audio Tempo", "F0", {}},
               {" Scale", "F1", {}}})},
        {"an empty filter type is a single blank", [](batchObject &i) { AddFilter(i, "", "Video"); },
         Rows({{" General Options", "G", {}}, {" Advanced Options", "D", {}}, {" ", "F0", {}}})},
        {"indexes past nine have no leading zeros",
         [](batchObject &i) {
             for (int n = 0; n < 12; ++n)
                 AddAudio(i, "Opus");
         },
         {}},
        {"the codec is listed as stored, in any case",
         [](batchObject &i) {
             AddVideo(i, "PassThru");
             AddAudio(i, "mp3");
         },
         Rows({{" General Options", "G", {}}, {" Advanced Options", "D", {}}, {" Video (PassThru)", "V0", {}},
               {" Audio 1 (mp3)", "A0", "mp3"}})},
    };
    for (const Case &c : cases) {
        auto item = NewItem();
        c.build(*item);
        const QList<SettingsRow> rows = BuildSettingsRows(*item);
        // An empty expected list marks the case with twelve audio streams, since a real result has
        // at least the general and advanced rows. Here 2 fixed rows + 12 streams = 14, so the last
        // is row 13, labelled 12 with kind A11. The size is asserted first because at(13) needs
        // that row.
        if (c.expected.isEmpty()) {
            ASSERT_EQ(rows.size(), 14) << c.name;
            EXPECT_EQ(rows.at(13), (SettingsRow{" Audio 12 (Opus)", "A11", "Opus"})) << c.name;
            continue;
        }
        EXPECT_EQ(rows, c.expected) << c.name;
    }
}

TEST_F(SettingsListRebuild, RebuildingNeverChangesAStreamCodec)
{
    // A codec that the container may not offer stays as the user chose it:
    // a refresh of the list is not the place to change settings.
    auto item = NewItem();
    AddVideo(*item, "PassThru");
    AddAudio(*item, "MP3");
    // An empty codec has to stay empty too, not be filled with a default.
    AddAudio(*item, "");
    MakeCurrent(item);
    SettingsListbox list;
    ASSERT_TRUE(RebuildSettingsListbox(list, 0));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.at(0)->codec, "PassThru");
    EXPECT_EQ(item->EncodeAudioStreamsObjects.at(0)->codec, "MP3");
    EXPECT_EQ(item->EncodeAudioStreamsObjects.at(1)->codec, "");
    // The order is general, advanced, video, audio, so the first audio stream is row 3.
    EXPECT_EQ(list.CellText(3, 1), " Audio 1 (MP3)");
    EXPECT_EQ(list.item(3)->data(SettingsRowCodecRole).toString(), "MP3");
}

TEST_F(SettingsListRebuild, FillsTheListCellsAndSelectsNothing)
{
    auto item = NewItem();
    AddVideo(*item, "H265");
    AddAudio(*item, "AC3");
    MakeCurrent(item);
    SettingsListbox list;
    // A stale, selected row is planted first, so the checks below show that a rebuild drops both
    // old rows and the old selection.
    list.AddSettingsRow("old", " Old", "X");
    list.setCurrentRow(0);
    ASSERT_TRUE(RebuildSettingsListbox(list, 0));
    ASSERT_EQ(list.RowCount(), 4);
    EXPECT_EQ(list.CellText(0, 0), "");
    EXPECT_EQ(list.CellText(0, 1), " General Options");
    EXPECT_EQ(list.CellText(0, 2), "G");
    EXPECT_EQ(list.CellText(2, 1), " Video (H265)");
    EXPECT_EQ(list.CellText(2, 2), "V0");
    EXPECT_EQ(list.CellText(3, 2), "A0");
    EXPECT_EQ(list.item(3)->data(SettingsRowCodecRole).toString(), "AC3");
    // A video row stores nothing at all under the codec role, which differs from storing an empty
    // string.
    EXPECT_FALSE(list.item(2)->data(SettingsRowCodecRole).isValid());
    EXPECT_TRUE(list.selectedItems().isEmpty());
    // Qt tracks the current row apart from the selection, so both are checked.
    EXPECT_EQ(list.currentRow(), -1);
}

TEST_F(SettingsListRebuild, WithoutACurrentItemTheRowsStay)
{
    SettingsListbox list;
    list.AddSettingsRow({}, " General Options", "G");
    list.AddSettingsRow({}, " Deshake", "F0");
    // With index -1 there is no item to list: the rebuild returns false and must leave the
    // existing rows alone.
    CurrentBatchIndex = -1;
    EXPECT_FALSE(RebuildSettingsListbox(list, 0));
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.CellText(1, 1), " Deshake");
}

TEST_F(SettingsListRebuild, APressBesideTheBatchRowsLeavesOneEmptyRow)
{
    auto item = NewItem();
    AddVideo(*item, "H264");
    MakeCurrent(item);
    SettingsListbox list;
    // The -1 argument wins over a valid current item, which would otherwise give three rows. The
    // call still returns true, as the list was changed.
    ASSERT_TRUE(RebuildSettingsListbox(list, -1));
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.CellText(0, 0), "");
    EXPECT_EQ(list.CellText(0, 1), "");
    EXPECT_EQ(list.CellText(0, 2), "");
}

TEST_F(SettingsListRebuild, AlreadyAddedComparesTheKindOfSetting)
{
    auto item = NewItem();
    // The item holds filters only, with names chosen to contain other setting names, so a lookup
    // by substring would wrongly succeed.
    AddFilter(*item, "Video Stabilization", "Video");
    AddFilter(*item, "Zscale", "Video");
    AddFilter(*item, "MPDecimate", "Video");
    AddFilter(*item, "Detelecine", "Video");
    AddFilter(*item, "Dynamic Normalizer", "Audio");
    AddFilter(*item, "Cropping", "Video");
    struct Case {
        const char *name;
        bool found;
    };
    const Case cases[] = {
        {"Video", false},      // a video filter is no video stream
        {"Scale", false},      // not found inside "Zscale"
        {"Decimate", false},   // not inside "MPDecimate"
        {"Telecine", false},   // not inside "Detelecine"
        {"Normalize", false},  // not inside "Dynamic Normalizer"
        {"Metadata", false},
        {"Chapters", false},
        {"Trimming", false},
        {"ImageFX", false},
        {"Zscale", true},
        {"zscale", true},      // letter case ignored
        {"Cropping", true},
        {"Dynamic Normalizer", true},
        {"Video Stabilization", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SettingAlreadyAdded(*item, c.name), c.found) << c.name;

    // The same item now gets the real settings, so names that answered false above must answer
    // true. Trimming is found through its flag, the others through their object lists.
    AddVideo(*item, "H264");
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    item->EncodeTrimming = true;
    for (const char *name : {"Video", "video", "Metadata", "Chapters", "Trimming"})
        EXPECT_TRUE(SettingAlreadyAdded(*item, name)) << name;
    EXPECT_FALSE(SettingAlreadyAdded(*NewItem(), "Deshake"));
}

TEST_F(SettingsListRebuild, AlreadyAddedTellsTheUserOnlyWhenAsked)
{
    DialogRecorder dialogs;
    auto item = NewItem();
    AddFilter(*item, "Scale", "Video");
    MakeCurrent(item);

    // The second argument only decides whether a message appears; the result is true either way.
    EXPECT_TRUE(CheckSettingAlreadyAdded("Scale", false));
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_TRUE(CheckSettingAlreadyAdded("Scale", true));
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs.Last().texts.value(0), "Scale is already added.");
    EXPECT_EQ(dialogs.Last().texts.value(1), "");

    // Asking for a message shows none when the setting is missing, so the count stays at 1.
    EXPECT_FALSE(CheckSettingAlreadyAdded("Zscale", true));
    EXPECT_EQ(dialogs.Count(), 1);
    // The item still holds Scale, but without a current index there is nothing to search, so the
    // answer is false and no message appears.
    CurrentBatchIndex = -1;
    EXPECT_FALSE(CheckSettingAlreadyAdded("Scale", true));
    EXPECT_EQ(dialogs.Count(), 1);
}

} // namespace
