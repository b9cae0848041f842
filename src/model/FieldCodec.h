#pragma once
// The one codec between a record's fields and their stored texts. Every
// reader and writer of records (presets, preferences, tests) goes through
// FieldText and SetFieldFromText with the rule of the field's table line
// (FieldTable.h), so that a field's form, bounds and fallbacks are written
// down once.
//
// Texts per type:
//   bool          "1" or "0"; read: exactly "1" is true (or, with onUnlessZero,
//                 anything but exactly "0")
//   int, qint64   decimal
//   double        the shortest decimal that reads back to the same number
//                 ("NaN" for NaN; NaN and infinity read back as 0)
//   QString       as it stands, after the field's words (keepsWord, zeroIs)
//   QStringList   the items joined with "|", "\" and "|" inside an item escaped with "\"
//   QList<int>, QList<double>  the numbers joined with ","
//   QColor        "#rrggbb", or "#aarrggbb" when not opaque

#include "model/FieldTable.h"
#include "model/TextRules.h"

#include <QDir>

#include <cmath>
#include <type_traits>

namespace field_codec_detail {

inline QString ListText(const QStringList &items)
{
    QStringList escaped;
    escaped.reserve(items.size());
    for (QString item : items)
        escaped += item.replace(u'\\', QStringLiteral("\\\\")).replace(u'|', QStringLiteral("\\|"));
    return escaped.join(u'|');
}

inline QStringList ListFromText(const QString &text)
{
    QStringList items;
    if (text.isEmpty())
        return items;
    QString item;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            item += text.at(++i);
        } else if (c == u'|') {
            items += item;
            item.clear();
        } else {
            item += c;
        }
    }
    items += item;
    return items;
}

inline QString RealText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return QString::number(value, 'g', 17);
}

template <class T>
QString NumbersText(const QList<T> &numbers)
{
    QStringList parts;
    for (T n : numbers) {
        if constexpr (std::is_same_v<T, double>)
            parts += RealText(n);
        else
            parts += QString::number(n);
    }
    return parts.join(u',');
}

inline qint64 WholeNumber64(const QString &text)
{
    bool exact = false;
    const qint64 n = text.trimmed().toLongLong(&exact);
    return exact ? n : CutToInt64(Val(text));
}

} // namespace field_codec_detail

// The form a field is read in: its rule's, or the one its type gives.
template <class R>
FieldForm FormOf(const FieldInfo<R> &field)
{
    if (field.rule.form != FieldForm::Auto)
        return field.rule.form;
    return std::visit(
        [](auto member) {
            using T = std::decay_t<decltype(std::declval<R>().*member)>;
            if constexpr (std::is_same_v<T, bool>)
                return FieldForm::Flag;
            else if constexpr (std::is_arithmetic_v<T>)
                return FieldForm::Number;
            else
                return FieldForm::Text;
        },
        field.member);
}

// The text a field's value is stored as.
template <class R>
QString FieldText(const R &record, const FieldInfo<R> &field)
{
    using namespace field_codec_detail;
    const FieldRule &rule = field.rule;
    QString text;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(record.*member)>;
            const T &value = record.*member;
            if constexpr (std::is_same_v<T, bool>) {
                text = value ? QStringLiteral("1") : QStringLiteral("0");
            } else if constexpr (std::is_same_v<T, double>) {
                text = RealText(value);
            } else if constexpr (std::is_arithmetic_v<T>) {
                text = QString::number(value);
            } else if constexpr (std::is_same_v<T, QString>) {
                text = value;
                if (rule.word && SameText(text, QLatin1String(rule.word)))
                    text = QLatin1String(rule.word);
                if (rule.zeroWord && (text.isEmpty() || SameText(text, QLatin1String(rule.zeroWord))))
                    text = QStringLiteral("0");
            } else if constexpr (std::is_same_v<T, QStringList>) {
                text = ListText(value);
            } else if constexpr (std::is_same_v<T, QColor>) {
                text = value.name(value.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
            } else {
                text = NumbersText(value);
            }
        },
        field.member);
    return text;
}

// Sets a field from a stored text by the field's rule. False when the rule
// keeps the field as it is (a row the list does not have).
template <class R>
bool SetFieldFromText(R &record, const FieldInfo<R> &field, const QString &stored)
{
    using namespace field_codec_detail;
    const FieldRule &rule = field.rule;
    const FieldForm form = FormOf(field);
    // A Cut text arrives cut: where its tag stood is the file's business (KeyedRecord.h).
    QString text = stored;
    bool changed = true;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(record.*member)>;
            T &value = record.*member;
            if constexpr (std::is_same_v<T, bool>) {
                // Exactly the digit: "1 " or " 1" is not "1".
                value = rule.onUnlessZero ? text != QStringLiteral("0") : text == QStringLiteral("1");
            } else if constexpr (std::is_same_v<T, int>) {
                // The number with its fraction dropped, then checked: -0.5 is row 0.
                const int n = CutToInt(Val(text));
                if (rule.rowCount) {
                    if (n >= 0 && n < rule.rowCount())
                        value = n;
                    else
                        changed = false;
                } else if (rule.maximum > rule.minimum) {
                    value = qBound(rule.minimum, n, rule.maximum);
                } else {
                    value = n;
                }
            } else if constexpr (std::is_same_v<T, qint64>) {
                value = WholeNumber64(text);
            } else if constexpr (std::is_same_v<T, double>) {
                value = Val(text);
            } else if constexpr (std::is_same_v<T, QString>) {
                if (form == FieldForm::Path && !QDir::isAbsolutePath(text))
                    text.clear();
                if (rule.word && SameText(text, QLatin1String(rule.word)))
                    text = QLatin1String(rule.word);
                if (rule.zeroWord && text == QStringLiteral("0"))
                    text = QLatin1String(rule.zeroWord);
                if (rule.emptyText && text.isEmpty())
                    text = QLatin1String(rule.emptyText);
                if (rule.emptyTextOf && text.isEmpty())
                    text = QLatin1String(rule.emptyTextOf(&record));
                if (rule.lowText && Val(text) < rule.lowLimit)
                    text = QLatin1String(rule.lowText);
                value = text;
            } else if constexpr (std::is_same_v<T, QStringList>) {
                value = ListFromText(text);
            } else if constexpr (std::is_same_v<T, QColor>) {
                value = QColor::fromString(text);
            } else {
                using N = typename T::value_type;
                value.clear();
                if (!text.isEmpty())
                    for (const QString &part : text.split(u','))
                        value.append(std::is_same_v<N, double> ? N(Val(part)) : N(CutToInt(Val(part))));
            }
        },
        field.member);
    return changed;
}
