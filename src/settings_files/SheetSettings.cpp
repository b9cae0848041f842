/*
 * Parses and repairs the contact sheet settings that arrive as text or as loose numbers. The
 * canvas, width and height checks share one whole-number parser, so trimming and limits are the
 * same for all three. ClampSheetPreferences runs them over a loaded record and changes it in
 * place.
 */
#include "settings_files/SheetSettings.h"

#include "settings_files/Preferences.h"

#include <QStringList>

#include <algorithm>

namespace {

// The whole trimmed text must be a number: "640px" and "12.5" both fail. *value is written on
// success alone, so a caller's variable keeps its old content otherwise.
bool WholeNumber(const QString &text, int minimum, int maximum, int *value = nullptr)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < minimum || n > maximum)
        return false;
    if (value)
        *value = n;
    return true;
}

} // namespace

QString SheetCanvasText(const QString &text)
{
    return text.trimmed() == QLatin1String("3830x2160") ? QStringLiteral("3840x2160") : text;
}

std::optional<QSize> SheetCanvasSize(const QString &text)
{
    // Both sides are trimmed later, so "1920 x 1080" passes; a capital X does not split and gives
    // no size.
    const QStringList sides = SheetCanvasText(text).trimmed().split(QLatin1Char('x'));
    int width = 0, height = 0;
    if (sides.size() != 2 || !WholeNumber(sides[0], SheetSideMinimum, SheetSideMaximum, &width)
        || !WholeNumber(sides[1], SheetSideMinimum, SheetSideMaximum, &height))
        return std::nullopt;
    return QSize(width, height);
}

bool ValidSheetThumbnailWidth(const QString &text)
{
    return WholeNumber(text, SheetSideMinimum, SheetSideMaximum);
}

bool ValidSheetThumbnailHeight(const QString &text)
{
    return text.isEmpty() || WholeNumber(text, SheetSideMinimum, SheetSideMaximum);
}

void ClampSheetPreferences(Preferences &prefs)
{
    const Preferences defaults;
    // The rewrite comes before the check because 3830 lies within the limits and would pass
    // unchanged.
    prefs.ThumbnailCanvasSize = SheetCanvasText(prefs.ThumbnailCanvasSize);
    if (!SheetCanvasSize(prefs.ThumbnailCanvasSize))
        prefs.ThumbnailCanvasSize = defaults.ThumbnailCanvasSize;
    // A bad width is replaced, not clamped: 9000 becomes the default, not 8192.
    if (!ValidSheetThumbnailWidth(prefs.SheetThumbnailWidth))
        prefs.SheetThumbnailWidth = defaults.SheetThumbnailWidth;
    if (!ValidSheetThumbnailHeight(prefs.SheetThumbnailHeight))
        prefs.SheetThumbnailHeight = defaults.SheetThumbnailHeight;
    prefs.ThumbnailMode = std::clamp(prefs.ThumbnailMode, 0, 1);
    prefs.ThumbnailSliderRows = std::clamp(prefs.ThumbnailSliderRows, 1, 16);
    prefs.ThumbnailSliderColumns = std::clamp(prefs.ThumbnailSliderColumns, 2, 16);
    prefs.ThumbnailImageFormat = std::clamp(prefs.ThumbnailImageFormat, 0, 2);
}

