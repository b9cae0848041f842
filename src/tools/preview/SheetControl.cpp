/*
 * Turns a contact-sheet control id into text by table lookup, with an empty string outside the
 * table.
 */
#include "tools/preview/SheetControl.h"

QString ControlIdName(SheetControl control)
{
    // Order must match the enumeration: SliderRows is 10 and reads names[10].
    static const char *const names[] = {
        "CheckBoxFileName",      "CheckBoxFileSize",        "CheckBoxResolution",       "CheckBoxVideoCodec",
        "CheckBoxAudioCodec",    "CheckBoxDuration",        "PopupMenuMode",            "ComboBoxCanvasSize",
        "TextFieldThumbnailHeight", "TextFieldThumbnailWidth", "SliderRows",            "CheckBoxShowThumbnailTime",
        "SliderColumns",         "PopupMenuImageFormat",
    };
    const int i = int(control);
    return i >= 0 && i < int(std::size(names)) ? QLatin1String(names[i]) : QString();
}
