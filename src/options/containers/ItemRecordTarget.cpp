/*
 * Turns changes to recorded controls into changes of the current batch item. A setter of the base
 * class updates the control's state and then calls Changed, which counts the run, looks up the
 * item and switches on the control. Some cases adjust other controls and fall through to the
 * common store at the end; others store or delegate to the StreamChoices functions and return.
 * Corrections to a control's own state go through Preset, so they do not enter Changed again.
 */
#include "options/containers/ItemRecordTarget.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/ContainerFieldBindings.h"
#include "options/containers/StreamChoices.h"

namespace {

using C = ContainerControl;

// Rows laid out by the windows and never replaced by a table.
struct LaidOutRows {
    ContainerControl control;
    QStringList rows;
};

// Rows "0" to count - 1, so row number and text agree: Numbered(8) ends at "7".
QStringList Numbered(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QString::number(i);
    return rows;
}

// The loop starts at 2 because two named rows precede it, which keeps row n showing "n" from 2 to
// 20.
QStringList GifLoopRows()
{
    QStringList rows{"Indefinitely", "No loop"};
    for (int i = 2; i <= 20; ++i)
        rows << QString::number(i);
    return rows;
}

// Four fixed rows come first, so from two frames on a count n sits at row n + 2. Row 5, which the
// H.264 tables select, is therefore "3 Frames", and 16 frames is row 18.
QStringList BFrameRows()
{
    QStringList rows{"Default", "Auto Depending on the Encoder", "No B-Frames", "1 Frame"};
    for (int i = 2; i <= 16; ++i)
        rows << QStringLiteral("%1 Frames").arg(i);
    return rows;
}

// Built once, on the first call. The container tables select these rows by number, so inserting or
// reordering one changes what they choose: row 2 of the GOP multiplier must stay "x10".
const QList<LaidOutRows> &LaidOut()
{
    static const QList<LaidOutRows> rows = {
        {C::Convert_AudioSync, {"Disable", "Only on start", "Only on first timestamp", "Match every timestamp"}},
        {C::VideoBitRatePreset,
         {"Manual", "Same as Source", "Very Low Quality", "Low Quality", "Medium Quality", "High Quality",
          "Very High Quality", "Extreme High Quality"}},
        {C::Convert_VideoPixFormat,
         {"Default",      "YUV410p",      "YUV411p",      "YUV420p",      "YUV420p10le",  "YUV422p",
          "YUV422p10le",  "YUV440p",      "YUV444p",      "YUV444p10le",  "RGB24",        "BGR24",
          "RGB48le",      "BGR48le",      "Gray",         "Monow",        "Monob",        "YUVJ420p",
          "YUVJ422p",     "YUVJ444p",     "UYVY422",      "YUV4444p10le", "ARGB",         "RGBA",
          "ABGR",         "BGRA"}},
        {C::Convert_ASpectratio,
         {"Auto", "Original", "1:1", "3:2", "2.20:1", "1.37:1", "2.35:1", "2.40:1", "1.78:1", "1.85:1", "16:9",
          "4:3"}},
        {C::Convert_AdvancedTrellis, {"Disabled", "Only on final encode of a MB", "On all mode decisions"}},
        {C::Convert_AdvancedGOPAutoMultiplier, {"x1", "x2", "x10", "x0.5"}},
        {C::VideoMotionEstimation,
         {"EPZS motion estimation", "Full motion estimation", "ESA motion estimation", "TESA motion estimation",
          "DIA motion estimation", "PHODS motion estimation", "X1 motion estimation", "HEX motion estimation",
          "UMH motion estimation", "ITER motion estimation", "ZERO motion estimation"}},
        {C::VideoBFrames, BFrameRows()},
        {C::VideoMBD, {"Simple", "Fewest Bits", "Rate Distortion"}},
        {C::Convert_GIFLoops, GifLoopRows()},
        {C::VideoDirectPrediction, {"None", "Spatial", "Temporal", "Auto"}},
        {C::VideoX265ME, {"DIA", "HEX", "UMH", "STAR", "FULL"}},
        {C::VideoX265SUBME, Numbered(8)},
        {C::Videox265Preset,
         {"Disable", "Utra Fast", "Super Fast", "Very Fast", "Faster", "Fast", "Medium", "Slow", "Slower",
          "Very Slow", "Placebo"}},
        {C::Convert_AV1Encoder, {"AOM-AV1", "SVT-AV1"}},
        {C::Convert_AV1Preset, Numbered(14)},
        {C::Convert_AVHieLevel, {"3 Level", "4 Level"}},
    };
    return rows;
}

} // namespace

