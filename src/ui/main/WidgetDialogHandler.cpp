/*
 * Turns the program's dialog requests into modal Qt dialogs and translates their outcome into
 * DialogAnswer, strings, a colour or an index. Questions with standard buttons share
 * RunConfirmation, while custom captions need a box of their own. The file, folder, text and
 * colour requests mostly go to Qt's static dialog functions, where a cancelled dialog comes back
 * as an empty or invalid value. The subtitle question, the command line and the FFmpeg guide are
 * passed to functions that open windows of their own.
 */
#include "ui/main/WidgetDialogHandler.h"

#include "ui/main/registry/ToolWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Looked up for each dialog, so a question asked from a tool window is placed over that window.
// When no window of the program is active this is null and the dialog opens without a parent.
QWidget *DialogParent()
{
    return QApplication::activeWindow();
}

// The texts and the caution icon of a question box.
void SetQuestionTexts(QMessageBox &box, const QString &text, const QString &explanation)
{
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Quorvane"));
    box.setText(text);
    if (!explanation.isEmpty())
        box.setInformativeText(explanation);
}

// A question box with the buttons asked for and, when given, a check box
// below the texts; *ticked tells how the check box was left.
DialogAnswer RunConfirmation(const QString &text, const QString &explanation, DialogButtons buttons,
                             QCheckBox *check, bool *ticked = nullptr)
{
    QMessageBox box(DialogParent());
    SetQuestionTexts(box, text, explanation);
    // The buttons shown limit the answers: only a box that has a No button can return
    // DialogAnswer::No.
    switch (buttons) {
    case DialogButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case DialogButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case DialogButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    if (check)
        box.setCheckBox(check);
    const int pressed = box.exec();
    // The state is read while the box, which owns the check box, still exists. It is written back
    // whichever button was pressed, Cancel included.
    if (check && ticked)
        *ticked = check->isChecked();
    // Ok and Yes both mean acceptance. Escape presses Cancel where there is one; in a Yes/No box
    // Qt treats No as the escape button, so the answer is No.
    switch (pressed) {
    case QMessageBox::Yes:
    case QMessageBox::Ok:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    default:
        return DialogAnswer::Cancel;
    }
}

} // namespace

void WidgetDialogHandler::Message(const QString &text, const QString &explanation)
{
    QMessageBox box(DialogParent());
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Quorvane"));
    box.setText(text);
    if (!explanation.isEmpty())
        box.setInformativeText(explanation);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

DialogAnswer WidgetDialogHandler::Confirm(const QString &text, const QString &explanation,
                                          DialogButtons buttons)
{
    return RunConfirmation(text, explanation, buttons, nullptr);
}

DialogAnswer WidgetDialogHandler::ConfirmWithCheckBox(const QString &text, const QString &explanation,
                                                      DialogButtons buttons, const QString &checkBoxText,
                                                      bool &ticked)
{
    // The box owns the check box and deletes it with itself.
    auto *check = new QCheckBox(checkBoxText);
    return RunConfirmation(text, explanation, buttons, check, &ticked);
}

DialogAnswer WidgetDialogHandler::ConfirmWithCaptions(const QString &text, const QString &explanation,
                                                      const QString &accept, const QString &decline, DialogIcon icon)
{
    QMessageBox box(DialogParent());
    SetQuestionTexts(box, text, explanation);
    // This has to follow SetQuestionTexts, which sets the caution icon; any other icon value keeps
    // that one.
    if (icon == DialogIcon::Information)
        box.setIcon(QMessageBox::Information);
    QPushButton *yes = box.addButton(accept, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(decline, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.exec();
    // Custom buttons have no StandardButton value, so the result of exec() cannot be used and the
    // clicked button is compared by pointer. Decline is the only button with the reject role,
    // which makes it the escape button: closing the box answers No.
    if (box.clickedButton() == yes)
        return DialogAnswer::Yes;
    return box.clickedButton() == no ? DialogAnswer::No : DialogAnswer::Cancel;
}

QStringList WidgetDialogHandler::OpenFiles(const QString &title, const QString &filter,
                                           const QString &startFolder)
{
    // Qt takes the folder before the filter, the reverse of this method's parameters. Both are
    // QStrings, so a swap would still compile. Cancelling gives an empty list.
    return QFileDialog::getOpenFileNames(DialogParent(), title, startFolder, filter);
}

QString WidgetDialogHandler::OpenFile(const QString &title, const QString &filter, const QString &startFolder)
{
    return QFileDialog::getOpenFileName(DialogParent(), title, startFolder, filter);
}

QString WidgetDialogHandler::SaveFile(const QString &title, const QString &suggestedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(DialogParent(), title, suggestedPath, filter);
}

QString WidgetDialogHandler::SaveFileWithSuffix(const QString &title, const QString &suggestedPath,
                                                const QString &suffix)
{
    // A dialog object is used because the static getSaveFileName() offers no way to set a default
    // suffix.
    QFileDialog dialog(DialogParent(), title, suggestedPath);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Applies only to a name typed without a suffix: with "mp4", "clip" becomes "clip.mp4" while
    // "clip.mkv" stays as it is.
    dialog.setDefaultSuffix(suffix);
    // The question about an existing file comes after the suffix is known.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!suggestedPath.isEmpty())
        dialog.selectFile(suggestedPath);
    // An empty result means nothing was chosen. A returned path may name an existing file, since
    // the dialog itself no longer asks about overwriting.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString WidgetDialogHandler::ChooseFolder(const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(DialogParent(), title, startFolder);
}

QString WidgetDialogHandler::Ask(const QString &prompt, const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(DialogParent(), QStringLiteral("Quorvane"), prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    // Cancelling gives a null string. Accepting an emptied field also gives an empty text, so
    // isEmpty() does not tell the two apart.
    return ok ? text : QString();
}

QColor WidgetDialogHandler::ChooseColour(const QColor &start, const QString &prompt)
{
    // Cancelling gives an invalid colour, so callers test isValid() before using it.
    return QColorDialog::getColor(start, DialogParent(), prompt);
}

int WidgetDialogHandler::Menu(const QStringList &entries, QPoint at)
{
    QMenu menu;
    // Holds one action per entry, separators included, so the result indexes the caller's own
    // list: for {"Remove", "-", "Copy"}, choosing "Copy" returns 2. Dismissing the menu returns
    // -1.
    QList<QAction *> actions;
    for (const QString &entry : entries)
        actions.append(entry == QLatin1String("-") ? menu.addSeparator() : menu.addAction(entry));
    QAction *chosen = menu.exec(at);
    return chosen ? int(actions.indexOf(chosen)) : -1;
}

DialogAnswer WidgetDialogHandler::ConfirmSubtitleUse(const QString &text, bool canBurnIn, bool *dontShowAgain)
{
    return AskSubtitleUseInWindow(text, canBurnIn, dontShowAgain);
}

bool WidgetDialogHandler::EditCommandLine(const QString &line, const std::function<QString(const QString &)> &use)
{
    return EditCommandLineInWindow(line, use);
}

bool WidgetDialogHandler::InstallFFmpegGuide()
{
    return OpenInstallFFmpegGuide(0);
}
