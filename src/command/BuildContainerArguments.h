#pragma once
// Forced output format, container tags and brand. The builder itself is
// declared in command/ArgumentBuilders.h.

#include <QString>

// A value typed by the user or read from a preset (a tag, a brand, a rate)
// as it stands when it is one plain word; between double quotes when it holds
// white space, a double quote or a pipe bar, so that it stays one argument
// and can never add options of its own to the line.
QString AsOneArgument(const QString &text);
