/*
 * Holds the decisions behind the colour window: which input colour space suits a source, which LUT
 * files can be offered, how a stored LUT name maps to a list row, and what time a marker position
 * means. The functions keep no state between calls. ReadLutList reads the disk, and its result
 * feeds LutRowsFor.
 */
#include "tools/colour/ColourRules.h"

#include "model/TextRules.h"
#include "model/TimeRange.h"
#include "probe/FilterFileChecks.h"

#include <QDir>
#include <QFileInfo>

QStringList ColourSpaceRows()
{
    // The order is fixed: stored indexes and the row numbers in PreselectedColourSpaceIn both
    // count from "Disable" as 0.
    return {QStringLiteral("Disable"), QStringLiteral("BT.470M"), QStringLiteral("BT.470BG"),
        QStringLiteral("BT.601-6 525"), QStringLiteral("BT.601-6 625"), QStringLiteral("BT.709"),
        QStringLiteral("SMPTE-170M"), QStringLiteral("SMPTE-240M"), QStringLiteral("BT.2020")};
}

namespace {

// The height decides first and the frame rate only when the height is none of the known ones:
// "720x480" at 25 is false, "640x360" at 25 is true.
bool Has625Lines(const QString &resolution, const QString &framesPerSecond)
{
    const qsizetype x = resolution.indexOf(u'x', 0, Qt::CaseInsensitive);
    const int height = x < 0 ? 0 : CutToInt(Val(resolution.mid(x + 1)));
    if (height == 576 || height == 288)
        return true;
    if (height == 480 || height == 486 || height == 240)
        return false;
    const double rate = Val(framesPerSecond);
    // The tolerance takes in rates written with decimals, such as 25.000, but keeps 24 and 29.97
    // out.
    return qAbs(rate - 25) < 0.01 || qAbs(rate - 50) < 0.01;
}

} // namespace

std::optional<int> PreselectedColourSpaceIn(
    const QString &matrix, const QString &resolution, const QString &framesPerSecond)
{
    struct Row
    {
        const char *text;
        int row; // -1: the list keeps its row
    };
    static const Row rows[] = {{"RGB", -1}, {"BT.709", 5}, {"BT.470 BG", 2}, {"BT.2020 non-constant", 8},
        {"BT.2020 constant", 8}, {"SMPTE 170 M", 6}, {"BT.601", 3}, {"SMPTE 240 M", 7}};
    for (const Row &r : rows) {
        if (!ContainsText(matrix, QLatin1String(r.text)))
            continue;
        if (r.row < 0)
            return std::nullopt;
        // Rows 3 and 4 are the 525-line and 625-line forms of BT.601; "BT.601" with "720x576"
        // gives 4.
        if (r.row == 3 && Has625Lines(resolution, framesPerSecond))
            return 4;
        return r.row;
    }
    return std::nullopt;
}

LutList ReadLutList(const QString &folder)
{
    LutList list;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.cube"), QStringLiteral("*.CUBE"), QStringLiteral("*.Cube")},
        QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (file.suffix().compare(QStringLiteral("cube"), Qt::CaseInsensitive) != 0)
            continue;
        const QString problem = LutFileProblem(file.filePath());
        if (!problem.isEmpty()) {
            list.refused << file.fileName() + QStringLiteral(": ") + problem;
            continue;
        }
        // The chain names the file "<name>.cube": another case of the
        // extension would not be found on a case-sensitive disk.
        if (file.suffix() != QLatin1String("cube")) {
            list.refused << file.fileName() +
                    QStringLiteral(": its extension must be \".cube\" in small letters.");
            continue;
        }
        // completeBaseName cuts at the last dot only, so "film.v2.cube" is listed as "film.v2".
        if (!list.names.contains(file.completeBaseName()))
            list.names << file.completeBaseName();
    }
    return list;
}

LutRows LutRowsFor(const LutList &list, const QString &stored)
{
    LutRows rows;
    rows.rows << QStringLiteral("Disable");
    rows.values << QStringLiteral("Disable");
    for (const QString &name : list.names) {
        rows.rows << name;
        rows.values << name;
    }
    if (stored.isEmpty() || SameText(stored, QStringLiteral("Disable")))
        return rows;
    const qsizetype at = list.names.indexOf(stored);
    if (at >= 0) {
        // Row 0 is "Disable", so the first LUT name sits at row 1.
        rows.selected = int(at) + 1;
        return rows;
    }
    rows.rows << stored + QStringLiteral(" (missing)");
    // The value keeps the bare name without the "(missing)" mark, so storing this row again leaves
    // the record's name as it was.
    rows.values << stored;
    rows.selected = int(rows.rows.size()) - 1;
    rows.missing = true;
    return rows;
}

double ColourTimelineSeconds(double position, const QString &playTime)
{
    // For a play time of 120 seconds, position 350 gives 350 / 700 * 120 = 60.
    return position / ColourTimelineScale * double(TimeRange::SecondsOfText(playTime));
}

QString ColourTimeCode(double position, const QString &playTime)
{
    return FormatReal(ColourTimelineSeconds(position, playTime));
}
