#pragma once
// The menu of the settings pane's add-subtitle button: adds a soft (muxed)
// or a burned-in subtitle record to the current batch item when its rules
// allow, rebuilds the settings list and, when the preference asks for it,
// opens the new subtitle's page of the general settings window.
//
// Rules: any subtitle needs a video stream; any number of soft subtitles may
// be added; a burned-in one is refused while the first video stream is
// copied unchanged (passthru) and when the item already has one.

#include "ui/editors/SettingsConflicts.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class batchObject;

// The menu's entries, in order ("-" is a separator line).
QStringList AddSubtitleMenuEntries();

struct AddSubtitleOutcome {
    QList<SettingsRefusal> refusals; // in the order they are told
    int addedIndex = -1;             // index of the new record, -1 when none was added
};

// Adds the record chosen by the menu entry text (letter case ignored) to
// item when the rules allow; softCharset is the character set a new soft
// subtitle's external file gets. Any other text adds nothing.
AddSubtitleOutcome AddSubtitleRecord(batchObject &item, const QString &choice, const QString &softCharset);

// The general settings window's page for editing a subtitle.
struct SubtitleEditorRequest {
    int itemIndex = -1;
    int subtitleIndex = -1;
    bool hard = false;   // burned-in page (4, 520 x 530) or soft page (3, 520 x 470)
    int width = 520;
    int height = 470;
    int page = 3;
    QString title;       // the subtitle's row text, leading blank included
};
// The request for subtitle subtitleIndex of item; false when it has no such
// subtitle or its kind is neither soft nor burned-in.
bool SubtitleEditorRequestFor(const batchObject &item, int itemIndex, int subtitleIndex,
                              SubtitleEditorRequest &request);

// Fills the subtitle's page of the general settings window (through its
// loader) and shows it with the request's size, title and page; a visible
// window is changed in place.
void OpenSubtitleEditor(const SubtitleEditorRequest &request);

// The add-subtitle button's menu for the current item; x and y (the click
// inside the button) are not used: the menu opens at the button. The menu,
// the loaders and the window are reached through EditorAccessors.
void ShowAddSubtitleMenu(int x, int y);
