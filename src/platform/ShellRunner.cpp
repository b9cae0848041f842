/*
 * Starts one program, or two joined by a pipe, and follows them by polling instead of by Qt
 * signals. Collect is the centre: it drains both processes into m_text and m_secondText and lets
 * QProcess notice that a child has ended, so the state queries and reads go through it first. Run
 * is the blocking form, built from Start, WaitForFinished and EndProcess on a local runner.
 * m_endedByUs records that an end was forced here, which keeps Crashed from reporting it. Each
 * successful pass of the running check in Start or StartPiped wipes the previous run through
 * Reset.
 */
#include "platform/ShellRunner.h"

#include "platform/OwnGroupProcess.h"

#include <QDeadlineTimer>

#include <atomic>
#include <utility>

namespace {

constexpr int StartTimeoutMs = 10000;
constexpr int EndGraceMs = 2000;
// Slice of a longer wait, so that both programs of a pipe keep being read.
constexpr int WaitSliceMs = 50;

// Shared by the runners of all threads, hence atomic.
std::atomic<ShellRunner::StartObserver> startObserver{nullptr};

// Reads what the pipes hold into the process's buffer without an event loop,
// and notices the end of the process; once it has ended, what it left
// running of its group is ended too (it may hold the pipes open).
void Drain(OwnGroupProcess *process, QStringDecoder &decoder, QString &into)
{
    if (!process)
        return;
    // At most 256 rounds, so that a program writing without pause cannot hold the caller here.
    for (int i = 0; i < 256 && process->state() == QProcess::Running; ++i) {
        if (!process->waitForReadyRead(0))
            break;
    }
    if (process->state() == QProcess::Running)
        process->waitForFinished(0);
    // The decoder keeps an unfinished character between calls: if C3 ends one read and A9 begins
    // the next, the second call yields the whole "é".
    const QByteArray bytes = process->readAll();
    if (!bytes.isEmpty())
        into += decoder.decode(bytes);
    process->EndLeftovers();
}

} // namespace

ShellRunner::ShellRunner()
    : m_decoder(QStringDecoder::Utf8)
    , m_secondDecoder(QStringDecoder::Utf8)
{
}

ShellRunner::~ShellRunner()
{
    Kill();
    // The first program refers to the second while they are joined.
    m_process.reset();
    m_second.reset();
}

ShellResult ShellRunner::Run(const QString &program, const QStringList &args, int timeoutMs,
                             const QProcessEnvironment *env)
{
    ShellResult result;
    ShellRunner runner;
    if (env)
        runner.SetEnvironment(*env);
    if (!runner.Start(program, args)) {
        result.errorText = runner.ErrorText();
        return result;
    }
    result.started = true;
    if (!runner.WaitForFinished(timeoutMs)) {
        result.timedOut = true;
        // Set before the child is ended: otherwise its death by our signal would count as a crash
        // below and replace the time-out text.
        runner.m_endedByUs = true;
        EndProcess(runner.m_process.get(), EndGraceMs);
        result.errorText = QStringLiteral("\"%1\" did not finish within %2 ms and was ended.")
                               .arg(program)
                               .arg(timeoutMs);
    }
    // Output written up to the end is still in the buffers here, so a timed-out run also returns
    // what it printed.
    result.output = runner.ReadAll();
    result.exitCode = runner.ExitCode();
    result.crashed = runner.Crashed();
    if (result.crashed)
        result.errorText = QStringLiteral("\"%1\" ended abnormally.").arg(program);
    return result;
}

ShellResult ShellRunner::RunCommandLine(const QString &program, const QString &argumentLine,
                                        int timeoutMs, const QProcessEnvironment *env)
{
    return Run(program, SplitCommandLine(argumentLine), timeoutMs, env);
}

void ShellRunner::SetEnvironment(const QProcessEnvironment &env)
{
    m_environment = env;
    m_hasEnvironment = true;
}

