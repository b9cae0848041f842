/*
 * Stands in for the program's dialogs: each handler method passes its kind and texts to Record,
 * which logs the call and takes the next scripted answer, and then converts that answer to its own
 * return type. One queue serves all kinds of question, so answers must be scripted in the order
 * the dialogs appear. A mutex guards both the log and the queue, so dialogs may come from other
 * threads than the test's.
 */
#include "support/DialogRecorder.h"

#include <QMutexLocker>

#include <algorithm>

// m_previous is the last member declared, so the mutex, log and queue already exist when this
// object becomes the handler.
DialogRecorder::DialogRecorder()
    : m_previous(SetDialogHandler(this))
{
}

DialogRecorder::~DialogRecorder()
{
    // Recorders that overlap must end in reverse order of creation, or a later one would reinstall
    // a handler that is already gone.
    SetDialogHandler(m_previous);
}

void DialogRecorder::AnswerNext(DialogAnswer answer)
{
    QMutexLocker lock(&m_mutex);
    m_answers.push_back({answer, {}});
}

void DialogRecorder::AnswerNextTicked(DialogAnswer answer)
{
    QMutexLocker lock(&m_mutex);
    m_answers.push_back({answer, {}, true});
}

// Stored with Yes, so a confirmation that takes this answer is accepted.
void DialogRecorder::AnswerNext(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_answers.push_back({DialogAnswer::Yes, {text}});
}

void DialogRecorder::AnswerNext(const QStringList &files)
{
    QMutexLocker lock(&m_mutex);
    m_answers.push_back({DialogAnswer::Yes, files});
}

// Takes no lock itself: AnswerNext locks the same non-recursive mutex, and locking twice would
// deadlock. The ARGB name keeps the alpha.
void DialogRecorder::AnswerNextColour(const QColor &colour)
{
    AnswerNext(colour.name(QColor::HexArgb));
}

QList<RecordedDialog> DialogRecorder::Calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

int DialogRecorder::Count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_calls.size());
}

int DialogRecorder::Count(DialogKind kind) const
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_calls.cbegin(), m_calls.cend(),
                             [kind](const RecordedDialog &call) { return call.kind == kind; }));
}

RecordedDialog DialogRecorder::Last() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls.isEmpty() ? RecordedDialog{DialogKind::Message, {}} : m_calls.last();
}

bool DialogRecorder::Saw(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    for (const RecordedDialog &call : m_calls) {
        for (const QString &t : call.texts) {
            if (t.contains(text))
                return true;
        }
    }
    return false;
}

// Unused answers go too, so script new ones after this call, not before.
void DialogRecorder::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_answers.clear();
}

// Logs the call first, so unanswered questions are recorded as well. With "/a.mov" scripted, a
// Message leaves it queued, the next OpenFile returns it, and a Confirm after that gets the
// default Cancel.
DialogRecorder::Answer DialogRecorder::Record(DialogKind kind, const QStringList &texts, DialogButtons buttons,
                                              DialogIcon icon)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append({kind, texts, buttons, icon});
    if (kind == DialogKind::Message || m_answers.empty())
        return {};
    Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void DialogRecorder::Message(const QString &text, const QString &explanation)
{
    Record(DialogKind::Message, {text, explanation}, DialogButtons::YesNo, DialogIcon::Information);
}

DialogAnswer DialogRecorder::Confirm(const QString &text, const QString &explanation, DialogButtons buttons)
{
    return Record(DialogKind::Confirm, {text, explanation}, buttons).answer;
}

// ticked is overwritten in every case, and becomes false when no answer is left.
DialogAnswer DialogRecorder::ConfirmWithCheckBox(const QString &text, const QString &explanation,
                                                DialogButtons buttons, const QString &checkBoxText, bool &ticked)
{
    const Answer answer = Record(DialogKind::Confirm, {text, explanation, checkBoxText}, buttons);
    ticked = answer.ticked;
    return answer.answer;
}

DialogAnswer DialogRecorder::ConfirmWithCaptions(const QString &text, const QString &explanation,
                                                const QString &accept, const QString &decline, DialogIcon icon)
{
    return Record(DialogKind::Confirm, {text, explanation, accept, decline}, DialogButtons::YesNo, icon).answer;
}

QStringList DialogRecorder::OpenFiles(const QString &title, const QString &filter, const QString &startFolder)
{
    return Record(DialogKind::OpenFiles, {title, filter, startFolder}).texts;
}

// value(0) gives an empty string for an answer without texts, where first() would need one to
// exist.
QString DialogRecorder::OpenFile(const QString &title, const QString &filter, const QString &startFolder)
{
    return Record(DialogKind::OpenFile, {title, filter, startFolder}).texts.value(0);
}

QString DialogRecorder::SaveFile(const QString &title, const QString &suggestedPath, const QString &filter)
{
    return Record(DialogKind::SaveFile, {title, suggestedPath, filter}).texts.value(0);
}

QString DialogRecorder::SaveFileWithSuffix(const QString &title, const QString &suggestedPath, const QString &suffix)
{
    return Record(DialogKind::SaveFile, {title, suggestedPath, suffix}).texts.value(0);
}

QString DialogRecorder::ChooseFolder(const QString &title, const QString &startFolder)
{
    return Record(DialogKind::ChooseFolder, {title, startFolder}).texts.value(0);
}

// The default text is only recorded; an unanswered prompt returns an empty string, not the
// default.
QString DialogRecorder::Ask(const QString &prompt, const QString &defaultText)
{
    return Record(DialogKind::Ask, {prompt, defaultText}).texts.value(0);
}

QColor DialogRecorder::ChooseColour(const QColor &start, const QString &prompt)
{
    const QString answer = Record(DialogKind::Colour, {prompt, start.name(QColor::HexArgb)}).texts.value(0);
    return answer.isEmpty() ? QColor() : QColor::fromString(answer);
}

// The answer must equal an entry exactly: "Paste" among "Copy" and "Paste" gives 1.
int DialogRecorder::Menu(const QStringList &entries, QPoint)
{
    const QStringList answer = Record(DialogKind::Menu, entries).texts;
    return answer.isEmpty() ? -1 : int(entries.indexOf(answer.first()));
}
