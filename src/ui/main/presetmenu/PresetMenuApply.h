#pragma once
// Applying a preset chosen in the preset menu to the current batch item: the
// built-in row of the chosen text with its steps, or the user preset file
// the entry was listed from. The preset file is read before anything
// changes, so that a missing or damaged file leaves the item, its preset
// name and the preferences as they were. LoadingControls is held by a guard
// while the steps run. The steps reach the editors through the registry and
// the notifier (the container's tables and the records changed), and the
// settings list directly. User-interface thread only.

#include "command/Refusal.h"

#include <QString>

#include <optional>

// What the menu gave: a built-in entry is its text alone; a user entry also
// carries the path of the file it was listed from.
struct PresetMenuChoice {
    QString text;
    QString userPresetPath; // empty for a built-in entry
    bool isUserPreset() const { return !userPresetPath.isEmpty(); }
};

// Applies the choice to the item at CurrentBatchIndex. Nothing, or a
// refusal for the caller to show: no current item, an item that is queued
// or being converted, a preset file that cannot be read, a step that failed.
std::optional<Refusal> ApplyPresetChoice(const PresetMenuChoice &choice);

// Why the preset menu cannot be offered for the batch item at index: no
// such item, or one that is queued or being converted; nothing when it can.
std::optional<Refusal> PresetTargetRefusal(int index);

struct BuiltInPresetRow;

// Why the ffmpeg in use cannot convert with the built-in row's preset: the
// video encoder its file names is not among the ffmpeg's encoders. Empty
// when it can, or when the encoders are unknown.
QString PresetUnavailableReason(const BuiltInPresetRow &row);
