/*
 * Fits a window of fixed design size to the screen. MakeScrollingBody() puts the parent of the
 * controls into a scroll area that fills the window. FitWindowToScreen() measures the screen and
 * the frame and applies the size FittedWindowSize() works out from them.
 */
#include "ui/controls/ScreenFit.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

QSize FittedWindowSize(QSize design, const QRect &available, QSize frameExtra, int scrollBarWidth)
{
    if (!available.isValid() || design.height() + frameExtra.height() <= available.height())
        return design;
    // A design 780 high with a frame of 38 in an area of 752 gets 752 - 38 = 714. The floor of 120
    // never makes a window taller than its design, because qMin caps it.
    const int height = qMax(120, available.height() - frameExtra.height());
    return {design.width() + scrollBarWidth, qMin(height, design.height())};
}

QWidget *MakeScrollingBody(QWidget &window, QSize design)
{
    auto *scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("ScrollingBody"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(false);
    // The body keeps the window's own background.
    scroll->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget() hands it to the scroll area, which then owns it.
    auto *body = new QWidget;
    body->setFixedSize(design);
    scroll->setWidget(body);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return body;
}

void FitWindowToScreen(QWidget &window, QSize design)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The title bar and borders the system adds (a guess before the first show).
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QSize extra = window.isVisible() && frame.height() > inner.height()
                            ? QSize(frame.width() - inner.width(), frame.height() - inner.height())
                            : QSize(8, 38);
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    window.setFixedSize(FittedWindowSize(design, available, extra, bar));
}

void CentreOnPrimaryScreen(QWidget &window, QSize size)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        // A window larger than the area would start outside it: 780 high in an area from 0 to 751
        // gives a top of 375 - 390 = -15, which becomes 0.
        window.move(qMax(area.left(), window.x()), qMax(area.top(), window.y()));
    }
}
