// The intermediate-codec page of the advanced settings window (10): ProRes,
// DNxHD and DNxHR, FFV1, HAP and CineForm.
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>

namespace {

using namespace AdvancedPageKinds;

// Every row of the table below carries this number as its panel, which is what ties a label,
// control or separator to this page. It has to agree with the page number the window uses.
constexpr int Intermediate = 10;

// A caption's position in a popup list is its row number, counted from 0, and the handlers below
// compare against those numbers. In VideoProresProfile, Default is 0 and 4444 is 5; in
// VideoDNxHRProfile, HQX is 3 and 444 is 4. Inserting or reordering lines therefore means changing
// the handlers too. Lists that look alike need not agree: row 5 is 4444 for the profile but
// Default for the quantiser matrix. Label and heading rows have no id and no field. Designated
// initialisers must follow the member order of the struct.
const AdvancedControlRow kRows[] = {
    {.name = "Label40", .panel = Intermediate, .at = LabelAt(20), .caption = "Prores Encoder"},
    {.id = C::VideoProresEncoder, .name = "VideoProresEncoder", .kind = Popup, .panel = Intermediate,
     .at = FieldAt(20), .caption = "Default\nProres_ks\nProres_aw", .field = RowField(&A::EncodeOption_ProresEncoder)},
    {.name = "Label41", .panel = Intermediate, .at = LabelAt(50), .caption = "Prores Profile"},
    {.id = C::VideoProresProfile, .name = "VideoProresProfile", .kind = Popup, .panel = Intermediate,
     .at = FieldAt(50), .caption = "Default\nProxy (acpo)\nLight (apcs)\nStandard (apcn)\nHigh (apch)\n4444 (ap4h)",
     .field = RowField(&A::EncodeOption_ProresProfile), .onChange = &WindowAdvancedSettings::VideoProresProfile_Change},
    {.name = "Label42", .panel = Intermediate, .at = LabelAt(80), .caption = "Prores Quantiser Matrix"},
    {.id = C::VideoProresQuantizer, .name = "VideoProresQuantizer", .kind = Popup, .panel = Intermediate,
     .at = FieldAt(80), .caption = "Auto\nProxy (acpo)\nLight (apcs)\nStandard (apcn)\nHigh (apch)\nDefault",
     .field = RowField(&A::EncodeOption_ProresQuantizer)},
    {.name = "Label43", .panel = Intermediate, .at = LabelAt(110), .caption = "Prores Macroblocks per slice"},
    {.id = C::VideoProresSlice, .name = "VideoProresSlice", .kind = Popup, .panel = Intermediate, .at = FieldAt(110),
     .caption = "Default\n1\n2\n3\n4\n5\n6\n7\n8", .field = RowField(&A::EncodeOption_ProresSlice)},
    {.name = "Label44", .panel = Intermediate, .at = LabelAt(140), .caption = "Desired Bits per Macroblock"},
    {.id = C::VideoProresBitsMacro, .name = "VideoProresBitsMacro", .kind = Popup, .panel = Intermediate,
     .at = FieldAt(140),
     .caption = "Default\n1\n2\n4\n8\n16\n32\n64\n128\n256\n512\n1028\n2056\n4112\n8192",
     .field = RowField(&A::EncodeOption_ProresBitsMacro)},
    {.name = "Label45", .panel = Intermediate, .at = LabelAt(170), .caption = "Bits for Alpha Plane"},
    {.id = C::VideoProressAlphaBits, .name = "VideoProressAlphaBits", .kind = Popup, .panel = Intermediate,
     .at = FieldAt(170), .caption = "Default\n4 bits\n8 bits\n16 bits",
     .field = RowField(&A::EncodeOption_ProressAlphaBits)},
    {.name = "Label46", .panel = Intermediate, .at = LabelAt(200), .caption = "Vendor ID"},
    {.id = C::VideoProresVendor, .name = "VideoProresVendor", .kind = Edit, .panel = Intermediate, .at = FieldAt(200),
     .tooltip = "The four characters that name the encoder's vendor in the file (\"apl0\" and the like).",
     .field = TextField(&A::EncodeOption_ProresVendor)},

    {.name = "Separator17", .kind = Custom, .panel = Intermediate, .at = RuleAt(232), .make = &MakeSeparator},
    {.name = "Label251", .panel = Intermediate, .at = AcrossAt(242), .caption = "DNxHD/DNxHR",
     .traits = T::Heading},
    {.id = C::VideoDNXHDNitrisCompatibility, .name = "VideoDNXHDNitrisCompatibility", .kind = Check,
     .panel = Intermediate, .at = AcrossAt(266), .caption = "Encode with Avid Nitris compatibility (DNxHD)",
     .field = FlagField(&A::EncodeOption_DNXHDNitrisCompatibility)},
    {.id = C::VideoDNXHDopatom, .name = "VideoDNXHDopatom", .kind = Check, .panel = Intermediate,
     .at = AcrossAt(292), .caption = "Encode with Operational Pattern Atom (OP-Atom)",
     .field = FlagField(&A::EncodeOption_DNXHDOPAtom), .onChange = &WindowAdvancedSettings::VideoDNXHDopatom_Action},
    {.name = "Label286", .panel = Intermediate, .at = LabelAt(320), .caption = "DNxHR Profile"},
    {.id = C::VideoDNxHRProfile, .name = "VideoDNxHRProfile", .kind = Popup, .panel = Intermediate,
     .at = FieldAt(320),
     .caption = "DNxHR LB      Low bandwidth\nDNxHR SQ     Standard quality\nDNxHR HQ     High quality\n"
                "DNxHR HQX   High quality extended\nDNxHR 444    4:4:4 Color space",
     .field = RowField(&A::EncodeOption_DNXHRProfile), .onChange = &WindowAdvancedSettings::VideoDNxHRProfile_Change},

    {.name = "Separator22", .kind = Custom, .panel = Intermediate, .at = RuleAt(352), .make = &MakeSeparator},
    {.name = "Label257", .panel = Intermediate, .at = AcrossAt(362), .caption = "FFV", .traits = T::Heading},
    {.name = "Label147", .panel = Intermediate, .at = LabelAt(386), .caption = "FFV Coder"},
    {.id = C::VideoFFVCoder, .name = "VideoFFVCoder", .kind = Popup, .panel = Intermediate, .at = FieldAt(386),
     .caption = "Golomb-Rice\nRange Coder\nRange Coder (with custom state transition table)",
     .field = RowField(&A::EncodeOption_FFVCoder)},
    {.name = "Label148", .panel = Intermediate, .at = LabelAt(416), .caption = "FFV Context"},
    {.id = C::VideoFFVContext, .name = "VideoFFVContext", .kind = Popup, .panel = Intermediate, .at = FieldAt(416),
     .caption = "Small\nLarge", .field = RowField(&A::EncodeOption_FFVContext)},
    {.name = "Label149", .panel = Intermediate, .at = LabelAt(446), .caption = "FFV Version"},
    {.id = C::VideoFFVVersion, .name = "VideoFFVVersion", .kind = Popup, .panel = Intermediate, .at = FieldAt(446),
     .caption = "Version 1\nVersion 3", .field = RowField(&A::EncodeOption_FFVVersion)},

    {.name = "Separator26", .kind = Custom, .panel = Intermediate, .at = RuleAt(478), .make = &MakeSeparator},
    {.name = "Label250", .panel = Intermediate, .at = AcrossAt(488), .caption = "HAP", .traits = T::Heading},
    {.name = "Label247", .panel = Intermediate, .at = LabelAt(512), .caption = "HAP Quality"},
    {.id = C::VideoHAPQuality, .name = "VideoHAPQuality", .kind = Popup, .panel = Intermediate, .at = FieldAt(512),
     .caption = "HAP\nHAP_Alpha\nHAP_Q", .field = RowField(&A::EncodeOption_HAPQuality)},
    {.name = "Label248", .panel = Intermediate, .at = LabelAt(542), .caption = "Chunks to Split Frames into"},
    {.id = C::VideoHAPChunks, .name = "VideoHAPChunks", .kind = Slider, .panel = Intermediate, .at = FieldAt(542),
     .caption = "1\n64", .field = NumberField(&A::EncodeOption_HAPChunks)},
    {.name = "Label350", .panel = Intermediate, .at = LabelAt(572), .caption = "Compressor"},
    {.id = C::VideoHAPCompressor, .name = "VideoHAPCompressor", .kind = Popup, .panel = Intermediate,
     .at = FieldAt(572), .caption = "Snappy\nNone", .field = RowField(&A::EncodeOption_HAPCompressor)},

    {.name = "Separator27", .kind = Custom, .panel = Intermediate, .at = RuleAt(604), .make = &MakeSeparator},
    {.name = "Label249", .panel = Intermediate, .at = AcrossAt(614), .caption = "CineForm", .traits = T::Heading},
    {.name = "Label351", .panel = Intermediate, .at = LabelAt(638), .caption = "Type"},
    {.id = C::VideoCineformQuality, .name = "VideoCineformQuality", .kind = Popup, .panel = Intermediate,
     .at = FieldAt(638), .caption = "Low\nMedium\nHigh\nFilm Scan\nFilm Scan 2\nFilm Scan 3\nFilm Scan 3+",
     .field = RowField(&A::EncodeOption_CineformQuality)},
};

} // namespace

