#pragma once
// Option combinations that cannot work together on a batch item: a stream
// copied unchanged (passthru) cannot be filtered and no subtitle can be
// burned into copied video; a video filter needs an encoded video stream.
// Each check tells the user why and answers true; the caller then leaves the
// action undone. The checks only read the item.

#include "model/SettingsConflictRules.h"

#include <QString>

class batchObject;
class QComboBox;

// FindPassThruConflict for the current batch item, with its message shown.
// False when no item is current.
bool CheckPassThruConflict(const QString &kind);
// FindVideoFilterBlock for the item at itemIndex, with its message shown.
// An index outside the batch refuses without a message.
bool IsVideoFilterBlocked(int itemIndex);

// The passthru choice in a stream's codec list (row 0). When the current
// item refuses it (both video checks run, so both messages may show), the
// list goes back to storedCodec without running its change handler, so that
// it shows what the stream keeps, and the result is true. False when row 0
// is not chosen or nothing refuses.
bool RefuseVideoPassThruChoice(QComboBox &codecList, const QString &storedCodec);
bool RefuseAudioPassThruChoice(QComboBox &codecList, const QString &storedCodec);
