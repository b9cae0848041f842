/*
 * Maps a control id to its object name, otherwise empty.
 */
#include "tools/dvd/DvdControl.h"

QString ControlIdName(DvdControl control)
{
    switch (control) {
    case DvdControl::VideoDVDPALNTSC: return QStringLiteral("VideoDVDPALNTSC");
    }
    return {};
}