// Forgets the last run, unread text included, but keeps the environment, which thus applies to
// later starts too. The first process goes before the second, to which it refers while they are
// joined.
void ShellRunner::Reset()
{
    m_process.reset();
    m_second.reset();
    m_decoder.resetState();
    m_secondDecoder.resetState();
    m_text.clear();
    m_secondText.clear();
    m_endedByUs = false;
    m_errorText.clear();
}

void ShellRunner::ReportStart(const QString &program, const QStringList &args)
{
    // Loaded once, so that the pointer tested is the one called even if another thread swaps it
    // meanwhile.
    if (const StartObserver observer = startObserver.load())
        observer(program, args);
}

bool ShellRunner::StartProcess(OwnGroupProcess &process, const QString &program, const QStringList &args)
{
    if (program.isEmpty()) {
        m_errorText = QStringLiteral("No program was given to start.");
        return false;
    }
    // Reported before the attempt, so a program that then fails to start has been seen by the
    // observer too.
    ReportStart(program, args);
    if (m_hasEnvironment)
        process.setProcessEnvironment(m_environment);
    process.Start(program, args, QIODevice::ReadWrite);
    if (!process.waitForStarted(StartTimeoutMs)) {
        m_errorText = QStringLiteral("Could not start \"%1\": %2").arg(program, process.errorString());
        return false;
    }
    return true;
}

bool ShellRunner::Start(const QString &program, const QStringList &args)
{
    // Must precede Reset, which would destroy the running process and its unread text.
    if (IsRunning()) {
        m_errorText = QStringLiteral("A program is still running; \"%1\" was not started.").arg(program);
        return false;
    }
    Reset();
    m_process = std::make_unique<OwnGroupProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    if (!StartProcess(*m_process, program, args)) {
        m_process.reset();
        return false;
    }
    return true;
}

bool ShellRunner::StartCommandLine(const QString &program, const QString &argumentLine)
{
    return Start(program, SplitCommandLine(argumentLine));
}

bool ShellRunner::StartPiped(const QString &firstProgram, const PipedCommand &command)
{
    if (!command.piped)
        return Start(firstProgram, command.first);
    if (IsRunning()) {
        m_errorText = QStringLiteral("A program is still running; \"%1\" was not started.").arg(firstProgram);
        return false;
    }
    Reset();
    // Checked before anything starts, because first() below needs a non-empty list.
    if (command.second.isEmpty()) {
        m_errorText = QStringLiteral("No program follows the pipe bar in the command line.");
        return false;
    }
    m_second = std::make_unique<OwnGroupProcess>();
    m_second->setProcessChannelMode(QProcess::MergedChannels);
    m_process = std::make_unique<OwnGroupProcess>();
    m_process->setStandardOutputProcess(m_second.get());
    // Standard output goes to the second program, so reads of this process must take standard
    // error.
    m_process->setReadChannel(QProcess::StandardError);

    // The receiving program starts first: if it cannot, the first program is never run.
    if (!StartProcess(*m_second, command.second.first(), command.second.mid(1))) {
        m_process.reset();
        m_second.reset();
        return false;
    }
    if (!StartProcess(*m_process, firstProgram, command.first)) {
        const QString error = m_errorText;
        // The second program already runs and would be left without its source, so it is ended
        // before the error is returned.
        EndProcess(m_second.get(), EndGraceMs);
        m_process.reset();
        m_second.reset();
        m_errorText = error;
        return false;
    }
    return true;
}

bool ShellRunner::StartPipedCommandLine(const QString &firstProgram, const QString &line, const QString &player)
{
    return StartPiped(firstProgram, SplitPipedCommandLine(line, player));
}

ShellRunner::StartObserver ShellRunner::ObserveStarts(StartObserver observer)
{
    return startObserver.exchange(observer);
}

void ShellRunner::Collect()
{
    Drain(m_process.get(), m_decoder, m_text);
    Drain(m_second.get(), m_secondDecoder, m_secondText);
}

QString ShellRunner::ReadAll()
{
    Collect();
    return std::exchange(m_text, QString());
}

QString ShellRunner::ReadAllSecond()
{
    Collect();
    return std::exchange(m_secondText, QString());
}

