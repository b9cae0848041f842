#pragma once
// The built-in presets: one row per preset, in the order a chosen menu text
// is compared with them. A row names the menu category it is offered in
// (and its place there), the container key it applies, the preset file it
// reads from the "Presets" folder and the steps applying it takes. Every
// entry of the built-in preset menu is one row; a few rows are offered by no
// menu entry and are reached only through a user preset of the same name.

#include <QList>
#include <QString>
#include <QStringList>

enum class PresetMenuCategory { Containers, CommonPresets, Devices, Production, AudioOnly };

// The steps a row is made of.
enum class PresetStep {
    CloseEditors,        // close the per-item editor windows
    EnsureVideoStream,   // give an item with a video source a video stream
    ApplyContainer,      // the container key's option tables
    CodecLists,          // the MOV video and audio lists of the row's codec
    LoadPresetFile,      // the row's built-in preset file
    OfferStreamWizard,   // the stream wizard, when the preference asks for it
    UpdateSettingsList,  // rebuild the settings list
    FillAudioOnlyLists,  // the audio-only table of the row's container key
};

struct BuiltInPresetRow {
    QString menuText;           // compared whole, letter case ignored
    PresetMenuCategory category;
    int menuPosition = -1;      // place in the category's submenu; -1: not offered
    QString containerKey;       // for ApplyContainer and FillAudioOnlyLists
    QString fileName;           // "<fileName>.prf" in the "Presets" folder
    QList<PresetStep> steps;
    QString codecLists;         // the codec of the CodecLists step

    bool offered() const { return menuPosition >= 0; }
};

// Every row, in comparison order.
const QList<BuiltInPresetRow> &BuiltInPresetRows();
// The row whose menu text equals text (letter case ignored); nullptr when none.
const BuiltInPresetRow *FindBuiltInPresetRow(const QString &text);

// The top-level titles of the preset menu ("Containers/Format" is padded
// with blanks) and the title of the user presets.
QString PresetMenuTitle(PresetMenuCategory category);
QString UserPresetsMenuTitle();
// True for a text that is one of the menu's titles (letter case ignored).
bool IsPresetMenuTitle(const QString &text);
// The categories in menu order.
QList<PresetMenuCategory> PresetMenuCategories();
// The rows offered in the category, in menu order.
QList<const BuiltInPresetRow *> PresetMenuRows(PresetMenuCategory category);
