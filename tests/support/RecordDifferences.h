#pragma once
// The fields in which two option records differ, by the record's field table.

#include <QString>
#include <QStringList>

#include <variant>

template <class R>
QStringList DifferentFields(const R &a, const R &b)
{
    QStringList names;
    for (const auto &f : R::Fields())
        std::visit(
            [&](auto member) {
                if (!(a.*member == b.*member))
                    names.append(QLatin1String(f.name));
            },
            f.member);
    return names;
}
