// The DASH page (6) of the advanced settings window: the switch, the
// manifest options and the item's renditions, each a frame size and a
// video bitrate, with a plus and a minus button under the list.
#include "model/BatchGlobals.h"
#include "model/LoadingControlsGuard.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/DashPageWidgets.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace AdvancedPageKinds;

// The page number in the page panel, not the row address that opens it. Every row of the table
// below carries it as its panel.
constexpr int Dash = 6;
constexpr auto Combo = ControlKind::ComboBox;

using W = WindowAdvancedSettings;

// Rows without an id (Label1, Canvas1, DashRenditionHint and so on) are found by name in the
// handlers below, so renaming one here means renaming it there. By its caption and tooltip,
// VideoDashOneFile ticked means separate chunk files and unticked one file per rendition, the
// reverse of what the name suggests. Designated initializers must keep the member order of
// AdvancedControlRow.
const AdvancedControlRow kRows[] = {
    {.id = C::VideoDashEnable, .name = "VideoDashEnable", .kind = Check, .panel = Dash, .at = AcrossAt(20),
     .caption = "Create DASH files",
     .tooltip = "Encodes one video file per rendition below and one audio file, for MPEG-DASH streaming.",
     .field = FlagField(&A::EncodeOption_CreateDash), .onChange = &W::VideoDashEnable_Action},
    {.id = C::VideoDashManifestFile, .name = "VideoDashManifestFile", .kind = Check, .panel = Dash,
     .at = AcrossAt(46), .caption = "Auto create Manifest file",
     .tooltip = "Writes the manifest (.mpd) over the renditions when they are encoded.",
     .field = FlagField(&A::EncodeOption_CreateDashManifest)},
    {.id = C::VideoDashOneFile, .name = "VideoDashOneFile", .kind = Check, .panel = Dash, .at = AcrossAt(72),
     .caption = "Create seperate Chunk files",
     .tooltip = "Unticked, the manifest step writes a single file per rendition (-single_file 1).",
     .field = FlagField(&A::EncodeOption_DashOneFile)},
    {.name = "Label1", .panel = Dash, .at = LabelAt(104), .caption = "Minimum Segment Duration"},
    {.id = C::VideoDashMinTime, .name = "VideoDashMinTime", .kind = Combo, .panel = Dash, .at = FieldAt(104),
     .caption = "Default", .tooltip = "In microseconds; \"Default\" leaves the muxer's own (-seg_duration).",
     .field = TextField(&A::EncodeOption_DashMinTime)},
    {.name = "Label2", .panel = Dash, .at = AcrossAt(136), .caption = "Renditions: frame size and video bitrate",
     .traits = T::Heading},
    {.id = C::Convert_DashListbox, .name = "Convert_DashListbox", .kind = Custom, .panel = Dash,
     .at = {62, 162, 463, 213},
     .tooltip = "Double-click a size (such as 1280x720) or a bitrate (such as 1500k) to change it.",
     .make = &MakeDashRenditionList},
    {.name = "Canvas1", .kind = Custom, .panel = Dash, .at = {64, 383, 16, 16}, .make = &MakeDashPlusButton},
    {.name = "Canvas2", .kind = Custom, .panel = Dash, .at = {88, 383, 16, 16}, .make = &MakeDashMinusButton},
    {.name = "DashRenditionHint", .panel = Dash, .at = {112, 380, 413, 22}},
    {.id = C::VideoDashRemoveFiles, .name = "VideoDashRemoveFiles", .kind = Check, .panel = Dash,
     .at = AcrossAt(412), .caption = "Remove non-DASH files when finished",
     .tooltip = "Once the manifest is written, deletes the separately encoded files it was made from.",
     .field = FlagField(&A::EncodeOption_DashRemoveFiles)},
};

} // namespace

// The span points into a table with static storage, so a caller may keep it.
std::span<const AdvancedControlRow> DashPage()
{
    return kRows;
}

// The page's handlers.

DashRenditionList *WindowAdvancedSettings::DashList() const
{
    // Callers use the result without a null check, so the page's controls must exist before any of
    // these handlers runs.
    return Get<DashRenditionList>(C::Convert_DashListbox);
}

