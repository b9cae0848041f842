#pragma once
// Runs an external tool (ffmpeg, MediaInfo) to completion with a time-out,
// without freezing the windows while it works.
//
// On the application's main thread the wait runs a local event loop that
// repaints windows and lets timers fire (running conversions keep being
// supervised) but holds user input back until the tool has ended, so that no
// click can remove an item or start a further run while one waits. A run
// started while another responsive wait is already in progress on that
// thread (from a timer, say) waits without an event loop of its own, so
// waits never nest. Elsewhere (worker threads, no application) the wait
// simply blocks.
//
// When the time-out runs out the tool (our own child only) is killed and the
// result says so; its output up to then is kept. A run given a stop flag
// (worker threads) is killed as soon as the flag is set; its result then
// says it was stopped.

#include "platform/ShellRunner.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

ShellResult RunToolResponsive(const QString &program, const QStringList &args, int timeoutMs,
                              const std::atomic<bool> *stop = nullptr);
// As above, with the arguments split from a stored line that does not name
// the program.
ShellResult RunToolLineResponsive(const QString &program, const QString &argumentLine, int timeoutMs);

// True while a responsive wait runs its event loop on the calling thread.
bool ToolRunWaiting();

// While one lives, the tool runs and waits of this thread block without an
// event loop of their own: for callers in the middle of work that no timer
// or repaint may come between (filling a list, say).
class BlockingToolRuns
{
public:
    BlockingToolRuns();
    ~BlockingToolRuns();
    BlockingToolRuns(const BlockingToolRuns &) = delete;
    BlockingToolRuns &operator=(const BlockingToolRuns &) = delete;

private:
    bool m_previous;
};

// Waits as a tool run does until done() holds (asked every few
// milliseconds) or timeoutMs has passed; whether done() holds at the end.
bool WaitResponsive(const std::function<bool()> &done, int timeoutMs);
