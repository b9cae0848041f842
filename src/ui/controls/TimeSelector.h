#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class UpDownArrows;

// A time position inside a media file, shown as hours, minutes and seconds in
// three read-only fields and a frame number in a fourth, with an up/down
// arrow pair. The user steps the field that last had the focus (arrow keys
// or the arrow pair) and moves between fields with the left and right keys;
// a burst of steps is committed and reported once, 500 ms after the last step,
// through Changed.
//
// Times are durations in whole seconds from the start of the media: there is
// no calendar date, no wrap at midnight, and hours may exceed 24. The time the
// control reports is always the time its fields show, kept within
// [minDate, maxDate].
class TimeSelector : public QWidget
{
    Q_OBJECT

public:
    // The upper limit before an owner sets one: 999:59:59.
    static constexpr qint64 NoUpperLimit = 999 * 3600 + 59 * 60 + 59;

    explicit TimeSelector(QWidget *parent = nullptr);

    // The time in seconds. Setting it shows it in the fields at once (pulled
    // within the limits) and stores what is shown; reading returns the stored
    // time, which a commit renews from the fields.
    qint64 curDate() const { return m_curDate; }
    void setCurDate(qint64 seconds);
    // The time as "hh:mm:ss" (at least two hour digits).
    QString curTimeText() const;

    // The frame number within the second. Setting it shows it in Frames;
    // stepping Frames changes it at the commit.
    int Frame() const { return m_frame; }
    void setFrame(int frame);

    // Limits of the time. A new limit rewrites no field; it applies from the
    // next change of a time field or the next write of curDate.
    qint64 maxDate() const { return m_maxDate; }
    void setMaxDate(qint64 seconds) { m_maxDate = seconds < 0 ? 0 : seconds; }
    qint64 minDate() const { return m_minDate; }
    void setMinDate(qint64 seconds) { m_minDate = seconds < 0 ? 0 : seconds; }

    // Highest frame number the Frames field keeps (frames per second rounded,
    // minus one); set by the owner for the media it shows. 99 by default.
    int maxFPS() const { return m_maxFPS; }
    void setMaxFPS(int maxFPS) { m_maxFPS = maxFPS; }

    // 1 Hours, 2 Minutes, 3 Seconds, 4 Frames: the field that last had the
    // focus; 0 until one has.
    int SelectedBox() const { return m_selectedBox; }
    // Owners set it when they create the control (0: no field marked).
    void setSelectedBox(int box) { m_selectedBox = (box >= 0 && box <= 4) ? box : 0; }

    QLineEdit *Hours() const { return m_hours; }
    QLineEdit *Minutes() const { return m_minutes; }
    QLineEdit *Seconds() const { return m_seconds; }
    QLineEdit *Frames() const { return m_frames; }
    QLabel *Label1() const { return m_label1; }
    QLabel *Label2() const { return m_label2; }
    UpDownArrows *UpDownArrows1() const { return m_arrows; }

    // The time the three fields show, in seconds (may lie outside the limits
    // between a change and its correction).
    qint64 fieldTime() const;
    // True when the field time lies strictly before maxDate / after minDate.
    bool checkMaxDateLimits() const;
    bool checkMinDateLimits() const;

    // The commit: highlights the selected field, stores the shown time and
    // frame, and gives one-digit fields a leading "0". Reports nothing.
    void updateData();
    // The commit, then Changed. Writing a field's text from code, setting
    // curDate and moving the focus never report.
    void delayedUpdate();
    // Steps the selected field by one (no carry into the other fields) and
    // restarts the 500 ms commit; does nothing before a field had the focus.
    void NotchUp();
    void NotchDown();
    bool commitPending() const { return m_commitTimer.isActive(); }

    QSize sizeHint() const override { return QSize(146, 32); }

    static const QColor &CommittedTextColor();
    static const QColor &SelectedTextColor();

signals:
    // A burst of steps was committed; carries the control for owners that
    // serve several selectors with one handler.
    void Changed(TimeSelector *selector);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *field(int box) const;
    void Event_Open();
    void timeFieldChanged(int box);
    void framesChanged();
    void notch(int delta);
    void setFieldQuiet(int box, const QString &text);
    void showTimeQuiet(qint64 seconds, bool twoDigits);
    void padField(int box);
    void fitHoursFont();
    void gotFocus(int box);
    qint64 clamped(qint64 seconds) const;

    QLineEdit *m_frames;
    QLineEdit *m_hours;
    QLineEdit *m_minutes;
    QLineEdit *m_seconds;
    QLabel *m_label1;
    QLabel *m_label2;
    UpDownArrows *m_arrows;

    int m_selectedBox = 0;
    qint64 m_curDate = 0;
    int m_frame = 0;
    qint64 m_maxDate = NoUpperLimit;
    qint64 m_minDate = 0;
    int m_maxFPS = 99;
    QTimer m_commitTimer;
};
