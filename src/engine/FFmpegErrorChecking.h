#pragma once
// The error phrases of ffmpeg's console text. They explain a failure (and
// fail a run that exited 0 while reporting one); they are read from ffmpeg's
// own output only, never from the echoed command line, so a file named
// after a phrase converts.

#include <QString>
#include <QStringList>

// True when the text holds one of the known error phrases (letter case
// ignored; "Invalid value" counts only together with "for option").
bool FFmpegErrorChecking(const QString &consoleText);

// What the phrases found in the text say. Some of them mean that ffmpeg
// ran to its end but lost material of the input on the way (a damaged or
// cut-off source: "partial file", "File ended prematurely", "Error while
// decoding stream"): the run is incomplete rather than failed when those
// are all it said.
struct FFmpegPhrases {
    bool found = false;
    bool lostMaterial = false; // every phrase found is one of those
    QString line;              // the last line that holds a phrase, trimmed
};
FFmpegPhrases FindFFmpegPhrases(const QString &consoleText);

// What a run started with "-v level+<level>" reported, by the level tags
// ffmpeg writes after the speaker ("[h264 @ 0x55d0c] [error] ...",
// "[warning] ..."), so that a tag inside a name or a title is never read as
// one; a "Last message repeated N times" line counts N more of the one
// before. The integrity check and the movie-to-images export count alike.
struct FFmpegFindings {
    int errors = 0; // errors, fatal errors and panics
    int warnings = 0;
    bool Any() const { return errors > 0 || warnings > 0; }
};
FFmpegFindings CountFFmpegFindings(const QString &output);
// "no errors and 1 warning", "3 errors and no warnings"; "2 errors" alone
// when the level showed no warnings.
QString FFmpegFindingsText(const FFmpegFindings &found, bool warningsShown = true);

// Whether a line of such a run carries an error tag ("[error]", "[fatal]", "[panic]").
bool IsFFmpegErrorLine(const QString &line);
// A line of ffmpeg's as a message for the user: trimmed, without the part
// of ffmpeg that speaks ("[gxf @ 0x55d0c]") and the level tag ("[error]").
QString FFmpegMessageText(const QString &line);

// The advice texts for the known failures found in the text, in the order
// they are shown: buffered packets first, the subtitle file second.
QStringList FFmpegErrorAdvice(const QString &consoleText);
