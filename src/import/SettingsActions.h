#pragma once
// What the add-setting buttons of the settings pane do to the current batch
// item, without a window: each action checks its rules in the buttons'
// order, changes the item's records and answers with data. The main window
// shows the refusal, the FFmpeg prompt or the editor the answer names.
// User-interface thread only.
//
// The common start: no FFmpeg executable set (the video, audio, subtitle,
// metadata, chapter, filter and trimming buttons) asks for the FFmpeg
// prompt; no current item, or an item being converted, does nothing. The
// already-added tests look at the item's records, never at captions.

#include <QString>

enum class SettingsActionStatus {
    Added,      // a record was added (index names it where it matters)
    Existing,   // the item has the record already; index names it, its editor is brought up
    NeedsFFmpeg,// no FFmpeg executable: the first-run prompt, nothing else
    Ignored,    // no current item, or it is being converted: nothing at all
    Refused,    // message and explanation say why; nothing changed
};

struct SettingsActionOutcome {
    SettingsActionStatus status = SettingsActionStatus::Ignored;
    QString message;
    QString explanation;
    int index = -1;          // the new or existing record's index (audio, filters)
    bool openEditor = false; // the preference asks for the editor of the record
};

// A video stream (codec "H264", bitrate 0); the first one takes the item's
// own container tables (RunVideoAndAudioTables) with LoadingControls clear,
// which is given back its value afterwards. Refused when the item has a video
// stream ("Video is already added.").
SettingsActionOutcome AddVideoStreamAction();
// An audio stream: a copy of the last one without its external file, or for
// the first one the container's audio table (ApplyAudioOptionsForContainer)
// with LoadingControls clear, given back afterwards. openEditor follows the
// preference PrefOpenOptionWindow.
SettingsActionOutcome AddAudioStreamAction();
// The common start of the subtitle and filter buttons, whose menus add the
// records: Added means the menu may open.
SettingsActionOutcome MenuButtonStart();
// One empty metadata record; refused when the item has one.
SettingsActionOutcome AddMetadataAction();
// One empty chapters record for MP4, MOV and MKV output; the container test
// comes before the already-added test.
SettingsActionOutcome AddChaptersAction();
// Trimming on with an empty range; refused when trimming is on already, so a
// chosen range is never lost by a second click.
SettingsActionOutcome AddTrimmingAction();

// The three filter buttons with windows of their own.
enum class VideoFilterButton { ImageFX, Cropping, Overlay };
// The movie test (before the converting test), the video stream tests with
// the button's explanations, then: Image FX and cropping bring up the
// item's existing record of their type (Existing, its index); otherwise a
// new "Video" filter record of the type is appended (cropping with
// threshold 36). No FFmpeg test.
SettingsActionOutcome AddVideoFilterAction(VideoFilterButton button);
// The filter type a button adds ("ImageFX", "Cropping", "Overlay").
QString FilterTypeOf(VideoFilterButton button);
