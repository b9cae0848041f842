// The GOP and timestamp page of the advanced settings window (3): the group
// of pictures of the encoder, then the output's timestamps and timecode.
#include "model/BatchGlobals.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/advanced/AdvancedPageRows.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

using namespace AdvancedPageKinds;

// The page panel's number for this page. The DASH page's switch also sets three controls found
// here, by their ids: the automatic GOP, the GOP size and the minimum GOP length.
constexpr int Gop = 3;

// Heights are fixed numbers: a check box takes 26 pixels, and a label with its field 32, both
// given the same height. A row added in the middle therefore means moving all those below it. Two
// handlers depend on what is written here: ApplyGopCoupling finds its controls by their names, and
// VideoTimecodeType_Change takes the first item of the timecode types as the only one without drop
// frames.
const AdvancedControlRow kRows[] = {
    {.id = C::Convert_AdvancedClosedGOP, .name = "Convert_AdvancedClosedGOP", .kind = Check, .panel = Gop,
     .at = AcrossAt(20), .caption = "Closed GOP",
     .tooltip = "FFmpeg command: -cgop\n\nClosed GOP required for multi-angle DVDs",
     .field = FlagField(&A::EncodeOption_ClosedGOP)},
    {.id = C::Convert_AdvancedEnforceGOP, .name = "Convert_AdvancedEnforceGOP", .kind = Check, .panel = Gop,
     .at = AcrossAt(46), .caption = "Strictly Enforce GOP Size", .tooltip = "FFmpeg command: -strict_gop",
     .field = FlagField(&A::EncodeOption_EnforceGOP)},
    {.id = C::Convert_AdvancedGOPAutoSet, .name = "Convert_AdvancedGOPAutoSet", .kind = Check, .panel = Gop,
     .at = AcrossAt(72), .caption = "Auto set GOP size and length",
     .tooltip = "Calculates best GOP size and length.\nNot recommended when encoding for Blu-ray",
     .field = FlagField(&A::EncodeOption_GOPAutoSet), .onChange = &WindowAdvancedSettings::Convert_AdvancedGOPAutoSet_Action},
    {.name = "GroupText34", .panel = Gop, .at = LabelAt(100), .caption = "Auto GOP multiplier"},
    {.id = C::Convert_AdvancedGOPAutoMultiplier, .name = "Convert_AdvancedGOPAutoMultiplier", .kind = Popup,
     .panel = Gop, .at = FieldAt(100), .caption = "x1\nx2\nx10\nx0.5",
     .tooltip = "With the automatic GOP on, the GOP size is the frame rate times this value (x10 at 25 frames per "
                "second gives a GOP of 250).\n\nLong GOPs compress a little better but make seeking harder; "
                "Blu-ray, broadcast and live streaming want 1x or 2x the frame rate.",
     .field = RowField(&A::EncodeOption_AutoGOPMultiplier)},
    {.name = "GroupText33", .panel = Gop, .at = LabelAt(132), .caption = "Group of picture size (GOP)"},
    {.id = C::VideoGOPSize, .name = "VideoGOPSize", .kind = Edit, .panel = Gop, .at = FieldAt(132),
     .tooltip = "FFmpeg command: -g\n\nThe key-frame interval (GOP length): the largest distance between two "
                "I-frames. Long intervals compress slightly better but make seeking harder and can stutter on some "
                "players; Blu-ray, broadcast and live streaming often need about one second's worth of frames.",
     .field = TextField(&A::EncodeOption_GOPSize), .traits = T::AutoText, .digits = 4},
    {.name = "GroupText331", .panel = Gop, .at = LabelAt(164), .caption = "Minimum GOP length"},
    {.id = C::VideoKeyintMin, .name = "VideoKeyintMin", .kind = Slider, .panel = Gop, .at = FieldAt(164),
     .caption = "0\n250",
     .tooltip = "FFmpeg command: -keyint_min   The least number of frames after an IDR frame before another one "
                "may be placed.",
     .field = NumberField(&A::EncodeOption_KeyintMin)},
    {.name = "PsychoVisualText11", .panel = Gop, .at = LabelAt(196), .caption = "Frames to look ahead"},
    {.id = C::VideoRCLookAhead, .name = "VideoRCLookAhead", .kind = Edit, .panel = Gop, .at = FieldAt(196),
     .tooltip = "FFmpeg command: -rc_lookahead\n\nThe number of frames the mb-tree rate control and the VBV "
                "look-ahead use, at most 250. More frames give better results but encode slower.",
     .field = TextField(&A::EncodeOption_RCLookAhead), .traits = T::AutoText, .digits = 5},
    {.name = "Separator6", .kind = Custom, .panel = Gop, .at = RuleAt(230), .make = &MakeSeparator},
    {.name = "PsychoVisualText112", .panel = Gop, .at = LabelAt(246), .caption = "Set Timescale of all Video Tracks"},
    {.id = C::VideoTimeScale, .name = "VideoTimeScale", .kind = Edit, .panel = Gop, .at = FieldAt(246),
     .tooltip = "FFmpeg command: -video_track_timescale", .field = TextField(&A::EncodeOption_VideoTrackTimescale)},
    {.name = "PsychoVisualText113", .panel = Gop, .at = LabelAt(278), .caption = "Set Input TS Scale"},
    {.id = C::VideoInputTSScale, .name = "VideoInputTSScale", .kind = Edit, .panel = Gop, .at = FieldAt(278),
     .tooltip = "FFmpeg command: -itsscale", .field = TextField(&A::EncodeOption_InputTSScale)},
    {.id = C::Convert_AdvancedAvoidnegativetimestamps, .name = "Convert_AdvancedAvoidnegativetimestamps",
     .kind = Check, .panel = Gop, .at = AcrossAt(310), .caption = "Avoid Negative Timestamps",
     .tooltip = "FFmpeg command: -avoid_negative_ts", .field = FlagField(&A::EncodeOption_Avoidnegativetimestamps)},
    {.id = C::Convert_AdvancedCopynonkeyframes, .name = "Convert_AdvancedCopynonkeyframes", .kind = Check,
     .panel = Gop, .at = AcrossAt(336), .caption = "Copy initial non-keyframes", .tooltip = "FFmpeg command: -copyinkf",
     .field = FlagField(&A::EncodeOption_Copynonkeyframes)},
    {.id = C::Convert_AdvancedCopyTimestamp, .name = "Convert_AdvancedCopyTimestamp", .kind = Check, .panel = Gop,
     .at = AcrossAt(362), .caption = "Copy timestamps",
     .tooltip = "FFmpeg command: -copyts\n\nCopy timestamps from input to output.",
     .field = FlagField(&A::EncodeOption_CopyTimestamp)},
    {.id = C::Convert_AdvancedStartAtZero, .name = "Convert_AdvancedStartAtZero", .kind = Check, .panel = Gop,
     .at = AcrossAt(388), .caption = "Shift input timestamps so they start at zero (needs copyts enabled)",
     .tooltip = "FFmpeg command: -start_at_zero\n\nWhen used with Copy Timestamps, shift input timestamps so they "
                "start at zero.",
     .field = FlagField(&A::EncodeOption_StartAtZero)},
    {.id = C::Convert_AdvancedCopyTimeCode, .name = "Convert_AdvancedCopyTimeCode", .kind = Check, .panel = Gop,
     .at = AcrossAt(414), .caption = "Copy Data Stream Timecode (if available)",
     .field = FlagField(&A::EncodeOption_CopyTimeCode)},
    {.id = C::Convert_AdvancedWriteTimeCode, .name = "Convert_AdvancedWriteTimeCode", .kind = Check, .panel = Gop,
     .at = AcrossAt(440), .caption = "Write Timecode", .field = FlagField(&A::EncodeOption_WriteTimeCode)},
    {.id = C::Convert_AdvancedWriteGOPTimeCode, .name = "Convert_AdvancedWriteGOPTimeCode", .kind = Check,
     .panel = Gop, .at = AcrossAt(466), .caption = "MPEG GOP Timecode (MPEG1 and MPEG2)",
     .field = FlagField(&A::EncodeOption_WriteGOPTimeCode)},
    {.name = "VideoFieldOrderText113", .panel = Gop, .at = LabelAt(494), .caption = "Timecode Type"},
    {.id = C::VideoTimecodeType, .name = "VideoTimecodeType", .kind = Popup, .panel = Gop, .at = FieldAt(494),
     .caption = "25fps non drop frame\n30fps drop frame\n29.97fps drop frame",
     .field = RowField(&A::EncodeOption_TimecodeType), .onChange = &WindowAdvancedSettings::VideoTimecodeType_Change},
    {.name = "PsychoVisualText111", .panel = Gop, .at = LabelAt(526), .caption = "Initial TimeCode value"},
    {.id = C::VideoTimeCodeStart, .name = "VideoTimeCodeStart", .kind = Edit, .panel = Gop, .at = FieldAt(526),
     .tooltip = "Hours, minutes, seconds and frames: 09:57:00:00, or 09:57:00;00 for a drop-frame timecode.",
     .field = TextField(&A::EncodeOption_TimeCodeStart)},
    {.name = "StaticText121", .panel = Gop, .at = LabelAt(558), .caption = "Set timebase when stream copying"},
    {.id = C::VideoCopyTimeBase, .name = "VideoCopyTimeBase", .kind = Popup, .panel = Gop, .at = FieldAt(558),
     .caption = "Auto\nUse the decoder timebase\nUse the demuxer timebase",
     .field = RowField(&A::EncodeOption_CopyTimeBase)},
};

} // namespace

