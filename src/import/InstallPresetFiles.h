#pragma once
// Preset files (".prf") that reach the import are installed as user presets,
// after the user agreed: each under its own name in the user preset folder,
// written atomically and checked. An existing preset of the same name is
// replaced only when the user says so. One message tells what was installed
// and what failed.

#include <QStringList>

struct PresetInstallResult {
    QStringList installed; // preset names
    QStringList failed;    // "<file>: <reason>"
    QStringList kept;      // names of existing presets the user kept
    bool declined = false; // the user did not want the files installed
};

PresetInstallResult InstallPresetFiles(const QStringList &files);
