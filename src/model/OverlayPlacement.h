#pragma once
// Where an overlay stands on the video, counted from one of five reference
// points ("Top Left", "Top right", "Middle", "Bottom left", "Bottom right",
// the rows 0 to 4 of the overlay's position popup). One rule per point and
// axis serves both the conversion (the overlay filter's x and y expressions)
// and the overlay editor's display (the numbers the same expressions give),
// so what the editor shows is where the output puts it.
//
// An axis rule reads: edge = main x mainFactor + overlay x overlayFactor +
// offset x offsetSign, where main is the video's size on that axis, overlay
// the overlay's, and offset the typed distance from the reference point. So
// "Top right" counts x from the right edge (main - overlay - offset) and
// "Middle" from the centre (main/2 - overlay/2 - offset).

#include <QString>

#include <optional>

struct OverlayAxisRule {
    double mainFactor = 0;    // 0, 0.5 or 1
    double overlayFactor = 0; // 0, -0.5 or -1
    int offsetSign = 1;       // +1 from the left or top, -1 from the right, bottom or centre

    // The overlay's left (or top) edge for an offset.
    double Edge(double main, double overlay, double offset) const
    {
        return main * mainFactor + overlay * overlayFactor + offset * offsetSign;
    }
    // The offset that puts the overlay's edge there.
    double Offset(double main, double overlay, double edge) const
    {
        return (edge - main * mainFactor - overlay * overlayFactor) * offsetSign;
    }
};

struct OverlayPointRule {
    OverlayAxisRule x;
    OverlayAxisRule y;
};

constexpr int OverlayPointCount = 5;

// The rule of a popup row; none for another row.
std::optional<OverlayPointRule> OverlayPointRuleOf(int row);

// The overlay filter's expression of one axis: "main_w-overlay_w-" followed
// by the offset text for "Top right" x, the offset text alone for "Top Left".
// mainName and overlayName are the filter's names of the two sizes.
QString OverlayAxisExpression(const OverlayAxisRule &rule, const QString &mainName, const QString &overlayName,
                              const QString &offsetText);
