#pragma once
// The rows of the advanced window's four colour popups that the source's
// own colour description asks for, from the texts the import stored in the
// item (the media probe's words: "Limited", "BT.709", "PQ", ...). A text
// matches the first of its group's words it holds (letter case aside);
// a group whose text holds none of them, or is empty, asks for no row (-1).
// Plain data, no widgets.

#include <QString>

struct batchObject;

struct SourceColourRows
{
    int range = -1; // popup VideoColorRange
    int space = -1; // popup VideoColorSpace (matrix coefficients)
    int primaries = -1; // popup VideoColorPrimaries
    int transfer = -1; // popup VideoColorTransfert
};

SourceColourRows SourceColourRowsOf(const batchObject &item);

// One group's match (-1 for none); the groups of SourceColourRows.
int SourceRangeRow(const QString &text);
int SourceSpaceRow(const QString &text);
int SourcePrimariesRow(const QString &text);
int SourceTransferRow(const QString &text);
