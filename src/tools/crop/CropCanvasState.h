#pragma once
// What the crop window's canvas and time strip share between their
// handlers, without a widget: the frame laid out on the canvas (or "no
// frame"), its crop geometry (rectangle, handles, grab, offset: CropGeometry),
// where the picture lies on the canvas, whether the window is being resized,
// and the strip's one marker.
//
// The canvas takes presses, moves and drags only in the manual mode with a
// frame laid out: in the automatic modes the rectangle is not shown and
// cannot be grabbed. Every handler first checks for a frame, so that nothing
// is touched before the first grab.

#include "tools/crop/CropGeometry.h"
#include "ui/controls/CanvasHandles.h"

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QSize>

#include <optional>

class CropCanvasState
{
public:
    // The frame: the source size and the size it is shown at (its picture at
    // the canvas's origin unless told otherwise). The rectangle covers the
    // whole picture; nothing is grabbed.
    void LayOut(QSize source, QSize shown, QPoint pictureAt = {});
    // No frame: nothing is drawn over the picture and nothing can be grabbed.
    void Clear();
    bool HasFrame() const { return m_geometry.hasFrame(); }

    CropGeometry &Geometry() { return m_geometry; }
    const CropGeometry &Geometry() const { return m_geometry; }
    const CanvasRect &Rectangle() const { return m_geometry.rect(); }
    CanvasRect Handle(CanvasGrab corner) const { return m_geometry.handle(corner); }
    CanvasRect Bounds() const { return m_geometry.bounds(); }
    // The picture's top-left corner on the canvas (ImageLeft, ImageTop).
    QPoint PictureAt() const { return m_pictureAt; }
    void SetPictureAt(QPoint at) { m_pictureAt = at; }
    // Width over height of the source frame (0 without a frame).
    double PreviewRatio() const;

    // The crop mode shows the rectangle ("Manual Cropping"), and the window
    // is being resized (only the picture is drawn meanwhile).
    void SetManual(bool manual) { m_manual = manual; }
    bool Manual() const { return m_manual; }
    void SetResizing(bool resizing) { m_resizing = resizing; }
    bool Resizing() const { return m_resizing; }
    // The outline, handles, veil and raster are drawn.
    bool ShowsOverlay() const { return HasFrame() && m_manual && !m_resizing; }
    // Presses grab (the manual mode with a frame).
    bool TakesPointer() const { return HasFrame() && m_manual; }

    // The canvas's pointer events. A press grabs nothing unless the canvas
    // takes the pointer; a drag gives the margins only when a grabbed
    // rectangle moved.
    CanvasPress Press(QPoint p);
    std::optional<CropMargins> Drag(QPoint p);
    void Release(QPoint p);
    CanvasGrab Grabbed() const { return m_geometry.grabbed(); }
    // The pointer over the canvas with no button held.
    Qt::CursorShape CursorAt(QPoint p) const;

    // The raster for the raster-size popup's row, over the shown picture.
    QList<QLineF> RasterLines(int rasterRow) const;

    // The time strip: the marker's position (startPuntCropping), its upper
    // limit (stopPuntCropping) and the usable width (breedteCropping).
    void InitialiseStrip(int stripWidth);
    double StripStart() const { return m_stripStart; }
    double StripStop() const { return m_stripStop; }
    int StripWidth() const { return m_stripWidth; }
    bool DraggingMarker() const { return m_draggingMarker; }
    // A press on the marker starts its drag (true); elsewhere nothing.
    bool StripPress(double x);
    // A drag moves the marker within 0 and its limit while it is dragged.
    void StripDrag(double x);
    void StripRelease() { m_draggingMarker = false; }
    bool OverMarker(double x) const;

private:
    CropGeometry m_geometry;
    QPoint m_pictureAt;
    bool m_manual = true;
    bool m_resizing = false;

    double m_stripStart = 0;
    double m_stripStop = 0;
    int m_stripWidth = 0;
    bool m_draggingMarker = false;
};
