#pragma once
// Whether a file is an audio or an image file, by its whole extension
// (ignoring case). A name without an extension is neither.

#include <QString>

bool IsAudioFile(const QString &path);
bool IsImageFile(const QString &path);
