/*
 * Turns one chosen picture into the settings and the expected length of a movie made from its
 * numbered series. The scan splits the file name around its number and gathers the files of the
 * folder that differ in that number alone; the defaults then build ffmpeg's input pattern from the
 * first number found. Numbers travel as text, so that their leading zeros survive to set the
 * counter's width. "NA" stands for a picture without a number: the defaults then name the picture
 * itself, and the estimate counts one frame.
 */
#include "engine/ImageSequence.h"

#include "engine/ToolSession.h"
#include "model/FileKinds.h"
#include "model/PatternLiteral.h"
#include "model/batchObject.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

struct NumberRun {
    int at = -1; // where the digits begin
    QString digits;
};

// Takes the first digits that stand directly before a dot: "image00001.jpg" gives position 5 and
// "00001", while in "a12b3.jpg" the 12 is passed over and 3 is taken. Without such digits the
// position stays -1.
NumberRun FindNumberRun(const QString &name)
{
    static const QRegularExpression run(QStringLiteral("\\d+\\."));
    const QRegularExpressionMatch m = run.match(name);
    if (!m.hasMatch())
        return {};
    return {int(m.capturedStart()), m.captured().chopped(1)};
}

// Digits too long for 64 bits count as the largest number, so these files sort to the end instead
// of to 0.
qint64 NumberOf(const QString &digits)
{
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok ? n : std::numeric_limits<qint64>::max();
}

} // namespace

QString ImagesToMovieRefusal(const batchObject *item)
{
    // The general refusal goes first; the item's path is read only when there is none.
    if (const QString refusal = ToolItemRefusal(item); !refusal.isEmpty())
        return refusal;
    if (!IsImageFile(item->sourcePath))
        return QStringLiteral("Images to Movie makes a movie of a numbered series of pictures (image00001.jpg, "
                              "image00002.jpg, ...): choose one of its pictures in the batch list. \"%1\" is not "
                              "a picture.")
            .arg(QFileInfo(item->sourcePath).fileName());
    return {};
}

QString getNumberSequence(const QString &fileName)
{
    const NumberRun run = FindNumberRun(fileName);
    return run.at < 0 ? QStringLiteral("NA") : run.digits;
}

ImageSequenceScan ScanImageSequenceForFolder(const QString &picture)
{
    ImageSequenceScan scan;
    const QFileInfo chosen(picture);
    if (picture.isEmpty() || !chosen.isFile()) {
        scan.message = QStringLiteral("No files found.");
        return scan;
    }
    const QString name = chosen.fileName();
    const NumberRun own = FindNumberRun(name);
    if (own.at < 0) {
        scan.count = 1;
        scan.message = QStringLiteral("No sequencial files found.\n\nMake sure file names are sequantional number.\n"
                                      "For example image00001.jpg, image00002.jpg,..");
        return scan;
    }
    const QString prefix = name.left(own.at);
    const QString rest = name.mid(own.at + own.digits.size()); // ".jpg"
    struct Entry {
        qint64 number;
        QString digits;
    };
    std::vector<Entry> entries;
    const QFileInfoList files = chosen.dir().entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &file : files) {
        const QString entry = file.fileName();
        if (entry.startsWith(u'.') || !file.isFile())
            continue;
        const NumberRun r = FindNumberRun(entry);
        // The number must begin where the chosen picture's does, with the same text before and
        // after it. Its width is free: "image2.jpg" belongs to the series of "image00001.jpg", but
        // "image2.png" does not.
        if (r.at != prefix.size() || !entry.startsWith(prefix) || entry.mid(r.at + r.digits.size()) != rest)
            continue;
        entries.push_back({NumberOf(r.digits), r.digits});
    }
    if (entries.empty()) {
        scan.message = QStringLiteral("No files found.");
        return scan;
    }
    // Sorted by value, since text order would put "10" before "2". Of equal numbers the longer
    // spelling comes first, so "001" is taken as the first picture ahead of "1".
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.number != b.number ? a.number < b.number : a.digits.size() > b.digits.size();
    });
    scan.first = entries.front().digits;
    scan.last = entries.back().digits;
    scan.count = int(entries.size());
    return scan;
}

// The row is the counter's width less one: row 4 holds "%05d".
QStringList CounterFormatRows()
{
    QStringList rows;
    for (int width = 1; width <= 20; ++width)
        rows << QStringLiteral("%%1d").arg(width, 2, 10, QLatin1Char('0'));
    return rows;
}

