#pragma once
// The settings list of the main window lists the current batch item's groups
// of settings, one row each: general and advanced options, trimming,
// metadata, chapters, the video stream, every audio stream, every subtitle
// and every filter. The rows are rebuilt from the item after every change;
// the rebuild only reads the item.
//
// A row holds its text (always beginning with one blank), its kind key (one
// letter, then for metadata, chapters, streams, subtitles and filters the
// record's index in its array, from 0) and, on audio rows, the stream's codec.

#include "ui/main/settingslist/SettingsListbox.h"

#include <QList>
#include <QString>

class batchObject;

struct SettingsRow {
    QString text;  // shown text: " Audio 2 (AC3)"
    QString kind;  // kind key: "A1"
    QString codec; // audio rows only: the stream's codec

    bool operator==(const SettingsRow &) const = default;
};

// The data role of a settings row's codec (audio rows), beside the title and
// kind roles of the list.
constexpr int SettingsRowCodecRole = SettingsListbox::KindRole + 1;

// The rows for an item, in display order. Reads the item only.
QList<SettingsRow> BuildSettingsRows(const batchObject &item);

// Replaces the rows of list with rows; no row is selected afterwards.
void FillSettingsListbox(SettingsListbox &list, const QList<SettingsRow> &rows);

// Rebuilds list for the current batch item: nothing happens without a
// current item (false, the rows stay); with clickedRow -1 (the last press in
// the batch list hit no row) the list holds one empty row.
bool RebuildSettingsListbox(SettingsListbox &list, int clickedRow);

// Rebuilds the main window's settings list and repaints the current batch
// row and the preset selector and save-preset button. Does nothing while no
// main window exists.
void UpdateSettingsListbox();

// Whether item already carries a setting of the given name: "Video",
// "Metadata" and "Chapters" ask for a record of that kind, "Trimming" for the
// trimming, any other name for a filter whose type is that name (the whole
// name, letter case ignored: "Scale" is not found in "Zscale", "Video" not in
// a "Video Stabilization" filter).
bool SettingAlreadyAdded(const batchObject &item, const QString &name);

// The same for the current batch item (false without one); when it is found
// and showMessage is set, tells the user name + " is already added." first.
bool CheckSettingAlreadyAdded(const QString &name, bool showMessage);