// Sends the text as UTF-8 and waits for it to leave, for about two seconds at most. False means
// that no program runs, that it ended meanwhile, or that bytes were still queued at the deadline.
bool ShellRunner::Write(const QString &text)
{
    if (!Running(m_process.get()))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (m_process->write(bytes) != bytes.size())
        return false;
    // Without an event loop the bytes leave only while we wait for them.
    QDeadlineTimer deadline(EndGraceMs);
    while (m_process->bytesToWrite() > 0 && !deadline.hasExpired()) {
        // A slice that merely ran out is tried again; only the end of the program gives up early.
        if (!m_process->waitForBytesWritten(WaitSliceMs) && !Running(m_process.get()))
            return false;
    }
    return m_process->bytesToWrite() == 0;
}

bool ShellRunner::Running(const QProcess *process)
{
    return process && process->state() != QProcess::NotRunning;
}

bool ShellRunner::IsRunning()
{
    // Without an event loop the state changes only when the process is polled, so an ended child
    // would still look running without this.
    Collect();
    return Running(m_process.get()) || Running(m_second.get());
}

// Asks the group to end, then kills it, waiting up to graceMs after each step: with 2000 that is
// about four seconds at worst. Leftovers of the group are dealt with even when the child itself
// had already ended.
void ShellRunner::EndProcess(OwnGroupProcess *process, int graceMs)
{
    if (!process)
        return;
    if (Running(process)) {
        process->TerminateGroup();
        if (!process->waitForFinished(graceMs)) {
            process->KillGroup();
            process->waitForFinished(graceMs);
        }
    }
    process->EndLeftovers();
}

void ShellRunner::Kill()
{
    for (OwnGroupProcess *process : {m_process.get(), m_second.get()}) {
        if (!process)
            continue;
        if (Running(process)) {
            // Set only if something still ran, so a crash that came before Kill stays visible to
            // Crashed.
            m_endedByUs = true;
            process->KillGroup();
            process->waitForFinished(EndGraceMs);
        }
        process->EndLeftovers();
    }
}

// May block for several graceMs: with 3000, up to 2 s for writing the "q", three waits of 3 s for
// the first program and two for the second, about 17 s in all. A program that obeys the "q" in
// time does not set m_endedByUs, so its exit is judged as its own.
void ShellRunner::Stop(int graceMs)
{
    if (Running(m_process.get())) {
        Write(QStringLiteral("q"));
        if (!m_process->waitForFinished(graceMs))
            m_endedByUs = true;
    }
    // What still runs of either group (the child, or what it left behind).
    EndProcess(m_process.get(), graceMs);
    if (Running(m_second.get()))
        m_endedByUs = true;
    EndProcess(m_second.get(), graceMs);
}

bool ShellRunner::WaitForFinished(int timeoutMs)
{
    // A negative time-out becomes 0, since -1 would mean a deadline that never expires.
    QDeadlineTimer deadline(qMax(timeoutMs, 0));
    for (;;) {
        OwnGroupProcess *waiting = Running(m_process.get()) ? m_process.get()
                            : Running(m_second.get()) ? m_second.get()
                                                      : nullptr;
        if (!waiting)
            return true;
        if (deadline.hasExpired())
            return false;
        // A time-out of 120 ms is waited in slices of about 50, 50 and 20 ms. Collect after each
        // one empties both programs' pipes; a full pipe would block its writer, which then might
        // never end.
        const qint64 slice = qMin<qint64>(deadline.remainingTime(), WaitSliceMs);
        waiting->waitForFinished(int(slice));
        Collect();
    }
}

int ShellRunner::ExitCode()
{
    Collect();
    if (!m_process || Running(m_process.get()) || m_process->exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process->exitCode();
}

bool ShellRunner::Crashed()
{
    Collect();
    // One flag covers both programs: once either was ended by us, neither is reported as crashed.
    if (m_endedByUs)
        return false;
    for (const QProcess *process : {m_process.get(), m_second.get()}) {
        if (process && !Running(process) && process->exitStatus() == QProcess::CrashExit)
            return true;
    }
    return false;
}

qint64 ShellRunner::ProcessId() const
{
    return m_process ? m_process->processId() : 0;
}
