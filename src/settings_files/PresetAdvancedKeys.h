#pragma once
// The advanced part of a preset file: one line for every advanced option of
// the item's AdvancedObject, in a fixed order, each under its own key (the
// field table's, or for a field older presets leave out its name and "_"), and
// "AdvancedSetByHand" with the keys of the fields the user set by hand (only
// when there are any).

#include "model/FieldTable.h"
#include "settings_files/KeyedSettings.h"

#include <QString>
#include <QStringList>

class AdvancedObject;

// Applies the advanced keys of a whole preset text (parsed) to the current batch item
// (CurrentBatchIndex), each by its field's rule (AdvancedObject.h): an absent
// key gives its field 0, the empty text or false, except that
// "GOPAutoMultiplier", "GOPSize" and "TimeCodeStart" keep their field when
// absent ("GOPSize" empty gives "Auto", "TimeCodeStart" empty the start of the
// timecode type) and "Videox264Partitions" absent gives "Default"; the
// mastering-display values are kept unless "265MasterRX" has a value; the
// five colour values are kept while "ColorUseSource" is set, and a transfer
// of 0 becomes HLG (16) for an HLG source. A field under a key of the "_"
// form keeps its value when its key is absent (older presets hold none of
// them). The marks of the fields set by
// hand are the preset's (none without "AdvancedSetByHand"). False when there
// is no current item with an advanced record (nothing is changed then).
bool ReadPresetAdvancedKeys(const SettingsElements &elements);

// The advanced lines of the batch item at batchIndex, each ended by CR; empty
// when there is no such item or it has no advanced record.
QString WritePresetAdvancedKeys(int batchIndex);
// The keys in file order (a key written twice stands twice).
QStringList PresetAdvancedKeyNames();
// The key a preset stores the field under; empty for a run-time value, which
// no preset holds.
QString PresetAdvancedKeyOf(const FieldInfo<AdvancedObject> &field);
