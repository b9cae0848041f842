// The overlay editor's display: the background frame, the overlay picture
// placed on it from the record or by the user, the mouse on it, and its
// painting.
#include "tools/overlay/WindowOverlay.h"

#include "engine/OverlayFrames.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/SliderHUD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// Width the window keeps free beside the display while no frame is shown: 954 - 713 = 241, so a
// window at its design width gives the canvas 713 pixels.
constexpr int CanvasMargin = WindowOverlay::DesignWidth - 713;
constexpr int CanvasLeft = 8;

QString SizeText(int width, int height)
{
    return QString::number(width) + u'x' + QString::number(height);
}

QString ReadableName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// Built anew on each call from the frame's own size, its displayed size and the canvas size. A
// geometry kept across LayOutDisplay would convert with the old scale.
OverlayGeometry WindowOverlay::Geometry() const
{
    return OverlayGeometry(m_background.size(), m_movieImage.size(), CanvasDisplay->size());
}

// The frame.

void WindowOverlay::getOverlayMovieImage()
{
    const auto item = EditedItem();
    if (!item)
        return;
    // Noted before the request, so that BackgroundFinished can tell whether the frame still
    // belongs to the loaded item.
    m_backgroundItem = item;
    // Without FFmpeg the default result, whose picture is null, takes the path of a failed grab at
    // once: the message appears and BackgroundShown is still emitted.
    if (FFmpegExecutable.isEmpty()) {
        BackgroundFinished(FrameResult{});
        return;
    }
    m_backgrounds.Request(OverlayBackgroundRequest(*item, OverlayTimelineSeconds(item->PlayTime, m_startPunt)));
}

void WindowOverlay::BackgroundFinished(const FrameResult &result)
{
    const auto item = m_backgroundItem.lock();
    // A frame that arrives after the item has gone, or after another was loaded, is dropped
    // without a signal.
    if (!item || item != LoadedItem())
        return;
    const bool succeeded = result.Succeeded() && !result.picture.isNull();
    if (succeeded) {
        m_frameMessage.clear();
        // The old size is taken before the frame is replaced. If it changed, the display scale did
        // too, and the overlay has to be placed again from its offsets; when a restore is waiting,
        // LoadOverlay below does that instead.
        const QSize before = m_background.size();
        m_background = result.picture;
        LayOutDisplay(false);
        if (before != m_background.size() && !m_restoreWhenShown)
            updateDisplayOverlay();
    } else {
        // The last good frame of this item stays.
        m_frameMessage = QStringLiteral("The frame could not be read");
    }
    // Tested outside the success branch: a failed grab still restores the overlay when an earlier
    // frame is there to place it on. With no frame at all the flag stays set and the next result
    // tries again.
    if (m_restoreWhenShown && !m_background.isNull()) {
        m_restoreWhenShown = false;
        LoadOverlay();
    }
    CanvasDisplay->update();
    emit BackgroundShown(succeeded);
}

