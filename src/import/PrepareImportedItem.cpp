/*
 * Fills in a new batch item in a fixed order: row texts and first output records, then the preset,
 * then the settings template, then corrections that depend on the source. Each later step works on
 * what the earlier ones left, so the filter removal, the trimming reset and the rotation option
 * come last. Besides the item, it sets the shared CurrentBatchIndex and LoadingControls before the
 * preset is loaded.
 */
#include "import/PrepareImportedItem.h"

#include "import/ImportSettingsTemplate.h"
#include "model/WatchFolderState.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "probe/ChapterMetadataFile.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetFile.h"

// The suffix counts the streams after the first: with AudioChannelCount 3 it reads " (Additional 2
// Audio Streams)", with 1 it is left off.
QString AudioDisplayText(const batchObject &item)
{
    const int n = item.AudioChannelCount;
    if (n < 1)
        return QString();
    QString text = item.AudioCodec + u' ' + RowUnitText(item.AudioSampleRate) + u' ' + item.AudioChannels + u' '
                   + RowUnitText(item.AudioBitrate);
    if (n >= 2)
        text += QStringLiteral(" (Additional ") + QString::number(n - 1) + QStringLiteral(" Audio Streams)");
    return text;
}

QString VideoDisplayText(const batchObject &item)
{
    return item.VideoCodec + u' ' + item.VideoPixelFormat + u' ' + item.VideoResolution + u' ' + item.VideoSARDAR
           + u' ' + RowUnitText(item.VideoBitrate) + u' ' + RowUnitText(item.VideoFPS);
}

void PrepareImportedItem(batchObject &item, const QString &firstVideoStreamID, int presetLoadMethode,
                         bool fromWatchFolder)
{
    if (item.AudioChannelCount >= 1)
        item.AudioDisplayInfo = AudioDisplayText(item);
    item.VideoDisplayInfo = VideoDisplayText(item);

    if (!item.VideoStreams.isEmpty()) {
        auto video = std::make_shared<VideoObject>();
        video->streamID = firstVideoStreamID;
        item.EncodeVideoStreamsObjects.append(video);
    }
    if (!item.AudioStreams.isEmpty())
        item.EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());

    // The item's console window is made by the window side when it is first
    // shown; nothing to do here.

    // The item's own chapter file starts empty (another item of the same
    // source keeps its own).
    DeleteChapterMetadataFileOf(item);

    // LoadPreset is handed a name but no item, so the index has to point at the new last element
    // before the call.
    CurrentBatchIndex = int(BatchItems.size()) - 1;
    LoadingControls = false;

    LoadPreset(item.EncodePresetName, presetLoadMethode);

    if (!fromWatchFolder && ImportSettingsTemplate)
        CloneBatchItem(item);

    // A source without a picture takes none of the preset's video filters:
    // they would only put a video option beside "-vn".
    if (item.VideoStreams.trimmed().isEmpty())
        item.EncodeFilterObjects.removeIf([](const std::shared_ptr<FilterObject> &filter) {
            const FilterTypeInfo *type = filter ? FindFilterType(filter->filterType) : nullptr;
            return filter && (type ? SameText(QLatin1String(type->filterKind), QStringLiteral("Video"))
                                   : SameText(filter->filterKind, QStringLiteral("Video")));
        });

    // Set after the preset and the template, so trimming ends up off whatever they brought.
    item.EncodeTrimming = false;

    // Tests the watch folder's own switch, not fromWatchFolder: while it is on, a file added by
    // hand brings up no wizard either.
    if (!WatchFolder().Enabled && Prefs().PrefShowPassthruWizard)
        Notifier().NotifyStreamWizardWanted();

    if (!item.VideoRotateMetadata.isEmpty() && Prefs().PrefEditMessageMetadataRotate
        && !item.EncodeGeneralObject.isEmpty() && item.EncodeGeneralObject.first())
        item.EncodeGeneralObject.first()->EncodeOption_MetadataRotate = true;
}
