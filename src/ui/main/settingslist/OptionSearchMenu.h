#pragma once
// The option search behind the main window's search field: every key
// released in the field restarts a 500 ms wait, after which the field's text
// is looked up in the option index and the matches pop up under the field;
// the chosen option's editor window opens (on its page) and the field is
// emptied. A text changed without a key (pasted from the menu, cleared by the
// button) starts nothing; an empty or blank text shows nothing.

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;

class OptionSearch : public QObject
{
public:
    static constexpr int DelayMs = 500;

    // Watches the field's key releases; owned by the field.
    explicit OptionSearch(QLineEdit *field);

    // Restarts the wait (a key was released in the field).
    void KeyReleased();
    // Looks the field's text up and pops the matches up now.
    void SearchMenuContent();

    // How the menu is popped up (tests choose); the default runs it.
    std::function<QAction *(QMenu &menu, QPoint at)> popUp;
    // Told the field's text when a search runs, before its menu pops up.
    std::function<void(const QString &text)> searched;
    // Runs of SearchMenuContent so far.
    int SearchCount() const { return m_searches; }
    QTimer &Timer() { return m_timer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_field;
    QTimer m_timer;
    int m_searches = 0;
};

// Fills the option index when it is empty and attaches the search to the
// main window's search field; the search lives as long as the field.
OptionSearch *AttachOptionSearch(QLineEdit *field);

// Opens the editor window (and page) of a chosen index entry; an entry of a
// category without one opens nothing.
void OpenSearchTarget(const QString &entry);
