#include "tools/ffmpeg/WindowFFmpegLog.h"

#include "ui/controls/Appearance.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/MiniMenuBar.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using W = WindowFFmpegLog;
using C = FFmpegLogControl;
using Row = ControlRow<>;

constexpr QSize DesignSize(780, 386);

const Row Rows[] = {
    {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {680, 353, 80, 26},
     .anchor = Anchor::BottomRight, .caption = "OK", .assign = &AssignControl<&W::PushButton1>},
    {.name = C::ffmpegErrorTxt, .kind = ControlKind::TextArea, .at = {0, 0, 780, 348},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&W::ffmpegErrorTxt>},
};

} // namespace

QString ControlIdName(FFmpegLogControl control)
{
    switch (control) {
    case C::PushButton1: return QStringLiteral("PushButton1");
    case C::ffmpegErrorTxt: return QStringLiteral("ffmpegErrorTxt");
    }
    return {};
}

WindowFFmpegLog::WindowFFmpegLog(const QString &text)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FFmpeg Error Log"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    EditMenuBar = new MiniMenuBar(this);
    outer->setMenuBar(EditMenuBar);
    auto *body = new QWidget(this);
    outer->addWidget(body, 1);
    auto *layout = new DesignLayout(body, DesignSize);
    auto table = std::make_unique<ControlTable<>>(body, layout, this);
    table->Create(Rows);
    m_table = std::move(table);
    connect(PushButton1, &QPushButton::clicked, this, &W::PushButton1_Action);
    PushButton1->setDefault(true);
    ffmpegErrorTxt->setReadOnly(true);
    ffmpegErrorTxt->setFrameShape(QFrame::NoFrame);
    ffmpegErrorTxt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ffmpegErrorTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ffmpegErrorTxt->setPlainText(text);
    // FFmpeg tells why it failed at the end of its text: that is in view.
    ffmpegErrorTxt->moveCursor(QTextCursor::End);
    const int menuHeight = EditMenuBar->sizeHint().height();
    setMinimumSize(300, 280 + menuHeight);
    resize(DesignSize.width(), DesignSize.height() + menuHeight);
    ApplyOpenBackground(*this);
}

WindowFFmpegLog::~WindowFFmpegLog() = default;

void WindowFFmpegLog::PushButton1_Action()
{
    close();
}

void WindowFFmpegLog::keyPressEvent(QKeyEvent *event)
{
    // OK is the default button: Return and Enter close the log, as Escape does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        PushButton1_Action();
        return;
    }
    QWidget::keyPressEvent(event);
}

WindowFFmpegLog *ShowFFmpegErrorLog(const QString &text)
{
    auto *log = new WindowFFmpegLog(text);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        log->move(area.center() - log->rect().center());
        // A screen smaller than the window keeps its title bar reachable.
        log->move(qMax(area.left(), log->x()), qMax(area.top(), log->y()));
    }
    log->show();
    log->raise();
    log->activateWindow();
    return log;
}
