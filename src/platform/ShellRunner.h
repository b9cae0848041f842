#pragma once
// Runs external programs directly (never through a shell): to completion
// with a time-out, or interactively for a worker that polls it. Standard
// output and standard error are merged, as a console shows them, and the
// write channel stays open so that "q" can reach ffmpeg.
//
// An instance is used from one thread only: its QProcess is created by Start
// in the calling thread. It needs no running event loop there; reading and
// state checks poll the pipes themselves.

#include "platform/CommandLine.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <memory>

class QProcess;
class OwnGroupProcess;

struct ShellResult {
    bool started = false;  // false: errorText names the program
    bool timedOut = false; // the time-out ran out and the child was ended
    bool crashed = false;  // ended abnormally without being ended by us
    int exitCode = -1;     // -1 unless the program ended normally
    QString output;        // standard output and standard error, merged
    QString errorText;
};

class ShellRunner
{
public:
    ShellRunner();
    ~ShellRunner(); // kills a child still running
    ShellRunner(const ShellRunner &) = delete;
    ShellRunner &operator=(const ShellRunner &) = delete;

    // Runs a program to completion. On time-out the child's group is
    // terminated and, when that is ignored, killed.
    static ShellResult Run(const QString &program, const QStringList &args, int timeoutMs,
                           const QProcessEnvironment *env = nullptr);
    // As Run, with the arguments split from a stored line (which never names
    // the executable: the program comes separately).
    static ShellResult RunCommandLine(const QString &program, const QString &argumentLine,
                                      int timeoutMs, const QProcessEnvironment *env = nullptr);

    // The environment of the next Start (otherwise the program inherits ours).
    void SetEnvironment(const QProcessEnvironment &env);

    bool Start(const QString &program, const QStringList &args);
    bool StartCommandLine(const QString &program, const QString &argumentLine);
    // Starts two programs joined by a pipe: firstProgram with command.first,
    // whose standard output feeds the standard input of command.second
    // (program, then its arguments). Without a pipe it is Start. ReadAll and
    // Write then concern the first program (its standard error is the console
    // text); the second program's console text comes from ReadAllSecond.
    bool StartPiped(const QString &firstProgram, const PipedCommand &command);
    // The preview's player line (see SplitPipedCommandLine): piped only into
    // player, otherwise one program.
    bool StartPipedCommandLine(const QString &firstProgram, const QString &line, const QString &player);

    // Every program any runner starts is reported here first, from the
    // starting thread (the tests trace the starts of whole jobs with it);
    // nullptr reports nothing. Returns the observer it replaced.
    using StartObserver = void (*)(const QString &program, const QStringList &args);
    static StartObserver ObserveStarts(StartObserver observer);
    // Reports a start to the observer: for the one runner that starts its
    // child itself (the frame renderer, which reads a picture from standard
    // output apart from standard error).
    static void ReportStart(const QString &program, const QStringList &args);

    // Text that arrived since the last read, decoded as UTF-8; a character
    // cut between two reads comes out whole with the later one.
    QString ReadAll();
    QString ReadAllSecond();
    // Writes to the first program's standard input.
    bool Write(const QString &text);
    bool IsRunning();
    // Ends our own child (both programs of a pipe) at once, with everything
    // it started: each child leads a process group of its own, and the
    // group is ended (platform/OwnGroupProcess).
    void Kill();
    // "q" on standard input, grace time, terminate, grace time, kill, each
    // only while still running; then the same for the second program of a
    // pipe without the "q". Terminate and kill go to the child's whole
    // group; what is left of it once the child has ended is killed.
    void Stop(int graceMs);
    // Waits until the child (both of a pipe) has ended; false on time-out.
    bool WaitForFinished(int timeoutMs);
    // The first program's exit code; -1 while running, when it never started
    // or when it ended abnormally.
    int ExitCode();
    // Ended abnormally (a signal) without Kill, Stop or a time-out of ours.
    bool Crashed();
    qint64 ProcessId() const;
    QString ErrorText() const { return m_errorText; }

private:
    void Reset();
    bool StartProcess(OwnGroupProcess &process, const QString &program, const QStringList &args);
    void Collect();
    static void EndProcess(OwnGroupProcess *process, int graceMs);
    static bool Running(const QProcess *process);

    std::unique_ptr<OwnGroupProcess> m_process;
    std::unique_ptr<OwnGroupProcess> m_second;
    QStringDecoder m_decoder;
    QStringDecoder m_secondDecoder;
    QString m_text;
    QString m_secondText;
    QProcessEnvironment m_environment;
    bool m_hasEnvironment = false;
    bool m_endedByUs = false;
    QString m_errorText;
};