std::span<const AdvancedControlRow> IntermediateCodecPage()
{
    // The span points into the table instead of copying it, and stays valid because the table has
    // static storage.
    return kRows;
}

// The page's handlers.

void WindowAdvancedSettings::VideoProresProfile_Change()
{
    // 4444 needs the encoder that has it.
    if (LoadingControls || !Record())
        return;
    // Row 5 is 4444 and encoder row 1 is Prores_ks, counting Default as 0 in both lists. The
    // encoder moves in this one direction only: going back to another profile leaves it where it
    // is. If it is already on row 1, Qt emits no change signal.
    if (Get<QComboBox>(C::VideoProresProfile)->currentIndex() == 5)
        Get<QComboBox>(C::VideoProresEncoder)->setCurrentIndex(1);
}

// Moves the first video stream to the given pixel format, but only after a chain of tests: the
// stream exists, its codec is in forCodecs, its present format is in onlyFrom, and the new format
// differs. An empty onlyFrom accepts whatever format is there. For example, with onlyFrom holding
// the two 10-bit formats, a stream at YUV444p10le is changed, while one at YUV420p is left as it
// is.
void WindowAdvancedSettings::SetVideoPixelFormat(std::initializer_list<const char *> forCodecs, const QString &format,
                                                 const QStringList &onlyFrom)
{
    const auto item = EditedItem();
    // The order matters: the item is tested before its list is touched, and the list before
    // first(), which must not be called on an empty list. The last test covers a null entry.
    if (!item || item->EncodeVideoStreamsObjects.isEmpty() || !item->EncodeVideoStreamsObjects.first())
        return;
    // Only the first video stream is changed; further streams in the list keep their format. The
    // reference points into the item, so it must not outlive it.
    VideoObject &video = *item->EncodeVideoStreamsObjects.first();
    // Another codec's stream keeps its format: the option is not its own.
    if (std::none_of(forCodecs.begin(), forCodecs.end(),
                     [&](const char *codec) { return SameText(video.codec, QLatin1String(codec)); }))
        return;
    // The emptiness test comes first because any_of over an empty list is false, which would turn
    // "no restriction" into "never change".
    if (!onlyFrom.isEmpty() && !std::any_of(onlyFrom.begin(), onlyFrom.end(), [&](const QString &from) {
            return SameText(video.PixelFormat, from);
        }))
        return;
    // Choosing a profile that needs the format already set ends here, so no change is announced
    // when nothing changed.
    if (SameText(video.PixelFormat, format))
        return;
    // The format is written before the notification, so whoever reads the item in response finds
    // the new value.
    video.PixelFormat = format;
    Notifier().NotifyRecordsChanged(item.get());
}

