/*
 * Stands in for an editor window in tests: it records what the program asks of it and shows a
 * label naming the editor. Title and page changes both end in Say, which rewrites the label, while
 * Load and ShowWindow go through Note into a bounded log.
 */
#include "EditorStandIn.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

EditorStandIn::EditorStandIn(EditorKind kind, Form form, const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , EditorWindow(kind)
    , m_form(form)
    , m_label(new QLabel(this))
{
    // Setting the title sends a change event at once, which reaches Say, so the label must already
    // exist; the initialiser list creates it.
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
    Note(QStringLiteral("ShowWindow"));
    if (m_form == Form::Window)
        show();
}

void EditorStandIn::SetPage(int page)
{
    m_page = page;
    Say();
}

// The item is held weakly, so a loaded window doesn't keep it alive. Without an item the record
// falls back to 0 and is logged as "Load 0".
void EditorStandIn::Load(const std::shared_ptr<batchObject> &item, int record)
{
    m_item = item;
    m_record = item ? record : 0;
    Note(QStringLiteral("Load %1").arg(m_record));
}

QString EditorStandIn::Text() const
{
    return m_label->text();
}

void EditorStandIn::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        Say();
    QWidget::changeEvent(event);
}

void EditorStandIn::Note(const QString &operation)
{
    // The recent calls are enough for a look at what the window was asked.
    constexpr int Kept = 200;
    if (m_calls.size() >= Kept)
        m_calls.removeFirst();
    m_calls.append(operation);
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
