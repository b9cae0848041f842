#include "ui/controls/PopupMenuAdv.h"

#include "model/TextRules.h"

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
