/*
 * Names the window's controls by number, so that tables and lookups can refer to a control without
 * holding its widget.
 */
#pragma once
// The ids of the colour adjustments window's controls.

#include <QString>

// Values count up from 0, and a new entry also needs its case in ControlIdName.
enum class ColourControl {
    CanvasPreview,
    SliderTimeImagePreview,
    GroupBox1,
    ImageBrightness,
    ImageContrast,
    ImageSaturation,
    ImageGamma,
    ImageVibrance,
    ImageShadows,
    ImageBlack,
    ImageWhite,
    ImageTemperature,
    ImageColorLevelR,
    ImageColorLevelG,
    ImageColorLevelB,
    ImageVignette,
    ImageVignetteFlicker,
    ImageUnsharp,
    ImageNoise,
    ImageRotate,
    Label2,
    PopupMenuColorSpaceIN,
    Label3,
    PopupMenuColorspaceOUT,
    Label4,
    PopupMenuLUTS,
    ButtonPreview,
    PushButton4,
    PushButton3,
};

QString ControlIdName(ColourControl control);
