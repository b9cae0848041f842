#pragma once
// The user presets as the preset menu lists them: every file ending in
// ".prf" (letter case ignored) in the application-data folder, listed afresh
// on every call, each with the path it was found at, so that a choice opens
// the very file it was listed from whatever its display name.

#include <QList>
#include <QString>

struct UserPresetEntry {
    QString displayName; // the file name less the first "preset " and the first ".prf"
    QString path;
};

// "preset Travel.prf" -> "Travel", "Weekly preset 2.prf" -> "Weekly 2",
// "My.prf.prf" -> "My.prf".
QString UserPresetDisplayName(const QString &fileName);

// The user presets in ascending order of display name (letter case
// ignored; equal names by file name). The preferences file is no preset.
QList<UserPresetEntry> ListUserPresets();

struct ParsedPresetFile;

// Why the preset file read into file cannot be applied ("The preset file ...
// is incomplete."); empty when it can. A user's preset (a file of the
// application-data folder) that is there but refused is set aside
// (KeepFileAside) and the text says where; a built-in one stays.
QString PresetFileProblem(const ParsedPresetFile &file);

// Why the preset file at path cannot be applied ("The preset file ... does not
// exist."); empty when it can, with its text in *text. The file is read and
// parsed once (PresetFileCache.h).
QString ReadPresetFileAt(const QString &path, QString *text);
