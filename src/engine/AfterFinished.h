#pragma once
// What the end of a successful job does after everything else, by the row
// of "When Finished" (PrefAfterFinished), and the countdown before the
// system is shut down.
//
// The rule is the same for every kind of job (conversion, images to movie,
// DVD ISO, merge): the rows that end the batch act only once no other item
// is converting or queued.

#include <QObject>
#include <QString>

class QTimer;

enum class AfterFinishedStep {
    Nothing,
    RevealOutput, // show the job's output in the file manager
    Quit,         // quit the program (the preferences are saved)
    ShutDown,     // the countdown, then the system powers off; the row stays
    ShutDownOnce, // the row goes back to "Do Nothing" (saved), then the countdown
};

// row: the selected row of "When Finished"; othersBusy: another item is
// converting or queued.
AfterFinishedStep AfterFinishedFor(int row, bool othersBusy);

// The countdown before the system is shut down: the user is asked at once
// ("Shut Down Now" or "Cancel"); without an answer the system is shut down
// when the time is over. Cancelling stops it. The shutdown goes through
// SystemActions. User-interface thread only.
class ShutdownCountdown final : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSeconds = 60;

    explicit ShutdownCountdown(QObject *parent = nullptr);
    // Starts the countdown and asks; a countdown already running goes on.
    void Start();
    void Cancel();
    bool Running() const;

signals:
    // The system was asked to shut down.
    void ShutDownAsked();

private:
    void ShutDownNow();

    QTimer *m_timer;
    bool m_asking = false;
};

// The program's one countdown.
ShutdownCountdown &TheShutdownCountdown();
