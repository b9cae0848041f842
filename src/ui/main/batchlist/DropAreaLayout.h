#pragma once
// Where the drop areas of the empty batch draw their band and texts. Every
// place is measured from the canvas's horizontal middle and its bottom edge,
// so the block keeps its place against the lower right part of the canvas
// when the window is resized; a text that would run past the canvas's right
// edge is drawn smaller, never cut.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

struct DropAreaText {
    QString text;
    QFont font;
    QPointF origin; // left end of the baseline
    QColor colour;

    // The text's box in canvas coordinates, by the metrics of the font used.
    QRectF Bounds() const;
};

struct DropAreaLayout {
    QRectF band;
    DropAreaText headline;
    // The FFmpeg prompt only.
    DropAreaText notice;
    DropAreaText hint;
    QRectF button;
    DropAreaText buttonCaption;
};

// W, H: the canvas's size; ffmpegPrompt: the page that asks for FFmpeg.
DropAreaLayout LayOutDropArea(int W, int H, bool ffmpegPrompt);
