#pragma once
// The preview window: plays the item it was loaded for, converted with its
// current settings, in the preview player from the start picked on the time
// bar, for the bar's length; stops that preview; and shows a still of the
// source at the start time beside the bar's marker.
//
// - "Preview" fills a preview request (start, length, "Mute Audio (Faster)")
//   and asks the starter through the window's own preview (OwnedPreview). A
//   start that fails is reported and leaves "Preview" shown. An item that is
//   queued or converting is refused and left as it is; a preview of the item
//   that another window started is ended through its own job.
// - "Stop" and a close end only the window's own preview; "Stop" with none
//   does nothing. The end of the preview puts "Preview" back.
// - The still is a request to the frame renderer (off this thread, newest
//   request wins, time-out); "Scrub Mode" makes it follow every drag step,
//   else it follows the release. It is cleared when the item changes and a
//   failed grab shows none.
// - One floating window for the run, hidden on Escape and close, kept inside
//   the screen at its stored place. Its loader writes no record.
// User-interface thread only.

#include "engine/FrameRenderer.h"
#include "tools/preview/PreviewControl.h"
#include "tools/trim/TimeSlidePreview.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <QImage>

#include <memory>

class OwnedPreview;
class QCheckBox;
class QPushButton;
class batchObject;

class WindowPreview : public HidingWindow, public ItemEditor, public TimeSlidePreviewHost
{
    Q_OBJECT

public:
    explicit WindowPreview(QWidget *parent = nullptr);
    ~WindowPreview() override;

    QCheckBox *CheckBoxMuteAudio = nullptr;
    QPushButton *PushButton2 = nullptr; // "Stop"
    TimeSlidePreview *TimeSlidePreview1 = nullptr;
    QCheckBox *CheckBoxRealTime = nullptr;
    QPushButton *PushButton1 = nullptr; // "Preview"

    void PushButton1_Action();
    void PushButton2_Action();
    // Renders the still at the bar's start time.
    void PreviewUpdate();

    QImage Previewbeeld1() const { return m_still; }
    FrameRenderer &Stills() { return m_stills; }
    OwnedPreview &Preview() { return *m_preview; }
    QWidget *Control(PreviewControl id) const { return m_table->Control(id); }
    // Puts the window at top/left, kept inside the available area.
    void PlaceAt(int top, int left, const QRect &available);

    // TimeSlidePreviewHost
    std::shared_ptr<batchObject> BarItem() const override { return EditedItem(); }
    QImage StillFrame() const override { return m_still; }
    void StartTimeChanged(bool dragging) override;
    bool PreviewRunning() const override;
    void RestartPreview() override;

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void StillFinished(const FrameResult &result);
    void ShowIdle();
    void RowChanged(int row);

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<>> m_table;
    std::unique_ptr<OwnedPreview> m_preview;
    FrameRenderer m_stills;
    std::weak_ptr<batchObject> m_stillItem;
    QImage m_still;
};

WindowPreview &WindowPreviewInstance();
WindowPreview *ExistingWindowPreview();
