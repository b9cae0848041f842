#pragma once
// The colour adjustments window's rules, free of any widget: the colour-space
// rows and the input row a source suggests, the LUT list from the LUT
// folder, and the timeline's maths.

#include <QString>
#include <QStringList>

#include <optional>

// The nine rows of both colour-space lists; a row's index is what the record
// stores.
QStringList ColourSpaceRows();

// The input colour space the source's matrix coefficients suggest (the
// first text found decides: "RGB" none, "BT.709", "BT.470 BG", "BT.2020
// non-constant", "BT.2020 constant", "SMPTE 170 M", "BT.601", "SMPTE 240 M").
// BT.601 is the 625-line row for a source of 576 (or 288) lines, or of 25 or
// 50 frames a second when the height tells nothing, else the 525-line row.
// None: the list keeps its row.
std::optional<int> PreselectedColourSpaceIn(
    const QString &matrixCoefficients, const QString &resolution, const QString &framesPerSecond);

// The LUTs of a folder: the names (without ".cube") of its usable ".cube"
// files in name order, and the files refused, each with its reason.
struct LutList
{
    QStringList names;
    QStringList refused; // "<file name>: <reason>"
};
LutList ReadLutList(const QString &folder);

// The LUT list's rows for a stored name: "Disable" first, then the names. A
// stored name that is not among them is shown as a row of its own marked
// missing, and selected (never silently another row).
struct LutRows
{
    QStringList rows; // the texts shown
    QStringList values; // what each row stores
    int selected = 0;
    bool missing = false;
};
LutRows LutRowsFor(const LutList &list, const QString &stored);

// The timeline: a marker position x of the strip (drawn 700 pixels wide)
// stands for x / 700 of the duration in whole seconds; the time as the text
// that follows "-ss".
constexpr double ColourTimelineScale = 700;
double ColourTimelineSeconds(double position, const QString &playTime);
QString ColourTimeCode(double position, const QString &playTime);
