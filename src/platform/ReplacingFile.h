#pragma once
// The files the program writes for itself (its stores and caches, the work
// files of a job) are written whole into a new file beside their place and
// then renamed onto it. Whatever stood at the path is replaced: a symbolic
// link there is replaced by the new file, and its target is never written.
// (Preferences and presets are the user's files and follow a link, as an
// editor does: they are written through settings_files/SettingsFileIO.)

#include <QByteArray>
#include <QString>

// Puts bytes at path as described above; the new file is readable by its
// owner only unless a file stood there, whose permissions it keeps. False,
// with the reason in *error, when it cannot be done: what stood at the path
// then stays as it was.
bool WriteReplacingFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
