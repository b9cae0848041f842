#pragma once
// The preset files as the program has read them: each file read and parsed
// once and kept, so that a preset menu, an apply or an import never reads or
// parses a preset file again. An entry stays valid while its file is the one
// that was read (same size and modification time, to the nanosecond); a
// file written by SavePreset replaces its entry at once. Any thread.

#include "settings_files/KeyedSettings.h"
#include "settings_files/SettingsFileIO.h"

#include <QString>
#include <QStringList>

#include <memory>

struct ParsedPresetFile {
    QString path;
    SettingsFileRead::Status status = SettingsFileRead::Status::Missing;
    QString error;        // why it could not be read (Unreadable, TooLarge)
    bool invalidUtf8 = false;
    QString text;         // the whole text (Read)
    SettingsElements elements;
    QString problem;      // why its text cannot be applied (PresetTextProblem); empty when it can
    qint64 size = -1;
    qint64 modifiedNs = 0;
};

// The file at path, read and parsed now or earlier.
std::shared_ptr<const ParsedPresetFile> PresetFileAt(const QString &path);

// Keeps the text just written to path as its entry (the writer knows it).
void KeepWrittenPresetFile(const QString &path, const QString &text);

// The parsed elements of a preset text that some kept entry holds (the
// text of a file read through PresetFileAt); null for any other text.
std::shared_ptr<const SettingsElements> KeptPresetElements(const QString &text);

// Reads the built-in presets and the user's presets into the cache on a
// worker thread and returns at once (nothing when a read is under way).
void PreloadPresetFiles();
// Whether that read is under way.
bool PresetPreloadRunning();
// Waits until that read has ended; false after timeoutMs. Blocks.
bool WaitForPresetPreload(int timeoutMs);

// Forgets every entry (tests).
void ForgetPresetFiles();
