#pragma once
// The mock of the contact sheet that the sheet window draws from its
// settings: the header templates and the cell grid, with the same column
// rule the sheet itself uses. Settings that are not usable sizes
// (settings_files/SheetSettings.h) give the header only.

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

struct Preferences;

struct SheetMockSettings {
    int mode = 0; // 0 columns and rows, 1 thumbnail size
    bool fileName = true, fileSize = true, duration = true, resolution = true, videoCodec = true,
         audioCodec = true;
    QString canvasSize = QStringLiteral("800x600");
    int columns = 6, rows = 6;
    QString thumbnailWidth = QStringLiteral("200");
    QString thumbnailHeight; // empty: 16:9 cells
    bool showTime = true;
    static SheetMockSettings Of(const Preferences &prefs);
};

struct SheetMock {
    struct Line {
        QString text;
        double baseline;
    };
    std::vector<Line> header;   // the templates, 15 apart from baseline 15
    std::vector<QRectF> cells;  // row by row, 10 below the header
    bool timeStamps = false;    // "00:00:00" at each cell's left + 4, top + 13
    int columns = 0, rows = 0;
    QSizeF size;                // the whole sheet: the canvas width, the header and grid's height
};
// The mock of the settings; a size that is not usable gives the header only.
SheetMock SheetMockFor(const SheetMockSettings &settings);
