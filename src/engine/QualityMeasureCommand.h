#pragma once
// The ffmpeg lines of a quality measurement: the processed ("distorted")
// video against its reference, both from their start, audio dropped, the
// processed picture scaled to the reference's size when the two differ and
// brought to the reference's frame rate with the fps filter when the rates
// differ. With libvmaf its log (the filter's XML log) goes to a file of the
// run's own folder; without it ffmpeg's own psnr and ssim filters write
// their per-frame statistics files there. Paths reach the graph between
// single quotes, escaped for the option and graph levels; the output is
// always "-f null -".

#include "probe/QualitySourceProbe.h"

#include <QString>
#include <QStringList>

struct QualityOptions {
    bool vmaf = true;
    bool psnr = false;
    bool ssim = false;
    bool psnrHvs = false;
    bool ciede2000 = false;
    bool cambi = false;
    QString threads = QStringLiteral("8");
    QString subsample = QStringLiteral("1");
    QString model = QStringLiteral("vmaf_4k_v0.6.1");

    // A metric only libvmaf measures is asked for.
    bool NeedsLibvmaf() const { return vmaf || psnrHvs || ciede2000 || cambi; }
};

struct QualityInputs {
    QString distorted;
    QString reference;
    QualitySource distortedSource;
    QualitySource referenceSource;
};

// The processed video's part of the graph before its label: timestamps from
// zero, then scale and fps where needed.
QString QualityDistortedChain(const QualityInputs &inputs);

QStringList LibvmafArguments(const QualityInputs &inputs, const QualityOptions &options, const QString &logPath);
QStringList PsnrSsimArguments(const QualityInputs &inputs, const QString &psnrStatsPath, const QString &ssimStatsPath);
