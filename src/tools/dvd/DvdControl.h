#pragma once
// The ids of the DVD ISO window's controls that have a change handler;
// their object names are the names below.

#include <QString>

enum class DvdControl {
    VideoDVDPALNTSC,
};

QString ControlIdName(DvdControl control);
