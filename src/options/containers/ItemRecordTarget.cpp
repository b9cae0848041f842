#include "options/containers/ItemRecordTarget.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ContainerFieldBindings.h"
#include "options/containers/FillDNxHDBitrates.h"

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

// Rows laid out by the windows and never replaced by a table (the pixel
// formats as far as the tables select them).
struct LaidOutRows {
    ContainerControl control;
    QStringList rows;
};

const LaidOutRows &LaidOut(int i)
{
    static const LaidOutRows rows[] = {
        {C::Convert_AudioSync, {"Disable", "Only on start", "Only on first timestamp", "Match every timestamp"}},
        {C::VideoBitRatePreset,
         {"Manual", "Same as Source", "Very Low Quality", "Low Quality", "Medium Quality", "High Quality",
          "Very High Quality", "Extreme High Quality"}},
        {C::Convert_VideoPixFormat,
         {"Default", "YUV410p", "YUV411p", "YUV420p", "YUV420p10le", "YUV422p", "YUV422p10le"}},
    };
    return rows[i];
}

} // namespace

ItemRecordTarget::ItemRecordTarget()
{
    for (int i = 0; i < 3; ++i) {
        ControlState state;
        state.rows = LaidOut(i).rows;
        state.selected = 0;
        state.text = state.rows.first();
        Preset(LaidOut(i).control, state);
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
        if (ContainsText(FirstVideoCodec(*item), QStringLiteral("DNxHD")))
            FillDNxHDBitrates(*this);
        if (ContainsText(FirstVideoCodec(*item), QStringLiteral("DVVIDEO")))
            SetPALNTSCPreset(*this);
        break;
    case C::VideoFPS:
        if (ContainsText(FirstVideoCodec(*item), QStringLiteral("DNxHD")))
            FillDNxHDBitrates(*this);
        break;
    case C::VideoBitRatePreset:
        SetEnabled(C::VideoBitrateManual, SelectedRow(control) == 0);
        break;
    default:
        break;
    }
    if (LoadingControls || !store)
        return;
    const ControlState s = State(control);
    StoreBoundField(*item, control, s.text, s.selected, s.value);
}
