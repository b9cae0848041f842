#include "probe/ShortenStreamDescription.h"

#include "model/TextRules.h"

#include <QStringList>

namespace {

// The groups between open and close marks, taken at each close mark that
// follows an open mark (for nested marks the innermost group). A close mark
// with no open mark before it is remembered, and the next open mark then
// yields an empty group.
QStringList Groups(const QString &text, QChar open, QChar close)
{
    QStringList groups;
    qsizetype openAt = -1;
    qsizetype closeAt = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == open)
            openAt = i;
        if (text[i] == close)
            closeAt = i;
        if (openAt >= 0 && closeAt >= 0) {
            groups << (closeAt >= openAt ? text.mid(openAt, closeAt - openAt + 1) : QString());
            openAt = -1;
            closeAt = -1;
        }
    }
    return groups;
}

bool ContainsAny(const QString &text, std::initializer_list<const char *> needles)
{
    for (const char *needle : needles) {
        if (ContainsText(text, QString::fromLatin1(needle)))
            return true;
    }
    return false;
}

} // namespace

QString ShortenStreamDescription(const QString &description)
{
    QString d = description;

    for (const QString &group : Groups(d, u'(', u')')) {
        if (ContainsAny(group, {"/", ",", "default", "x", "und"}))
            d = ReplaceText(d, group, QString());
    }
    for (const QString &group : Groups(d, u'[', u']')) {
        if (ContainsAny(group, {"/", "x"}))
            d = ReplaceText(d, group, QString());
    }

    const QStringList pieces = d.split(u',');
    for (const QString &piece : pieces) {
        if (ContainsText(piece, QStringLiteral("tbr")) || ContainsText(piece, QStringLiteral("tbn"))) {
            d = ReplaceText(d, u',' + piece, QString());
        } else if (ContainsText(piece, QStringLiteral("SAR"))) {
            const qsizetype open = piece.indexOf(u'[');
            const qsizetype close = piece.indexOf(u']');
            if (open >= 0 && close > open)
                d = ReplaceText(d, piece.mid(open, close - open + 1), QString());
        }
    }
    return d;
}
