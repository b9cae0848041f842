#pragma once
// Movie to images: the dialog's choices as a request, the ffmpeg options
// they give (size, which frames, image format), the names of the image
// sequence, the duration the run covers and the rule by which ffmpeg's
// "time=" reports become progress. No window.

#include <QString>
#include <QStringList>

#include <optional>

class batchObject;

// What the dialog chose; rows as its popups list them.
struct MovieToImagesRequest {
    int formatRow = 0;     // MovieToImagesFormatRows
    int resolutionRow = 0; // MovieToImagesResolutionRows; 0 keeps the source's size
    QString width, height; // the size fields (used when resolutionRow is not 0)
    int frameModeRow = 0;  // "Every Frame", "x Frames", "Every x Seconds"
    QString frameNumber;   // N of the frame mode ("" : every frame)
    int numberingRow = 5;  // "%01d" ... "%20d"
};

QStringList MovieToImagesFormatRows();
QStringList MovieToImagesResolutionRows();
QStringList MovieToImagesFrameModeRows();
QStringList MovieToImagesNumberingRows();
// The width and height a resolution row puts into the size fields (empty for "Original").
std::pair<QString, QString> MovieToImagesSizeOfRow(int row);

struct MovieToImagesOptions {
    QStringList args;       // between the input and the image pattern, "-f image2" last
    QString imageExtension; // ".png", ".tiff", ".tga" ...
    QString refusal;        // why the choices give no run (then args is empty)
};
MovieToImagesOptions MovieToImagesArguments(const MovieToImagesRequest &request);

// Where the images go and how they are named: <folder>/<stem><extension>
// is the name the run is known by (it is never written, and the batch item
// keeps its own output), <folder>/<stem>-<numbering><imageExtension> names
// the images. The stem is the source's complete base name; a name that is
// taken (that one, or the first image an earlier export wrote) moves on to
// <stem>_0 ... <stem>_100. Nothing when all are taken. The folder and the
// stem go into ffmpeg's pattern as literals: a "%" in them names itself.
struct ImageOutput {
    QString outputFile;
    QString imagePattern; // for ffmpeg
    QString firstImage;
    QString folder;

    // The file of the image numbered n (the first is number 1).
    QString ImageFile(qint64 n) const;
    // How many images the run left: numbers 1, 2, ... as long as each is there.
    qint64 CountImages() const;

    QString namePrefix;   // <folder>/<stem>-
    int numberWidth = 1;  // the numbering's digits, zero-padded
    QString imageExtension;
};
std::optional<ImageOutput> createImageOutputFile(const QString &source, const QString &folder,
                                                 const QString &extension, const QString &numbering,
                                                 const QString &imageExtension);
// The folder of the images: the source's own with "Destination folder is
// same as source", else the item's destination (the source's when it has none).
QString MovieToImagesFolder(const batchObject &item, bool sameAsSource);

// Why the item gives no images (empty when it does): no current item, a
// source that is not there, or a file without a picture (a sound file).
QString MovieToImagesRefusal(const batchObject *item);

// The whole seconds of source the run covers: the trim length, else the
// play time less the trim start.
qint64 MovieToImagesDurationSeconds(const batchObject &item);

// ffmpeg's "time=" reports as progress: the first report of each piece of
// output counts; a value is taken while it does not go back and the last
// one taken is below the duration.
class MovieToImagesProgress
{
public:
    explicit MovieToImagesProgress(qint64 durationSeconds) : m_duration(durationSeconds) {}
    // True when the piece gave a new value.
    bool Offer(const QString &chunk);
    qint64 Value() const { return m_last; }

private:
    qint64 m_duration;
    qint64 m_last = 0;
    bool m_any = false;
};
