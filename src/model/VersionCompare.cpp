#include "model/VersionCompare.h"

#include <QStringList>

namespace {

constexpr int CountedFields = 3;

// A field's leading number; 0 when it has none. Nine digits at most, so
// that a field of any length compares without overflow (no version has one).
qint64 FieldNumber(const QString &field)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < field.size() && i < 9 && field.at(i) >= u'0' && field.at(i) <= u'9'; ++i)
        n = n * 10 + (field.at(i).unicode() - u'0');
    return n;
}

} // namespace

int CompareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.trimmed().split(u'.');
    const QStringList right = b.trimmed().split(u'.');
    for (int i = 0; i < CountedFields; ++i) {
        const qint64 x = i < left.size() ? FieldNumber(left.at(i)) : 0;
        const qint64 y = i < right.size() ? FieldNumber(right.at(i)) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
