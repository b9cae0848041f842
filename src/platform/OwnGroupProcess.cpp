#include "platform/OwnGroupProcess.h"

#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

// The child's end as the system tells it (a descriptor that becomes readable
// when the child has ended, zombie or not), without reaping it: QProcess
// reaps its own children. A system without such descriptors (Linux before
// 5.3) tells nothing, and nothing waits.
struct OwnGroupProcess::ChildEnd {
    explicit ChildEnd(qint64 pid)
        : fd(int(::syscall(SYS_pidfd_open, pid_t(pid), 0)))
    {
    }
    ~ChildEnd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ChildEnd(const ChildEnd &) = delete;
    ChildEnd &operator=(const ChildEnd &) = delete;

    void Wait() const
    {
        if (fd < 0)
            return;
        pollfd end {fd, POLLIN, 0};
        for (;;) {
            const int ready = ::poll(&end, 1, WaitSliceMs);
            if (ready > 0 || (ready < 0 && errno != EINTR))
                return;
        }
    }

    static constexpr int WaitSliceMs = 1000;
    const int fd;
};

namespace {

constexpr int EndWaitMs = 5000;

// The children a thread other than the main one started and that may still
// run. Its end (the thread's own, after everything else the thread ran)
// waits for each child that still runs: the parent-death signal, sent when
// the starting thread ends, then finds no child of ours. The main thread
// ends with the program, when the signal is meant to come.
class StartedByThisThread
{
public:
    StartedByThisThread() = default;
    StartedByThisThread(const StartedByThisThread &) = delete;
    StartedByThisThread &operator=(const StartedByThisThread &) = delete;
    ~StartedByThisThread()
    {
        for (const std::weak_ptr<OwnGroupProcess::ChildEnd> &child : m_children)
            if (const std::shared_ptr<OwnGroupProcess::ChildEnd> running = child.lock())
                running->Wait();
    }

    void Add(const std::shared_ptr<OwnGroupProcess::ChildEnd> &child)
    {
        std::erase_if(m_children, [](const std::weak_ptr<OwnGroupProcess::ChildEnd> &c) { return c.expired(); });
        m_children.push_back(child);
    }

private:
    // The owner holds the child's end while the child runs; one that was
    // seen to end (or whose owner went) has expired here.
    std::vector<std::weak_ptr<OwnGroupProcess::ChildEnd>> m_children;
};

bool OnMainThread()
{
    return ::gettid() == ::getpid();
}

} // namespace

OwnGroupProcess::OwnGroupProcess(QObject *parent)
    : QProcess(parent)
{
    // Runs in the child between fork and exec: the child becomes the leader
    // of a new group before the program starts, so that nothing it starts
    // can escape the group; on Linux it also ends when the starting thread
    // of this program ends (the main thread: the program itself).
    setChildProcessModifier([parent = ::getpid()] {
        ::setpgid(0, 0);
#ifdef __linux__
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program may have ended before the line above.
        if (::getppid() != parent)
            ::_exit(127);
#endif
    });
    // Direct: whichever thread sees the end, before anything else is done
    // with the process.
    connect(this, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            m_end.reset();
    }, Qt::DirectConnection);
    connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A child that could not run its program leaves no group.
        if (error == QProcess::FailedToStart)
            m_group = 0;
    }, Qt::DirectConnection);
}

OwnGroupProcess::~OwnGroupProcess()
{
    if (state() != QProcess::NotRunning) {
        KillGroup();
        waitForFinished(EndWaitMs);
    }
    EndLeftovers();
}

void OwnGroupProcess::Start(const QString &program, const QStringList &arguments, OpenMode mode)
{
    QProcess::start(program, arguments, mode);
    const qint64 pid = processId();
    if (pid <= 0)
        return; // refused at once; errorOccurred has told
    // The child makes itself the leader before its program starts, but a
    // signal may be sent sooner: the same call here leaves no moment in
    // which the group does not exist yet. It is refused, harmlessly, once
    // the child runs its program (it leads its group then) or has gone.
    ::setpgid(pid_t(pid), pid_t(pid));
    m_group = pid;
    if (!OnMainThread() && state() != QProcess::NotRunning) {
        static thread_local StartedByThisThread started;
        m_end = std::make_shared<ChildEnd>(pid);
        started.Add(m_end);
    }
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
