#pragma once
// The batch item an editor window was loaded for, kept by identity (never by
// row number: rows move when others are removed), with the record of it the
// window shows (an audio stream, a subtitle or a filter; 0 for the windows
// of one record), and the rule that keeps an open window following the batch
// through the notifier:
// - the current item changed: a window loaded for another item loads the
//   new one on its first record (or empties itself when none is current);
// - the container's lists were applied to the current item: every window
//   loads it again on its first record;
// - the item's records were changed elsewhere: a window loaded for it loads
//   it again on the record it shows.
// Edits land in the loaded item alone, and only while an item is current.
// A window's loader only reads the item. User-interface thread only.

#include <memory>

class QObject;
class batchObject;

class ItemEditor
{
public:
    virtual ~ItemEditor() = default;

    // Fills the window from the item's record sub; a null item empties it.
    void Load(const std::shared_ptr<batchObject> &item, int sub = 0);
    // The item last loaded (null when none, or when it was emptied).
    std::shared_ptr<batchObject> LoadedItem() const { return m_item.lock(); }
    int LoadedSub() const { return m_sub; }
    // The item an edit lands in: the loaded one while an item is current
    // and it is still in the batch, else null (the edit is ignored).
    std::shared_ptr<batchObject> EditedItem() const;

protected:
    // The window's own filling from item (never null) and record sub.
    virtual void Fill(batchObject &item, int sub) = 0;
    // Shows no item (called instead of Fill for a null item).
    virtual void Empty() = 0;
    // Keeps the item and record without filling (for a loader that fills
    // one page of its own, or settles on another record than it was asked for).
    void Remember(const std::shared_ptr<batchObject> &item, int sub)
    {
        m_item = item;
        m_sub = item ? sub : 0;
    }
    // The record shown now, for a reload after the item's records changed
    // (a window that keeps its record by identity finds it again).
    virtual int ShownRecord() const { return m_sub; }
    // Makes the window follow the notifier as described above, for as long
    // as context lives.
    void FollowBatch(QObject *context);

private:
    std::weak_ptr<batchObject> m_item;
    int m_sub = 0;
};
