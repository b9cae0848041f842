#pragma once
// The splash window that stands on the screen while the main window opens:
// a frameless picture with the product's name, "Initializing .." and the
// version. It is destroyed when it closes.

#include <QWidget>

class QLabel;

class WindowLoading : public QWidget
{
    Q_OBJECT

public:
    WindowLoading();

    QLabel *Label1; // the version line
    QLabel *Label2; // "Quorvane"
    QLabel *Label3; // "Initializing .."

    void Label1_Open();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The open splash window, made when none is open.
WindowLoading *WindowLoadingInstance();
