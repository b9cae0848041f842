/*
 * Sends messages and questions to the one handler installed for the whole program, or to a
 * standard error handler while none is. The free functions look the handler up anew at each call,
 * shorten the texts of messages and confirmations on the way in, and check some answers on the way
 * out. The DialogHandler methods defined here build richer questions from the basic virtual ones,
 * so a handler may override either level. The save question with a suffix combines several of
 * these steps in a loop that ends with a path or an empty string.
 */
#include "platform/Dialogs.h"

#include <QFileInfo>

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
        // Cancel rather than No, because a caller may take No as a wish to try again, as
        // AskSaveFileWithSuffix does.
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
    // Built on first use, so it is ready even when another file's static initialiser shows a
    // message.
    static ConsoleDialogHandler handler;
    return handler;
}

// Null stands for "nothing installed" and is turned into the console handler by the readers. The
// atomic covers the pointer alone, not the lifetime of the handler it points to.
std::atomic<DialogHandler *> &Installed()
{
    static std::atomic<DialogHandler *> handler{nullptr};
    return handler;
}

// Head, ellipsis and tail together must stay shorter than the longest run, or a cut would repeat
// text: a run of 201 characters becomes 120 + 1 + 60 = 181.
constexpr qsizetype kLongestRun = 200;
constexpr qsizetype kRunHead = 120;
constexpr qsizetype kRunTail = 60;
constexpr qsizetype kMostLines = 40;
constexpr qsizetype kMostCharacters = 4000;
const QChar kEllipsis(0x2026);

// A run without blanks kept readable: its start and end around an ellipsis.
QString CutRuns(const QString &line)
{
    QString result;
    qsizetype start = 0;
    // Appends the run from start up to, but not including, end. A run of exactly 200 characters is
    // still copied whole.
    const auto flush = [&](qsizetype end) {
        const qsizetype length = end - start;
        if (length > kLongestRun) {
            // A character of two code units is never split.
            const qsizetype head = line.at(start + kRunHead - 1).isHighSurrogate() ? kRunHead - 1 : kRunHead;
            // When the tail would begin with the second half of a pair, it starts one unit later
            // and keeps 59.
            const qsizetype tail = line.at(end - kRunTail).isLowSurrogate() ? kRunTail - 1 : kRunTail;
            result += line.mid(start, head) + kEllipsis + line.mid(end - tail, tail);
        }
        else {
            result += line.mid(start, length);
        }
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i).isSpace()) {
            flush(i);
            // The blank itself is copied unchanged, so the spacing between runs survives.
            result += line.at(i);
            start = i + 1;
        }
    }
    // The last run has no blank after it to trigger the flush. For an empty line, or one ending in
    // a blank, this adds nothing.
    flush(line.size());
    return result;
}

} // namespace

QString ReadableMessageText(const QString &text)
{
    QStringList lines = text.split(u'\n');
    // Zero or negative when the text fits. With 45 lines it is 5: the first 40 stay and the note
    // says "(5 more lines)".
    const qsizetype left = lines.size() - kMostLines;
    if (left > 0)
        lines.resize(kMostLines);
    QString result;
    for (QString &line : lines)
        line = CutRuns(line);
    result = lines.join(u'\n');
    // Measured after the runs are cut, so long runs use up less of the limit. The line note is
    // added later and so cannot be cut off, which means the result can be slightly longer than the
    // limit.
    if (result.size() > kMostCharacters)
        result = result.left(kMostCharacters) + kEllipsis;
    if (left > 0)
        result += QStringLiteral("\n(%1 more lines)").arg(left);
    return result;
}

// Never returns null: when nothing was installed it gives the console handler. A caller can
// therefore keep the result and pass it back later to restore the former state.
DialogHandler *SetDialogHandler(DialogHandler *handler)
{
    DialogHandler *previous = Installed().exchange(handler);
    return previous ? previous : &ConsoleHandler();
}

DialogHandler &CurrentDialogHandler()
{
    // Loaded once into a local, so that the null test and the use see the same pointer even if
    // another thread swaps the handler in between.
    DialogHandler *handler = Installed().load();
    return handler ? *handler : ConsoleHandler();
}

void ShowMessage(const QString &text, const QString &explanation)
{
    CurrentDialogHandler().Message(ReadableMessageText(text), ReadableMessageText(explanation));
}

DialogAnswer AskConfirm(const QString &text, const QString &explanation, DialogButtons buttons)
{
    return CurrentDialogHandler().Confirm(ReadableMessageText(text), ReadableMessageText(explanation), buttons);
}

DialogAnswer AskConfirmWithCheckBox(const QString &text, const QString &explanation, DialogButtons buttons,
                                    const QString &checkBoxText, bool *ticked)
{
    // A local takes the tick because the handler needs a reference while the caller may pass null.
    // It starts as false, so a handler that leaves it alone reports an unticked box.
    bool checked = false;
    const DialogAnswer answer = CurrentDialogHandler().ConfirmWithCheckBox(
        ReadableMessageText(text), ReadableMessageText(explanation), buttons, checkBoxText, checked);
    if (ticked)
        *ticked = checked;
    return answer;
}

