/*
 * Turns a row's trait bits into settings on a control that already exists: casts pick out labels
 * and text fields, while disabling and fonts apply to whatever widget is given.
 */
#include "ui/filters/FilterRowForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

void ApplyFilterRowLooks(unsigned traits, QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        // AlignLeft wins when both alignment bits are set.
        const Qt::Alignment side = traits & AlignLeft ? Qt::AlignLeft
            : traits & AlignCentre                    ? Qt::AlignHCenter
                                                      : Qt::AlignRight;
        label->setAlignment(side | Qt::AlignVCenter);
    }
    // PixelCount is tested before WholeNumber, so with both bits a minus sign is refused; either
    // pattern also accepts an empty field.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setAlignment(traits & AlignLeft ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        edit->setReadOnly(traits & ReadOnly);
        // Digits only (no group separators, which a locale's number
        // validator lets through).
        if (traits & PixelCount)
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), edit));
        else if (traits & WholeNumber)
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,5}")), edit));
    }
    if (traits & Disabled)
        control->setEnabled(false);
    if (traits & (Arial | SmallText)) {
        QFont font = control->font();
        if (traits & Arial)
            font.setFamily(QStringLiteral("Arial"));
        // Scales the control's current size, so a second call shrinks it again: 10 points become
        // 8.5, then about 7.2.
        if (traits & SmallText)
            font.setPointSizeF(font.pointSizeF() * 0.85);
        control->setFont(font);
    }
}
