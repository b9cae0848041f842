#pragma once
// The colour adjustments window ("Color Adjustments"): one frame of the item
// with the colour record's adjustments applied, the timeline that chooses
// the frame's moment, sixteen sliders, the colour-space and LUT lists, the
// vignette's flicker, and Compare (held down: the frame unadjusted), Reset
// and Preview (the item with its adjustments in the preview player).
//
// One window for the run, made hidden, hidden on Escape and close. It edits
// the "ImageFX" record it was loaded for, kept by identity: a record of
// another type, or none, makes every control write nowhere; loading writes
// nothing (the suggested input colour space only sets the list). Pictures
// are requests to core: the base frame to the frame renderer, the adjusted
// frame to the colour preview renderer (newest values win, a failure shows a
// mark, never an older picture). Hiding ends and waits for both and stops
// only the player preview this window started. User-interface thread only.

#include "engine/ColourPreview.h"
#include "engine/FrameRenderer.h"
#include "tools/colour/ColourControl.h"
#include "tools/colour/ColourRules.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <QImage>
#include <QTimer>

#include <memory>

class BarCanvas;
class OwnedPreview;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class SliderHUDBase;
struct ColourSliderRow;
struct FilterObject;
class batchObject;

class WindowColorAdjustments : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowColorAdjustments(QWidget *parent = nullptr);
    ~WindowColorAdjustments() override;

    BarCanvas *CanvasPreview = nullptr;
    BarCanvas *SliderTimeImagePreview = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *ImageVignetteFlicker = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *PopupMenuColorSpaceIN = nullptr;
    QComboBox *PopupMenuColorspaceOUT = nullptr;
    QComboBox *PopupMenuLUTS = nullptr;
    QPushButton *ButtonPreview = nullptr;
    QPushButton *PushButton4 = nullptr; // "Compare"
    QPushButton *PushButton3 = nullptr; // "Reset"
    QTimer TimerImagePreview;

    // Set up for the loaded record once the window shows: the base frame at
    // 1 s, the repaint timer, the timeline.
    void Initialise();
    void InitialiseImagePreviewStrip();
    // Grabs the base frame at timeCode at the canvas's width; the adjusted
    // frame follows when it has come.
    void createPreviewBaseImage();
    // Asks for the adjusted frame of the record's values.
    void RequestRender();

    SliderHUDBase *Slider(ColourControl id) const;
    QWidget *Control(ColourControl id) const { return m_table->Control(id); }
    // The record the controls write (null: none, or not an "ImageFX" one).
    std::shared_ptr<FilterObject> EditedRecord() const;

    QImage OriginalPic() const { return m_originalPic; }
    QImage PreviewPic() const { return m_previewPic; }
    QString Mark() const { return m_mark; }
    bool ShowOriginal() const { return m_showOriginal; }
    QString TimeCode() const { return m_timeCode; }
    double PreviewRatio() const { return m_previewRatio; }
    double StartPunt() const { return m_startPuntImagePreview; }
    double StopPunt() const { return m_stopPuntImagePreview; }
    int Breedte() const { return m_breedteImagePreview; }
    const LutList &Luts() const { return m_luts; }
    ColourPreviewRenderer &Colour() { return m_colour; }
    FrameRenderer &BaseFrames() { return m_baseFrames; }
    OwnedPreview &Player() { return *m_player; }

    // The timeline's handlers (x in the strip's pixels).
    void SliderTimeImagePreview_MouseDown(double x);
    void SliderTimeImagePreview_MouseDrag(double x);
    void SliderTimeImagePreview_MouseUp(double x);
    void SliderTimeImagePreview_MouseMove(double x);
    void SliderTimeImagePreview_MouseExit();

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    // The record shown, found again by identity (-1 when it has gone).
    int ShownRecord() const override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void CreateControls();
    void LoadRecord(const FilterObject *record);
    void FillLutList(const QString &stored);

    void Slider_Open(const ColourSliderRow &row);
    void Slider_valueChanged(const ColourSliderRow &row);
    void PopupMenuColorSpaceIN_Change();
    void PopupMenuColorspaceOUT_Change();
    void PopupMenuLUTS_Change();
    void ImageVignetteFlicker_ValueChanged();
    void PushButton4_MouseDown();
    void PushButton4_MouseUp();
    void PushButton3_Pressed();
    void ButtonPreview_MouseDown();
    void TimerImagePreview_Action();
    void Event_Activate();
    void Event_Resized();

    void CanvasPreview_Paint(QPainter &painter);
    void SliderTimeImagePreview_Paint(QPainter &painter);
    void BaseFrameFinished(const FrameResult &result);
    void RenderFinished(const FrameResult &result);
    void ShowPlayerIdle();
    void RestartPlayerPreview();
    void RowChanged(int row);
    void StopPictures();

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<>> m_table;
    std::weak_ptr<FilterObject> m_record;
    FrameRenderer m_baseFrames;
    ColourPreviewRenderer m_colour;
    std::unique_ptr<OwnedPreview> m_player;
    std::weak_ptr<batchObject> m_baseItem;
    QTimer m_resized;
    LutList m_luts;

    QImage m_originalPic;
    QImage m_previewPic;
    QString m_mark;
    double m_previewRatio = 0;
    bool m_showOriginal = false;
    bool m_initialised = false;
    QString m_timeCode = QStringLiteral("1");
    int m_breedteImagePreview = 0;
    double m_startPuntImagePreview = 0;
    double m_stopPuntImagePreview = 0;
    bool m_isDraggingStartImagePreview = false;
};

// The window, made (hidden) on first use; null until then.
WindowColorAdjustments &WindowColorAdjustmentsInstance();
WindowColorAdjustments *ExistingWindowColorAdjustments();