// Calls the virtual confirmations, so a handler that overrides only those still shows this
// question its own way. Without dontShowAgain there is nowhere to store a tick, and the plain
// confirmation is used.
DialogAnswer DialogHandler::ConfirmSubtitleUse(const QString &text, bool canBurnIn, bool *dontShowAgain)
{
    const QString explanation = canBurnIn ? QStringLiteral("Yes: Hardburn.  No: Soft Subtitles.  Cancel: Ignore.")
                                          : QStringLiteral("OK: Soft Subtitles.  Cancel: Ignore.");
    const DialogButtons buttons = canBurnIn ? DialogButtons::YesNoCancel : DialogButtons::OkCancel;
    bool ticked = false;
    const DialogAnswer answer =
        dontShowAgain ? ConfirmWithCheckBox(text, explanation, buttons, QStringLiteral("Don't show anymore"), ticked)
                      : Confirm(text, explanation, buttons);
    if (dontShowAgain)
        *dontShowAgain = ticked;
    // With OK and Cancel the OK button arrives as Yes, but here it means soft subtitles, which
    // callers know as No. Any other answer ignores the file.
    if (!canBurnIn)
        return answer == DialogAnswer::Yes ? DialogAnswer::No : DialogAnswer::Cancel;
    return answer;
}

// The check on the answer matters for handlers that override ConfirmSubtitleUse, since the default
// method already maps Yes away when canBurnIn is false.
DialogAnswer AskSubtitleUseQuestion(const QString &text, bool canBurnIn, bool *dontShowAgain)
{
    const DialogAnswer answer = CurrentDialogHandler().ConfirmSubtitleUse(text, canBurnIn, dontShowAgain);
    // Burning in is never the answer when it was not offered.
    return !canBurnIn && answer == DialogAnswer::Yes ? DialogAnswer::Cancel : answer;
}

DialogAnswer AskConfirmWithCaptions(const QString &text, const QString &explanation, const QString &accept,
                                    const QString &decline, DialogIcon icon)
{
    return CurrentDialogHandler().ConfirmWithCaptions(ReadableMessageText(text), ReadableMessageText(explanation),
                                                      accept, decline, icon);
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

// With the suffix "srt", "film" becomes "film.srt", "film.SRT" stays as it is, and "film.v2"
// becomes "film.v2.srt", because an unknown ending counts as part of the name.
QString PathWithDefaultSuffix(const QString &chosen, const QString &suffix, const QStringList &keptSuffixes)
{
    // An empty path means the user cancelled and must stay empty; a suffix added to it would look
    // like a chosen file.
    if (chosen.isEmpty() || suffix.isEmpty())
        return chosen;
    const QString name = QFileInfo(chosen).fileName();
    for (const QString &kept : QStringList(suffix) + keptSuffixes) {
        const QString ending = u'.' + kept;
        // The name must be longer than the ending, so a file called just ".srt" does not count as
        // having the suffix and becomes ".srt.srt".
        if (name.size() > ending.size() && name.endsWith(ending, Qt::CaseInsensitive))
            return chosen;
    }
    return chosen + u'.' + suffix;
}

QString AskSaveFileWithSuffix(const QString &title, const QString &suggestedPath, const QString &suffix,
                              const QStringList &keptSuffixes)
{
    QString suggestion = suggestedPath;
    for (;;) {
        const QString chosen = CurrentDialogHandler().SaveFileWithSuffix(title, suggestion, suffix);
        if (chosen.isEmpty())
            return {};
        // The suffix is settled before the existence test, so the question names the file that
        // will really be used: for "film" it is "film.srt" that is looked up.
        const QString path = PathWithDefaultSuffix(chosen, suffix, keptSuffixes);
        if (!QFileInfo::exists(path))
            return path;
        const DialogAnswer answer =
            AskConfirm(QStringLiteral("\"%1\" already exists.").arg(QFileInfo(path).fileName()),
                       QStringLiteral("Do you want to replace it?"), DialogButtons::YesNoCancel);
        if (answer == DialogAnswer::Yes)
            return path;
        // Only No goes round again; Yes and Cancel both leave the loop.
        if (answer == DialogAnswer::Cancel)
            return {};
        // The chooser opens again on the refused path, so the user can edit that name instead of
        // starting over.
        suggestion = path;
    }
}

QString AskFolder(const QString &title, const QString &startFolder)
{
    return CurrentDialogHandler().ChooseFolder(title, startFolder);
}

// An empty result can mean a cancelled question or an empty line; the two cannot be told apart
// here.
QString AskText(const QString &prompt, const QString &defaultText)
{
    return CurrentDialogHandler().Ask(prompt, defaultText);
}

// The fallback gives one try: use is called at most once, and a refused text is reported and then
// counts as quitting. An empty answer never reaches use.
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
    // A result of zero or more is thus a valid index into entries, whatever the handler returned.
    // With three entries, 3 becomes -1.
    return chosen >= 0 && chosen < entries.size() ? chosen : -1;
}
