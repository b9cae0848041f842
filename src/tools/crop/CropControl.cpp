/*
 * Turns a crop control's enum value into its text name through one switch, with no stored state.
 * Each name is spelled exactly like its enumerator, so CropControl::PopupMenu4 gives "PopupMenu4".
 * The two spellings are separate, so renaming an enumerator leaves its string as it was.
 */
#include "tools/crop/CropControl.h"

QString ControlIdName(CropControl control)
{
    // There is no default case, so compilers that check switches over enums can warn when an
    // enumerator is not handled here; adding a default would usually silence that.
    switch (control) {
    // QStringLiteral builds the string data at compile time, so returning a name copies no
    // characters.
    case CropControl::GroupBox1: return QStringLiteral("GroupBox1");
    case CropControl::Label3: return QStringLiteral("Label3");
    case CropControl::CanvasDisplay: return QStringLiteral("CanvasDisplay");
    case CropControl::Convert_FilterAutoCropTypes: return QStringLiteral("Convert_FilterAutoCropTypes");
    case CropControl::Convert_FilterCropModulus: return QStringLiteral("Convert_FilterCropModulus");
    case CropControl::Label8: return QStringLiteral("Label8");
    case CropControl::Convert_FilterAutoCropThreshold: return QStringLiteral("Convert_FilterAutoCropThreshold");
    case CropControl::Convert_FilterAutoCropReset: return QStringLiteral("Convert_FilterAutoCropReset");
    case CropControl::Label1: return QStringLiteral("Label1");
    case CropControl::Convert_FilterSquarePixelMode: return QStringLiteral("Convert_FilterSquarePixelMode");
    case CropControl::Label2: return QStringLiteral("Label2");
    case CropControl::Convert_FilterCropTop: return QStringLiteral("Convert_FilterCropTop");
    case CropControl::Convert_FilterCropBottom: return QStringLiteral("Convert_FilterCropBottom");
    case CropControl::Convert_FilterCropLeft: return QStringLiteral("Convert_FilterCropLeft");
    case CropControl::Convert_FilterCropRight: return QStringLiteral("Convert_FilterCropRight");
    case CropControl::Label6: return QStringLiteral("Label6");
    case CropControl::Label7: return QStringLiteral("Label7");
    case CropControl::Label4: return QStringLiteral("Label4");
    case CropControl::Label5: return QStringLiteral("Label5");
    case CropControl::Convert_FilterCropRescale: return QStringLiteral("Convert_FilterCropRescale");
    case CropControl::Label10: return QStringLiteral("Label10");
    case CropControl::Label11: return QStringLiteral("Label11");
    case CropControl::LabelOriginalSize: return QStringLiteral("LabelOriginalSize");
    case CropControl::LabelNewSize: return QStringLiteral("LabelNewSize");
    case CropControl::Label12: return QStringLiteral("Label12");
    case CropControl::PopupMenu4: return QStringLiteral("PopupMenu4");
    case CropControl::Convert_FilterCropHideRaster: return QStringLiteral("Convert_FilterCropHideRaster");
    case CropControl::Label14: return QStringLiteral("Label14");
    case CropControl::PopupMenuRasterSize: return QStringLiteral("PopupMenuRasterSize");
    case CropControl::SliderTimeCropping: return QStringLiteral("SliderTimeCropping");
    case CropControl::ButtonPreview: return QStringLiteral("ButtonPreview");
    }
    // Reached only by a value without a case, such as an unlisted integer cast to CropControl. The
    // result is a null QString, for which isEmpty() is true. An enumerator added without a case
    // would also end here, with no error at run time.
    return {};
}
