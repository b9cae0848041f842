/*
 * Builds a codec option panel from rows of one control table and ties it to the advanced record of
 * the loaded item. Create makes the controls and remembers which field each bound one edits; Fill
 * and Empty then reload the table through ShownValues, so both show a record the same way. Later
 * edits come back through Record and MarkEdited, which do nothing without a current item.
 */
#include "ui/editors/panels/OptionPanel.h"

#include "model/batchObject.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

OptionPanel::OptionPanel(QSize designSize, QWidget *parent)
    : QWidget(parent)
    , m_layout(new DesignLayout(this, designSize))
    , m_table(new ControlTable<AdvancedObject>(this, m_layout, this))
{
    setFixedSize(designSize);
}

void OptionPanel::Create(std::span<const Row> rows)
{
    // The span refers to the caller's rows without copying them, so the row array must outlive the
    // panel.
    m_rows = rows;
    m_table->Create(rows);
    for (const Row &row : rows) {
        QWidget *control = m_table->Control(row.name.Text());
        if (auto *label = qobject_cast<QLabel *>(control); label && row.kind == ControlKind::Label)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (auto *popup = qobject_cast<QComboBox *>(control))
            popup->installEventFilter(this);
        if (row.field.bound())
            m_fields.insert(control, row.field);
    }
    // Passed as a function, not a pointer, because the record differs from one loaded item to the
    // next.
    m_table->BindChanges(this, [this] { return Record(); });
    connect(m_table, &ControlTableBase::Edited, this, &OptionPanel::MarkEdited);
    // Until a window loads an item the panel shows a new record, disabled.
    Empty();
}

AdvancedObject *OptionPanel::Record() const
{
    const std::shared_ptr<batchObject> item = EditedItem();
    if (!item || item->EncodeAdvancedObject.isEmpty() || !item->EncodeAdvancedObject.first())
        return nullptr;
    return item->EncodeAdvancedObject.first().get();
}

void OptionPanel::Fill(batchObject &item, int)
{
    setEnabled(true);
    // An item without an advanced record is shown as a new one; nothing is added to the item.
    const AdvancedObject &record =
        !item.EncodeAdvancedObject.isEmpty() && item.EncodeAdvancedObject.first() ? *item.EncodeAdvancedObject.first()
                                                                                  : NewAdvancedObject();
    m_table->Load(ShownValues(record));
}

void OptionPanel::Empty()
{
    m_table->Load(ShownValues(NewAdvancedObject()));
    setEnabled(false);
}

bool OptionPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A popup's row is chosen by a click: the wheel passes on to the page
    // (which scrolls) and never reaches the popup.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched)) {
        // Left accepted, the filtered event would end here instead of going on to the parent.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OptionPanel::MarkEdited(QWidget *control)
{
    AdvancedObject *record = Record();
    const auto field = m_fields.constFind(control);
    if (!record || field == m_fields.constEnd())
        return;
    std::visit(
        [record](auto member) {
            using M = decltype(member);
            // The visitor is compiled for every alternative, so the empty one must be excluded
            // here.
            if constexpr (std::is_constructible_v<FieldInfo<AdvancedObject>::Member, M>
                          && !std::is_same_v<M, std::monostate>)
                MarkChosen(*record, member);
        },
        field->member);
}
