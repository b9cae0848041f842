/*
 * Shows the ffmpeg output of each batch item in its own window and lets the user save, print or
 * clear it. A map from item address to entry ties together the item, its window and a kept text;
 * TerminalTextOf chooses between that text and the item's live output. SetTerminalText feeds both
 * the entry and an existing window. Entries are dropped when the batch changes and their item is
 * no longer in it, and a lookup also removes an entry whose item has died.
 */
#include "tools/ffmpeg/TerminalWindow.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "ui/controls/Appearance.h"
#include "tools/ffmpeg/FFmpegWindowParts.h"
#include "ui/controls/ControlTable.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextDocument>

#include <map>

namespace {

using W = TerminalWindow;
using C = TerminalControl;
using Row = ControlRow<>;

constexpr QSize DesignSize(600, 410);

const Row Rows[] = {
    {.name = C::TerminalScreen, .kind = ControlKind::TextArea, .at = {0, 30, 600, 379},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&W::TerminalScreen>},
    {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {20, 3, 80, 24}, .caption = "Save",
     .assign = &AssignControl<&W::PushButton1>},
    {.name = C::PushButton2, .kind = ControlKind::PushButton, .at = {112, 3, 80, 24}, .caption = "Print",
     .assign = &AssignControl<&W::PushButton2>},
    {.name = C::PushButton3, .kind = ControlKind::PushButton, .at = {204, 3, 80, 24}, .caption = "Clear",
     .assign = &AssignControl<&W::PushButton3>},
    {.name = C::TerminalFollowSwitch, .kind = ControlKind::CheckBox, .at = {300, 5, 90, 20},
     .caption = "Follow", .tooltip = "Keep the end of the text in view as it grows",
     .assign = &AssignControl<&W::TerminalFollowSwitch>},
};

const ButtonAction<W, C> Actions[] = {
    {C::PushButton1, &W::PushButton1_Action},
    {C::PushButton2, &W::PushButton2_Action},
    {C::PushButton3, &W::PushButton3_Action},
};

// The weak pointer keeps the entry from prolonging the item's life, and the window pointer turns
// null if the window is deleted. An empty text means that nothing is kept and the live output
// counts.
struct Entry {
    std::weak_ptr<batchObject> item;
    QPointer<TerminalWindow> window;
    QString text;
};

// Keyed by the item's address; an entry whose item has gone is never used
// for a new item at that address (the weak pointer tells).
std::map<const batchObject *, Entry> &Entries()
{
    static std::map<const batchObject *, Entry> entries;
    return entries;
}

// Finds the entry of an item and clears away a stale one on the same address, together with its
// window, so a new item never inherits old text. The returned pointer stays valid until that entry
// is erased; adding other entries does not move it.
Entry *EntryOf(const batchObject &item)
{
    auto &entries = Entries();
    const auto it = entries.find(&item);
    if (it == entries.end())
        return nullptr;
    if (it->second.item.expired()) {
        delete it->second.window.data();
        entries.erase(it);
        return nullptr;
    }
    return &it->second;
}

// Turns a plain reference into the batch's own shared pointer by comparing addresses, or null when
// the item is not in the batch.
std::shared_ptr<batchObject> InBatch(const batchObject &item)
{
    for (const auto &batchItem : BatchItems)
        if (batchItem.get() == &item)
            return batchItem;
    return nullptr;
}

// Both functions that add entries call this first. The flag keeps it to one connection, since each
// further one would run the release again on every batch change.
void WatchBatch()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    QObject::connect(&Notifier(), &BatchNotifier::BatchChanged, &Notifier(), [] { ReleaseTerminalWindows(); });
}

} // namespace

QString ControlIdName(TerminalControl control)
{
    switch (control) {
    case C::TerminalScreen: return QStringLiteral("TerminalScreen");
    case C::PushButton1: return QStringLiteral("PushButton1");
    case C::PushButton2: return QStringLiteral("PushButton2");
    case C::PushButton3: return QStringLiteral("PushButton3");
    case C::TerminalFollowSwitch: return QStringLiteral("TerminalFollowSwitch");
    }
    return {};
}

