#pragma once
// Everything the program tells or asks the user goes through one replaceable
// handler. Core code runs without windows: the default handler writes messages
// to standard error and answers every question with Cancel or nothing. The
// user interface installs a handler with real dialogs; tests install a
// recorder that answers from a script.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

enum class DialogAnswer { Yes, No, Cancel };
// The sign a question shows: a caution (the default of questions), or a
// plain report of what was done that offers a way on ("Show Folder").
enum class DialogIcon { Warning, Information };
// The buttons of a confirmation; OK answers Yes.
enum class DialogButtons { YesNo, YesNoCancel, OkCancel };

class DialogHandler
{
public:
    virtual ~DialogHandler() = default;
    // A short message and its explanation.
    virtual void Message(const QString &text, const QString &explanation) = 0;
    virtual DialogAnswer Confirm(const QString &text, const QString &explanation, DialogButtons buttons) = 0;
    // A confirmation that also offers a check box (such as "Don't show
    // anymore"), unticked when it opens; ticked tells how it was left. A
    // handler without check boxes asks the plain confirmation.
    virtual DialogAnswer ConfirmWithCheckBox(const QString &text, const QString &explanation, DialogButtons buttons,
                                             const QString &checkBoxText, bool &ticked)
    {
        Q_UNUSED(checkBoxText);
        ticked = false;
        return Confirm(text, explanation, buttons);
    }
    // A question whose two buttons carry their own captions: accept answers
    // Yes, decline No, closing it another way Cancel; it shows the icon
    // asked for. A handler without captions asks the plain Yes/No
    // confirmation.
    virtual DialogAnswer ConfirmWithCaptions(const QString &text, const QString &explanation, const QString &accept,
                                             const QString &decline, DialogIcon icon)
    {
        Q_UNUSED(accept);
        Q_UNUSED(decline);
        Q_UNUSED(icon);
        return Confirm(text, explanation, DialogButtons::YesNo);
    }
    // How a subtitle file is to be used (text: the question): Yes burns it
    // into the picture, No adds it as soft subtitles, Cancel ignores it.
    // Without canBurnIn only soft subtitles or ignoring it are offered. With
    // dontShowAgain the question also offers "Don't show anymore", and
    // *dontShowAgain tells whether it was ticked. A handler without a window
    // of its own asks it as a three-button confirmation.
    virtual DialogAnswer ConfirmSubtitleUse(const QString &text, bool canBurnIn, bool *dontShowAgain);
    // The chosen files; empty when cancelled.
    virtual QStringList OpenFiles(const QString &title, const QString &filter, const QString &startFolder) = 0;
    virtual QString OpenFile(const QString &title, const QString &filter, const QString &startFolder) = 0;
    virtual QString SaveFile(const QString &title, const QString &suggestedPath, const QString &filter) = 0;
    // A save chooser for files of one kind: it adds the suffix (without its
    // dot) to a name typed without one and does not ask about an existing
    // file (AskSaveFileWithSuffix asks, about the final path). A handler
    // without it asks the plain chooser.
    virtual QString SaveFileWithSuffix(const QString &title, const QString &suggestedPath, const QString &suffix)
    {
        Q_UNUSED(suffix);
        return SaveFile(title, suggestedPath, QString());
    }
    virtual QString ChooseFolder(const QString &title, const QString &startFolder) = 0;
    // A line of text; empty when cancelled.
    virtual QString Ask(const QString &prompt, const QString &defaultText) = 0;
    // A colour, starting from start; an invalid colour when cancelled. A
    // handler without a colour chooser cancels.
    virtual QColor ChooseColour(const QColor &start, const QString &prompt)
    {
        Q_UNUSED(start);
        Q_UNUSED(prompt);
        return {};
    }
    // A pop-up menu of the entries ("-" is a separator) at a screen point:
    // the index of the entry chosen, -1 when it was dismissed. A handler
    // without menus dismisses it.
    virtual int Menu(const QStringList &entries, QPoint at)
    {
        Q_UNUSED(entries);
        Q_UNUSED(at);
        return -1;
    }
    // The command-line editor of a job about to start, shown until the user
    // uses a text or quits. line: the assembled line (what Restore puts
    // back). use: checks and stores an edited text, answering an empty text
    // when it was stored, else why it was refused (the editor then stays
    // open and says so). True when a text was used, false when the user
    // quit. A handler without an editor asks a line of text (an empty answer
    // quits) and tells a refusal as a message.
    virtual bool EditCommandLine(const QString &line, const std::function<QString(const QString &text)> &use);
    // The FFmpeg install guide, shown modally until the user leaves it;
    // true when an ffmpeg was taken into use through it. A handler without
    // windows shows none.
    virtual bool InstallFFmpegGuide() { return false; }
};

