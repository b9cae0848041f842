#pragma once
// What the benches share: a temporary home for the program's folders, a
// generated clip, event processing for a while, the resident memory, a
// median, and the import's yardstick (its probes and MediaInfo runs started
// directly, as wide as the import runs them).

#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"
#include "probe/ProbeMediaFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

// Points HOME and the XDG folders of this process (and of the programs it
// starts) into home, so that preferences, presets and caches start empty.
inline void UseTemporaryHome(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toLocal8Bit());
    QDir().mkpath(home + QStringLiteral("/Desktop"));
}

// A temporary home (above), and windows offscreen unless the caller chose a
// platform: before the application object is made.
inline void UseTemporaryHomeOffscreen(const QString &home)
{
    UseTemporaryHome(home);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The names the program gives its application object (its folders follow them).
inline void NameApplicationAsTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

// The installed ffmpeg becomes the program's; false (and said) when ffmpeg
// or mediainfo is missing.
inline bool UseInstalledTools()
{
    FFmpegExecutable = FindFFmpeg();
    if (FFmpegExecutable.isEmpty() || FindMediaInfo().isEmpty()) {
        std::fprintf(stderr, "ffmpeg and mediainfo must be installed\n");
        return false;
    }
    return true;
}

// A clip of the test pattern and a tone (H.264 and AAC in MP4); false when
// ffmpeg failed.
inline bool MakeBenchClip(const QString &ffmpeg, const QString &file, const QString &size, int seconds = 1,
                          int tone = 440)
{
    const ShellResult made = ShellRunner::Run(
        ffmpeg,
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
         QStringLiteral("-i"), QStringLiteral("testsrc2=s=%1:r=25:d=%2").arg(size).arg(seconds),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=f=%1:d=%2").arg(tone).arg(seconds), QStringLiteral("-c:v"), QStringLiteral("libx264"),
         QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-c:a"), QStringLiteral("aac"),
         QStringLiteral("-shortest"), QStringLiteral("-y"), file},
        120000);
    return made.exitCode == 0;
}

// Handles events for ms milliseconds.
inline void ProcessEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// Every pending event, the repaints among them, is handled.
inline void FlushEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// Runs the event loop (sleeping between events, so that this process takes
// no processor time of its own while it waits) until done() holds or ms
// have passed, looking every pollMs; whether done() holds.
inline bool WaitUntil(const std::function<bool()> &done, int ms, int pollMs = 1)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

// Resident memory of this process in KB (VmRSS); -1 when unknown.
inline long ResidentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median, lowest and highest of a bench's figures.
struct Spread {
    double median = 0, lowest = 0, highest = 0;
};

inline Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {MedianOf(values), values.front(), values.back()};
}

// Messages are printed (nobody is at the screen); questions are answered
// yes, choosers cancelled (the save chooser answers savedFile when set).
class SilentDialogs final : public DialogHandler
{
public:
    QString savedFile;

    void Message(const QString &text, const QString &explanation) override
    {
        std::fprintf(stderr, "message: %s %s\n", qPrintable(text), qPrintable(explanation));
    }
    DialogAnswer Confirm(const QString &, const QString &, DialogButtons) override { return DialogAnswer::Yes; }
    QStringList OpenFiles(const QString &, const QString &, const QString &) override { return {}; }
    QString OpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFile(const QString &, const QString &, const QString &) override { return savedFile; }
    QString ChooseFolder(const QString &, const QString &) override { return {}; }
    QString Ask(const QString &, const QString &defaultText) override { return defaultText; }
};

// A program run of a yardstick.
struct BenchRun {
    QString program;
    QStringList arguments;
};

// The runs the import makes for each file: its ffmpeg probe and its
// MediaInfo description.
inline std::vector<BenchRun> ImportRunsOf(const QStringList &files, const QString &ffmpeg, const QString &mediainfo)
{
    std::vector<BenchRun> runs;
    for (const QString &file : files) {
        runs.push_back({ffmpeg, SplitCommandLine(BuildProbeArguments(file, QString(), QString()))});
        runs.push_back({mediainfo, {file}});
    }
    return runs;
}

// The width the import runs at: as wide as the machine.
inline int ImportWidth()
{
    return qBound(1, QThread::idealThreadCount(), kMaxImportProbesAtOnce);
}

// The runs, width at a time (a new one starts as soon as one ends), in
// seconds; false in ok when one could not start.
inline double RunSideBySide(const std::vector<BenchRun> &runs, int width, bool *ok)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<ShellRunner>> running;
    size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && int(running.size()) < width) {
            auto runner = std::make_unique<ShellRunner>();
            *ok = runner->Start(runs[next].program, runs[next].arguments) && *ok;
            running.push_back(std::move(runner));
            ++next;
        }
        for (auto it = running.begin(); it != running.end();) {
            (*it)->ReadAll();
            if ((*it)->WaitForFinished(0)) {
                (*it)->ReadAll();
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        QThread::usleep(500);
    }
    return clock.nsecsElapsed() / 1e9;
}
