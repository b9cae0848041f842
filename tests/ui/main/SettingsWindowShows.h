#pragma once
// Counts how often the general settings window is shown (a visible window
// switched to another page is not shown again).

#include "ui/editors/WindowSettings.h"

#include <QEvent>
#include <QObject>

class SettingsWindowShows : public QObject
{
public:
    SettingsWindowShows() { WindowSettingsInstance().installEventFilter(this); }
    ~SettingsWindowShows() override
    {
        WindowSettingsInstance().removeEventFilter(this);
    }
    int Count() const { return m_shows; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++m_shows;
        return false;
    }

private:
    int m_shows = 0;
};
