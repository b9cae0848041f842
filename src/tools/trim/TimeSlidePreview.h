#pragma once
// The preview window's time bar: one start marker over the item's strip of
// frames (squeezed to three quarters), the start time field, and the
// preview's length in seconds ("Preview Time", 1 to 60, with arrows). The
// stop field holds the item's duration out of sight; a spare field takes the
// focus after a set-up, so no visible field shows a caret.
//
// - Dragging the marker (within 0 and the end) sets the start time, whole
//   seconds being the truth; the host is told each time the start moves
//   (its Scrub Mode decides whether the still frame follows the drag).
// - A release puts the marker on its time, tells the host again, and has the
//   host restart its running preview from the new start (only a preview the
//   host started, never anything else).
// - The arrows change only the length; it survives a new set-up.
// - Without an item the bar draws nothing and changes nothing; a zero
//   duration moves nothing.
// User-interface thread only.

#include "model/TimeRange.h"
#include "tools/trim/TrimControl.h"
#include "ui/controls/ControlTable.h"

#include <QImage>
#include <QWidget>

#include <memory>

class BarCanvas;
class QLabel;
class QLineEdit;
class QPainter;
class TimeSelector;
class UpDownArrows;
class batchObject;
struct PreviewRequest;

// What the bar asks of the window that carries it.
class TimeSlidePreviewHost
{
public:
    virtual ~TimeSlidePreviewHost() = default;
    // The item whose strip the bar draws (null: none).
    virtual std::shared_ptr<batchObject> BarItem() const = 0;
    // The still frame drawn right of the marker (null: none).
    virtual QImage StillFrame() const = 0;
    // The start time has moved (dragging: the marker is still held) or the
    // bar was set up again.
    virtual void StartTimeChanged(bool dragging) = 0;
    // The host's own preview plays, and a release should restart it.
    virtual bool PreviewRunning() const = 0;
    virtual void RestartPreview() = 0;
};

class TimeSlidePreview : public QWidget
{
    Q_OBJECT

public:
    explicit TimeSlidePreview(QWidget *parent = nullptr);
    ~TimeSlidePreview() override;
    void SetHost(TimeSlidePreviewHost *host) { m_host = host; }

    QLabel *TextFieldLength() const { return m_length; }
    BarCanvas *SliderCanvas() const { return m_canvas; }
    QLineEdit *TextFieldBug() const { return m_bug; }
    UpDownArrows *UpDownArrows3() const { return m_arrows; }
    QLabel *Label3() const { return m_label3; }
    TimeSelector *TextFieldStopTime() const { return m_stop; }
    TimeSelector *TextFieldStartTime() const { return m_start; }

    double StartPunt() const { return m_startPunt; }
    double StopPunt() const { return m_stopPunt; }
    int Breedte() const { return m_range.Width(); }
    const TimeRange &Range() const { return m_range; }
    bool IsDraggingStart() const { return m_isDraggingStart; }

    // Sets the bar up for an item of that duration: the marker at 0, the end
    // at the duration; the length stays.
    void Initialise(const QString &playTime);
    // From the fields to the marker; repaint; the host is told.
    void updateSlider();
    // The start as whole seconds, and the request's start and length.
    qint64 StartSeconds() const { return m_range.Start(); }
    void FillRequest(PreviewRequest &request) const;

private:
    void SliderCanvas_Paint(QPainter &painter);
    void SliderCanvas_MouseDown(double x);
    void SliderCanvas_MouseDrag(double x);
    void SliderCanvas_MouseUp(double x);
    void SliderCanvas_MouseMove(double x);
    void UpDownArrows3_Up();
    void UpDownArrows3_Down();
    void TextFieldStartTime_Changed();
    void TextFieldStopTime_Changed();
    void ShowStart();

    TimeSlidePreviewHost *m_host = nullptr;
    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<>> m_table;
    QLabel *m_length = nullptr;
    BarCanvas *m_canvas = nullptr;
    QLineEdit *m_bug = nullptr;
    UpDownArrows *m_arrows = nullptr;
    QLabel *m_label3 = nullptr;
    TimeSelector *m_stop = nullptr;
    TimeSelector *m_start = nullptr;

    TimeRange m_range;
    double m_startPunt = 0;
    double m_stopPunt = 0;
    bool m_isDraggingStart = false;
};
