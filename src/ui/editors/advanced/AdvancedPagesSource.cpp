// The pages of the advanced settings window about what is read and what
// sound goes out: Decoding (13, after its first control), Audio (14) and
// Colour (15).
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/SourceColourRows.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

using namespace AdvancedPageKinds;

// Describes the decoding, audio and colour pages as one table of rows and supplies the handlers
// that fill controls on the user's behalf. The handlers do not write to the record: they set a
// popup or the path field, and the change is stored the way a user's own choice would be. Two of
// them answer a box being ticked, one taking the source's colour description and the other looking
// for a cover picture beside the source; the third asks for a picture file. The two box handlers
// do nothing while LoadingControls is set, so opening an item does not replace the choices it
// already holds.
constexpr int Decoding = 13;
constexpr int Audio = 14;
constexpr int Colour = 15;

using W = WindowAdvancedSettings;

// The skip popups share their rows: "Disable" (nothing asked) and "None"
// (skip nothing) are different choices.
constexpr const char *SkipRows = "Disable\nNone\nNoref\nBidir\nNokey\nAll";

// The Decoding rows start at 52 because the page's first control, described elsewhere, stands
// above them. Popups are 32 apart and boxes 26: the twelfth flag is at 220 + 11 * 26 = 506. A
// control put in between means moving all those below it. The entries of the colour popups must
// keep their order, as SourceColourRowsOf gives row numbers for them: row 1 of VideoColorRange is
// "MPEG (16-235)" and row 2 is "JPEG (0-255)". Button1 has neither a field nor an onChange;
// Button1_Pressed passes its result to TextFieldCoverArtFile, which has the field.
const AdvancedControlRow kRows[] = {
    // Decoding: five more popups, then twelve demuxer and decoder flags.
    {.name = "ErrorDetectionText", .panel = Decoding, .at = LabelAt(52), .caption = "Error detection aggressivity"},
    {.id = C::VideoDecodeErrorDetectionAgressivity, .name = "VideoDecodeErrorDetectionAgressivity", .kind = Popup,
     .panel = Decoding, .at = FieldAt(52), .caption = "Disable\nCareful\nCompliant\nAggressive\nVery aggressive",
     .tooltip = "FFmpeg command: -err_detect", .field = RowField(&A::EncodeOption_DecodeErrorDetectionAgressivity)},
    {.name = "SkipLoopFilterText", .panel = Decoding, .at = LabelAt(84), .caption = "Skip Loop Filter"},
    {.id = C::VideoDecodeSkipLoopFilter, .name = "VideoDecodeSkipLoopFilter", .kind = Popup, .panel = Decoding,
     .at = FieldAt(84), .caption = SkipRows, .tooltip = "FFmpeg command: -skip_loop_filter",
     .field = RowField(&A::EncodeOption_DecodeSkipLoopFilter)},
    {.name = "SkipIDCTText", .panel = Decoding, .at = LabelAt(116), .caption = "Skip IDCT"},
    {.id = C::VideoDecodeIDCTFilter, .name = "VideoDecodeIDCTFilter", .kind = Popup, .panel = Decoding,
     .at = FieldAt(116), .caption = SkipRows, .tooltip = "FFmpeg command: -skip_idct",
     .field = RowField(&A::EncodeOption_DecodeIDCTFilter)},
    {.name = "SkipFrameText", .panel = Decoding, .at = LabelAt(148), .caption = "Skip Frame"},
    {.id = C::VideoDecodeFrameFilter, .name = "VideoDecodeFrameFilter", .kind = Popup, .panel = Decoding,
     .at = FieldAt(148), .caption = SkipRows, .tooltip = "FFmpeg command: -skip_frame",
     .field = RowField(&A::EncodeOption_DecodeFrameFilter)},
    {.name = "SkipFrameText1", .panel = Decoding, .at = LabelAt(180), .caption = "Request Channels to decode"},
    {.id = C::VideoDecodeRequestAudioChannels, .name = "VideoDecodeRequestAudioChannels", .kind = Popup,
     .panel = Decoding, .at = FieldAt(180), .caption = "Disable\nMono\nStereo\nSurround\n4.0\n5.0\n5.1\n7\n7.1",
     .tooltip = "FFmpeg command: -request_channel_layout",
     .field = RowField(&A::EncodeOption_DecodeRequestAudioChannels)},
    {.id = C::VideoDecodeGenPTS, .name = "VideoDecodeGenPTS", .kind = Check, .panel = Decoding, .at = AcrossAt(220),
     .caption = "Generate presentation time stamps (PTS)", .field = FlagField(&A::EncodeOption_DecodeGenPTS)},
    {.id = C::VideoDecodeIgnoreDTS, .name = "VideoDecodeIgnoreDTS", .kind = Check, .panel = Decoding,
     .at = AcrossAt(246), .caption = "Ignore decoding time stamps (DTS)",
     .field = FlagField(&A::EncodeOption_DecodeIgnoreDTS)},
    {.id = C::VideoDecodeIgnidx, .name = "VideoDecodeIgnidx", .kind = Check, .panel = Decoding, .at = AcrossAt(272),
     .caption = "Ignore index", .field = FlagField(&A::EncodeOption_DecodeIgnidx)},
    {.id = C::VideoDecodeDisableAVParser, .name = "VideoDecodeDisableAVParser", .kind = Check, .panel = Decoding,
     .at = AcrossAt(298), .caption = "Disable AVParsers", .field = FlagField(&A::EncodeOption_DecodeDisableAVParser)},
    {.id = C::VideoDecodeDoNotFillVal, .name = "VideoDecodeDoNotFillVal", .kind = Check, .panel = Decoding,
     .at = AcrossAt(324), .caption = "Do not fill in missing values that can be exactly calculated",
     .field = FlagField(&A::EncodeOption_DecodeDoNotFillVal)},
    {.id = C::VideoDecodekeepside, .name = "VideoDecodekeepside", .kind = Check, .panel = Decoding,
     .at = AcrossAt(350), .caption = "Dont merge side data", .field = FlagField(&A::EncodeOption_Decodekeepside)},
    {.id = C::VideoDecodesortdts, .name = "VideoDecodesortdts", .kind = Check, .panel = Decoding, .at = AcrossAt(376),
     .caption = "Try to interleave outputted packets by dts", .field = FlagField(&A::EncodeOption_Decodesortdts)},
    {.id = C::VideoDecodediscardcorrupt, .name = "VideoDecodediscardcorrupt", .kind = Check, .panel = Decoding,
     .at = AcrossAt(402), .caption = "Discard corrupted frames",
     .field = FlagField(&A::EncodeOption_Decodediscardcorrupt)},
    {.id = C::VideoDecodeForceDecodeFPS, .name = "VideoDecodeForceDecodeFPS", .kind = Check, .panel = Decoding,
     .at = AcrossAt(428), .caption = "Force decoding with selected FPS",
     .field = FlagField(&A::EncodeOption_DecodeForceDecodeFPS)},
    {.id = C::VideoDecodeSeekAny, .name = "VideoDecodeSeekAny", .kind = Check, .panel = Decoding, .at = AcrossAt(454),
     .caption = "Allow seeking to non-keyframes on demuxer level",
     .field = FlagField(&A::EncodeOption_DecodeSeekToAny)},
    {.id = C::VideoDecodeExternaltracks, .name = "VideoDecodeExternaltracks", .kind = Check, .panel = Decoding,
     .at = AcrossAt(480), .caption = "Enable loading of external tracks",
     .field = FlagField(&A::EncodeOption_DecodeExternalTracks)},
    {.id = C::VideoDecodeAbsolutePath, .name = "VideoDecodeAbsolutePath", .kind = Check, .panel = Decoding,
     .at = AcrossAt(506), .caption = "Allows loading of external tracks via absolute paths",
     .field = FlagField(&A::EncodeOption_DecodeAbsolutePath)},

    // Audio: AAC, Vorbis, Opus, AC3, FLAC, MP3 and DTS, a separator
    // between the encoders.
    {.name = "VideoAACLiblabel", .panel = Audio, .at = LabelAt(20), .caption = "AAC Encoder Library"},
    {.id = C::Convert_AudioAACEncoder, .name = "Convert_AudioAACEncoder", .kind = Popup, .panel = Audio,
     .at = FieldAt(20),
     .caption = "Auto\nFFmpeg build-in AAC encoder\nLibFaac\nLibVo-AACenc\nLibfdk_AAC (AAC HE)",
     .field = RowField(&A::EncodeOption_AudioAACEncoder)},
    {.name = "VideoAACLiblabel1", .panel = Audio, .at = LabelAt(52), .caption = "AAC Profile"},
    {.id = C::Convert_AudioAACProfile, .name = "Convert_AudioAACProfile", .kind = Popup, .panel = Audio,
     .at = FieldAt(52), .caption = "Auto\nAAC-MAIN\nAAC-LOW\nAAC-SSR\nAAC-LTP\nAAC-HE\nAAC-HE_V2\nAAC-LD\nAAC-ELD",
     .field = RowField(&A::EncodeOption_AudioAACProfile)},
    {.name = "VideoAACLiblabel2", .panel = Audio, .at = LabelAt(84), .caption = "AAC Stereo Coding Method"},
    {.id = C::Convert_AudioAACStereoEncoding, .name = "Convert_AudioAACStereoEncoding", .kind = Popup,
     .panel = Audio, .at = FieldAt(84),
     .caption = "Disabled\nAuto\nDisable Mid/Side Coding\nForce Mid/Side for whole frame",
     .field = RowField(&A::EncodeOption_AudioAACStereoEncoding)},
    {.name = "VideoAACLiblabel3", .panel = Audio, .at = LabelAt(116), .caption = "FFmpeg AAC encoder method"},
    {.id = C::Convert_AudioAACEncoderMethod, .name = "Convert_AudioAACEncoderMethod", .kind = Popup, .panel = Audio,
     .at = FieldAt(116),
     .caption = "Two loop searching (TLS) method\nFAAC-inspired method\nAverage noise to mask ratio (ANMR) "
                "trellis-based solution\nConstant quantizer method",
     .field = RowField(&A::EncodeOption_AudioAACEncoderMethod)},
    {.id = C::Convert_AudioAACImprovedEH, .name = "Convert_AudioAACImprovedEH", .kind = Check, .panel = Audio,
     .at = AcrossAt(148), .caption = "Improved quality for HE-AAC (LibFDK-aac)",
     .field = FlagField(&A::EncodeOption_AudioAACImprovedEH)},
    {.id = C::Convert_AudioAACCutoff, .name = "Convert_AudioAACCutoff", .kind = Check, .panel = Audio,
     .at = AcrossAt(174), .caption = "Use Cutoff bandwidth when encoding with an AAC encoder ",
     .field = FlagField(&A::EncodeOption_AudioAACCutoff)},
    {.name = "Separator30", .kind = Custom, .panel = Audio, .at = RuleAt(204), .make = &MakeSeparator},
    {.name = "VideoAACLiblabel4", .panel = Audio, .at = LabelAt(216), .caption = "Vorbis Encoder Library"},
    {.id = C::Convert_AudioVorbisLib, .name = "Convert_AudioVorbisLib", .kind = Popup, .panel = Audio,
     .at = FieldAt(216), .caption = "Auto\nFFmpeg build-in Vorbis\nLibVorbis",
     .field = RowField(&A::EncodeOption_AudioVorbisEncoder)},
    {.name = "Separator31", .kind = Custom, .panel = Audio, .at = RuleAt(246), .make = &MakeSeparator},
    {.name = "VideoAACLiblabel8", .panel = Audio, .at = LabelAt(258), .caption = "Opus Encoder Library"},
    {.id = C::Convert_AudioOpusLib, .name = "Convert_AudioOpusLib", .kind = Popup, .panel = Audio,
     .at = FieldAt(258), .caption = "FFmpeg native Opus encoder\nLibOpus encoder",
     .field = RowField(&A::EncodeOption_AudioOpusEncoder)},
    {.name = "Separator40", .kind = Custom, .panel = Audio, .at = RuleAt(288), .make = &MakeSeparator},
    {.id = C::Convert_AudioAC3ChannelCoupling, .name = "Convert_AudioAC3ChannelCoupling", .kind = Check,
     .panel = Audio, .at = AcrossAt(300), .caption = "Use Channel Coupling (AC3)",
     .tooltip = "FFmpeg command : -channel_coupling", .field = FlagField(&A::EncodeOption_AudioAC3ChannelCoupling)},
    {.name = "VideoAACLiblabel5", .panel = Audio, .at = LabelAt(328), .caption = "AC3 Coupling Start Band"},
    {.id = C::Convert_AudioAC3cplStartBand, .name = "Convert_AudioAC3cplStartBand", .kind = Popup, .panel = Audio,
     .at = FieldAt(328), .caption = "Auto\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15",
     .field = RowField(&A::EncodeOption_AudioAC3cplStartBand)},
    {.name = "Separator32", .kind = Custom, .panel = Audio, .at = RuleAt(358), .make = &MakeSeparator},
    {.name = "VideoAACLiblabel6", .panel = Audio, .at = LabelAt(370), .caption = "FLAC Compression Level"},
    {.id = C::Convert_AudioFLACCompLvl, .name = "Convert_AudioFLACCompLvl", .kind = Slider, .panel = Audio,
     .at = FieldAt(370), .caption = "0\n12", .tooltip = "FFmpeg command: -compression_level",
     .field = NumberField(&A::EncodeOption_AudioFLACCompLvl)},
    {.name = "Separator33", .kind = Custom, .panel = Audio, .at = RuleAt(400), .make = &MakeSeparator},
    {.id = C::Convert_AudioMP3ABR, .name = "Convert_AudioMP3ABR", .kind = Check, .panel = Audio, .at = AcrossAt(412),
     .caption = "Use Average Bitrate (MP3)", .field = FlagField(&A::EncodeOption_AudioMP3ABR)},
    {.id = C::Convert_AudioMP3Bitreserovir, .name = "Convert_AudioMP3Bitreserovir", .kind = Check, .panel = Audio,
     .at = AcrossAt(438), .caption = "Disable bit reservoir (MP3)",
     .field = FlagField(&A::EncodeOption_AudioMP3BitReservoir)},
    {.id = C::Convert_AudioMP3AddCoverart, .name = "Convert_AudioMP3AddCoverart", .kind = Check, .panel = Audio,
     .at = AcrossAt(464), .caption = "Add Cover Art",
     .tooltip = "Adds a picture to the MP3 file: the one chosen, else one named as the source beside it "
                "(.jpeg, .jpg or .png).",
     .field = FlagField(&A::EncodeOption_AudioMPAddCoverArt), .onChange = &W::Convert_AudioMP3AddCoverart_Action},
    {.id = C::Button1, .name = "Button1", .kind = ControlKind::PushButton, .panel = Audio,
     .at = QRect(62, 492, 150, 24), .caption = "Select Image File"},
    {.id = C::TextFieldCoverArtFile, .name = "TextFieldCoverArtFile", .kind = Edit, .panel = Audio,
     .at = QRect(220, 493, 305, 22), .field = TextField(&A::EncodeOption_AudioMPAddCoverArtPath)},
    {.name = "Separator39", .kind = Custom, .panel = Audio, .at = RuleAt(526), .make = &MakeSeparator},
    {.name = "VideoAACLiblabel7", .panel = Audio, .at = LabelAt(538), .caption = "DTS Profile"},
    {.id = C::Convert_AudioDTSProfile, .name = "Convert_AudioDTSProfile", .kind = Popup, .panel = Audio,
     .at = FieldAt(538), .caption = "Auto\nDTS ES\nDTS 96 24\nDTS HD HRA\nDTS HD MA",
     .field = RowField(&A::EncodeOption_AudioDTSProfile)},

    // Colour: the source's own description, then the four choices of the
    // output's colour description and the chroma sample location.
    {.id = C::Convert_VideoUseColorsFromSource, .name = "Convert_VideoUseColorsFromSource", .kind = Check,
     .panel = Colour, .at = AcrossAt(20), .caption = "Use Color Setting from Source (when available)",
     .tooltip = "Takes the colour description of the source into the four choices below when ticked; they "
                "stay yours to change.",
     .field = FlagField(&A::EncodeOption_ColorUseSource), .onChange = &W::Convert_VideoUseColorsFromSource_Action},
    {.name = "StaticText261", .panel = Colour, .at = LabelAt(52), .caption = "Color Primaries"},
    {.id = C::VideoColorPrimaries, .name = "VideoColorPrimaries", .kind = Popup, .panel = Colour, .at = FieldAt(52),
     .caption = "Default\nBT.709\nBT.470 M\nBT.470 BG\nSMPTE 170 M\nSMPTE 240 M\nFilm\nBT.2020\nSMPTE 428-1\n"
                "SMPTE 431-2\nSMPTE 432-1\nJEDEC P22\nEBU 3213-E",
     .tooltip = "FFmpeg command: -color_primaries", .field = RowField(&A::EncodeOption_ColorPrimaries)},
    {.name = "StaticText2611", .panel = Colour, .at = LabelAt(84), .caption = "Color Transfer Characteristic"},
    {.id = C::VideoColorTransfert, .name = "VideoColorTransfert", .kind = Popup, .panel = Colour, .at = FieldAt(84),
     .caption = "Default\nBT.709\nBT.1361\nBT.2020 - 10 bit\nBT.2020 - 12 bit\nGamma 2.2\nGamma 2.8\nSMPTE 170 M\n"
                "SMPTE 240 M\nLinear\nLOG\nLog Square Root\nIEC 61966-2-4\nIEC 61966-2-1\nSMPTE ST 2084\n"
                "SMPTE ST 428-1\nARIB STD-B67",
     .tooltip = "FFmpeg command: -color_trc", .field = RowField(&A::EncodeOption_ColorTransfert)},
    {.name = "StaticText26111", .panel = Colour, .at = LabelAt(116), .caption = "Colorspace"},
    {.id = C::VideoColorSpace, .name = "VideoColorSpace", .kind = Popup, .panel = Colour, .at = FieldAt(116),
     .caption = "Default\nRGB\nBT.709\nBT.470 BG\nBT.2020 NCL\nBT.2020 CL\nSMPTE 170 M\nSMPTE 240 M\nSMPTE 2085\n"
                "YCOCG\nFourCC",
     .tooltip = "FFmpeg command: -colorspace", .field = RowField(&A::EncodeOption_ColorSpace)},
    {.name = "StaticText261111", .panel = Colour, .at = LabelAt(148), .caption = "Color Range"},
    {.id = C::VideoColorRange, .name = "VideoColorRange", .kind = Popup, .panel = Colour, .at = FieldAt(148),
     .caption = "Default\nMPEG (16-235)\nJPEG (0-255)", .tooltip = "FFmpeg command: -color_range",
     .field = RowField(&A::EncodeOption_ColorRange)},
    {.name = "Label000001", .panel = Colour, .at = LabelAt(180), .caption = "Chroma Sample Location"},
    {.id = C::VideoChromaSampleLocation, .name = "VideoChromaSampleLocation", .kind = Popup, .panel = Colour,
     .at = FieldAt(180), .caption = "Default\nLeft\nCenter\nTopleft\nTop\nBottomleft\nBottom",
     .tooltip = "FFmpeg command: -chroma_sample_location",
     .field = RowField(&A::EncodeOption_chromasamplelocation)},
};

} // namespace

