/*
 * Turns an item and its list settings into a row state, then answers from that state which
 * controls are visible, where they lie and which one is under a point. Hit-testing combines the
 * other two answers: a control must be shown and its rectangle must contain the point. Visibility
 * and position are kept apart, so a rectangle alone does not say that its control can be clicked.
 */
#include "ui/main/BatchRowGeometry.h"

#include "model/batchObject.h"

namespace {

// The remove cross is drawn from width - 20 to width - 12, y 6 to 15; it
// answers in the whole corner around it.
QRect CrossRect(int width)
{
    return QRect(width - 23, 0, 23, 19);
}

QRect ActionButton(int x)
{
    // The buttons share one line, y 146 to 165. Their x positions are 30 apart, which leaves gaps
    // of 4 pixels, and the slot at width - 336 stays unused.
    return QRect(x, 146, 26, 20);
}

// Hit-testing walks this list and takes the first match, so a control left out of it can't be
// clicked. The present rectangles don't overlap in either layout; if a change made them overlap,
// the earlier entry would win.
constexpr BatchRowControl HitOrder[] = {
    BatchRowControl::RemoveCross,  BatchRowControl::RevealOutput,   BatchRowControl::RevealSource,
    BatchRowControl::Wizard,       BatchRowControl::VMAF,           BatchRowControl::EditOutput,
    BatchRowControl::InfoSource,   BatchRowControl::InfoOutput,     BatchRowControl::Terminal,
    BatchRowControl::PresetSelector, BatchRowControl::Preview,      BatchRowControl::StatusButton,
};

} // namespace

BatchRowState BatchRowStateOf(const batchObject &item, bool large, bool selected, bool ffmpegSet)
{
    BatchRowState state;
    state.large = large;
    state.selected = selected;
    state.ffmpegSet = ffmpegSet;
    // These values are read one after another, not as one unit, so an item that changes meanwhile
    // can give a mixed state. Use one BatchRowState for a whole decision instead of reading the
    // item again.
    state.converting = item.IsConverting.load();
    state.converted = item.IsConverted.load();
    state.queued = item.Status() == BatchItemStatus::Queued;
    return state;
}

QRect BatchRowControlRect(BatchRowControl control, bool large, int width)
{
    const int w = width;
    if (!large) {
        switch (control) {
        case BatchRowControl::RemoveCross:
            return CrossRect(w);
        case BatchRowControl::PresetSelector:
            return QRect(w - 350, 35, 225, 25);
        case BatchRowControl::StatusButton:
            return QRect(w - 104, 33, 90, 28);
        default:
            // An empty QRect contains no point, so a control without a place in the compact layout
            // can't be hit even if it were reported as shown.
            return {};
        }
    }
    // Positions count from the right edge, so the controls keep their distance to it when the row
    // is resized. In a row 800 wide, Terminal starts at x 494 and covers 26 pixels, up to 519.
    switch (control) {
    case BatchRowControl::None:
        return {};
    case BatchRowControl::RemoveCross:
        return CrossRect(w);
    case BatchRowControl::RevealSource:
        return ActionButton(w - 396);
    case BatchRowControl::InfoSource:
        return ActionButton(w - 366);
    case BatchRowControl::Terminal:
        return ActionButton(w - 306);
    case BatchRowControl::Preview:
        return ActionButton(w - 276);
    case BatchRowControl::Wizard:
        return ActionButton(w - 246);
    case BatchRowControl::InfoOutput:
        return ActionButton(w - 216);
    case BatchRowControl::RevealOutput:
        return ActionButton(w - 186);
    case BatchRowControl::VMAF:
        return ActionButton(w - 156);
    case BatchRowControl::PresetSelector:
        // The up-down mark at width - 265 and the preset name after it.
        return QRect(w - 268, 32, 263, 22);
    case BatchRowControl::EditOutput:
        return QRect(w - 317, 60, 20, 20);
    case BatchRowControl::StatusButton:
        return QRect(w - 104, 139, 90, 28);
    }
    return {};
}

bool BatchRowShows(BatchRowControl control, const BatchRowState &s)
{
    // Without ffmpeg the row offers nothing, not even the status button, so this test has to come
    // before the others.
    if (!s.ffmpegSet)
        return false;
    const bool idle = !s.busy();
    // This first switch settles the controls that both row heights have. Whatever falls through to
    // the default exists only in large rows.
    switch (control) {
    case BatchRowControl::None:
        return false;
    case BatchRowControl::RemoveCross:
        return idle && s.selected;
    case BatchRowControl::PresetSelector:
        return idle;
    case BatchRowControl::StatusButton:
        return true;
    default:
        break;
    }
    if (!s.large)
        return false;
    switch (control) {
    case BatchRowControl::RevealSource:
    case BatchRowControl::InfoSource:
    case BatchRowControl::EditOutput:
        return idle;
    case BatchRowControl::Terminal:
        // The console stays reachable while the job is queued or running, unlike the other action
        // buttons.
        return true;
    case BatchRowControl::Preview:
    case BatchRowControl::Wizard:
        return idle;
    case BatchRowControl::InfoOutput:
    case BatchRowControl::RevealOutput:
    case BatchRowControl::VMAF:
        // Being converted is not enough: when a finished item is queued or converted again, its
        // output buttons disappear until it is idle.
        return idle && s.converted;
    default:
        return false;
    }
}

BatchRowControl BatchRowHitTest(const BatchRowState &state, int width, QPoint point)
{
    for (BatchRowControl control : HitOrder) {
        // BatchRowControlRect knows nothing of selection or progress, so visibility is checked
        // first. A click in the top-right corner of an unselected row therefore gives None instead
        // of RemoveCross.
        if (!BatchRowShows(control, state))
            continue;
        if (BatchRowControlRect(control, state.large, width).contains(point))
            return control;
    }
    return BatchRowControl::None;
}

QString BatchRowControlName(BatchRowControl control)
{
    // Without a default label, compilers that check enum switches can warn when a new control has
    // no name here.
    switch (control) {
    case BatchRowControl::None: return QStringLiteral("None");
    case BatchRowControl::RemoveCross: return QStringLiteral("RemoveCross");
    case BatchRowControl::RevealOutput: return QStringLiteral("RevealOutput");
    case BatchRowControl::RevealSource: return QStringLiteral("RevealSource");
    case BatchRowControl::Wizard: return QStringLiteral("Wizard");
    case BatchRowControl::VMAF: return QStringLiteral("VMAF");
    case BatchRowControl::EditOutput: return QStringLiteral("EditOutput");
    case BatchRowControl::InfoSource: return QStringLiteral("InfoSource");
    case BatchRowControl::InfoOutput: return QStringLiteral("InfoOutput");
    case BatchRowControl::Terminal: return QStringLiteral("Terminal");
    case BatchRowControl::PresetSelector: return QStringLiteral("PresetSelector");
    case BatchRowControl::Preview: return QStringLiteral("Preview");
    case BatchRowControl::StatusButton: return QStringLiteral("StatusButton");
    }
    return {};
}
