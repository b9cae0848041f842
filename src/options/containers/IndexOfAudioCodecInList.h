#pragma once
// The row of the audio codec list that a container audio table selects: the
// position of the codec of the stream audioIndex of the item itemIndex in
// codecNames (first match, letter case ignored), else defaultIndex. The
// result always names a row of the list: defaultIndex beyond the end gives
// the last row, below 0 the first; an empty list gives -1. A missing item or
// stream gives the default. Changes nothing.

#include <QStringList>

int IndexOfAudioCodecInList(const QStringList &codecNames, int itemIndex, int audioIndex, int defaultIndex);
