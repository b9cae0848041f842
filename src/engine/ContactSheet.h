#pragma once
// The contact sheet of a converted video: rows × columns frames grabbed by
// ffmpeg at even steps through the output, each with its time stamp, tiled
// under a header (file name, size, duration, resolution, codecs) and saved
// beside the output as "<name>_sheet.jpg", ".png" or ".bmp".

#include <QString>
#include <QStringList>

#include <functional>

// Seconds as "hh:mm:ss"; escaped writes "\:" between the fields, as
// ffmpeg's drawtext filter needs.
QString SecondsToTime(double seconds, bool escaped);

struct ContactSheetRequest {
    QString ffmpeg;
    QString outputFile;     // the converted file the frames come from
    int columns = 6;
    int rows = 6;
    QString canvasSize = QStringLiteral("800x600");
    // 0 "Fit according Columns and Rows", 1 "Fit according Thumbnail Size"
    // (the columns follow from the canvas width and the thumbnail size).
    int mode = 0;
    QString thumbnailWidth = QStringLiteral("200");
    QString thumbnailHeight; // empty: the frame's own aspect ratio
    int imageFormat = 0;    // 0 JPG, 1 PNG, 2 BMP
    double durationSeconds = 0;
    QString durationText;   // as shown in the header
    QStringList headerLines; // see ContactSheetHeader
    QString pictureFile;    // where each grab is written (a work file of the job); no sheet without it
};

// The header lines, by the check boxes of the sheet window.
struct ContactSheetHeaderData {
    bool fileName = true, fileSize = true, duration = true, resolution = true, audioCodec = true;
    QString outputFile;
    qint64 outputSize = 0;
    QString durationText;
    bool hasVideo = false;
    QString videoResolutionChoice; // the video record's resolution ("Original", "Ignore", "Custom"...)
    QString resolutionX, resolutionY, sourceResolution;
    QString videoCodecChoice, sourceVideoCodec;
    bool hasAudio = false;
    QString audioCodecChoice, audioChannelsChoice, sourceAudioCodec, sourceAudioChannels;
};
QStringList ContactSheetHeader(const ContactSheetHeaderData &data);

// The sheet's file: the output's name without extension and the suffix of
// the format.
QString ContactSheetFile(const QString &outputFile, int imageFormat);

// The grid of a sheet: the columns and the tile size given to the scale
// filter (height -1 keeps the frame's aspect ratio). In the first mode the
// canvas width is shared by the columns; in "Fit according Thumbnail Size"
// the tiles have the thumbnail width (200 when it is not a positive number,
// at most the canvas) and height (at most the canvas height), and as many
// columns as fit into the canvas width.
struct ContactSheetGrid {
    int columns = 1;
    int tileWidth = 0;
    int tileHeight = -1;
};
ContactSheetGrid ContactSheetGridFor(int mode, int columns, int canvasWidth, int canvasHeight,
                                     const QString &thumbnailWidth, const QString &thumbnailHeight);

// The ffmpeg arguments that grab the frame at t seconds, scaled to
// tileWidth × tileHeight, with its time stamp when a font is given, into a
// picture file.
QStringList ContactSheetGrabArguments(const QString &outputFile, double t, int tileWidth, const QString &fontFile,
                                      const QString &pictureFile, int tileHeight = -1);

// The time of tile n of count tiles over a video of the duration: even
// steps from the start, the last one a step before the end, so that every
// tile has a frame to show.
double ContactSheetTileTime(int n, int count, double durationSeconds);

// How a sheet came out: the tiles it was asked for and those that got a
// frame (a grab that fails leaves its tile black).
struct ContactSheetTiles {
    int asked = 0;
    int drawn = 0;
    QStringList missingTimes; // "00:01:23" of each tile without a frame
};

// Makes the sheet; false when nothing could be saved or the canvas size is
// not a usable "<width>x<height>" (at most 8192 a side). cancelled is asked
// between the grabs; tiles (when given) tells how many tiles got a frame.
bool MakeContactSheet(const ContactSheetRequest &request, const std::function<bool()> &cancelled,
                      ContactSheetTiles *tiles = nullptr);
