/*
 * Prepares the first batch item for the merge and DVD tools and turns the DVD window's border
 * choice into a filter. Both preparations begin a tool session before they change the item, so
 * that the changes can be undone. ApplyDVDBorders works on the same item and reuses its filter of
 * the wanted type when there is one.
 */
#include "ui/main/registry/ToolCommandSteps.h"

#include "engine/JobStarters.h"
#include "engine/ToolSession.h"
#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/GeneralObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "settings_files/PresetFile.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QString DVDContainer = QStringLiteral("VOB");
const QString DVDPreset = QStringLiteral("VOB Container [.vob]");
const QString DVDTargetSize = QStringLiteral("4500");

// The item's first filter of the type, added (with its defaults) when it
// has none.
std::shared_ptr<FilterObject> FilterOfType(batchObject &item, const QString &type)
{
    // Null entries are skipped and letter case is ignored, so "padding" is found for "Padding" and
    // no second filter is added.
    for (const std::shared_ptr<FilterObject> &filter : item.EncodeFilterObjects)
        if (filter && filter->filterType.compare(type, Qt::CaseInsensitive) == 0)
            return filter;
    std::shared_ptr<FilterObject> added = CreateFilter(type);
    added->filterKind = QStringLiteral("Video");
    added->filterType = type;
    // The list and the caller share the object, so flags set after the return reach the item.
    item.EncodeFilterObjects.append(added);
    return added;
}

} // namespace

void PrepareFirstItemForMerge()
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first)
        return;
    // What the tool does to the item comes undone when it is left without a merge.
    BeginToolSession(ToolDialog::Merge);
    ToolDialogOpen = true;
    // Held to the end of the function, so it covers both the container step and the refresh of the
    // list.
    const LoadingControlsGuard loading;
    ApplyContainerOptions(first->EncodeContainer, false);
    RefreshBatchList();
}

bool PrepareFirstItemForDVD()
{
    if (!BatchItemAt(0))
        return false;
    // What the tool does to the item comes undone when it is left without a DVD.
    BeginToolSession(ToolDialog::MakeISO);
    ToolDialogOpen = true;
    // Neither of the next two calls is given an item, so the first one has to be made current
    // beforehand.
    CurrentBatchIndex = 0;
    ApplyContainerOptions(DVDContainer, false);
    // The container has been applied by now, so a failed load cancels the session instead of
    // merely returning.
    if (!LoadPreset(DVDPreset, 1)) {
        CancelToolSession(ToolDialog::MakeISO);
        return false;
    }
    UpdateSettingsListbox();

    // The windows show the values; the first item's records keep them
    // whichever record the windows had loaded.
    {
        const LoadingControlsGuard loading;
        WindowVideoSettingsInstance().VideoBitRatePreset->setCurrentIndex(0);
        WindowSettingsInstance().VideoFileSize->setText(DVDTargetSize);
    }
    // Looked up again because the preset load and the list update have run since the first check.
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first)
        return false;
    // A missing video record is left missing, whereas a missing general record is added, since the
    // target size needs a place to be kept.
    if (!first->EncodeVideoStreamsObjects.isEmpty())
        first->EncodeVideoStreamsObjects.first()->bitratePreset = 0;
    if (first->EncodeGeneralObject.isEmpty())
        first->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    first->EncodeGeneralObject.first()->EncodeOption_TargetFileSize = DVDTargetSize;
    return true;
}

void ApplyDVDBorders(const MakeDVDWindowRows &rows)
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first)
        return;
    // Any border choice other than the two automatic ones leaves the filters untouched.
    const bool padding = rows.borders == MakeDVDWindowRows::AutoPadding;
    if (!padding && rows.borders != MakeDVDWindowRows::AutoCropping)
        return;
    const std::shared_ptr<FilterObject> filter =
        FilterOfType(*first, padding ? QStringLiteral("Padding") : QStringLiteral("Cropping"));
    // Exactly one flag of the pair ends up set: Wide with padding gives PadAutoto196 true and
    // PadAutoto43 false. Any other aspect keeps the flags the filter has.
    if (rows.aspect == MakeDVDWindowRows::Wide || rows.aspect == MakeDVDWindowRows::Standard) {
        const bool wide = rows.aspect == MakeDVDWindowRows::Wide;
        (padding ? filter->PadAutoto196 : filter->CropAutoto196) = wide;
        (padding ? filter->PadAutoto43 : filter->CropAutoto43) = !wide;
    }
    UpdateSettingsListbox();
}