TerminalWindow::TerminalWindow()
    : HidingWindow(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Terminal FFmpeg Output"));
    auto *layout = new DesignLayout(this, DesignSize);
    auto table = std::make_unique<ControlTable<>>(this, layout, this);
    table->Create(Rows);
    m_table = std::move(table);
    ConnectButtonActions<W, C>(*m_table, this, Actions);
    TerminalScreen->setReadOnly(true);
    TerminalScreen->setFrameShape(QFrame::NoFrame);
    TerminalScreen->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TerminalScreen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TerminalScreen->setPlaceholderText(
        QStringLiteral("No FFmpeg output for this file yet: it appears here while the file is converted."));
    TerminalFollowSwitch->setChecked(true);
    // This signal comes from slider actions such as dragging, paging or the wheel, not from
    // setValue, so moving the bar in code does not count as the user scrolling.
    connect(TerminalScreen->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int) { ScrolledByUser(); });
    setMinimumSize(400, 200);
    resize(DesignSize);
    ApplyOpenBackground(*this);
}

TerminalWindow::~TerminalWindow() = default;

void TerminalWindow::SetText(const QString &text)
{
    // Setting equal text again would needlessly lose the user's selection and scroll position.
    if (text == TerminalScreen->toPlainText())
        return;
    QScrollBar *bar = TerminalScreen->verticalScrollBar();
    // setPlainText puts the view back to the top, so the position is saved first. With following
    // on, the bar goes to the new maximum; otherwise it returns to the old value, which the bar
    // limits to its range: 120 becomes 80 when the new text only reaches 80.
    const int kept = bar->value();
    m_replacing = true;
    TerminalScreen->setPlainText(text);
    bar->setValue(Follows() ? bar->maximum() : kept);
    m_replacing = false;
}

QString TerminalWindow::ShownText() const
{
    return TerminalScreen->toPlainText();
}

bool TerminalWindow::Follows() const
{
    return TerminalFollowSwitch->isChecked();
}

void TerminalWindow::ScrolledByUser()
{
    // The position the user moves to is the slider's; its value follows.
    QScrollBar *bar = TerminalScreen->verticalScrollBar();
    // With a maximum of 300, moving to 250 switches following off. Moving back to 300 does not
    // switch it on again; that is left to the check box.
    if (!m_replacing && bar->sliderPosition() < bar->maximum())
        TerminalFollowSwitch->setChecked(false);
}

// The window may outlive its item's place in the batch, so the buttons act on the item only while
// the batch still holds it.
std::shared_ptr<batchObject> TerminalWindow::OwnItem() const
{
    const std::shared_ptr<batchObject> item = LoadedItem();
    return item && BatchItems.contains(item) ? item : nullptr;
}

void TerminalWindow::Fill(batchObject &item, int)
{
    setWindowTitle(QFileInfo(item.sourcePath).fileName());
    SetText(TerminalTextOf(item));
}

void TerminalWindow::Empty()
{
    SetText(QString());
}

void TerminalWindow::PushButton1_Action()
{
    const std::shared_ptr<batchObject> item = OwnItem();
    // Output still grows during a conversion, so saving waits until it has ended.
    if (!item || item->IsConverting.load())
        return;
    const QString chosen = AskSaveFile(QStringLiteral("Save"));
    if (chosen.isEmpty())
        return;
    QSaveFile file(chosen);
    // The steps run in order and stop at the first failure. QSaveFile replaces the chosen file
    // only on commit, so a failed write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(ShownText().toUtf8()) < 0 || !file.commit()) {
        ShowMessage(QStringLiteral("The log file could not be created."), file.errorString());
        return;
    }
}

void TerminalWindow::PushButton2_Action()
{
    const std::shared_ptr<batchObject> item = OwnItem();
    if (!item || item->IsConverting.load())
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintText(printer))
        ShowMessage(QStringLiteral("The text could not be printed."), QString());
}

