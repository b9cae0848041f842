#pragma once
// The crop page's preview frame: the filter chain that shows a source as the
// page's crop settings would crop it, scaled to 400 pixels wide, and the
// ffmpeg arguments that render the frame at one second into a picture file.
// Pure functions: the chain takes the page's texts as they stand and lets
// only whole numbers of its own making into the chain, so that no typed text
// can add a filter or an option.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The width every preview frame is scaled to; the height follows the cropped
// frame's aspect.
inline constexpr int CropPreviewWidth = 400;

// What the crop page shows, with the source's probed size.
struct CropPreviewSettings
{
    int squarePixelRow = 0; // 0 "Auto": the picture is scaled to square pixels first; 1 "Off"
    // 0 "Auto", 1 "Auto with preserving optical centre", 2 "4:3", 3 "16:9",
    // 4 "Manual"; any other row crops nothing.
    int cropModeRow = 4;
    // The texts of the four margin fields: in the automatic modes the margins
    // the crop-size detection put there (what the conversion keeps of the
    // frame, its cut to a standard aspect ratio included), in "Manual" the
    // typed ones.
    QString top, bottom, left, right;
    QString videoResolution; // "1920x1080"; empty when unknown
    QString videoSARDAR; // "SAR 64:45 DAR 16:9"
    // The size the frame is shown at: 0, 400 pixels wide (the crop page); a
    // height, the frame scaled to it with its width in proportion (the crop
    // window's canvas).
    int targetHeight = 0;
    // Where in the source the frame is taken, in seconds.
    double seekSeconds = 1.0;
};

// The chain for ffmpeg's -vf (one argument, never split further): the
// square-pixel scaling, the crop of the mode (the centred fixed shape, or
// the four margins as they stand), then the scale to 400 wide or to the
// target height.
// nullopt, with the reason, when a margin field holds anything but a whole
// number of pixels, or the margins leave nothing of a frame of known size.
std::optional<QString> CropPreviewChain(const CropPreviewSettings &settings, QString *reason = nullptr);

// ffmpeg's arguments: seek to seekSeconds (before the input), the chain, one
// frame written as a single PNG file at picture, no audio, quiet. Without a
// picture the list ends before it, for the frame renderer, which appends its
// own file.
QStringList CropPreviewArguments(
    const QString &source, const QString &chain, const QString &picture = {}, double seekSeconds = 1.0);

// The sample aspect ratio of "SAR a:b DAR c:d"; 1 when it is missing or
// cannot be a ratio.
double SampleAspectRatio(const QString &sarDar);

// The frame a crop applies to, in the pixels its margins count: the probed
// "WxH", its width times the sample aspect ratio when the picture is made
// square first. Empty when the size is unknown.
QSize CropFrameOf(const QString &videoResolution, const QString &sarDar, bool squarePixels);
