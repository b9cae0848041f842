#pragma once
// The crop an automatic "Cropping" record gets in the conversion, from the
// cropdetect report the pass before it measured: the filter text that takes
// the placeholder's place, and what that text keeps of the frame, worked
// out as ffmpeg's crop filter works it out. The crop window and the crop
// page show these margins and this size, so that they show what the file
// gets.
//
// The rule: a report at the top-left corner (nothing to crop) crops the
// frame to its display shape and nothing else. Otherwise mode 0 crops the
// detected box, mode 1 (and any other) the box held symmetric about the
// frame's centre (the larger border on both sides); with a modulus other
// than 1 the result is then cut to the standard aspect ratio nearest to the
// detected box (centred) and resized to the largest size not wider than the
// box whose sides are multiples of the modulus at exactly that ratio, with
// square pixels.
// Pure functions.

#include "model/CropMargins.h"

#include <QRect>
#include <QSize>
#include <QString>

struct CropSettings {
    QString videoResolution; // "1920x1080"
    QString videoSARDAR;     // "SAR 1:1 DAR 16:9"
    int squareType = 0;      // 0: make pixels square first
    int mode = 0;            // 0: crop the borders, 1: keep the optical centre
    int modulus = 16;
};

struct CropPassPlan {
    // The frame the crop works on (the source's height, its width times the
    // sample aspect ratio when the pixels are made square first); an unknown
    // side counts as the largest.
    QSize frame;
    bool squarePixels = true;
    // A report at the corner: the frame cut to its own display shape.
    bool displayShape = false;
    double displayAspect = 1; // of the frame (the source's display aspect ratio)
    // The first crop, in the frame's pixels.
    QRect box;
    // With a modulus other than 1: the ratio of the centred second crop and
    // the size the picture is then resized to; 0 and empty without.
    double aspect = 0;
    QSize resized;
};

// The plan for a report ("crop=W:H:X:Y"; its values are held inside the
// frame). An empty report gives no plan: valid() is false.
struct CropPassPlanResult {
    bool valid = false;
    CropPassPlan plan;
};
CropPassPlanResult PlanCropPass(const CropSettings &settings, const QString &report);

// The text for the placeholder; "null" (no change) without a report.
QString CropFilterText(const CropSettings &settings, const QString &report);

// The chroma grid of a pixel format (ffmpeg's name, "yuv420p", or the
// probe's "YUV4:2:0"): the powers of two a crop's width and height (and its
// place) are rounded down to. An unknown format counts as 4:2:0, the
// format of nearly every video.
struct ChromaGrid {
    int horizontal = 1; // log2 of the chroma subsampling across
    int vertical = 1;   // log2 down
};
ChromaGrid ChromaGridOf(const QString &pixelFormat);

// ffmpeg's crop of a frame with the size and place its expressions give (as
// real numbers): the size to the nearest whole number, the place too, both
// down to the chroma grid, the place held inside the frame.
QRect FfmpegCrop(QSize frame, double width, double height, double x, double y, ChromaGrid grid);
// The largest centred area of the ratio ("crop=min(iw,ih*(r)):ow/(r)").
QRect FfmpegRatioCrop(QSize frame, double ratio, ChromaGrid grid);

// What the plan's filter text keeps of the frame: the margins of the part
// that reaches the output (before its resize), and the output picture's
// size.
struct CropPassOutcome {
    CropMargins kept;
    QSize size;
};
CropPassOutcome CropPassOutcomeOf(const CropPassPlan &plan, ChromaGrid grid);
// The crop to a fixed shape ("Cropping to 16:9" when wide, else "to 4:3"):
// the centred area of that shape.
CropPassOutcome FixedShapeOutcome(QSize frame, bool wide, ChromaGrid grid);
// An area of the frame as the margins around it.
CropMargins MarginsAround(QSize frame, const QRect &kept);