// The rows are only data; the handlers named in them are the methods further down.
std::span<const AdvancedControlRow> GopAndTimestampPage()
{
    // The table has static storage, so the span stays valid after the return, and its length
    // follows the array.
    return kRows;
}

// The page's handlers.

void WindowAdvancedSettings::ApplyGopCoupling()
{
    // The automatic GOP and a typed GOP size exclude each other, so exactly one of the two can be
    // used at a time. The minimum GOP length and the look-ahead stay usable in both cases.
    const bool automatic = Get<QCheckBox>(C::Convert_AdvancedGOPAutoSet)->isChecked();
    // The label is greyed along with its control. Labels have no id, so both are looked up by
    // name, and the strings must match the table above. Ticked, with x2 at 25 frames per second,
    // the GOP is 50 frames and the size field has no say.
    for (const char *name : {"Convert_AdvancedGOPAutoMultiplier", "GroupText34"})
        Control(QString::fromLatin1(name))->setEnabled(automatic);
    // The reverse of the pair above. The typed size is only disabled, not cleared, so it is back
    // when the automatic GOP is switched off.
    for (const char *name : {"VideoGOPSize", "GroupText33"})
        Control(QString::fromLatin1(name))->setEnabled(!automatic);
}

// Runs when the user changes the box, and also when VideoDashEnable_Action unticks it for the
// fixed GOP of 150 frames, which opens the size field for that value.
void WindowAdvancedSettings::Convert_AdvancedGOPAutoSet_Action()
{
    // There is no test for a load or a missing record, because only the enabling changes and
    // nothing is written to the record. The controls may follow the box at any time.
    ApplyGopCoupling();
}

