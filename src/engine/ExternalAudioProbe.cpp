/*
 * Runs one ffmpeg at a time and passes its text output to a callback. Start stores the callback
 * and launches process and timer; the process's signals then lead to Finish, which clears both
 * members before it calls back. A non-null m_process is what marks a probe as running.
 */
#include "engine/ExternalAudioProbe.h"

#include "engine/ChildOwners.h"
#include "model/TextRules.h"
#include "probe/ProbeMediaFile.h"
#include "platform/OwnGroupProcess.h"
#include "settings_files/Preferences.h"

#include <QTimer>

ExternalAudioProbe::ExternalAudioProbe(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    ChildOwners::Add(this, [this] {
        if (m_process)
            m_process->KillGroup(); // finished follows and reports nothing
    }, [this] {
        if (m_process)
            m_process->waitForFinished(2000);
    });
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_process)
            m_process->KillGroup(); // finished follows and reports nothing
    });
}

ExternalAudioProbe::~ExternalAudioProbe()
{
    ChildOwners::Remove(this);
    if (m_process) {
        // Deleting a running process can still emit finished, whose handler would then use a
        // half-destroyed object.
        m_process->disconnect(this);
        delete m_process; // ends the group
    }
}

bool ExternalAudioProbe::Running() const
{
    return m_process != nullptr;
}

QStringList ExternalAudioProbe::Arguments(const QString &file)
{
    QStringList args;
    const int size = CutToInt(Val(Prefs().PrefProbeSize));
    const int duration = CutToInt(Val(Prefs().PrefAnalyzeduration));
    // Zero leaves the option out, so ffmpeg's own default applies; 50 gives "-probesize 50M".
    if (size != 0)
        args << QStringLiteral("-probesize") << QString::number(size) + QLatin1Char('M');
    if (duration != 0)
        args << QStringLiteral("-analyzeduration") << QString::number(duration) + QLatin1Char('M');
    args << QStringLiteral("-i") << ProbeInputPath(file);
    return args;
}

bool ExternalAudioProbe::Start(const QString &ffmpeg, const QString &file, Done done, int timeoutMs)
{
    if (m_process)
        return false;
    m_done = std::move(done);
    // The zero timer delays the callback until Start has returned.
    if (IsNotRegularFile(file)) {
        QTimer::singleShot(0, this, [this] { Finish(QString()); });
        return true;
    }
    m_process = new OwnGroupProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::finished, this, [this](int, QProcess::ExitStatus status) {
        // Read before stop(): a single-shot timer is inactive once it has fired. The exit code is
        // ignored, as ffmpeg without an output file reports an error even after a good probe.
        const bool timedOut = !m_timer->isActive();
        m_timer->stop();
        m_process->EndLeftovers();
        const QString report = QString::fromUtf8(m_process->readAll());
        Finish(status == QProcess::NormalExit && !timedOut ? report : QString());
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // No finished signal follows a failed start; other errors may still be followed by one.
        if (error == QProcess::FailedToStart) {
            m_timer->stop();
            Finish(QString());
        }
    });
    // Started first, because a failed start can be signalled at once and its handler must find the
    // timer to stop.
    m_timer->start(timeoutMs);
    m_process->Start(ffmpeg, Arguments(file));
    return true;
}

void ExternalAudioProbe::Finish(const QString &report)
{
    if (m_process) {
        m_process->disconnect(this);
        // Finish can run inside this process's own signal, so deletion waits for the event loop.
        m_process->deleteLater();
        m_process = nullptr;
    }
    // Moved to a local so that the callback may call Start again without overwriting itself.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(report);
}
