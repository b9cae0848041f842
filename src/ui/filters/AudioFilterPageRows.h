#pragma once
// The design rows of the audio filters window's pages, one row per control
// in the form the filter windows share (FilterRowForm.h). A row's panel is
// the page panel's index (the page number less one); the merge page's
// streams and files panels follow the sixteen pages as panels 16 and 17.
// Each family of pages keeps its rows in a file of its own
// (AudioFilterPages<Family>.cpp); the window creates them in page order.

#include "model/FilterObject.h"
#include "ui/filters/AudioFilterControl.h"
#include "ui/filters/FilterRowForm.h"

#include <span>

class WindowAudioFilters;

using AudioFilterPageRow = FilterPageRowOf<WindowAudioFilters, AudioFilterControl>;

namespace AudioFilterPageKinds {
using C = AudioFilterControl;
using F = FilterObject;
using namespace FilterRowKinds;
inline constexpr auto Panel = ControlKind::PagePanel;
} // namespace AudioFilterPageKinds

// The merge page's two panels, as row panels.
inline constexpr int AudioMergeStreamsPanel = 16;
inline constexpr int AudioMergeFilesPanel = 17;

// The families of pages, each in the order of its pages.
std::span<const AudioFilterPageRow> AudioLevelPages();   // 1 to 4, 7 to 10
std::span<const AudioFilterPageRow> AudioChannelPages(); // 5, 6
std::span<const AudioFilterPageRow> AudioShapingPages(); // 11 to 16
