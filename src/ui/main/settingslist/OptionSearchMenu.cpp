/*
 * Runs a search once typing in a field pauses, offers the matches in a menu below it and opens the
 * settings window the chosen entry belongs to. Key releases reach it through an event filter and
 * restart one timer, whose timeout does the search.
 */
#include "ui/main/settingslist/OptionSearchMenu.h"

#include "model/BatchGlobals.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/settingslist/SearchDataBase.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>

// The field is the parent and deletes this object with itself.
OptionSearch::OptionSearch(QLineEdit *field)
    : QObject(field)
    , m_field(field)
{
    // Held as a replaceable function; this default blocks until the menu closes and returns null
    // when it is dismissed.
    popUp = [](QMenu &menu, QPoint at) { return menu.exec(at); };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &OptionSearch::SearchMenuContent);
    field->installEventFilter(this);
}

bool OptionSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyRelease)
        KeyReleased();
    // The key release is only observed, so the field still handles it.
    return QObject::eventFilter(watched, event);
}

void OptionSearch::KeyReleased()
{
    // Starting a running timer restarts it: three quick keys give one search, DelayMs after the
    // last.
    m_timer.start();
}

void OptionSearch::SearchMenuContent()
{
    ++m_searches;
    if (searched)
        searched(m_field->text());
    const QStringList matches = SearchMatches(m_field->text());
    if (matches.isEmpty())
        return;
    QMenu menu;
    // The data keeps the exact entry, as a menu reads an ampersand in the text as a shortcut mark.
    for (const QString &entry : matches)
        menu.addAction(entry)->setData(entry);
    QAction *chosen = popUp(menu, m_field->mapToGlobal(QPoint(4, m_field->height() + 1)));
    if (!chosen)
        return;
    const QString entry = chosen->data().toString();
    // Clearing by code sends no key release, so it starts no new search.
    m_field->clear();
    OpenSearchTarget(entry);
}

OptionSearch *AttachOptionSearch(QLineEdit *field)
{
    // Filled by the first field attached; later ones find it ready.
    if (SearchDataBase.isEmpty())
        initialiseSearchDataBase();
    return new OptionSearch(field);
}

void OpenSearchTarget(const QString &entry)
{
    const SearchTarget target = SearchTargetOf(entry);
    switch (target.kind) {
    case SearchTarget::Kind::Nothing:
        return;
    case SearchTarget::Kind::VideoSettings:
        EditorWindowOf(EditorKind::VideoSettings).ShowWindow();
        return;
    case SearchTarget::Kind::AudioSettings:
        EditorWindowOf(EditorKind::AudioSettings).ShowWindow();
        return;
    case SearchTarget::Kind::GeneralSettings: {
        EditorWindow &w = EditorWindowOf(EditorKind::Settings);
        w.SetPage(1);
        w.SetWindowSize(520, 620);
        w.SetTitle(QStringLiteral("General"));
        w.ShowWindow();
        return;
    }
    case SearchTarget::Kind::AdvancedSettings: {
        EditorWindow &w = EditorWindowOf(EditorKind::AdvancedSettings);
        // The item is loaded before the page is selected, and the window is shown last, with its
        // title set.
        w.Load(CurrentBatchItem());
        SelectAdvancedPage(target.advancedPage);
        w.SetTitle(target.title);
        w.ShowWindow();
        return;
    }
    }
}
