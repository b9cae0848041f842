#pragma once
// How the program names the pages of the advanced settings window, as plain
// data (no widgets): the page selector's rows, the page menu of the first
// rail button and the eight rail buttons.
//
// A page is reached by its row, the address the rest of the program uses
// (the settings list, the option search, the video window's hardware
// button): row 0 to 23 of the table below. A row gives the page of the page
// panel (0 to 27) and the window's title; rows 13 and 24 and above open
// nothing, and pages 9, 18, 22, 23 and 27 are never shown.

#include <span>

inline constexpr int AdvancedPageCount = 28;
inline constexpr int AdvancedWindowWidth = 550;
inline constexpr int AdvancedWindowHeight = 700;
inline constexpr const char *AdvancedWindowTitle = "Advanced Options";

struct AdvancedPageEntry {
    int row;
    int page;
    const char *title;
};
// Every row that opens a page, in row order.
std::span<const AdvancedPageEntry> AdvancedPageEntries();
// The entry of a row; null for a row that opens nothing.
const AdvancedPageEntry *AdvancedPageOfRow(int row);

// The page menu of the first rail button, in the order it shows its items.
struct AdvancedMenuItem {
    const char *text;
    int row;
};
std::span<const AdvancedMenuItem> AdvancedPageMenu();

// The rail down the window's left edge: button 1 opens the page menu, the
// others one page each.
inline constexpr int AdvancedRailButtonCount = 8;
inline constexpr int AdvancedRailWidth = 50;
inline constexpr int AdvancedRailButtonHeight = 55;
struct AdvancedRailEntry {
    int number;           // 1 to 8
    const char *tooltip;
    const char *iconName; // the freedesktop icon it shows
    int row;              // the page row it opens; -1: the page menu
};
std::span<const AdvancedRailEntry> AdvancedRailEntries();
// The rail button that stands for the row's group: 1 for the pages of the
// page menu, the button that opens it for the others; 0 for no page.
int AdvancedRailButtonOfRow(int row);
// Whether rail button `button` carries the wash: the one under the pointer
// (`hovered`, 0 for none) and the current one (`current`, 0 for none) look
// the same, and a button that is both is washed once.
bool AdvancedRailButtonWashed(int button, int hovered, int current);

// The rows in the order the keyboard steps through them (Ctrl+Page Down):
// the page menu's order, then the rail's pages from button 2 to 8.
std::span<const int> AdvancedKeyboardRowOrder();