// Prints from a separate document in the screen's font, so the shown text and its scroll position
// are untouched. False means an unusable printer or an error state after printing.
bool TerminalWindow::PrintText(QPrinter &printer) const
{
    if (!printer.isValid())
        return false;
    QTextDocument document;
    document.setDefaultFont(TerminalScreen->font());
    document.setPlainText(ShownText());
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

// Live output and kept text are both emptied, because TerminalTextOf would otherwise bring back
// whichever one remained. Without an item in the batch, only the screen is cleared.
void TerminalWindow::PushButton3_Action()
{
    if (const std::shared_ptr<batchObject> item = OwnItem()) {
        // The worker appends under the text's own lock: what it writes after
        // this is what the window shows next.
        item->EncodeTerminalOutput.clear();
        ForgetTerminalText(*item);
    }
    SetText(QString());
}

// Gives the item's window, creating it on first request. EntryOf runs before the insertion so that
// a stale entry on this address is gone first. A null item gets one shared window that has no
// entry in the map.
TerminalWindow &TerminalWindowOf(const std::shared_ptr<batchObject> &item)
{
    WatchBatch();
    Entry *entry = item ? EntryOf(*item) : nullptr;
    if (!entry && item) {
        Entries()[item.get()] = Entry{item, nullptr, QString()};
        entry = &Entries()[item.get()];
    }
    static QPointer<TerminalWindow> none; // an empty window for no item
    QPointer<TerminalWindow> &window = entry ? entry->window : none;
    if (!window) {
        window = new TerminalWindow;
        window->Load(item);
    }
    return *window;
}

// Null also when an entry exists without a window, as SetTerminalText may keep text before any
// window is opened.
TerminalWindow *ExistingTerminalWindow(const batchObject &item)
{
    Entry *entry = EntryOf(item);
    return entry ? entry->window.data() : nullptr;
}

void SetTerminalText(const batchObject &item, const QString &text)
{
    // Only items of the batch are kept; an item's text goes with the item.
    const std::shared_ptr<batchObject> inBatch = InBatch(item);
    if (!inBatch)
        return;
    WatchBatch();
    Entry *entry = EntryOf(item);
    if (!entry) {
        Entries()[&item] = Entry{inBatch, nullptr, QString()};
        entry = &Entries()[&item];
    }
    // Kept even without a window, so one opened later can still show it.
    entry->text = text;
    if (entry->window)
        entry->window->SetText(text);
}

// During a conversion the live output wins, afterwards the kept text does. With live "B" and kept
// "A", the answer is "B" while converting and "A" once it ends; if the kept text is empty it stays
// "B".
QString TerminalTextOf(const batchObject &item)
{
    const QString live = item.EncodeTerminalOutput.get();
    const Entry *entry = EntryOf(item);
    if (item.IsConverting.load() || !entry)
        return live;
    return entry->text.isEmpty() ? live : entry->text;
}

// Only the text goes; the entry and its window remain in use.
void ForgetTerminalText(const batchObject &item)
{
    if (Entry *entry = EntryOf(item))
        entry->text.clear();
}

void ReleaseTerminalWindows()
{
    auto &entries = Entries();
    for (auto it = entries.begin(); it != entries.end();) {
        const std::shared_ptr<batchObject> item = it->second.item.lock();
        if (item && BatchItems.contains(item)) {
            ++it;
            continue;
        }
        // The window is deleted from the event loop, not here, since this may run while one of its
        // own handlers is still active. Its entry goes at once, so no lookup can find the dying
        // window.
        if (it->second.window)
            it->second.window->deleteLater();
        it = entries.erase(it);
    }
}

// Windows are only hidden, so their entries and texts are still there when they are shown again.
void HideTerminalWindows()
{
    for (auto &entry : Entries())
        if (entry.second.window)
            entry.second.window->hide();
}
