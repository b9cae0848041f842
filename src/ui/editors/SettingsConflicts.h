#pragma once
// Option combinations that cannot work together on a batch item: a stream
// copied unchanged (passthru) cannot be filtered and no subtitle can be
// burned into copied video; a video filter needs an encoded video stream.
// Each check tells the user why and answers true; the caller then leaves the
// action undone. The checks only read the item.

#include "model/SettingsConflictRules.h"
#include "options/containers/StreamChoices.h"

#include <QString>

class batchObject;
class QComboBox;

// FindVideoFilterBlock for the item at itemIndex, with its message shown.
// An index outside the batch refuses without a message.
bool IsVideoFilterBlocked(int itemIndex);

// After a refused codec choice (CodecChoice::Refused): the list goes back to
// storedCodec without running its change handler, so that it shows what the
// stream keeps.
void ShowStoredCodec(QComboBox &codecList, const QString &storedCodec);
