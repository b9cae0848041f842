#pragma once

#include <QList>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>

class QAction;
class QMenu;

// The menu bar of the text windows (command line editor, media information,
// log): one Edit menu with Undo, Cut, Copy, Paste, Delete and Select All and
// their usual shortcuts. Each command acts on the window's focused text field,
// text area or list, and is enabled only when it applies there.
//
// A menu bar belongs to one window, so each of those windows makes its own
// (new MiniMenuBar(window)); all of them carry the same entries.
class MiniMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MiniMenuBar(QWidget *window);

    QMenu *EditMenu() const { return m_editMenu; }
    QAction *EditUndo() const { return m_undo; }
    QAction *EditSeparator1() const { return m_separator1; }
    QAction *EditCut() const { return m_cut; }
    QAction *EditCopy() const { return m_copy; }
    QAction *EditPaste() const { return m_paste; }
    QAction *EditClear() const { return m_clear; }
    QAction *EditSeparator2() const { return m_separator2; }
    QAction *EditSelectAll() const { return m_selectAll; }

    // Enables each entry for what the focused control allows now.
    void updateActions();

private:
    enum class Command { Undo, Cut, Copy, Paste, Clear, SelectAll };

    void Untitled0(); // builds the Edit menu
    QAction *addCommand(const QString &caption, const QKeySequence &shortcut, Command command);
    QWidget *target() const;
    bool applies(Command command) const;
    void perform(Command command);
    void watchFocused();

    QMenu *m_editMenu = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_separator1 = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_clear = nullptr;
    QAction *m_separator2 = nullptr;
    QAction *m_selectAll = nullptr;

    QPointer<QWidget> m_watched;
    QList<QMetaObject::Connection> m_watchConnections;
};
