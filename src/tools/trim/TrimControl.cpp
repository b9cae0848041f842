/*
 * Maps each control id to its own name as text. The switch has no default, so a compiler that
 * warns about unhandled enumerators can point out an id added to the enum but not here.
 */
#include "tools/trim/TrimControl.h"

QString ControlIdName(TrimControl control)
{
    switch (control) {
    case TrimControl::CheckBoxLiveUpdate: return QStringLiteral("CheckBoxLiveUpdate");
    case TrimControl::PreviewBeeld: return QStringLiteral("PreviewBeeld");
    case TrimControl::TimeSlide1: return QStringLiteral("TimeSlide1");
    case TrimControl::SliderCanvas: return QStringLiteral("SliderCanvas");
    case TrimControl::TextFieldLength: return QStringLiteral("TextFieldLength");
    case TrimControl::TextFieldStartTime: return QStringLiteral("TextFieldStartTime");
    case TrimControl::TextFieldStopTime: return QStringLiteral("TextFieldStopTime");
    case TrimControl::TextFieldBug: return QStringLiteral("TextFieldBug");
    case TrimControl::UpDownArrows3: return QStringLiteral("UpDownArrows3");
    case TrimControl::Label3: return QStringLiteral("Label3");
    }
    // Reached only by a value that is none of the enumerators; the result is a null string.
    return {};
}