// Makes the initial timecode fit the chosen type: a semicolon before the frames marks drop frame,
// a colon non drop frame.
void WindowAdvancedSettings::VideoTimecodeType_Change()
{
    // A load shows the record's own start.
    if (LoadingControls || !Record())
        return;
    auto *start = Get<QLineEdit>(C::VideoTimeCodeStart);
    // Row 0 is "25fps non drop frame" and the two rows after it are drop frame. A further type
    // without drop frames would need this test changed, whatever its place in the list.
    const bool dropFrame = Get<QComboBox>(C::VideoTimecodeType)->currentIndex() != 0;
    // Captures the hours, minutes and seconds as one part and the frames as the other, leaving out
    // the separator between them. The hours may have one digit, the frames two or three, and a dot
    // is accepted as separator too. Only the form is checked, not the ranges, so 99:99:99:99
    // matches. Being static, the expression is built once, on first use.
    static const QRegularExpression timecode(QStringLiteral("^(\\d{1,2}:\\d{2}:\\d{2})[:;.](\\d{2,3})$"));
    // Spaces around the typed value do not count against it, and they are gone from the text
    // written back.
    const auto match = timecode.match(start->text().trimmed());
    // Picking a drop-frame type turns 10:00:00:12 into 10:00:00;12, and going back to the first
    // type restores the colon. Text that does not match, such as 10:00 or an empty field, is
    // replaced by the default start: 09:57:00;00 for drop frame, 09:57:00:00 otherwise.
    const QString separator = dropFrame ? QStringLiteral(";") : QStringLiteral(":");
    // A typed start keeps its value: only its frame separator follows the type.
    start->setText(match.hasMatch() ? match.captured(1) + separator + match.captured(2)
                                    : QStringLiteral("09:57:00") + separator + QStringLiteral("00"));
}
