#pragma once
// What the ffmpeg build in use is and supports.
//
// The capability flags (FFmpegHasXvid, FFmpegHasVorbis, FFmpegHasVidStab,
// FFmpegHasDrawText, FFmpegSupportsMapChannel) are the atomics declared with
// the other batch globals in model/BatchGlobals.h; every completed check
// assigns all five again.

#include "model/BatchGlobals.h"
#include "probe/FFmpegCapabilityStore.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Each run of the check is stopped after this (a hung executable must not freeze the program).
constexpr int CapabilityTimeoutMs = 15000;

// Runs FFmpegExecutable with " -version" (" -codecs" when codecs is true), then
// " -filters" and " -map_channel", and sets the flags. Returns the build's own
// text of the first run, or a message that explains why the build cannot be
// used; the empty text (and no flag changed) when no executable is set.
QString CheckFFmpegCapabilities(bool codecs);
QString CheckFFmpegCapabilitiesOf(const QString &ffmpeg, bool codecs, int timeoutMs = CapabilityTimeoutMs);

// The check of the executable in use, run once per executable: again only
// when FFmpegExecutable names another file or its file changed (size or
// modification time). Every call sets the five flags from the known result
// (so flags reset elsewhere come back) and returns its text; the empty text
// (and no flag changed) when no executable is set. While the check of that
// executable runs on the worker thread (StartFFmpegCapabilityCheck), the
// call waits for it; on the user-interface thread the windows keep being
// painted meanwhile and the status text says what is awaited. The imports
// and job starts call this.
QString EnsureFFmpegCapabilities();
// The known result of any executable, checked (or waited for) as above;
// sets no flag. Its encoders are listed as well.
FFmpegCapabilityRecord EnsureFFmpegCapabilitiesOf(const QString &ffmpeg);

// The start-up's part: the stored result of the executable in use is read
// from the store file; when it matches the file as it is now it becomes the
// known result (flags set) and true is returned. Runs no program.
bool LoadStoredFFmpegCapabilities();
// Starts the check of the executable in use on a worker thread, unless its
// result is known or its check is already running, and returns at once. The
// result is stored in the store file and, on the user-interface thread, the
// flags are set from it (while that executable is still the one in use).
void StartFFmpegCapabilityCheck();
// Whether the worker's check is running.
bool FFmpegCapabilityCheckRunning();
// Waits until the worker's check has ended; false after timeoutMs.
bool WaitForFFmpegCapabilityCheck(int timeoutMs);
// Stops the worker's check (its program is killed; nothing is stored) and
// waits for the thread to end. The way out of the program calls it.
void StopFFmpegCapabilityCheck();
// After a failed run of the executable: when its output says it lacks a
// filter ("No such filter: 'x'") or an encoder ("Unknown encoder 'x'") that
// the known result of the executable claims, the executable is checked
// again (the known result and the store file are replaced, the flags follow
// on the user-interface thread) and the returned text tells the user so;
// empty otherwise (no program is run). Any thread.
QString RecheckClaimedCapabilities(const QString &ffmpeg, const QString &output);
// Forgets every known result (not the store file); tests only.
void ForgetFFmpegCapabilities();
// The status text shown while a call waits for the worker's check.
QString WaitingForCapabilityCheckText();

// The filter names that the executable in use lists under " -filters", from
// the same once-per-executable check; empty when no executable is set or it
// listed none (then nothing is known about its filters).
QStringList FFmpegFilterNames();
// The names of a " -filters" listing (its rows after the legend).
QStringList ParseFilterListing(const QString &text);
// One filter of a graph text: its name (without an "@instance") and its
// option text as the graph level leaves it (quotes and escapes of the graph
// level resolved, those of the option level kept).
struct GraphFilter {
    QString name;
    QString options;
};
// The filters of a graph text, read as ffmpeg's graph parser reads it: link
// labels, names and options, with its quotes ('...') and backslash escapes,
// chains split at "," and ";". What follows a filter that neither "," nor
// ";" continues is left (ffmpeg refuses such a graph itself).
QList<GraphFilter> ParseFilterGraph(const QString &graph);
// The graph texts of a command line: the argument after each -vf, -af,
// -lavfi, -filter_complex, -filter:v and the like.
QStringList FilterGraphArguments(const QString &line);
// The names (lower case) in the text of " -encoders" (the lines after the " ------" rule).
QSet<QString> ParseEncoderList(const QString &text);
// The filters a command line names in its filter graphs (-vf, -af,
// -filter_complex, -lavfi, -filter:v and the like) that are not in available,
// each once, in line order; empty when available is empty.
QStringList FiltersMissingFrom(const QString &line, const QStringList &available);

// The encoders that the executable in use lists under " -encoders" (its
// capability check, once per executable); empty when no executable is set
// or nothing is known about its encoders.
QStringList FFmpegEncoderNamesInUse();
// The encoders a command line's outputs ask for (each -c, -codec, -vcodec
// or -acodec after its last input, "copy" aside) that are not in available,
// each once, in line order; empty when available is empty.
QStringList EncodersMissingFrom(const QString &line, const QStringList &available);

// The pixel format names that the executable in use lists under
// " -pix_fmts", asked once per executable (again when FFmpegExecutable names
// another file or its file changed); empty when no executable is set or it
// listed none (then nothing is known about its formats).
QStringList FFmpegPixelFormatNames();
// The same for the executable (any thread: the listing is shared).
QStringList FFmpegPixelFormatNamesOf(const QString &ffmpeg);
// Asks the executable in use for its listing on a worker thread, so that the
// first job start finds it made (the start-up calls it once the window is on
// the screen).
void PreloadFFmpegPixelFormatNames();
// The names of a " -pix_fmts" listing (its rows after the "-----" line).
QStringList ParsePixelFormatListing(const QString &text);
// The pixel formats a command line asks for (each -pix_fmt, and the format
// filters of its graphs) that are not in available, each once, in line
// order; empty when available is empty.
QStringList PixelFormatsMissingFrom(const QString &line, const QStringList &available);

// How often the check has really run since the program started (benchmarks,
// tests).
int FFmpegCapabilityCheckCount();

// The library flags a version text gives.
struct VersionTextVerdict {
    QString text; // the working text after the rules
    bool xvid = false;
    bool vorbis = false;
    bool vidstab = false;
};

// The rules applied to the first run's text, in order, each on the text as
// the rule before left it: "blocked by group policy" becomes the permissions
// message; a text without "ffmpeg" becomes the not-ffmpeg message; a text
// that names "enable-mp3lame" or "enable-x264" (not the "enable-lib..." names)
// becomes the too-old message; the library flags are read; "No such file"
// becomes the no-optional-file message.
VersionTextVerdict ApplyVersionTextRules(const QString &text);

// Whether the file is an ffmpeg build (and not the player of the same
// family): it is run with " -version" and must answer, within the time-out,
// with a first line that begins "ffmpeg version". Never reports an error:
// every failure is false.
bool IsFFmpegExecutable(const QString &path, int timeoutMs = CapabilityTimeoutMs);
