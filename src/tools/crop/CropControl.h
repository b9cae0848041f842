/*
 * Gives each control of the crop window an id, so that the layout table, the handlers' bindings
 * and the lookups name it by a checked enumerator.
 */
#pragma once
// The ids of the crop window's controls, in the order they are made.

#include <QString>

enum class CropControl {
    GroupBox1,
    Label3,
    CanvasDisplay,
    Convert_FilterAutoCropTypes,
    Convert_FilterCropModulus,
    Label8,
    Convert_FilterAutoCropThreshold,
    Convert_FilterAutoCropReset,
    Label1,
    Convert_FilterSquarePixelMode,
    Label2,
    Convert_FilterCropTop,
    Convert_FilterCropBottom,
    Convert_FilterCropLeft,
    Convert_FilterCropRight,
    Label6,
    Label7,
    Label4,
    Label5,
    Convert_FilterCropRescale,
    Label10,
    Label11,
    LabelOriginalSize,
    LabelNewSize,
    Label12,
    PopupMenu4,
    Convert_FilterCropHideRaster,
    Label14,
    PopupMenuRasterSize,
    SliderTimeCropping,
    ButtonPreview,
};
// Counted from the last enumerator: an id added after ButtonPreview would be left out of the
// count.
constexpr int CropControlCount = int(CropControl::ButtonPreview) + 1;

QString ControlIdName(CropControl control);
