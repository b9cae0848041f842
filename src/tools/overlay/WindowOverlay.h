#pragma once
// The overlay editor: one overlay record of the item it was loaded for (a
// picture or a movie laid over the video), placed and sized with the mouse
// on a frame of the item, with its transparency, reference point, offsets,
// loop and rescale; a timeline strip chooses the frame shown and where a
// live preview starts.
//
// - The frame is a request to the frame renderer (off this thread, newest
//   wins, time-out, private folder), in the pixels where the conversion
//   lays the overlay on. A failed grab says "The frame could not be read"
//   and keeps the last good frame of the item.
// - The overlay's place and size in frame pixels are the truth (the
//   record's offsets and rescale size); the display shows them through
//   OverlayGeometry and is written back only on a user's drag, typed offset,
//   reference point or new file. Opening writes nothing.
// - A movie overlay's first frame is grabbed the same way; a failure says
//   "Error reading the selected movie file!" and changes nothing.
// - Preview/Stop acts on the preview this window started (OwnedPreview),
//   never on a conversion; closing the window ends that preview only.
// - One floating window for the run, hidden on Escape and close. It follows
//   its item and record by identity and does nothing without them.
// User-interface thread only.

#include "engine/FrameRenderer.h"
#include "tools/overlay/OverlayControl.h"
#include "tools/overlay/OverlayGeometry.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <QImage>
#include <QTimer>

#include <memory>
#include <optional>

class BarCanvas;
class OwnedPreview;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SliderHUD;
class batchObject;
struct FilterObject;

class WindowOverlay : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowOverlay(QWidget *parent = nullptr);
    ~WindowOverlay() override;

    static constexpr int DesignWidth = 954;
    static constexpr int DesignHeight = 700;

    // The controls, in the order they are made.
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label16 = nullptr;
    QCheckBox *CheckBoxHideRaster = nullptr;
    QCheckBox *CheckBoxHideBounderies = nullptr;
    QPushButton *ButtonPreview = nullptr;
    QLabel *TextFieldPath = nullptr;
    QLabel *LabelFileType = nullptr;
    QComboBox *PopupMenuRasterSize = nullptr;
    QCheckBox *CheckBoxLoop = nullptr;
    QCheckBox *CheckBoxKeepAspectRatio = nullptr;
    QPushButton *PushButton1 = nullptr;
    BarCanvas *CanvasDisplay = nullptr;
    SliderHUD *SliderTransparancy = nullptr;
    QLabel *Label13 = nullptr;
    QComboBox *PopupMenuPosition = nullptr;
    QLineEdit *TextFieldOffsetX = nullptr;
    QLineEdit *TextFieldOffsetY = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label12 = nullptr;
    QCheckBox *CheckBoxScale = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *LabelOriginalSize = nullptr;
    QLabel *LabelNewSize = nullptr;
    QPushButton *ButtonRemove = nullptr;
    BarCanvas *SliderCanvasOverlay = nullptr;

    QWidget *Control(OverlayControl id) const { return m_table->Control(id); }

    // Resets the window for its record: the controls disabled, the frame
    // at the start of the timeline asked for, the stored overlay shown when
    // the frame has come. Writes nothing.
    void Initialise();

    // The handlers of the controls.
    void ButtonPreview_Pressed();
    void PushButton1_Action();
    void ButtonRemove_Pressed();
    // Makes the file the overlay (restore: the record's stored place and
    // size, nothing written; otherwise centred at its own size, written).
    void AddImageFile(const QString &path, bool restore);
    void AddMovieFile(const QString &path, bool restore);

    // What the rest of the program and the tests read.
    QImage MovieImage() const { return m_movieImage; }
    QImage OriginalBackgroundImage() const { return m_background; }
    QImage OverlayImage() const { return m_overlayImage; }
    QImage OriginalOverlayImage() const { return m_overlayOriginal; }
    std::optional<CanvasRect> DrawRectangle() const { return m_rect; }
    OverlayFrameValues FrameValues() const { return m_values; }
    OverlayGeometry Geometry() const;
    double StartPuntOverlay() const { return m_startPunt; }
    double StopPuntOverlay() const { return m_stopPunt; }
    // Sets the timeline's handle as a drag would, and releases it there.
    void MoveTimelineTo(double position);
    FrameRenderer &Backgrounds() { return m_backgrounds; }
    FrameRenderer &MovieFrames() { return m_movieFrames; }
    OwnedPreview &Preview() { return *m_preview; }
    bool Resizing() const { return m_resizing; }
    // "The frame could not be read" after a failed grab, else empty.
    QString FrameMessage() const { return m_frameMessage; }
    // The record shown (null: none).
    std::shared_ptr<FilterObject> Record() const;

