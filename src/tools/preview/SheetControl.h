/*
 * Enumerators count from 0 and index the name table in SheetControl.cpp, so a new one needs its
 * name at the same position.
 */
#pragma once
// The ids of the contact-sheet window's bound controls.

#include <QString>

enum class SheetControl {
    CheckBoxFileName,
    CheckBoxFileSize,
    CheckBoxResolution,
    CheckBoxVideoCodec,
    CheckBoxAudioCodec,
    CheckBoxDuration,
    PopupMenuMode,
    ComboBoxCanvasSize,
    TextFieldThumbnailHeight,
    TextFieldThumbnailWidth,
    SliderRows,
    CheckBoxShowThumbnailTime,
    SliderColumns,
    PopupMenuImageFormat,
};

QString ControlIdName(SheetControl control);
