// The built-in preset table and its files: every menu entry has one row and
// every row one entry (or is flagged as offered by none), the step sequences
// are the ones each group takes, and every row's file in resources/Presets is
// what the program's own preset writer writes for the row's contents.
//
// After a change of the contents table or of a preset writer, rewrite the
// files with
//   QV_WRITE_BUILTIN_PRESETS=1 test_ui_main --gtest_filter='BuiltInPresetFiles.*'
#include "BuiltInPresetContents.h"

#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "settings_files/BuiltInPresetTable.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PresetFile.h"
#include "support/state/ProcessState.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using S = PresetStep;

// QV_SOURCE_DIR has to be a string literal, since it is joined to the path at compile time. The
// path leads into the source tree, so a rewrite run changes the files there. File names are
// appended directly, so the closing slash must stay.
const QString kPresetSource = QStringLiteral(QV_SOURCE_DIR "/resources/Presets/");

// A file that cannot be opened gives an empty array, which the caller sees as a difference because
// it has already ruled out empty written bytes. Opening without text mode keeps the CRLF line ends
// as they are on disk.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a single item into the global batch, fills it from the contents table and lets the preset
// writer turn it into text. An empty result means that the table does not hold the file name.
QByteArray WrittenPreset(const QString &fileName)
{
    // The batch is global: without the reset, items left by earlier code would push the new one
    // away from index 0, which both CurrentBatchIndex and BuildPresetText(0) refer to.
    ResetProcessState();
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
    BatchItems.append(item);
    CurrentBatchIndex = 0;
    if (!FillBuiltInPresetItem(fileName, *item))
        return {};
    // The files end with one more line break than BuildPresetText returns. The comparison is byte
    // for byte, so the break has to be added here.
    const QByteArray bytes = (BuildPresetText(0) + kCRLF).toUtf8();
    ResetProcessState();
    return bytes;
}

QList<S> Steps(std::initializer_list<S> steps)
{
    return QList<S>(steps);
}

} // namespace

TEST(BuiltInPresetFiles, EveryMenuEntryIsOneRowAndEveryRowOneEntry)
{
    const QList<BuiltInPresetRow> &rows = BuiltInPresetRows();
    // The 105 presets of the table and the iPhone7Plus entry that had no row.
    ASSERT_EQ(rows.size(), 106);
    // Lookup ignores letter case, so two texts that differ only in case would be ambiguous. The
    // set keeps one of them and its size then falls below the number of rows.
    QSet<QString> folded;
    for (const BuiltInPresetRow &row : rows)
        folded.insert(row.menuText.toCaseFolded());
    EXPECT_EQ(folded.size(), rows.size()) << "a menu text occurs twice";

    // One count for each category, in the order of PresetMenuCategories(); a new category needs
    // its own number here. They add up to 19 + 19 + 32 + 21 + 10 = 101, the offered total below,
    // which leaves 106 - 101 = 5 rows outside the menu.
    const QList<int> counts{19, 19, 32, 21, 10};
    int offered = 0;
    for (int c = 0; c < PresetMenuCategories().size(); ++c) {
        const PresetMenuCategory category = PresetMenuCategories()[c];
        const QList<const BuiltInPresetRow *> entries = PresetMenuRows(category);
        EXPECT_EQ(entries.size(), counts[c]) << PresetMenuTitle(category).toStdString();
        for (int i = 0; i < entries.size(); ++i) {
            // Positions run from 0 without gaps within a category. The next check compares
            // pointers, so the lookup must return the very row that the menu list points to, not
            // an equal copy.
            EXPECT_EQ(entries[i]->menuPosition, i) << entries[i]->menuText.toStdString();
            EXPECT_EQ(FindBuiltInPresetRow(entries[i]->menuText), entries[i]);
        }
        offered += int(entries.size());
    }
    EXPECT_EQ(offered, 101);
    QStringList hidden;
    for (const BuiltInPresetRow &row : rows)
        if (!row.offered())
            hidden << row.menuText;
    // The comparison is between lists, so the names must stand in table order. The outer
    // parentheses keep the macro from splitting its argument at the commas.
    EXPECT_EQ(hidden, (QStringList{"iPhone4s [.mp4]", "iPhone6Plus [.mp4]", "SONY PSP [.mp4]", "MS X360 [.mov]",
                                   "Nintendo Wii [.avi]"}));

    EXPECT_EQ(PresetMenuRows(PresetMenuCategory::Devices)[9]->menuText, QStringLiteral("iPhone7Plus [.mp4]"));
    EXPECT_EQ(PresetMenuTitle(PresetMenuCategory::Containers).size(), 30);
    EXPECT_TRUE(IsPresetMenuTitle(QStringLiteral("devices")));
    EXPECT_FALSE(IsPresetMenuTitle(QStringLiteral("Audio Only")));
    // Whole texts only, letter case ignored.
    EXPECT_EQ(FindBuiltInPresetRow(QStringLiteral("ipad [.MP4]"))->menuText, QStringLiteral("iPad [.mp4]"));
    EXPECT_EQ(FindBuiltInPresetRow(QStringLiteral("iPad")), nullptr);
    EXPECT_EQ(FindBuiltInPresetRow(QStringLiteral("iPad [.mp4] ")), nullptr);
}

