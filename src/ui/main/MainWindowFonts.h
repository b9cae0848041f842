#pragma once
// The two typefaces of the main window's own painting, in pixel sizes.

#include <QFont>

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
