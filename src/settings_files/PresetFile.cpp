/*
 * Writes one batch item as the text of a preset and applies such a text to the current item.
 * Tables of member pointers name the lines in file order; writing and reading walk the same
 * tables, so both share the keys, while the advanced, video, audio and filter sections have their
 * own functions. A load goes from name to path to parsed file to problem check, and applies the
 * preset only when there is no problem. A save checks the name, builds the text, asks before
 * replacing a file, writes, and then updates the kept files.
 */
#include "settings_files/PresetFile.h"

#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "settings_files/KeyedRecord.h"
#include "settings_files/PresetAdvancedKeys.h"
#include "settings_files/PresetAudioKeys.h"
#include "settings_files/PresetFileCache.h"
#include "settings_files/PresetFilterKeys.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/PresetVideoKeys.h"
#include "settings_files/SettingsFileIO.h"
#include "settings_files/UserPresetList.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <variant>

namespace {

const QString kPresetExtension = QStringLiteral(".prf");
const QString kMetadataCountKey = QStringLiteral("MetadataCount");

// A field of one of the records a preset's top level touches.
using Member = std::variant<std::monostate, QString batchObject::*, int batchObject::*, bool batchObject::*,
                            QString GeneralObject::*, int GeneralObject::*, bool GeneralObject::*,
                            QString MetadataObject::*, bool MetadataObject::*, QString SubtitleObject::*,
                            bool SubtitleObject::*>;

// One line of a preset. The constant matters for writing only: ReadRow ignores it and takes what
// the file holds, even if that is not "-1".
struct Row {
    Member member;                  // the field; its table gives the key
    const char *constant = nullptr; // written in place of the field's value
};

// Rows 1 to 35 of a preset, in file order. MetadataCount has no field.
const Row kTopRows[] = {
    {&batchObject::EncodePreset},
    {&batchObject::EncodePresetName},
    {&batchObject::EncodePresetMenuCheckedNumber, "-1"},
    {&batchObject::EncodePresetSubCheckedNumber1, "-1"},
    {&batchObject::EncodePresetSubCheckedNumber2, "-1"},
    {&batchObject::EncodePresetSubCheckedNumber3, "0"},
    {&batchObject::EncodeContainer},
    {&batchObject::EncodeFileExtension},
    {&GeneralObject::EncodeOption_XPassEncoding},
    {&GeneralObject::EncodeOption_WriteMoovAtom},
    {&GeneralObject::EncodeOption_WriteSeparateMoov},
    {&GeneralObject::EncodeOption_ForceQTCompatible},
    {&GeneralObject::EncodeOption_DisableChpl},
    {&GeneralObject::EncodeOption_AddRTP},
    {&GeneralObject::EncodeOption_MetadataRotate},
    {&GeneralObject::EncodeOption_SetRotationMetadata},
    {&GeneralObject::EncodeOption_ForceKeyFramesChapter},
    {&GeneralObject::EncodeOption_AllwayAllStream},
    {&GeneralObject::EncodeOption_CopyAllDataStreams},
    {&GeneralObject::EncodeOption_FinishShortestStream},
    {&GeneralObject::EncodeOption_FOURCC},
    {&GeneralObject::EncodeOptionMaxMuxingQueueSize},
    {&GeneralObject::EncodeOption_Brand},
    {&GeneralObject::EncodeOption_TargetFileSize},
    {&GeneralObject::EncodeOption_TargetType},
    {&GeneralObject::EncodeOption_Customdecodeoptions},
    {&GeneralObject::EncodeOption_CustomEncodeoptions},
    {&GeneralObject::EncodeOption_ExcludeOptions},
    {&batchObject::EncodeAudioSyncType},
    {&GeneralObject::EncodeOption_H264Bitstream},
    {&batchObject::EncodeAudioNormalisation},
    {&batchObject::EncodeAudioNormalisationTreshold},
    {&batchObject::EncodeAudioSplitChannels},
    {std::monostate{}},
    {&GeneralObject::EncodeOption_AlwaysSetEncodeandTagDate},
};

// Rows 36 to 53: written only for an item with exactly one metadata record.
const Row kMetadataRows[] = {
    {&MetadataObject::Title},
    {&MetadataObject::Album},
    {&MetadataObject::Author},
    {&MetadataObject::Comment},
    {&MetadataObject::Composer},
    {&MetadataObject::Copyright},
    {&MetadataObject::Date},
    {&MetadataObject::Description},
    {&MetadataObject::EpisodeID},
    {&MetadataObject::Genre},
    {&MetadataObject::Language},
    {&MetadataObject::ServiceName},
    {&MetadataObject::ServiceProvider},
    {&MetadataObject::Show},
    {&MetadataObject::Tracknumber},
    {&MetadataObject::Copy},
    {&GeneralObject::CopyMOVtags},
    {&MetadataObject::Remove},
};

// Rows 55 to 59: written after "encodeTrimming 1" only.
const Row kTrimRows[] = {
    {&batchObject::EncodeTrimmingStart},
    {&batchObject::EncodeTrimmingStop},
    {&batchObject::EncodeTrimmingLength},
    {&batchObject::EncodeTrimmingStartFrame},
    {&batchObject::EncodeTrimmingStopFrame},
};

// Rows 60 to 62, once per subtitle, the subtitle's index appended to the key.
const Row kSubtitleRows[] = {
    {&SubtitleObject::CharsetEncoding},
    {&SubtitleObject::StreamLangauge},
    {&SubtitleObject::HardburningScaler},
};

// The records a row may point into, as plain pointers; the item owns the objects. Rows of a class
// whose pointer is null are not read, and are written only if they have a constant.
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

// Finds out at compile time to which class a member pointer belongs. The null it returns must not
// be followed; its type alone picks the overload of Records::of.
template <class C, class T>
C *ClassOf(T C::*)
{
    return nullptr;
}

// Gives the line of one row, with index appended to its key, or the empty text when the row has no
// field. A constant is written without looking at the record; otherwise a null record gives the
// empty text too.
QString WriteRow(const Row &row, const Records &records, const QString &index = {})
{
    QString line;
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                const auto *record = records.of(ClassOf(member));
                const auto &field = FieldOf(member);
                if (row.constant)
                    line = ValueKeyLine(field.presetKey() + index, QString::fromLatin1(row.constant));
                else if (record)
                    line = WriteKeyedField(*record, field, index);
            }
        },
        row.member);
    return line;
}

