#pragma once
// The two typefaces of the main window's own painting, in pixel sizes.

#include <QFont>
#include <QFontMetricsF>
#include <QString>

inline QFont LightFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Corbel Light"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    font.setWeight(QFont::Light);
    font.setPixelSize(pixelSize);
    return font;
}

inline QFont PaneFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Segoe"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

// The font made smaller, a pixel at a time, until text is no wider than
// width; it stops at minimumPixelSize. The typefaces of the design are not
// on every system and a wider stand-in must not run out of its place.
inline QFont FitFontToWidth(QFont font, const QString &text, double width, int minimumPixelSize = 9)
{
    int size = font.pixelSize();
    while (size > minimumPixelSize && QFontMetricsF(font).horizontalAdvance(text) > width) {
        --size;
        font.setPixelSize(size);
    }
    return font;
}
