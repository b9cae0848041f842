#pragma once
// Two reactions of the video settings window to a new picture size or frame
// rate: the DNxHD bitrate rows of the chosen size and rate, and the frame
// rates and pixel format of DV's PAL and NTSC. They act on controls only;
// the controls' change handlers store the choices unless LoadingControls is
// set. User-interface thread only.

#include <QStringList>

class ContainerOptionTarget;

// Quality slider to its minimum, bitrate preset "Manual", then for the
// selected rows of VideoResolution (0 "1280x720 (HD720)", 1 "1920x1080
// (HD1080)", 2 "1440x1080") and VideoFPS (0 "23.976fps NTSC" to 5
// "59.94fps") the DNxHD bitrates that ffmpeg accepts for that size, keeping
// the stream's bitrate when the new rows hold it (else the first row), and
// the interlaced-DCT box. Other rows change nothing further.
void FillDNxHDBitrates();
void FillDNxHDBitrates(ContainerOptionTarget &target);

// "720x576 (PAL)": frame rate "25fps PAL", pixel format "YUV420p";
// "720x480 (NTSC)": frame rate "29.97fps NTSC" (the one NTSC rate of DV),
// pixel format "YUV411p"; any other resolution text changes nothing.
void SetPALNTSCPreset();
void SetPALNTSCPreset(ContainerOptionTarget &target);

// One line of the DNxHD table.
struct DNxHDBitrateLine {
    int resolutionRow;
    int fpsRow;
    QStringList bitrates; // kbit/s
    bool interlacedDCT;
};
// Every line, in the table's order (tests run each row through ffmpeg).
QList<DNxHDBitrateLine> DNxHDBitrateLines();
// The resolution and frame-rate rows that the MOV and MXF tables give DNxHD.
QStringList DNxHDResolutionRows();
QStringList DNxHDFrameRateRows();
