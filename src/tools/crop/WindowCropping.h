#pragma once
// The crop window ("Cropping"): one frame of the item on the canvas with the
// crop rectangle, its corner handles, the veil and the raster (manual mode),
// or the rendered crop of an automatic mode; the time strip that chooses the
// moment; the column of crop settings; and "Preview", which plays the item
// with its crop in the pipe player.
//
// One window for the run, made hidden, hidden on Escape and close. It edits
// the item and the "Cropping" record it was loaded for (both by identity),
// follows the batch, ignores edits when no item is current, and its loader
// writes nothing. No program runs on this thread: the frame, the detection
// and the rendered crop are requests to core (frame renderer, crop-size
// detection), whose results land in the item and record they began for;
// stale ones are dropped. A failure keeps the previous picture and margins
// and says so under the picture. The preview is the one this window started
// (OwnedPreview): Stop and close end that one only.
// User-interface thread only.

#include "engine/FrameRenderer.h"
#include "tools/crop/CropCanvasState.h"
#include "tools/crop/CropControl.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <QImage>
#include <QTimer>

#include <functional>
#include <memory>

class BarCanvas;
class CropPreviewRenderer;
class OwnedPreview;
class QPushButton;
class batchObject;
struct CropDetectionResult;
struct FilterObject;

class WindowCropping : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowCropping(QWidget *parent = nullptr);
    ~WindowCropping() override;

    BarCanvas *CanvasDisplay = nullptr;
    BarCanvas *SliderTimeCropping = nullptr;
    QPushButton *ButtonPreview = nullptr;

    QWidget *Control(CropControl id) const { return m_table->Control(id); }
    template <class W>
    W *Get(CropControl id) const
    {
        return m_table->Get<W>(id);
    }

    // The frame: the item's cached one at once, else a grab at the strip's
    // moment (laid out when it comes). The rectangle then shows the record's
    // margins.
    void getMovieImage();
    // reload: the frame again (cached or grabbed) and the strip reset; in
    // every case the rectangle placed from the four fields.
    void updateDisplay(bool reload);
    // "1920x1080" and the size of the picture the stored crop gives the file
    // ("1904x800"; empty while a detected crop is not known).
    void updateNewSizeLabel();
    void InitialiseCroppingStrip();
    // The rendered crop of the automatic mode shown (only shown: the
    // rectangle keeps the grabbed frame's scale).
    void createCropPreview();

    // The record edits land in: the loaded "Cropping" record while its item
    // is current and holds it; else null.
    std::shared_ptr<FilterObject> EditedFilter() const;

    // What the canvas and strip share, the pictures, and the note shown under
    // the picture (why no frame, a failed grab or detection).
    const CropCanvasState &Canvas() const { return m_state; }
    QImage MovieImage() const { return m_movie; }
    QImage OriginalMovieImage() const { return m_original; }
    QString Note() const { return m_note; }
    FrameRenderer &Frames() { return m_frames; }
    OwnedPreview &Preview() { return *m_preview; }
    CropPreviewRenderer &CropPreview() { return *m_cropPreview; }
    bool Detecting() const;

    // How a detection starts for an item and record (tests put a fake in):
    // true when one started; its result comes back through
    // DetectionFinished. The default runs the crop-size detection of core.
    using DetectionStarter =
        std::function<bool(const std::shared_ptr<batchObject> &, const std::shared_ptr<FilterObject> &)>;
    void SetDetectionStarter(DetectionStarter starter);
    void DetectionFinished(const CropDetectionResult &result);
    // How long a change of a detection setting waits for the next one.
    int detectionDelayMs = 250;

signals:
    void FrameShown();
    void CropPreviewShown();

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void ClearShown();

    // The canvas.
    void CanvasDisplay_Paint(QPainter &painter);
    void CanvasDisplay_MouseDown(QPoint at);
    void CanvasDisplay_MouseDrag(QPoint at);
    void CanvasDisplay_MouseUp(QPoint at);
    void CanvasDisplay_MouseMove(QPoint at);
    void CanvasDisplay_MouseExit();

    // The strip.
    void SliderTimeCropping_Paint(QPainter &painter);
    void SliderTimeCropping_MouseDown(double x);
    void SliderTimeCropping_MouseDrag(double x);
    void SliderTimeCropping_MouseUp(double x);
    void SliderTimeCropping_MouseMove(double x);

    // The control rows' handlers.
    void Convert_FilterAutoCropTypes_Change();
    void DetectionSetting_Change();
    void Convert_FilterCropTop_TextChanged();
    void Convert_FilterCropBottom_TextChanged();
    void Convert_FilterCropLeft_TextChanged();
    void Convert_FilterCropRight_TextChanged();
    void PopupMenu4_Change();
    void Raster_Change();
    void ButtonPreview_Action();

    // Rules the handlers share.
    int CropModeRow() const;
    bool ManualMode() const { return CropModeRow() == 4; }
    // The record crops square pixels ("Auto"): its frame is grabbed so.
    bool SquarePixels() const;
    void ApplyModeStates();
    // "Cropping to 4:3" and "to 16:9": the fields show the centred area of
    // that shape the conversion keeps (CropOutcomeOf), whatever margins the
    // record held; stored as the user's change unless loading.
    void ShowFixedShapeMargins();
    void StoreMargin(CropControl field);
    void TypedEdge(CropControl field);
    CropFieldTexts FieldTexts() const;
    void SetFieldTexts(const CropFieldTexts &texts);
    QSize SourceSize() const;
    QRect CanvasPlace(QSize frame) const;
    void LayOutFrame(const QImage &original);
    void PlaceFromFields();
    void RequestFrame();
    void FrameFinished(const FrameResult &result);
    void CropPreviewFinished(const QImage &picture);
    void RefreshForSettings();
    void ScheduleDetection();
    void RunDetection();
    void RowChanged(int row);
    void Event_Activate();
    void Event_Resized();
    void ShowPreviewIdle();
    bool PipePlayerChosen() const;
    void RestartPreviewIfPlaying();

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<FilterObject>> m_table;
    std::weak_ptr<FilterObject> m_filter;
    CropCanvasState m_state;
    QImage m_movie;    // MovieImage: what the canvas shows
    QImage m_original; // OriginalMovieImage: the frame at full size
    QString m_note;

    FrameRenderer m_frames;
    std::weak_ptr<batchObject> m_frameItem;
    // The frame grab on its way (its request's token), 0 for none: a grab
    // that was cancelled or superseded is none.
    quint64 m_frameToken = 0;
    std::unique_ptr<CropPreviewRenderer> m_cropPreview;
    std::weak_ptr<batchObject> m_cropPreviewItem;
    std::unique_ptr<OwnedPreview> m_preview;

    DetectionStarter m_startDetection;
    std::weak_ptr<FilterObject> m_detectingFilter;
    QTimer m_detectionDelay;
    QTimer m_resizeEnd;
};

// The window, made (hidden) on first use; null until then.
WindowCropping &WindowCroppingInstance();
WindowCropping *ExistingWindowCropping();
