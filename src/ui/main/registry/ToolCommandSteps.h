#pragma once
// What the Merge and Make DVD commands of the left pane do to the first
// batch item before their tool window opens. Both make the first item
// current first and set ToolDialogOpen; the tool clears it when it starts
// its job or is closed. User-interface thread only.

// The rows the DVD tool window shows when Make DVD is clicked (a new window
// shows "Auto Padding" and "16:9").
struct MakeDVDWindowRows {
    enum Borders { NoBorders = 0, AutoPadding = 1, AutoCropping = 2 };
    enum Aspect { Wide = 0, Standard = 1, FullResolution = 2, Panavision = 3 };
    int borders = AutoPadding;
    int aspect = Wide;
};

// Both take the snapshot of the first item (BeginToolSession) before they
// change anything; the tool's Cancel puts it back.

// Merge: sets ToolDialogOpen, applies the first item's container to the
// settings windows and rebuilds the batch list, with LoadingControls held.
void PrepareFirstItemForMerge();

// Make DVD, settings: sets ToolDialogOpen and gives the first item the
// "VOB" container, the built-in preset "VOB Container [.vob]", the first
// bitrate-preset row and the target size "4500" (the editor windows show
// them too). False, with the item as it was, when the preset cannot be
// loaded (LoadPreset has told the user).
bool PrepareFirstItemForDVD();

// Make DVD, borders: with "Auto Padding" or "Auto Cropping" shown, the first
// item's padding or cropping filter (added when it has none) gets the
// window's aspect (16:9 or 4:3; another aspect keeps its flags).
void ApplyDVDBorders(const MakeDVDWindowRows &rows);
