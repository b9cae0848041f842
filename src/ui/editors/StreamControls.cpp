/*
 * Helpers that set up and change the combo boxes of the stream windows from code. Refilling and
 * clearing block the box's signals; SelectFromCode blocks them too but then calls the handler
 * itself, while SelectFirstWhereNone lets them through. ClampStoredRow and ShowStoredText handle
 * stored values that the rows do not cover, the first by changing the value, the second by adding
 * a row.
 */
#include "ui/editors/StreamControls.h"

#include "ui/editors/StreamWindowRules.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>

QWidget *MakeSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void PrepareStreamWindowLabels(QWidget &window)
{
    // Judges by the labels' current geometry, so they must be placed before this call; labels
    // inside nested widgets are not touched.
    for (QLabel *label : window.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->geometry().right() < 170)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void MakeEditableBox(QComboBox &box)
{
    box.setEditable(true);
    // Only after setEditable, because the completer belongs to the line edit which that call
    // creates.
    box.setCompleter(nullptr);
    box.setInsertPolicy(QComboBox::NoInsert);
}

namespace {

// The box holds exactly these rows, as plain rows (no row of its own data).
bool HoldsRows(const QComboBox &box, const QStringList &rows)
{
    if (box.count() != rows.size())
        return false;
    // A row that carries data counts as different even if its text matches, so the box is rebuilt
    // with plain rows.
    for (int i = 0; i < box.count(); ++i)
        if (box.itemText(i) != rows.at(i) || box.itemData(i, Qt::UserRole).isValid()
            || box.itemData(i, Qt::UserRole + 1).isValid())
            return false;
    return true;
}

} // namespace

void ReplaceRowsSilently(QComboBox &box, const QStringList &rows)
{
    const QSignalBlocker blocker(&box);
    // A container applied again offers the same rows: they are kept.
    if (!HoldsRows(box, rows)) {
        box.clear();
        box.addItems(rows);
    }
    // Needed on both paths: kept rows still have their old selection, and filling an empty box
    // selects its first row.
    box.setCurrentIndex(-1);
}

void ClearSelectionSilently(QComboBox &box)
{
    const QSignalBlocker blocker(&box);
    box.setCurrentIndex(-1);
}

void SelectFromCode(QComboBox &box, int row, const std::function<void()> &handler)
{
    if (row < 0 || row >= box.count())
        return;
    {
        // The inner scope ends the blocking before the handler runs, so signals the handler causes
        // on this box get through. Calling it directly also makes it run when the row was already
        // current.
        const QSignalBlocker blocker(&box);
        box.setCurrentIndex(row);
    }
    handler();
}

QStringList StreamRowsOf(const QString &streams)
{
    QStringList rows = StreamDescriptionRows(streams);
    for (QString &row : rows)
        row = StreamRowText(row);
    return rows;
}

void ClampStoredRow(const QComboBox &box, int &storedRow, const QString &what, QStringList &notices)
{
    if (box.count() == 0 || (storedRow >= 0 && storedRow < box.count()))
        return;
    // Written before the reset, while storedRow still has the old value; rows are counted from 1
    // here, so stored row 5 is reported as 6.
    notices.append(QStringLiteral("The %1 row %2 does not exist; the first row is used.").arg(what).arg(storedRow + 1));
    storedRow = 0;
}

void ShowStoredText(QComboBox &box, const QString &storedText)
{
    if (storedText.isEmpty() || box.findText(storedText, Qt::MatchFixedString) >= 0)
        return;
    const QSignalBlocker blocker(&box);
    // Adding to an empty box would select the new row, so the earlier index is put back.
    const int current = box.currentIndex();
    box.addItem(storedText);
    box.setCurrentIndex(current);
}

void SelectFirstWhereNone(std::initializer_list<QComboBox *> boxes)
{
    for (QComboBox *box : boxes)
        if (!box->isEditable() && box->currentIndex() < 0 && box->count() > 0)
            box->setCurrentIndex(0);
}
