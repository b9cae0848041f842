/*
 * Reads the palette anew on each call: a lightness of 127 is dark, 128 is not.
 */
#include "ui/main/Appearance.h"

#include <QGuiApplication>
#include <QPalette>

bool SystemUsesDarkAppearance()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}
