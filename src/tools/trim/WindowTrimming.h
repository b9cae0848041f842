#pragma once
// The trimming window ("Video Trimming"): the frame at one end of the
// item's trimming range above the range bar (TimeSlide1), and "Scrub Mode",
// which makes the frame follow a dragged handle (else it is rendered when
// the handle is released).
//
// One window for the run, made hidden, hidden on Escape and close. It edits
// the item it was loaded for (ItemEditor) and follows the batch; its loader
// shows the item's stored range and writes nothing. Frames and the strip are
// requests to the frame renderer (built in core from the item): the newest
// request wins, a failure shows "No frame", never an older picture.
// User-interface thread only.

#include "engine/FrameRenderer.h"
#include "tools/trim/TimeSlide.h"
#include "tools/trim/TrimControl.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <QImage>

#include <memory>

class BarCanvas;
class QCheckBox;
class batchObject;

class WindowTrimming : public HidingWindow, public ItemEditor, public TimeSlideHost
{
    Q_OBJECT

public:
    explicit WindowTrimming(QWidget *parent = nullptr);
    ~WindowTrimming() override;

    QCheckBox *CheckBoxLiveUpdate = nullptr;
    BarCanvas *PreviewBeeld = nullptr;
    TimeSlide *TimeSlide1 = nullptr;

    // What the openers ask once the window is loaded for the item: a new
    // trimming of the whole duration (the texts are written), or the stored
    // range shown (start and stop in seconds, the side touched last); the
    // frame bound of both fields from the item (an unknown rate keeps 99).
    void SetUpWholeDuration();
    void SetUpStoredRange(qint64 start, qint64 stop, int leftOrRight);
    // Renders the frame of the side the bar names (LeftOrRight).
    void previewTrim();
    // Has the loaded item's strip built when it has none.
    void buildSliderImages();

    // The frame shown (null: none), and why none is shown.
    QImage Beeld() const { return m_beeld; }
    QString FrameNote() const { return m_note; }
    FrameRenderer &Frames() { return m_frames; }
    QWidget *Control(TrimControl id) const { return m_table->Control(id); }

    // The highest frame number for a frame-rate text: rounded, less one;
    // 99 for a text without a rate.
    static int MaxFPSFor(const QString &videoFPS);

    // TimeSlideHost
    std::shared_ptr<batchObject> BarItem() const override { return EditedItem(); }
    bool LiveUpdate() const override;
    void PreviewTrim() override { previewTrim(); }

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;

private:
    void PreviewBeeld_Paint(QPainter &painter);
    void FrameFinished(const FrameResult &result);
    void RowChanged(int row);

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<>> m_table;
    FrameRenderer m_frames;
    std::weak_ptr<batchObject> m_frameItem;
    QImage m_beeld;
    QString m_note;
};

// The window, made (hidden) on first use; null until then.
WindowTrimming &WindowTrimmingInstance();
WindowTrimming *ExistingWindowTrimming();
