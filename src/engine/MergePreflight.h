#pragma once
// What the merge tool does to the first batch item before a merge: with
// "Same Format as Source" the output takes the container and the built-in
// container preset of the first source's extension. User-interface thread
// only.

#include <QString>

struct SameFormatRow {
    const char *extension; // the source's extension, letter case ignored
    const char *container;
    const char *preset;    // a built-in preset (found in the preset table, letter case ignored)
    const char *outputExtension; // set after the preset; nullptr: the preset's own
};

// The row of the source extension (without its dot); nullptr when none.
const SameFormatRow *SameFormatRowFor(const QString &extension);

// The built-in preset's file name as the preset table spells it (the
// merge's and the wizard's lists write some names in other letter cases);
// the name itself when the table has no such row.
QString BuiltInPresetFileName(const QString &presetName);

// With sameFormatAsSource, a first item whose source extension is not the
// name of its container gets the row's container, preset and output
// extension, and becomes the current item. True when it was changed.
bool checkContainerSettings(bool sameFormatAsSource);

// The output extension the merge's save question adds (without its dot):
// the first item's output extension.
QString MergeOutputSuffix();
