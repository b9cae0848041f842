#pragma once
// Text helpers of the filter sections: the status label of the batch row and
// the escaping that carries a typed text or a file name through the stored
// command line (split by SplitCommandLine: white space outside double quotes
// separates, three double quotes stand for one) and through ffmpeg's two
// parsers of a filter graph (the graph level, where "\" escapes and '...'
// quotes, and the option level of one filter, where ":" separates options).
#include <QString>

struct FilterChainRun;

// Appends a status label to the item's StatusFilterText, with "," before it
// when the text is not empty.
void AppendStatusLabel(FilterChainRun &run, const QString &label);

// The text with every double quote written as three, so that it stays inside
// the double-quoted group it is placed in.
QString CommandLineQuoted(const QString &text);

// A typed value that goes into a filter as it stands: unchanged when it holds
// no white space and no double quote, otherwise inside a double-quoted group,
// so that it never leaves its argument.
QString CommandLinePiece(const QString &text);

// A file's path to stand between the single quotes of a filter option
// ('...') in an argument handed to ffmpeg as it is: "\" doubled, ":", " " and
// "'" escaped for the option level, each "'" also closed and reopened for the
// graph level. The letter case of the path is kept.
QString FilterOptionPath(const QString &path);

// FilterOptionPath for a stored command line: every double quote is also
// written as three.
QString EscapeFilterPath(const QString &path);

// A typed text as the value of drawtext's text option (without quotes
// around it): escaped for drawtext's own expansion ("\" and "%"), for the
// option level ("\", "'", ":") and for the graph level ("\", "'", "[", "]",
// ",", ";"), and every double quote written as three. Plain words come out
// unchanged.
QString EscapeDrawTextText(const QString &text);
