#include "ui/controls/HidingWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

void HidingWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

void HidingWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}
