/*
 * Picks the two axis rules of a popup row and writes one rule as filter text. The text has up to
 * two size terms followed by the offset, each sign taken from the rule.
 */
#include "model/OverlayPlacement.h"

namespace {

constexpr OverlayAxisRule FromStart{0, 0, 1};
constexpr OverlayAxisRule FromEnd{1, -1, -1};
constexpr OverlayAxisRule FromCentre{0.5, -0.5, -1};

// The popup row is the index here, so the order must stay the popup's.
constexpr OverlayPointRule Rules[OverlayPointCount] = {
    {FromStart, FromStart},  // "Top Left"
    {FromEnd, FromStart},    // "Top right"
    {FromCentre, FromCentre}, // "Middle"
    {FromStart, FromEnd},    // "Bottom left"
    {FromEnd, FromEnd},      // "Bottom right"
};

QString Term(double factor, const QString &name)
{
    if (factor == 1)
        return name;
    if (factor == -1)
        return u'-' + name;
    if (factor == 0.5)
        return name + QStringLiteral("/2");
    if (factor == -0.5)
        return u'-' + name + QStringLiteral("/2");
    // A factor of 0 leaves its size out of the expression.
    return QString();
}

} // namespace

std::optional<OverlayPointRule> OverlayPointRuleOf(int row)
{
    if (row < 0 || row >= OverlayPointCount)
        return std::nullopt;
    return Rules[row];
}

QString OverlayAxisExpression(const OverlayAxisRule &rule, const QString &mainName, const QString &overlayName,
                              const QString &offsetText)
{
    // The overlay's term brings its own minus, so "Middle" joins to "main_w/2-overlay_w/2".
    const QString sizes = Term(rule.mainFactor, mainName) + Term(rule.overlayFactor, overlayName);
    if (sizes.isEmpty())
        return rule.offsetSign < 0 ? u'-' + offsetText : offsetText;
    return sizes + (rule.offsetSign < 0 ? QStringLiteral("-") : QStringLiteral("+")) + offsetText;
}
