#pragma once
// The ids of the overlay editor's controls.

#include <QString>

enum class OverlayControl {
    GroupBox1,
    Label16, // "Raster Size"
    CheckBoxHideRaster,
    CheckBoxHideBounderies, // "Hide boundaries"
    ButtonPreview,
    TextFieldPath,
    LabelFileType,
    PopupMenuRasterSize,
    CheckBoxLoop,
    CheckBoxKeepAspectRatio,
    PushButton1, // "Add Image/Movie"
    CanvasDisplay,
    SliderTransparancy,
    Label13, // "Reference point"
    PopupMenuPosition,
    TextFieldOffsetX,
    TextFieldOffsetY,
    Label8,  // "Offset Y"
    Label12, // "Offset X"
    CheckBoxScale,
    Label10, // "New Size"
    Label11, // "Original size"
    LabelOriginalSize,
    LabelNewSize,
    ButtonRemove,
    SliderCanvasOverlay,
};

QString ControlIdName(OverlayControl control);
