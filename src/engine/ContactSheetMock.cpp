/*
 * Works out the layout of a contact sheet from settings alone, without grabbing a frame.
 * SheetMockSettings::Of copies the preferences as they stand, and SheetMockFor checks or clamps
 * them, then places header lines first and cells below. The column count comes from
 * ContactSheetGridFor, so a change to that rule shows here too.
 */
#include "engine/ContactSheetMock.h"

#include "engine/ContactSheet.h"
#include "model/TextRules.h"
#include "settings_files/Preferences.h"
#include "settings_files/SheetSettings.h"

#include <algorithm>

SheetMockSettings SheetMockSettings::Of(const Preferences &prefs)
{
    SheetMockSettings s;
    s.mode = prefs.ThumbnailMode;
    s.fileName = prefs.CheckBoxFileName;
    s.fileSize = prefs.CheckBoxFileSize;
    s.duration = prefs.CheckBoxDuration;
    s.resolution = prefs.CheckBoxResolution;
    s.videoCodec = prefs.CheckBoxVideoCodec;
    s.audioCodec = prefs.CheckBoxAudioCodec;
    s.canvasSize = prefs.ThumbnailCanvasSize;
    s.columns = prefs.ThumbnailSliderColumns;
    s.rows = prefs.ThumbnailSliderRows;
    s.thumbnailWidth = prefs.SheetThumbnailWidth;
    s.thumbnailHeight = prefs.SheetThumbnailHeight;
    s.showTime = prefs.ShowThumbnailTime;
    return s;
}

SheetMock SheetMockFor(const SheetMockSettings &s)
{
    SheetMock mock;
    // The audio codec switch appears twice because it governs two header lines.
    const std::pair<bool, const char *> lines[] = {
        {s.fileName, "File : <pathtofile>"},          {s.fileSize, "Size : <size>"},
        {s.duration, "Duration : <duration>"},        {s.resolution, "Resolution : <resolution>"},
        {s.videoCodec, "Video Codec : <videocodec>"}, {s.audioCodec, "Audio Codec : <audiocodec>"},
        {s.audioCodec, "Audio Channels : <channels>"},
    };
    double header = 0;
    for (const auto &[shown, text] : lines) {
        if (!shown)
            continue;
        // Advances only for lines that are shown, so hidden ones leave no gap.
        header += 15;
        mock.header.push_back({QLatin1String(text), header});
    }
    mock.timeStamps = s.showTime;
    const std::optional<QSize> canvas = SheetCanvasSize(s.canvasSize);
    const bool bySize = s.mode != 0;
    // The thumbnail texts are checked only when they are used, so a bad one does not matter in the
    // columns mode.
    if (!canvas || (bySize && !ValidSheetThumbnailWidth(s.thumbnailWidth))
        || (bySize && !ValidSheetThumbnailHeight(s.thumbnailHeight))) {
        // Without usable sizes, cells stays empty and columns and rows stay 0. The width is 0 when
        // the canvas itself cannot be read.
        mock.size = QSizeF(canvas ? canvas->width() : 0, header + 10);
        return mock;
    }
    const double width = canvas->width();
    // The columns by the sheet's own rule.
    const ContactSheetGrid grid = ContactSheetGridFor(s.mode, std::clamp(s.columns, 2, 16), canvas->width(),
                                                      canvas->height(), s.thumbnailWidth, s.thumbnailHeight);
    mock.columns = grid.columns;
    mock.rows = std::clamp(s.rows, 1, 16);
    // Cells share the full width: in the size mode, a canvas of 800 and thumbnails of 300 give 2
    // columns, each 400 wide.
    const double cellWidth = width / mock.columns;
    // There is no real frame to measure, so 16:9 stands in when no height is set: 800 over 6
    // columns gives cells 133.33 wide and 75 high.
    const double cellHeight = bySize && !s.thumbnailHeight.isEmpty() ? Val(s.thumbnailHeight) : cellWidth * 9 / 16;
    for (int r = 0; r < mock.rows; ++r)
        for (int c = 0; c < mock.columns; ++c)
            mock.cells.emplace_back(c * cellWidth, r * cellHeight + header + 10, cellWidth, cellHeight);
    // Seven header lines and 6 rows of 75 give 105 + 10 + 450, so a height of 565.
    mock.size = QSizeF(width, header + 10 + mock.rows * cellHeight);
    return mock;
}
