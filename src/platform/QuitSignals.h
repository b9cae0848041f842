#pragma once
// The termination signals of a desktop session (SIGTERM at logout, SIGINT
// from a terminal) turned into a Qt signal on the user-interface thread, so
// that they end the program through its normal way out. The C handler only
// writes one byte into a socket pair; a QSocketNotifier on the other end
// emits QuitRequested from the event loop. One instance at a time; the
// handlers that were installed before are put back when it goes.

#include <QObject>

class QSocketNotifier;

class QuitSignals final : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // False when the socket pair or a handler could not be set up (the
    // signals then keep their previous handling).
    bool IsActive() const { return m_notifier != nullptr; }

signals:
    // signalNumber: SIGTERM or SIGINT.
    void QuitRequested(int signalNumber);

private:
    void ReadSignal();

    QSocketNotifier *m_notifier = nullptr;
};
