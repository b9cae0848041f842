#pragma once
// A copied video stream cannot pass through a filter: ffmpeg ends a line that
// copies the video while a filter works on it ("Filtering and streamcopy
// cannot be used together"). What of an item's settings would filter its
// copied video, so that a start refuses the pair before it takes an output
// name, and the stream wizard can say so when the copy is chosen.

#include <QStringList>

class batchObject;

// The names of what would filter the item's video while its video record
// copies the stream unchanged ("Passthru"): each video filter record that the
// filter chain builds, by its type's name ("Cropping"), once; a burned-in
// subtitle; the custom filter options. Empty when the video is not copied,
// nothing filters it, or the user's own options take the place of the video
// options.
QStringList FiltersOnCopiedVideo(const batchObject &item);

// The same for an item whose video would be copied (the wizard asks before
// it writes the copy into the record).
QStringList FiltersOnVideo(const batchObject &item);

// "A copied video stream cannot be filtered, and this item's video has
// filters: Cropping, Scale."
QString FilteredVideoCopyReason(const QStringList &filters);
