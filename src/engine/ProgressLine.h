#pragma once
// The fields of one ffmpeg progress line ("frame=  250 fps= 50 q=28.0
// size=    1024kB time=00:00:10.00 bitrate=..."). Each field is read on its
// own, so a line without "fps=" or "q=" (audio outputs) still gives its time
// and size.

#include <QString>

struct ProgressFields {
    bool hasTime = false;
    double seconds = 0;  // "time=" read as a time text ("N/A" gives 0)
    bool hasSize = false; // "size=" with a number ("N/A" is none)
    qint64 sizeKB = 0;   // "size=", unit ignored
    bool hasFps = false;
    QString fpsText;     // "(" four characters after "fps=" " FPS)"
    bool hasQ = false;
    int q = 0;           // "q=", whole part
    bool hasFrame = false;
    qint64 frame = 0;    // "frame=", leading blanks skipped
};

// Reads the fields of any line; each label counts only at the start of a
// word ("runtime=" holds no time).
ProgressFields ParseProgressLine(const QString &line);

// True for one of ffmpeg's own progress lines: it starts the line with
// "frame=" (video outputs) or "size=" (audio outputs).
bool IsProgressLine(const QString &line);
// The fields of a progress line; nothing for any other line.
ProgressFields ReadProgressLine(const QString &line);