// Sizes the canvas and scales the frame to fill it exactly. The overlay's rectangle is in canvas
// pixels and is not converted here, so a caller that changes the scale must follow with
// updateDisplayOverlay.
void WindowOverlay::LayOutDisplay(bool live)
{
    const int width = std::max(1, this->width() - CanvasMargin);
    if (m_background.isNull()) {
        // With no frame the canvas takes what the window leaves over: 954 x 700 gives 713 x 590.
        // The lower bound of 1 keeps a very small window from producing a zero or negative size.
        CanvasDisplay->setGeometry(CanvasLeft, 20, width, std::max(1, height() - 110));
        m_movieImage = QImage();
        return;
    }
    const QRect area = OverlayGeometry::DisplayRectFor(m_background.size(), size(), live);
    CanvasDisplay->setGeometry(area);
    m_movieImage = m_background.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The overlay.

void WindowOverlay::ClearOverlay()
{
    killall();
    LabelOriginalSize->clear();
    LabelNewSize->clear();
    EnableOverlayControls(false);
    CanvasDisplay->update();
}

void WindowOverlay::LoadOverlay()
{
    // While the guard lives, the control handlers and updateOffSet return early, so showing a
    // stored overlay does not write back to the record. It ends with this method; a movie's frame
    // comes later, and MovieFrameFinished takes a guard of its own.
    LoadingControlsGuard loading;
    const auto record = Record();
    if (!record || record->WatermarkFile.isEmpty()) {
        ClearOverlay();
        emit OverlayLoaded(false);
        return;
    }
    const QString file = record->WatermarkFile;
    // A stored file that is gone is named in the labels after the clearing, and the record's path
    // is left as it is so the user can see what to look for.
    if (!QFileInfo(file).isFile()) {
        ClearOverlay();
        TextFieldPath->setText(file);
        LabelFileType->setText(QStringLiteral("File type : not found"));
        ShowMessage(QStringLiteral("The overlay file could not be found."),
                    file + QStringLiteral("\n\nChoose it again with \"Add Image/Movie\", or remove the overlay."));
        emit OverlayLoaded(false);
        return;
    }
    // Both loaders report through OverlayLoaded themselves, the movie one only when its frame has
    // come, so these cases return without emitting.
    switch (OverlayFileKindOf(file)) {
    case OverlayFileKind::Movie: AddMovieFile(file, true); return;
    case OverlayFileKind::Image: AddImageFile(file, true); return;
    case OverlayFileKind::None: break;
    }
    ClearOverlay();
    emit OverlayLoaded(false);
}

void WindowOverlay::ShowFileLabels(const QString &path, bool movie)
{
    TextFieldPath->setText(path);
    LabelFileType->setText(movie ? QStringLiteral("File type : Movie") : QStringLiteral("File type : Image"));
}

void WindowOverlay::AddImageFile(const QString &path, bool restore)
{
    if (!Record())
        return;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // Only a restore clears the display, since the picture shown would not be the record's. A
        // failed new choice leaves the present overlay in place.
        if (restore) {
            LoadingControlsGuard loading;
            ClearOverlay();
        }
        ShowMessage(QStringLiteral("The selected image file could not be read."), path);
        emit OverlayLoaded(false);
        return;
    }
    if (restore) {
        LoadingControlsGuard loading;
        ShowFileLabels(path, false);
        m_overlayOriginal = picture;
        // updateDisplayOverlay does nothing without a rectangle. This empty one lets it through,
        // and it is replaced by the place worked out from the stored values.
        m_rect = CanvasRect{};
        updateDisplayOverlay();
        EnableOverlayControls(true);
        emit OverlayLoaded(true);
        return;
    }
    PlaceNewPicture(picture, false, path);
}

void WindowOverlay::AddMovieFile(const QString &path, bool restore)
{
    if (!Record())
        return;
    // The path and the restore choice wait here for MovieFrameFinished. A second call before the
    // frame arrives overwrites both, so the last chosen file counts.
    m_pendingMovie = path;
    m_pendingRestore = restore;
    m_movieFrames.Request(OverlayMovieFrameRequest(path));
}

void WindowOverlay::MovieFrameFinished(const FrameResult &result)
{
    // Taken out and cleared before anything else, so a further result with no file waiting finds
    // an empty path and is ignored.
    const QString path = m_pendingMovie;
    const bool restore = m_pendingRestore;
    m_pendingMovie.clear();
    if (path.isEmpty() || !Record())
        return;
    if (!result.Succeeded() || result.picture.isNull()) {
        // Nothing changes (a stored movie that cannot be read shows none).
        if (restore) {
            LoadingControlsGuard loading;
            ClearOverlay();
        }
        ShowMessage(QStringLiteral("Error reading the selected movie file!"));
        emit OverlayLoaded(false);
        return;
    }
    if (restore) {
        LoadingControlsGuard loading;
        ShowFileLabels(path, true);
        m_overlayOriginal = result.picture;
        m_rect = CanvasRect{};
        updateDisplayOverlay();
        EnableOverlayControls(true);
        emit OverlayLoaded(true);
        return;
    }
    PlaceNewPicture(result.picture, true, path);
}

