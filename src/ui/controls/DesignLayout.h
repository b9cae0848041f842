#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>



// The parent edges a control is pinned to, as a table row gives them: named
// by its edges, top or bottom first, then left or right. Each value is the
// set of its edges' DesignLayout::Lock bits.
enum class Anchor : unsigned {
    NoEdges = 0x0,
    Left = 0x1,
    Top = 0x2,
    TopLeft = 0x3,
    Right = 0x4,
    LeftRight = 0x5,
    TopRight = 0x6,
    TopLeftRight = 0x7,
    Bottom = 0x8,
    BottomLeft = 0x9,
    TopBottom = 0xA,
    TopBottomLeft = 0xB,
    BottomRight = 0xC,
    BottomLeftRight = 0xD,
    TopBottomRight = 0xE,
    AllEdges = 0xF,
};

// Places a window's children from their design rectangles and edge locks.
//
// Every child is given the rectangle it had in the window's design size and
// the parent edges it is pinned to. When the parent is resized by (dw, dh)
// from its design size:
//   - locked left and right: the left edge stays, the width grows by dw;
//   - locked right only: the control moves with the right edge (left + dw);
//   - locked left only, or neither: the control keeps its left edge;
// and the same vertically with top/bottom and dh. A stretched size never
// goes below zero.
//
// The layout watches the parent's resize events and places the children
// before the parent's own resize handler runs. Qt delivers the resize of a
// hidden parent when it is shown; call apply() to place the children at once.
class DesignLayout : public QObject
{
    Q_OBJECT

public:
    enum Lock : unsigned {
        NoLock = 0x0,
        LockLeft = 0x1,
        LockTop = 0x2,
        LockRight = 0x4,
        LockBottom = 0x8,
    };
    Q_DECLARE_FLAGS(Locks, Lock)

    // designSize: the parent's inner size the design rectangles refer to.
    DesignLayout(QWidget *parent, QSize designSize);

    // Builds the lock set from the four lock values as a design table gives them.
    static Locks locksFrom(bool lockLeft, bool lockTop, bool lockRight, bool lockBottom);
    // The locks of the edges an anchor names.
    static Locks locksOf(Anchor anchor);

    // The rectangle a control with this design rectangle and these locks takes
    // when the parent, designed at designSize, now has the size current.
    static QRect placed(const QRect &design, Locks locks, QSize designSize, QSize current);

    // Adds (or re-adds) w with its design rectangle and locks and places it now.
    // Rectangles are relative to origin() (by default the parent's top-left).
    void add(QWidget *w, const QRect &design, Locks locks = Locks(LockLeft | LockTop));
    void add(QWidget *w, int left, int top, int width, int height,
             Locks locks = Locks(LockLeft | LockTop));

    // Moves an added control to rect (in the parent's current coordinates, as
    // code moving a control at run time does); later resizes follow from there.
    void setCurrentGeometry(QWidget *w, const QRect &rect);

    // Stops placing w (it keeps its current geometry).
    void remove(QWidget *w);

    // The design rectangles are given in coordinates whose origin lies at this
    // point of the parent's design space (for a panel whose children are given
    // in window coordinates: the panel's own design top-left).
    void setOrigin(QPoint origin);
    QPoint origin() const { return m_origin; }

    QSize designSize() const { return m_designSize; }
    QWidget *parentWidget() const { return m_parent.data(); }
    bool contains(const QWidget *w) const;
    QRect designRect(const QWidget *w) const;
    Locks locks(const QWidget *w) const;

    // Places every child for the parent's current size.
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        QRect design; // relative to the parent's design space (origin removed)
        Locks locks;
    };

    Entry *find(const QWidget *w);
    const Entry *find(const QWidget *w) const;
    void place(const Entry &e, QSize current) const;

    QPointer<QWidget> m_parent;
    QSize m_designSize;
    QPoint m_origin;
    std::vector<Entry> m_entries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DesignLayout::Locks)
