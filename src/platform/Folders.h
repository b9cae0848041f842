#pragma once
// The folders the program works with. Paths use "/" and carry no trailing
// separator.

#include <QString>

// "Quorvane" in the user's application-data folder; created when missing.
QString ApplicationDataFolder();
QString TemporaryFolder();
// "Quorvane" in the user's cache folder (things that can be made again);
// created when missing.
QString CacheFolder();
// The system's staging folder for files to be written to a disc; this
// platform keeps none, so it is empty.
QString DiscBurnStagingFolder();
QString DesktopFolder();
QString DocumentsFolder();
// "Quorvane Resources" beside the executable (bundled helper programs).
QString ResourcesFolder();
// The built-in "Presets" folder beside the executable.
QString PresetsFolder();
// In QStandardPaths' test mode only: the folder that stands for the one
// beside the executable when this variable names one (the tests give a
// test that adds presets or resources a folder of its own).
inline constexpr const char *kTestProgramFolderVariable = "QUORVANE_TEST_PROGRAM_FOLDER";

// A path in the temporary folder that no other call (of this or another
// running instance) gives and that names no existing file: the stem (cut to
// a short, plain form) and a unique tag, then the extension (with or without
// its leading dot; empty for none). The file is not created.
QString UniqueTempPath(const QString &stem, const QString &ext);
