#include "tools/ffmpeg/WindowFFMPGLineEdit.h"

#include "platform/Dialogs.h"
#include "ui/controls/Appearance.h"
#include "tools/ffmpeg/FFmpegWindowParts.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/MiniMenuBar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using W = WindowFFMPGLineEdit;
using C = LineEditControl;
using Row = ControlRow<>;

constexpr QSize DesignSize(746, 316);

const Row Rows[] = {
    {.name = C::FFmpegCommandLineText, .kind = ControlKind::TextArea, .at = {0, 0, 746, 281},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&W::FFmpegCommandLineText>},
    {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {16, 286, 80, 25},
     .anchor = Anchor::BottomLeft, .caption = "Quit", .assign = &AssignControl<&W::PushButton1>},
    {.name = C::PushButton4, .kind = ControlKind::PushButton, .at = {558, 286, 80, 25},
     .anchor = Anchor::BottomRight, .caption = "Restore", .assign = &AssignControl<&W::PushButton4>},
    {.name = C::PushButton5, .kind = ControlKind::PushButton, .at = {650, 286, 80, 25},
     .anchor = Anchor::BottomRight, .caption = "Use", .assign = &AssignControl<&W::PushButton5>},
};

const ButtonAction<W, C> Actions[] = {
    {C::PushButton1, &W::PushButton1_Action},
    {C::PushButton4, &W::PushButton4_Action},
    {C::PushButton5, &W::PushButton5_Action},
};

} // namespace

QString ControlIdName(LineEditControl control)
{
    switch (control) {
    case C::FFmpegCommandLineText: return QStringLiteral("FFmpegCommandLineText");
    case C::PushButton1: return QStringLiteral("PushButton1");
    case C::PushButton4: return QStringLiteral("PushButton4");
    case C::PushButton5: return QStringLiteral("PushButton5");
    }
    return {};
}

WindowFFMPGLineEdit::WindowFFMPGLineEdit(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("FFmpeg Command Line"));
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    EditMenuBar = new MiniMenuBar(this);
    outer->setMenuBar(EditMenuBar);
    auto *body = new QWidget(this);
    body->setMinimumSize(400, 150 - EditMenuBar->sizeHint().height());
    outer->addWidget(body, 1);
    auto *layout = new DesignLayout(body, DesignSize);
    auto table = std::make_unique<ControlTable<>>(body, layout, this);
    table->Create(Rows);
    m_table = std::move(table);
    ConnectButtonActions<W, C>(*m_table, this, Actions);
    FFmpegCommandLineText->setFrameShape(QFrame::NoFrame);
    FFmpegCommandLineText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FFmpegCommandLineText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFmpegCommandLineText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int menuHeight = EditMenuBar->sizeHint().height();
    setMinimumSize(400, 150 + menuHeight);
    resize(DesignSize.width(), DesignSize.height() + menuHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ApplyOpenBackground(*this);
}

WindowFFMPGLineEdit::~WindowFFMPGLineEdit() = default;

void WindowFFMPGLineEdit::Open(const QString &line, Store use)
{
    m_line = line;
    m_use = std::move(use);
    m_used = false;
    FFmpegCommandLineText->setPlainText(line);
}

bool WindowFFMPGLineEdit::Edit(const QString &line, Store use)
{
    Open(line, std::move(use));
    exec();
    const bool used = m_used;
    // Released: the next start gets a new editor, never this one while its
    // deletion waits for the event loop.
    ReleaseWindow(this);
    return used;
}

void WindowFFMPGLineEdit::PushButton1_Action()
{
    m_used = false;
    done(QDialog::Rejected);
}

void WindowFFMPGLineEdit::PushButton4_Action()
{
    FFmpegCommandLineText->setPlainText(m_line);
}

void WindowFFMPGLineEdit::PushButton5_Action()
{
    const QString refusal = m_use ? m_use(FFmpegCommandLineText->toPlainText()) : QString();
    if (!refusal.isEmpty()) {
        ShowMessage(refusal, QStringLiteral("Correct the command line, or press Quit to leave the job."));
        return;
    }
    m_used = bool(m_use);
    done(QDialog::Accepted);
}

void WindowFFMPGLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the job, as Quit does; Return belongs to the text.
    if (event->key() == Qt::Key_Escape) {
        PushButton1_Action();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void WindowFFMPGLineEdit::closeEvent(QCloseEvent *event)
{
    // Closed another way (the window manager): the job is left too.
    m_used = false;
    QDialog::closeEvent(event);
}

WindowFFMPGLineEdit &WindowFFMPGLineEditInstance()
{
    return WindowInstanceOf<WindowFFMPGLineEdit>();
}

WindowFFMPGLineEdit *ExistingWindowFFMPGLineEdit()
{
    return OpenWindowOf<WindowFFMPGLineEdit>();
}
