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
// result says so; its output up to then is kept.

#include "platform/ShellRunner.h"

#include <QString>
#include <QStringList>

ShellResult RunToolResponsive(const QString &program, const QStringList &args, int timeoutMs);
// As above, with the arguments split from a stored line that does not name
// the program.
ShellResult RunToolLineResponsive(const QString &program, const QString &argumentLine, int timeoutMs);

// True while a responsive wait runs its event loop on the calling thread.
bool ToolRunWaiting();
