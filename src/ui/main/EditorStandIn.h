#pragma once
// A plain window that answers for an editor or tool window that is not
// available yet: it says so, and keeps the size, title and page the program
// gives it, so that everything around it works. Hidden when closed.

#include "ui/main/EditorAccessors.h"

#include <QWidget>

class QLabel;

class EditorStandIn : public QWidget, public EditorWindow
{
    Q_OBJECT

public:
    explicit EditorStandIn(const QString &title, QWidget *parent = nullptr);

    bool IsVisible() const override { return isVisible(); }
    void ShowWindow() override;
    void CloseWindow() override { hide(); }
    void SetWindowSize(int width, int height) override { resize(width, height); }
    QSize WindowSize() const override { return size(); }
    void SetTitle(const QString &title) override;
    QString Title() const override { return windowTitle(); }
    void SetPage(int page) override;
    int Page() const override { return m_page; }

    // How often the window was shown (tests).
    int ShowCount() const { return m_shows; }
    // What the window says.
    QString Text() const;
    // The pair of globals that keeps the window's place between openings:
    // written whenever the window hides, applied by PlaceWindow.
    void KeepPlaceIn(int *top, int *left);
    void PlaceWindow();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void Say();

    QLabel *m_label;
    int m_page = 0;
    int m_shows = 0;
    int *m_top = nullptr;
    int *m_left = nullptr;
};
