#pragma once
// Adding a file to the batch without ffmpeg: MediaInfo describes the file
// and one new batch item is made from its report. The item carries the file,
// its size and duration, the description of its first video and first audio
// stream (upper-cased texts), the identity of the current preset (the preset
// itself is not applied), one general and one advanced record with their
// defaults, and one video and one audio stream record when the report shows
// such a stream.

#include <QString>
#include <QStringList>

#include <memory>

class batchObject;

// The texts taken from a report. Each section is told by its heading: the
// file size and duration come from the "General" section, the video texts
// from the first video section (up to its "Chroma subsampling" line), the
// audio texts from the first audio section. Keys match whole.
struct MediaInfoCapture {
    QString fileSize, duration;
    QString videoFormat, videoBitRate, width, height, aspect, frameRate, colourSpace, chroma;
    QString audioFormat, audioBitRate, channels, sampling;
};

MediaInfoCapture ParseMediaInfoImportReport(const QStringList &lines);

// Sets the item's description, preset identity and records from the capture.
void FillItemFromMediaInfo(batchObject &item, const QString &sourcePath, const MediaInfoCapture &capture);

// Runs MediaInfo on the file and appends the new item to BatchItems as the
// current item (LoadingControls cleared, the batch rows rebuilt; selecting
// the new row and showing the settings panel are the window's part). Null, with nothing added, when MediaInfo is missing or gives
// no report (the reason in errorText when given). Tells the user nothing:
// see ReadMediaInfoIntoItems.
std::shared_ptr<batchObject> ReadMediaInfoIntoItem(const QString &path, QString *errorText = nullptr);

// Every file of an import without ffmpeg: each becomes an item, and the
// files that cannot be read this way are named to the user, with the advice
// to choose an FFmpeg executable. Returns the number of items added.
int ReadMediaInfoIntoItems(const QStringList &paths);
