/*
 * Selects a popup row by its text, and paints the closed box with a row too long for it shortened;
 * an editable box keeps Qt's own painting.
 */
#include "ui/controls/PopupMenuAdv.h"

#include "model/TextRules.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

PopupMenuAdv::PopupMenuAdv(QWidget *parent) : QComboBox(parent) {}

void PopupMenuAdv::setString(const QString &text)
{
    if (count() == 0)
        return;
    setCurrentIndex(0);
    for (int row = 0; row < count(); ++row) {
        if (SameText(itemText(row), text)) {
            setCurrentIndex(row);
            return;
        }
    }
}

void PopupMenuAdv::paintEvent(QPaintEvent *event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // An icon shares the field with the text: 16 wide in a field of 100, it leaves 100 - 20 = 80.
    int room = field.width();
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    // Only the option's copy is shortened, so setString() still compares whole row texts.
    option.currentText = painter.fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