// Keeps the pixel format in step with the chosen profile by passing it to SetVideoPixelFormat,
// which also makes sure that the stream really is DNxHR. The profile row itself is stored through
// the field of its table row, not here.
void WindowAdvancedSettings::VideoDNxHRProfile_Change()
{
    // While LoadingControls is set, a change of the popup does not come from the user. Without
    // this test, showing a stored profile could rewrite the stream's pixel format.
    if (LoadingControls || !Record())
        return;
    // HQX and 444 are 10-bit profiles; the others take 8-bit 4:2:2 only.
    switch (Get<QComboBox>(C::VideoDNxHRProfile)->currentIndex()) {
    // No onlyFrom list is passed for HQX and 444, so whatever format the stream had is replaced,
    // including the one the other of these two profiles set. Going from 444 to HQX turns
    // YUV444p10le into YUV422p10le.
    case 3: SetVideoPixelFormat({"DNxHR"}, QStringLiteral("YUV422p10le")); break;
    case 4: SetVideoPixelFormat({"DNxHR"}, QStringLiteral("YUV444p10le")); break;
    // This takes LB, SQ and HQ, rows 0 to 2, and also the -1 that a combo box reports when nothing
    // is selected.
    default:
        // The list limits the step back to the two formats that cases 3 and 4 set. Going from 444
        // to SQ turns YUV444p10le into YUV422p, but a stream that had neither 10-bit format keeps
        // what it had.
        SetVideoPixelFormat({"DNxHR"}, QStringLiteral("YUV422p"),
                            {QStringLiteral("YUV422p10le"), QStringLiteral("YUV444p10le")});
        break;
    }
}

// Guards the OP-Atom tick: if the item holds at least one video stream and at least one audio
// stream, it shows a message and takes the tick back. One video stream without audio passes, and
// the tick stays.
void WindowAdvancedSettings::VideoDNXHDopatom_Action()
{
    const auto item = EditedItem();
    auto *box = Get<QCheckBox>(C::VideoDNXHDopatom);
    // The item is dereferenced below without a test of its own, so this relies on Record() being
    // null when there is no item. The isChecked() test also ends a renewed call caused by the
    // unticking further down, so the message is not shown twice.
    if (LoadingControls || !Record() || !box->isChecked())
        return;
    // Ticking is refused for an item with video and audio; clearing always stores.
    if (!item->EncodeVideoStreamsObjects.isEmpty() && !item->EncodeAudioStreamsObjects.isEmpty()) {
        ShowMessage(QStringLiteral("More then one stream found to encode.\n\nThere must be exactly one stream for "
                                   "MXF OP-Atom."));
        // Unticking through the widget, not just returning, keeps the box from showing a choice
        // that was refused.
        box->setChecked(false);
    }
}
