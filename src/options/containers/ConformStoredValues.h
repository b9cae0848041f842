#pragma once
// One rule for the values a record keeps when a container's tables fill the
// lists anew (a container chosen from the list or the preset menu, an import,
// a paste, a codec change): a stored value the new list holds stays; one it
// does not hold is replaced by the row the table chooses for it, and the
// replacement is told in the status text. No list then has to show a value
// it does not offer. Works on the current item; user-interface thread only.

#include <QString>
#include <QStringList>

#include <functional>

class ContainerOptionTarget;

// Each audio stream of the current item in turn: fill runs the container's
// audio table on a target of its own, for that stream, without storing; every
// codec, sample rate and channel layout of the stream that those lists do not
// hold becomes the row the table selected; then the output's extension
// follows the codecs (FitAudioFileExtension). Returns what was replaced and
// moved.
QStringList ConformAudioStreams(const QString &containerName,
                                const std::function<void(ContainerOptionTarget &)> &fill);

// The first video stream's codec and the item's extension after a video
// table filled the target's lists: a codec the codec list does not hold
// becomes containerCodec when listed, else the first encoder row; an
// extension the list does not hold becomes the list's first row; a frame
// size that a list without "Custom" does not hold becomes the size row the
// table selected. Returns what was replaced.
QStringList ConformVideoRecord(const QString &containerName, const QString &containerCodec);

// The notes in the status text (nothing for none).
void TellConformed(const QStringList &notes);

// Whether a list with rows holds the value (an empty list or value always
// does): the same text, or the same number ("48000" is the row "48000Hz").
bool ListHolds(const QStringList &rows, const QString &value);

// What a conversion of the item at row would write that its container's
// tables do not offer: "The container MPEG does not offer the audio codec
// AAC (audio stream 1)." for each such codec; empty when every codec is
// offered or the container has no table. The tables run on a target of
// their own; no record and no window changes.
QStringList UnofferedCodecs(int row);