void WindowOverlay::PlaceNewPicture(const QImage &picture, bool movie, const QString &path)
{
    const auto record = Record();
    if (!record || LoadingControls)
        return;
    const OverlayGeometry geometry = Geometry();
    // Place and size are counted in frame pixels, so without a frame there is nothing to convert
    // with. The check comes before the first change, which leaves record and display as they were.
    if (!geometry.Usable()) {
        ShowMessage(QStringLiteral("The frame could not be read"),
                    QStringLiteral("The overlay is placed on a frame of the item; choose the file again when the "
                                   "frame is shown."));
        emit OverlayLoaded(false);
        return;
    }
    // Runs before the new picture and rectangle are assigned, so that whatever it resets is filled
    // again below.
    killall();
    m_overlayOriginal = picture;
    record->WatermarkFile = path;
    record->WatermarkFileDisplay = ReadableName(path);
    record->WatermarkOverlayPicture = picture;
    ShowFileLabels(path, movie);
    const OverlayGeometry::NewPlacement placed = geometry.PlaceNew(picture.size(), movie);
    m_rect = placed.rect;
    if (placed.oversize) {
        ShowMessage(movie ? QStringLiteral("Warning!\n\nThe selected movie size is bigger than the movie.")
                          : QStringLiteral("Warning!\n\nThe selected image size is bigger than the movie."));
        // With the flag set ScaleChanged returns at once. Otherwise it would place the overlay
        // from the offset fields, which still hold the previous overlay's values, and overwrite
        // the rectangle just computed.
        m_publishing = true;
        CheckBoxScale->setChecked(true);
        m_publishing = false;
    }
    updateOverlay();
    // Turns the new rectangle into offsets and size and writes them to the record and the fields;
    // until here these still describe the previous overlay.
    updateOffSet();
    EnableOverlayControls(true);
    CanvasDisplay->update();
    emit OverlayLoaded(true);
}

// Goes from stored values to the display: size from the record, offsets from the text fields,
// where text that is no whole number counts as 0. updateOffSet goes the other way. Nothing is
// written to the record here, so rounding to canvas pixels cannot creep into the stored numbers
// when the window is resized.
void WindowOverlay::updateDisplayOverlay()
{
    const auto record = Record();
    if (!record || !m_rect || m_overlayOriginal.isNull())
        return;
    const OverlayGeometry geometry = Geometry();
    if (!geometry.Usable())
        return;
    const QSize size = OverlayOutputSize(m_overlayOriginal.size(), record->WatermarkRescale,
                                         record->WatermarkKeepAspectRatio, record->WatermarkScaleX,
                                         record->WatermarkScaleY);
    const int row = PopupMenuPosition->currentIndex();
    const int x = OverlayWholeNumber(TextFieldOffsetX->text()).value_or(0);
    const int y = OverlayWholeNumber(TextFieldOffsetY->text()).value_or(0);
    // The same inputs give two results: the values in frame pixels for the labels and the record,
    // and the rectangle in canvas pixels for painting and the mouse.
    m_values = geometry.StoredValues(row, size, x, y);
    m_rect = geometry.PlaceStored(row, size, x, y);
    updateOverlay();
    updateNewSizeLabel();
    CanvasDisplay->update();
}

