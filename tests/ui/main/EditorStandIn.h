#pragma once
// What answers for an editor or tool window that is not available yet, in
// one of three forms: a plain window that says so and keeps the size, title
// and page the program gives it; a message shown each time the window would
// open (the window then closes at once); or nothing at all (the please-wait
// window). It keeps the item it was loaded for, and every operation it gets
// is listed as answered by a default (its own log and the registry's).
// Hidden when closed.

#include "ui/main/EditorAccessors.h"

#include <QWidget>

#include <memory>

class QLabel;

class EditorStandIn : public QWidget, public EditorWindow
{
    Q_OBJECT

public:
    enum class Form { Window, Message, Nothing };

    // The message form's texts come from message and explanation at each
    // showing (they may name a file or a version).
    EditorStandIn(EditorKind kind, Form form, const QString &title, QString (*message)() = nullptr,
                  QString (*explanation)() = nullptr, QWidget *parent = nullptr);

    EditorKind Kind() const override { return m_kind; }
    bool IsStandIn() const override { return true; }
    bool IsVisible() const override { return isVisible(); }
    void ShowWindow() override;
    void CloseWindow() override { hide(); }
    void SetWindowSize(int width, int height) override { resize(width, height); }
    QSize WindowSize() const override { return size(); }
    void SetTitle(const QString &title) override;
    QString Title() const override { return windowTitle(); }
    QWidget *WindowWidget() override { return this; }
    void SetPage(int page) override;
    int Page() const override { return m_page; }
    void Load(const std::shared_ptr<batchObject> &item, int record) override;
    using EditorWindow::Load;
    std::shared_ptr<batchObject> LoadedItem() const override { return m_item.lock(); }
    int LoadedRecord() const { return m_record; }

    // How often the window was shown (tests), and the latest operations it
    // got ("Load 1", "SetCategory 2", "Initialise"), oldest first.
    int ShowCount() const { return m_shows; }
    QStringList Calls() const { return m_calls; }
    // What the window says.
    QString Text() const;
    // The pair of globals that keeps the window's place between openings:
    // written whenever the window hides, applied by PlaceWindow.
    void KeepPlaceIn(int *top, int *left);
    void PlaceWindow();

protected:
    void NoteDefaulted(const QString &operation) const override;
    void hideEvent(QHideEvent *event) override;

private:
    void Say();

    EditorKind m_kind;
    Form m_form;
    QString (*m_message)();
    QString (*m_explanation)();
    QLabel *m_label;
    int m_page = 0;
    int m_shows = 0;
    std::weak_ptr<batchObject> m_item;
    int m_record = 0;
    mutable QStringList m_calls;
    int *m_top = nullptr;
    int *m_left = nullptr;
};
