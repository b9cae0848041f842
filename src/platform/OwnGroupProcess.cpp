#include "platform/OwnGroupProcess.h"

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int EndWaitMs = 5000;

} // namespace

OwnGroupProcess::OwnGroupProcess(QObject *parent)
    : QProcess(parent)
{
    // Runs in the child between fork and exec: the child becomes the leader
    // of a new group before the program starts, so that nothing it starts
    // can escape the group.
    setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(this, &QProcess::started, this, [this] { m_group = processId(); });
}

OwnGroupProcess::~OwnGroupProcess()
{
    if (state() != QProcess::NotRunning) {
        KillGroup();
        waitForFinished(EndWaitMs);
    }
    EndLeftovers();
}

void OwnGroupProcess::Signal(int signal)
{
    // The group's number stays taken while any of its members lives, so it
    // names our child's group and nothing else.
    if (m_group > 0)
        ::kill(-pid_t(m_group), signal);
}

void OwnGroupProcess::TerminateGroup()
{
    Signal(SIGTERM);
}

void OwnGroupProcess::KillGroup()
{
    Signal(SIGKILL);
}

void OwnGroupProcess::EndLeftovers()
{
    if (m_group <= 0 || state() != QProcess::NotRunning)
        return;
    Signal(SIGKILL);
    m_group = 0;
}
