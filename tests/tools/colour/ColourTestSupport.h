#pragma once
// The colour tests' pieces: the trimming tests' imported clip (its red level
// tells the second, green and blue run across the frame) with an "ImageFX"
// record, generated LUT files, a slow stand-in for ffmpeg that holds a render
// long enough to change values meanwhile, and the picture comparison.

#include "tools/trim/TrimWindowTestSupport.h"

#include "model/FilterObject.h"
#include "model/FilterTypes.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

// Adds a new "ImageFX" record to the item; returns it.
inline std::shared_ptr<FilterObject> AddColourRecord(batchObject &item)
{
    auto record = CreateFilter(QStringLiteral("ImageFX"));
    item.EncodeFilterObjects << record;
    return record;
}

// A 2-point cube: identity, or one that inverts every colour.
inline bool WriteCube(const QString &path, bool invert)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "TITLE \"test\"\nLUT_3D_SIZE 2\n";
    for (int b = 0; b < 2; ++b)
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 2; ++r) {
                const auto v = [invert](int x) { return QByteArray::number(invert ? 1 - x : x); };
                text += v(r) + ' ' + v(g) + ' ' + v(b) + '\n';
            }
    return file.write(text) == text.size();
}

// A program that waits a while, then runs ffmpeg with its arguments.
class SlowFFmpeg
{
public:
    explicit SlowFFmpeg(double seconds)
    {
        m_path = m_folder.path() + QStringLiteral("/slow-ffmpeg");
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral("#!/bin/sh\nsleep %1\nexec '%2' \"$@\"\n")
                           .arg(seconds)
                           .arg(MediaFixtures::ffmpeg())
                           .toUtf8());
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    QString Path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

// The mean difference of two pictures of one size per colour channel (0 to
// 255); -1 when their sizes differ.
inline double MeanDifference(const QImage &a, const QImage &b)
{
    if (a.isNull() || a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}
