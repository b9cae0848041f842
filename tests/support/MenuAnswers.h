#pragma once
// Answers the pop-up menus for its lifetime with one entry chosen by the
// test, and records the menus offered; every other dialog goes on to the
// handler that was in place before (a DialogRecorder made earlier), which
// is installed again when it goes.

#include "platform/Dialogs.h"

#include <QList>
#include <QStringList>

class MenuAnswers final : public DialogHandler
{
public:
    MenuAnswers() : m_previous(SetDialogHandler(this)) {}
    ~MenuAnswers() override { SetDialogHandler(m_previous); }
    MenuAnswers(const MenuAnswers &) = delete;
    MenuAnswers &operator=(const MenuAnswers &) = delete;

    // The entry every menu returns ("" or one it does not offer dismisses it).
    QString choice;
    // The entries of each menu offered, oldest first.
    QList<QStringList> offered;

    int Menu(const QStringList &entries, QPoint) override
    {
        offered << entries;
        return int(entries.indexOf(choice));
    }
    void Message(const QString &text, const QString &explanation) override { m_previous->Message(text, explanation); }
    DialogAnswer Confirm(const QString &text, const QString &explanation, DialogButtons buttons) override
    {
        return m_previous->Confirm(text, explanation, buttons);
    }
    DialogAnswer ConfirmWithCheckBox(const QString &text, const QString &explanation, DialogButtons buttons,
                                     const QString &checkBoxText, bool &ticked) override
    {
        return m_previous->ConfirmWithCheckBox(text, explanation, buttons, checkBoxText, ticked);
    }
    QStringList OpenFiles(const QString &title, const QString &filter, const QString &startFolder) override
    {
        return m_previous->OpenFiles(title, filter, startFolder);
    }
    QString OpenFile(const QString &title, const QString &filter, const QString &startFolder) override
    {
        return m_previous->OpenFile(title, filter, startFolder);
    }
    QString SaveFile(const QString &title, const QString &suggestedPath, const QString &filter) override
    {
        return m_previous->SaveFile(title, suggestedPath, filter);
    }
    QString ChooseFolder(const QString &title, const QString &startFolder) override
    {
        return m_previous->ChooseFolder(title, startFolder);
    }
    QString Ask(const QString &prompt, const QString &defaultText) override { return m_previous->Ask(prompt, defaultText); }

private:
    DialogHandler *m_previous;
};
