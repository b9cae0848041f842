/*
 * Gives a preview window control's id as text spelled like its enumerator.
 */
#include "tools/preview/PreviewControl.h"

QString ControlIdName(PreviewControl control)
{
    // Without a default label, compilers can warn about an enumerator that has no case.
    switch (control) {
    case PreviewControl::CheckBoxMuteAudio: return QStringLiteral("CheckBoxMuteAudio");
    case PreviewControl::PushButton2: return QStringLiteral("PushButton2");
    case PreviewControl::TimeSlidePreview: return QStringLiteral("TimeSlidePreview");
    case PreviewControl::CheckBoxRealTime: return QStringLiteral("CheckBoxRealTime");
    case PreviewControl::PushButton1: return QStringLiteral("PushButton1");
    }
    return {};
}
