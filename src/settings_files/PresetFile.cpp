#include "settings_files/PresetFile.h"

#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PresetAdvancedKeys.h"
#include "settings_files/PresetAudioKeys.h"
#include "settings_files/PresetFilterKeys.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/PresetVideoKeys.h"
#include "settings_files/SettingsFileIO.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <variant>

namespace {

const QString kPresetExtension = QStringLiteral(".prf");

// A field of one of the records a preset's top level touches.
using Member = std::variant<std::monostate, QString batchObject::*, int batchObject::*, bool batchObject::*,
                            QString GeneralObject::*, int GeneralObject::*, bool GeneralObject::*,
                            QString MetadataObject::*, bool MetadataObject::*, QString SubtitleObject::*,
                            bool SubtitleObject::*>;

struct Row {
    const char *key;
    Member member;
    const char *constant = nullptr; // written in place of the field's value
};

// Rows 1 to 35 of a preset, in file order. MetadataCount has no field.
const Row kTopRows[] = {
    {"EncodePreset", &batchObject::EncodePreset},
    {"EncodePresetName", &batchObject::EncodePresetName},
    {"EncodePresetMenuCheckedNumber", &batchObject::EncodePresetMenuCheckedNumber, "-1"},
    {"EncodePresetSubCheckedNumber1", &batchObject::EncodePresetSubCheckedNumber1, "-1"},
    {"EncodePresetSubCheckedNumber2", &batchObject::EncodePresetSubCheckedNumber2, "-1"},
    {"EncodePresetSubCheckedNumber3", &batchObject::EncodePresetSubCheckedNumber3, "0"},
    {"EncodeContainer", &batchObject::EncodeContainer},
    {"FileExtension", &batchObject::EncodeFileExtension},
    {"XPassEncoding", &GeneralObject::EncodeOption_XPassEncoding},
    {"WriteMoovAtom", &GeneralObject::EncodeOption_WriteMoovAtom},
    {"WriteSeparateMoov", &GeneralObject::EncodeOption_WriteSeparateMoov},
    {"ForceQTCompatible", &GeneralObject::EncodeOption_ForceQTCompatible},
    {"Disablechpl", &GeneralObject::EncodeOption_DisableChpl},
    {"AddRTP", &GeneralObject::EncodeOption_AddRTP},
    {"MetadataRotate", &GeneralObject::EncodeOption_MetadataRotate},
    {"SetRotationMetadata", &GeneralObject::EncodeOption_SetRotationMetadata},
    {"ForceKeyFramesChapter", &GeneralObject::EncodeOption_ForceKeyFramesChapter},
    {"AllwayAllStream", &GeneralObject::EncodeOption_AllwayAllStream},
    {"CopyAllDataStreams", &GeneralObject::EncodeOption_CopyAllDataStreams},
    {"FinishShortestStream", &GeneralObject::EncodeOption_FinishShortestStream},
    {"GeneralVideoFOURCC", &GeneralObject::EncodeOption_FOURCC},
    {"MaxMuxingQueueSize", &GeneralObject::EncodeOptionMaxMuxingQueueSize},
    {"GeneralVideoBrand", &GeneralObject::EncodeOption_Brand},
    {"GeneralVideoTargetFileSize", &GeneralObject::EncodeOption_TargetFileSize},
    {"GeneralVideoTargetType", &GeneralObject::EncodeOption_TargetType},
    {"VideoUserDecodeOptions", &GeneralObject::EncodeOption_Customdecodeoptions},
    {"VideoUserEncodeOptions", &GeneralObject::EncodeOption_CustomEncodeoptions},
    {"GeneralExcludeOptions", &GeneralObject::EncodeOption_ExcludeOptions},
    {"AudioSyncType", &batchObject::EncodeAudioSyncType},
    {"VideoH264Bitstream", &GeneralObject::EncodeOption_H264Bitstream},
    {"AudioNormalisation", &batchObject::EncodeAudioNormalisation},
    {"AudioNormalisationTreshold", &batchObject::EncodeAudioNormalisationTreshold},
    {"AudioSplitChannels", &batchObject::EncodeAudioSplitChannels},
    {"MetadataCount", std::monostate{}},
    {"AllwaySetEncodeandTagDate", &GeneralObject::EncodeOption_AlwaysSetEncodeandTagDate},
};

// Rows 36 to 53: written only for an item with exactly one metadata record.
const Row kMetadataRows[] = {
    {"MetadataTitle", &MetadataObject::Title},
    {"MetadataAlbum", &MetadataObject::Album},
    {"MetadataAuthor", &MetadataObject::Author},
    {"MetadataComment", &MetadataObject::Comment},
    {"MetadataComposer", &MetadataObject::Composer},
    {"MetadataCopyright", &MetadataObject::Copyright},
    {"MetadataDate", &MetadataObject::Date},
    {"MetadataDescription", &MetadataObject::Description},
    {"MetadataEpisodeID", &MetadataObject::EpisodeID},
    {"MetadataGenre", &MetadataObject::Genre},
    {"MetadataLanguage", &MetadataObject::Language},
    {"MetadataServiceName", &MetadataObject::ServiceName},
    {"MetadataServiceProvider", &MetadataObject::ServiceProvider},
    {"MetadataShow", &MetadataObject::Show},
    {"MetadataTracknumber", &MetadataObject::Tracknumber},
    {"MetadataCopy", &MetadataObject::Copy},
    {"CopyMOVtags", &GeneralObject::CopyMOVtags},
    {"MetadataRemove", &MetadataObject::Remove},
};

// Rows 55 to 59: written after "encodeTrimming 1" only.
const Row kTrimRows[] = {
    {"EncodeTrimmingStart", &batchObject::EncodeTrimmingStart},
    {"EncodeTrimmingStop", &batchObject::EncodeTrimmingStop},
    {"EncodeTrimmingLength", &batchObject::EncodeTrimmingLength},
    {"EncodeTrimmingStartFrame", &batchObject::EncodeTrimmingStartFrame},
    {"EncodeTrimmingStopFrame", &batchObject::EncodeTrimmingStopFrame},
};

// Rows 60 to 62, once per subtitle, the subtitle's index appended to the key.
const Row kSubtitleRows[] = {
    {"SubtitleCharsetEncoding", &SubtitleObject::CharsetEncoding},
    {"SubtitleStreamLangauge", &SubtitleObject::StreamLangauge},
    {"SubtitleHardburningScaler", &SubtitleObject::HardburningScaler},
};

struct Records {
    batchObject *item = nullptr;
    GeneralObject *general = nullptr;
    MetadataObject *metadata = nullptr;
    SubtitleObject *subtitle = nullptr;

