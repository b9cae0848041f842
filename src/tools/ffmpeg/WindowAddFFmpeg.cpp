#include "tools/ffmpeg/WindowAddFFmpeg.h"

#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "probe/FileChecksum.h"
#include "tools/ffmpeg/FFmpegSetupFinish.h"
#include "ui/controls/Appearance.h"
#include "tools/ffmpeg/FFmpegWindowParts.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/ExecutableFileType.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using W = WindowAddFFmpeg;
using C = AddFFmpegControl;
using Row = ControlRow<>;

constexpr QSize DesignSize(600, 290);

const Row Rows[] = {
    {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {20, 168, 560, 26},
     .caption = "Use and Copy to User AppData Folder (Recommended)",
     .assign = &AssignControl<&W::PushButton1>},
    {.name = C::PushButton2, .kind = ControlKind::PushButton, .at = {20, 206, 560, 26}, .caption = "Use",
     .assign = &AssignControl<&W::PushButton2>},
    {.name = C::PushButton3, .kind = ControlKind::PushButton, .at = {20, 244, 560, 26}, .caption = "Cancel",
     .assign = &AssignControl<&W::PushButton3>},
    {.name = C::LabelChecksum, .kind = ControlKind::Label, .at = {20, 4, 560, 104},
     .assign = &AssignControl<&W::LabelChecksum>},
    {.name = "LabelExpected", .kind = ControlKind::Label, .at = {20, 114, 190, 22},
     .caption = "Expected checksum (optional):"},
    {.name = C::ExpectedChecksum, .kind = ControlKind::LineEdit, .at = {214, 113, 366, 24},
     .caption = "paste the checksum the provider publishes", .assign = &AssignControl<&W::ExpectedChecksum>},
    {.name = C::ChecksumVerdict, .kind = ControlKind::Label, .at = {20, 142, 560, 20},
     .assign = &AssignControl<&W::ChecksumVerdict>},
};

const ButtonAction<W, C> Actions[] = {
    {C::PushButton1, &W::PushButton1_Action},
    {C::PushButton2, &W::PushButton2_Action},
    {C::PushButton3, &W::PushButton3_Action},
};

} // namespace

QString ControlIdName(AddFFmpegControl control)
{
    switch (control) {
    case C::PushButton1: return QStringLiteral("PushButton1");
    case C::PushButton2: return QStringLiteral("PushButton2");
    case C::PushButton3: return QStringLiteral("PushButton3");
    case C::LabelChecksum: return QStringLiteral("LabelChecksum");
    case C::ExpectedChecksum: return QStringLiteral("ExpectedChecksum");
    case C::ChecksumVerdict: return QStringLiteral("ChecksumVerdict");
    }
    return {};
}

int &FFmpegChecksumRow()
{
    static int row = 1;
    return row;
}

WindowAddFFmpeg::WindowAddFFmpeg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setFixedSize(DesignSize);
    auto *layout = new DesignLayout(this, DesignSize);
    auto table = std::make_unique<ControlTable<>>(this, layout, this);
    table->Create(Rows);
    m_table = std::move(table);
    ConnectButtonActions<W, C>(*m_table, this, Actions);
    PushButton1->setDefault(true);
    QFont bold = LabelChecksum->font();
    bold.setBold(true);
    LabelChecksum->setFont(bold);
    LabelChecksum->setWordWrap(true);
    LabelChecksum->setAlignment(Qt::AlignCenter);
    LabelChecksum->setTextInteractionFlags(Qt::NoTextInteraction);
    ChecksumVerdict->setAlignment(Qt::AlignCenter);
    connect(ExpectedChecksum, &QLineEdit::textChanged, this, &W::ExpectedChanged);
    ApplyOpenBackground(*this);
}

WindowAddFFmpeg::~WindowAddFFmpeg() = default;

void WindowAddFFmpeg::SelectFFmpeg()
{
    addFFmpegPath.clear();
    const QString chosen =
        AskOpenFile(QStringLiteral("Choose a working FFmpeg file."), ExecutableFileFilter(), DesktopFolder());
    if (chosen.isEmpty())
        return;
    Choose(chosen);
    exec();
    // Released: the next choice gets a new window.
    ReleaseWindow(this);
}

void WindowAddFFmpeg::Choose(const QString &path)
{
    addFFmpegPath = path;
    m_description = ChecksumLabelText(path, FFmpegChecksumRow());
    LabelChecksum->setText(m_description);
    ExpectedChanged();
}

void WindowAddFFmpeg::ExpectedChanged()
{
    const QString expected = ExpectedChecksum->text().trimmed();
    bool usable = !addFFmpegPath.isEmpty();
    if (expected.isEmpty()) {
        ChecksumVerdict->clear();
    } else if (ChecksumMatches(addFFmpegPath, FFmpegChecksumRow(), expected)) {
        ChecksumVerdict->setText(QStringLiteral("The checksum matches the expected one."));
    } else {
        ChecksumVerdict->setText(QStringLiteral("The checksum does not match the expected one: do not use this file."));
        usable = false;
    }
    PushButton1->setEnabled(usable);
    PushButton2->setEnabled(usable);
}

void WindowAddFFmpeg::SetBusy(bool busy)
{
    PushButton3->setEnabled(!busy);
    if (busy) {
        PushButton1->setEnabled(false);
        PushButton2->setEnabled(false);
        LabelChecksum->setText(QStringLiteral("Please wait.."));
    } else {
        LabelChecksum->setText(m_description);
        ExpectedChanged();
    }
}

void WindowAddFFmpeg::Use(bool copy)
{
    if (addFFmpegPath.isEmpty() || !PushButton2->isEnabled())
        return;
    SetBusy(true);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 15);
    m_last = RegisterFFmpegExecutable({addFFmpegPath, copy, {}, CapabilityTimeoutMs});
    if (m_last.end == FFmpegRegistrationEnd::Cancelled) {
        SetBusy(false);
        return;
    }
    if (!m_last.message.isEmpty())
        ShowMessage(m_last.message, m_last.explanation);
    SetBusy(false);
    done(m_last.end == FFmpegRegistrationEnd::Registered ? QDialog::Accepted : QDialog::Rejected);
    FinishFFmpegSetup(m_last);
}

void WindowAddFFmpeg::PushButton1_Action()
{
    Use(true);
}

void WindowAddFFmpeg::PushButton2_Action()
{
    Use(false);
}

void WindowAddFFmpeg::PushButton3_Action()
{
    done(QDialog::Rejected);
}

void WindowAddFFmpeg::keyPressEvent(QKeyEvent *event)
{
    if (!DefaultButtonKeys(event, this, &W::PushButton1_Action))
        QDialog::keyPressEvent(event);
}

WindowAddFFmpeg &WindowAddFFmpegInstance()
{
    return WindowInstanceOf<WindowAddFFmpeg>();
}

WindowAddFFmpeg *ExistingWindowAddFFmpeg()
{
    return OpenWindowOf<WindowAddFFmpeg>();
}
