#pragma once
// The overlay editor's geometry, free of any widget: the background frame in
// its own pixels (the pixels where the conversion lays the overlay on), the
// same frame as displayed, and the canvas it is displayed on; the overlay's
// rectangle on the canvas, its place in frame pixels and its offsets from
// the chosen reference point.
//
// - Each axis has its own factor between frame and display pixels; a frame
//   value shown is rounded to the nearest display pixel, a display value
//   stored is rounded to the nearest frame pixel.
// - The place from offsets and the offsets of a place follow the reference
//   point's rule that the conversion's overlay filter follows too
//   (OverlayPlacement), so what the display shows is what the output gets.
// - A drag is one gesture per press: a corner handle resizes (that corner
//   moves, kept inside the canvas, never across the opposite corner: 12x12
//   at least), the body moves (kept inside; a rectangle larger than the
//   canvas keeps its right or bottom edge on the canvas's), nothing grabbed
//   changes nothing.
// Sizes are at least 1 pixel; nothing divides by a zero size.

#include "model/OverlayPlacement.h"
#include "ui/controls/CanvasHandles.h"

#include <QLineF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The overlay in frame pixels: what the editor keeps as its truth and what
// the record's offsets and rescale size are made from.
struct OverlayFrameValues {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0; // from the reference point, as the conversion counts it
    int offsetY = 0;
    bool operator==(const OverlayFrameValues &) const = default;
};

class OverlayGeometry
{
public:
    OverlayGeometry() = default;
    OverlayGeometry(QSize frame, QSize display, QSize canvas)
        : m_frame(frame)
        , m_display(display)
        , m_canvas(canvas)
    {
    }

    QSize Frame() const { return m_frame; }
    QSize Display() const { return m_display; }
    QSize Canvas() const { return m_canvas; }
    bool Usable() const { return !m_frame.isEmpty() && !m_display.isEmpty(); }

    // Display pixels per frame pixel, per axis (0 when not usable).
    double DisplayPerFrameX() const;
    double DisplayPerFrameY() const;
    // Frame pixels per display pixel.
    double FramePerDisplayX() const;
    double FramePerDisplayY() const;

    // The display height of a frame shown width pixels wide: its own aspect,
    // rounded up to an even number (2 at least).
    static int DisplayHeightFor(QSize frame, int width);
    // The same while the window is being resized: width / aspect, the
    // fraction dropped (1 at least).
    static int LiveDisplayHeightFor(QSize frame, int width);
    // The top of a canvas of that height centred in an area of areaHeight:
    // half the area minus half the canvas, the fraction dropped.
    static int CentredTop(int areaHeight, int canvasHeight);
    // The display canvas of a frame in a window of that size: as wide as the
    // window less its settings column (713 of 954), the frame's height for
    // that width (DisplayHeightFor, or LiveDisplayHeightFor while resizing),
    // centred in the window's height. A frame too tall for the room above
    // the timeline (the window's height less 110) is shown that high
    // instead, as wide as its aspect gives, centred in the width.
    static QRect DisplayRectFor(QSize frame, QSize window, bool live);
    // The timeline's left edge under a canvas of that width: half of it
    // minus 350, the fraction dropped toward zero.
    static int TimelineLeft(int canvasWidth);

    // A newly chosen picture of that size: shown at its own size scaled to
    // the display, centred on the canvas; a picture as wide or as high as
    // the frame (or more) is oversize and is shown at half the frame's width
    // (or height). wholeSizes: the width is cut to whole pixels before the
    // height follows it (a movie's frame); otherwise both are cut at the end.
    struct NewPlacement {
        CanvasRect rect;
        bool oversize = false;
    };
    NewPlacement PlaceNew(QSize picture, bool wholeSizes) const;

    // The stored overlay on the display: its size in frame pixels and its
    // offsets from the reference point of the row (another row: Top Left).
    CanvasRect PlaceStored(int row, QSize overlaySize, double offsetX, double offsetY) const;
    // The same in frame pixels: left, top, the size and the offsets.
    OverlayFrameValues StoredValues(int row, QSize overlaySize, int offsetX, int offsetY) const;

    // A display rectangle in frame pixels, the offsets counted from the
    // reference point of the row (another row: Top Left).
    OverlayFrameValues ValuesOf(const CanvasRect &rect, int row) const;

    // One step of a drag: the rectangle as it was at the press, what the
    // press grabbed and its offset (CanvasHitTest), the pointer now and the
    // bounds (the canvas).
    static CanvasRect Dragged(const CanvasRect &pressed, const CanvasPress &press, QPoint pointer, QSize bounds);

    // The red guide from the reference point of the display (bounds) to the
    // same point of the overlay; none for another row.
    static std::optional<QLineF> GuideLine(int row, const CanvasRect &rect, QSizeF bounds);

private:
    QSize m_frame;
    QSize m_display;
    QSize m_canvas;
};

// The size the conversion gives the overlay, in frame pixels: with rescale
// on, the stored width and height (with keepAspect, the height follows the
// width by the picture's aspect); otherwise, or when the stored size is no
// whole number above 0, the picture's own size. At least 1x1.
QSize OverlayOutputSize(QSize picture, bool rescale, bool keepAspect, const QString &scaleX, const QString &scaleY);

// A typed offset or size: a whole number (sign allowed), nothing else.
std::optional<int> OverlayWholeNumber(const QString &text);

// What an overlay file is, by its extension matched whole against the
// lists (letter case ignored; the movie list first; GIF counts as a movie).
enum class OverlayFileKind { None, Image, Movie };
extern const char *const OverlayMovieExtensions; // "MP4;MOV;MKV;AVI;MPEG;TS;WMV;MXF;FLV;MPG;VOB;GIF"
extern const char *const OverlayImageExtensions; // "BMP;PNG;JPG;JPEG"
OverlayFileKind OverlayFileKindOfExtension(const QString &extension);
// By the text after the file name's last "." (none: no extension).
OverlayFileKind OverlayFileKindOf(const QString &path);
// The open dialog's one file type: "image/png" with the sixteen extensions.
QString OverlayFileDialogFilter();
