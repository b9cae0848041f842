/*
 * Shows the slider's position as kelvin, converted by ImageFXKelvin, instead of the raw value.
 */
#include "tools/colour/TemperatureSlider.h"

#include "command/filters/ImageFXFilter.h"

TemperatureSlider::TemperatureSlider(QWidget *parent)
    : SliderHUD(parent)
{ }

QString TemperatureSlider::displayText() const
{
    return QString::number(ImageFXKelvin(value())) + QStringLiteral(" K");
}