signals:
    // A background frame has been shown or refused, the overlay placed.
    void BackgroundShown(bool succeeded);
    void OverlayLoaded(bool succeeded);

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    int ShownRecord() const override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The controls' handlers.
    void DisplaySwitchChanged();
    void PositionChanged();
    void OffsetChanged();
    void ScaleChanged();
    void TransparencyChanged();
    void ShowPreviewIdle();
    void ShowPreviewRunning();
    void Activated();

    // The display.
    void CanvasDisplay_Paint(QPainter &p);
    void CanvasDisplay_MouseDown(QPoint at);
    void CanvasDisplay_MouseDrag(QPoint at);
    void CanvasDisplay_MouseUp(QPoint at);
    void CanvasDisplay_MouseMove(QPoint at);

    // The timeline.
    void SliderCanvasOverlay_Paint(QPainter &p);
    void SliderCanvasOverlay_MouseDown(double x);
    void SliderCanvasOverlay_MouseDrag(double x);
    void SliderCanvasOverlay_MouseUp(double x);
    void SliderCanvasOverlay_MouseMove(double x);
    void InitialiseOverlayStrip();
    void RowChanged(int row);

    // The frame and the overlay.
    void getOverlayMovieImage();
    void BackgroundFinished(const FrameResult &result);
    void ShowBackground(const QImage &frame);
    void LayOutDisplay(bool live);
    void LoadOverlay();
    void MovieFrameFinished(const FrameResult &result);
    void PlaceNewPicture(const QImage &picture, bool movie, const QString &path);
    void updateDisplayOverlay();
    void updateOverlay();
    void updateOffSet();
    void updateNewSizeLabel();
    void EnableOverlayControls(bool enabled);
    void ShowFileLabels(const QString &path, bool movie);
    void killall();
    void ClearOverlay();
    void ResizeEnded();

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<FilterObject>> m_table;
    std::unique_ptr<OwnedPreview> m_preview;
    std::weak_ptr<FilterObject> m_record;

    FrameRenderer m_backgrounds;
    FrameRenderer m_movieFrames;
    std::weak_ptr<batchObject> m_backgroundItem;
    QString m_frameMessage;
    QString m_pendingMovie;
    bool m_pendingRestore = false;
    bool m_restoreWhenShown = false;

    QImage m_background;     // the frame in its own pixels
    QImage m_movieImage;     // the frame as displayed
    QImage m_overlayOriginal; // the overlay picture at its own size
    QImage m_overlayImage;   // the overlay picture at the rectangle's size
    std::optional<CanvasRect> m_rect;
    OverlayFrameValues m_values;

    CanvasPress m_press;
    CanvasRect m_pressRect;
    bool m_pressing = false;
    bool m_publishing = false;

    double m_startPunt = 0;
    double m_stopPunt = 0;
    int m_breedte = 0;
    bool m_draggingStart = false;

    bool m_resizing = false;
    QTimer m_resizeEnd;
};

WindowOverlay &WindowOverlayInstance();
WindowOverlay *ExistingWindowOverlay();
