#include "ui/controls/Appearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

bool SystemUsesDarkAppearance()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void ApplyOpenBackground(QWidget &window)
{
    if (SystemUsesDarkAppearance())
        return;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}
