#pragma once
// A QProcess whose child leads a process group of its own, so that whatever
// the child starts (a registered "ffmpeg" may be any program, one that forks
// included) ends with it: a time-out, a stop or the owner's end signals the
// whole group, never the child alone, and what the child leaves running
// when it ends by itself is ended then. Only the group of our own child is
// ever signalled, never a process found by name. What leaves the group on
// purpose (a program that makes a session of its own) is out of reach.
//
// The group is ours from the moment Start returns, before the child's
// program runs (and before the started signal): a stop at once reaches it.
//
// On Linux the child also gets the kill signal when the program ends
// without ending it first (when the program is killed, say). The system
// sends that signal when the thread that started the child ends, not the
// program: a thread other than the main one that ends while a child it
// started runs (a pool thread that expires, a worker done with its part)
// stays, out of sight, until that child has ended, so that no child dies
// with the thread that started it.
//
// Every runner of the program starts its children through this class.

#include <QProcess>

#include <memory>

class OwnGroupProcess : public QProcess
{
public:
    explicit OwnGroupProcess(QObject *parent = nullptr);
    // Ends the group (kill signal) and waits a little for the child.
    ~OwnGroupProcess() override;

    // QProcess::start, the only way to start the child: the child leads its
    // group once this returns.
    void Start(const QString &program, const QStringList &arguments, OpenMode mode = ReadWrite);

    // The terminate signal to the whole group.
    void TerminateGroup();
    // The kill signal to the whole group.
    void KillGroup();
    // Once the child has ended: the kill signal to what is left of its
    // group (children it left behind, which may hold its pipes open).
    // Nothing while the child runs; nothing the second time.
    void EndLeftovers();
    // The group's id (the child's process id); 0 before the start, after a
    // failed start and once the group was ended after the child's end.
    qint64 GroupId() const { return m_group; }

    struct ChildEnd;

private:
    // Every start goes through Start.
    using QProcess::start;
    using QProcess::startCommand;
    using QProcess::startDetached;
    using QProcess::open;

    void Signal(int signal);

    qint64 m_group = 0;
    // While the child runs, for the thread that started it (see above).
    std::shared_ptr<ChildEnd> m_end;
};
