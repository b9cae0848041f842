#pragma once
// A text that a worker thread writes while the user-interface thread reads it
// (progress texts, captured console text, command lines whose placeholders an
// analysis pass fills). Every access takes the text's own lock; reads return a
// copy, so no caller ever holds a reference into text that another thread may
// change.

#include <QString>

#include <mutex>

class SharedText
{
public:
    SharedText() = default;
    SharedText(const SharedText &) = delete;
    SharedText &operator=(const SharedText &) = delete;

    QString get() const;
    void set(const QString &text);
    void append(const QString &text);
    void clear();
    bool isEmpty() const;
    // Replaces the first occurrence of find, ignoring case. True when found.
    bool replaceFirst(const QString &find, const QString &with);

    // Plain-assignment and read forms, so that `item->StatusText = "..."` and
    // `QString s = item->StatusText;` read as for a plain field.
    SharedText &operator=(const QString &text)
    {
        set(text);
        return *this;
    }
    operator QString() const { return get(); }

private:
    mutable std::mutex m_mutex;
    QString m_text;
};