void WindowOverlay::updateOverlay()
{
    if (!m_rect || m_overlayOriginal.isNull())
        return;
    // Scaled from the original each time, not from the last scaled copy, so repeated resizing does
    // not blur the picture further. A side of 0 would give a null image, hence the minimum of 1.
    m_overlayImage = m_overlayOriginal.scaled(std::max(1, m_rect->width), std::max(1, m_rect->height),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Goes from the rectangle on the canvas to frame pixels and stores the result. Call it only after
// the user has moved, sized or chosen an overlay; while controls are being loaded it does nothing.
void WindowOverlay::updateOffSet()
{
    const auto record = Record();
    if (!record || !m_rect || LoadingControls)
        return;
    m_values = Geometry().ValuesOf(*m_rect, PopupMenuPosition->currentIndex());
    // Keeps OffsetChanged out while the fields are filled one after the other. After the first
    // setText it would read the new X with the old Y, put the old Y back into the record and move
    // the rectangle.
    m_publishing = true;
    record->WatermarkScaleX = QString::number(m_values.width);
    record->WatermarkScaleY = QString::number(m_values.height);
    record->watermarkXOffset = QString::number(m_values.offsetX);
    record->watermarkYOffset = QString::number(m_values.offsetY);
    TextFieldOffsetX->setText(QString::number(m_values.offsetX));
    TextFieldOffsetY->setText(QString::number(m_values.offsetY));
    m_publishing = false;
    updateNewSizeLabel();
}

void WindowOverlay::updateNewSizeLabel()
{
    if (m_overlayOriginal.isNull())
        return;
    const QSize own = m_overlayOriginal.size();
    // With rescale off the output keeps the picture's own size: a 400 x 300 picture with stored
    // values of 200 x 150 then shows 400x300 in both labels.
    LabelNewSize->setText(CheckBoxScale->isChecked() ? SizeText(m_values.width, m_values.height)
                                                     : SizeText(own.width(), own.height()));
    LabelOriginalSize->setText(SizeText(own.width(), own.height()));
}

// The controls that move or size the overlay.

void WindowOverlay::PositionChanged()
{
    if (LoadingControls || m_publishing)
        return;
    // The typed offsets stay and are counted from the new reference point, so the overlay moves on
    // the display.
    updateDisplayOverlay();
}

void WindowOverlay::OffsetChanged()
{
    if (LoadingControls || m_publishing)
        return;
    // Only whole numbers reach the record; the display follows them from the
    // chosen reference point, as the conversion counts them.
    if (const auto record = Record()) {
        if (const auto x = OverlayWholeNumber(TextFieldOffsetX->text()))
            record->watermarkXOffset = QString::number(*x);
        if (const auto y = OverlayWholeNumber(TextFieldOffsetY->text()))
            record->watermarkYOffset = QString::number(*y);
    }
    updateDisplayOverlay();
}

void WindowOverlay::ScaleChanged()
{
    if (LoadingControls || m_publishing)
        return;
    // The output's size follows the switch; so does the display.
    updateDisplayOverlay();
}

void WindowOverlay::PushButton1_Action()
{
    if (!Record())
        return;
    const QString file = AskOpenFile(QStringLiteral("Select an Image or Movie file."), OverlayFileDialogFilter(),
                                     DocumentsFolder());
    if (file.isEmpty())
        return;
    switch (OverlayFileKindOf(file)) {
    case OverlayFileKind::Movie: AddMovieFile(file, false); return;
    case OverlayFileKind::Image: AddImageFile(file, false); return;
    case OverlayFileKind::None: break;
    }
    ShowMessage(QStringLiteral("This file cannot be used as an overlay."),
                QStringLiteral("Choose a picture (BMP, PNG, JPG, JPEG) or a movie (MP4, MOV, MKV, AVI, MPEG, TS, WMV, "
                               "MXF, FLV, MPG, VOB, GIF)."));
}

void WindowOverlay::ButtonRemove_Pressed()
{
    const auto record = Record();
    if (!record)
        return;
    // An empty path is what LoadOverlay takes to mean that there is no overlay.
    record->WatermarkFile.clear();
    record->WatermarkPosition = 0;
    record->watermarkTransparency = 0;
    record->watermarkXOffset = QStringLiteral("10");
    record->watermarkYOffset = QStringLiteral("10");
    {
        // The controls show the record as it is now.
        LoadingControlsGuard loading;
        // The record has to be reset before this, because the controls are filled from it; the
        // guard keeps their handlers from answering.
        m_table->Load(*record);
        ClearOverlay();
        LabelFileType->setText(QStringLiteral("File type"));
    }
    m_values = {};
    CanvasDisplay->update();
}

// The mouse on the display: one gesture per press.

void WindowOverlay::CanvasDisplay_MouseDown(QPoint at)
{
    // Exceptions must not pass through Qt's event delivery, so the mouse and paint handlers each
    // end them here.
    try {
        m_pressing = true;
        // The grabbed part and the rectangle at the press are kept for the whole gesture. Each
        // drag step is computed from them, not from the step before, so rounding does not add up.
        m_press = m_rect ? CanvasHitTest(*m_rect, at) : CanvasPress{};
        if (m_rect)
            m_pressRect = *m_rect;
        CanvasDisplay->update();
    } catch (...) {
    }
}

void WindowOverlay::CanvasDisplay_MouseDrag(QPoint at)
{
    try {
        if (!m_rect || m_press.grab == CanvasGrab::None || !Record())
            return;
        m_rect = OverlayGeometry::Dragged(m_pressRect, m_press, at, CanvasDisplay->size());
        if (m_press.grab == CanvasGrab::Whole) {
            CanvasDisplay->setCursor(Qt::ClosedHandCursor);
        } else {
            // A size set by hand counts only with rescale on, so dragging a handle ticks it. The
            // flag stops ScaleChanged from placing the overlay from the old offsets in the middle
            // of the drag.
            m_publishing = true;
            CheckBoxScale->setChecked(true);
            m_publishing = false;
            // Needed only when the size changes; moving the whole overlay reuses the scaled
            // picture.
            updateOverlay();
        }
        updateOffSet();
        CanvasDisplay->update();
    } catch (...) {
    }
}

void WindowOverlay::CanvasDisplay_MouseUp(QPoint at)
{
    try {
        // Read before the press is reset, since the reset loses which part was grabbed.
        const bool resized = m_press.grab != CanvasGrab::None && m_press.grab != CanvasGrab::Whole;
        m_pressing = false;
        m_press = {};
        // After a resize the display shows what the output gets (a kept
        // aspect ratio included).
        if (resized)
            updateDisplayOverlay();
        // Replaces the closed hand of a move with the cursor for what now lies under the mouse.
        CanvasDisplay_MouseMove(at);
        CanvasDisplay->update();
    } catch (...) {
    }
}

void WindowOverlay::CanvasDisplay_MouseMove(QPoint at)
{
    try {
        const Qt::CursorShape wanted = m_rect ? CanvasCursorFor(CanvasHitTest(*m_rect, at).grab) : Qt::ArrowCursor;
        if (CanvasDisplay->cursor().shape() != wanted)
            CanvasDisplay->setCursor(wanted);
    } catch (...) {
    }
}

// Painting: the frame, the overlay at the slider's transparency, its outline
// and handles, the guide from the reference point, the raster.

void WindowOverlay::CanvasDisplay_Paint(QPainter &p)
{
    try {
        const QSize canvas = CanvasDisplay->size();
        if (m_movieImage.isNull())
            p.fillRect(QRect(QPoint(0, 0), canvas), QColor(0x20, 0x20, 0x20));
        else
            p.drawImage(QPoint(0, 0), m_movieImage);
        // While the window is being resized only the frame is drawn; overlay, guide and raster are
        // left out.
        if (!m_resizing) {
            if (m_rect && !m_overlayImage.isNull()) {
                // The slider counts transparency and the painter opacity: 25 gives 0.75 and 100
                // gives 0, which hides the picture but not its outline.
                p.setOpacity((100 - std::clamp<qint64>(SliderTransparancy->value(), 0, 100)) / 100.0);
                p.drawImage(QPoint(m_rect->left, m_rect->top), m_overlayImage);
                p.setOpacity(1);
                if (!CheckBoxHideBounderies->isChecked()) {
                    PaintCanvasOutline(p, *m_rect);
                    if (const auto guide =
                            OverlayGeometry::GuideLine(PopupMenuPosition->currentIndex(), *m_rect, QSizeF(canvas))) {
                        QPen pen(QColor(255, 0, 0));
                        // Dash lengths are in pen widths: 2 drawn, 3 left out, starting 1 into the
                        // first dash.
                        pen.setDashPattern({2, 3});
                        pen.setDashOffset(1);
                        p.setPen(pen);
                        p.drawLine(*guide);
                    }
                }
            }
            if (!CheckBoxHideRaster->isChecked())
                PaintCanvasRaster(p, canvas, CanvasRasterDivisions(PopupMenuRasterSize->currentIndex()), 1.0);
        }
        // Drawn last, over overlay and raster, and also during a resize. On a canvas 590 high the
        // band covers rows 564 to 589.
        if (!m_frameMessage.isEmpty()) {
            const QRect band(0, canvas.height() - 26, canvas.width(), 26);
            p.fillRect(band, QColor(0, 0, 0, 170));
            p.setPen(Qt::white);
            p.drawText(band.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, m_frameMessage);
        }
    } catch (...) {
    }
}