// The counterpart of WriteRow. What an absent key does to the record is up to the field's own
// rule.
void ReadRow(const Row &row, KeySource &source, const Records &records, const QString &index = {})
{
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                if (auto *record = records.of(ClassOf(member)))
                    ReadKeyedField(source, *record, FieldOf(member), index);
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

// The first rule that fails gives the reason. The name is joined to a folder path, so "a/b" and
// ".." are refused. It is not trimmed: blanks around it stay part of it. The length counts UTF-16
// units, with 200 still allowed.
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

// Does not look whether the file exists: an empty result means a bad name only, so a missing user
// preset still has a path in LoadPreset.
QString UserPresetPath(const QString &presetName)
{
    if (!IsValidPresetName(presetName))
        return {};
    return ApplicationDataFolder() + u'/' + presetName + kPresetExtension;
}

// Gives a path only for a file that was found. The exact spelling is tried first, then letter case
// is ignored, so "web hd" finds "Web HD.prf" even on a file system that tells them apart.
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

// Sets the sections in a fixed order between header and trailer and changes nothing in the item.
// Gives the empty text when the item or its general record is missing.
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
            text += ValueKeyLine(kMetadataCountKey, qint64(metadataCount));
        else
            text += WriteRow(row, records);
    }
    // Only a single record is stored. With two records the file says "MetadataCount 2" and none of
    // these lines follow, CopyMOVtags included.
    if (metadataCount == 1 && item->EncodeMetadataObjects.first()) {
        records.metadata = item->EncodeMetadataObjects.first().get();
        for (const Row &row : kMetadataRows)
            text += WriteRow(row, records);
    }
    if (item->EncodeTrimming) {
        // The state is part of the key text: ApplyPresetElements looks for "encodeTrimming 1" as a
        // whole, so the spelling must be the same in both places.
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
        // A null subtitle writes no lines but still uses up its number, so the others keep the
        // index of their place in the list.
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

// The shared pointer holds the kept elements for the whole call, so they stay valid even if the
// cache lets go of them meanwhile.
void ApplyPresetText(const QString &text)
{
    // The text of a preset file read before is parsed already.
    if (const std::shared_ptr<const SettingsElements> kept = KeptPresetElements(text))
        ApplyPresetElements(*kept);
    else
        ApplyPresetElements(SettingsElements(text));
}

// Fills the current item in place with no check of its own; LoadPreset refuses a damaged file
// before it gets here. Without an item or a general record nothing happens.
void ApplyPresetElements(const SettingsElements &elements)
{
    const std::shared_ptr<batchObject> item = ItemWithGeneral(CurrentBatchIndex);
    if (!item)
        return;
    Records records{item.get(), item->EncodeGeneralObject.first().get()};
    ElementKeySource source(elements);

    for (const Row &row : kTopRows)
        ReadRow(row, source, records);
    // The writer keeps CopyMOVtags with the metadata; it is read in any case.
    ReadRow({&GeneralObject::CopyMOVtags}, source, records);
    // These globals repeat fields of the item, so they are copied only after the rows above have
    // set them.
    currentEncodepreset = item->EncodePreset;
    currentEncodepresetName = item->EncodePresetName;
    currentEncodeContainer = item->EncodeContainer;

    // The count only adds a first record or removes a sole one. An item with two records keeps
    // both whatever the preset says, and "MetadataCount 2" leaves an empty list empty.
    const int count = SettingsInt(GetSettingsValue(elements, kMetadataCountKey + u' '));
    auto &metadata = item->EncodeMetadataObjects;
    if (count == 0 && metadata.size() == 1)
        metadata.removeAt(0);
    else if (count == 1 && metadata.isEmpty())
        metadata.append(std::make_shared<MetadataObject>());
    // Tests the item's list and not the count, so an item with one record is read here even when
    // the preset's count is 2.
    if (metadata.size() == 1 && metadata.first()) {
        records.metadata = metadata.first().get();
        for (const Row &row : kMetadataRows)
            ReadRow(row, source, records);
    }

    // A preset without trimming switches it off, but the start, stop and length the item had stay
    // as they are.
    item->EncodeTrimming = SettingsKeyExists(elements, QStringLiteral("encodeTrimming 1"));
    if (item->EncodeTrimming)
        for (const Row &row : kTrimRows)
            ReadRow(row, source, records);

    ReadPresetAdvancedKeys(elements);
    ReadPresetVideoKeys(elements);
    ReadPresetAudioKeys(elements);

    // The item decides how many subtitles are read. With one subtitle and a preset made from
    // three, only the keys with index 0 are used, and no subtitle is added.
    for (qsizetype i = 0; i < item->EncodeSubtitleObjects.size(); ++i) {
        records.subtitle = item->EncodeSubtitleObjects.at(i).get();
        if (!records.subtitle)
            continue;
        for (const Row &row : kSubtitleRows)
            ReadRow(row, source, records, QString::number(i));
    }

    ReadPresetFilterKeys(elements);
}

QString PresetTextProblem(const QString &text, bool invalidUtf8)
{
    return PresetTextProblem(text, SettingsElements(text), invalidUtf8);
}

// The first test that holds is reported. A cut file is refused as a whole because absent lines
// count too: many fields of its lost lines would be reset instead of kept.
QString PresetTextProblem(const QString &text, const SettingsElements &elements, bool invalidUtf8)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("is empty");
    if (invalidUtf8)
        return QStringLiteral("holds text that is not UTF-8");
    if (elements.size() == 0)
        return QStringLiteral("holds no settings");
    if (elements.damaged() || !elements.complete())
        return QStringLiteral("is incomplete");
    return {};
}

