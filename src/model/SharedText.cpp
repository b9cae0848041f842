/*
 * Guards one string with one mutex, taken for the length of each method. The mutex is not
 * recursive, so a method must work on m_text directly: calling get() or set() while holding the
 * lock would deadlock.
 */
#include "model/SharedText.h"

#include "model/TextRules.h"

QString SharedText::get() const
{
    std::lock_guard lock(m_mutex);
    return m_text;
}

void SharedText::set(const QString &text)
{
    std::lock_guard lock(m_mutex);
    m_text = text;
}

void SharedText::append(const QString &text)
{
    std::lock_guard lock(m_mutex);
    m_text += text;
}

void SharedText::clear()
{
    std::lock_guard lock(m_mutex);
    m_text.clear();
}

bool SharedText::isEmpty() const
{
    std::lock_guard lock(m_mutex);
    return m_text.isEmpty();
}

bool SharedText::replaceFirst(const QString &find, const QString &with)
{
    std::lock_guard lock(m_mutex);
    // Search and replacement share one lock, so no other thread can change the text between them.
    if (find.isEmpty() || InStr(m_text, find) == 0)
        return false;
    m_text = ReplaceText(m_text, find, with);
    return true;
}
