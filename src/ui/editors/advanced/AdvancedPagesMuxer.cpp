// The MOV/MP4 page (7) and the VVenC page (8) of the advanced settings
// window. The MOV/MP4 flags belong to the item's general record: the window
// keeps them through MovGeneralFlags() and its two MOV handlers.
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

using namespace AdvancedPageKinds;

// The check boxes and the gamma popup with this panel number have no field in their rows. Their
// values are in the general record, and the handlers at the end store them.
constexpr int Mov = 7;
// The rows of this page do have fields, so they need no handler here.
constexpr int VVenC = 8;

using W = WindowAdvancedSettings;

// Builds the row for one MOV check box, so that all of them share the same kind, panel and
// handler. A box made here is stored only if MovGeneralFlags() lists its id as well; adding a flag
// means adding to both places. The tooltip may be null, as it is for Convert_MetadataMOVTags.
constexpr AdvancedControlRow MovFlag(C id, const char *name, int top, const char *caption, const char *tooltip)
{
    // The field is left out on purpose of the storage path: onChange leads to MovFlags_Action,
    // which writes to the general record.
    return {.id = id, .name = name, .kind = Check, .panel = Mov, .at = AcrossAt(top), .caption = caption,
            .tooltip = tooltip, .onChange = &W::MovFlags_Action};
}

const AdvancedControlRow kRows[] = {
    MovFlag(C::Convert_WriteMoovAtom, "Convert_WriteMoovAtom", 20,
            "Write Moov Atom at start of file (Optimize video for streaming)",
            "Writes the moov Atom data at the beginning of the stream.\nImproves streaming movie playback."),
    MovFlag(C::Convert_WriteSeparateMoov, "Convert_WriteSeparateMoov", 46, "Write a separate Moov Atom for each track",
            "Write a separate moof (movie fragment) atom for each track. Normally, packets for all tracks are "
            "written in a moof atom (which is slightly more efficient), but with this option set, the muxer writes "
            "one moof/mdat pair for each track, making it easier to separate tracks.\n\nThis option is implicitly "
            "set when writing ismv (Smooth Streaming) files."),
    MovFlag(C::Convert_AddRTP, "Convert_AddRTP", 72, "Add RTP hinting tracks to the output file",
            "Add RTP hinting tracks to the output file."),
    MovFlag(C::Convert_MetadataMOVTags, "Convert_MetadataMOVTags", 98, "Copy MOV Metadata Tags", nullptr),
    MovFlag(C::Convert_Disable_chpl, "Convert_Disable_chpl", 124, "Disable Nero chapter markers (chpl atom)",
            "FFmpeg option: -movflags +disable_chpl\nDisable Nero chapter markers (chpl atom). Normally, both Nero "
            "chapters and a QuickTime chapter track are written to the file. With this option set, only the "
            "QuickTime chapter track will be written."),
    MovFlag(C::Convert_write_colr, "Convert_write_colr", 150, "Write colr atom even if the color info is unspecified",
            "FFmpeg option: -movflags +write_colr"),
    MovFlag(C::Convert_write_writegama, "Convert_write_writegama", 176, "Write deprecated gama atom",
            "FFmpeg option: -movflags +write_gama"),
    {.name = "Label21", .panel = Mov, .at = LabelAt(204), .caption = "Gamma value for gama atom"},
    {.id = C::Convert_mov_gamma, .name = "Convert_mov_gamma", .kind = Popup, .panel = Mov, .at = FieldAt(204),
     .caption = "Disable\n1.0\n1.2\n1.4\n1.6\n1.8\n2.0\n2.2\n2.4\n2.6\n2.8\n3.0\n3.2\n3.4\n3.6\n3.8\n4.0",
     .tooltip = "FFmpeg option: -movflags +write_gama -gamma; a value also writes the colr atom",
     .onChange = &W::Convert_mov_gamma_SelectionChanged},
    MovFlag(C::Convert_empty_moov, "Convert_empty_moov", 236, "Make the initial moov atom empty",
            "FFmpeg option: -movflags +empty_moov"),
    MovFlag(C::Convert_frag_keyframe, "Convert_frag_keyframe", 262, "Fragment at video keyframes",
            "FFmpeg option: -movflags +frag_keyframe"),
    MovFlag(C::Convert_frag_frag_every_frame, "Convert_frag_frag_every_frame", 288, "Fragment at every frame",
            "FFmpeg option: -movflags +frag_every_frame"),
    MovFlag(C::Convert_omit_tfhd_offset, "Convert_omit_tfhd_offset", 314, "Omit the base data offset in tfhd atoms",
            "FFmpeg option: -movflags +omit_tfhd_offset"),
    MovFlag(C::Convert_default_base_moof, "Convert_default_base_moof", 340,
            "Set the default-base-is-moof flag in tfhd atoms", "FFmpeg option: -movflags +default_base_moof"),
    MovFlag(C::Convert_delay_moov, "Convert_delay_moov", 366,
            "Delay writing the initial moov until the first fragment is cut", "FFmpeg option: -movflags +delay_moov"),
    MovFlag(C::Convert_global_sidx, "Convert_global_sidx", 392, "Write a global sidx index at the start of the file",
            "FFmpeg option: -movflags +global_sidx"),
    MovFlag(C::Convert_skip_sidx, "Convert_skip_sidx", 418, "Skip writing of sidx atom",
            "FFmpeg option: -movflags +skip_sidx"),
    MovFlag(C::Convert_empty_hdlr_name, "Convert_empty_hdlr_name", 444,
            "Write zero-length name string in hdlr atoms within mdia and minf atoms", "FFmpeg option: -empty_hdlr_name"),

    // VVenC: preset, tier and the perceptual optimisation.
    {.name = "Label47", .panel = VVenC, .at = LabelAt(20), .caption = "Preset"},
    {.id = C::VideoVVEncPreset, .name = "VideoVVEncPreset", .kind = Popup, .panel = VVenC, .at = FieldAt(20),
     .caption = "Faster\nFast\nMedium\nSlow\nSlower", .tooltip = "FFmpeg command: -preset",
     .field = RowField(&A::EncodeOptionVVencPreset)},
    {.name = "Label48", .panel = VVenC, .at = LabelAt(52), .caption = "Tier"},
    {.id = C::VideoVVEncTier, .name = "VideoVVEncTier", .kind = Popup, .panel = VVenC, .at = FieldAt(52),
     .caption = "Main\nHigh", .tooltip = "FFmpeg command: -tier", .field = RowField(&A::EncodeOptionVVencTier)},
    {.id = C::VideoVVEncQPA, .name = "VideoVVEncQPA", .kind = Check, .panel = VVenC, .at = AcrossAt(88),
     .caption = "Set subjective (perceptually motivated) optimization", .tooltip = "FFmpeg command: -qpa",
     .field = FlagField(&A::EncodeOptionVVencQPA)},
};

} // namespace

