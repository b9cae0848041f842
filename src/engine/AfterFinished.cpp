/*
 * Maps the selected row to one end step and runs the timed shutdown. Start sets the timer going
 * and then asks, so the time counts down while the question is open. A timeout and a "Shut Down
 * Now" answer both end in ShutDownNow, which stops the timer, asks the system and emits the
 * signal.
 */
#include "engine/AfterFinished.h"

#include "platform/Dialogs.h"
#include "platform/SystemActions.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

AfterFinishedStep AfterFinishedFor(int row, bool othersBusy)
{
    switch (row) {
    case 1: return AfterFinishedStep::RevealOutput;
    case 2: return othersBusy ? AfterFinishedStep::Nothing : AfterFinishedStep::RevealOutput;
    case 3: return othersBusy ? AfterFinishedStep::Nothing : AfterFinishedStep::Quit;
    case 4: return othersBusy ? AfterFinishedStep::Nothing : AfterFinishedStep::ShutDown;
    case 5: return othersBusy ? AfterFinishedStep::Nothing : AfterFinishedStep::ShutDownOnce;
    default: return AfterFinishedStep::Nothing;
    }
}

ShutdownCountdown::ShutdownCountdown(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kSeconds * 1000);
    connect(m_timer, &QTimer::timeout, this, &ShutdownCountdown::ShutDownNow);
}

void ShutdownCountdown::Start()
{
    // The timer alone is not enough: it can run out while the question is still open, and m_asking
    // then keeps a second question from appearing.
    if (m_timer->isActive() || m_asking)
        return;
    m_timer->start();
    m_asking = true;
    // The object may be destroyed while the question is open, so no member is touched before this
    // pointer is checked.
    QPointer<ShutdownCountdown> self(this);
    const DialogAnswer answer = AskConfirmWithCaptions(
        QStringLiteral("The system shuts down in %1 seconds.").arg(kSeconds),
        QStringLiteral("Every conversion has ended. Cancel to keep the system running."),
        QStringLiteral("Shut Down Now"), QStringLiteral("Cancel"));
    if (!self)
        return;
    m_asking = false;
    if (!m_timer->isActive())
        return; // the time ran out while the question was open: done
    if (answer == DialogAnswer::Yes)
        ShutDownNow();
    else
        Cancel();
}

void ShutdownCountdown::Cancel()
{
    m_timer->stop();
}

bool ShutdownCountdown::Running() const
{
    return m_timer->isActive();
}

void ShutdownCountdown::ShutDownNow()
{
    m_timer->stop();
    ShutDown();
    emit ShutDownAsked();
}

ShutdownCountdown &TheShutdownCountdown()
{
    static QPointer<ShutdownCountdown> countdown;
    // The application object owns the countdown; the QPointer turns null if it is deleted.
    if (!countdown)
        countdown = new ShutdownCountdown(QCoreApplication::instance());
    return *countdown;
}
