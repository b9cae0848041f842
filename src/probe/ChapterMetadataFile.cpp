/*
 * Keeps an editable copy of each batch item's chapters as an ffmetadata text file in a temporary
 * folder. ffmpeg extracts the file from the source once, ParseChapterMetadata turns it into rows,
 * and ChapterMetadataText turns edited rows back into text that replaces it. The functions share
 * no open file: each works out the path again from the item's source path and ItemId. Extraction
 * has to come before loading, because LoadChapterMetadataFile only reads what is already there.
 */
#include "probe/ChapterMetadataFile.h"

#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/ReplacingFile.h"
#include "probe/ChapterTime.h"
#include "probe/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

const QString ChapterSuffix = QStringLiteral("_chaptermetadata.txt");

// An absolute path holds whatever the working directory of the tool is, and a file name that
// starts with a dash cannot pass for an option.
QString AbsoluteSource(const QString &sourcePath)
{
    return QDir::cleanPath(QFileInfo(sourcePath).absoluteFilePath());
}

// A plain, short form of the source's stem (the file name never needs quoting).
QString PlainStem(const QString &sourcePath)
{
    QString plain;
    // "My Film (1).mkv" becomes "My_Film__1_". Different sources can end up with the same stem, so
    // the stem alone does not identify an item.
    for (const QChar c : QFileInfo(sourcePath).completeBaseName().left(40)) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                        || c == u'_' || c == u'-' || c == u'.';
        plain += ok ? c : u'_';
    }
    // A name such as ".mkv" has nothing before its last dot.
    return plain.isEmpty() ? QStringLiteral("source") : plain;
}

// The value of a line after its key ("TITLE=" ...), when the line starts with it.
bool TakeKey(const QString &line, const QString &key, QString *value)
{
    // On a mismatch the value stays untouched, so one variable can serve a chain of key tests.
    if (!StartsText(line, key))
        return false;
    *value = line.mid(key.size());
    return true;
}

// The logical lines of a metadata text: a backslash takes the next character
// (a line break too) into the line as it stands, escape and all.
QStringList MetadataLines(const QString &text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash that is the last character of the text has nothing to escape and is added as
        // an ordinary character below.
        if (c == u'\\' && i + 1 < text.size()) {
            current += c;
            // The backslash stays in the line because UnescapeMetadataValue removes it later;
            // removing it here too would unescape values twice.
            current += text[++i];
            // An escaped CR LF keeps both characters.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                current += text[++i];
            continue;
        }
        // CR, LF and CR LF each end one line; the LF of a pair is skipped so that it does not add
        // an empty line.
        if (c == u'\r' || c == u'\n') {
            lines << current;
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            continue;
        }
        current += c;
    }
    // The last line may lack a line break; a text that ends with one adds no extra empty line.
    if (!current.isEmpty())
        lines << current;
    return lines;
}

// The value counts ticks of the timebase: with "1/1000", 5000 stands for five seconds. Escapes are
// removed before the number is read.
QString TimeOf(const QString &value, const QString &timebase)
{
    return TimebaseToChapterTime(CutToInt64(Val(UnescapeMetadataValue(value))), timebase);
}

} // namespace

QString ChapterMetadataFolder()
{
    // Created on first use and then kept, so that every call builds paths in the same folder;
    // QTemporaryDir deletes it with its contents when the static is destroyed at exit. A failed
    // creation is tried again at the next call.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid())
        folder = std::make_unique<QTemporaryDir>(TemporaryFolder() + QStringLiteral("/quorvane-chapters-XXXXXX"));
    return folder->isValid() ? folder->path() : TemporaryFolder();
}

// Item 7 with source "My Film (1).mkv" gets "My_Film__1_-7_chaptermetadata.txt". If sourcePath or
// ItemId changes, a file made earlier is no longer found.
QString ChapterMetadataFilePath(const batchObject &item)
{
    return ChapterMetadataFolder() + u'/' + PlainStem(item.sourcePath) + u'-' + QString::number(item.ItemId)
           + ChapterSuffix;
}

QString EscapeMetadataValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        // These characters have a meaning in ffmetadata. Escaped line breaks keep a title of
        // several lines within one logical line, and "A=B;C" becomes "A\=B\;C".
        if (c == u'=' || c == u';' || c == u'#' || c == u'\\' || c == u'\n' || c == u'\r')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QString UnescapeMetadataValue(const QString &value)
{
    QString plain;
    plain.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // Stepping over the backslash takes the next character literally, so a doubled backslash
        // gives one. A lone backslash at the end is kept.
        if (value[i] == u'\\' && i + 1 < value.size())
            ++i;
        plain += value[i];
    }
    return plain;
}