    batchObject *of(batchObject *) const { return item; }
    GeneralObject *of(GeneralObject *) const { return general; }
    MetadataObject *of(MetadataObject *) const { return metadata; }
    SubtitleObject *of(SubtitleObject *) const { return subtitle; }
};

template <class C, class T>
C *ClassOf(T C::*)
{
    return nullptr;
}

QString WriteRow(const Row &row, const Records &records, const QString &index = {})
{
    const QString key = QString::fromLatin1(row.key);
    if (row.constant)
        return ValueKeyLine(key + index, QString::fromLatin1(row.constant));
    QString line;
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                const auto *record = records.of(ClassOf(member));
                if (!record)
                    return;
                const auto &value = record->*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>)
                    line = BoolKeyLine(value, key, index);
                else if constexpr (std::is_same_v<T, int>)
                    line = ValueKeyLine(key + index, qint64(value));
                else
                    line = ValueKeyLine(key + index, value);
            }
        },
        row.member);
    return line;
}

void ReadRow(const Row &row, const QString &text, const Records &records, const QString &index = {})
{
    const QString key = QString::fromLatin1(row.key) + index;
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                auto *record = records.of(ClassOf(member));
                if (!record)
                    return;
                auto &value = record->*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>)
                    value = SettingsKeyExists(text, key + QStringLiteral(" 1"));
                else if constexpr (std::is_same_v<T, int>)
                    value = SettingsInt(GetSettingsValue(text, key + u' '));
                else
                    value = GetSettingsValue(text, key + u' ');
            }
        },
        row.member);
}

