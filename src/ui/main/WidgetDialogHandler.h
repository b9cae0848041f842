#pragma once
// The dialog handler of the running program: message boxes, questions and
// file choosers as real dialogs over the main window. The application
// installs it at start; tests keep their recorder instead.

#include "platform/Dialogs.h"

class WidgetDialogHandler final : public DialogHandler
{
public:
    void Message(const QString &text, const QString &explanation) override;
    DialogAnswer Confirm(const QString &text, const QString &explanation, DialogButtons buttons) override;
    DialogAnswer ConfirmWithCheckBox(const QString &text, const QString &explanation, DialogButtons buttons,
                                     const QString &checkBoxText, bool &ticked) override;
    DialogAnswer ConfirmWithCaptions(const QString &text, const QString &explanation, const QString &accept,
                                     const QString &decline, DialogIcon icon) override;
    // Asked in the subtitles wizard window.
    DialogAnswer ConfirmSubtitleUse(const QString &text, bool canBurnIn, bool *dontShowAgain) override;
    QStringList OpenFiles(const QString &title, const QString &filter, const QString &startFolder) override;
    QString OpenFile(const QString &title, const QString &filter, const QString &startFolder) override;
    QString SaveFile(const QString &title, const QString &suggestedPath, const QString &filter) override;
    QString SaveFileWithSuffix(const QString &title, const QString &suggestedPath, const QString &suffix) override;
    QString ChooseFolder(const QString &title, const QString &startFolder) override;
    QString Ask(const QString &prompt, const QString &defaultText) override;
    QColor ChooseColour(const QColor &start, const QString &prompt) override;
    int Menu(const QStringList &entries, QPoint at) override;
    // The command-line editor window, modal.
    bool EditCommandLine(const QString &line, const std::function<QString(const QString &)> &use) override;
    // The install guide window, modal.
    bool InstallFFmpegGuide() override;
};
