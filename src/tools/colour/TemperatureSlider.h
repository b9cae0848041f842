#pragma once
// The colour temperature slider: a plain slider whose number is the colour
// temperature in kelvin that the chain gives ffmpeg for its position.

#include "ui/controls/SliderHUD.h"

class TemperatureSlider : public SliderHUD
{
    Q_OBJECT

public:
    explicit TemperatureSlider(QWidget *parent = nullptr);
    QString displayText() const override;
};
