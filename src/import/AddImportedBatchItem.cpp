/*
 * Turns one probed source file into a batch item. The item joins the shared BatchItems list first,
 * is then filled from the probe summary and the preset it is handed, and last gets its scan and
 * colour fields from MediaInfo text. That text comes either from the caller or from a run on the
 * item's stored path, and both routes end in the same overload, so the fields are set in one
 * place.
 */
#include "import/AddImportedBatchItem.h"

#include "import/ParseProbeReport.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "probe/MediaInfo.h"
#include "settings_files/PresetGlobals.h"

#include <QDir>
#include <QFileInfo>

ImportPreset CurrentImportPreset()
{
    // The values go in by position, so their order must match the fields of ImportPreset. The
    // first three are all texts there, and a swap among them would still compile.
    return {currentEncodeContainer, currentEncodepreset, currentEncodepresetName, currentEncodeLoadMethode};
}

std::shared_ptr<batchObject> AddImportedBatchItem(const QString &file, const ProbeSummary &summary,
                                                  const ImportPreset &preset, const QStringList *mediaInfoReport)
{
    auto item = std::make_shared<batchObject>();
    // The list and the local pointer share ownership, so the fields set below also show in the
    // list's element.
    BatchItems.append(item);

    // Must be set before the MediaInfo step at the end, which takes the file to examine from
    // sourcePath. The absolute form keeps the item independent of later changes of the working
    // directory.
    item->sourcePath = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    item->destinationPath = OutputFolder;
    item->SetStatus(BatchItemStatus::Idle);
    item->screenshot = QImage();
    item->VideoRotateMetadata = summary.VideoRotateMetadata;
    item->VideoStreams = summary.VideoStreams;
    item->VideoFPS = summary.VideoFPS.toUpper();
    item->VideoBitrate = summary.VideoBitrate.toUpper();
    item->VideoCodec = summary.VideoCodec.toUpper();
    item->VideoSARDAR = summary.VideoSARDAR.toUpper();
    item->VideoResolution = summary.VideoResolution.toUpper();
    item->VideoPixelFormat = summary.VideoPixelFormat.toUpper();
    item->Filesize = summary.Filesize;
    item->PlayTime = summary.PlayTime;
    item->OriginalCreationDate = summary.OriginalCreationDate;
    item->TotalBitRate = summary.TotalBitRate.trimmed();
    item->AudioStreams = summary.AudioStreams;
    // Counts the end marks in the stream text, not sound channels: a text with three marks gives
    // 3, whatever the layout of each stream.
    item->AudioChannelCount = summary.AudioStreams.isEmpty() ? 0 : int(summary.AudioStreams.count(kEntryEnd));
    item->AudioCodec = summary.AudioCodec.toUpper();
    item->AudioSampleRate = summary.AudioSampleRate.toUpper();
    item->AudioChannels = summary.AudioChannels.toUpper();
    item->AudioBitrate = summary.AudioBitrate.toUpper();
    item->SubtitlesStreams = summary.SubtitlesStreams;
    item->SubtitlesStreamsLanguages = summary.SubtitlesStreamsLanguages;
    item->ChaptersStreams = summary.ChaptersStreams;
    item->EncodeContainer = preset.container;
    item->EncodePreset = preset.preset;
    item->EncodePresetName = preset.presetName;
    item->EncodePresetLoadMethode = preset.loadMethode;
    item->EncodePresetSubCheckedNumber1 = -1;
    item->EncodePresetSubCheckedNumber2 = 20;
    item->EncodePresetSubCheckedNumber3 = -1;
    item->EncodePresetMenuCheckedNumber = -1;
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
    item->DataStreams = summary.DataStreams;
    item->EncodeTrimmingStart = QStringLiteral("00:00:00");

    // Only a null pointer starts MediaInfo here. An empty list counts as a report already at hand
    // and is read as it is.
    if (mediaInfoReport)
        ReadScanAndColorInfo(*item, *mediaInfoReport);
    else
        ReadScanAndColorInfo(*item);
    return item;
}

void ReadScanAndColorInfo(batchObject &item)
{
    ReadScanAndColorInfo(item, RunMediaInfo(item.sourcePath));
}

void ReadScanAndColorInfo(batchObject &item, const QStringList &mediaInfoReport)
{
    // The five fields below are overwritten even when the report lacks a value, so nothing from an
    // earlier reading stays behind.
    const MediaInfoVideoDetails details = ReadMediaInfoVideoDetails(mediaInfoReport);
    item.ScanType = details.ScanType;
    item.VideoColorRange = details.VideoColorRange;
    item.VideoColorPrimaries = details.VideoColorPrimaries;
    item.VideoTransferCharacteristics = details.VideoTransferCharacteristics;
    item.VideoMatrixCoefficients = details.VideoMatrixCoefficients;
}
