#include "options/containers/ItemRecordTarget.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/VideoMath.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ContainerFieldBindings.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/FillDNxHDBitrates.h"
#include "options/containers/VideoOptionFrame.h"

#include <algorithm>

namespace {

using C = ContainerControl;

QString FirstVideoCodec(const batchObject &item)
{
    return item.EncodeVideoStreamsObjects.isEmpty() ? QString() : item.EncodeVideoStreamsObjects.first()->codec;
}

bool HasAudioFilter(const batchObject &item)
{
    return std::any_of(item.EncodeFilterObjects.cbegin(), item.EncodeFilterObjects.cend(),
                       [](const auto &f) { return f && SameText(f->filterKind, QStringLiteral("Audio")); });
}

// Rows laid out by the windows and never replaced by a table.
struct LaidOutRows {
    ContainerControl control;
    QStringList rows;
};

QStringList Numbered(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QString::number(i);
    return rows;
}

QStringList BFrameRows()
{
    QStringList rows{"Default", "Auto Depending on the Encoder", "No B-Frames", "1 Frame"};
    for (int i = 2; i <= 16; ++i)
        rows << QStringLiteral("%1 Frames").arg(i);
    return rows;
}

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

// The video codec the window works for: the one a table is filling for,
// else the one the codec list shows, else the item's.
QString CodecInHand(const ItemRecordTarget &target, const batchObject &item)
{
    QString codec = VideoCodecBeingFilled();
    if (codec.isEmpty())
        codec = target.SelectedText(C::Convert_VideoCodec);
    return codec.isEmpty() ? FirstVideoCodec(item) : codec;
}

} // namespace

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

void ItemRecordTarget::SizeFields()
{
    const QString size = SelectedText(C::VideoResolution);
    QString width, height;
    const bool fixed = size.isEmpty() || SameText(size, QStringLiteral("Original")) || SameText(size, QStringLiteral("Ignore"));
    if (SameText(size, QStringLiteral("Custom"))) {
        width = height = QStringLiteral("100");
    } else if (!fixed) {
        const qsizetype x = size.indexOf(u'x');
        width = size.left(x);
        height = size.mid(x + 1);
        const qsizetype bracket = height.indexOf(u'(');
        if (bracket >= 0)
            height = height.left(bracket).trimmed();
    }
    SetText(C::VideoResolutionX, width);
    SetText(C::VideoResolutionY, height);
    SetEnabled(C::VideoResolutionX, !fixed);
    SetEnabled(C::VideoResolutionY, !fixed);
    SelectRow(C::Convert_ASpectratio, 1);
}

void ItemRecordTarget::RefreshVideoBitrate(batchObject &item)
{
    const QString codec = CodecInHand(*this, item);
    for (const char *own : {"DNxHD", "DNxHR", "DVVIDEO"})
        if (SameText(codec, QLatin1String(own)))
            return;
    const QString size = SelectedRow(C::VideoResolution) <= 1
                             ? item.VideoResolution
                             : SelectedText(C::VideoResolutionX) + u'x' + SelectedText(C::VideoResolutionY);
    const QString fps = SelectedRow(C::VideoFPS) <= 0 ? item.VideoFPS : SelectedText(C::VideoFPS);
    const int preset = SelectedRow(C::VideoBitRatePreset);
    if (preset >= 2) {
        SetText(C::VideoBitrateManual, FormatReal(EstimateVideoBitrate(size, fps, preset, codec)));
    } else if (preset == 1) {
        double source = Val(item.VideoBitrate);
        if (source <= 0)
            source = Val(item.TotalBitRate) - Val(item.AudioBitrate);
        SetText(C::VideoBitrateManual, FormatReal(source));
    } else {
        StoreBoundField(item, C::VideoBitrateManual, SelectedText(C::VideoBitrateManual), 0, 0);
    }
}

void ItemRecordTarget::Changed(ContainerControl control)
{
    RecordingContainerTarget::Changed(control);
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return;

    // What the handlers do whatever LoadingControls holds.
    bool store = true;
    switch (control) {
    case C::Convert_AudioCodec: {
        const bool copy = SelectedRow(control) == 0;
        for (const C other : {C::Convert_AudioSampleRate, C::Convert_AudioBitrate, C::Convert_AudioChannels,
                              C::Convert_AudioSync})
            SetEnabled(other, !copy);
        // Stream copy is refused while audio filters need the decoded audio.
        store = !(copy && HasAudioFilter(*item));
        break;
    }
    case C::VideoResolution:
        // The codec a table fills for is the one the reactions are for.
        if (ContainsText(CodecInHand(*this, *item), QStringLiteral("DNxHD")))
            FillDNxHDBitrates(*this);
        if (ContainsText(CodecInHand(*this, *item), QStringLiteral("DVVIDEO")))
            SetPALNTSCPreset(*this);
        SizeFields();
        break;
    case C::VideoFPS:
        if (ContainsText(CodecInHand(*this, *item), QStringLiteral("DNxHD")))
            FillDNxHDBitrates(*this);
        break;
    case C::VideoBitRatePreset:
        SetEnabled(C::VideoBitrateManual, SelectedRow(control) == 0);
        break;
    case C::VideoMode1:
    case C::VideoMode2:
    case C::VideoMode3:
        if (Value(control) == 0)
            return;
        // One group: the other buttons go off.
        for (const C other : {C::VideoMode1, C::VideoMode2, C::VideoMode3})
            if (other != control) {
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
    case C::Convert_AdvancedGOPAutoSet:
        SetEnabled(C::Convert_AdvancedGOPAutoMultiplier, Value(control) != 0);
        SetEnabled(C::VideoGOPSize, Value(control) == 0);
        break;
    case C::Convert_VideoCodec:
        // The handler stores the codec itself, after the tables.
        if (!LoadingControls)
            ChooseVideoCodec(SelectedText(control));
        return;
    default:
        break;
    }
    if (LoadingControls || !store)
        return;
    const ControlState s = State(control);
    StoreBoundField(*item, control, s.text, s.selected, s.value);
    if (control == C::VideoResolution || control == C::VideoFPS || control == C::VideoBitRatePreset)
        RefreshVideoBitrate(*item);
}