namespace {

// What ReadPreset found. The file is null as long as path is empty, so path has to be tested
// first.
struct PresetRead {
    QString path;         // empty when there is no such preset
    std::shared_ptr<const ParsedPresetFile> file;
    QString problem;      // why it cannot be applied; empty when it can
};

// Every kind but PresetFromUserFolder is taken as built-in, so both callers reject unknown kinds
// first.
PresetRead ReadPreset(const QString &presetName, int loadMethode)
{
    PresetRead read;
    if (!IsValidPresetName(presetName, &read.problem))
        return read;
    read.path = loadMethode == PresetFromUserFolder ? UserPresetPath(presetName) : BuiltInPresetPath(presetName);
    if (read.path.isEmpty()) {
        read.problem = QStringLiteral("There is no preset of this name.");
        return read;
    }
    read.file = PresetFileAt(read.path);
    read.problem = PresetFileProblem(*read.file);
    return read;
}

} // namespace

// Goes through the same read as LoadPreset, but shows no message itself and applies nothing.
QString PresetProblem(const QString &presetName, int loadMethode)
{
    if (loadMethode != PresetFromUserFolder && loadMethode != PresetBuiltIn)
        return QStringLiteral("The preset's kind is unknown.");
    return ReadPreset(presetName, loadMethode).problem;
}

