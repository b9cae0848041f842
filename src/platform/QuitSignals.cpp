/*
 * Carries a C signal into the event loop: the constructor opens a socket pair and installs
 * OnSignal, which writes the signal's number as one byte, and the notifier on the other end calls
 * ReadSignal, which emits QuitRequested for it. The pair and the saved handlers are file-wide
 * because a C handler receives no object, and a non-negative g_pair[0] marks them as taken. The
 * handlers go back before the pair closes, so that OnSignal is not left installed with a closed
 * descriptor.
 */
#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the handler, [1] is read by the notifier.
int g_pair[2] = {-1, -1};

constexpr int HandledSignals[] = {SIGTERM, SIGINT};
struct sigaction g_previous[std::size(HandledSignals)];

void OnSignal(int signalNumber)
{
    // Only async-signal-safe calls here.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &byte, 1);
    errno = saved;
}

void ClosePair()
{
    for (int &fd : g_pair) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (g_pair[0] >= 0)
        return; // another instance holds the signals
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pair) != 0) {
        g_pair[0] = g_pair[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(HandledSignals); ++i) {
        if (::sigaction(HandledSignals[i], &action, &g_previous[i]) != 0) {
            // Only the entries below i were saved, so only those are put back.
            for (size_t j = 0; j < i; ++j)
                ::sigaction(HandledSignals[j], &g_previous[j], nullptr);
            ClosePair();
            return;
        }
    }
    m_notifier = new QSocketNotifier(qintptr(g_pair[1]), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::ReadSignal);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    for (size_t i = 0; i < std::size(HandledSignals); ++i)
        ::sigaction(HandledSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ClosePair();
}

void QuitSignals::ReadSignal()
{
    unsigned char bytes[16];
    // The socket does not block, so read gives -1 once it is empty and the loop ends.
    for (;;) {
        const ssize_t got = ::read(g_pair[1], bytes, sizeof bytes);
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i)
            emit QuitRequested(int(bytes[i]));
    }
}
