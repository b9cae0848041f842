#pragma once
// Which editor a filter opens, and bringing it up, for both ways a filter's
// editor is opened: the "Edit" button of the filter's row in the settings
// list, and the add-filter menus right after the filter was added. Three
// filters have windows of their own (colour adjustments, cropping, overlay);
// every other one is a page of the video filters window or of the audio
// filters window, sized, titled and switched to the page that holds that
// filter's controls. The editors were filled from the filter before;
// nothing here reads or writes batch data. User-interface thread only.

#include <QString>

// Who opens the editor. The two differ in a few filters only: after an add
// there is no colour adjustments window and "Overlay" is a page of the video
// filters window, and a name holding "Dynamic Normalizer" skips the
// "Normalize" page and one holding "Tempo" skips the audio fade page.
enum class FilterEditorCaller { SettingsList, AddFilterMenu };

// What the opener does for a name, decided without any window.
struct FilterEditorPage {
    bool set = false; // this window is resized, titled and switched
    int width = 480;
    int height = 0;
    int page = 0;
};
struct FilterEditorPlan {
    // A window of its own (at most one of the three is set): only that
    // window is shown and neither filters window is touched.
    bool colorAdjustments = false;
    bool cropping = false;
    bool overlay = false;
    FilterEditorPage filters;  // the video filters window
    FilterEditorPage audio;    // the audio filters window
    bool showAudio = false;    // which filters window is shown at the end
};

// Every row of the editor table whose key the name contains (letter case
// ignored), unless the name also holds the row's exclusion for the caller,
// applies in table order. The first applied row of a window of its own
// decides alone; otherwise the last applied row of each filters window
// stands, and the last applied row decides which window is shown.
FilterEditorPlan PlanFilterEditor(const QString &filterName,
                                  FilterEditorCaller caller = FilterEditorCaller::AddFilterMenu);

// The window that edits the filter of a plan: one of its own, or the filters
// window the plan shows.
enum class EditorKind;
EditorKind FilterEditorKind(const FilterEditorPlan &plan);

// Carries out the filters-window part of a plan on the editor windows
// (EditorAccessors): size, title and page of each window the plan sets (a
// window it does not set is not touched), then the window it picks is shown
// when hidden.
void ShowFilterEditorPages(const FilterEditorPlan &plan, const QString &title);

// The add-filter menus' opener: the crop window for a cropping filter, else
// the plan's pages, titled filterName. Always true.
bool ShowFilterEditor(const QString &filterName);

// Makes the filter at index of the current item the one the editors work on,
// fills the editor that the plan of title (the filter's row text, leading
// blank included) names from it and brings that editor up: a window of its
// own with its start-up steps, or the filters window's page. Nothing without
// a current item or such a filter.
void OpenFilterEditor(int index, const QString &title, FilterEditorCaller caller);
