#pragma once
// Whether a file is an audio or an image file, by its whole extension
// (ignoring case). A name without an extension is neither.

#include <QString>

#include <initializer_list>
#include <span>

bool IsAudioFile(const QString &path);
bool IsImageFile(const QString &path);

// Whether the file's whole extension (after the last dot of its name) is one
// of the given ones, ignoring case.
bool ExtensionIsOneOf(const QString &path, std::span<const char *const> extensions);
inline bool ExtensionIsOneOf(const QString &path, std::initializer_list<const char *> extensions)
{
    return ExtensionIsOneOf(path, std::span<const char *const>(extensions.begin(), extensions.size()));
}
