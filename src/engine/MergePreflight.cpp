/*
 * Fits the first batch item to its own source format before a merge and supplies the extension of
 * the merged file. The source's extension selects a row of a fixed table. The row's container is
 * applied first, then its preset, then the row's own extension where it has one, which comes last
 * because the preset brings an extension too. Listeners are told only once all of this is in
 * place.
 */
#include "engine/MergePreflight.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "settings_files/BuiltInPresetTable.h"
#include "settings_files/PresetFile.h"
#include "settings_files/PresetGlobals.h"

#include <QFileInfo>

namespace {

const SameFormatRow kSameFormatRows[] = {
    {"mp4", "MP4", "MP4 Container [.mp4]", nullptr},
    {"m4v", "MP4", "MP4 Container [.mp4]", nullptr},
    {"mov", "MOV", "MOV Container [.mov]", nullptr},
    {"mkv", "MKV", "Matroska Container [.mkv]", nullptr},
    {"avi", "AVI", "AVI Container [.avi]", nullptr},
    {"mpg", "MPEG", "MPEG Container [.mpg]", nullptr},
    {"ts", "MPEG TS", "MPEG TS Container [.ts]", nullptr},
    {"ps", "MPEG PS", "MPEG PS Container [.ps]", nullptr},
    {"m2ts", "AVCHD", "AVCHD Container [.m2ts]", nullptr},
    {"vob", "VOB", "VOB Container [.vob]", nullptr},
    {"mxf", "MXF", "MXF Container [.mxf]", nullptr},
    {"webm", "WEBM", "WEBM Container [.webm]", nullptr},
    {"gxf", "GXF", "GXF Container [.gxf]", nullptr},
    {"flv", "FLV", "FLV Container [.flv]", nullptr},
    {"asf", "ASF", "ASF Container [.asf]", ".asf"},
    {"dvr-ms", "ASF", "ASF Container [.asf]", ".dvr-ms"},
    {"wmv", "ASF", "ASF Container [.asf]", ".wmv"},
};

} // namespace

const SameFormatRow *SameFormatRowFor(const QString &extension)
{
    for (const SameFormatRow &row : kSameFormatRows)
        if (SameText(QLatin1String(row.extension), extension))
            return &row;
    return nullptr;
}

QString BuiltInPresetFileName(const QString &presetName)
{
    const BuiltInPresetRow *row = FindBuiltInPresetRow(presetName);
    return row ? row->fileName : presetName;
}

bool checkContainerSettings(bool sameFormatAsSource)
{
    if (!sameFormatAsSource)
        return false;
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first)
        return false;
    const QString extension = QFileInfo(first->sourcePath).suffix();
    // An mp4 source whose container is already MP4 stops here with its settings untouched. A wmv
    // source never equals ASF, so its row is applied on every call.
    if (SameText(extension, first->EncodeContainer))
        return false;
    // The container and preset calls below are given no item, so the index must point to the first
    // one before they run.
    CurrentBatchIndex = 0;
    const SameFormatRow *row = SameFormatRowFor(extension);
    if (!row)
        return false;
    ApplyContainerOptions(QLatin1String(row->container), false);
    LoadPreset(BuiltInPresetFileName(QLatin1String(row->preset)), PresetBuiltIn);
    // asf, dvr-ms and wmv share one preset; this step lets a wmv source keep ".wmv".
    if (row->outputExtension)
        first->EncodeFileExtension = QLatin1String(row->outputExtension);
    Notifier().NotifySettingsChanged();
    Notifier().NotifyRecordsChanged(first.get());
    return true;
}

QString MergeOutputSuffix()
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    QString extension = first ? first->EncodeFileExtension : QString();
    // ".mp4" becomes "mp4"; without a first item the result is empty.
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    return extension;
}
