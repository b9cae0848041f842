#pragma once
// Compares a record's field table and a new record's values with an expected
// table (name, type, default as text), both ways and in declaration order.

#include "model/FieldTable.h"
#include "model/TextRules.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <span>
#include <type_traits>
#include <variant>

namespace model_core_test {

struct ExpectedField {
    const char *name;
    const char *type; // Integer, Int64, Double, Boolean, String, File (a path), Color
    const char *value;
};

struct FieldText {
    QString type;
    QString value;
};

template <class T>
FieldText DescribeValue(const T &v)
{
    if constexpr (std::is_same_v<T, int>)
        return {QStringLiteral("Integer"), QString::number(v)};
    else if constexpr (std::is_same_v<T, qint64>)
        return {QStringLiteral("Int64"), QString::number(v)};
    else if constexpr (std::is_same_v<T, double>)
        return {QStringLiteral("Double"), FormatReal(v)};
    else if constexpr (std::is_same_v<T, bool>)
        return {QStringLiteral("Boolean"), v ? QStringLiteral("true") : QStringLiteral("false")};
    else if constexpr (std::is_same_v<T, QString>)
        return {QStringLiteral("String"), v};
    else if constexpr (std::is_same_v<T, QColor>)
        return {QStringLiteral("Color"), v.name()};
    else if constexpr (std::is_same_v<T, QStringList>)
        return {QStringLiteral("StringList"), v.join(QLatin1Char('|'))};
    else {
        QStringList parts;
        for (const auto &x : v)
            parts << QString::number(x);
        return {QStringLiteral("NumberList"), parts.join(QLatin1Char('|'))};
    }
}

template <class R>
FieldText DescribeField(const R &record, const FieldInfo<R> &field)
{
    return std::visit([&](auto member) { return DescribeValue(record.*member); }, field.member);
}

// Every expected field exists with its type and value, in the same order, and
// the table holds nothing else.
template <class R>
void ExpectFieldsMatch(const R &record, std::span<const ExpectedField> expected)
{
    const auto fields = R::Fields();
    ASSERT_EQ(fields.size(), expected.size()) << "number of fields";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedField &e = expected[i];
        const FieldInfo<R> &f = fields[i];
        EXPECT_STREQ(f.name, e.name) << "field " << i;
        const FieldText actual = DescribeField(record, f);
        const QString type = QString::fromLatin1(e.type) == QLatin1String("File")
                                 ? QStringLiteral("String")
                                 : QString::fromLatin1(e.type);
        EXPECT_EQ(actual.type, type) << e.name;
        EXPECT_EQ(actual.value, QString::fromUtf8(e.value)) << e.name;
    }
}

// Sets every field of the record to a value unlike its default.
template <class R>
void SetEveryField(R &record)
{
    int n = 0;
    for (const auto &f : R::Fields()) {
        ++n;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, bool>)
                    record.*member = !(record.*member);
                else if constexpr (std::is_same_v<T, QString>)
                    record.*member = QStringLiteral("value %1").arg(n);
                else if constexpr (std::is_same_v<T, QColor>)
                    record.*member = QColor(n % 256, 7, 9);
                else if constexpr (std::is_same_v<T, QStringList>)
                    record.*member = QStringList{QString::number(n)};
                else if constexpr (std::is_arithmetic_v<T>)
                    record.*member = T(1000 + n);
                else
                    record.*member = T{typename T::value_type(n)};
            },
            f.member);
    }
}

// The preset keys of the fields that have one.
template <class R>
QStringList PresetKeys()
{
    QStringList keys;
    for (const auto &f : R::Fields())
        if (f.hasPresetKey())
            keys << f.presetKey();
    return keys;
}

} // namespace model_core_test
