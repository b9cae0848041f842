#include "probe/StreamMapID.h"

#include "model/TextRules.h"
#include "probe/ProbeParsers.h"

QString GetStreamMapID(const QString &line)
{
    const int p = InStr(line, QStringLiteral(": "));
    QString head = Left(line, p);
    // A line that is not a stream description names no stream.
    if (InStr(head, QStringLiteral("#")) == 0)
        return QString();
    int start = InStr(head, QStringLiteral("#")) + 1;
    int end = InStr(head, QStringLiteral("["));
    if (end == 0)
        end = InStr(head, QStringLiteral("("));
    if (end == 0) {
        head += u' ';
        start = InStr(head, QStringLiteral("#")) + 1;
        end = InStr(head, QStringLiteral(": "));
    }
    if (end <= start)
        return QString();
    // Only digits and colons go after "-map", whatever a stream line holds.
    const QString id = Mid(head, start, end - start);
    return IsStreamMapId(id) ? id : QString();
}
