/*
 * Maps a pointer position to the row control under it, using fixed zones chosen by the first
 * letter of the kind key. Hover outlines and clicks both go through SettingsHoverAt, so they agree
 * on where the buttons and the codec box are; only the remove cross has its own test, made before
 * the others. Nothing is remembered between calls.
 */
#include "ui/main/settingslist/SettingsListHover.h"

#include "model/TextRules.h"

namespace {

// The height within the row as a percentage, 0 at the top edge, 98 at the
// last pixel; whole numbers, so the zone edges never depend on rounding.
int RowPercent(int yInRow)
{
    // The remainder of a negative y is negative in C++, so -1 is shifted to 55 below. A y of 12
    // gives 1200 / 56 = 21 percent.
    int o = yInRow % SettingsRowHeight;
    if (o < 0)
        o += SettingsRowHeight;
    return o * 100 / SettingsRowHeight;
}

bool Within(int v, int low, int high)
{
    return v >= low && v <= high;
}

} // namespace

SettingsListHover SettingsHoverAt(int row, const QString &kind, int x, int yInRow)
{
    SettingsListHover h;
    h.mouserow2 = row;
    if (row < 0)
        return h;
    const int p = RowPercent(yInRow);
    const bool buttonColumn = Within(x, 174, 231);
    const QString letter = Left(kind, 1);
    if (SameText(letter, QStringLiteral("G"))) {
        h.mouseOverEditButton = buttonColumn && Within(p, 20, 59);
    } else if (SameText(letter, QStringLiteral("V")) || SameText(letter, QStringLiteral("A"))) {
        h.mouseOverEditButton = buttonColumn && Within(p, 2, 38);
        // In pixels this is y 24 to 45, while the Edit zone above covers y 2 to 21.
        h.mouseOverAdvancedButton = buttonColumn && Within(p, 42, 80);
        h.mouseOverCodecButton = Within(x, 42, 141) && Within(p, 42, 80);
    } else if (!letter.isEmpty() && QStringLiteral("DTSFMC").contains(letter, Qt::CaseInsensitive)) {
        // The isEmpty test guards this branch: contains() is true for an empty string, so a row
        // without a kind would otherwise get an Edit zone.
        h.mouseOverEditButton = buttonColumn && Within(p, 21, 57);
    }
    return h;
}

SettingsListHover SettingsHoverAfterExit()
{
    return SettingsListHover{};
}

SettingsRowControl SettingsRowControlAt(int row, const QString &kind, int x, int yInRow)
{
    if (row < 0)
        return SettingsRowControl::None;
    // The button column ends at x 231, so the cross cannot overlap it.
    if (row > 1 && x > 232 && yInRow > 4 && yInRow < 20)
        return SettingsRowControl::Remove;
    const SettingsListHover h = SettingsHoverAt(row, kind, x, yInRow);
    if (h.mouseOverCodecButton)
        return SettingsRowControl::Codec;
    if (h.mouseOverAdvancedButton)
        return SettingsRowControl::Advanced;
    if (h.mouseOverEditButton)
        return SettingsRowControl::Edit;
    return SettingsRowControl::None;
}
