#pragma once
// The stay of the merge or the DVD tool on the batch: the tool prepares the
// first item for its job (a container preset, the VOB settings, a border
// filter), so a copy of that item is taken before, and put back when the
// tool is left without a job. User-interface thread only.

#include "model/BatchNotifier.h"

#include <QString>

class ItemSnapshot;
class batchObject;

// Takes the snapshot of the first batch item for the tool (an older one of
// the tool is replaced); nothing without a first item.
void BeginToolSession(ToolDialog tool);
// The tool was left without a job: the item the snapshot was taken of gets
// its fields and records back (the editor windows and the settings list
// show them again) and the snapshot is forgotten. False when there was none
// or its item has gone.
bool CancelToolSession(ToolDialog tool);
// The tool's job was started: the snapshot is forgotten, the item keeps what
// the tool gave it.
void EndToolSession(ToolDialog tool);
// The tool's snapshot; null when none.
const ItemSnapshot *ToolSessionSnapshot(ToolDialog tool);

// The name a tool suggests for its output: the source's file name cut
// before its last "." with the tag added ("holiday.part1.mp4" and
// "-merged" give "holiday.part1-merged", ".mkv" gives "-DVD"); a name
// without "." stays as it is.
QString SuggestedToolFileName(const QString &sourcePath, const QString &tag);

// Why a tool that works on one item cannot work on this one at all (empty
// when it can): there is no current item, or its source file is not there.
// Each tool adds its own test of what the file must be.
QString ToolItemRefusal(const batchObject *item);
// The same for a tool that works on pictures: a file without video (a sound
// file) is refused too, the reason beginning with what the tool needs
// ("Export to images needs a file with pictures: \"song.wav\" holds no video.").
QString VideoToolItemRefusal(const batchObject *item, const QString &needs);

// Whether the path names the source file of a batch item: a tool's output
// written there would destroy one of its own inputs.
bool IsBatchSourceFile(const QString &path);