TEST(BuiltInPresetFiles, RowsTakeTheStepsOfTheirGroup)
{
    // Expected sequences are compared as whole lists, so the order of the steps counts as well as
    // their presence.
    const QList<S> standard = Steps({S::CloseEditors, S::EnsureVideoStream, S::ApplyContainer, S::LoadPresetFile,
                                     S::UpdateSettingsList});
    const QList<S> wizard = Steps({S::CloseEditors, S::EnsureVideoStream, S::ApplyContainer, S::LoadPresetFile,
                                   S::OfferStreamWizard, S::UpdateSettingsList});
    // Here the codec lists step stands between applying the container and loading the preset file.
    const QList<S> codecLists = Steps({S::CloseEditors, S::EnsureVideoStream, S::ApplyContainer, S::CodecLists,
                                       S::LoadPresetFile, S::UpdateSettingsList});
    // Audio-only rows take no ApplyContainer step, yet they still carry a container key, such as
    // AAC or CAF.
    const QList<S> audioOnly =
        Steps({S::CloseEditors, S::LoadPresetFile, S::FillAudioOnlyLists, S::UpdateSettingsList});
    // Samples from the groups, including the exceptions. The iPhone3G row loads its file before
    // the container is applied, the reverse of the standard order. Animated PNG has ".apng" in its
    // menu text but ".APNG" in its file name, which matters on a case-sensitive file system. The
    // codec is empty except where the steps include CodecLists.
    const struct {
        const char *text;
        const char *key;
        QList<S> steps;
        const char *file;
        const char *codec;
    } cases[] = {
        {"MP4 Container [.mp4]", "MP4", wizard, "MP4 Container [.mp4]", ""},
        {"MATROSKA Container [.mkv]", "MKV", wizard, "MATROSKA Container [.mkv]", ""},
        {"MPEG TS Container [.ts]", "MPEG TS", wizard, "MPEG TS Container [.ts]", ""},
        {"WEBP Container [.webp]", "WEBP", wizard, "WEBP Container [.webp]", ""},
        {"GXF Container [.gxf]", "GXF", standard, "GXF Container [.gxf]", ""},
        {"AVS Container [.cavs]", "AVS", standard, "AVS Container [.cavs]", ""},
        {"iPhone3G iPod Touch [.m4v]", "MP4",
         Steps({S::CloseEditors, S::EnsureVideoStream, S::LoadPresetFile, S::ApplyContainer, S::UpdateSettingsList}),
         "iPhone3G iPod Touch [.m4v]", ""},
        {"iPhone7Plus [.mp4]", "MP4", standard, "iPhone7Plus [.mp4]", ""},
        {"MS XBOX ONE [.mov]", "MOV", standard, "MS XBOX ONE [.mov]", ""},
        {"Nintendo Wii [.avi]", "AVI", standard, "Nintendo Wii [.avi]", ""},
        {"H265 Main Profile 10bit HDR [.mov]", "MOV", standard, "H265 Main Profile 10bit HDR [.mov]", ""},
        {"WMV2 [.wmv]", "ASF", standard, "WMV2 [.wmv]", ""},
        {"Animated PNG [.apng]", "APNG", standard, "Animated PNG [.APNG]", ""},
        {"DNxHD [.mov]", "MOV", codecLists, "DNxHD [.mov]", "DNxHD"},
        {"DNxHD 10bit [.mov]", "MOV", codecLists, "DNxHD 10bit [.mov]", "DNxHD"},
        {"DV NTSC [.mov]", "MOV", codecLists, "DV NTSC [.mov]", "DVVideo"},
        {"DNxHR 444 [.mov]", "MOV", standard, "DNxHR 444 [.mov]", ""},
        {"AVC-Intra 100 [.mxf]", "MXF", standard, "AVC-Intra 100 [.mxf]", ""},
        {"AAC [.m4a]", "AAC", audioOnly, "AAC [.m4a]", ""},
        {"CAF [.caf]", "CAF", audioOnly, "CAF [.caf]", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const BuiltInPresetRow *row = FindBuiltInPresetRow(QString::fromUtf8(c.text));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->containerKey, QLatin1String(c.key));
        EXPECT_EQ(row->steps, c.steps);
        EXPECT_EQ(row->fileName, QString::fromUtf8(c.file));
        EXPECT_EQ(row->codecLists, QLatin1String(c.codec));
    }
    // Only the twelve container rows from MP4 to WEBP offer the wizard; every
    // video row ensures a video stream, no audio-only row does.
    int wizardRows = 0;
    for (const BuiltInPresetRow &row : BuiltInPresetRows()) {
        // The bool counts as 0 or 1, so the sum is the number of rows with the wizard step.
        wizardRows += row.steps.contains(S::OfferStreamWizard);
        EXPECT_EQ(row.steps.contains(S::EnsureVideoStream), row.category != PresetMenuCategory::AudioOnly);
        EXPECT_EQ(row.steps.last(), S::UpdateSettingsList) << row.menuText.toStdString();
    }
    EXPECT_EQ(wizardRows, 12);
}

