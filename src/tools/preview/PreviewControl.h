#pragma once
// The ids of the preview window's controls.

#include <QString>

enum class PreviewControl {
    CheckBoxMuteAudio, // "Mute Audio (Faster)"
    PushButton2,       // "Stop"
    TimeSlidePreview,
    CheckBoxRealTime,  // "Scrub Mode"
    PushButton1,       // "Preview"
};

QString ControlIdName(PreviewControl control);
