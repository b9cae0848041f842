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

void EditorStandIn::SetPage(int page)
{
    m_page = page;
    m_label->setText(tr("This editor is not available in this version yet (page %1).").arg(page));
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
