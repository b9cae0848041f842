/*
 * Gives the text name of an overlay editor control id through one switch, with each text spelled
 * exactly like its enumerator.
 */
#include "tools/overlay/OverlayControl.h"

// A new control needs both an enumerator in the header and a case here. The switch has no default,
// so a compiler that checks enum switches can point out a forgotten case. QStringLiteral builds
// the text at compile time, so a call makes no conversion.
QString ControlIdName(OverlayControl control)
{
    switch (control) {
    case OverlayControl::GroupBox1: return QStringLiteral("GroupBox1");
    case OverlayControl::Label16: return QStringLiteral("Label16");
    case OverlayControl::CheckBoxHideRaster: return QStringLiteral("CheckBoxHideRaster");
    // The spelling is that of the enumerator, not of the caption on screen; change the two
    // together, so that a lookup by text and one by id still agree.
    case OverlayControl::CheckBoxHideBounderies: return QStringLiteral("CheckBoxHideBounderies");
    case OverlayControl::ButtonPreview: return QStringLiteral("ButtonPreview");
    case OverlayControl::TextFieldPath: return QStringLiteral("TextFieldPath");
    case OverlayControl::LabelFileType: return QStringLiteral("LabelFileType");
    case OverlayControl::PopupMenuRasterSize: return QStringLiteral("PopupMenuRasterSize");
    case OverlayControl::CheckBoxLoop: return QStringLiteral("CheckBoxLoop");
    case OverlayControl::CheckBoxKeepAspectRatio: return QStringLiteral("CheckBoxKeepAspectRatio");
    case OverlayControl::PushButton1: return QStringLiteral("PushButton1");
    case OverlayControl::CanvasDisplay: return QStringLiteral("CanvasDisplay");
    case OverlayControl::SliderTransparancy: return QStringLiteral("SliderTransparancy");
    case OverlayControl::Label13: return QStringLiteral("Label13");
    case OverlayControl::PopupMenuPosition: return QStringLiteral("PopupMenuPosition");
    case OverlayControl::TextFieldOffsetX: return QStringLiteral("TextFieldOffsetX");
    case OverlayControl::TextFieldOffsetY: return QStringLiteral("TextFieldOffsetY");
    case OverlayControl::Label8: return QStringLiteral("Label8");
    case OverlayControl::Label12: return QStringLiteral("Label12");
    case OverlayControl::CheckBoxScale: return QStringLiteral("CheckBoxScale");
    case OverlayControl::Label10: return QStringLiteral("Label10");
    case OverlayControl::Label11: return QStringLiteral("Label11");
    case OverlayControl::LabelOriginalSize: return QStringLiteral("LabelOriginalSize");
    case OverlayControl::LabelNewSize: return QStringLiteral("LabelNewSize");
    case OverlayControl::ButtonRemove: return QStringLiteral("ButtonRemove");
    case OverlayControl::SliderCanvasOverlay: return QStringLiteral("SliderCanvasOverlay");
    }
    // Reached when the value matches no case, for instance a number cast to the enum; the caller
    // gets a null QString, for which isEmpty() is true.
    return {};
}
