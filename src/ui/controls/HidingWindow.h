#pragma once
// An editor window that is made once and never destroyed by the user: the
// close box and Escape hide it, so its controls stay valid for the loaders.
// A window that keeps its place writes it to its preferences each time it is
// hidden so; when the program quits, a close closes.
#include <QWidget>

class HidingWindow : public QWidget
{
public:
    explicit HidingWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

protected:
    // The preferences the window's place is kept in.
    void KeepPlaceIn(int *top, int *left);
    // A white background of its own in the light appearance; the system's
    // window colour in the dark one (told by the palette's lightness).
    void UseAppearanceBackground();

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int *m_top = nullptr;
    int *m_left = nullptr;
    bool m_quitting = false;
};
