#pragma once
// The checks of the preferences a user types: a typed value is stored only
// when it passes its check; otherwise the record keeps its value and the
// window marks the field with the check's reason.

#include <QString>

struct PreferenceCheck {
    bool accepted = false;
    // The value to store (a number written anew: "007" is "7").
    QString stored;
    // Why the text cannot be stored; empty when accepted.
    QString problem;
};

// The largest probe size (in millions of bytes) and analysis duration (in
// millions of microseconds) the field takes: seven digits.
inline constexpr qint64 kMaxProbeNumber = 9999999;
// The widest pipe player window the width preference may ask for.
inline constexpr int kMaxPlayerWidth = 16384;

// A whole number of decimal digits only (leading zeros allowed) within
// minimum .. maximum; empty text is accepted as "" when allowEmpty is set.
// what names the value in the problem text ("The probe size").
PreferenceCheck CheckWholeNumber(const QString &text, qint64 minimum, qint64 maximum, bool allowEmpty,
                                 const QString &what);

// "Probe Size" and "Analyze Duration": 0 to kMaxProbeNumber, or empty
// (both 0 and empty leave ffmpeg's own default).
PreferenceCheck CheckProbeSize(const QString &text);
PreferenceCheck CheckAnalyzeDuration(const QString &text);
// The width of the pipe player's window: 1 to kMaxPlayerWidth pixels.
PreferenceCheck CheckPlayerWidth(const QString &text);

// The text as one part of a file name or folder name: every separator
// ("/", "\") and control character removed, and a text of dots only ("..",
// ".") made empty, so that it can never lead out of the folder it is joined
// to. "../../etc" gives "....etc", "a/b" gives "ab".
QString SafePathPart(const QString &text);
// The sub-folder name and the typed prefix and suffix: stored as their
// safe path part; a text that had to be reduced is stored reduced, with the
// reason as the problem (accepted all the same).
PreferenceCheck CheckPathPart(const QString &text, const QString &what);
// The thumbnail's width or height: 16 to 4096 pixels.
PreferenceCheck CheckThumbnailSide(const QString &text);
// A folder chosen as the destination: it exists and a file can be made in
// it (a probe file is made and removed). The problem names the folder.
PreferenceCheck CheckDestinationFolder(const QString &folder);
