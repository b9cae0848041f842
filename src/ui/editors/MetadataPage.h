#pragma once
// The metadata page of the filters window: the tags written into the output
// and the copy and discard choices of the current item's metadata record.
// It stands on its own until the filters window that holds it exists; that
// window then places this page on its page panel. User-interface thread only.

#include "model/MetadataObject.h"
#include "ui/controls/ControlTable.h"

#include <QWidget>

#include <memory>

class batchObject;

class MetadataPage : public QWidget
{
    Q_OBJECT

public:
    explicit MetadataPage(QWidget *parent = nullptr);
    ~MetadataPage() override;

    // Fills the controls from the item's metadata record at index
    // (LoadingControls set meanwhile); index -1 keeps the record shown
    // before where the item still holds it, else the first. An item without
    // a record there empties and disables the page. The page edits that
    // record from then on, whatever item is current.
    void Fill(const batchObject &item, int index = -1);
    const MetadataObject *EditedRecord() const { return m_record.lock().get(); }
    QWidget *Control(const QString &name) const { return m_table->Control(name); }

private:
    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<MetadataObject>> m_table;
    std::weak_ptr<MetadataObject> m_record;
};
