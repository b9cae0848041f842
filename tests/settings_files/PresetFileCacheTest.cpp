// Presets applied from the files read and parsed once give the items that
// reading and parsing each file anew gives; a preset file that changes on
// disk, or is written by the program, is read as it is now.
#include "SettingsTestState.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/PresetFile.h"
#include "settings_files/PresetFileCache.h"
#include "support/ItemFieldsText.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// An item as the import leaves it for a clip with one video and one audio
// stream, before its preset, made current.
std::shared_ptr<batchObject> AddClipItem()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
    item->EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
    item->EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264\n");
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac\n");
    BatchItems.append(item);
    CurrentBatchIndex = int(BatchItems.size() - 1);
    return item;
}

// The item that the text of the file gives, parsed here and now.
QStringList FromTheFile(const QString &path)
{
    const auto item = AddClipItem();
    ApplyPresetElements(SettingsElements(QString::fromUtf8(ReadBytes(path))));
    return ItemFieldsText(*item);
}

// The item that LoadPreset gives for the user preset.
QStringList Loaded(const QString &name)
{
    const auto item = AddClipItem();
    EXPECT_TRUE(LoadPreset(name, PresetFromUserFolder)) << name.toStdString();
    return ItemFieldsText(*item);
}

const QString kBuiltInFolder = QStringLiteral(QV_GOLDEN_DIR "/../../../resources/Presets");

} // namespace

TEST(PresetFileCache, EveryBuiltInPresetAppliedFromTheCacheGivesTheItemOfItsFile)
{
    SettingsTestState state;
    ForgetPresetFiles();
    // The built-in files as user presets, so that LoadPreset finds them here.
    const QStringList names = QDir(kBuiltInFolder).entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Name);
    ASSERT_GT(names.size(), 100);
    for (const QString &file : names)
        ASSERT_TRUE(QFile::copy(kBuiltInFolder + u'/' + file, UserPresetPath(QFileInfo(file).completeBaseName())));
    PreloadPresetFiles();
    ASSERT_TRUE(WaitForPresetPreload(60000));

    for (const QString &file : names) {
        const QString name = QFileInfo(file).completeBaseName();
        const std::shared_ptr<const ParsedPresetFile> kept = PresetFileAt(UserPresetPath(name));
        ASSERT_EQ(kept->status, SettingsFileRead::Status::Read) << file.toStdString();
        EXPECT_EQ(PresetFileAt(UserPresetPath(name)), kept) << "read once: " << file.toStdString();
        EXPECT_EQ(Loaded(name), FromTheFile(UserPresetPath(name))) << file.toStdString();
    }
    EXPECT_EQ(state.dialogs.Count(), 0);
}

TEST(PresetFileCache, AChangedOrRewrittenPresetFileIsReadAsItIsNow)
{
    SettingsTestState state;
    ForgetPresetFiles();
    const QString name = QStringLiteral("Changing");
    const QString path = UserPresetPath(name);
    ASSERT_TRUE(QFile::copy(kBuiltInFolder + QStringLiteral("/MP4 Container [.mp4].prf"), path));
    EXPECT_EQ(Loaded(name), FromTheFile(path));

    // Another program writes another preset over it.
    ASSERT_TRUE(WriteBytes(path, ReadBytes(kBuiltInFolder + QStringLiteral("/MATROSKA Container [.mkv].prf"))));
    const QStringList matroska = Loaded(name);
    EXPECT_TRUE(matroska.contains(QStringLiteral("Item EncodeContainer=MKV")));
    EXPECT_EQ(matroska, FromTheFile(path));

    // The program writes the preset from an item of its own.
    const auto item = AddClipItem();
    ApplyPresetElements(SettingsElements(QString::fromUtf8(ReadBytes(kBuiltInFolder + QStringLiteral("/WEBM Container [.webm].prf")))));
    item->EncodeVideoStreamsObjects.first()->CRF = 17;
    state.dialogs.AnswerNext(DialogAnswer::Yes); // replace the existing preset
    ASSERT_TRUE(SavePreset(name, CurrentBatchIndex));
    const QStringList saved = Loaded(name);
    EXPECT_TRUE(saved.contains(QStringLiteral("Video 0 CRF=17")));
    EXPECT_EQ(saved, FromTheFile(path));

    // A file that is gone is told as gone, not applied from memory.
    ASSERT_TRUE(QFile::remove(path));
    AddClipItem();
    EXPECT_FALSE(LoadPreset(name, PresetFromUserFolder));
}
