#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>

// What the hand-painted horizontal sliders share: an integer value within
// [Minimum, Maximum], a knob position Knobx in pixels (0 = Minimum, the
// width = Maximum), dragging with a 125 ms start deferral and one-step clicks.
//
// Every write of value reports valueChanged, also when the value stays the
// same; a drag reports only when the integer value changes. Owners guard their
// handlers while they load a stored setting.
//
// The control "opens" once, the first time it is shown (or when the owner
// calls open()), after the owner has applied its stored settings; Open is
// raised then.
class SliderHUDBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint64 value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(qint64 Minimum READ Minimum WRITE setMinimum)
    Q_PROPERTY(qint64 Maximum READ Maximum WRITE setMaximum)
    Q_PROPERTY(QString SliderName READ SliderName WRITE setSliderName)

public:
    explicit SliderHUDBase(QWidget *parent = nullptr);

    // value may be read from any thread (the colour preview worker reads it).
    qint64 value() const { return m_value.load(); }
    void setValue(qint64 n);

    qint64 Minimum() const { return m_minimum; }
    void setMinimum(qint64 m) { m_minimum = m; } // plain store: no clamp, no repaint
    qint64 Maximum() const { return m_maximum; }
    void setMaximum(qint64 m) { m_maximum = m; }

    QString SliderName() const { return m_sliderName; }
    void setSliderName(const QString &name) { m_sliderName = name; } // no repaint

    double Knobx() const { return m_knobx; }
    void setKnobx(double x) { m_knobx = x; }
    bool isDragged() const { return m_isDragged; }
    void setIsDragged(bool dragged) { m_isDragged = dragged; }
    double lastValue() const { return m_lastValue; }

    // Runs the opening once (placing the knob, raising Open); later calls do nothing.
    void open();
    bool isOpened() const { return m_opened; }

    // The number the control shows at its right end ("" when hidden).
    virtual QString displayText() const = 0;

    // The knob position of a value for the current width and range; 0 when the
    // range is empty or the control has no width.
    double knobForValue(qint64 v) const;
    // The value of a knob position for the current width and range; Minimum
    // when the range is empty or the control has no width.
    qint64 valueForKnob(double knob) const;

    // The pieces of the interaction, callable directly.
    void UpdateValueSetter();
    void UpdateValue();
    void changeValueNow();

    QSize sizeHint() const override { return QSize(342, 28); }

signals:
    void valueChanged(qint64 value);
    void Open();

protected:
    // What the opening does besides resetting lastValue and raising Open.
    virtual void openControl() = 0;

    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // The number divided for display: as plain decimal text; a divisor of 0
    // shows the undivided value.
    static QString formatDisplay(double number, qint64 divisor);
    QColor fillColor() const;
    QColor textColor() const;
    // The label at the left and the outline, common to both sliders.
    void paintLabelAndFrame(QPainter &p, const QString &number);

    int m_displayDeler = 0;

private:
    void placeKnob();

    std::atomic<qint64> m_value{0};
    qint64 m_minimum = 0;
    qint64 m_maximum = 0;
    double m_knobx = 0;
    double m_lastValue = 0;
    QString m_sliderName;
    bool m_isDragged = false;
    int m_x1 = 0;
    bool m_pressed = false;
    bool m_opened = false;
    QTimer m_dragTimer;
};