bool LoadPreset(const QString &presetName, int loadMethode)
{
    // Only the two folders exist; any other method would apply an empty preset.
    if (loadMethode != PresetFromUserFolder && loadMethode != PresetBuiltIn)
        return false;
    if (!ItemWithGeneral(CurrentBatchIndex))
        return false;

    const PresetRead read = ReadPreset(presetName, loadMethode);
    // With an empty path only a bad name is reported. A valid built-in name without a file
    // therefore fails without a message, but the reset below still happens.
    if (!read.problem.isEmpty()) {
        // A name that is no file name, or a file that is there but cannot be
        // used, is told; a user preset that is simply gone is not.
        if (read.path.isEmpty() ? !IsValidPresetName(presetName) : read.file->status != SettingsFileRead::Status::Missing)
            ShowMessage(QStringLiteral("The preset \"%1\" cannot be loaded.").arg(CutForMessage(presetName)),
                        read.problem + QStringLiteral(" The item keeps its settings."));
        if (loadMethode == PresetBuiltIn)
            ResetCurrentPresetToDefault();
        return false;
    }
    currentEncodeLoadMethode = loadMethode;
    ApplyPresetElements(read.file->elements);
    return true;
}

bool SavePreset(const QString &presetName, int batchIndex)
{
    if (SavingSettingsFile)
        return false;
    // The flag keeps a second save from starting while a dialog of the first is open, and the
    // rollback restores it on each way out.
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
    // The exists() test follows a link, so a link whose target is gone would look like a free
    // name; with isSymLink() the user is asked in that case too.
    if (target.exists() || target.isSymLink()) {
        if (target.isDir() || (target.exists() && !target.isWritable())) {
            ShowMessage(QStringLiteral("Could not write plist file!"),
                        QStringLiteral("You do not have the permission to write the plist file"));
            return false;
        }
        if (AskConfirm(QStringLiteral("A preset named \"%1\" already exists.").arg(CutForMessage(presetName)),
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
    // Done only after a write that worked, so that what is kept for this path matches the file.
    KeepWrittenPresetFile(path, text);
    return true;
}
