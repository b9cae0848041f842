// A program of ours that starts a child the way the program does, for the
// tests of what happens to that child when this program is killed:
//   starter main|worker PROGRAM ARGS...
// starts PROGRAM with ARGS through OwnGroupProcess, from the main thread or
// from a worker thread that ends once the child has started, writes
// "started PID" (the child's process id) on standard output and waits to be
// killed (60 s at most).
#include "platform/OwnGroupProcess.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    const bool fromWorker = args.takeFirst() == QLatin1String("worker");
    const QString program = args.takeFirst();
    OwnGroupProcess *child = nullptr;
    const auto start = [&] {
        child = new OwnGroupProcess;
        child->Start(program, args);
        child->waitForStarted(10000);
        child->moveToThread(app.thread());
    };
    if (fromWorker) {
        const std::unique_ptr<QThread> worker(QThread::create(start));
        worker->start();
        worker->wait();
    } else {
        start();
    }
    std::printf("started %lld\n", child->processId());
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
}