QList<ChapterRow> ParseChapterMetadata(const QString &text)
{
    QList<ChapterRow> rows;
    // Carries over from chapter to chapter: one without its own TIMEBASE line uses the last one
    // read, or "1/1" before there is any.
    QString timebase = QStringLiteral("1/1");

    // The chapter being read, from its "[CHAPTER]" line up to its first title.
    // Its times are converted when it closes, with the timebase in force then,
    // so that the order of its lines does not matter.
    struct Open {
        bool reading = false;
        bool ownTimebase = false;
        // Raw text until the chapter closes. Unset means the line was absent, and the row then
        // keeps its initial time.
        std::optional<QString> start;
        std::optional<QString> end;
    } open;
    // Finishes the last row and does nothing when no chapter is open, so it can be called at every
    // possible end. If START=90000 comes before TIMEBASE=1/90000, the start is still one second.
    auto close = [&] {
        if (!open.reading)
            return;
        ChapterRow &row = rows.last();
        if (!open.ownTimebase)
            row.timebase = timebase;
        if (open.start)
            row.start = TimeOf(*open.start, timebase);
        if (open.end)
            row.end = TimeOf(*open.end, timebase);
        // Without this reset the next chapter would inherit the start and end of this one.
        open = Open();
    };

    for (const QString &line : MetadataLines(text)) {
        QString value;
        if (StartsText(line, QStringLiteral("[CHAPTER]"))) {
            close();
            ChapterRow row;
            // Numbered by position in the text, from 1; the size is taken before the row is added.
            row.number = QString::number(rows.size() + 1);
            rows << row;
            open.reading = true;
            continue;
        }
        if (line.startsWith(u'[')) {
            // Another kind of section ([STREAM]) ends the chapter.
            close();
            continue;
        }
        if (!open.reading)
            continue; // the header and the global tags
        if (TakeKey(line, QStringLiteral("TIMEBASE="), &value)) {
            timebase = UnescapeMetadataValue(value).trimmed();
            rows.last().timebase = timebase;
            open.ownTimebase = true;
        } else if (TakeKey(line, QStringLiteral("START="), &value)) {
            open.start = value;
        } else if (TakeKey(line, QStringLiteral("END="), &value)) {
            open.end = value;
        } else if (TakeKey(line, QStringLiteral("TITLE="), &value)) {
            rows.last().title = UnescapeMetadataValue(value);
            // Lines after the first title of a chapter are not read.
            close();
        }
    }
    // A last chapter without a title is still open here and would otherwise lose its times.
    close();
    return rows;
}

QList<ChapterRow> ReadChapterMetadataFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives the same empty list as a file without chapters.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(file.readAll());
    // A byte order mark left in place would hide a "[CHAPTER]" on the very first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return ParseChapterMetadata(text);
}

// One row without a usable time gives up the whole text. An empty list is valid and gives the
// header alone.
std::optional<QString> ChapterMetadataText(const QList<ChapterRow> &rows, QString *errorText)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral(";FFMETADATA1") + crlf;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ChapterRow &row = rows[i];
        QString start = ChapterTimeToTimebase(row.start, row.timebase);
        const QString end = ChapterTimeToTimebase(row.end, row.timebase);
        if (start.isEmpty() || end.isEmpty()) {
            if (errorText)
                *errorText = QStringLiteral("Chapter %1 has no valid timebase (\"%2\").").arg(i + 1).arg(row.timebase);
            return std::nullopt;
        }
        // The first chapter begins with the file; the small rounding term of
        // the time conversion would otherwise leave a gap before it.
        if (i == 0 && ChapterTimeToMilliseconds(row.start) == 0)
            start = QStringLiteral("0");
        text += QStringLiteral("[CHAPTER]") + crlf;
        text += QStringLiteral("TIMEBASE=") + row.timebase.trimmed() + crlf;
        text += QStringLiteral("START=") + start + crlf;
        text += QStringLiteral("END=") + end + crlf;
        // The title comes last because ParseChapterMetadata closes a chapter at its title and
        // would skip times written after it.
        text += QStringLiteral("title=") + EscapeMetadataValue(row.title) + crlf;
    }
    return text + crlf;
}

bool WriteChapterMetadataFile(const QString &path, const QList<ChapterRow> &rows, QString *errorText)
{
    // The text is complete before the disk is touched, so a bad timebase leaves the previous file
    // as it was.
    const std::optional<QString> text = ChapterMetadataText(rows, errorText);
    if (!text)
        return false;
    // A work file: a link in its place is replaced, never written through.
    return WriteReplacingFile(path, text->toUtf8(), errorText);
}

