#include "ui/controls/CropMarginField.h"

#include <QLineEdit>
#include <QVariant>

namespace {
constexpr const char *InvalidProperty = "invalidMargin";
}

CropMarginValue CheckCropMarginField(QLineEdit &field, int frameSide, int oppositeMargin)
{
    const CropMarginValue value = CropMarginFromText(field.text(), frameSide, oppositeMargin);
    field.setProperty(InvalidProperty, !value.Valid());
    field.setStyleSheet(value.Valid() ? QString() : QStringLiteral("QLineEdit { color: #c00000; }"));
    switch (value.check) {
    case CropMarginCheck::Valid: field.setToolTip(QString()); break;
    case CropMarginCheck::NotANumber:
        field.setToolTip(QStringLiteral("A margin is a number of pixels from 0 up. The crop keeps its last margin."));
        break;
    case CropMarginCheck::TooLarge:
        field.setToolTip(QStringLiteral("With the opposite margin this leaves nothing of the %1-pixel frame. "
                                        "The crop keeps its last margin.")
                             .arg(frameSide));
        break;
    }
    return value;
}

bool ShowsInvalidCropMargin(const QLineEdit &field)
{
    return field.property(InvalidProperty).toBool();
}
