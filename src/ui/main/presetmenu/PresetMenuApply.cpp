/*
 * Applies a chosen preset to the current batch item and, for the menu, tells whether a built-in
 * preset can be used at all. ApplyPresetChoice settles the target item, the table row and the
 * file's text before it writes to the item. A built-in preset then runs the steps of its row
 * through RunRow, while a user preset loads its text and applies the container that text left in
 * the item. Both ways end in the same closing part, which fits the audio extension, sends the
 * notifications and saves the preferences. PresetUnavailableReason works apart from this and
 * remembers the encoder found for each preset file.
 */
#include "ui/main/presetmenu/PresetMenuApply.h"

#include "command/SelectVideoEncoder.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/LoadingControlsGuard.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/FFmpegEncoderList.h"
#include "options/containers/FillAudioOnlyOptions.h"
#include "settings_files/BuiltInPresetTable.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetFile.h"
#include "settings_files/PresetFileCache.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/UserPresetList.h"
#include "ui/main/registry/EditorAccessors.h"

#include <QHash>

#include <exception>

namespace {

Refusal CannotApply(const QString &name, const QString &why)
{
    return {QStringLiteral("The preset \"%1\" cannot be applied.").arg(name), why};
}

// The item needs a video stream when its source has one; a source without
// video gets none (a video output it cannot feed would fail the job).
void EnsureVideoStream(batchObject &item)
{
    // Blanks alone in VideoStreams count as no video. An item that already has a video record
    // keeps it, so running the step twice adds nothing.
    if (item.EncodeVideoStreamsObjects.isEmpty() && !item.VideoStreams.trimmed().isEmpty())
        item.EncodeVideoStreamsObjects.append(std::make_shared<VideoObject>());
}

// The order of the steps comes from the row, not from this switch. The text was read by the caller
// and is used by the LoadPresetFile step alone; the other steps take what they need from the row
// or the item.
void RunRow(const BuiltInPresetRow &row, const QString &presetText)
{
    for (PresetStep step : row.steps) {
        // Looked up anew for each step instead of being held across them. The shared pointer keeps
        // the item alive while its step runs, and the remaining steps are dropped once no item is
        // current.
        const std::shared_ptr<batchObject> item = CurrentBatchItem();
        if (!item)
            return;
        switch (step) {
        case PresetStep::CloseEditors: CloseEditorWindows(); break;
        case PresetStep::EnsureVideoStream: EnsureVideoStream(*item); break;
        case PresetStep::ApplyContainer: ApplyContainerOptions(row.containerKey, false); break;
        case PresetStep::CodecLists:
            // The MOV video lists (no refill) and audio lists of the codec.
            RunVideoAndAudioTables(QStringLiteral("MOV"), row.codecLists);
            break;
        case PresetStep::LoadPresetFile:
            currentEncodeLoadMethode = PresetBuiltIn;
            ApplyPresetText(presetText);
            break;
        case PresetStep::OfferStreamWizard:
            if (Prefs().PrefShowPassthruWizard)
                OpenItemWindow(EditorKind::StreamWizard);
            break;
        case PresetStep::UpdateSettingsList: Notifier().NotifySettingsChanged(); break;
        case PresetStep::FillAudioOnlyLists: ApplyAudioOnlyContainer(row.containerKey); break;
        }
    }
}

} // namespace

std::optional<Refusal> PresetTargetRefusal(int index)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(index);
    if (!item)
        return Refusal{QStringLiteral("There is no batch item to apply a preset to."),
                       QStringLiteral("Add a file to the batch first.")};
    // Any status but Idle refuses, so a status added to the enumeration later is refused too until
    // it is allowed here.
    if (item->IsConverting.load() || item->Status() != BatchItemStatus::Idle)
        return Refusal{QStringLiteral("A preset cannot be applied to this item now."),
                       QStringLiteral("The item is queued or being converted.")};
    return std::nullopt;
}

