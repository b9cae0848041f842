#pragma once
// What a quality measurement needs to know of each of its two videos: the
// duration, the picture size, the frame rate and the codec of the first
// video stream, read from ffprobe's JSON report ("-show_streams
// -show_format -of json"), never from the text of a stream description.

#include <QByteArray>
#include <QString>

#include <atomic>

struct QualitySource {
    bool ok = false;
    QString error;           // why nothing was read (ok false)
    double durationSeconds = 0;
    int width = 0;
    int height = 0;
    double frameRate = 0;    // 0 when the file does not say
    QString frameRateText;   // the rate as ffprobe gives it ("30000/1001"); empty when unknown
    QString codec;
    int bitDepth = 8;        // of the pixel format, for the PSNR peak
};

// The report's first video stream and the container's duration.
QualitySource ParseQualitySourceReport(const QByteArray &json);
// ffprobe beside the ffmpeg in use, else on the PATH; empty when none.
QString FFprobeExecutable();
// Runs ffprobe on the file (with a time-out; stop ends it) and parses it.
QualitySource ProbeQualitySource(const QString &path, const std::atomic<bool> *stop = nullptr);
