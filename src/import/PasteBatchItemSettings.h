#pragma once
// The paste of conversion settings from one batch item onto another: the
// target's option lists become copies of the source's (each record through
// its copy routine), and the result must pass the same conflict checks as
// the editors. What belongs to the source's own file does not travel: the
// trimming range, external audio and subtitle files, and stream or channel
// rows that the target's source does not have. The import's settings template
// fits its records to the new file by the same rule
// (ResetForeignSourceSettings). Shows nothing; the caller tells the user.
// User-interface thread only.

#include "model/SettingsConflictRules.h"

#include <QStringList>

class batchObject;

struct PasteSettingsOutcome {
    bool pasted = false;
    // Why nothing was pasted (a busy target, or a conflict of the result).
    SettingsRefusal refusal;
    // What did not travel and was reset on the target, one line each.
    QStringList notices;
};

// Whether settings may be pasted into the item now: not queued, not converting.
bool AcceptsPastedSettings(const batchObject &item);

// Gives to the source's item-level settings and normalisation threshold (its
// own trimming stays; the notices, when there are any, become its row's
// status text) and copies of the source's video, audio, subtitle,
// filter, general, advanced and metadata records in place of its own; a
// stream kind that to's source lacks and to has no record of is not given.
// Chapters stay. The result is
// built and checked on a trial first: a refused paste leaves to unchanged.
// Pasting an item onto itself changes nothing.
PasteSettingsOutcome PasteBatchItemSettings(const batchObject &from, batchObject &to);

// Fits the item's records to its own source, the one rule for the template
// and the paste. An audio or subtitle record that names a stream row its
// source has keeps it (two records on one row too: one track encoded twice is
// a choice). One whose stream the source lacks (a row beyond the source's
// streams of that kind, an external audio or subtitle file, which belongs to
// another source) takes, in record order, the first row of its kind that no
// other record names, and is left out when every row is taken. A subtitle
// file a record does not use is cleared; a channel outside the stream's
// channels goes back to all channels; a video record's row outside the
// source's goes back to the first. One notice per reset.
QStringList ResetForeignSourceSettings(batchObject &item);

// The six trimming fields (the switch, start, stop, length and the two frame
// numbers) of from, given to to.
void CopyTrimmingRange(const batchObject &from, batchObject &to);
