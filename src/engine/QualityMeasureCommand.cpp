/*
 * Builds the ffmpeg argument lists that compare two videos. Both argument builders join the same
 * pieces: the two inputs, a filter graph and a null output. The input order fixes the graph: input
 * 0 is the distorted video and becomes [main], input 1 is the reference and becomes [ref]. Nothing
 * is run here and no state is kept.
 */
#include "engine/QualityMeasureCommand.h"

#include "command/filters/FilterText.h"
#include "model/TextRules.h"

#include <cmath>

namespace {

// The measuring filters pair frames by timestamp, so both chains need the same time base and a
// start at zero.
const QString Timestamps = QStringLiteral("settb=AVTB,setpts=PTS-STARTPTS");

QStringList Inputs(const QualityInputs &inputs)
{
    return {QStringLiteral("-hide_banner"), QStringLiteral("-i"), inputs.distorted, QStringLiteral("-i"),
            inputs.reference, QStringLiteral("-an")};
}

QStringList Output()
{
    return {QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
}

QString ReferenceChain()
{
    return QStringLiteral("[1:v]") + Timestamps + QStringLiteral("[ref]");
}

// A whole number of the option's text, for the graph (never free text).
QString WholeNumber(const QString &text, int fallback)
{
    bool ok = false;
    // Only the first word counts: "8 threads" gives 8, while "auto", "0" and "-2" give the
    // fallback.
    const int value = text.trimmed().section(u' ', 0, 0).toInt(&ok);
    return QString::number(ok && value > 0 ? value : fallback);
}

} // namespace

QString QualityDistortedChain(const QualityInputs &inputs)
{
    QString chain = QStringLiteral("[0:v]") + Timestamps;
    const QualitySource &d = inputs.distortedSource;
    const QualitySource &r = inputs.referenceSource;
    // An unknown reference size (0) leaves the picture as it is. 1280x720 against 1920x1080 adds
    // ",scale=1920x1080".
    if (r.width > 0 && r.height > 0 && (d.width != r.width || d.height != r.height))
        chain += QStringLiteral(",scale=%1x%2").arg(r.width).arg(r.height);
    // The tolerance ignores rounding noise between equal rates. The reference's rate text is
    // preferred because a decimal cannot hold a rate such as 24000/1001 exactly.
    if (r.frameRate > 0 && d.frameRate > 0 && std::abs(d.frameRate - r.frameRate) > 1e-6)
        chain += QStringLiteral(",fps=") + (r.frameRateText.isEmpty() ? FormatReal(r.frameRate) : r.frameRateText);
    return chain + QStringLiteral("[main]");
}

QStringList LibvmafArguments(const QualityInputs &inputs, const QualityOptions &options, const QString &logPath)
{
    // options.vmaf is not read here: the model is named in every line, and these are the extra
    // metrics beside it.
    QStringList features;
    if (options.psnr)
        features << QStringLiteral("name=psnr");
    if (options.ssim)
        features << QStringLiteral("name=float_ssim");
    if (options.psnrHvs)
        features << QStringLiteral("name=psnr_hvs");
    if (options.ciede2000)
        features << QStringLiteral("name=ciede");
    if (options.cambi)
        features << QStringLiteral("name=cambi");
    QString vmaf = QStringLiteral("libvmaf=eof_action=endall:log_path='") + FilterOptionPath(logPath) + QStringLiteral("':");
    if (!features.isEmpty())
        vmaf += QStringLiteral("feature=") + features.join(u'|') + u':';
    // Each option before this one ends with its own colon. A model text other than "vmaf_v0.6.1"
    // selects the 4K model.
    vmaf += QStringLiteral("n_threads=") + WholeNumber(options.threads, 8) + QStringLiteral(":n_subsample=")
        + WholeNumber(options.subsample, 1) + QStringLiteral(":model=version=")
        + (options.model == QLatin1String("vmaf_v0.6.1") ? options.model : QStringLiteral("vmaf_4k_v0.6.1"));
    const QString graph = QualityDistortedChain(inputs) + u';' + ReferenceChain() + QStringLiteral(";[main][ref]") + vmaf;
    return Inputs(inputs) + QStringList {QStringLiteral("-filter_complex"), graph} + Output();
}

QStringList PsnrSsimArguments(const QualityInputs &inputs, const QString &psnrStatsPath, const QString &ssimStatsPath)
{
    QString graph = QualityDistortedChain(inputs) + u';' + ReferenceChain() + u';';
    const QString psnr = QStringLiteral("psnr=stats_file='") + FilterOptionPath(psnrStatsPath) + u'\'';
    const QString ssim = QStringLiteral("ssim=stats_file='") + FilterOptionPath(ssimStatsPath) + u'\'';
    // An empty path means the metric is not wanted, and the caller must give at least one. A graph
    // label can be consumed only once, so two filters need split copies of both videos.
    if (!psnrStatsPath.isEmpty() && !ssimStatsPath.isEmpty())
        graph += QStringLiteral("[main]split[m1][m2];[ref]split[r1][r2];[m1][r1]") + psnr + QStringLiteral(";[m2][r2]")
            + ssim;
    else
        graph += QStringLiteral("[main][ref]") + (psnrStatsPath.isEmpty() ? ssim : psnr);
    return Inputs(inputs) + QStringList {QStringLiteral("-filter_complex"), graph} + Output();
}
