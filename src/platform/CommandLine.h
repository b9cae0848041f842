#pragma once
// Command lines as stored text. A stored line is split into arguments by one
// rule on every platform: white space separates arguments outside double
// quotes; double quotes group and are removed; three double quotes in a row
// stand for one literal double quote; backslashes are kept as they stand (so
// ffmpeg's own filter escapes reach it untouched). File names go into a line
// only through QuotePath or ShellPath, which that split gives back whole.

#include <QString>
#include <QStringList>

// The arguments of a command line (never run through a shell).
QStringList SplitCommandLine(const QString &line);

// The full path between double quotes; a double quote in it is written as three.
QString QuotePath(const QString &path);

// The bare path when it holds nothing the split would act on (white space, a
// double quote or the pipe bar) and is not empty; otherwise QuotePath(path).
QString ShellPath(const QString &path);

// A line that may join two programs with an unquoted "|": the first program's
// standard output feeds the second one's standard input. The first part holds
// arguments only (stored lines never name the executable); the second part
// names its program in its first element.
struct PipedCommand {
    QStringList first;
    QStringList second;
    bool piped = false;
};

// Splits at the first "|" outside double quotes; a line without one gives
// piped false and all its arguments in first. Any later "|" is an ordinary
// character of the second part.
PipedCommand SplitPipedCommandLine(const QString &line);
