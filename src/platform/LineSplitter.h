#pragma once
// Cuts a byte stream into text lines. Bytes arrive in pieces that may end
// anywhere (inside a line end or a multi-byte character); a line ends at
// "\r", "\n" or "\r\n" (ffmpeg ends its progress lines with "\r"). Only
// complete lines come out; the unfinished tail waits for the next bytes or
// for Flush at the end of the stream. Each line is decoded as UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringList>

class LineSplitter
{
public:
    // The lines completed by these bytes, without their line ends.
    QStringList Append(const QByteArray &bytes);
    // The unfinished tail as a last line (nothing when it is empty); the
    // splitter is then ready for a new stream.
    QStringList Flush();
    // The unfinished tail as it stands, decoded (for showing live progress).
    QString Tail() const;

private:
    QByteArray m_tail;
    bool m_afterCR = false; // the last byte seen ended a line with "\r"
};
