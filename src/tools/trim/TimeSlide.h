#pragma once
// The trimming window's time-range bar: a canvas with a start and a stop
// handle over the item's strip of frames, the range's length, and a start
// and a stop time field. Handles, fields, length and the item's five
// trimming texts follow each other (TimeRange holds the rules: whole seconds
// are the truth, the handles follow the times).
//
// - A drag moves a handle (10 pixels apart at least, within the bar); the
//   time under it becomes the field's time and the item's texts; with live
//   update on, the host renders the frame of that side on each step.
// - A release puts the handles on their times and, with live update off,
//   has the host render the frame of the side touched last (LeftOrRight).
// - A committed change of a time field (or of its frame number) moves the
//   handles, writes the texts and always has the host render the frame.
// - The stop field's upper limit is the duration; the start field's is the
//   stop time and the stop field's lower limit the start time.
// - Without an item the bar draws nothing and changes nothing; a bar of no
//   duration draws its strip and moves nothing.
// User-interface thread only.

#include "model/TimeRange.h"
#include "tools/trim/TrimControl.h"
#include "ui/controls/ControlTable.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

class BarCanvas;
class QLabel;
class QPainter;
class TimeSelector;
class batchObject;

// What the bar asks of the window that carries it.
class TimeSlideHost
{
public:
    virtual ~TimeSlideHost() = default;
    // The item the bar edits (null: none).
    virtual std::shared_ptr<batchObject> BarItem() const = 0;
    // "Scrub Mode": the frame follows a drag.
    virtual bool LiveUpdate() const = 0;
    // Renders the frame of the side LeftOrRight names.
    virtual void PreviewTrim() = 0;
};

class TimeSlide : public QWidget
{
    Q_OBJECT

public:
    explicit TimeSlide(QWidget *parent = nullptr);
    ~TimeSlide() override;
    // The window that carries the bar (until it is set the bar has no item).
    void SetHost(TimeSlideHost *host) { m_host = host; }

    BarCanvas *SliderCanvas() const { return m_canvas; }
    QLabel *TextFieldLength() const { return m_length; }
    TimeSelector *TextFieldStartTime() const { return m_start; }
    TimeSelector *TextFieldStopTime() const { return m_stop; }

    // The side touched last: 0 the start, 1 the stop.
    int LeftOrRight = 0;

    double StartPunt() const { return m_startPunt; }
    double StopPunt() const { return m_stopPunt; }
    int Breedte() const { return m_range.Width(); }
    const TimeRange &Range() const { return m_range; }

    // A new trimming of the whole duration: the handles at both ends, the
    // fields and the item's texts set so, the start frame rendered.
    void Initialise(const QString &playTime);
    // Shows a stored range (whole seconds) and the frame numbers without
    // writing the item; with live update on the frame is rendered.
    void setTimers(qint64 durationSeconds, qint64 start, qint64 stop, int startFrame = 0, int stopFrame = 0);
    // From the fields to the handles, the length, the item's texts; repaint
    // and render the frame.
    void updateSlider();
    // Empties the bar (no item).
    void Clear();
    // The highest frame number of both fields.
    void SetMaxFPS(int maxFPS);

private:
    void SliderCanvas_Paint(QPainter &painter);
    void SliderCanvas_MouseDown(double x);
    void SliderCanvas_MouseDrag(double x);
    void SliderCanvas_MouseUp(double x);
    void SliderCanvas_MouseMove(double x);
    void SliderCanvas_MouseExit();
    void TextFieldStartTime_Changed();
    void TextFieldStopTime_Changed();

    // The range into the fields (limits first), the label and the handles.
    void ShowRange();
    void ShowLength();
    void StoreOnItem();

    std::shared_ptr<batchObject> BarItem() const;
    bool LiveUpdate() const { return m_host && m_host->LiveUpdate(); }
    void PreviewTrim()
    {
        if (m_host)
            m_host->PreviewTrim();
    }

    TimeSlideHost *m_host = nullptr;
    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<>> m_table;
    BarCanvas *m_canvas = nullptr;
    QLabel *m_length = nullptr;
    TimeSelector *m_start = nullptr;
    TimeSelector *m_stop = nullptr;

    TimeRange m_range;
    double m_startPunt = 0;
    double m_stopPunt = 0;
    bool m_isDraggingStart = false;
    bool m_isDraggingStop = false;
};

// Shows the field's hours, minutes and seconds with two digits at least, as
// the bars always show them (setting a time shows them without leading zeros).
void ShowTwoDigits(TimeSelector *field);
// The strip's place before it exists: dark, with the notice from textX.
void PaintStripPlaceholder(QPainter &painter, int width, int height, double textX);

// A one-marker bar: the item's strip (or its placeholder while it is made)
// drawn drawnWidth wide, an optional shade over it, and the 5-pixel marker
// at position with its grip dot.
struct MarkerBarLook {
    double drawnWidth = 600;
    QColor shade;      // none when not valid
    QColor background; // behind the strip; none when not valid
    QColor marker;
    QColor grip;
    double placeholderTextX = 220; // where the placeholder's notice starts
};
void PaintMarkerBar(QPainter &painter, const QImage &strip, QSize size, double position, const MarkerBarLook &look);
// The look of the preview and overlay bars: black behind the strip, a dark
// shade over it, a light marker with a dark grip.
MarkerBarLook ShadedMarkerBarLook(double drawnWidth, double placeholderTextX);

// The font of the bars' notice and labels: the first of the named families
// the system has.
QFont BarFont(const QStringList &families, int pointSize, bool light = false);
