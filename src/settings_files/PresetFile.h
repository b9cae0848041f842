#pragma once
// Preset files: a batch item's settings under a name, "<name>.prf". User
// presets live in the application-data folder; built-in presets in the
// "Presets" folder beside the program (found without regard to letter case).
//
// This file handles the top level of a preset (identity, general and
// container options, item-level audio options, metadata, trimming, subtitle
// fields) and hands the advanced, video, audio and filter parts to their own
// readers and writers.

#include "settings_files/KeyedSettings.h"

#include <QString>

class batchObject;

// Preset files larger than this are not read.
inline constexpr qint64 kMaxPresetFileSize = 16 * 1024 * 1024;

// A preset name is a file name: not empty, no "/" or "\", not "." or "..",
// no control characters, not longer than 200 characters. The reason when not.
bool IsValidPresetName(const QString &name, QString *why = nullptr);

// The file of a user preset (it need not exist); empty for an invalid name.
QString UserPresetPath(const QString &presetName);
// The file of a built-in preset, matched without regard to letter case;
// empty when there is none.
QString BuiltInPresetPath(const QString &presetName);

// Why a preset file's text cannot be applied ("is empty", "is incomplete",
// ...), read as the preferences reader reads its file: text, settings, a
// whole file closed by its trailer. Empty when it can.
QString PresetTextProblem(const QString &text, bool invalidUtf8 = false);
// The same for a text parsed already.
QString PresetTextProblem(const QString &text, const SettingsElements &elements, bool invalidUtf8);

// Why the preset cannot be loaded by LoadPreset (no file, unreadable,
// damaged); empty when it can.
QString PresetProblem(const QString &presetName, int loadMethode);

// Reads the preset and applies it to the current batch item (CurrentBatchIndex),
// and makes it the current preset. loadMethode 0: a user preset, 1: a built-in
// one. False when no preset was applied: the item and the current preset are
// then unchanged, except that a built-in preset that cannot be read makes the
// MOV built-in the current preset. A preset file that exists but cannot be
// read or is damaged is refused with a message.
bool LoadPreset(const QString &presetName, int loadMethode);

// Writes the batch item at batchIndex as the user preset presetName. Asks
// before replacing an existing preset; tells the user when the name is not a
// file name or the file cannot be written. True only when the file was written.
bool SavePreset(const QString &presetName, int batchIndex);

// The parts of the two operations, for tests.
// The whole file text of the item (without the final line end).
QString BuildPresetText(int batchIndex);
// Applies a preset text to the current batch item, as LoadPreset does after
// reading (the text of a preset file read before is not parsed again).
void ApplyPresetText(const QString &text);
// The same for a parsed text: the top level and every key reader read these elements.
void ApplyPresetElements(const SettingsElements &elements);
