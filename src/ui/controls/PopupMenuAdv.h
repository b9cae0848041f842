#pragma once

#include <QComboBox>

// A popup list whose stored option is the text of a row: setString selects a
// row by its text.
class PopupMenuAdv : public QComboBox
{
    Q_OBJECT

public:
    explicit PopupMenuAdv(QWidget *parent = nullptr);

    // Selects row 0, then the first row whose whole text equals text (letter
    // case ignored); with no such row, row 0 stays selected. On an empty list
    // nothing happens. The owner's change handler may run for both moves; the
    // loaders that call this hold LoadingControls.
    void setString(const QString &text);

protected:
    // A row wider than the box is shown shortened with an ellipsis, never
    // cut off mid-letter.
    void paintEvent(QPaintEvent *event) override;
};
