#pragma once
// What choosing a filter in the add-filter menu does to the current batch
// item, without a window: the checks of the entry (the ffmpeg build, the
// item's video, a filter of that type already there), the new record with
// the filter's defaults, and the few entries' steps beyond the record. The
// answer is data: what to tell the user, in order, whether the settings list
// is to be rebuilt, and which record's editor may open. User-interface
// thread only.
//
// Nothing is half added: the record (and a companion) is built whole first
// and appended only when every check has passed. A change to another record
// of the item is never made silently: it is told as a notice.

#include "model/FilterTypes.h"
#include "model/SettingsConflictRules.h"

#include <QList>
#include <QString>
#include <QStringList>

class batchObject;

// What the ffmpeg build in use offers, as far as the entries ask.
struct AddFilterBuild {
    bool vidStab = false;
    bool drawText = false;
    // The build's filter names; empty when nothing is known about them (no
    // filter is then refused for want of one).
    QStringList filters;
};
// The build in use: its capability flags and its filter listing.
AddFilterBuild AddFilterBuildInUse();

enum class AddFilterStatus {
    Added,   // the record (and maybe its companion) was appended
    Refused, // told is the refusal; the item is as it was
    Ignored, // no current item, it converts, or the type is not in the menu
};

struct AddFilterOutcome {
    AddFilterStatus status = AddFilterStatus::Ignored;
    QList<SettingsRefusal> told; // the refusal, or what was changed besides the record
    bool rebuildList = false;    // the settings list is rebuilt (after an add, and after the drawtext refusal)
    int index = -1;              // the last appended record, whose editor may open
    bool openEditor = false;     // the preference asks for the editor of that record
};

// The add-filter menu's answers to the stabilisation filter's offer of a
// sharpening filter beside it.
QString SharpenOfferText();
QString SharpenOfferExplanation();
QString SharpenOfferAccept();  // "Add (Un)sharp filter"
QString SharpenOfferDecline(); // "Do not add"

// The ffmpeg filter that an entry cannot do without (empty when none is
// asked for by name): a build whose listing lacks it refuses the entry.
QString AddFilterNeedsFFmpegFilter(FilterType type);

// The text of a frame rate taken from the item for the frame-rate filters:
// the first output video stream's rate when it is a positive number, else
// the source's; empty when neither is one (the job then says what is
// missing).
QString FrameRateOfItem(const batchObject &item);

// Adds the filter of the menu entry to item. The offer of a companion
// sharpening filter is asked through platform/Dialogs. When the stream or
// the advanced record changed too, the notifier says the item's records
// changed.
AddFilterOutcome AddFilterToItem(batchObject &item, FilterType type, const AddFilterBuild &build);
// The same for the current batch item; Ignored when there is none or it is
// being converted.
AddFilterOutcome AddFilterToCurrentItem(FilterType type, const AddFilterBuild &build);
