#pragma once
// The filter part of a preset file: "FilterStreamsCount" (the number of
// filter records), then the lines of every record in list order, each key
// carrying the record's index ("Filter_Croptop0", "ImageFXColorLUT12").
//
// A record's lines stand in a fixed order: first the keys that older presets
// hold (the preset keys of FilterObject's field table; a colour is three lines
// of its stem followed by "Red", "Green" and "Blue", each 0 to 255), then the
// keys of everything else a record keeps: a colour's alpha and every field
// that has no key in older presets, each under its field's name followed by
// "_" (a colour's parts under the name, the part and "_": "PadBorderColorRed_").
// No key ends in a digit there, so that no key followed by a record index
// reads as another key followed by another index. Every record gets every
// line, whatever its type.

#include "settings_files/KeyedSettings.h"

#include <QString>
#include <QStringList>

// The most filter records a preset may name; a larger count is refused. A
// record takes about 20 KB, so that this many stay well within the largest
// preset file that is read (kMaxPresetFileSize); bench_filter_presets
// measures them.
inline constexpr int kMaxPresetFilters = 256;

// Applies the filter keys of a whole preset text (parsed) to the current
// batch item (CurrentBatchIndex). A text without "FilterStreamsCount" leaves
// the item's filters as they are; otherwise the item's filters are replaced
// by the records the text names, each made as the add-filter menus make a
// record of its type (so a key the text lacks keeps the value a new filter
// of that type gets) and then filled from its keys (files are kept by name,
// whether they exist or not: the job checks them as their editor does; the
// name the editor shows for a curves file is read as stored, empty
// included). A record whose type is unknown, or whose stored kind is not its
// type's, is left out with a notice. A filter section that cannot be read
// whole (a count that is not a whole number written in digits alone, or is
// above kMaxPresetFilters, a record without its type, a text cut off inside
// the section, a key in it that is not closed, the count's own or every one
// of them included) or that names filters of
// which none can be used is not applied: the item keeps its filters and the
// user is told in one message. Only records are
// written, never a window. False when there is no current item.
bool ReadPresetFilterKeys(const SettingsElements &elements);
// The filter lines of the batch item at batchIndex, each ended by CR; empty
// when there is no such item or it has no filters (a preset without a filter
// section leaves the filters alone, as the built-in presets do).
QString WritePresetFilterKeys(int batchIndex);

// Every key stem in file order, without the record index: what each record's
// lines are named (for tests and checks).
QStringList PresetFilterKeyStems();
// The keys older presets hold that the reader reads and the writer never
// writes: the crop switches that stand for a crop mode.
QStringList PresetFilterReadOnlyKeyStems();
