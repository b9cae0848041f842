#pragma once
// The processes a test's run left (Linux /proc): by process id, or by a
// marker that their command line carries (a folder of the test's own in the
// program's path, which the forks of a program share with it).

#include <QList>
#include <QString>

#include <string>

// Whether the process runs (a zombie, or a process that is gone, does not).
bool ProcessRuns(qint64 pid);

// The ids the stand-in's "fork" leaves in its file: the stand-in, its child,
// its grandchild (empty when it has not forked).
QList<qint64> ForkedIds(const QString &file);

// The running processes other than this one whose command line holds marker.
QList<qint64> ProcessesCarrying(const QString &marker);

// Waits (a generous bound: a signal takes a moment to arrive) until none of
// the processes runs; those that still do, as text ("" when none).
std::string StillRunning(const QList<qint64> &pids);
// The same for the processes that carry the marker.
std::string StillRunningCarrying(const QString &marker);
