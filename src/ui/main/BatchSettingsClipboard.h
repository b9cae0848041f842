#pragma once
// Copy and paste of conversion settings between batch items, by keys and
// by the batch list's context menu. The copied item is remembered as the
// item itself, not as a row: removing rows never makes a paste read another
// item's settings, and once the copied item has left the batch there is
// nothing to paste. Items that are queued or converting are never pasted
// into. User-interface thread only.

#include <QList>

#include <functional>
#include <memory>

class batchObject;

// Remembers the item whose settings the next paste gives away.
void CopyBatchItemSettings(const std::shared_ptr<batchObject> &item);
// The copied item while it is still in the batch, else null.
std::shared_ptr<batchObject> CopiedSettingsItem();
void ForgetCopiedSettings();

// Pastes the copied settings into the items of the rows (skipping busy
// items and the copied item itself). Returns the rows pasted into; none
// when nothing is copied.
QList<int> PasteCopiedSettings(const QList<int> &rows);
// Asks first, then pastes into every item of the batch as above. Returns
// the rows pasted into; none when nothing is copied or the user declines.
QList<int> PasteCopiedSettingsToAll();

// Whether pasting into the item is allowed now (not queued, not converting).
bool AcceptsPastedSettings(const batchObject &item);

// The copy of the settings themselves: by default the import's settings
// copy (CopyItemSettings: the item-level settings and new copies of the
// option records, chapters excepted). Replaceable.
using PasteSettingsFunction = std::function<void(const batchObject &from, batchObject &to)>;
PasteSettingsFunction &PasteBatchItemSettingsFunction();
