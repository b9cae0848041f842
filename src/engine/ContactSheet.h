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
    int imageFormat = 0;    // 0 JPG, 1 PNG, 2 BMP
    double durationSeconds = 0;
    QString durationText;   // as shown in the header
    QStringList headerLines; // see ContactSheetHeader
    QString pictureFile;    // where each grab is written (a work file); a unique temporary name when empty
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

// The ffmpeg arguments that grab the frame at t seconds, scaled to width
// tileWidth, with its time stamp when a font is given, into a picture file.
QStringList ContactSheetGrabArguments(const QString &outputFile, double t, int tileWidth, const QString &fontFile,
                                      const QString &pictureFile);

// Makes the sheet; false when nothing could be saved or the canvas size is
// not a usable "<width>x<height>" (at most 8192 a side). cancelled is asked
// between the grabs.
bool MakeContactSheet(const ContactSheetRequest &request, const std::function<bool()> &cancelled);
