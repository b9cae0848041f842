/*
 * Describes how the advanced settings window is navigated: which panel page a row opens, which
 * rows the page menu lists and which the rail's buttons reach. The row number joins the three
 * constant tables and is not the panel page: row 1 opens page 5. The functions search these tables
 * or hand out pointers and spans into static data, which callers must not free.
 */
#include "ui/editors/advanced/AdvancedPages.h"

#include <algorithm>
#include <array>

namespace {

// The titles, the page menu's texts and the rows' own wording differ on
// purpose ("WEBP Options" opens "WebP Options").
const AdvancedPageEntry kPages[] = {
    {0, 0, "Advanced - General"},
    {1, 5, "Advanced - Generic"},
    {2, 2, "Advanced - MPEG Options"},
    {3, 7, "MOV/MP4 Options"},
    {4, 3, "Advanced - GOP and TS Options"},
    {5, 4, "Advanced - Motion Estimation Options"},
    {6, 1, "Advanced - Quantizer Options"},
    {7, 24, "Advanced - X264 Options"},
    {8, 25, "Advanced - X265 Options"},
    {9, 12, "Advanced - WebM Options"},
    {10, 11, "Advanced - MPEGTS Options"},
    {11, 10, "Advanced - ProRes + DNxHD + FFV + HAP Options"},
    {12, 26, "Advanced - AV1 Options"},
    {14, 16, "Advanced - Animated GIF Options"},
    {15, 13, "Advanced - Decoding Options"},
    {16, 14, "Advanced - Audio Options"},
    {17, 15, "Advanced - Color Options"},
    {18, 17, "Advanced - Segment Options"},
    {19, 19, "Advanced - Hardware Accelerated De/Encoding Options"},
    {20, 20, "Advanced - Bitstream Filters"},
    {21, 6, "Advanced - DASH"},
    {22, 21, "WebP Options"},
    {23, 8, "VVEnc Options"},
};

const AdvancedMenuItem kMenu[] = {
    {"General Options", 0},
    {"Generic Options", 1},
    {"MPEG Options", 2},
    {"MOV/MP4 Options", 3},
    {"GOP, Timestamp and TimeScale Options", 4},
    {"Motion Estimation Options", 5},
    {"Quantizer Options", 6},
    {"X264 Options", 7},
    {"X265 Options", 8},
    {"VVenc Options", 23},
    {"WebM Options", 9},
    {"WEBP Options", 22},
    {"MPEGTS Options", 10},
    {"Prores + DNxHD + FFV + HAP + CineForm Options", 11},
    {"AV1 Options", 12},
    {"Animated GIF Options", 14},
};

// The -1 marks the button without a row of its own; it stands for the pages of the menu.
const AdvancedRailEntry kRail[] = {
    {1, "Video Options", "video-x-generic", -1},
    {2, "Audio Options", "audio-volume-high", 16},
    {3, "Color Options", "color-management", 17},
    {4, "Hardware Accelerated Encoding Options", "cpu", 19},
    {5, "DASH Options", "view-media-playlist", 21},
    {6, "Segment Options", "split", 18},
    {7, "Bitstream Filters", "view-filter", 20},
    {8, "Decoding Options", "document-import", 15},
};

} // namespace

std::span<const AdvancedPageEntry> AdvancedPageEntries()
{
    return kPages;
}

// Searches instead of indexing because the rows have a gap: 13 has no entry and gives null, as
// does a row out of range.
const AdvancedPageEntry *AdvancedPageOfRow(int row)
{
    for (const AdvancedPageEntry &entry : kPages)
        if (entry.row == row)
            return &entry;
    return nullptr;
}

std::span<const AdvancedMenuItem> AdvancedPageMenu()
{
    return kMenu;
}

std::span<const AdvancedRailEntry> AdvancedRailEntries()
{
    return kRail;
}

// The unknown row is sorted out first, so the final 1 means a page no other button owns: row 16
// gives 2, row 7 (X264) gives 1, row 13 gives 0.
int AdvancedRailButtonOfRow(int row)
{
    if (!AdvancedPageOfRow(row))
        return 0;
    for (const AdvancedRailEntry &button : kRail)
        if (button.row == row)
            return button.number;
    return 1;
}

// The lower bound keeps 0, the "no button" result of AdvancedRailButtonOfRow, from matching
// itself.
bool AdvancedRailButtonWashed(int button, int hovered, int current)
{
    return button >= 1 && (button == hovered || button == current);
}

std::span<const int> AdvancedKeyboardRowOrder()
{
    static const auto order = [] {
        // The size drops the one rail entry with a negative row: 16 + 8 - 1 = 23, one slot per
        // entry of kPages. Giving that button a row would write past the end; a second negative
        // row would leave a stray 0 at the end.
        std::array<int, std::size(kMenu) + std::size(kRail) - 1> rows {};
        size_t n = 0;
        for (const AdvancedMenuItem &item : kMenu)
            rows[n++] = item.row;
        for (const AdvancedRailEntry &button : kRail)
            if (button.row >= 0)
                rows[n++] = button.row;
        return rows;
    }();
    return order;
}
