#pragma once
// Command lines as stored text. A stored line is split into arguments by one
// rule on every platform: white space separates arguments outside double
// quotes; double quotes group and are removed; three double quotes in a row
// stand for one literal double quote; an argument of nothing but quotes that
// hold nothing ("") is one empty argument (it keeps its place in the line); backslashes are kept as they stand (so
// ffmpeg's own filter escapes reach it untouched); "|", ";", "&", ">", "$"
// and backquotes are ordinary characters. File names go into a line only
// through QuotePath or ShellPath, which that split gives back whole.

#include <QString>
#include <QStringList>

// The arguments of a command line (never run through a shell).
QStringList SplitCommandLine(const QString &line);

// Whether every double-quoted group of the line is closed again (by the
// split's rule, three quotes in a row being one literal quote).
bool QuotesBalanced(const QString &line);

// The full path between double quotes; a double quote in it is written as three.
QString QuotePath(const QString &path);

// The bare path when it holds nothing the split would act on (white space, a
// double quote or the pipe bar) and is not empty; otherwise QuotePath(path).
QString ShellPath(const QString &path);

// The preview's player line joins two programs: ffmpeg's arguments, an
// unquoted "|", then the player the program itself named and the player's
// arguments; the first program's standard output feeds the second one's
// standard input. Every other line (a conversion, whatever its custom
// options or typed values hold) is one program.
struct PipedCommand {
    QStringList first;
    QStringList second;
    bool piped = false;
};

// Splits at the last "|" outside double quotes, and only when the part after
// it names player (compared whole) as its program: first then holds the
// arguments before the bar (stored lines never name the executable), second
// the player and its arguments. Otherwise (an empty player, no such bar, a
// bar followed by anything else) piped is false and first holds every
// argument of the line, each "|" an ordinary character of its argument.
PipedCommand SplitPipedCommandLine(const QString &line, const QString &player);
