// The stream-format pages of the advanced settings window: MPEG-TS (11),
// WebM for VP8 and VP9 (12), and the first control of Decoding (13).
#include "model/BatchGlobals.h"
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using namespace AdvancedPageKinds;

// Page numbers, used as the .panel of each row below. This page mixes two kinds of typed field:
// the two PIDs carry HexDigits with a limit of 4 digits, so "1000" means 4096 there, while payload
// size, header resend and muxrate lack that trait and allow 10, 10 and 9 digits. Keep trait and
// limit together when changing a field, since the same digits stand for another number once
// HexDigits is added or removed.
constexpr int MpegTS = 11;
// On this page three sliders run from -1 to 99 with OffBelowOne, and their tooltips give the
// option as the value shown minus 1: 51 stands for 50, 1 stands for 0, and below 1 the option is
// left out. The extra step is what lets a real 0 be told apart from "not set". The speed slider's
// positions 1 to 32 cover -15 to 16, so position 16 is the encoder's 0 and position 17 its 1.
constexpr int WebM = 12;
// Only one label and one popup use this number here; further rows for the same page come from
// another table, so a position chosen here has to leave room for them.
constexpr int Decoding = 13;

using W = WindowAdvancedSettings;

// Designated initializers must follow the order in which the struct declares its members, so a new
// entry keeps the sequence seen here, from .id to .onChange; a member left out takes its default,
// as the plain labels do with .id and .kind. Go by .panel and not by .name to find a row's page:
// VideoVP8Qualitylabel1 sits on the MPEG-TS page. A popup's caption lists its choices split by
// newlines, a slider's its two ends. Positions are absolute, 32 apart for labelled rows and 26
// between the closing checkboxes, so inserting a row means moving those under it.
const AdvancedControlRow kRows[] = {
    // MPEG-TS: the switch of m2ts mode, five typed values ("-" for none),
    // three more switches. The PIDs are hexadecimal, as the muxer takes them.
    {.id = C::VideoMpegTSm2tsMode, .name = "VideoMpegTSm2tsMode", .kind = Check, .panel = MpegTS,
     .at = AcrossAt(20), .caption = "Enable m2ts mode", .tooltip = "FFmpeg command: -mpegts_m2ts_mode 1",
     .field = FlagField(&A::EncodeOption_MpegTSm2tsMode)},
    {.name = "VideoVP8Qualitylabel1", .panel = MpegTS, .at = LabelAt(52),
     .caption = "First pid of the PMT (hex 0020-1F00)"},
    {.id = C::VideoMpegTSPMTStart, .name = "VideoMpegTSPMTStart", .kind = Edit, .panel = MpegTS, .at = FieldAt(52),
     .tooltip = "FFmpeg command: -mpegts_pmt_start_pid\n\nHexadecimal digits (\"1000\" is the default of the "
                "muxer); \"-\" leaves it to the muxer.",
     .field = TextField(&A::EncodeOption_MpegTSPMTStart), .traits = T::DashText | T::HexDigits, .digits = 4,
     .onChange = &W::VideoMpegTSPMTStart_TextChange},
    {.name = "VideoVP8Qualitylabel11", .panel = MpegTS, .at = LabelAt(84), .caption = "First pid. (hex 0100-0F00)"},
    {.id = C::VideoMpegTSStart_pid, .name = "VideoMpegTSStart_pid", .kind = Edit, .panel = MpegTS,
     .at = FieldAt(84),
     .tooltip = "FFmpeg command: -mpegts_start_pid\n\nHexadecimal digits (\"100\" is the default of the muxer); "
                "\"-\" leaves it to the muxer.",
     .field = TextField(&A::EncodeOption_MpegTSStart_pid), .traits = T::DashText | T::HexDigits, .digits = 4},
    {.name = "VideoVP8Qualitylabel112", .panel = MpegTS, .at = LabelAt(116), .caption = "Minimum PES packet payload"},
    {.id = C::VideoMpegTSPayloadSize, .name = "VideoMpegTSPayloadSize", .kind = Edit, .panel = MpegTS,
     .at = FieldAt(116), .tooltip = "FFmpeg command: -pes_payload_size",
     .field = TextField(&A::EncodeOption_MpegTSPayloadSize), .traits = T::DashText, .digits = 10},
    {.name = "VideoVP8Qualitylabel1121", .panel = MpegTS, .at = LabelAt(148),
     .caption = "Reemit PAT/PMT before writing"},
    {.id = C::VideoMpegTSResendHeaders, .name = "VideoMpegTSResendHeaders", .kind = Edit, .panel = MpegTS,
     .at = FieldAt(148), .tooltip = "FFmpeg command: -resend_headers",
     .field = TextField(&A::EncodeOption_MpegTSResendHeaders), .traits = T::DashText, .digits = 10},
    {.name = "VideoVP8Qualitylabel111", .panel = MpegTS, .at = LabelAt(180), .caption = "Muxrate (kbit/s)"},
    {.id = C::Videompegtsmuxrate, .name = "Videompegtsmuxrate", .kind = Edit, .panel = MpegTS, .at = FieldAt(180),
     .tooltip = "FFmpeg command: -muxrate", .field = TextField(&A::EncodeOption_MpegTSMuxrate),
     .traits = T::DashText, .digits = 9},
    {.id = C::VideoMpegTSReemitPATPMT, .name = "VideoMpegTSReemitPATPMT", .kind = Check, .panel = MpegTS,
     .at = AcrossAt(216), .caption = "Reemit PAT/PMT before writing the next packet",
     .tooltip = "FFmpeg command: -mpegts_flags resend_headers", .field = FlagField(&A::EncodeOption_MpegTSReemitPATPMT)},
    {.id = C::VideoMpegTSLATM, .name = "VideoMpegTSLATM", .kind = Check, .panel = MpegTS, .at = AcrossAt(242),
     .caption = "Use LATM packetization for AAC", .tooltip = "FFmpeg command: -mpegts_flags latm",
     .field = FlagField(&A::EncodeOption_MpegTSLATM)},
    {.id = C::VideoMpegTSDontoffset, .name = "VideoMpegTSDontoffset", .kind = Check, .panel = MpegTS,
     .at = AcrossAt(268), .caption = "Dont offset dts/pts", .tooltip = "FFmpeg command: -mpegts_copyts 1",
     .field = FlagField(&A::EncodeOption_MpegTSDontoffset)},

    // WebM: three popups, eight sliders, two popups, four switches.
    {.name = "VideoVP8Qualitylabel", .panel = WebM, .at = LabelAt(20), .caption = "Quality"},
    {.id = C::VideoVP8Quality, .name = "VideoVP8Quality", .kind = Popup, .panel = WebM, .at = FieldAt(20),
     .caption = "Default\nBest\nGood\nRealtime", .tooltip = "FFmpeg command: -quality",
     .field = RowField(&A::EncodeOption_VP8Quality)},
    {.name = "Videovp8strengthlabel111", .panel = WebM, .at = LabelAt(52), .caption = "Profile"},
    {.id = C::VideoVP8Profile, .name = "VideoVP8Profile", .kind = Popup, .panel = WebM, .at = FieldAt(52),
     .caption = "Default\n1\n2\n3", .tooltip = "FFmpeg command: -profile", .field = RowField(&A::EncodeOption_VP8Profile)},
    {.name = "Videovp8strengthlabel1111", .panel = WebM, .at = LabelAt(84), .caption = "VP8 Time to spend encoding"},
    {.id = C::VideoVP8DeadLine, .name = "VideoVP8DeadLine", .kind = Popup, .panel = WebM, .at = FieldAt(84),
     .caption = "Default\nBest\nGood\nRealtime", .tooltip = "FFmpeg command: -deadline",
     .field = RowField(&A::EncodeOption_VP8DeadLine)},
    // The speed modifier shows the encoder's own value (-15 to 16, 0 in
    // the middle), which is what the record holds.
    {.name = "NoiseReductionText13", .panel = WebM, .at = LabelAt(116), .caption = "Quality/Speed ratio modifier"},
    {.id = C::VideoVP8CPUUsed, .name = "VideoVP8CPUUsed", .kind = Centre, .panel = WebM, .at = FieldAt(116),
     .caption = "1\n32",
     .tooltip = "FFmpeg command: -cpu-used\n\nBelow 0: slower and better; above 0: faster. 1 is the encoder's own.",
     .field = OffsetField(&A::EncodeOption_VP8CpuUsed, VP8CpuUsedCentre)},
    {.name = "Videoarnrmax", .panel = WebM, .at = LabelAt(148), .caption = "Noise sensitivity"},
    {.id = C::VideoVP8NoiseSensitivity, .name = "VideoVP8NoiseSensitivity", .kind = Slider, .panel = WebM,
     .at = FieldAt(148), .caption = "0\n4", .tooltip = "FFmpeg command: -noise-sensitivity",
     .field = NumberField(&A::EncodeOption_VP8NoiseSensitivity)},
    {.name = "Videovp8strengthlabel", .panel = WebM, .at = LabelAt(180), .caption = "Reduction filter strength"},
    {.id = C::VideoVP8strengthSlider, .name = "VideoVP8strengthSlider", .kind = Slider, .panel = WebM,
     .at = FieldAt(180), .caption = "0\n6", .tooltip = "FFmpeg command: -arnr-strength",
     .field = NumberField(&A::EncodeOption_VP8strength)},
    {.name = "Videovp8strengthlabel11", .panel = WebM, .at = LabelAt(212), .caption = "Frames to look ahead for alt ref"},
    {.id = C::VideoVP8LagFramesSlider, .name = "VideoVP8LagFramesSlider", .kind = Slider, .panel = WebM,
     .at = FieldAt(212), .caption = "0\n25", .tooltip = "FFmpeg command: -lag-in-frames",
     .field = NumberField(&A::EncodeOption_VP8LagFrames)},
    {.name = "NoiseReductionText11", .panel = WebM, .at = LabelAt(244), .caption = "Maximum I-frame bitrate"},
    {.id = C::VideoVP8maxintrarate, .name = "VideoVP8maxintrarate", .kind = Slider, .panel = WebM, .at = FieldAt(244),
     .caption = "-1\n99", .tooltip = "FFmpeg command: -max-intra-rate (the value shown minus 1; Off: none)",
     .field = NumberField(&A::EncodeOption_VP8maxintrarate), .traits = T::OffBelowOne},
    {.name = "NoiseReductionText111", .panel = WebM, .at = LabelAt(276), .caption = "ALTREF noise reduction frames"},
    {.id = C::VideoVP8ALTREFNRMaxFrames, .name = "VideoVP8ALTREFNRMaxFrames", .kind = Slider, .panel = WebM,
     .at = FieldAt(276), .caption = "0\n15", .tooltip = "FFmpeg command: -arnr-maxframes",
     .field = NumberField(&A::EncodeOption_VP8ALTREFNRMaxFrames)},
    {.name = "NoiseReductionText12", .panel = WebM, .at = LabelAt(308), .caption = "Datarate undershoot"},
    {.id = C::VideoVP8Undershoot, .name = "VideoVP8Undershoot", .kind = Slider, .panel = WebM, .at = FieldAt(308),
     .caption = "-1\n99", .tooltip = "FFmpeg command: -undershoot-pct (the value shown minus 1; Off: none)",
     .field = NumberField(&A::EncodeOption_VP8UndershootPCT), .traits = T::OffBelowOne},
    {.name = "NoiseReductionText112", .panel = WebM, .at = LabelAt(340), .caption = "Datarate overshoot"},
    {.id = C::VideoVP8Overshoot, .name = "VideoVP8Overshoot", .kind = Slider, .panel = WebM, .at = FieldAt(340),
     .caption = "-1\n99", .tooltip = "FFmpeg command: -overshoot-pct (the value shown minus 1; Off: none)",
     .field = NumberField(&A::EncodeOption_VP8OvershootPCT), .traits = T::OffBelowOne},
    {.name = "Videovp8strengthlabel1", .panel = WebM, .at = LabelAt(372), .caption = "ALTREF noise reduction filter"},
    {.id = C::VideoVP8ARNR, .name = "VideoVP8ARNR", .kind = Popup, .panel = WebM, .at = FieldAt(372),
     .caption = "None\nBackward Blur\nForward Blur\nCenter Blur", .tooltip = "FFmpeg command: -arnr_type",
     .field = RowField(&A::EncodeOption_VP8ARNR)},
    {.name = "Videovp8strengthlabel11111", .panel = WebM, .at = LabelAt(404),
     .caption = "Error resilience configuration"},
    {.id = C::VideoVP8Errorresilience2, .name = "VideoVP8Errorresilience2", .kind = Popup, .panel = WebM,
     .at = FieldAt(404), .caption = "Default\nPartitions", .tooltip = "FFmpeg command: -error-resilient",
     .field = RowField(&A::EncodeOption_VP8Errorresilience2)},
    {.id = C::VideoVP8autoaltref, .name = "VideoVP8autoaltref", .kind = Check, .panel = WebM, .at = AcrossAt(440),
     .caption = "Use Alternate Reference frames (2-pass only)", .tooltip = "FFmpeg command: -auto-alt-ref",
     .field = FlagField(&A::EncodeOption_VP8autoaltref)},
    {.id = C::VideoVP8UseALTREF, .name = "VideoVP8UseALTREF", .kind = Check, .panel = WebM, .at = AcrossAt(466),
     .caption = "Alternate reference frames", .field = FlagField(&A::EncodeOption_VP8UseALTREF)},
    {.id = C::VideoVP8Resilience, .name = "VideoVP8Resilience", .kind = Check, .panel = WebM, .at = AcrossAt(492),
     .caption = "Error Resilience", .field = FlagField(&A::EncodeOption_VP8Resilience)},
    {.id = C::VideoVP8AlphaMode, .name = "VideoVP8AlphaMode", .kind = Check, .panel = WebM, .at = AcrossAt(518),
     .caption = "Enable Alpha Channel support",
     .tooltip = "Encodes the alpha channel: the output's pixel format becomes YUVA420p.",
     .field = FlagField(&A::EncodeOption_VP8AlphaMode), .onChange = &W::VideoVP8AlphaMode_Action},

    // Decoding: its first control; the rest of the page comes with the
    // decoding options.
    {.name = "ErrorConcealmentText", .panel = Decoding, .at = LabelAt(20), .caption = "Error concealment strategy"},
    {.id = C::VideoDecodeErrorConcealment, .name = "VideoDecodeErrorConcealment", .kind = Popup, .panel = Decoding,
     .at = FieldAt(20),
     .caption = "Disable\nIterative motion vector search (slow)\nStrong deblock filter for damaged MBs",
     .tooltip = "FFmpeg command: -ec", .field = RowField(&A::EncodeOption_DecodeErrorConcealment)},
};

} // namespace

