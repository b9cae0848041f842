#include "platform/Dialogs.h"

#include <atomic>
#include <cstdio>

namespace {

// Without windows there is no one to answer: tell on standard error and
// decline every question.
class ConsoleDialogHandler final : public DialogHandler
{
public:
    void Message(const QString &text, const QString &explanation) override
    {
        Write(text, explanation);
    }
    DialogAnswer Confirm(const QString &text, const QString &explanation, DialogButtons) override
    {
        Write(text, explanation);
        return DialogAnswer::Cancel;
    }
    QStringList OpenFiles(const QString &, const QString &, const QString &) override { return {}; }
    QString OpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString ChooseFolder(const QString &, const QString &) override { return {}; }
    QString Ask(const QString &, const QString &) override { return {}; }

private:
    static void Write(const QString &text, const QString &explanation)
    {
        QString message = text;
        if (!explanation.isEmpty())
            message += u'\n' + explanation;
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
    }
};

ConsoleDialogHandler &ConsoleHandler()
{
    static ConsoleDialogHandler handler;
    return handler;
}

std::atomic<DialogHandler *> &Installed()
{
    static std::atomic<DialogHandler *> handler{nullptr};
    return handler;
}

} // namespace

DialogHandler *SetDialogHandler(DialogHandler *handler)
{
    DialogHandler *previous = Installed().exchange(handler);
    return previous ? previous : &ConsoleHandler();
}

DialogHandler &CurrentDialogHandler()
{
    DialogHandler *handler = Installed().load();
    return handler ? *handler : ConsoleHandler();
}

void ShowMessage(const QString &text, const QString &explanation)
{
    CurrentDialogHandler().Message(text, explanation);
}

DialogAnswer AskConfirm(const QString &text, const QString &explanation, DialogButtons buttons)
{
    return CurrentDialogHandler().Confirm(text, explanation, buttons);
}

DialogAnswer AskConfirmWithCheckBox(const QString &text, const QString &explanation, DialogButtons buttons,
                                    const QString &checkBoxText, bool *ticked)
{
    bool checked = false;
    const DialogAnswer answer = CurrentDialogHandler().ConfirmWithCheckBox(text, explanation, buttons, checkBoxText,
                                                                          checked);
    if (ticked)
        *ticked = checked;
    return answer;
}

DialogAnswer AskConfirmWithCaptions(const QString &text, const QString &explanation, const QString &accept,
                                    const QString &decline)
{
    return CurrentDialogHandler().ConfirmWithCaptions(text, explanation, accept, decline);
}

QStringList AskOpenFiles(const QString &title, const QString &filter, const QString &startFolder)
{
    return CurrentDialogHandler().OpenFiles(title, filter, startFolder);
}

QString AskOpenFile(const QString &title, const QString &filter, const QString &startFolder)
{
    return CurrentDialogHandler().OpenFile(title, filter, startFolder);
}

QString AskSaveFile(const QString &title, const QString &suggestedPath, const QString &filter)
{
    return CurrentDialogHandler().SaveFile(title, suggestedPath, filter);
}

QString AskFolder(const QString &title, const QString &startFolder)
{
    return CurrentDialogHandler().ChooseFolder(title, startFolder);
}

QString AskText(const QString &prompt, const QString &defaultText)
{
    return CurrentDialogHandler().Ask(prompt, defaultText);
}

bool DialogHandler::EditCommandLine(const QString &line, const std::function<QString(const QString &)> &use)
{
    const QString text = Ask(QStringLiteral("FFmpeg Command Line"), line);
    if (text.isEmpty())
        return false;
    const QString refusal = use(text);
    if (refusal.isEmpty())
        return true;
    Message(refusal, QString());
    return false;
}

bool AskEditCommandLine(const QString &line, const std::function<QString(const QString &)> &use)
{
    return CurrentDialogHandler().EditCommandLine(line, use);
}

bool AskInstallFFmpegGuide()
{
    return CurrentDialogHandler().InstallFFmpegGuide();
}

QColor AskColour(const QColor &start, const QString &prompt)
{
    return CurrentDialogHandler().ChooseColour(start, prompt);
}

int AskMenuChoice(const QStringList &entries, QPoint at)
{
    const int chosen = CurrentDialogHandler().Menu(entries, at);
    return chosen >= 0 && chosen < entries.size() ? chosen : -1;
}
