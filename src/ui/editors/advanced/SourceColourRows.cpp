/*
 * Turns the four colour texts of an item into popup rows. SourceColourRowsOf sends each text
 * through its group's function to FirstMatch, which searches that group's word table; the row
 * numbers stand in the tables and do not follow from a word's position.
 */
#include "ui/editors/advanced/SourceColourRows.h"

#include "model/batchObject.h"

#include <span>

namespace {

struct Word
{
    const char *text;
    int row;
};

constexpr Word kRange[] = {{"Limited", 1}, {"Full", 2}};
constexpr Word kSpace[] = {{"RGB", 1}, {"BT.709", 2}, {"BT.470 BG", 3}, {"BT.2020 non-constant", 4},
    {"BT.2020 constant", 5}, {"SMPTE 170 M", 6}, {"BT.601", 6}, {"SMPTE 240 M", 7}, {"SMPTE 2085", 8}};
// Two names for one row repeat its number. BT.601 counts here only with its system: BT.601 PAL
// gives 3, BT.601 NTSC gives 4, a bare BT.601 gives -1.
constexpr Word kPrimaries[] = {{"BT.709", 1}, {"BT.470 M", 2}, {"BT.470 BG", 3}, {"BT.601 PAL", 3},
    {"SMPTE 170 M", 4}, {"BT.601 NTSC", 4}, {"SMPTE 240 M", 5}, {"BT.2020", 7}, {"SMPTE 428-1", 8},
    {"SMPTE 431-2", 9}, {"SMPTE 432-1", 10}, {"SMPTE 422-1", 10}};
constexpr Word kTransfer[] = {{"BT.709", 1}, {"BT.1361", 2}, {"BT.2020 (10-bit)", 3}, {"BT.2020 (12-bit)", 4},
    {"SMPTE 170 M", 7}, {"SMPTE 240 M", 8}, {"xvYCC", 12}, {"PQ", 14}, {"ARIB-STD-B67", 16}, {"HLG", 16}};

// Table order decides, not the place in the text: a transfer text holding both PQ and BT.709 gives
// 1, the row of BT.709.
int FirstMatch(const QString &text, std::span<const Word> words)
{
    if (text.isEmpty())
        return -1;
    for (const Word &word : words)
        if (text.contains(QLatin1String(word.text), Qt::CaseInsensitive))
            return word.row;
    return -1;
}

} // namespace

int SourceRangeRow(const QString &text)
{
    return FirstMatch(text, kRange);
}

int SourceSpaceRow(const QString &text)
{
    return FirstMatch(text, kSpace);
}

int SourcePrimariesRow(const QString &text)
{
    return FirstMatch(text, kPrimaries);
}

int SourceTransferRow(const QString &text)
{
    return FirstMatch(text, kTransfer);
}

SourceColourRows SourceColourRowsOf(const batchObject &item)
{
    return {SourceRangeRow(item.VideoColorRange), SourceSpaceRow(item.VideoMatrixCoefficients),
        SourcePrimariesRow(item.VideoColorPrimaries), SourceTransferRow(item.VideoTransferCharacteristics)};
}