// Hands out the whole table as one list, with the rows of all three pages in a single span; a
// caller that wants one page has to pick by .panel. The span owns nothing and copies nothing. It
// stays valid after the return because kRows has static storage duration; a table built inside the
// function as an ordinary local would leave the caller with a dangling view.
std::span<const AdvancedControlRow> StreamFormatPages()
{
    // The span takes its length from the array type, so rows can be added or removed without a
    // count to keep in step.
    return kRows;
}

// The page's handlers.

void WindowAdvancedSettings::VideoMpegTSPMTStart_TextChange()
{
    // A load shows what the record holds.
    if (LoadingControls || !Record())
        return;
    // The pointer is used without a null check, so the table must keep a row with this id, and its
    // kind must stay one that is built as a QLineEdit.
    auto *field = Get<QLineEdit>(C::VideoMpegTSPMTStart);
    // Trimming affects only this local copy. Blanks around the digits neither count towards the
    // length test below nor reach HexValue, and the field itself keeps what was typed.
    const QString text = field->text().trimmed();
    // Runs while the user is typing, so only the upper end can be judged: "10" may still grow into
    // "1000", but more digits never bring a number that is too large back into range. With the
    // caption's end of 1F00 (7936) as the limit, "1F0" (496) stays, while "1F01" (7937) is
    // replaced by "-", which leaves the PID to the muxer. The replacement changes the text again;
    // should that call this handler once more, "-" is a single character, fails the length test
    // and ends the chain.
    if (text.size() >= 2 && text != QLatin1String("-") && HexValue(text) > PmtLast)
        field->setText(QStringLiteral("-"));
}

// Keeps the output's pixel format in step with the alpha switch, since an alpha channel needs a
// format with an alpha plane: YUVA420p has one, YUV420p does not. Both branches name VP8 and VP9,
// because the two codecs share this page and its switch. The row's .field binds the flag itself,
// so this handler deals with the pixel format alone.
void WindowAdvancedSettings::VideoVP8AlphaMode_Action()
{
    // Filling the checkbox from a record can raise the same change as a click. Without this test,
    // merely showing a record could overwrite the pixel format stored in it; with no record there
    // is nothing to change.
    if (LoadingControls || !Record())
        return;
    // The state is read from the checkbox and not from the record, so the result does not depend
    // on whether the flag has been stored yet. Switching off also passes YUVA420p as a list of its
    // own, which switching on leaves out; keep that entry equal to the format set in the first
    // branch, or the two directions no longer match.
    if (Get<QCheckBox>(C::VideoVP8AlphaMode)->isChecked())
        SetVideoPixelFormat({"VP8", "VP9"}, QStringLiteral("YUVA420p"));
    else
        SetVideoPixelFormat({"VP8", "VP9"}, QStringLiteral("YUV420p"), {QStringLiteral("YUVA420p")});
}
