#include "ui/main/EditorStandIn.h"

#include "platform/Dialogs.h"

#include <QLabel>
#include <QVBoxLayout>

EditorStandIn::EditorStandIn(EditorKind kind, Form form, const QString &title, QString (*message)(),
                             QString (*explanation)(), QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_kind(kind)
    , m_form(form)
    , m_message(message)
    , m_explanation(explanation)
    , m_label(new QLabel(this))
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    SetPage(0);
}

void EditorStandIn::ShowWindow()
{
    ++m_shows;
    NoteDefaulted(QStringLiteral("ShowWindow"));
    switch (m_form) {
    case Form::Window:
        show();
        break;
    case Form::Message:
        ShowMessage(m_message ? m_message() : windowTitle(), m_explanation ? m_explanation() : QString());
        break;
    case Form::Nothing:
        break;
    }
}

void EditorStandIn::SetTitle(const QString &title)
{
    setWindowTitle(title);
    Say();
}

void EditorStandIn::SetPage(int page)
{
    m_page = page;
    Say();
}

void EditorStandIn::KeepPlaceIn(int *top, int *left)
{
    m_top = top;
    m_left = left;
}

void EditorStandIn::PlaceWindow()
{
    if (m_top && m_left)
        move(*m_left, *m_top);
}

void EditorStandIn::hideEvent(QHideEvent *event)
{
    if (m_top && m_left) {
        *m_top = y();
        *m_left = x();
    }
    QWidget::hideEvent(event);
}

QString EditorStandIn::Text() const
{
    return m_label->text();
}

// The editor is named by the title its opener gave the window ("Metadata",
// "Deinterlace", "Advanced - X264 Options").
void EditorStandIn::Say()
{
    const QString name = windowTitle().trimmed();
    m_label->setText(name.isEmpty() ? tr("This editor is not built yet; it comes with a later version of Quorvane.")
                                    : tr("The \u201c%1\u201d editor is not built yet; it comes with a later "
                                         "version of Quorvane.")
                                          .arg(name));
}

void EditorStandIn::Load(const std::shared_ptr<batchObject> &item, int record)
{
    m_item = item;
    m_record = item ? record : 0;
    NoteDefaulted(QStringLiteral("Load %1").arg(m_record));
}

void EditorStandIn::NoteDefaulted(const QString &operation) const
{
    // The recent calls are enough for a look at what the window was asked.
    constexpr int Kept = 200;
    if (m_calls.size() >= Kept)
        m_calls.removeFirst();
    m_calls.append(operation);
    EditorWindow::NoteDefaulted(operation);
}
