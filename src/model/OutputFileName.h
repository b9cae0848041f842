#pragma once
// The proposed output file of a batch item: the source's name with the item's
// output extension, in the item's output folder or beside the source, made
// unique against what exists on disk by a numbered suffix. Creates nothing.

#include <QString>

class batchObject;

// source: the item's source path. outputFolderSameAsSource: the preference
// "Destination folder is same as source". Tries stem + extension, then
// stem_0 ... stem_100; when all of these exist it goes on counting (stem_101,
// ...) so that the proposal is always a free name. An item without an output
// folder gets its proposal beside the source. Empty when source is empty.
QString GetOutputFileName(const QString &source, const batchObject &item,
                          bool outputFolderSameAsSource);
// The same for the item at row of BatchItems; empty for a row outside it.
QString GetOutputFileName(const QString &source, int row, bool outputFolderSameAsSource);
