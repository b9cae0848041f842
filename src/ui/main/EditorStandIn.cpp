#include "ui/main/EditorStandIn.h"

#include <QLabel>
#include <QVBoxLayout>

EditorStandIn::EditorStandIn(const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Window)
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
    show();
}

void EditorStandIn::SetPage(int page)
{
    m_page = page;
    m_label->setText(tr("This editor is not available in this version yet (page %1).").arg(page));
}
