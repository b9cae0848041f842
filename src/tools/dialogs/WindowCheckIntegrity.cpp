/*
 * Lets the user start and stop a background check of the current item's source file and shows the
 * report as it comes in. The constructor builds the controls from a table, which also fills the
 * class's control pointers, and then connects them and the run. One button serves both ways: it
 * starts a check when none runs and stops the running one. Output from the run goes to the log,
 * and the run's end brings the controls back to rest. Loading another item meanwhile leaves the
 * running check and its title alone.
 */
#include "tools/dialogs/WindowCheckIntegrity.h"

#include "engine/ToolSession.h"
#include "model/TimeText.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "tools/dialogs/DialogsControl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

namespace {

using W = WindowCheckIntegrity;
using D = DialogsControl;
using Row = ControlRow<>;

// Positions are x, y, width and height within the 600 x 400 design size given to the layout. The
// log level menu, for example, ends at 227 + 353 = 580, which leaves 20 to the right edge that its
// anchor names.
const Row kControls[] = {
    {.name = D::PopupMenuLogType, .kind = ControlKind::PopupMenu, .at = {227, 14, 353, 20},
     .anchor = Anchor::TopRight, .assign = &AssignControl<&W::PopupMenuLogType>},
    {.name = "PushButton1", .kind = ControlKind::PushButton, .at = {20, 14, 195, 26},
     .caption = "Check Integrity", .assign = &AssignControl<&W::PushButton1>},
    {.name = "TextAreaLog", .kind = ControlKind::TextArea, .at = {0, 52, 600, 324},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&W::TextAreaLog>},
    {.name = "ProgressBar1", .kind = ControlKind::Custom, .at = {0, 377, 600, 25},
     .anchor = Anchor::BottomLeftRight, .make = &MakeControl<QProgressBar>,
     .assign = &AssignControl<&W::ProgressBar1>},
};

const QString StopCaption = QStringLiteral("Stop Checking");
const QString CheckCaption = QStringLiteral("Check Integrity");

// The guarded pointer turns null when the window is destroyed, so the next request makes a new
// window instead of returning a dangling one.
QPointer<WindowCheckIntegrity> &TheWindow()
{
    static QPointer<WindowCheckIntegrity> window;
    return window;
}

} // namespace

WindowCheckIntegrity::WindowCheckIntegrity(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(CheckCaption);
    resize(600, 400);
    setMinimumSize(400, 250);
    auto *layout = new DesignLayout(this, QSize(600, 400));
    m_controls = std::make_unique<ControlTable<>>(this, layout, this);
    // The control pointers are null until this call; everything below that uses them has to come
    // after it.
    m_controls->Create(kControls);
    PopupMenuLogType->addItems(IntegrityLogLevelRows());
    PopupMenuLogType->setCurrentIndex(IntegrityDefaultLogLevelRow);
    TextAreaLog->setReadOnly(true);
    TextAreaLog->document()->setDocumentMargin(6);
    TextAreaLog->setFrameShape(QFrame::NoFrame);
    TextAreaLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextAreaLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An equal minimum and maximum makes the bar show movement without a percentage.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    ProgressBar1->setEnabled(false);
    m_controls->BindChanges(this);
    connect(PushButton1, &QPushButton::clicked, this, &W::PushButton1_Action);
    connect(&m_run, &IntegrityCheckRun::Output, this, &W::AppendLog);
    // This is the one place that puts the controls back to rest, for a check that ran through as
    // well as for a stopped one.
    connect(&m_run, &IntegrityCheckRun::Ended, this, [this](const QString &endText) {
        AppendLog(endText);
        SetChecking(false);
    });
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
    FollowBatch(this);
}

WindowCheckIntegrity::~WindowCheckIntegrity() = default;

void WindowCheckIntegrity::Fill(batchObject &item, int)
{
    // A running check goes on with the file it started with.
    if (!m_run.IsRunning())
        setWindowTitle(CheckCaption + QStringLiteral(" - ") + QFileInfo(item.sourcePath).fileName());
}

void WindowCheckIntegrity::Empty()
{
    // After a check has ended the title still names its file, until the next Fill or Empty.
    if (!m_run.IsRunning())
        setWindowTitle(CheckCaption);
}

void WindowCheckIntegrity::PushButton1_Action()
{
    if (m_run.IsRunning()) {
        // The caption and the bar are not touched here; they change when the run reports its end.
        m_run.Stop();
        return;
    }
    const auto item = EditedItem();
    // A missing item is passed on as null. The code below dereferences the item, so it depends on
    // a null item being refused here.
    if (const QString refusal = ToolItemRefusal(item.get()); !refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    // Cleared before the start, so that anything reported during Start stays in the log.
    TextAreaLog->clear();
    if (!m_run.Start(item->sourcePath, PopupMenuLogType->currentIndex(), TimeTextToSeconds(item->PlayTime)))
        return;
    // Needed although Fill sets the same title: if the item changed from a.mp4 to b.mp4 during a
    // check, Fill left the title at a.mp4, and the next check reads b.mp4.
    setWindowTitle(CheckCaption + QStringLiteral(" - ") + QFileInfo(item->sourcePath).fileName());
    SetChecking(true);
}

void WindowCheckIntegrity::SetChecking(bool checking)
{
    ProgressBar1->setVisible(checking);
    ProgressBar1->setEnabled(checking);
    // The level is read once, at the start, so a change during a check would have no effect on it.
    PopupMenuLogType->setEnabled(!checking);
    PushButton1->setText(checking ? StopCaption : CheckCaption);
}

void WindowCheckIntegrity::AppendLog(const QString &text)
{
    QString plain = text;
    // The pairs go first; replacing single carriage returns first would turn "\r\n" into two line
    // breaks. A progress line ended by "\r" alone becomes a line of its own.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    QScrollBar *bar = TextAreaLog->verticalScrollBar();
    // Taken before the insertion, which moves the maximum. A user who has scrolled up to read
    // keeps the place; otherwise the view follows the newest text.
    const bool atEnd = bar->value() == bar->maximum();
    // A separate cursor writes at the end without replacing what the user has selected, and adds
    // no line break of its own, so a line that arrives in pieces stays one line.
    QTextCursor cursor(TextAreaLog->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(plain);
    if (atEnd)
        bar->setValue(bar->maximum());
}

void WindowCheckIntegrity::closeEvent(QCloseEvent *event)
{
    if (m_run.IsRunning() && !m_quitting) {
        event->ignore();
        return;
    }
    HidingWindow::closeEvent(event);
}

WindowCheckIntegrity &WindowCheckIntegrityInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowCheckIntegrity;
    return *TheWindow();
}

// Gives null when no window exists, so a caller can ask about a running check without creating
// one.
WindowCheckIntegrity *ExistingWindowCheckIntegrity()
{
    return TheWindow();
}
