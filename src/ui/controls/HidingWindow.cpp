#include "ui/controls/HidingWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

HidingWindow::HidingWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
}

void HidingWindow::KeepPlaceIn(int *top, int *left)
{
    m_top = top;
    m_left = left;
}

void HidingWindow::UseAppearanceBackground()
{
    if (palette().color(QPalette::Window).lightness() < 128)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

void HidingWindow::closeEvent(QCloseEvent *event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    if (m_top && m_left) {
        *m_top = y();
        *m_left = x();
    }
    hide();
    event->ignore();
}

void HidingWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
