#pragma once
// Copy and paste of conversion settings between batch items, by keys and
// by the batch list's context menu. The copied item is remembered as the
// item itself, not as a row: removing rows never makes a paste read another
// item's settings, and once the copied item has left the batch there is
// nothing to paste. Items that are queued or converting are never pasted
// into. User-interface thread only.

#include <QList>

#include <memory>

class batchObject;

// Remembers the item whose settings the next paste gives away.
void CopyBatchItemSettings(const std::shared_ptr<batchObject> &item);
// The copied item while it is still in the batch, else null.
std::shared_ptr<batchObject> CopiedSettingsItem();
void ForgetCopiedSettings();

// Pastes the copied settings into the items of the rows
// (PasteBatchItemSettings), skipping the copied item itself. Queued and
// converting items are skipped and the user is told so once; a paste that
// the conflict checks refuse leaves its item unchanged and shows the check's
// message; what did not travel (trimming, external files, foreign stream
// rows) is told in one notice. Returns the rows pasted into; none when
// nothing is copied.
QList<int> PasteCopiedSettings(const QList<int> &rows);
// Asks first, then pastes into every item of the batch as above. Returns
// the rows pasted into; none when nothing is copied or the user declines.
QList<int> PasteCopiedSettingsToAll();
