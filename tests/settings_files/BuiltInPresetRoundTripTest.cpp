// The built-in MOV preset, read into an item, written again by the preset
// writer and read into a fresh item, gives the same records: nothing the
// built-in file holds is lost or changed on its way through a user preset.

#include "SettingsTestState.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FieldCodec.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/PresetFile.h"

#include <QFile>

#include <memory>

namespace {

std::shared_ptr<batchObject> AddItem()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
    BatchItems.append(item);
    CurrentBatchIndex = int(BatchItems.size() - 1);
    return item;
}

// An item as the import leaves it for a clip with one video and one audio
// stream, before a preset is applied (the audio record empty).
std::shared_ptr<batchObject> AddClipItem()
{
    auto item = AddItem();
    item->EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
    item->EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
    return item;
}

// Every field of every record of the list, as text, with its place.
template <class R>
QStringList RecordTexts(const char *list, const QList<std::shared_ptr<R>> &records)
{
    QStringList texts;
    for (qsizetype i = 0; i < records.size(); ++i)
        for (const auto &f : R::Fields())
            texts << QStringLiteral("%1[%2].%3 = %4")
                         .arg(QLatin1String(list))
                         .arg(i)
                         .arg(QLatin1String(f.name), FieldText(*records.at(i), f));
    return texts;
}

QStringList ItemTexts(const batchObject &item)
{
    return RecordTexts("general", item.EncodeGeneralObject) + RecordTexts("advanced", item.EncodeAdvancedObject)
        + RecordTexts("video", item.EncodeVideoStreamsObjects) + RecordTexts("audio", item.EncodeAudioStreamsObjects);
}

} // namespace

TEST(BuiltInPreset, MOVRewrittenByTheWriterReadsBackTheSame)
{
    SettingsTestState state;
    QFile file(QStringLiteral(QV_GOLDEN_DIR "/../../../resources/Presets/MOV Container [.mov].prf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString builtIn = QString::fromUtf8(file.readAll());

    const auto fromBuiltIn = AddClipItem();
    ApplyPresetText(builtIn);
    ASSERT_EQ(fromBuiltIn->EncodeContainer, QStringLiteral("MOV"));
    ASSERT_FALSE(fromBuiltIn->EncodeAudioStreamsObjects.isEmpty());

    const QString rewritten = BuildPresetText(0);
    const auto fromUserPreset = AddClipItem();
    ApplyPresetText(rewritten);

    const QStringList expected = ItemTexts(*fromBuiltIn);
    const QStringList actual = ItemTexts(*fromUserPreset);
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual.at(i).toStdString(), expected.at(i).toStdString());
    EXPECT_EQ(fromUserPreset->EncodeContainer, fromBuiltIn->EncodeContainer);
    EXPECT_EQ(fromUserPreset->EncodeFileExtension, fromBuiltIn->EncodeFileExtension);
    EXPECT_EQ(state.dialogs.Count(), 0);
}