// A refusal from the checks comes before the first write to the item; one from the catch block can
// follow steps that have already run.
std::optional<Refusal> ApplyPresetChoice(const PresetMenuChoice &choice)
{
    if (auto refusal = PresetTargetRefusal(CurrentBatchIndex))
        return refusal;
    // From here on a null row means a user preset: an unknown built-in name is refused just below.
    const BuiltInPresetRow *row = choice.isUserPreset() ? nullptr : FindBuiltInPresetRow(choice.text);
    if (!row && !choice.isUserPreset())
        return CannotApply(choice.text, QStringLiteral("There is no preset of this name."));

    // Read first: a file that cannot be used changes nothing.
    QString path = row ? BuiltInPresetPath(row->fileName) : choice.userPresetPath;
    QString presetText;
    // An empty path can only come from a built-in row, because isUserPreset() already means that
    // the path is not empty. That is why the row may be dereferenced here.
    const QString problem = path.isEmpty()
                                ? QStringLiteral("The built-in preset file \"%1.prf\" is missing.").arg(row->fileName)
                                : ReadPresetFileAt(path, &presetText);
    if (!problem.isEmpty())
        return CannotApply(choice.text, problem + QStringLiteral(" The item keeps its settings."));

    try {
        {
            // The inner block releases the guard before the extension is fitted and the records
            // are announced; when a step throws, it is released before the catch block runs.
            const LoadingControlsGuard loading;
            std::shared_ptr<batchObject> item = CurrentBatchItem();
            item->EncodePreset = choice.text;
            if (row) {
                item->EncodePresetLoadMethode = PresetBuiltIn;
                RunRow(*row, presetText);
            } else {
                item->EncodePresetLoadMethode = PresetFromUserFolder;
                currentEncodeLoadMethode = PresetFromUserFolder;
                ApplyPresetText(presetText);
                // Fetched again so that the container applied is the one the item carries after
                // the preset's text has been loaded, not the one it had before.
                item = CurrentBatchItem();
                if (item)
                    ApplyContainerOptions(item->EncodeContainer, true);
                Notifier().NotifySettingsChanged();
            }
        }
        // Without a current item the closing part is skipped, but the preferences are still saved.
        // EncodePresetName is written here, after the steps, whereas EncodePreset was written
        // before them.
        if (const std::shared_ptr<batchObject> item = CurrentBatchItem()) {
            item->EncodePresetName = choice.text;
            // The codecs the preset's file gave may need another audio file
            // than the extension it gave.
            const QString moved = FitAudioFileExtension(*item);
            if (!moved.isEmpty())
                Notifier().NotifyStatusText(moved);
            Notifier().NotifyRecordsChanged(item.get());
            Notifier().NotifyStreamsMisfit(AudioStreamMisfits(item->EncodeContainer));
        }
        SavePreferencesInBackground(); // the disk's wait is no part of the apply
    } catch (const std::exception &e) {
        return CannotApply(choice.text, QStringLiteral("Applying it failed (%1).").arg(QString::fromLocal8Bit(e.what())));
    }
    return std::nullopt;
}

// The checks run from cheap to costly: with an unknown encoder list no file is looked for, and a
// file is parsed only when its path has no remembered answer.
QString PresetUnavailableReason(const BuiltInPresetRow &row)
{
    const std::optional<QSet<QString>> &encoders = FFmpegEncoderNames();
    if (!encoders)
        return {};
    // The built-in files do not change while the program runs.
    static QHash<QString, QString> encoderOfFile;
    const QString path = BuiltInPresetPath(row.fileName);
    if (path.isEmpty())
        return QStringLiteral("Its preset file is missing.");
    // An empty remembered name is an answer as well: it stands for a file with no encoder to
    // check, which is then not examined again at the next pop-up.
    auto known = encoderOfFile.find(path);
    if (known == encoderOfFile.end()) {
        QString encoder;
        const std::shared_ptr<const ParsedPresetFile> file = PresetFileAt(path);
        if (file->status == SettingsFileRead::Status::Read && file->problem.isEmpty()) {
            const SettingsElements &keys = file->elements;
            const QString codec = GetSettingsValue(keys, QStringLiteral("VideoCodec0 "));
            // A missing codec, a stream count of -1 and Passthru in any letter case leave the name
            // empty, so the entry stays enabled.
            if (!codec.isEmpty() && GetSettingsValue(keys, QStringLiteral("VideoStreamsCount ")) != QLatin1String("-1")
                && codec.compare(QStringLiteral("Passthru"), Qt::CaseInsensitive) != 0) {
                const VideoEncoderSelection s = SelectVideoEncoder(codec, AdvancedObject(), FFmpegHasXvid.load());
                // Only the first word counts: an encoder text such as "libx264 -preset fast" would
                // be looked up as "libx264". The set compares exact text, hence the lower case.
                encoder = s.encoder.section(u' ', 0, 0).toLower();
            }
        }
        known = encoderOfFile.insert(path, encoder);
    }
    if (known->isEmpty() || encoders->contains(*known))
        return {};
    return QStringLiteral("The ffmpeg in use has no %1 encoder.").arg(*known);
}
