#pragma once
// The settings list of the main window's right pane: one row per setting of
// the current batch item. Each row carries its text, its title and its kind
// code (the second and third column of the list), which the code that fills
// the list writes and its painting and click handlers read. A click on a
// row's cross, codec box, "Advanced" or "Edit" button runs that control;
// such a click leaves the selection alone.

#include <QListWidget>

class SettingsListDelegate;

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

    // The click on row at x (from the list's left edge) and y (from the
    // row's top); true when it was handled.
    bool SettingsListbox_CellClick(int row, int x, int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    SettingsListDelegate *m_delegate;
};