// Installs a handler (not owned: it must stay alive while installed) and
// returns the one it replaces. nullptr installs the default handler again.
DialogHandler *SetDialogHandler(DialogHandler *handler);
DialogHandler &CurrentDialogHandler();

// The texts of messages and questions (ShowMessage and the Ask*Confirm*
// calls) reach the handler readable, whatever user text they name: a run of
// more than 200 characters without a blank keeps its start and end around
// an ellipsis, and a text keeps its first 40 lines and 4000 characters,
// saying how many lines were left out.
QString ReadableMessageText(const QString &text);

void ShowMessage(const QString &text, const QString &explanation = {});
// Callers treat every answer but Yes as a refusal.
DialogAnswer AskConfirm(const QString &text, const QString &explanation = {},
                        DialogButtons buttons = DialogButtons::YesNo);
// The confirmation with a check box; *ticked (when given) tells whether it
// was ticked.
DialogAnswer AskConfirmWithCheckBox(const QString &text, const QString &explanation, DialogButtons buttons,
                                    const QString &checkBoxText, bool *ticked);
// The subtitle question (see DialogHandler::ConfirmSubtitleUse).
DialogAnswer AskSubtitleUseQuestion(const QString &text, bool canBurnIn, bool *dontShowAgain = nullptr);
// The question with captioned buttons; every answer but Yes is a refusal.
DialogAnswer AskConfirmWithCaptions(const QString &text, const QString &explanation, const QString &accept,
                                    const QString &decline, DialogIcon icon = DialogIcon::Warning);
QStringList AskOpenFiles(const QString &title, const QString &filter = {}, const QString &startFolder = {});
QString AskOpenFile(const QString &title, const QString &filter = {}, const QString &startFolder = {});
QString AskSaveFile(const QString &title, const QString &suggestedPath = {}, const QString &filter = {});
// The save question for a file of one kind: the chooser gets the suffix
// (without its dot); the chosen path is used as it stands when its name ends
// in that suffix or in one of keptSuffixes (letter case ignored), otherwise
// the suffix is added once ("name" and "name.srt" both give "name.srt"). An
// existing file at the final path is asked about: Yes takes it, No asks for
// another name, Cancel gives up. Empty when the user gave up.
QString AskSaveFileWithSuffix(const QString &title, const QString &suggestedPath, const QString &suffix,
                              const QStringList &keptSuffixes = {});
// The final path of that rule.
QString PathWithDefaultSuffix(const QString &chosen, const QString &suffix, const QStringList &keptSuffixes = {});
QString AskFolder(const QString &title, const QString &startFolder = {});
QString AskText(const QString &prompt, const QString &defaultText = {});
// The command-line editor (DialogHandler::EditCommandLine).
bool AskEditCommandLine(const QString &line, const std::function<QString(const QString &text)> &use);
// The FFmpeg install guide (DialogHandler::InstallFFmpegGuide).
bool AskInstallFFmpegGuide();
// The colour chosen, invalid when cancelled.
QColor AskColour(const QColor &start, const QString &prompt);
// The index of the menu entry chosen, -1 when none.
int AskMenuChoice(const QStringList &entries, QPoint at);
