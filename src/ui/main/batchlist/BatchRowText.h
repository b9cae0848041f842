#pragma once
// The texts a batch row shows, built from its item without painting: the
// header, the target settings summary with its marks, the progress figures
// and the face of the status button. Nothing here writes into the item.

#include <QColor>
#include <QList>
#include <QString>

class batchObject;
class QImage;

// "#<row + 1>  <source name>  (<size>)".
QString BatchRowHeaderText(const batchObject &item, int row);

// The target summary of the first output audio stream: the codec, then
// (unless the stream is copied) its channel layout, sample rate and bitrate,
// the source's probed values standing in for "Original" (no bitrate for a
// lossless codec); then " + N audio stream(s)" for the further streams.
// Empty without an audio stream.
QString AudioSummaryLine(const batchObject &item);
// The first output video stream: codec, then the size of the picture the
// line writes (the chosen size, or what the crop leaves of the source; left
// out while a detected crop is not yet known), frame rate and the rate
// control its mode gives the line ("CRF n", "CQP n" with NVENC, "Quality n",
// or the bitrate in kbit/s the line writes). Empty without a video stream.
// Both lines write a value as a number directly followed by its unit
// ("48000Hz", "192kbit/s", "25fps") and leave out what is not known; they
// are built from the records whenever the row is painted.
QString VideoSummaryLine(const batchObject &item);

// One mark of the summary's marks row: its text, its picture and where both
// go relative to the row's width.
struct SummaryMark {
    QString text;
    const QImage *picture = nullptr;
    int textX = 0;    // from the row's left edge
    int pictureX = 0; // from the row's left edge
};
// The marks of subtitles, filters, metadata, chapters and trimming, from
// x = width - 314 on. None for an item without an output video stream.
QList<SummaryMark> SummaryMarks(const batchObject &item, int width);

// Progress as the bar and the figures use it: 0 to 100, and 0 for a value
// that is not a number or infinite (a job whose duration is unknown).
double ShownProgress(double progress);
// The width of the progress strip of a row of the given width.
int ProgressStripWidth(double progress, int width);
// The big percentage: the progress rounded to a whole number ("42" for 42.4,
// "100" for 99.6); an infinite value (a zero duration) shows "99", one that
// is not a number "0".
QString ProgressPercentText(double progress);

// The status button's face.
struct StatusFace {
    QString caption;
    const QImage *picture = nullptr;
    QColor fill;
    QColor fillHovered;
    QColor caption_colour;         // compact rows, not hovered
    QColor caption_colour_hovered; // compact rows, hovered
    bool green = false;            // "Restart": fixed greens in both appearances
};
StatusFace StatusFaceOf(const batchObject &item, bool large);
