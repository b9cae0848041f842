#pragma once
// An editor window that is made once and never destroyed by the user: the
// close box and Escape hide it, so its controls stay valid for the loaders.
#include <QWidget>

class HidingWindow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
