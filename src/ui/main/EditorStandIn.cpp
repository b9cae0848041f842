/*
 * Say rebuilds the label's sentence from the window title; the constructor, SetTitle and SetPage
 * all end there. The page number is stored but does not change the text. The window's place lives
 * in two ints outside the object, and until KeepPlaceIn supplies both pointers nothing is saved or
 * restored.
 */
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
    // Fills the label for the first time, so the title must be set before.
    SetPage(0);
}

void EditorStandIn::ShowWindow()
{
    ++m_shows;
    show();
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

// Both ints must outlive their use here, since hiding writes through the pointers.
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
    // A title of blanks only counts as no name.
    const QString name = windowTitle().trimmed();
    m_label->setText(name.isEmpty() ? tr("This editor is not built yet; it comes with a later version of Quorvane.")
                                    : tr("The \u201c%1\u201d editor is not built yet; it comes with a later "
                                         "version of Quorvane.")
                                          .arg(name));
}
