#pragma once

#include "ui/controls/SliderHUDBase.h"

// The centre-zero slider: for options whose neutral setting is the middle of
// the range. Fills from the middle toward the knob, marks the middle with a red
// line and shows (value - Maximum / 2) / displayDeler, always (also with the
// label "off"). Right after opening the knob sits in the middle whatever the
// value, until the first write of value, drag or click.
class SliderHUDCenter : public SliderHUDBase
{
    Q_OBJECT
    Q_PROPERTY(int displayDeler READ displayDeler WRITE setDisplayDeler)

public:
    explicit SliderHUDCenter(QWidget *parent = nullptr);

    // 1 from construction; the opening keeps it.
    int displayDeler() const { return m_displayDeler; }
    void setDisplayDeler(int divisor) { m_displayDeler = divisor; }

    QString displayText() const override;

protected:
    void openControl() override;
    void paintEvent(QPaintEvent *event) override;
};
