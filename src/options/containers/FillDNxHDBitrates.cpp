/*
 * Sets the controls that depend on picture size and frame rate, for DNxHD and for DV's two
 * television sizes. The DNxHD side looks up the selected pair of rows in one constant table and
 * turns the line found into control steps; the DV side compares the resolution's text and runs a
 * fixed block. Both work by running step blocks on a target, and the overloads without a parameter
 * use the current one. The list functions at the end hand out copies of the same constants.
 */
#include "options/containers/FillDNxHDBitrates.h"

#include "model/TextRules.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/ContainerSteps.h"

#include <array>

namespace {

using C = ContainerControl;
using namespace steps;

// The position of a text here is the resolutionRow of the table below, so the order must match
// both the table and the rows shown in the control.
constexpr const char *ResolutionRows[] = {"1280x720 (HD720)", "1920x1080 (HD1080)", "1440x1080"};
constexpr const char *FrameRateRows[] = {"23.976fps NTSC", "24fps", "25fps PAL", "29.97fps NTSC", "50fps", "59.94fps"};

// Bitrate sets, each one ffmpeg's DNxHD encoder takes for its picture size
// (8-bit 4:2:2; interlaced where the line ticks interlaced DCT).
constexpr const char *Hd720Low[] = {"60000", "90000"};
constexpr const char *Hd720Ntsc[] = {"75000", "110000"};
constexpr const char *HdHigh[] = {"145000", "220000"};
constexpr const char *Hd1080Film[] = {"36000", "115000", "175000"};
constexpr const char *Hd1080Pal[] = {"36000", "120000", "185000"};
constexpr const char *Hd1080Fifty[] = {"120000", "185000"};
constexpr const char *Hdv1440[] = {"63000", "84000", "100000", "110000"};
constexpr const char *Hdv1440Interlaced[] = {"120000", "145000"};

struct Line {
    int resolutionRow;
    int fpsRow;
    std::span<const char *const> bitrates;
    bool interlacedDCT;
};

// Three sizes times six rates, each pair once, so the search can stop at its first match. For
// example, row 1 with row 3 (1920x1080 at 29.97fps) offers 145000 and 220000 with interlaced DCT
// on.
constexpr Line Lines[] = {
    {0, 0, Hd720Low, false},    {0, 1, Hd720Low, false},    {0, 2, std::span(Hd720Low).first(1), false},
    {0, 3, Hd720Ntsc, false},   {0, 4, Hd720Low, false},    {0, 5, HdHigh, false},
    {1, 0, Hd1080Film, false},  {1, 1, Hd1080Film, false},  {1, 2, Hd1080Pal, false},
    {1, 3, HdHigh, true},       {1, 4, Hd1080Fifty, false}, {1, 5, HdHigh, false},
    {2, 0, Hdv1440, false},     {2, 1, Hdv1440, false},     {2, 2, Hdv1440, false},
    {2, 3, Hdv1440Interlaced, true}, {2, 4, Hdv1440, false}, {2, 5, Hdv1440, false},
};

constexpr ContainerStep Preamble[] = {
    Value(C::VideoQuality, -1),
    Select(C::VideoBitRatePreset, 0),
};

// Replace must come before Kept, which looks for the stream's bitrate among the new rows. Going
// from 1920x1080 at 24fps to 25fps, 115000 is not in the new set, so row 0, 36000, is selected.
constexpr std::array<ContainerStep, 3> LineSteps(const Line &line)
{
    return {Replace(C::VideoBitrateManual, line.bitrates), Kept(C::VideoBitrateManual, 0),
            Value(C::Convert_AdvancedILDCT, line.interlacedDCT ? 1 : 0)};
}

constexpr const char *PalRates[] = {"25fps PAL"};
constexpr const char *NtscRates[] = {"29.97fps NTSC"};
// The list is cut to one rate first, so row 0 can only be that rate. The pixel format is chosen by
// position and depends on that list's order.
constexpr ContainerStep PalSteps[] = {
    Replace(C::VideoFPS, PalRates), Select(C::VideoFPS, 0), Select(C::Convert_VideoPixFormat, 3)};
constexpr ContainerStep NtscSteps[] = {
    Replace(C::VideoFPS, NtscRates), Select(C::VideoFPS, 0), Select(C::Convert_VideoPixFormat, 2)};

struct TelevisionPreset {
    const char *resolution;
    ContainerBlock steps;
};
constexpr TelevisionPreset TelevisionPresets[] = {
    {"720x576 (PAL)", PalSteps},
    {"720x480 (NTSC)", NtscSteps},
};

QStringList Texts(std::span<const char *const> rows)
{
    QStringList list;
    for (const char *row : rows)
        list << QString::fromUtf8(row);
    return list;
}

} // namespace

void FillDNxHDBitrates(ContainerOptionTarget &target)
{
    // Runs before the lookup, so it also takes effect when no line matches.
    RunContainerBlock(target, Preamble);
    const int resolution = target.SelectedRow(C::VideoResolution);
    const int fps = target.SelectedRow(C::VideoFPS);
    for (const Line &line : Lines) {
        if (line.resolutionRow == resolution && line.fpsRow == fps) {
            const auto block = LineSteps(line);
            RunContainerBlock(target, block);
            return;
        }
    }
}

void FillDNxHDBitrates()
{
    FillDNxHDBitrates(CurrentContainerOptionTarget());
}

void SetPALNTSCPreset(ContainerOptionTarget &target)
{
    // The resolution is read afresh for each preset, as a handler run by the
    // first may have changed it.
    for (const TelevisionPreset &preset : TelevisionPresets)
        if (target.SelectedText(C::VideoResolution) == QLatin1String(preset.resolution))
            RunContainerBlock(target, preset.steps);
}

void SetPALNTSCPreset()
{
    SetPALNTSCPreset(CurrentContainerOptionTarget());
}

QList<DNxHDBitrateLine> DNxHDBitrateLines()
{
    QList<DNxHDBitrateLine> lines;
    for (const Line &line : Lines)
        lines.append({line.resolutionRow, line.fpsRow, Texts(line.bitrates), line.interlacedDCT});
    return lines;
}

QStringList DNxHDResolutionRows()
{
    return Texts(ResolutionRows);
}

QStringList DNxHDFrameRateRows()
{
    return Texts(FrameRateRows);
}