// Gives a view of the table without copying a row. The table has static storage, so the caller may
// keep the span or pointers to its rows for as long as the program runs.
std::span<const AdvancedControlRow> SourceAndSoundPages()
{
    // The length comes from the array itself, so rows can be added or removed above without a
    // change here.
    return kRows;
}

// The page's handlers.

namespace {
// A picture named as the source, beside it; empty when none.
QString CoverArtBesideSource(const QString &sourcePath)
{
    // Only takes the path apart into folder and name. The source itself need not exist, since
    // nothing here asks for it on the disk.
    const QFileInfo source(sourcePath);
    // The order is the order of preference: with both a .jpeg and a .png beside the source, the
    // .jpeg is taken and the search ends. The suffixes are in lower case, so where file names are
    // case-sensitive a picture ending in .JPG is not found.
    for (const char *suffix : {".jpeg", ".jpg", ".png"}) {
        // completeBaseName drops only the last suffix, so dots within the name survive:
        // /media/show.part1.mkv leads to /media/show.part1.jpeg first. With baseName it would be
        // /media/show.jpeg, and several parts would share one picture.
        const QString candidate = source.dir().filePath(source.completeBaseName() + QLatin1String(suffix));
        // The test for an empty path is not idle: such a path has an empty name and the current
        // folder, so the first candidate would be a file called just ".jpeg" in the working
        // directory. isFile also turns down a folder that happens to bear the picture's name.
        if (!sourcePath.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}
} // namespace

// Acts on the tick only. Unticking leaves the four popups with what was taken over, and the user
// may alter them afterwards without the box being touched. To read the source again, the box has
// to be unticked and ticked once more.
void WindowAdvancedSettings::Convert_VideoUseColorsFromSource_Action()
{
    // Fetched before the tests because the description is read from the item itself, while the
    // record is only asked for its presence.
    const auto item = EditedItem();
    // The loading test protects stored work: an item whose box is ticked may hold colours the user
    // changed later, and filling the page would otherwise overwrite them with those of the source.
    // The box is asked last, after it is known that there is something to edit.
    if (LoadingControls || !Record() || !item || !Get<QCheckBox>(C::Convert_VideoUseColorsFromSource)->isChecked())
        return;
    // Row numbers for the popups, not colour names. A negative number means that there is no row
    // to set for that property.
    const SourceColourRows rows = SourceColourRowsOf(*item);
    // Each popup stores (and marks) its row as a choice would.
    const std::pair<C, int> choices[] = {{C::VideoColorRange, rows.range},
                                         {C::VideoColorSpace, rows.space},
                                         {C::VideoColorPrimaries, rows.primaries},
                                         {C::VideoColorTransfert, rows.transfer}};
    // Negative rows are skipped so that a gap in the source's description does not wipe out an
    // earlier choice. With range 2 and space -1, the range popup goes to "JPEG (0-255)" and the
    // colorspace popup keeps its entry. A popup that already shows the row sends no change, and
    // nothing is stored anew. The chroma sample location is not among the choices and stays as it
    // is.
    for (const auto &[id, row] : choices)
        if (row >= 0)
            Get<QComboBox>(id)->setCurrentIndex(row);
}

// Offers a picture when the box is ticked, but only where no path is stored yet. Unticking does
// not clear the path, so ticking the box again finds the old one and leaves it alone.
void WindowAdvancedSettings::Convert_AudioMP3AddCoverart_Action()
{
    const auto item = EditedItem();
    // Needed for its content as well as its presence: the path stored in it decides whether a
    // search is made at all.
    AdvancedObject *record = Record();
    // Without the loading test, opening an item with the box ticked and no path would search the
    // disk and put a path into the record without the user having done anything.
    if (LoadingControls || !record || !Get<QCheckBox>(C::Convert_AudioMP3AddCoverart)->isChecked())
        return;
    // The field is where a found path goes in. The record is not written here, so the text shown
    // and the text stored cannot drift apart.
    auto *path = Get<QLineEdit>(C::TextFieldCoverArtFile);
    // Asks the record rather than the field. A path that is stored counts even if its file is gone
    // by now: no check of the disk is made here, and no other picture takes its place.
    if (!record->EncodeOption_AudioMPAddCoverArtPath.isEmpty())
        return; // the picture chosen stays
    // The search depends on the source's path alone. For /media/clip.mp4 it tries clip.jpeg,
    // clip.jpg and clip.png in /media, and it gives an empty string if none of them is a file.
    const QString found = CoverArtBesideSource(item->sourcePath);
    // A placeholder shows only while the field is empty, so the message can appear without
    // becoming a path. It is taken away again when a picture is found; otherwise it would come
    // back, no longer true, once the user cleared the field.
    path->setPlaceholderText(found.isEmpty() ? QStringLiteral("No related image file found.") : QString());
    // With nothing found this sets an empty text, which leaves an empty field as it was, so that
    // only the placeholder speaks.
    path->setText(found); // stored as a choice
}

// Lets the user name a picture, which replaces a path already there, unlike the search made on
// ticking the box. The box itself is not ticked by this: a path can be set while adding cover art
// is off. There is no test for a load, since a press comes from the user and not from filling the
// page.
void WindowAdvancedSettings::Button1_Pressed()
{
    // Tested before the dialog opens, so that nobody is asked for a file that no record could
    // take.
    if (!Record())
        return;
    // The patterns in parentheses decide which files are listed, and they cover the same three
    // suffixes as the search beside the source. The dialog starts in the user's documents folder,
    // whatever path the field holds.
    const QString chosen =
        AskOpenFile(QStringLiteral("Select an cover art image file."), QStringLiteral("image/png (*.png *.jpg *.jpeg)"),
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // An empty answer means that no file was picked, and the present path stays. Passing it on
    // would clear the field, and with it the picture chosen before.
    if (!chosen.isEmpty())
        Get<QLineEdit>(C::TextFieldCoverArtFile)->setText(chosen);
}
