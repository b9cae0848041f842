/*
 * Checks how controls follow the size of their parent by the edges they are locked to, first as
 * pure arithmetic on rectangles, then on live widgets. The fixture registers three children at a
 * design size of 400x300; the tests then resize the window and read the geometries back. Places
 * are worked out from the design rectangle and the size difference, not from the last geometry, so
 * a return to the design size gives the design again. The last test covers a separate calculation,
 * which fits a window of fixed design into the free area of a screen.
 */
#include "ui/controls/DesignLayout.h"
#include "ui/controls/ScreenFit.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using L = DesignLayout;

struct PlaceCase {
    const char *name;
    DesignLayout::Locks locks;
    QSize current;
    QRect expected;
};

// Design: parent 400x300, control at (50, 60) size 100x40.
const QRect kDesign(50, 60, 100, 40);
// Differences are measured from this size: a parent of 600x500 is 200 wider and 200 higher, so a
// control locked only to the right moves from x 50 to 250.
const QSize kDesignSize(400, 300);

TEST(DesignLayoutPlaced, FollowsTheLockedEdges)
{
    // Two opposite locks put the difference into the size, the far lock alone puts it into the
    // position, and without either the near edge holds. With all four locks at 450x310 the size is
    // 100 + 50 by 40 + 10. At 100x100 the width would be 100 - 300 = -200 and stops at 0.
    const PlaceCase cases[] = {
        {"left+top keeps place", L::LockLeft | L::LockTop, {600, 500}, {50, 60, 100, 40}},
        {"left+right stretches", L::LockLeft | L::LockRight | L::LockTop, {600, 500}, {50, 60, 300, 40}},
        {"right only moves", L::LockRight | L::LockTop, {600, 500}, {250, 60, 100, 40}},
        {"neither keeps left", L::LockTop, {600, 500}, {50, 60, 100, 40}},
        {"top+bottom stretches", L::LockLeft | L::LockTop | L::LockBottom, {600, 500}, {50, 60, 100, 240}},
        {"bottom only moves", L::LockLeft | L::LockBottom, {600, 500}, {50, 260, 100, 40}},
        {"no locks stays", L::Locks(L::NoLock), {600, 500}, {50, 60, 100, 40}},
        {"all four stretch", L::LockLeft | L::LockTop | L::LockRight | L::LockBottom, {450, 310}, {50, 60, 150, 50}},
        {"shrink moves back", L::LockRight | L::LockBottom, {380, 290}, {30, 50, 100, 40}},
        {"shrink stretched", L::LockLeft | L::LockRight | L::LockTop, {350, 300}, {50, 60, 50, 40}},
        {"never below zero", L::LockLeft | L::LockRight | L::LockTop | L::LockBottom, {100, 100}, {50, 60, 0, 0}},
        {"design size itself", L::LockLeft | L::LockTop | L::LockRight | L::LockBottom, kDesignSize, kDesign},
    };
    for (const PlaceCase &c : cases)
        EXPECT_EQ(DesignLayout::placed(kDesign, c.locks, kDesignSize, c.current), c.expected) << c.name;
}

TEST(DesignLayoutPlaced, LocksFromTableValues)
{
    // The first two flags stand for left and top, the last two for right and bottom.
    EXPECT_EQ(DesignLayout::locksFrom(true, true, false, false), L::LockLeft | L::LockTop);
    EXPECT_EQ(DesignLayout::locksFrom(false, false, true, true), L::LockRight | L::LockBottom);
    EXPECT_EQ(DesignLayout::locksFrom(false, false, false, false), L::Locks(L::NoLock));
}

class DesignLayoutWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        layout = new DesignLayout(window.get(), QSize(400, 300));
        // Made without a parent; add() puts the control into the window, which then deletes it
        // with its other children.
        list = new QWidget;
        button = new QWidget;
        status = new QWidget;
        layout->add(list, 10, 10, 380, 250, L::LockLeft | L::LockTop | L::LockRight | L::LockBottom);
        // The right edge is 400 - 390 = 10 from the window's edge and the bottom 300 - 292 = 8;
        // both gaps stay the same at other sizes.
        layout->add(button, 310, 270, 80, 22, L::LockRight | L::LockBottom);
        layout->add(status, 10, 270, 200, 22, L::LockLeft | L::LockBottom);
        window->show();
    }

    std::unique_ptr<QWidget> window;
    DesignLayout *layout = nullptr;
    QWidget *list = nullptr;
    QWidget *button = nullptr;
    QWidget *status = nullptr;
};

TEST_F(DesignLayoutWindow, PlacesChildrenAtTheirDesignRectangles)
{
    EXPECT_EQ(list->parentWidget(), window.get());
    EXPECT_EQ(list->geometry(), QRect(10, 10, 380, 250));
    EXPECT_EQ(button->geometry(), QRect(310, 270, 80, 22));
    EXPECT_EQ(status->geometry(), QRect(10, 270, 200, 22));
}

