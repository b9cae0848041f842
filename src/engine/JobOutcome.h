#pragma once
// How one external run ended, derived in one place and in a fixed order:
// not started, cancelled by the user, crashed (or killed from outside), an
// exit code other than 0, an error phrase in ffmpeg's own output, else
// success. A killed or crashed run never reads as success.

#include <QString>

enum class JobOutcome { Success, NotStarted, Aborted, Crashed, ExitCode, ErrorPhrase };

struct RunFacts {
    QString program;       // for the not-started text
    bool started = false;
    bool cancelled = false; // our own cancel flag was set during the run
    bool crashed = false;   // ended by a signal that was not ours
    int exitCode = -1;
    QString ownOutput;      // the program's output, without the echoed line
    bool scanPhrases = true; // ffmpeg runs; other tools report by exit code
};

JobOutcome DeriveJobOutcome(const RunFacts &facts);
// A one-line explanation of a failed outcome for the console text; empty
// for success.
// An ffmpeg run that failed by its exit code or an error phrase says why in
// ffmpeg's own words: its error line follows (": gxf muxer only accepts PAL
// or NTSC resolutions currently").
QString JobOutcomeText(JobOutcome outcome, const RunFacts &facts);
// The line of ffmpeg's output that says why it failed: the last line naming
// an error, without its "[muxer @ 0x...]" speaker and level tag; the general closing
// lines ("Conversion failed!") are passed by. Empty when none.
QString FFmpegReasonLine(const QString &ownOutput);
