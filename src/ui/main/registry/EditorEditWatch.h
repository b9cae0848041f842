#pragma once
// Tells the batch list that an editor window changed the current item: any
// change of a control of the watched windows (a list row, a text, a check
// box, a slider, a button) announces the current item's row through the
// notifier once the event loop turns, after the control's own handler has
// written the record, so that the row's summary is painted from the record
// as it now is. Several changes of one turn give one announcement. The
// controls are found when a window is watched. User-interface thread only.

#include <QObject>

class EditorEditWatch final : public QObject
{
    Q_OBJECT

public:
    explicit EditorEditWatch(QObject *parent = nullptr);

    // Watches every control inside window (the window is not owned).
    void Watch(QWidget *window);

public slots:
    void Edited();

private:
    bool m_pending = false;
};