ImagesToMovieDefaults ImagesToMovieDefaultsFor(const QString &picture, const ImageSequenceScan &scan,
                                               const QString &videoFps)
{
    ImagesToMovieDefaults d;
    d.start = scan.first;
    d.end = scan.last;
    const double rate = Val(videoFps);
    // A rate that is missing or not above 0 falls back to 25.
    d.fps = rate > 0 ? FormatReal(rate) : QStringLiteral("25");
    const QFileInfo info(picture);
    const NumberRun own = FindNumberRun(info.fileName());
    if (SameText(scan.last, QStringLiteral("NA")) || own.at < 0) {
        d.inputPattern = picture;
    } else {
        // The digits of the first picture set the width: "00001" has five and selects row 4. The
        // bounds keep the index within the 20 rows.
        d.counterRow = qBound(0, int(scan.first.size()) - 1, 19);
        const QString prefix = info.fileName().left(own.at);
        const QString rest = info.fileName().mid(own.at + own.digits.size());
        // The fixed parts go through PatternLiteral one by one and the counter does not, so that
        // its percent sign still reaches ffmpeg as a counter.
        d.inputPattern = PatternLiteral(info.absolutePath()) + u'/' + PatternLiteral(prefix) +
                         CounterFormatRows().at(d.counterRow) + PatternLiteral(rest);
    }
    d.inputFile = QuotePath(d.inputPattern);
    return d;
}

// "image00001.jpg" becomes "image00001-movie"; a name without a dot gets no ending.
QString ImagesToMovieDefaultName(const QString &sourceFileName)
{
    QString name = sourceFileName;
    const int dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name = name.left(dot) + QStringLiteral("-movie");
    name.remove(QStringLiteral("/ "));
    return name;
}

// The extension is appended as it is, so it has to bring its own dot.
QString ImagesToMovieOutputFile(const QString &folder, const QString &sourceFileName, const QString &extension)
{
    return QDir(folder).filePath(ImagesToMovieDefaultName(sourceFileName) + extension);
}

ImagesToMovieEstimate EstimateImagesToMovie(const QString &start, const QString &end, const QString &fps,
                                            const QString &frameDuration, bool loop, const QString &movieLength)
{
    ImagesToMovieEstimate e;
    // Starts again from an empty estimate, so a refusal never carries a frame count worked out
    // before it.
    const auto refuse = [&e](const QString &why) {
        e = {};
        e.refusal = why;
        return e;
    };
    const double rate = Val(fps);
    // The negated comparison also refuses a rate that is not a number.
    if (fps.trimmed().isEmpty() || !(rate > 0) || rate > 1000)
        return refuse(QStringLiteral("Choose a frame rate above 0 under \"Frames Per Second\"."));
    // Tested before the digits, which "NA" would fail; both fields must say it.
    const bool single = SameText(start.trimmed(), QStringLiteral("NA")) && SameText(end.trimmed(), QStringLiteral("NA"));
    if (single) {
        e.frames = 1;
    } else {
        // Eighteen digits always fit 64 bits, so neither the conversions nor the count below can
        // overflow.
        static const QRegularExpression digits(QStringLiteral("^\\s*\\d{1,18}\\s*$"));
        if (!digits.match(start).hasMatch() || !digits.match(end).hasMatch())
            return refuse(QStringLiteral("\"Start Image\" and \"End Image\" need the numbers of the first and the "
                                         "last picture."));
        const qint64 first = start.trimmed().toLongLong();
        const qint64 last = end.trimmed().toLongLong();
        if (last < first)
            return refuse(QStringLiteral("The end image %1 comes before the start image %2.").arg(last).arg(first));
        // Both ends count: 1 to 10 is 10 frames. Gaps in the numbering are counted as well, unlike
        // in the scan, which counts files.
        e.frames = last - first + 1;
    }
    const bool looped = loop && !SameText(movieLength.trimmed(), QStringLiteral("Default"));
    // A looped movie lasts as long as was asked, whatever the number of pictures, so the image
    // time is not looked at.
    if (looped) {
        const double length = Val(movieLength);
        if (!(length > 0))
            return refuse(QStringLiteral("Choose a movie length above 0 seconds."));
        e.seconds = length;
        return e;
    }
    // By default each picture lasts one frame: 50 pictures at 25 frames per second give 2 seconds.
    const double perImage = SameText(frameDuration.trimmed(), QStringLiteral("Default")) || frameDuration.isEmpty()
                                ? 1.0 / rate
                                : Val(frameDuration);
    if (!(perImage > 0))
        return refuse(QStringLiteral("Choose an image time above 0 seconds."));
    e.seconds = double(e.frames) * perImage;
    return e;
}