// Returns the MOV/MP4 rows and the VVenC rows together; the panel number in each row separates
// them.
std::span<const AdvancedControlRow> MuxerPages()
{
    return kRows;
}

// Pairs each MOV check box with the member of GeneralObject that holds its state. MovFlags_Action
// walks this list, so a new flag needs an entry here and no new code there. The member names do
// not always follow the control names: Convert_MetadataMOVTags goes to CopyMOVtags.
std::span<const MovGeneralFlag> MovGeneralFlags()
{
    // The array must be static, because the returned span only points to it and would dangle if
    // the array ended with the call.
    static constexpr MovGeneralFlag flags[] = {
        {C::Convert_WriteMoovAtom, &GeneralObject::EncodeOption_WriteMoovAtom},
        {C::Convert_WriteSeparateMoov, &GeneralObject::EncodeOption_WriteSeparateMoov},
        {C::Convert_AddRTP, &GeneralObject::EncodeOption_AddRTP},
        {C::Convert_MetadataMOVTags, &GeneralObject::CopyMOVtags},
        {C::Convert_Disable_chpl, &GeneralObject::EncodeOption_DisableChpl},
        {C::Convert_write_colr, &GeneralObject::EncodeOption_write_colr},
        {C::Convert_write_writegama, &GeneralObject::EncodeOption_writegama},
        {C::Convert_empty_moov, &GeneralObject::EncodeOption_empty_moov},
        {C::Convert_frag_keyframe, &GeneralObject::EncodeOption_frag_keyframe},
        {C::Convert_frag_frag_every_frame, &GeneralObject::EncodeOption_frag_every_frame},
        {C::Convert_omit_tfhd_offset, &GeneralObject::Convert_omit_tfhd_offset},
        {C::Convert_default_base_moof, &GeneralObject::Convert_default_base_moof},
        {C::Convert_delay_moov, &GeneralObject::Convert_delay_moov},
        {C::Convert_global_sidx, &GeneralObject::Convert_global_sidx},
        {C::Convert_skip_sidx, &GeneralObject::Convert_skip_sidx},
        {C::Convert_empty_hdlr_name, &GeneralObject::Convert_empty_hdlr_name},
    };
    return flags;
}

// The page's handlers.

GeneralObject *WindowAdvancedSettings::GeneralRecord() const
{
    const auto item = EditedItem();
    // Record() is tested first, and the item is dereferenced only after it, so a window without a
    // record never reaches the list. The emptiness test must come before first().
    if (!Record() || item->EncodeGeneralObject.isEmpty())
        return nullptr;
    // The pointer is borrowed: the item's list keeps the object, so callers use it at once and do
    // not store or delete it. A null first entry comes back as null, which both handlers check
    // for.
    return item->EncodeGeneralObject.first().get();
}

// A change to any one box writes all sixteen flags from the boxes to the record. This is why the
// LoadingControls test matters: during loading, boxes not yet filled would overwrite the stored
// flags with their old state.
void WindowAdvancedSettings::MovFlags_Action()
{
    GeneralObject *general = GeneralRecord();
    if (LoadingControls || !general)
        return;
    for (const MovGeneralFlag &flag : MovGeneralFlags())
        general->*flag.field = Get<QCheckBox>(flag.id)->isChecked();
}

// Stores the gamma choice and, for a real value, ticks the colr and gama boxes that go with it.
// Going back to Disable stores 0 but leaves both ticks, since they can also be set on their own.
void WindowAdvancedSettings::Convert_mov_gamma_SelectionChanged()
{
    GeneralObject *general = GeneralRecord();
    if (LoadingControls || !general)
        return;
    const int row = Get<QComboBox>(C::Convert_mov_gamma)->currentIndex();
    // The row number is stored, not the gamma value: choosing 2.2 stores 7. A combo box without a
    // selection reports -1, which becomes 0, the same as Disable.
    general->Convert_mov_gamma = qMax(0, row);
    if (row > 0) {
        // Each tick stores the switches.
        Get<QCheckBox>(C::Convert_write_colr)->setChecked(true);
        // A box that is already ticked emits no change signal, and its flag needs no new write.
        Get<QCheckBox>(C::Convert_write_writegama)->setChecked(true);
    }
}