bool SaveChapterMetadataFile(int itemIndex, const QList<ChapterRow> &rows)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(itemIndex);
    if (!item)
        return false;
    const QString path = ChapterMetadataFilePath(*item);
    QString error;
    if (WriteChapterMetadataFile(path, rows, &error))
        return true;
    // The user is told here, so a caller needs no message of its own for a failed write. An
    // unknown index returns false silently.
    ShowMessage(QStringLiteral("The chapters could not be saved."),
                QStringLiteral("File: %1\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

QString BuildChapterExtractArguments(const QString &sourcePath, const QString &metadataPath)
{
    // The leading space separates the arguments from the program. -y overwrites a partial file
    // left by an earlier run, and -f is needed because ".txt" does not tell ffmpeg the format.
    return QStringLiteral(" -i ") + QuotePath(AbsoluteSource(sourcePath)) + QStringLiteral(" -y -f ffmetadata ")
           + QuotePath(metadataPath);
}

bool ExtractChapterMetadataFile(const QString &ffmpeg, const batchObject &item, int timeoutMs)
{
    const QString path = ChapterMetadataFilePath(item);
    // An existing file may hold saved edits, so it is kept and the source is not read again.
    if (QFileInfo::exists(path))
        return true;
    if (ffmpeg.isEmpty())
        return false;
    // ffmpeg writes beside the final name; only a complete file takes that name.
    const QString partial = path + QStringLiteral(".part.txt");
    const ShellResult result = RunToolLineResponsive(ffmpeg, BuildChapterExtractArguments(item.sourcePath, partial), timeoutMs);
    // A zero exit code alone is not enough: the output must exist too. Whatever a failed run left
    // is removed.
    if (!result.started || result.timedOut || result.exitCode != 0 || !QFileInfo::exists(partial)) {
        QFile::remove(partial);
        return false;
    }
    // QFile::rename does not overwrite, so a file that took the final name in the meantime stays.
    return QFile::rename(partial, path);
}

bool PrepareChapterMetadataFile(int itemIndex)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(itemIndex);
    return item && ExtractChapterMetadataFile(FFmpegExecutable, *item);
}

QString GetChapterLine(const QString &line)
{
    return ContainsText(line, QStringLiteral("Chapter #")) ? line.trimmed() : QStringLiteral("No Chapters");
}

// Deleting also discards saved edits; the next extraction starts again from the source's chapters.
void DeleteChapterMetadataFileOf(const batchObject &item)
{
    const QString path = ChapterMetadataFilePath(item);
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

void DeleteChapterMetadataFile(int itemIndex)
{
    if (const std::shared_ptr<batchObject> item = BatchItemAt(itemIndex))
        DeleteChapterMetadataFileOf(*item);
}

QStringList ChapterSelectorRows(const QString &chaptersStreams)
{
    QStringList rows;
    const QString crlf = QStringLiteral("\r\n");
    qsizetype begin = 0;
    for (;;) {
        // Only text closed by CR LF becomes a row: "a", CR LF, "b" gives the single row "a". An
        // empty line between two breaks gives an empty row.
        const qsizetype end = chaptersStreams.indexOf(crlf, begin);
        if (end < 0)
            break;
        rows << chaptersStreams.mid(begin, end - begin).trimmed();
        begin = end + crlf.size();
    }
    return rows;
}

std::optional<ChapterPageData> LoadChapterMetadataFile(int itemIndex)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(itemIndex);
    // No value means the item has no chapter settings to show; a missing metadata file still gives
    // a page, with empty rows.
    if (!item || item->EncodeChaptersObjects.isEmpty() || !item->EncodeChaptersObjects.first())
        return std::nullopt;
    ChapterPageData page;
    page.selectorRows = ChapterSelectorRows(item->ChaptersStreams);
    page.encodeSelectedEnabled = !page.selectorRows.isEmpty();
    page.rows = ReadChapterMetadataFile(ChapterMetadataFilePath(*item));
    const ChaptersObject &chapters = *item->EncodeChaptersObjects.first();
    page.selected = chapters.ChaptersSelected;
    page.encodeSelectedChapter = chapters.ChaptersEncodeSelectedChapter;
    page.notCopyChapters = chapters.ChaptersNotCopyChapters;
    page.createChapterMarkers = chapters.ChaptersCreateChapterMarkers;
    return page;
}
