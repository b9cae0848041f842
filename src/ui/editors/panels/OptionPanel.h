#pragma once
// What the codec option panels share: a widget of fixed design size whose
// controls are rows of one control table bound to the advanced record of the
// item the panel was loaded for. The window that hosts a panel (in a scroll
// area) calls Load(item) whenever it loads that item; the panel never looks
// for the current item itself.
//
// - Loading fills every bound control under LoadingControlsGuard and writes
//   nothing; a panel may show some untouched fields as the encoder's own
//   values (ShownValues).
// - A user's change stores the control's field into the loaded item's
//   advanced record (only while an item is current) and marks the field as
//   chosen, so that the choice reaches the command line even where it equals
//   a new record's value.
// - A wheel turn over a popup never changes its row.
// User-interface thread only.

#include "model/AdvancedObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/ItemEditor.h"

#include <QHash>
#include <QWidget>

#include <span>

// The name of entry i of a panel's control names (empty outside the list).
template <size_t N>
QString ControlNameAt(const char *const (&names)[N], int i)
{
    return i >= 0 && i < int(N) ? QString::fromLatin1(names[i]) : QString();
}

class OptionPanel : public QWidget, public ItemEditor
{
    Q_OBJECT

public:
    using Row = ControlRow<AdvancedObject>;

    QWidget *Control(const QString &name) const { return m_table->Control(name); }
    template <class W, ControlEnum E>
    W *Get(E id) const
    {
        return m_table->Get<W>(id);
    }
    // The names of the panel's controls in creation order.
    QStringList ControlNames() const { return m_table->Names(); }
    // The panel's rows and the table made of them, bound to the loaded
    // item's advanced record.
    std::span<const Row> DesignRows() const { return m_rows; }
    ControlTable<AdvancedObject> &Table() { return *m_table; }

protected:
    OptionPanel(QSize designSize, QWidget *parent);

    // Creates the rows in their order, binds the change rule and shows a new
    // record (disabled) until an item is loaded.
    void Create(std::span<const Row> rows);
    // The loaded item's advanced record while an item is current, else null.
    AdvancedObject *Record() const;
    // The loaded item while an item is current, else null.
    std::shared_ptr<batchObject> Item() const { return EditedItem(); }
    // What the controls show of the record (the record itself by default).
    virtual AdvancedObject ShownValues(const AdvancedObject &record) const { return record; }

    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MarkEdited(QWidget *control);

    DesignLayout *m_layout;
    ControlTable<AdvancedObject> *m_table;
    std::span<const Row> m_rows;
    QHash<QWidget *, FieldRef<AdvancedObject>> m_fields;
};