TEST_F(DesignLayoutWindow, FollowsEveryResizeOfTheParent)
{
    // 300 wider and 200 higher: the list grows by both, the button moves by both, and the status
    // control only moves down.
    window->resize(700, 500);
    EXPECT_EQ(list->geometry(), QRect(10, 10, 680, 450));
    EXPECT_EQ(button->geometry(), QRect(610, 470, 80, 22));
    EXPECT_EQ(status->geometry(), QRect(10, 470, 200, 22));

    // Back to the design size: exactly the design again, no drift.
    window->resize(450, 320);
    window->resize(400, 300);
    EXPECT_EQ(list->geometry(), QRect(10, 10, 380, 250));
    EXPECT_EQ(button->geometry(), QRect(310, 270, 80, 22));
}

TEST_F(DesignLayoutWindow, AddingWhileResizedPlacesForTheCurrentSize)
{
    window->resize(500, 300);
    auto *late = new QWidget;
    // The rectangle is meant for the design size although the window is already 100 wider, so x
    // becomes 300 + 100 at once, without another resize.
    layout->add(late, 300, 20, 50, 20, L::LockRight | L::LockTop);
    EXPECT_EQ(late->geometry(), QRect(400, 20, 50, 20));
}

TEST_F(DesignLayoutWindow, CodeMovesAreFollowedFromTheNewPlace)
{
    window->resize(500, 400);
    // The rectangle is in current coordinates and is turned back into a design rectangle: the
    // window is 100 wider and 100 higher than the design, so (300, 300) is kept as (200, 200). At
    // 600x400 that gives x 200 + 200 and y 200 + 100.
    layout->setCurrentGeometry(button, QRect(300, 300, 90, 22));
    EXPECT_EQ(button->geometry(), QRect(300, 300, 90, 22));
    window->resize(600, 400);
    EXPECT_EQ(button->geometry(), QRect(400, 300, 90, 22));
    EXPECT_EQ(layout->designRect(button), QRect(200, 200, 90, 22));
}

TEST_F(DesignLayoutWindow, DeletedAndRemovedChildrenAreLeftAlone)
{
    // Deleted behind the layout's back, without remove(), unlike the button, which lives on but is
    // no longer followed.
    delete status;
    status = nullptr;
    layout->remove(button);
    window->resize(800, 600); // must not touch the deleted control
    EXPECT_EQ(button->geometry(), QRect(310, 270, 80, 22));
    EXPECT_FALSE(layout->contains(button));
    EXPECT_EQ(list->geometry(), QRect(10, 10, 780, 550));
}

TEST(DesignLayoutOrigin, WindowCoordinatesInsideAPanel)
{
    QWidget window;
    window.resize(400, 300);
    DesignLayout outer(&window, QSize(400, 300));
    auto *panel = new QWidget;
    outer.add(panel, 100, 50, 200, 200, L::LockLeft | L::LockTop | L::LockRight | L::LockBottom);
    // Declared after outer and window, so it is destroyed before them, while its panel still
    // exists.
    DesignLayout inner(panel, QSize(200, 200));
    // The fields of the panel are given in window coordinates; the origin is taken off to place
    // them: 110 - 100 = 10 and 60 - 50 = 10. designRect() still answers in window coordinates.
    inner.setOrigin(QPoint(100, 50));
    auto *field = new QWidget;
    inner.add(field, 110, 60, 180, 20, L::LockLeft | L::LockTop | L::LockRight);
    window.show();
    EXPECT_EQ(field->geometry(), QRect(10, 10, 180, 20));
    window.resize(500, 300);
    EXPECT_EQ(panel->geometry(), QRect(100, 50, 300, 200));
    // The resize passes through both layouts: the window widens the panel by 100, and the panel
    // widens the field from 180 to 280.
    EXPECT_EQ(field->geometry(), QRect(10, 10, 280, 20));
    EXPECT_EQ(inner.designRect(field), QRect(110, 60, 180, 20));
}

} // namespace

// A fixed design taller than the screen's free area: the window takes the
// area's height less its frame, with room for the scroll bar; where it fits
// it keeps its design size.
TEST(ScreenFit, AWindowTallerThanTheFreeAreaScrollsInsideIt)
{
    struct Case {
        QSize design;
        QRect available;
        QSize expected;
    };
    const QSize frame(8, 38);
    // The limit for the height is the free height less the frame's 38: 773 - 38 = 735, and 818 -
    // 38 = 780 just fits. A window that must scroll gets 520 + 16 = 536 in width for the bar. With
    // 100 free, 62 would be left, and the height stops at 120.
    const Case cases[] = {
        {{520, 780}, {0, 0, 1280, 1024}, {520, 780}},     // fits
        {{520, 780}, {0, 27, 1280, 773}, {536, 735}},     // 1280x800 with a panel
        {{520, 780}, {0, 0, 1280, 818}, {520, 780}},      // exactly fits with its frame
        {{520, 780}, {0, 0, 1280, 817}, {536, 779}},      // one pixel short
        {{520, 780}, {0, 0, 800, 100}, {536, 120}},       // never below a usable height
        {{520, 780}, QRect(), {520, 780}},                // no screen known
    };
    for (const Case &c : cases)
        EXPECT_EQ(FittedWindowSize(c.design, c.available, frame, 16), c.expected)
            << c.available.width() << "x" << c.available.height();
}
