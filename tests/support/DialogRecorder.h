#pragma once
// Installs itself as the dialog handler for its lifetime, records every
// dialog the code under test shows and answers from a script. With no
// scripted answer left, a question is answered Cancel and a chooser gives
// nothing. The handler it replaced is installed again when it goes.

#include "platform/Dialogs.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <deque>

enum class DialogKind { Message, Confirm, OpenFiles, OpenFile, SaveFile, ChooseFolder, Ask, Colour, Menu };

struct RecordedDialog {
    DialogKind kind;
    // The texts in the order of the handler's parameters: (text, explanation)
    // for a message or confirmation, (title, filter, startFolder) for the open
    // choosers, (title, suggestedPath, filter) to save, (title, startFolder)
    // for a folder, (title, suggestedPath, suffix) to save with a suffix, (prompt, default) to ask, (prompt, the start colour's
    // name) for a colour, the entries of a menu; a
    // confirmation with a check box adds the check box's caption as a third
    // text, one with captioned buttons the two captions.
    QStringList texts;
    DialogButtons buttons = DialogButtons::YesNo; // confirmations only
    // The sign the program's own handler shows with it: information for a
    // message, a caution for a question unless it asked for another.
    DialogIcon icon = DialogIcon::Warning;
};

class DialogRecorder final : public DialogHandler
{
public:
    DialogRecorder();
    ~DialogRecorder() override;
    DialogRecorder(const DialogRecorder &) = delete;
    DialogRecorder &operator=(const DialogRecorder &) = delete;

    // Answers for the next questions, used in order. A message takes none.
    void AnswerNext(DialogAnswer answer);
    // An answer to a confirmation with a check box, given with it ticked.
    void AnswerNextTicked(DialogAnswer answer);
    void AnswerNext(const QString &text);      // a file, folder, line of text or menu entry
    void AnswerNext(const QStringList &files); // the files of OpenFiles
    void AnswerNextColour(const QColor &colour);

    QList<RecordedDialog> Calls() const;
    int Count() const;
    int Count(DialogKind kind) const;
    RecordedDialog Last() const; // kind Message with no texts when none
    // Whether any recorded text of any call contains the given text.
    bool Saw(const QString &text) const;
    void Clear();

    void Message(const QString &text, const QString &explanation) override;
    DialogAnswer Confirm(const QString &text, const QString &explanation, DialogButtons buttons) override;
    DialogAnswer ConfirmWithCheckBox(const QString &text, const QString &explanation, DialogButtons buttons,
                                     const QString &checkBoxText, bool &ticked) override;
    DialogAnswer ConfirmWithCaptions(const QString &text, const QString &explanation, const QString &accept,
                                     const QString &decline, DialogIcon icon) override;
    QStringList OpenFiles(const QString &title, const QString &filter, const QString &startFolder) override;
    QString OpenFile(const QString &title, const QString &filter, const QString &startFolder) override;
    QString SaveFile(const QString &title, const QString &suggestedPath, const QString &filter) override;
    QString SaveFileWithSuffix(const QString &title, const QString &suggestedPath, const QString &suffix) override;
    QString ChooseFolder(const QString &title, const QString &startFolder) override;
    QString Ask(const QString &prompt, const QString &defaultText) override;
    QColor ChooseColour(const QColor &start, const QString &prompt) override;
    // The scripted entry's index (-1 when it is not offered or none is left).
    int Menu(const QStringList &entries, QPoint at) override;

private:
    struct Answer {
        DialogAnswer answer = DialogAnswer::Cancel;
        QStringList texts;
        bool ticked = false;
    };
    Answer Record(DialogKind kind, const QStringList &texts, DialogButtons buttons = DialogButtons::YesNo,
                  DialogIcon icon = DialogIcon::Warning);

    mutable QMutex m_mutex;
    QList<RecordedDialog> m_calls;
    std::deque<Answer> m_answers;
    DialogHandler *m_previous = nullptr;
};
