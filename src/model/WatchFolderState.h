#pragma once
// The state of the watch folders that the import and the job ends read: one
// record, filled by the watch-folder window (when it exists) and by tests,
// instead of asking a window. User-interface thread only.

struct WatchFolderState {
    // "Enable Watch Folder" is ticked: imports skip the stream wizard and
    // job ends write their line to the watch-folder log.
    bool Enabled = false;
};

WatchFolderState &WatchFolder();
