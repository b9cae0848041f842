/*
 * Shows the FFmpeg text of one batch item and keeps the last text handed over for items of the
 * batch. Load sets the item shown and Fill picks its text; SetText stores a text and calls Fill
 * again only if that item is on view. Items are held by weak pointers, so the window keeps no
 * removed item alive.
 */
#include "ui/main/BatchConsoleWindow.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

BatchConsoleWindow::BatchConsoleWindow()
    : QWidget(nullptr, Qt::Window)
    , m_source(new QLabel(this))
    , m_text(new QPlainTextEdit(this))
{
    resize(720, 420);
    auto *layout = new QVBoxLayout(this);
    m_source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_source);
    layout->addWidget(m_text, 1);
}

void BatchConsoleWindow::Load(const std::shared_ptr<batchObject> &item, int)
{
    if (!item)
        return;
    m_shown = item;
    setWindowTitle(QStringLiteral("FFmpeg Console - ") + QFileInfo(item->sourcePath).fileName());
    m_source->setText(QDir::toNativeSeparators(item->sourcePath));
    Fill();
}

void BatchConsoleWindow::ShowItem(const std::shared_ptr<batchObject> &item)
{
    if (!item)
        return;
    Load(item);
    show();
    raise();
    activateWindow();
}

// The item comes as a plain reference, so its shared pointer is looked up in BatchItems; an item
// not found there stores nothing. A second text for the same item replaces the first.
void BatchConsoleWindow::SetText(const batchObject &item, const QString &text)
{
    // Only items of the batch are kept; an item's entry goes with the item.
    for (auto it = m_kept.begin(); it != m_kept.end();)
        it = it->item.expired() ? m_kept.erase(it) : std::next(it);
    for (const auto &batchItem : BatchItems)
        if (batchItem.get() == &item)
            m_kept.insert(&item, Kept{batchItem, text});
    if (ShowsItem(item))
        Fill();
}

// A hidden window shows no item, so SetText then only stores the text; the next Load fills it in.
bool BatchConsoleWindow::ShowsItem(const batchObject &item) const
{
    return isVisible() && m_shown.lock().get() == &item;
}

QString BatchConsoleWindow::ShownText() const
{
    return m_text->toPlainText();
}

void BatchConsoleWindow::Fill()
{
    const std::shared_ptr<batchObject> item = m_shown.lock();
    if (!item)
        return;
    // While the job runs its own text is the newest; after the end the
    // text the job handed over.
    QString text = item->EncodeTerminalOutput.get();
    // The key is a bare address, which a new item can get after an old one is freed. Comparing the
    // locked pointer as well keeps the old item's text from showing up for the new one.
    const auto kept = m_kept.constFind(item.get());
    if (text.isEmpty() && kept != m_kept.constEnd() && kept->item.lock() == item)
        text = kept->text;
    if (text.isEmpty())
        text = QStringLiteral("No FFmpeg output for this file yet: it appears here while the file is converted.");
    // Setting an equal text again would lose the user's selection and scroll position for nothing.
    if (text == m_text->toPlainText())
        return;
    QScrollBar *bar = m_text->verticalScrollBar();
    // Must be read before the text is replaced, which changes the bar's range. A view at the end
    // follows new output; one scrolled up is not pulled down.
    const bool atEnd = bar->value() == bar->maximum();
    m_text->setPlainText(text);
    if (atEnd)
        bar->setValue(bar->maximum());
}

namespace {

// The guarded pointer turns null when the window is destroyed, so the next
// BatchConsoleWindowInstance call makes a new one.
QPointer<BatchConsoleWindow> &TheConsole()
{
    static QPointer<BatchConsoleWindow> window;
    return window;
}

} // namespace

BatchConsoleWindow &BatchConsoleWindowInstance()
{
    if (!TheConsole())
        TheConsole() = new BatchConsoleWindow;
    return *TheConsole();
}

BatchConsoleWindow *ExistingBatchConsoleWindow()
{
    return TheConsole();
}
