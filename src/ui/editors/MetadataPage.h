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

    // Fills the controls from the item's metadata record (LoadingControls
    // set meanwhile); an item without one empties and disables the page.
    // The page edits that record from then on, whatever item is current.
    void Fill(const batchObject &item);
    QWidget *Control(const QString &name) const { return m_table->Control(name); }

private:
    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<MetadataObject>> m_table;
    std::weak_ptr<MetadataObject> m_record;
};
