#include "platform/LineSplitter.h"

QStringList LineSplitter::Append(const QByteArray &bytes)
{
    QStringList lines;
    for (const char c : bytes) {
        if (c == '\n' && m_afterCR) {
            // The "\n" of a "\r\n" whose "\r" already ended the line.
            m_afterCR = false;
            continue;
        }
        m_afterCR = (c == '\r');
        if (c == '\r' || c == '\n') {
            // Cutting bytes is safe: "\r" and "\n" never occur inside a
            // UTF-8 multi-byte character.
            lines += QString::fromUtf8(m_tail);
            m_tail.clear();
        } else {
            m_tail += c;
        }
    }
    return lines;
}

QStringList LineSplitter::Flush()
{
    QStringList lines;
    if (!m_tail.isEmpty())
        lines += QString::fromUtf8(m_tail);
    m_tail.clear();
    m_afterCR = false;
    return lines;
}

QString LineSplitter::Tail() const
{
    return QString::fromUtf8(m_tail);
}
