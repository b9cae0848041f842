#pragma once
// The numbered image series a movie is made of, found from one of its
// pictures: the number run of a name, the folder scan (the lowest and the
// highest number of the series), the dialog's defaults (counter width, rate,
// ffmpeg's input pattern), the movie's output name and its duration estimate.
// Plain functions over files and texts; no window.

#include <QString>
#include <QStringList>

#include <optional>

class batchObject;

// Why no movie can be made from the item (empty when one can): no current
// item, a source that is not there, or a source that is not a picture (one
// picture of the series is the item; a single picture without a number
// becomes a still movie).
QString ImagesToMovieRefusal(const batchObject *item);

// The leftmost run of digits directly followed by a full stop ("image00001.jpg"
// gives "00001", "scene7.5.jpg" "7"); "NA" when there is none.
QString getNumberSequence(const QString &fileName);

struct ImageSequenceScan {
    QString first = QStringLiteral("NA"); // number runs as written, leading zeros kept
    QString last = QStringLiteral("NA");
    int count = 0;   // pictures in the series
    QString message; // for the user, empty when the series was found
};

// The series of the picture: the files of its folder that are not hidden,
// not folders, and are named as it is (the same text before the number run
// and after it, the same suffix), sorted by their numbers. A picture without
// a number run is a series of its own (first and last "NA").
ImageSequenceScan ScanImageSequenceForFolder(const QString &picture);

struct ImagesToMovieDefaults {
    QString start, end;   // the fields "Start Image" and "End Image"
    int counterRow = -1;  // row of the counter formats ("%05d" is row 4)
    QString fps;          // "Frames Per Second"
    QString inputFile;    // ffmpeg's input, quoted for the stored line
    QString inputPattern; // the same, unquoted
};
// What the dialog opens with for the picture and the scan: the counter width
// of the first number, the item's rate (videoFps, when a number above 0) or
// "25", and the input "<folder>/<prefix>%0Nd.<suffix>" whose prefix is the
// picture's own name before its number run (a "%" in the folder or prefix
// doubled); a picture without a number is its own input.
ImagesToMovieDefaults ImagesToMovieDefaultsFor(const QString &picture, const ImageSequenceScan &scan,
                                               const QString &videoFps);
// The counter formats "%01d" ... "%20d".
QStringList CounterFormatRows();

// "image00001.jpg" gives "image00001-movie"; a name without a dot stays.
QString ImagesToMovieDefaultName(const QString &sourceFileName);
// The default name with the extension (".mp4") in the folder.
QString ImagesToMovieOutputFile(const QString &folder, const QString &sourceFileName, const QString &extension);

struct ImagesToMovieEstimate {
    qint64 frames = 0;     // pictures read: end - start + 1
    double seconds = 0.0;  // length of the movie
    QString refusal;       // why the fields give no movie (then the rest is 0)
};
// The fields as the user left them. start/end "NA": a single picture. A
// looped movie with a length lasts that length; otherwise every picture is
// shown one frame long, or frameDuration seconds when that is a number.
ImagesToMovieEstimate EstimateImagesToMovie(const QString &start, const QString &end, const QString &fps,
                                            const QString &frameDuration, bool loop, const QString &movieLength);