std::shared_ptr<batchObject> ItemWithGeneral(int index)
{
    std::shared_ptr<batchObject> item = BatchItemAt(index);
    if (!item || item->EncodeGeneralObject.isEmpty() || !item->EncodeGeneralObject.first())
        return nullptr;
    return item;
}

} // namespace

bool IsValidPresetName(const QString &name, QString *why)
{
    QString reason;
    if (name.trimmed().isEmpty())
        reason = QStringLiteral("A preset needs a name.");
    else if (name.contains(u'/') || name.contains(u'\\'))
        reason = QStringLiteral("A preset name cannot hold \"/\" or \"\\\".");
    else if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        reason = QStringLiteral("\"%1\" cannot be a preset name.").arg(name);
    else if (name.size() > 200)
        reason = QStringLiteral("A preset name cannot be longer than 200 characters.");
    else if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; }))
        reason = QStringLiteral("A preset name cannot hold control characters.");
    if (why)
        *why = reason;
    return reason.isEmpty();
}

QString UserPresetPath(const QString &presetName)
{
    if (!IsValidPresetName(presetName))
        return {};
    return ApplicationDataFolder() + u'/' + presetName + kPresetExtension;
}

QString BuiltInPresetPath(const QString &presetName)
{
    if (!IsValidPresetName(presetName))
        return {};
    const QDir folder(PresetsFolder());
    const QString wanted = presetName + kPresetExtension;
    if (QFileInfo(folder.filePath(wanted)).isFile())
        return folder.filePath(wanted);
    const QStringList files = folder.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &file : files)
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    return {};
}

QString BuildPresetText(int batchIndex)
{
    const std::shared_ptr<batchObject> item = ItemWithGeneral(batchIndex);
    if (!item)
        return {};
    Records records{item.get(), item->EncodeGeneralObject.first().get()};
    const qsizetype metadataCount = item->EncodeMetadataObjects.size();

    QString text = SettingsHeader(SettingsFileKind::Preset);
    for (const Row &row : kTopRows) {
        if (std::holds_alternative<std::monostate>(row.member))
            text += ValueKeyLine(QString::fromLatin1(row.key), qint64(metadataCount));
        else
            text += WriteRow(row, records);
    }
    if (metadataCount == 1 && item->EncodeMetadataObjects.first()) {
        records.metadata = item->EncodeMetadataObjects.first().get();
        for (const Row &row : kMetadataRows)
            text += WriteRow(row, records);
    }
    if (item->EncodeTrimming) {
        text += QStringLiteral("<key>encodeTrimming 1</key>\r <false/>\r");
        for (const Row &row : kTrimRows)
            text += WriteRow(row, records);
    } else {
        text += QStringLiteral("<key>encodeTrimming 0</key><false/>\r");
    }
    text += WritePresetAdvancedKeys(batchIndex);
    text += WritePresetVideoKeys(batchIndex);
    text += WritePresetAudioKeys(batchIndex);
    for (qsizetype i = 0; i < item->EncodeSubtitleObjects.size(); ++i) {
        records.subtitle = item->EncodeSubtitleObjects.at(i).get();
        if (!records.subtitle)
            continue;
        for (const Row &row : kSubtitleRows)
            text += WriteRow(row, records, QString::number(i));
    }
    text += WritePresetFilterKeys(batchIndex);
    text += SettingsTrailer(SettingsFileKind::Preset);
    return text;
}

