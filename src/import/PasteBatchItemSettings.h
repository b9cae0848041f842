#pragma once
// The paste of conversion settings from one batch item onto another: the
// target's option lists become copies of the source's (each record through
// its copy routine), and the result must pass the same conflict checks as
// the editors. What belongs to the source's own file does not travel: the
// trimming range, external audio and subtitle files, and stream or channel
// rows that the target's source does not have. Shows nothing; the caller
// tells the user. User-interface thread only.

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
// own trimming stays) and copies of the source's video, audio, subtitle,
// filter, general, advanced and metadata records in place of its own; a
// stream kind that to's source lacks and to has no record of is not given.
// Chapters stay. The result is
// built and checked on a trial first: a refused paste leaves to unchanged.
// Pasting an item onto itself changes nothing.
PasteSettingsOutcome PasteBatchItemSettings(const batchObject &from, batchObject &to);

// Resets in the item's records what names another source: external audio and
// subtitle files are cleared, and stream and channel rows outside the item's
// own stream lists go back to the first. One notice per reset.
QStringList ResetForeignSourceSettings(batchObject &item);
