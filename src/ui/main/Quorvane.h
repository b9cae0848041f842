#pragma once
// The application object: its start-up opens the main window behind the
// splash, applies the appearance, puts the start-up defaults in place, makes
// the settings folder, loads the preferences, sees that an ffmpeg is set,
// starts the quiet update check and shows the main window; then it reads
// what the ffmpeg in use supports from the result an earlier start stored,
// or has it checked on a worker once the window is on the screen. It also follows
// appearance changes and writes the preferences on the way out, also when
// the session ends the program with SIGTERM or SIGINT.

#include <QObject>

class QuitSignals;
class WidgetDialogHandler;

class Quorvane : public QObject
{
    Q_OBJECT

public:
    // installDialogs: put the real dialogs in place (tests keep their recorder).
    explicit Quorvane(bool installDialogs = true, QObject *parent = nullptr);
    ~Quorvane() override;

    // The start-up; false when it failed (the user has been told), and the
    // program should then end.
    bool Event_Open();
    // An error that no handler caught: no preferences are written afterwards.
    static void Event_UnhandledException(const QString &what);
    void Event_AppearanceChanged();

    // Whether the quiet update check is sent at start (tests switch it off).
    static bool CheckForUpdatesAtStart;

    // Asks the program to end: the application object's QuitRequested (the
    // program's main ends its event loop on it); without one, the event loop
    // is told directly.
    static void RequestQuit();

signals:
    void QuitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StartUp();
    WidgetDialogHandler *m_dialogs = nullptr;
    QuitSignals *m_quitSignals = nullptr;
};