// Preset is used because ReplaceRows would leave row -1 selected and add to the log, and SelectRow
// would run Changed. The text must match row 0, and first() needs each list to have at least one
// row.
ItemRecordTarget::ItemRecordTarget()
{
    for (const LaidOutRows &laid : LaidOut()) {
        ControlState state;
        state.rows = laid.rows;
        state.selected = 0;
        state.text = state.rows.first();
        Preset(laid.control, state);
    }
}

// Without a current item the run is still counted, but no other control is touched and nothing is
// stored.
void ItemRecordTarget::Changed(ContainerControl control)
{
    RecordingContainerTarget::Changed(control);
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return;

    // What the handlers do whatever LoadingControls holds.
    switch (control) {
    // Row 0 is "PassThru" in the container lists; a copied stream has no use for the encoding
    // controls, so they are disabled.
    case C::Convert_AudioCodec: {
        const bool copy = SelectedRow(control) == 0;
        for (const C other : {C::Convert_AudioSampleRate, C::Convert_AudioBitrate, C::Convert_AudioChannels,
                              C::Convert_AudioSync})
            SetEnabled(other, !copy);
        // The choice stores the codec itself; a refused one shows the stored codec again.
        if (ChooseAudioCodec(*this) == CodecChoice::Refused)
            ShowStoredCodec(control, item->EncodeAudioStreamsObjects.at(CurrentAudioIndex)->codec);
        return;
    }
    case C::VideoResolution:
    case C::VideoFPS:
        // The row is stored first: the bitrate estimate reads the record's size and rate.
        if (!LoadingControls)
            StoreBoundField(*item, control, SelectedText(control), SelectedRow(control), 0);
        // Runs while loading too, although the store above is then skipped.
        if (control == C::VideoResolution)
            ChooseVideoResolution(*this);
        else
            ChooseVideoFrameRate(*this);
        return;
    // Only row 0, "Manual", leaves the bitrate box enabled; row 5, "High Quality", disables it.
    // Storing and refreshing the bitrate are both skipped while loading.
    case C::VideoBitRatePreset:
        SetEnabled(C::VideoBitrateManual, SelectedRow(control) == 0);
        if (!LoadingControls) {
            StoreBoundField(*item, control, SelectedText(control), SelectedRow(control), 0);
            RefreshPresetVideoBitrate(*this);
        }
        return;
    case C::VideoMode1:
    case C::VideoMode2:
    case C::VideoMode3:
        // A button going off neither clears the group nor stores anything; only the one going on
        // does.
        if (Value(control) == 0)
            return;
        // One group: the other buttons go off.
        for (const C other : {C::VideoMode1, C::VideoMode2, C::VideoMode3})
            if (other != control) {
                // Starting from a copy of the state keeps the button's enabled flag and run count.
                // SetValue would log the change and count a handler run.
                ControlState off = State(other);
                off.value = 0;
                Preset(other, off);
            }
        if (control == C::VideoMode3) {
            // The bitrate fields by the preset row the button finds.
            const bool manual = SelectedRow(C::VideoBitRatePreset) == 0;
            for (const C field : {C::VideoBitrateManual})
                SetEnabled(field, !manual);
        }
        break;
    // The two controls exclude each other: value 1 enables the multiplier and disables the GOP
    // size, value 0 the reverse.
    case C::Convert_AdvancedGOPAutoSet:
        SetEnabled(C::Convert_AdvancedGOPAutoMultiplier, Value(control) != 0);
        SetEnabled(C::VideoGOPSize, Value(control) == 0);
        break;
    // An item may have no video stream, so the list is tested before first() is called on it.
    case C::Convert_VideoCodec:
        // The choice stores the codec itself, after the tables.
        if (ChooseVideoCodec(SelectedText(control)) == CodecChoice::Refused && !item->EncodeVideoStreamsObjects.isEmpty())
            ShowStoredCodec(control, item->EncodeVideoStreamsObjects.first()->codec);
        return;
    default:
        break;
    }
    // Reached by the cases that break and by controls without a case; those that returned above
    // must not be stored a second time here.
    if (LoadingControls)
        return;
    const ControlState s = State(control);
    StoreBoundField(*item, control, s.text, s.selected, s.value);
}

// The match is exact, including letter case. If the rows lack the codec, the control keeps what it
// shows. Preset matters here: SelectRow would run Changed and start another codec choice.
void ItemRecordTarget::ShowStoredCodec(ContainerControl control, const QString &codec)
{
    // The list shows the stored codec again, as the window's list does.
    ControlState state = State(control);
    const int row = int(state.rows.indexOf(codec));
    if (row < 0)
        return;
    state.selected = row;
    state.text = codec;
    Preset(control, state);
}
