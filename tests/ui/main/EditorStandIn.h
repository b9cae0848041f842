#pragma once
// A window of the tests' own in place of an editor or tool window, in one of
// two forms: a plain window that says which editor it stands for and keeps
// the size, title and page the program gives it; or nothing at all. It keeps
// the item and record it was loaded for, counts its showings and logs the
// latest operations it got. Hidden when closed.

#include "ui/main/registry/EditorAccessors.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;

class EditorStandIn : public QWidget, public EditorWindow
{
    Q_OBJECT

public:
    enum class Form { Window, Nothing };

    EditorStandIn(EditorKind kind, Form form, const QString &title, QWidget *parent = nullptr);

    QWidget *WindowWidget() const override { return const_cast<EditorStandIn *>(this); }
    QWidget *ExistingWidget() const override { return WindowWidget(); }
    void ShowWindow() override;
    void CloseWindow() override { hide(); }
    void SetWindowSize(int width, int height) override { resize(width, height); }
    void SetPage(int page) override;
    int Page() const override { return m_page; }
    void Load(const std::shared_ptr<batchObject> &item, int record) override;
    using EditorWindow::Load;
    std::shared_ptr<batchObject> LoadedItem() const override { return m_item.lock(); }
    int LoadedRecord() const { return m_record; }
    using EditorWindow::IsVisible;

    // How often the window was shown, and the latest operations it got
    // ("Load 1", "ShowWindow"), oldest first.
    int ShowCount() const { return m_shows; }
    QStringList Calls() const { return m_calls; }
    // What the window says.
    QString Text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void Note(const QString &operation);
    void Say();

    Form m_form;
    QLabel *m_label;
    int m_page = 0;
    int m_shows = 0;
    std::weak_ptr<batchObject> m_item;
    int m_record = 0;
    QStringList m_calls;
};

// Whether the kind's window is one of the tests' stand-ins.
inline bool IsStandIn(const EditorWindow &window)
{
    return dynamic_cast<const EditorStandIn *>(&window) != nullptr;
}
