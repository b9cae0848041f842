/*
 * Turns a control id into its name as text. It is one switch with a case for each enumerator of
 * ColourControl and holds no state, so the result depends on the argument alone.
 */
#include "tools/colour/ColourControl.h"

// The names are spelled exactly like the enumerators. Keep both in step when an id is renamed,
// because nothing ties the string to the identifier.
QString ControlIdName(ColourControl control)
{
    // There is no default label, so a compiler that checks switches over enums can warn when a new
    // id has no case here.
    switch (control) {
    case ColourControl::CanvasPreview: return QStringLiteral("CanvasPreview");
    case ColourControl::SliderTimeImagePreview: return QStringLiteral("SliderTimeImagePreview");
    case ColourControl::GroupBox1: return QStringLiteral("GroupBox1");
    case ColourControl::ImageBrightness: return QStringLiteral("ImageBrightness");
    case ColourControl::ImageContrast: return QStringLiteral("ImageContrast");
    case ColourControl::ImageSaturation: return QStringLiteral("ImageSaturation");
    case ColourControl::ImageGamma: return QStringLiteral("ImageGamma");
    case ColourControl::ImageVibrance: return QStringLiteral("ImageVibrance");
    case ColourControl::ImageShadows: return QStringLiteral("ImageShadows");
    case ColourControl::ImageBlack: return QStringLiteral("ImageBlack");
    case ColourControl::ImageWhite: return QStringLiteral("ImageWhite");
    case ColourControl::ImageTemperature: return QStringLiteral("ImageTemperature");
    case ColourControl::ImageColorLevelR: return QStringLiteral("ImageColorLevelR");
    case ColourControl::ImageColorLevelG: return QStringLiteral("ImageColorLevelG");
    case ColourControl::ImageColorLevelB: return QStringLiteral("ImageColorLevelB");
    case ColourControl::ImageVignette: return QStringLiteral("ImageVignette");
    case ColourControl::ImageVignetteFlicker: return QStringLiteral("ImageVignetteFlicker");
    case ColourControl::ImageUnsharp: return QStringLiteral("ImageUnsharp");
    case ColourControl::ImageNoise: return QStringLiteral("ImageNoise");
    case ColourControl::ImageRotate: return QStringLiteral("ImageRotate");
    case ColourControl::Label2: return QStringLiteral("Label2");
    case ColourControl::PopupMenuColorSpaceIN: return QStringLiteral("PopupMenuColorSpaceIN");
    case ColourControl::Label3: return QStringLiteral("Label3");
    // The small "s" in "Colorspace" differs from PopupMenuColorSpaceIN above; the string follows
    // its own enumerator, so the two are not to be evened out.
    case ColourControl::PopupMenuColorspaceOUT: return QStringLiteral("PopupMenuColorspaceOUT");
    case ColourControl::Label4: return QStringLiteral("Label4");
    case ColourControl::PopupMenuLUTS: return QStringLiteral("PopupMenuLUTS");
    case ColourControl::ButtonPreview: return QStringLiteral("ButtonPreview");
    case ColourControl::PushButton4: return QStringLiteral("PushButton4");
    case ColourControl::PushButton3: return QStringLiteral("PushButton3");
    }
    // Reached by a value that matches no case, for example an integer cast to the enum; the caller
    // then gets an empty string.
    return {};
}
