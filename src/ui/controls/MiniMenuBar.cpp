/*
 * Drives one Edit menu for whichever control of the window has the focus. target() finds that
 * control, applies() decides from its type and state whether a command makes sense, and perform()
 * asks applies() again before it runs the command. updateActions() turns the same answers into
 * enabled entries; it runs on focus and clipboard changes, when the menu opens, after a command,
 * and on the signals watchFocused() connects. Line edits, plain and rich text areas and item views
 * are handled; for another control every command is disabled.
 */
#include "ui/controls/MiniMenuBar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

bool clipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// The selected rows of a list as text: one line per row, cells joined by tabs.
QString selectedRowsText(const QAbstractItemView *view)
{
    const QItemSelectionModel *sel = view->selectionModel();
    const QAbstractItemModel *model = view->model();
    if (!sel || !model)
        return QString();
    // selectedRows() returns only rows selected in full. When just some cells are selected it can
    // be empty, and the rows those cells lie in are taken instead, each once through its column 0
    // index.
    QModelIndexList rows = sel->selectedRows();
    if (rows.isEmpty()) {
        for (const QModelIndex &i : sel->selectedIndexes())
            if (!rows.contains(i.siblingAtColumn(0)))
                rows.append(i.siblingAtColumn(0));
    }
    // A selection need not come in row order; sorting makes the text follow the list, so picking
    // row 3 and then row 1 copies row 1 first.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex &r : rows) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(r.parent()); ++c)
            cells << model->index(r.row(), c, r.parent()).data(Qt::DisplayRole).toString();
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

// Commands by number, in the menu's order: 0 undo, 1 cut, 2 copy, 3 paste,
// 4 delete, 5 select all.
template <typename Edit>
bool textEditApplies(const Edit *e, int command)
{
    const bool hasSelection = e->textCursor().hasSelection();
    const bool readOnly = e->isReadOnly();
    switch (command) {
    case 0: return !readOnly && e->document()->isUndoAvailable();
    case 1:
    case 4: return !readOnly && hasSelection;
    case 2: return hasSelection;
    case 3: return !readOnly && clipboardHasText();
    case 5: return !e->document()->isEmpty();
    default: return false;
    }
}

// A template because QPlainTextEdit and QTextEdit offer the same calls but share no base class
// that declares them. The numbers must match textEditApplies() and the order of the Command enum,
// whose int value is passed in: Paste is 3.
template <typename Edit>
void textEditPerform(Edit *e, int command)
{
    switch (command) {
    case 0: e->undo(); break;
    case 1: e->cut(); break;
    case 2: e->copy(); break;
    case 3: e->paste(); break;
    // textCursor() returns a copy. Removing through it changes the document without touching the
    // clipboard, and setting it back leaves the area with a cursor that has no selection.
    case 4: {
        QTextCursor cursor = e->textCursor();
        cursor.removeSelectedText();
        e->setTextCursor(cursor);
        break;
    }
    case 5: e->selectAll(); break;
    default: break;
    }
}

} // namespace

MiniMenuBar::MiniMenuBar(QWidget *window) : QMenuBar(window)
{
    // Comes first: the connections below need m_editMenu, and updateActions() uses every command's
    // action pointer.
    Untitled0();
    connect(qApp, &QApplication::focusChanged, this, [this] {
        watchFocused();
        updateActions();
    });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MiniMenuBar::updateActions);
    // Catches changes that none of the watched signals report, such as a field made read-only,
    // before the menu is seen.
    connect(m_editMenu, &QMenu::aboutToShow, this, &MiniMenuBar::updateActions);
    updateActions();
}

void MiniMenuBar::Untitled0()
{
    m_editMenu = addMenu(tr("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("EditMenu"));
    m_undo = addCommand(tr("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")), Command::Undo);
    m_undo->setObjectName(QStringLiteral("EditUndo"));
    m_separator1 = m_editMenu->addSeparator();
    m_separator1->setObjectName(QStringLiteral("EditSeparator1"));
    m_cut = addCommand(tr("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")), Command::Cut);
    m_cut->setObjectName(QStringLiteral("EditCut"));
    m_copy = addCommand(tr("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")), Command::Copy);
    m_copy->setObjectName(QStringLiteral("EditCopy"));
    m_paste = addCommand(tr("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")), Command::Paste);
    m_paste->setObjectName(QStringLiteral("EditPaste"));
    // Has no shortcut, so the Delete key still goes to the focused control.
    m_clear = addCommand(tr("&Delete"), QKeySequence(), Command::Clear);
    m_clear->setObjectName(QStringLiteral("EditClear"));
    m_separator2 = m_editMenu->addSeparator();
    m_separator2->setObjectName(QStringLiteral("EditSeparator2"));
    m_selectAll = addCommand(tr("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")),
                             Command::SelectAll);
    m_selectAll->setObjectName(QStringLiteral("EditSelectAll"));
}

