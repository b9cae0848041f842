#pragma once
// Paints the rows of the batch list: the 180-pixel row (source column with
// thumbnail and description, target column with preset, destination and
// settings summary, or the figures of the running job; action buttons and
// the status button) and the 68-pixel compact row. Every control is drawn
// in the rectangle that BatchRowGeometry gives, which is where the mouse
// handlers find it. Painting only reads the item.

#include "ui/main/batchlist/BatchRowGeometry.h"

#include <QFont>
#include <QList>
#include <QStyledItemDelegate>

#include <functional>

class batchObject;
class QPainter;

// The control under the pointer: drawn in its hovered look in that row only.
struct BatchListHover {
    int row = -1;
    BatchRowControl control = BatchRowControl::None;
    bool operator==(const BatchListHover &) const = default;
};

// What a row's painting depends on besides its item.
struct BatchRowPaint {
    int width = 0;          // the row's width
    int height = 180;       // 180 large rows, any other value compact rows
    bool selected = false;
    bool ffmpegSet = true;
    int leftMargin = 158;   // 158 with thumbnails, 32 while they are hidden
    BatchListHover hover;
    // Called when a row without a thumbnail is painted while thumbnails are
    // shown (the list asks for one, once per item).
    std::function<void(int row)> requestThumbnail;
    // The destination name shown for an item without an output file yet;
    // empty: derived from the output naming rule.
    std::function<QString(const batchObject &item, int row)> destinationName;
};

// Paints the row of item at the painter's origin (the row's top-left corner).
void PaintBatchRow(QPainter &g, const batchObject &item, int row, const BatchRowPaint &paint);

// The destination name of a row: the output file's (or the proposed output
// file's) name without its extension, followed by the item's extension.
QString BatchRowDestinationText(const batchObject &item, int row);
// The output file of a row, or the file the output naming rule proposes.
QString BatchRowDestinationFile(const batchObject &item);
// The folder of a file as a row shows it: native separators, the home
// folder as "~".
QString ShownFolder(const QString &file);

class BatchListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit BatchListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The tooltip under the pointer: what the control there does, the whole
    // text of a line cut at its place, the output file over the destination,
    // else the source file.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // The tooltip at a point of the row at row (row coordinates) of the given width.
    static QString TipAt(const batchObject &item, int row, QPoint at, int width, bool selected);
    // The lines of a row that may be longer than their places, the font each
    // is drawn in (in large or compact rows; the default font for a line not
    // drawn there) and the text it shows.
    static QList<BatchRowElement> CuttableLines();
    static QFont LineFont(BatchRowElement element, bool large);
    static QString LineText(const batchObject &item, int row, BatchRowElement element);

    void SetHover(const BatchListHover &hover) { m_hover = hover; }
    const BatchListHover &Hover() const { return m_hover; }
    // The x of the source text column (158, or 32 while thumbnails are hidden).
    std::function<int()> leftMargin;
    std::function<void(int row)> requestThumbnail;

private:
    BatchListHover m_hover;
};
