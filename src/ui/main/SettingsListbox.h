#pragma once
// The settings list of the main window's right pane: one row per setting of
// the current batch item. Each row carries its text, its title and its kind
// code (the second and third column of the list), which the code that fills
// the list writes and its painting and click handlers read.

#include <QListWidget>

class SettingsListbox : public QListWidget
{
    Q_OBJECT

public:
    enum Role { TitleRole = Qt::UserRole + 1, KindRole };

    explicit SettingsListbox(QWidget *parent = nullptr);

    int RowCount() const { return count(); }
    void AddSettingsRow(const QString &text, const QString &title, const QString &kind);
    QString CellText(int row, int column) const;
    // Fills the list for the current batch item; empty while there is none.
    void ShowCurrentItem();
};