TEST(BuiltInPresetFiles, EachRowsFileIsWhatTheWriterWritesForItsContents)
{
    QSet<QString> expectedFiles;
    // Only the presence of the variable counts: setting it to 0 or to nothing also turns rewriting
    // on.
    const bool rewrite = qEnvironmentVariableIsSet("QV_WRITE_BUILTIN_PRESETS");
    for (const BuiltInPresetRow &row : BuiltInPresetRows()) {
        SCOPED_TRACE(row.menuText.toStdString());
        ASSERT_NE(BuiltInPresetContentOf(row.fileName), nullptr) << "the contents table has no row";
        const QByteArray written = WrittenPreset(row.fileName);
        ASSERT_FALSE(written.isEmpty());
        const QString path = kPresetSource + row.fileName + QStringLiteral(".prf");
        expectedFiles.insert(row.fileName + QStringLiteral(".prf"));
        if (rewrite) {
            // QSaveFile writes to a temporary file and replaces the preset only on commit, so a
            // failed write leaves the old file whole.
            QSaveFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(written);
            ASSERT_TRUE(file.commit());
        }
        // After a rewrite this reads the new file back from disk; in a normal run it compares the
        // file already in the source tree.
        EXPECT_EQ(ReadBytes(path), written) << "resources/Presets differs; see the comment at the top of this file";
        // The file names the preset by its menu text and applies cleanly.
        EXPECT_EQ(GetSettingsValue(QString::fromUtf8(written), QStringLiteral("EncodePresetName ")), row.menuText);
        EXPECT_TRUE(PresetTextProblem(QString::fromUtf8(written)).isEmpty());
    }
    // The loop has found contents for each row; equal sizes also expose a contents entry that no
    // row uses.
    EXPECT_EQ(BuiltInPresetContents().size(), BuiltInPresetRows().size());
    const QStringList present = QDir(kPresetSource).entryList({QStringLiteral("*.prf")}, QDir::Files);
    // Compared as sets because the directory order differs from the table order. A leftover .prf
    // file without a row fails here, as does a missing one.
    EXPECT_EQ(QSet<QString>(present.begin(), present.end()), expectedFiles);
}
