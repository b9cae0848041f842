/*
 * Holds the crop frame and the time strip's marker as plain values and hands pointer work to
 * CropGeometry once the guards allow it. LayOut and Clear replace the whole geometry, so a grab
 * does not outlive them.
 */
#include "tools/crop/CropCanvasState.h"

#include "model/TimeRange.h"

void CropCanvasState::LayOut(QSize source, QSize shown, QPoint pictureAt)
{
    m_geometry = CropGeometry(source, shown);
    m_pictureAt = m_geometry.hasFrame() ? pictureAt : QPoint();
}

void CropCanvasState::Clear()
{
    m_geometry = CropGeometry();
    m_pictureAt = QPoint();
}

double CropCanvasState::PreviewRatio() const
{
    const QSize source = m_geometry.source();
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1.
    return HasFrame() && source.height() > 0 ? double(source.width()) / double(source.height()) : 0.0;
}

CanvasPress CropCanvasState::Press(QPoint p)
{
    if (!TakesPointer())
        return {};
    return m_geometry.press(p);
}

std::optional<CropMargins> CropCanvasState::Drag(QPoint p)
{
    if (!TakesPointer())
        return std::nullopt;
    return m_geometry.dragStep(p);
}

void CropCanvasState::Release(QPoint p)
{
    // Checks only for a frame, not the manual mode, so a grab begun before SetManual(false) still
    // gets its release.
    if (HasFrame())
        m_geometry.release(p);
}

Qt::CursorShape CropCanvasState::CursorAt(QPoint p) const
{
    if (!TakesPointer())
        return Qt::ArrowCursor;
    return CanvasCursorFor(CanvasHitTest(m_geometry.rect(), p).grab);
}

QList<QLineF> CropCanvasState::RasterLines(int rasterRow) const
{
    if (!HasFrame())
        return {};
    return CanvasRasterLines(QSizeF(m_geometry.shown()), CanvasRasterDivisions(rasterRow));
}

void CropCanvasState::InitialiseStrip(int stripWidth)
{
    // Five pixels are held back and the result stops at 0: a strip of 300 gives 295, one of 3
    // gives 0.
    m_stripWidth = qMax(0, stripWidth - 5);
    m_stripStart = 0;
    m_stripStop = m_stripWidth;
    m_draggingMarker = false;
}

bool CropCanvasState::StripPress(double x)
{
    if (StartMarkerAt(x, m_stripStart))
        m_draggingMarker = true;
    return m_draggingMarker;
}

void CropCanvasState::StripDrag(double x)
{
    if (m_draggingMarker)
        m_stripStart = DraggedMarker(x, m_stripStop);
}

bool CropCanvasState::OverMarker(double x) const
{
    return StartMarkerAt(x, m_stripStart);
}
