#pragma once
// Brings up the editor of a filter that was just added: the crop window, or
// the video or audio filters window sized, titled and switched to the page
// that holds that filter's controls. The editors were filled from the filter
// before; nothing here reads or writes batch data.

#include <QString>

// What the opener does for a name, decided without any window.
struct FilterEditorPage {
    bool set = false; // this window is resized, titled and switched
    int width = 480;
    int height = 0;
    int page = 0;
};
struct FilterEditorPlan {
    bool cropping = false;     // only the crop window is shown
    FilterEditorPage filters;  // the video filters window
    FilterEditorPage audio;    // the audio filters window
    bool showAudio = false;    // which filters window is shown at the end
};

// Every row of the editor table whose key the name contains (letter case
// ignored), unless the name also holds the row's exclusion, applies in table
// order; the last applied row of each window stands, and the last applied
// row decides which window is shown. A name holding "Cropping" opens only
// the crop window.
FilterEditorPlan PlanFilterEditor(const QString &filterName);

// Carries out the plan on the editor windows (EditorAccessors): size, title
// filterName and page; the window is shown when hidden. A window no row
// applies to is not touched. Always true.
bool ShowFilterEditor(const QString &filterName);
