#pragma once
// Which files the import takes, skips or treats specially, told by the end of
// the name and always by the whole extension, ignoring letter case
// ("take.mp" is no ".mp4", "clip.mkv.txt" is a text file).

#include <QString>

// Every extension the drop handling queues for import, each preceded by a
// dot, with a final dot: ".prf.flv.mov.dv. ... .heics.targa.exr." (some
// entries repeat).
const QString &KnownMediaExtensions();

// The extension of a file name: the text after its last dot, empty when the
// name has no dot or ends in one.
QString FileExtension(const QString &path);

// The drop handling queues the file: its extension is listed in
// KnownMediaExtensions. A file without extension is never queued.
bool IsKnownMediaFile(const QString &path);

// The import skips the file silently: subtitle, archive, DVD control, JSON,
// text and database files (.ass .srt .sup .rar .zip .sub .bup .ifo .idx
// .json .txt .db).
bool IsRefusedImportFile(const QString &path);

// A preset file (".prf"), which the import installs instead of probing.
bool IsPresetFile(const QString &path);

// Subtitle files that a drop on a batch row attaches to that row's item:
// ".srt" and ".ass" as soft or burned-in subtitles, ".sub", ".idx" and
// ".mks" as soft subtitles only.
bool IsDroppedSubtitleFile(const QString &path);
bool CanBurnInSubtitleFile(const QString &path);
