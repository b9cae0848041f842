#pragma once
// The crop window's geometry, without a widget: the source frame's size, the
// size it is shown at on the canvas, the crop rectangle over it (canvas
// pixels) and what a press has grabbed. Margins are in source pixels,
// counted inward from each edge; each axis has its own scale (source over
// shown size), and a canvas distance d becomes the margin round(d * scale),
// a margin v the distance round(v / scale).
//
// The rectangle never leaves the picture and never gets narrower or lower
// than one handle: a dragged corner stops at the opposite corner, so the
// margins it gives are never negative and never use up the frame.
//
// Also here: the aspect presets of the window's popup (exact double
// arithmetic, plain rows falling back to their "Max" form when they do not
// fit), the fit of a grabbed frame into the canvas and the size label.

#include "model/CropMargins.h"
#include "ui/controls/CanvasHandles.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

enum class CropEdge { Left, Right, Top, Bottom };

// The four margin fields' texts as the window shows them.
struct CropFieldTexts
{
    QString left, right, top, bottom;
    friend bool operator==(const CropFieldTexts &, const CropFieldTexts &) = default;
};

// The texts of four whole margins ("0" for zero, a minus sign never occurs).
CropFieldTexts CropFieldTextsOf(const CropMargins &margins);

class CropGeometry
{
public:
    // No frame: every operation does nothing and reports nothing.
    CropGeometry() = default;
    // A frame of source size shown at shown size (both non-empty, else no
    // frame): the rectangle covers the whole picture, nothing is grabbed.
    CropGeometry(QSize source, QSize shown);

    bool hasFrame() const { return m_hasFrame; }
    QSize source() const { return m_source; }
    QSize shown() const { return m_shown; }
    double scaleX() const;
    double scaleY() const;

    // The crop rectangle in canvas pixels, and the area it is held inside
    // (the whole shown picture at the canvas origin).
    const CanvasRect &rect() const { return m_rect; }
    CanvasRect bounds() const { return {0, 0, m_shown.width(), m_shown.height()}; }
    // The 12x12 handle inside the given corner of the rectangle.
    CanvasRect handle(CanvasGrab corner) const { return CanvasHandleSquare(m_rect, corner); }

    // The drag state: what the last press grabbed (None after a release or a
    // typed edge), the offset from the pointer to the grabbed rectangle's
    // top-left corner, and the last pointer position seen.
    CanvasGrab grabbed() const { return m_grab; }
    QPoint mouseOffset() const { return m_offset; }
    QPoint mousePosition() const { return m_position; }
    bool draggingWholeRect() const { return m_grab == CanvasGrab::Whole; }

    // A key released in an edge field: only that edge moves, to the typed
    // margin (fraction kept until the one rounding), held inside the picture
    // and at least one handle away from the opposite edge. Ends a drag.
    // False (nothing moved) without a frame or when the store's rule does
    // not take the text (against the frame and the opposite margin).
    bool typedEdge(CropEdge edge, const QString &text);
    // The rectangle from all four margin texts (a text that is no margin
    // counts as 0), held as typedEdge holds one edge. Ends a drag.
    void placeFromFields(const CropFieldTexts &fields);

    // A press at p: the first of the handles top-left, bottom-right,
    // bottom-left, top-right and then the body that holds p is grabbed.
    // Nothing without a frame.
    CanvasPress press(QPoint p);
    // A pointer movement with the button down: the grabbed corner or the
    // whole rectangle follows the pointer, held inside the picture (a corner
    // also at the opposite corner). The four margins when the rectangle
    // changed; nullopt when nothing was grabbed or nothing moved, so that a
    // press outside the rectangle never rewrites the fields.
    std::optional<CropMargins> dragStep(QPoint p);
    // The button released: nothing is grabbed any more.
    void release(QPoint p);

    // The margins the rectangle stands for, in source pixels (rounded).
    CropMargins fieldsFromRect() const;
    // The margins as the geometry holds them: those typed or placed, with
    // each edge a drag moved replaced by fieldsFromRect's value for it (an
    // edge the drag left where it was keeps its exact typed margin).
    CropMargins margins() const { return m_margins; }

    // The aspect popup's rows: row 0 "Choose Aspect Ratio..." and the 22
    // presets, each plain ratio followed by its "Max" form.
    static QStringList presetCaptions();
    // The field texts a preset row gives on a frame of source size, from the
    // current texts (left, right and top are read; bottom never). A plain
    // row keeps the width and the top edge (moved up when the height does
    // not fit below it) and falls back to its "Max" form when its height is
    // larger than the frame; a "Max" row is the largest centred rectangle of
    // its ratio that spans one full side, the other side when the named one
    // would not fit. Margins are never negative. nullopt for row 0, a row
    // out of range, or an empty frame.
    static std::optional<CropFieldTexts> preset(int row, QSize source, const CropFieldTexts &current);

    // "1920x1080": the size labels' form.
    static QString sizeText(QSize size);

private:
    // The rectangle from its four edges, held inside the picture and at
    // least one handle wide and high.
    CanvasRect heldRect(int left, int top, int right, int bottom) const;
    int distanceX(double margin) const;
    int distanceY(double margin) const;

    bool m_hasFrame = false;
    QSize m_source, m_shown;
    CanvasRect m_rect;
    CanvasGrab m_grab = CanvasGrab::None;
    QPoint m_offset;
    QPoint m_position {-1, -1};
    CropMargins m_margins;
};

// A grabbed frame fitted into the canvas: scaled to the canvas width with
// its height in proportion (truncated, raised to even), the canvas as tall
// as the picture and centred on the window's height, its top never above
// the window's (0 at the least).
struct CropFrameFit
{
    QSize shown; // the picture's size on the canvas (empty for an empty frame or canvas)
    int canvasTop = 0;
};
CropFrameFit FitCropFrame(QSize frame, int canvasWidth, int windowHeight);
