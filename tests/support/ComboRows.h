#pragma once
// The texts of a combo box's rows, in order (for comparing a window's lists).

#include <QComboBox>
#include <QStringList>

inline QStringList ComboRows(const QComboBox &box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i)
        rows << box.itemText(i);
    return rows;
}
