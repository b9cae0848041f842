// The DASH page (6) of the advanced settings window: the switch, the
// manifest options and the item's renditions, each a frame size and a
// video bitrate, with a plus and a minus button under the list.
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/DashPageWidgets.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

namespace {

using namespace AdvancedPageKinds;

constexpr int Dash = 6;
constexpr auto Combo = ControlKind::ComboBox;

using W = WindowAdvancedSettings;

const AdvancedControlRow kRows[] = {
    {.id = C::VideoDashEnable, .name = "VideoDashEnable", .kind = Check, .page = Dash, .at = AcrossAt(20),
     .caption = "Create DASH files",
     .tooltip = "Encodes one video file per rendition below and one audio file, for MPEG-DASH streaming.",
     .field = FlagField(&A::EncodeOption_CreateDash), .onChange = &W::VideoDashEnable_Action},
    {.id = C::VideoDashManifestFile, .name = "VideoDashManifestFile", .kind = Check, .page = Dash,
     .at = AcrossAt(46), .caption = "Auto create Manifest file",
     .tooltip = "Writes the manifest (.mpd) over the renditions when they are encoded.",
     .field = FlagField(&A::EncodeOption_CreateDashManifest)},
    {.id = C::VideoDashOneFile, .name = "VideoDashOneFile", .kind = Check, .page = Dash, .at = AcrossAt(72),
     .caption = "Create seperate Chunk files",
     .tooltip = "Unticked, the manifest step writes a single file per rendition (-single_file 1).",
     .field = FlagField(&A::EncodeOption_DashOneFile)},
    {.name = "Label1", .page = Dash, .at = LabelAt(104), .caption = "Minimum Segment Duration"},
    {.id = C::VideoDashMinTime, .name = "VideoDashMinTime", .kind = Combo, .page = Dash, .at = FieldAt(104),
     .caption = "Default", .tooltip = "In microseconds; \"Default\" leaves the muxer's own (-seg_duration).",
     .field = TextField(&A::EncodeOption_DashMinTime)},
    {.name = "Label2", .page = Dash, .at = AcrossAt(136), .caption = "Renditions: frame size and video bitrate",
     .traits = T::Heading},
    {.id = C::Convert_DashListbox, .name = "Convert_DashListbox", .kind = Custom, .page = Dash,
     .at = {62, 162, 463, 213},
     .tooltip = "Double-click a size (such as 1280x720) or a bitrate (such as 1500k) to change it.",
     .make = &MakeDashRenditionList},
    {.name = "Canvas1", .kind = Custom, .page = Dash, .at = {64, 383, 16, 16}, .make = &MakeDashPlusButton},
    {.name = "Canvas2", .kind = Custom, .page = Dash, .at = {88, 383, 16, 16}, .make = &MakeDashMinusButton},
    {.name = "DashRenditionHint", .page = Dash, .at = {112, 380, 413, 22}},
    {.id = C::VideoDashRemoveFiles, .name = "VideoDashRemoveFiles", .kind = Check, .page = Dash,
     .at = AcrossAt(412), .caption = "Remove non-DASH files when finished",
     .tooltip = "Once the manifest is written, deletes the separately encoded files it was made from.",
     .field = FlagField(&A::EncodeOption_DashRemoveFiles)},
};

} // namespace

std::span<const AdvancedControlRow> DashPage()
{
    return kRows;
}
