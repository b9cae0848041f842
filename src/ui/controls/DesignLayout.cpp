#include "ui/controls/DesignLayout.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// One axis: start and length of the design span, the growth of the parent
// along that axis, and which of the two edges are locked.
void follow(int &start, int &length, int growth, bool lockNear, bool lockFar)
{
    if (lockNear && lockFar)
        length = std::max(0, length + growth);
    else if (lockFar)
        start += growth;
    // Only the near edge, or neither: the control stays where it is.
}

} // namespace

DesignLayout::DesignLayout(QWidget *parent, QSize designSize)
    : QObject(parent), m_parent(parent), m_designSize(designSize)
{
    if (m_parent)
        m_parent->installEventFilter(this);
}

DesignLayout::Locks DesignLayout::locksFrom(bool lockLeft, bool lockTop, bool lockRight,
                                            bool lockBottom)
{
    Locks locks;
    locks.setFlag(LockLeft, lockLeft);
    locks.setFlag(LockTop, lockTop);
    locks.setFlag(LockRight, lockRight);
    locks.setFlag(LockBottom, lockBottom);
    return locks;
}

DesignLayout::Locks DesignLayout::locksOf(Anchor anchor)
{
    static_assert(unsigned(Anchor::Left) == LockLeft && unsigned(Anchor::Top) == LockTop
                  && unsigned(Anchor::Right) == LockRight && unsigned(Anchor::Bottom) == LockBottom);
    const auto pinned = [anchor](Lock edge) { return (unsigned(anchor) & edge) != 0; };
    return locksFrom(pinned(LockLeft), pinned(LockTop), pinned(LockRight), pinned(LockBottom));
}

QRect DesignLayout::placed(const QRect &design, Locks locks, QSize designSize, QSize current)
{
    int left = design.left();
    int width = design.width();
    int top = design.top();
    int height = design.height();
    follow(left, width, current.width() - designSize.width(), locks.testFlag(LockLeft),
           locks.testFlag(LockRight));
    follow(top, height, current.height() - designSize.height(), locks.testFlag(LockTop),
           locks.testFlag(LockBottom));
    return QRect(left, top, width, height);
}

void DesignLayout::add(QWidget *w, const QRect &design, Locks locks)
{
    if (!w)
        return;
    const QRect own = design.translated(-m_origin);
    if (Entry *e = find(w)) {
        e->design = own;
        e->locks = locks;
        place(*e, m_parent ? m_parent->size() : m_designSize);
        return;
    }
    if (m_parent && w->parentWidget() != m_parent)
        w->setParent(m_parent);
    m_entries.push_back(Entry{w, own, locks});
    place(m_entries.back(), m_parent ? m_parent->size() : m_designSize);
}

void DesignLayout::add(QWidget *w, int left, int top, int width, int height, Locks locks)
{
    add(w, QRect(left, top, width, height), locks);
}

void DesignLayout::setCurrentGeometry(QWidget *w, const QRect &rect)
{
    Entry *e = find(w);
    if (!e) {
        if (w)
            w->setGeometry(rect);
        return;
    }
    // Work back to the design rectangle that yields rect at the current size.
    const QSize current = m_parent ? m_parent->size() : m_designSize;
    const int dw = current.width() - m_designSize.width();
    const int dh = current.height() - m_designSize.height();
    QRect design = rect;
    if (e->locks.testFlag(LockLeft) && e->locks.testFlag(LockRight))
        design.setWidth(rect.width() - dw);
    else if (e->locks.testFlag(LockRight))
        design.moveLeft(rect.left() - dw);
    if (e->locks.testFlag(LockTop) && e->locks.testFlag(LockBottom))
        design.setHeight(rect.height() - dh);
    else if (e->locks.testFlag(LockBottom))
        design.moveTop(rect.top() - dh);
    e->design = design;
    w->setGeometry(rect);
}

void DesignLayout::remove(QWidget *w)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [w](const Entry &e) { return e.widget == w; }),
                    m_entries.end());
}

void DesignLayout::setOrigin(QPoint origin)
{
    m_origin = origin;
}

bool DesignLayout::contains(const QWidget *w) const
{
    return find(w) != nullptr;
}

QRect DesignLayout::designRect(const QWidget *w) const
{
    const Entry *e = find(w);
    return e ? e->design.translated(m_origin) : QRect();
}

DesignLayout::Locks DesignLayout::locks(const QWidget *w) const
{
    const Entry *e = find(w);
    return e ? e->locks : Locks();
}

void DesignLayout::apply()
{
    if (!m_parent)
        return;
    const QSize current = m_parent->size();
    // Drop controls deleted since the last pass.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry &e) { return e.widget.isNull(); }),
                    m_entries.end());
    for (const Entry &e : m_entries)
        place(e, current);
}

bool DesignLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parent && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

DesignLayout::Entry *DesignLayout::find(const QWidget *w)
{
    for (Entry &e : m_entries)
        if (e.widget == w)
            return &e;
    return nullptr;
}

const DesignLayout::Entry *DesignLayout::find(const QWidget *w) const
{
    for (const Entry &e : m_entries)
        if (e.widget == w)
            return &e;
    return nullptr;
}

void DesignLayout::place(const Entry &e, QSize current) const
{
    if (e.widget)
        e.widget->setGeometry(placed(e.design, e.locks, m_designSize, current));
}
