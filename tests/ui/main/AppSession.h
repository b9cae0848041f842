#pragma once
// One run of the program inside a test: a temporary home, the dialog
// recorder, the application object's start-up and its main window. Quitting
// is counted (nothing ends the test program).

#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "support/WizardAnswers.h"

#include <QString>
#include <QStringList>

#include <memory>

class MainWindow;
class Quorvane;

class AppSession
{
public:
    AppSession();
    ~AppSession();

    // Starts the program; false when its start-up failed.
    bool Start();
    // Ends the program as a quit does (its preferences written) and starts
    // it again in the same home, as a new run of the program would.
    bool Restart();
    MainWindow *Window() const;
    Quorvane *App() const { return m_app.get(); }
    DialogRecorder &Dialogs() { return m_recorder; }
    int QuitRequests() const { return m_quitRequests; }

    // Drops the files on the main window as a file manager would.
    void Drop(const QStringList &files);
    // Waits until the batch holds count items.
    bool WaitForItems(int count, int timeoutMs = 60000);
    // Waits until the thumbnail worker of every item with video has ended.
    bool WaitForThumbnails(int timeoutMs = 30000);
    // Presses and releases the mouse on the left pane's row.
    void ClickLeftPaneRow(int row);

    QString HomePath() const { return m_home.path(); }

private:
    void End();

    TempHome m_home;
    DialogRecorder m_recorder;
    // A stream or subtitles wizard the program shows is skipped unless the
    // test answers it itself (no modal loop waits in a test).
    WizardAnswers m_skipWizards;
    std::unique_ptr<Quorvane> m_app;
    int m_quitRequests = 0;
};
