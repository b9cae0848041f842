/*
 * Holds the table in which DASH renditions are typed and the plus and minus buttons. A typed cell
 * passes through RenditionDelegate, which runs it through DashFrameSize or DashBitrate and either
 * writes the result to the model or makes the list emit Refused. A write raises itemChanged, which
 * the list passes on as RenditionEdited unless SetRenditions is filling it. Renditions then reads
 * the whole table back. The buttons draw themselves and track the pointer; their clicks come from
 * QAbstractButton.
 */
#include "ui/editors/advanced/DashPageWidgets.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

constexpr int RowHeight = 30;

// Typing stays within the form of the column; what is committed must be
// the whole form.
class RenditionDelegate : public QStyledItemDelegate
{
public:
    // The list is the parent as well as the target, so it outlives the delegate and m_list stays
    // valid.
    explicit RenditionDelegate(DashRenditionList *list) : QStyledItemDelegate(list), m_list(list) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        auto *editor = qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(parent, option, index));
        if (!editor)
            return nullptr;
        // Each part is optional so that a value can be typed from left to right: 1280, 1280x and
        // 1280x720 all fit the size pattern. The validator therefore accepts an unfinished 1280x,
        // and setModelData has to judge it.
        const QString pattern = index.column() == DashRenditionList::SizeColumn
                                    ? QStringLiteral("\\s*\\d{0,5}(x\\d{0,5})?\\s*")
                                    : QStringLiteral("\\s*\\d{0,9}(\\.\\d{0,3})?[kM]?\\s*");
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), editor));
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const auto *edit = qobject_cast<QLineEdit *>(editor);
        if (!edit)
            return;
        const QString typed = edit->text();
        const QString value = index.column() == DashRenditionList::SizeColumn ? DashFrameSize(typed)
                                                                               : DashBitrate(typed);
        if (value.isEmpty()) {
            emit m_list->Refused(index.column(), typed);
            return;
        }
        // Compares before writing, so that opening a cell and leaving it unchanged does not count
        // as an edit.
        if (value != model->data(index).toString())
            model->setData(index, value);
    }

private:
    DashRenditionList *m_list;
};

} // namespace

DashRenditionList::DashRenditionList(QWidget *parent) : QTableWidget(0, 3, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::SelectedClicked);
    setItemDelegate(new RenditionDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling && item->column() != 0)
            emit RenditionEdited();
    });
}

void DashRenditionList::SetRenditions(const QList<DashRepresentation> &renditions)
{
    m_filling = true;
    // Read before clearContents: SelectedRow goes by the selected items, and clearing deletes
    // them.
    const int selected = SelectedRow();
    clearContents();
    setRowCount(int(renditions.size()));
    for (int row = 0; row < rowCount(); ++row) {
        auto *number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        number->setTextAlignment(Qt::AlignCenter);
        setItem(row, 0, number);
        // Indexed by column - 1: SizeColumn (1) takes texts[0] and BitrateColumn (2) takes
        // texts[1].
        const QString texts[] = {renditions[row].size, renditions[row].bitrate};
        for (int column : {SizeColumn, BitrateColumn}) {
            auto *cell = new QTableWidgetItem(texts[column - 1]);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            cell->setTextAlignment(Qt::AlignCenter);
            setItem(row, column, cell);
        }
    }
    // The selection is kept by position, not by content: if row 2 was selected and the new list
    // has two rows (0 and 1), nothing is selected again.
    if (selected >= 0 && selected < rowCount())
        selectRow(selected);
    m_filling = false;
}

QList<DashRepresentation> DashRenditionList::Renditions() const
{
    QList<DashRepresentation> renditions;
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem *size = item(row, SizeColumn);
        const QTableWidgetItem *bitrate = item(row, BitrateColumn);
        // A cell without an item gives an empty string, so the result has one entry per row, in
        // table order.
        renditions.append({size ? size->text() : QString(), bitrate ? bitrate->text() : QString()});
    }
    return renditions;
}

int DashRenditionList::SelectedRow() const
{
    // Selection is by single whole rows, so the selected items share one row and the first one
    // tells it.
    const QList<QTableWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

DashSignButton::DashSignButton(Sign sign, QWidget *parent) : QAbstractButton(parent), m_sign(sign)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(sign == Sign::Plus ? QStringLiteral("Add a rendition") : QStringLiteral("Remove the rendition"));
    setToolTip(accessibleName());
}

void DashSignButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QColor colour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    if (m_hovered)
        colour.setAlphaF(0.4);
    p.setPen(QPen(colour, 1.5));
    const double w = width(), h = height();
    // The bars run the full width and height: at 16 x 16 they cross at (8, 8). The minus sign is
    // the horizontal bar alone.
    p.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    if (m_sign == Sign::Plus)
        p.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
}

void DashSignButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DashSignButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

QWidget *MakeDashRenditionList(QWidget *parent)
{
    return new DashRenditionList(parent);
}

QWidget *MakeDashPlusButton(QWidget *parent)
{
    return new DashSignButton(DashSignButton::Sign::Plus, parent);
}

QWidget *MakeDashMinusButton(QWidget *parent)
{
    return new DashSignButton(DashSignButton::Sign::Minus, parent);
}