// A menu click and the shortcut both end in perform() with the captured command; a disabled action
// does not answer its shortcut.
QAction *MiniMenuBar::addCommand(const QString &caption, const QKeySequence &shortcut,
                                 Command command)
{
    QAction *a = m_editMenu->addAction(caption);
    a->setShortcut(shortcut);
    connect(a, &QAction::triggered, this, [this, command] { perform(command); });
    return a;
}

// Takes the window's own focus widget rather than the application's: it is remembered while
// another window is active, and is null when no child has had the focus.
QWidget *MiniMenuBar::target() const
{
    return window() ? window()->focusWidget() : nullptr;
}

bool MiniMenuBar::applies(Command command) const
{
    QWidget *w = target();
    const int c = int(command);
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        switch (command) {
        case Command::Undo: return !le->isReadOnly() && le->isUndoAvailable();
        case Command::Cut:
        case Command::Clear: return !le->isReadOnly() && le->hasSelectedText();
        // A field that masks its text, such as a password field, does not offer Copy.
        case Command::Copy: return le->hasSelectedText() && le->echoMode() == QLineEdit::Normal;
        case Command::Paste: return !le->isReadOnly() && clipboardHasText();
        case Command::SelectAll: return !le->text().isEmpty();
        }
    }
    if (auto *pe = qobject_cast<QPlainTextEdit *>(w))
        return textEditApplies(pe, c);
    if (auto *te = qobject_cast<QTextEdit *>(w))
        return textEditApplies(te, c);
    // A list offers only Copy and Select All; the other commands fall through to false. A view
    // without a model has no selection model, so the pointers are tested first.
    if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        if (command == Command::Copy)
            return view->selectionModel() && view->selectionModel()->hasSelection();
        if (command == Command::SelectAll)
            return view->model() && view->model()->rowCount() > 0 &&
                   view->selectionMode() != QAbstractItemView::NoSelection;
    }
    return false;
}

void MiniMenuBar::perform(Command command)
{
    // The state may have changed since the entry was enabled, so the command is checked again.
    // Passing the check also means that the control below is not null and is of a handled type.
    if (!applies(command))
        return;
    QWidget *w = target();
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        switch (command) {
        case Command::Undo: le->undo(); break;
        case Command::Cut: le->cut(); break;
        case Command::Copy: le->copy(); break;
        case Command::Paste: le->paste(); break;
        case Command::Clear: le->del(); break;
        case Command::SelectAll: le->selectAll(); break;
        }
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
        textEditPerform(pe, int(command));
    } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
        textEditPerform(te, int(command));
    } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        if (command == Command::Copy)
            QGuiApplication::clipboard()->setText(selectedRowsText(view));
        else if (command == Command::SelectAll)
            view->selectAll();
    }
    updateActions();
}

void MiniMenuBar::updateActions()
{
    m_undo->setEnabled(applies(Command::Undo));
    m_cut->setEnabled(applies(Command::Cut));
    m_copy->setEnabled(applies(Command::Copy));
    m_paste->setEnabled(applies(Command::Paste));
    m_clear->setEnabled(applies(Command::Clear));
    m_selectAll->setEnabled(applies(Command::SelectAll));
}

void MiniMenuBar::watchFocused()
{
    QWidget *w = target();
    // With the same control still focused the connections stay as they are. Otherwise the old ones
    // are dropped before new ones are made, so a field that lost the focus no longer refreshes the
    // menu.
    if (w == m_watched)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_watchConnections))
        disconnect(c);
    m_watchConnections.clear();
    m_watched = w;
    auto refresh = [this] { updateActions(); };
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        m_watchConnections << connect(le, &QLineEdit::textChanged, this, refresh)
                           << connect(le, &QLineEdit::selectionChanged, this, refresh);
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
        m_watchConnections << connect(pe, &QPlainTextEdit::textChanged, this, refresh)
                           << connect(pe, &QPlainTextEdit::selectionChanged, this, refresh)
                           << connect(pe, &QPlainTextEdit::undoAvailable, this, refresh);
    } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
        m_watchConnections << connect(te, &QTextEdit::textChanged, this, refresh)
                           << connect(te, &QTextEdit::selectionChanged, this, refresh)
                           << connect(te, &QTextEdit::undoAvailable, this, refresh);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        if (view->selectionModel())
            m_watchConnections << connect(view->selectionModel(),
                                          &QItemSelectionModel::selectionChanged, this, refresh);
    }
}
