#pragma once
// A QProcess whose child leads a process group of its own, so that whatever
// the child starts (a registered "ffmpeg" may be any program, one that forks
// included) ends with it: a time-out, a stop or the owner's end signals the
// whole group, never the child alone, and what the child leaves running
// when it ends by itself is ended then. Only the group of our own child is
// ever signalled, never a process found by name.
//
// Every runner of the program starts its children through this class.

#include <QProcess>

class OwnGroupProcess : public QProcess
{
public:
    explicit OwnGroupProcess(QObject *parent = nullptr);
    // Ends the group (kill signal) and waits a little for the child.
    ~OwnGroupProcess() override;

    // The terminate signal to the whole group.
    void TerminateGroup();
    // The kill signal to the whole group.
    void KillGroup();
    // Once the child has ended: the kill signal to what is left of its
    // group (children it left behind, which may hold its pipes open).
    // Nothing while the child runs; nothing the second time.
    void EndLeftovers();
    // The group's id (the child's process id); 0 before the start and once
    // the group was ended after the child's end.
    qint64 GroupId() const { return m_group; }

private:
    void Signal(int signal);

    qint64 m_group = 0;
};