void ApplyPresetText(const QString &text)
{
    const std::shared_ptr<batchObject> item = ItemWithGeneral(CurrentBatchIndex);
    if (!item)
        return;
    Records records{item.get(), item->EncodeGeneralObject.first().get()};

    for (const Row &row : kTopRows)
        ReadRow(row, text, records);
    // The writer keeps CopyMOVtags with the metadata; it is read in any case.
    ReadRow({"CopyMOVtags", &GeneralObject::CopyMOVtags}, text, records);
    currentEncodepreset = item->EncodePreset;
    currentEncodepresetName = item->EncodePresetName;
    currentEncodeContainer = item->EncodeContainer;

    const int count = SettingsInt(GetSettingsValue(text, QStringLiteral("MetadataCount ")));
    auto &metadata = item->EncodeMetadataObjects;
    if (count == 0 && metadata.size() == 1)
        metadata.removeAt(0);
    else if (count == 1 && metadata.isEmpty())
        metadata.append(std::make_shared<MetadataObject>());
    if (metadata.size() == 1 && metadata.first()) {
        records.metadata = metadata.first().get();
        for (const Row &row : kMetadataRows)
            ReadRow(row, text, records);
    }

    item->EncodeTrimming = SettingsKeyExists(text, QStringLiteral("encodeTrimming 1"));
    if (item->EncodeTrimming)
        for (const Row &row : kTrimRows)
            ReadRow(row, text, records);

    ReadPresetAdvancedKeys(text);
    ReadPresetVideoKeys(text);
    ReadPresetAudioKeys(text);

    for (qsizetype i = 0; i < item->EncodeSubtitleObjects.size(); ++i) {
        records.subtitle = item->EncodeSubtitleObjects.at(i).get();
        if (!records.subtitle)
            continue;
        for (const Row &row : kSubtitleRows)
            ReadRow(row, text, records, QString::number(i));
    }

    ReadPresetFilterKeys(text);
}

bool LoadPreset(const QString &presetName, int loadMethode)
{
    // Only the two folders exist; any other method would apply an empty preset.
    if (loadMethode != PresetFromUserFolder && loadMethode != PresetBuiltIn)
        return false;
    if (!ItemWithGeneral(CurrentBatchIndex))
        return false;

    QString why;
    const bool validName = IsValidPresetName(presetName, &why);
    if (!validName)
        ShowMessage(QStringLiteral("The preset \"%1\" cannot be loaded.").arg(presetName), why);

    QString path;
    if (validName)
        path = loadMethode == PresetFromUserFolder ? UserPresetPath(presetName) : BuiltInPresetPath(presetName);
    SettingsFileRead file;
    if (!path.isEmpty())
        file = ReadSettingsFile(path, kMaxPresetFileSize);
    if (path.isEmpty() || file.status != SettingsFileRead::Status::Read) {
        if (loadMethode == PresetBuiltIn)
            ResetCurrentPresetToDefault();
        return false;
    }

    currentEncodeLoadMethode = loadMethode;
    ApplyPresetText(file.text);
    return true;
}

bool SavePreset(const QString &presetName, int batchIndex)
{
    if (SavingSettingsFile)
        return false;
    QScopedValueRollback<bool> saving(SavingSettingsFile, true);

    QString why;
    if (!IsValidPresetName(presetName, &why)) {
        ShowMessage(QStringLiteral("Could not write plist file!"), why);
        return false;
    }
    if (!ItemWithGeneral(batchIndex))
        return false;
    const QString text = BuildPresetText(batchIndex) + kCRLF;

    const QString path = UserPresetPath(presetName);
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink()) {
        if (target.isDir() || (target.exists() && !target.isWritable())) {
            ShowMessage(QStringLiteral("Could not write plist file!"),
                        QStringLiteral("You do not have the permission to write the plist file"));
            return false;
        }
        if (AskConfirm(QStringLiteral("A preset named \"%1\" already exists.").arg(presetName),
                       QStringLiteral("Do you want to replace it?"))
            != DialogAnswer::Yes)
            return false;
    }
    QString error;
    if (!WriteSettingsFile(path, text, &error)) {
        ShowMessage(QStringLiteral("Could not write plist file!"),
                    QStringLiteral("The preset could not be saved to \"%1\" (%2).")
                        .arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    return true;
}
