#pragma once
// The rows of the preferences' popup menus, in file order: the file keeps a
// popup's choice as the index of its row, so the order of these lists is part
// of the file format.

#include <QStringList>

const QStringList &PrefMaxBatchThreadsRows();    // "1" .. "8"
// "FFmpeg default use of CPU Cores", "Use all available CPU Cores", then
// "Use n Cores" for n = 1 .. the processor count.
QStringList PrefCoreSelectingRows();
const QStringList &PrefUpdateFrequencyRows();
// "FFmpeg-Pipe", "WM Player" (kept so that stored indexes keep their meaning),
// and "VLC Player" when vlc is installed.
QStringList PrefPreviewPlayerRows();
const QStringList &PrefAfterFinishedRows();
const QStringList &PrefSubsCharsetEncodingRows(); // 98 character sets
// The row of the character sets that name is (letter case aside), in the
// list's own spelling; empty when name is none of them. A subtitle's
// encoding reaches a command line only as such a row, never as free text.
QString ListedSubtitleCharset(const QString &name);
const QStringList &PrefSubsAutoAddingRows();
const QStringList &PrefNamingTemplateRows();     // the rows of the prefix and suffix combo boxes
const QStringList &SubsExtractToFormatRows();    // "ASS", "SRT", ...
const QStringList &ThumbnailModeRows();
const QStringList &ThumbnailCanvasSizeRows();
const QStringList &ThumbnailImageFormatRows();

// The number of rows of one of the lists above (for the field rules).
template <auto Rows>
int RowCount()
{
    return int(Rows().size());
}
