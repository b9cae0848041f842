#pragma once
// Which editor a filter row of the settings list opens: three filters have
// windows of their own (colour adjustments, cropping, overlay); every other
// one is a page of the video filters window or of the audio filters window,
// with the height that page needs. A row's filter name is matched by
// containment, without regard to case, against each entry in order; the
// last regular entry that matches decides.

#include <QString>

#include <span>

enum class FilterEditorWindow { ColorAdjustments, Cropping, Overlay, VideoFilters, AudioFilters };

struct FilterEditorEntry {
    const char *text;          // searched for in the row's text
    FilterEditorWindow window;
    int height;                // regular entries: the window's height
    int page;                  // regular entries: the page of its page panel
    const char *unlessText;    // the entry does not apply to a text containing this
};

// Every entry, the three windows of their own first.
std::span<const FilterEditorEntry> FilterEditorTable();

// The width of both filter windows when they show a page.
constexpr int FilterEditorWidth = 480;
