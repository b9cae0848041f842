#pragma once
// The ids of the controls of the trimming window and of the two time bars.

#include <QString>

enum class TrimControl {
    CheckBoxLiveUpdate, // "Scrub Mode"
    PreviewBeeld,       // the frame
    TimeSlide1,
    SliderCanvas,
    TextFieldLength,
    TextFieldStartTime,
    TextFieldStopTime,
    TextFieldBug,
    UpDownArrows3,
    Label3,
};

QString ControlIdName(TrimControl control);
