#pragma once

#include "ui/controls/SliderHUDBase.h"

// The program's horizontal slider: fills from the left up to the knob (a
// rounded left end), draws the knob as a white line, the label at the left
// and the value divided by DisplayDeler at the right. A label "off" (any case)
// hides the number.
class SliderHUD : public SliderHUDBase
{
    Q_OBJECT
    Q_PROPERTY(int DisplayDeler READ DisplayDeler WRITE setDisplayDeler)

public:
    explicit SliderHUD(QWidget *parent = nullptr);

    // 0 until the control opens, then 1 unless an owner sets another divisor.
    int DisplayDeler() const { return m_displayDeler; }
    void setDisplayDeler(int divisor) { m_displayDeler = divisor; }

    QString displayText() const override;

protected:
    void openControl() override;
    void paintEvent(QPaintEvent *event) override;
};