// Changes only what can be used, never a value: switching DASH off keeps the renditions and
// options for the next time. VideoDashEnable itself is left out, since a disabled switch could not
// be turned on again.
void WindowAdvancedSettings::ApplyDashEnabling()
{
    const bool on = Get<QCheckBox>(C::VideoDashEnable)->isChecked();
    for (const C id : {C::VideoDashManifestFile, C::VideoDashOneFile, C::VideoDashMinTime, C::Convert_DashListbox,
                       C::VideoDashRemoveFiles})
        Control(id)->setEnabled(on);
    // These rows have no id, so the strings must match their names in the table.
    for (const char *name : {"Label1", "Label2", "Canvas1", "Canvas2", "DashRenditionHint"})
        Control(QString::fromLatin1(name))->setEnabled(on);
}

void WindowAdvancedSettings::ShowDashHint(const QString &text)
{
    // The cast gives null if the control is not a label, and the text is then dropped.
    if (auto *hint = qobject_cast<QLabel *>(Control(QStringLiteral("DashRenditionHint"))))
        hint->setText(text);
}

void WindowAdvancedSettings::LoadDashPage(const AdvancedObject &record)
{
    // Held until the method returns. Filling the list must not count as an edit:
    // StoreDashRenditions gives up while LoadingControls is set, so the record being shown is not
    // written back.
    LoadingControlsGuard loading;
    DashList()->SetRenditions(DashRenditionsOf(record));
    ShowDashHint({});
    // Reads the check box, so the box must already show the record's value.
    ApplyDashEnabling();
}

void WindowAdvancedSettings::StoreDashRenditions(const QList<DashRepresentation> &renditions)
{
    AdvancedObject *record = Record();
    if (LoadingControls || !record)
        return;
    // The record keeps the renditions as text, which DashRenditionsOf turns back into a list. It
    // is written before the list is refreshed.
    record->EncodeOption_DashRenditions = DashRenditionsText(renditions);
    // An edit in place shows its value already (and its editor is closing).
    if (DashList()->Renditions() != renditions)
        DashList()->SetRenditions(renditions);
}

void WindowAdvancedSettings::VideoDashEnable_Action()
{
    // Comes before the early return so that the controls follow the switch during a load, without
    // a record and when it is turned off.
    ApplyDashEnabling();
    AdvancedObject *record = Record();
    if (LoadingControls || !record || !Get<QCheckBox>(C::VideoDashEnable)->isChecked())
        return;
    // Renditions already there are kept, so switching off and on loses nothing; an emptied list
    // gets the defaults again.
    if (DashRenditionsOf(*record).isEmpty())
        StoreDashRenditions(DefaultDashRepresentations());
    // Segments start at key frames: a fixed GOP of 150 frames. Each
    // control stores its value as the user's choice.
    Get<QCheckBox>(C::Convert_AdvancedGOPAutoSet)->setChecked(false);
    Get<QLineEdit>(C::VideoGOPSize)->setText(QStringLiteral("150"));
    // The same number as the GOP size, so the least and the largest key frame distance agree; it
    // fits the slider's 0 to 250.
    Get<SliderHUDBase>(C::VideoKeyintMin)->setValue(150);
}

void WindowAdvancedSettings::AddDashRendition()
{
    if (!Record())
        return;
    QList<DashRepresentation> renditions = DashList()->Renditions();
    renditions.append(AddedDashRepresentation());
    ShowDashHint({});
    StoreDashRenditions(renditions);
    // Must follow the store, which puts the new row into the list. With three renditions before,
    // the size is now 4 and row 3 is selected.
    DashList()->selectRow(int(renditions.size()) - 1);
}

void WindowAdvancedSettings::RemoveDashRendition()
{
    const int row = DashList()->SelectedRow();
    // A negative row means that nothing is selected, and removeAt needs a valid index.
    if (!Record() || row < 0)
        return;
    QList<DashRepresentation> renditions = DashList()->Renditions();
    renditions.removeAt(row);
    ShowDashHint({});
    StoreDashRenditions(renditions);
    // The rendition after the removed one moves up into its row. Without a selection, a second
    // press of the minus button does nothing instead of removing that one too.
    DashList()->clearSelection();
}
