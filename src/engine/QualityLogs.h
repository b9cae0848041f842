#pragma once
// The results of a quality measurement, read from what its run wrote: the
// libvmaf XML log, or the statistics files of ffmpeg's psnr and ssim filters.
//
// Metrics by their log names: "vmaf", "psnr_y", "psnr_cb", "psnr_cr",
// "psnr_hvs", "float_ssim", "ciede2000", "cambi" (libvmaf), and "psnr_y",
// "psnr_cb", "psnr_cr", "psnr" (the average of the planes), "ssim" (ffmpeg's
// own SSIM of all planes, not libvmaf's float_ssim). An infinite value
// (identical pictures give an infinite PSNR) is held at the cap and marked,
// never read as 0.

#include <QString>

#include <map>
#include <vector>

inline constexpr double kPsnrCap = 100.0;

struct PooledScore {
    double min = 0;
    double mean = 0;
    double max = 0;
    bool minInfinite = false;
    bool meanInfinite = false;
    bool maxInfinite = false;
};

struct QualitySeries {
    std::vector<double> values; // one per frame, infinite values at the cap
    std::vector<bool> infinite; // which of them were infinite
};

struct QualityResults {
    std::map<QString, PooledScore> pooled;
    std::map<QString, QualitySeries> frames;
    int frameCount() const;
};

// The libvmaf XML log: its <frame .../> elements and its pooled
// <metric name="..." min=".." max=".." mean=".." .../> lines (the harmonic
// mean is not the mean). CR LF and LF line ends alike.
QualityResults ParseLibvmafLog(const QString &text);

// The psnr filter's statistics file ("n:1 mse_avg:... psnr_avg:... psnr_y:...
// psnr_u:... psnr_v:..." per frame) and the ssim filter's ("n:1 Y:... U:...
// V:... All:... (..)"), added to results with pooled values computed as
// ffmpeg's own summary does: PSNR from the mean of the frames' squared error
// (peak from the bit depth), SSIM as the mean of the frames.
void AddPsnrStats(QualityResults &results, const QString &text, int bitDepth = 8);
void AddSsimStats(QualityResults &results, const QString &text);

// A score for a label: "inf" as "N/A", else with three decimals (more for a
// value that three would round to a whole number: 0.9996 is not "1.000").
QString QualityScoreText(double value, bool infinite);
