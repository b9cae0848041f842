#pragma once
// Which record field each container control edits, as the window's change
// handler stores it: the item's own fields, the audio stream at
// CurrentAudioIndex, the first video stream and the advanced record. One
// table serves the headless target's storing and the kept-value look-up of
// the tables.

#include "options/containers/ContainerControl.h"

#include <QString>

class batchObject;

// The field's value in the item, as the control shows it (a text, a row
// number, a box's 0 or 1); empty when the control has no field or the record
// is missing.
QString BoundRecordText(const batchObject &item, ContainerControl control);

// Stores a change of the control into the item as its change handler would:
// the selected text, the row number or the value, whichever the field holds.
// A missing record stores nothing.
void StoreBoundField(batchObject &item, ContainerControl control, const QString &text, int row, int value);
