#pragma once
// The chapter metadata file: a batch item's edited chapter list on its way
// from the chapter page to ffmpeg, in FFmpeg's metadata format:
//
//   ;FFMETADATA1
//   [CHAPTER]
//   TIMEBASE=1/10000
//   START=0
//   END=600002
//   title=Opening
//
// ffmpeg extracts it from the source when the chapter page is first opened,
// the page reads it, the general settings window writes it back when it is
// closed on its chapter page, and the chapter arguments hand it to ffmpeg as
// an extra input.
//
// Each batch item has its own file in a private work folder of this program
// (created on first use, readable by this user only, removed when the
// program ends): the source's stem, the item's identity and
// "_chaptermetadata.txt". Every user of the file (the chapter page, the
// window's close, the chapter arguments, the removal of the Chapters row)
// names it through ChapterMetadataFilePath, so that two items never share
// one, not even two items of the same source.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class batchObject;

// A chapter extraction is stopped after this.
constexpr int ChapterExtractTimeoutMs = 60000;

// One row of the chapter list: number (from 1), title, start and end as
// chapter time texts, timebase text.
struct ChapterRow {
    QString number;
    QString title;
    QString start;
    QString end;
    QString timebase;
    bool operator==(const ChapterRow &) const = default;
};

// The folder that holds the chapter files.
QString ChapterMetadataFolder();
// The chapter file of an item (it need not exist).
QString ChapterMetadataFilePath(const batchObject &item);

// Values in the metadata format: "=", ";", "#", "\" and line breaks are
// preceded by a backslash.
QString EscapeMetadataValue(const QString &value);
QString UnescapeMetadataValue(const QString &value);

// The chapters of a metadata text (as ffmpeg extracts it or as it is written
// here). Keys count at the start of a line, in any letter case; the global
// tags before the first "[CHAPTER]" and every line of a chapter after its
// first title are ignored. A chapter without its own "TIMEBASE=" takes the
// one before it ("1/1" for the first) and shows it. Times whose timebase is
// invalid stay empty.
QList<ChapterRow> ParseChapterMetadata(const QString &text);
// The chapters of a file; none when it is missing or cannot be read.
QList<ChapterRow> ReadChapterMetadataFile(const QString &path);

// The text of a chapter file for the rows, every line ended by CR LF, titles
// escaped. Fails (nullopt, with the reason in errorText) when a row's
// timebase is invalid.
std::optional<QString> ChapterMetadataText(const QList<ChapterRow> &rows, QString *errorText = nullptr);
// Writes the file atomically; false with the reason in errorText.
bool WriteChapterMetadataFile(const QString &path, const QList<ChapterRow> &rows, QString *errorText = nullptr);
// Writes the chapter file of the item at index (what the general settings
// window does when it is closed on its chapter page). A failure is told to
// the user.
bool SaveChapterMetadataFile(int itemIndex, const QList<ChapterRow> &rows);

// The argument line that extracts a source's chapters into a metadata file.
QString BuildChapterExtractArguments(const QString &sourcePath, const QString &metadataPath);
// Extracts the chapters of the item's source into the item's chapter file
// with the given ffmpeg unless the file exists. True when the file exists
// afterwards. A failed or hung run leaves no file.
bool ExtractChapterMetadataFile(const QString &ffmpeg, const batchObject &item,
                                int timeoutMs = ChapterExtractTimeoutMs);

// Opening the chapter page of the item at index: its chapter file is
// extracted with FFmpegExecutable unless it exists. True when the file exists.
bool PrepareChapterMetadataFile(int itemIndex);

// The trimmed line when it is a chapter line of the probe report
// ("Chapter #0:0: start 0.000000, end 60.000000"), else "No Chapters".
QString GetChapterLine(const QString &line);

// Removes the chapter file of the item at index, when there is one. A
// failure is ignored.
void DeleteChapterMetadataFile(int itemIndex);
void DeleteChapterMetadataFileOf(const batchObject &item);

// What the chapter page shows for an item.
struct ChapterPageData {
    QStringList selectorRows;           // one per probed chapter line
    bool encodeSelectedEnabled = false; // "Only Encode Selected Chapter" usable
    QList<ChapterRow> rows;             // the chapter list, from the chapter file
    int selected = 0;                   // ChaptersSelected
    bool encodeSelectedChapter = false;
    bool notCopyChapters = false;
    bool createChapterMarkers = false;
};

// The chapter page of the item at index: its probed chapter lines, the
// chapters of its file and its chapter options. nullopt when the index names
// no item or the item has no chapter record. The window applies the data
// with LoadingControls set.
std::optional<ChapterPageData> LoadChapterMetadataFile(int itemIndex);
// The selector rows of ChaptersStreams: every piece ended by CR LF, trimmed
// (the text after the last CR LF is not a row).
QStringList ChapterSelectorRows(const QString &chaptersStreams);
