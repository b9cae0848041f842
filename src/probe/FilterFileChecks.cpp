/*
 * Tests whether a file can serve a filter and returns the reason when it cannot. Each check first
 * passes through Unreadable, which opens the caller's QFile, and then looks at what its format
 * needs: suffix, text and size line for a LUT, the binary layout for curves, the byte count for
 * weights. Sizes are tested before contents are read, so an oversized file is never loaded. The
 * file closes when the caller's QFile goes out of scope.
 */
#include "probe/FilterFileChecks.h"

#include "model/TextRules.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr qint64 NnediWeightsSize = 13574928;
// Nothing of these formats comes near this; a larger file is not one.
constexpr qint64 LargestTextTable = 256LL * 1024 * 1024;

QString Shown(const QString &path)
{
    return CutForMessage(path, 100);
}

QString ShownName(const QString &path)
{
    return CutForMessage(QFileInfo(path).fileName(), 80);
}

// Why the file cannot be read at all (empty when it can); opens it when it can.
QString Unreadable(const QString &path, QFile &file)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("The file %1 does not exist.").arg(Shown(path));
    // A FIFO would block the open, a device never end: neither is opened.
    if (!info.isFile())
        return QStringLiteral("%1 is not a file.").arg(Shown(path));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The file %1 cannot be read.").arg(Shown(path));
    // Asked after the open. When the result is empty, the file is open and at its start, ready for
    // readAll.
    if (file.size() == 0)
        return QStringLiteral("The file %1 is empty.").arg(Shown(path));
    return {};
}

quint16 BigEndian16(const QByteArray &data, qsizetype at)
{
    // The caller makes sure that at + 1 lies within the data. The quint8 casts keep bytes from
    // 0x80 up from turning negative; 0x01 0x02 gives 258.
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

} // namespace

QString FilterFileProblem(const QString &path)
{
    QFile file(path);
    return Unreadable(path, file);
}

QString LutFileProblem(const QString &path)
{
    QFile file(path);
    if (QString problem = Unreadable(path, file); !problem.isEmpty())
        return problem;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("cube") && suffix != QLatin1String("3dl") && suffix != QLatin1String("dat") &&
        suffix != QLatin1String("m3d"))
        return QStringLiteral("%1 is not a 3D LUT file (.cube, .3dl, .dat or .m3d).")
            .arg(ShownName(path));
    if (file.size() > LargestTextTable)
        return QStringLiteral("%1 is too large for a 3D LUT file.").arg(ShownName(path));
    const QByteArray data = file.readAll();
    // A zero byte marks binary data, and UTF-16 text with plain Latin letters is turned away by it
    // too.
    if (data.contains('\0'))
        return QStringLiteral("%1 is not a text file, which a 3D LUT file is.")
            .arg(ShownName(path));
    if (suffix != QLatin1String("cube"))
        return {};
    // MultilineOption lets the line stand anywhere in the file, and the closing \s* takes in the
    // carriage return of a "\r\n" ending.
    static const QRegularExpression size(
        QStringLiteral("^\\s*LUT_3D_SIZE\\s+(\\d+)\\s*$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = size.match(QString::fromLatin1(data));
    if (!match.hasMatch())
        return QStringLiteral("%1 has no LUT_3D_SIZE line: it is no 3D LUT (a 1D LUT cannot be used here).")
            .arg(ShownName(path));
    // toInt gives 0 for a number too large for an int, so that is refused by the lower bound.
    const int levels = match.captured(1).toInt();
    if (levels < 2 || levels > 256)
        return QStringLiteral("%1 gives a LUT size of %2; ffmpeg reads sizes from 2 to 256.")
            .arg(ShownName(path), QString::number(levels));
    return {};
}

QString CurvesFileProblem(const QString &path)
{
    QFile file(path);
    if (QString problem = Unreadable(path, file); !problem.isEmpty())
        return problem;
    const QString name = ShownName(path);
    const QString notCurves = QStringLiteral("%1 is not a Photoshop curves file (.acv).").arg(name);
    // Far above the need: even 16 curves of 19 points take 4 + 16 * (2 + 76) = 1252 bytes.
    if (file.size() > 64 * 1024)
        return notCurves;
    const QByteArray data = file.readAll();
    // The version and the count take 2 bytes each, and both are read next without a further test.
    if (data.size() < 4)
        return notCurves;
    const int version = BigEndian16(data, 0);
    const int curves = BigEndian16(data, 2);
    if ((version != 1 && version != 4) || curves < 1 || curves > 16)
        return notCurves;
    // ffmpeg reads the master curve and the three colour curves after it.
    qsizetype at = 4;
    for (int curve = 0; curve < qMin(curves, 4); ++curve) {
        if (at + 2 > data.size())
            return notCurves;
        const int points = BigEndian16(data, at);
        at += 2;
        // A point takes 4 bytes. A curve of 2 points whose count stands at 4 needs bytes 6 to 13,
        // so the file must hold at least 14. Bytes after the curves looked at here are accepted.
        if (points < 2 || points > 19 || at + 4 * points > data.size())
            return notCurves;
        at += 4 * points;
    }
    return {};
}

QString WeightsFileProblem(const QString &path)
{
    QFile file(path);
    if (QString problem = Unreadable(path, file); !problem.isEmpty())
        return problem;
    // The byte count is the only test made; the contents are not read.
    if (file.size() != NnediWeightsSize)
        return QStringLiteral(
            "%1 is not the neural-network weights file: that file holds %2 bytes, this one %3.")
            .arg(ShownName(path), QString::number(NnediWeightsSize), QString::number(file.size()));
    return {};
}
